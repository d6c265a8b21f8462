#!/usr/bin/env bash
# The simulator's speed beside another build's, on a shared machine: every figure is taken from
# the two builds in turn, ROUNDS times (default 5), so a busy spell of the machine falls on both
# alike, and each is printed as CPU seconds of the process (user + system), not wall time.
#
#   scripts/sim-speed.sh OTHER_BUILD [ROUNDS]     # OTHER_BUILD: a release build folder
#
# Per round: `velvet-sim run 30 --runs 200 --threads 1` (the greedy bot) and `run 1-10 --runs 3
# --bot player --threads 1` (the player model, which looks at a quiet board for a person's think
# time). bench/idle_bench and the cascade benchmark's move beside the rules are run by hand: the
# other build's bench folder has them only when it was built from sources that have them.
set -euo pipefail
cd "$(dirname "$0")/.."
other=${1:?"usage: $0 OTHER_BUILD [ROUNDS]"}
rounds=${2:-5}
ours=build/release
for b in "$ours" "$other"; do
    [[ -x $b/velvet-sim ]] || { echo "no velvet-sim in $b" >&2; exit 2; }
done
times=$(mktemp)
trap 'rm -f "$times"' EXIT
cpu() {  # CPU seconds of one command, its output thrown away
    /usr/bin/time -o "$times" -f "%U %S" "$@" >/dev/null 2>&1
    awk '{printf "%.2f", $1 + $2}' "$times"
}
printf "%-6s %-10s %8s %8s %6s\n" round run other ours ratio
for ((r = 1; r <= rounds; ++r)); do
    for what in greedy player; do
        if [[ $what == greedy ]]; then
            args=(run 30 --runs 200 --threads 1 --seed 2026)
        else
            args=(run 1-10 --runs 3 --seed 7 --bot player --threads 1)
        fi
        theirs=$(cpu "$other/velvet-sim" "${args[@]}")
        mine=$(cpu "$ours/velvet-sim" "${args[@]}")
        printf "%-6s %-10s %8s %8s %6s\n" "$r" "$what" "$theirs" "$mine" \
            "$(awk -v a="$theirs" -v b="$mine" 'BEGIN { printf "%.2f", a / b }')"
    done
done
