#!/usr/bin/env bash
# Builds the simulator and its tests with ThreadSanitizer (preset "tsan") and runs them: the
# simulator's worker threads each run worlds of their own, and any data race between them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
# halt_on_error: the first race fails the test instead of scrolling past.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" ctest --preset tsan -j "$(nproc)"
