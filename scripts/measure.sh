#!/usr/bin/env bash
# Builds the optimised game and measures what a player feels of its speed in the window build
# (offscreen video driver, software renderer, on one core): time to the first frame, CPU time per
# frame in a busy level (median, p99, max) and peak resident memory. Extra arguments go to the
# benchmark (--frames N).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 2 --target frame_bench >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c 0); fi
VO_LAUNCH_NS=$(date +%s%N) exec "${pin[@]}" ./build/release/bench/frame_bench "$@"
