#!/usr/bin/env bash
# The kill test of the saved progress at length: SIGKILLs of the real game (the release build)
# while it plays on its own, a third of them right after a save has begun, each followed by a
# start that must find the last save whole with every star, score and coin. CI runs 50 of them
# on the sanitizer build (ctest -R save_kill); this runs a thousand. Then the kills on the won
# window (SIGKILL, SIGHUP, SIGTERM, SIGINT): the win's stars, score and coins are all saved.
#
#   scripts/kill-test.sh                 # 1000 kills
#   scripts/kill-test.sh --kills 200     # fewer
#   scripts/kill-test.sh --max-ms 30000  # kill at any moment of the first 30 s (wins included)
set -euo pipefail
cd "$(dirname "$0")/.."

kills=1000
max_ms=1500
while [ $# -gt 0 ]; do
    case "$1" in
        --kills) kills="$2"; shift 2 ;;
        --max-ms) max_ms="$2"; shift 2 ;;
        *) echo "usage: $0 [--kills N] [--max-ms MS]" >&2; exit 2 ;;
    esac
done

[ -f /work/wt/env.sh ] && . /work/wt/env.sh
jobs=$(( $(nproc) < 5 ? $(nproc) : 5 ))
cmake --preset release > /dev/null
cmake --build --preset release --target velvet-orchard -j "$jobs" > /dev/null
cmake --preset ci > /dev/null
cmake --build --preset ci --target test_cli -j "$jobs" > /dev/null

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
VO_KILLS="$kills" VO_KILL_MAX_MS="$max_ms" VO_KILL_GAME="$PWD/build/release/velvet-orchard" \
    build/ci/tests/test_cli --gtest_filter='KillTest.*:*/KillOnTheWonWindow.*'
