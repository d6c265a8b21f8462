#!/usr/bin/env bash
# Builds the optimised game and starts it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target velvet-orchard velvet-levels velvet-sim
exec ./build/release/velvet-orchard --data "$PWD/data" "$@"
