#!/usr/bin/env bash
# Long soak, not part of CI: velvet-sim plays every shipped level with each of its bots until
# about a million moves have been made. The simulator checks the board invariants after every
# move; the script fails on any broken board or stuck run, and when a batch's resident memory
# grows from its start to its end.
#   scripts/soak.sh                          a million moves on the release build
#   scripts/soak.sh --moves 30000            a shorter soak
#   scripts/soak.sh --build ci --moves 3000  on the sanitizer build (the short sample CI runs)
set -euo pipefail
cd "$(dirname "$0")/.."

moves=1000000
preset=release
threads=$(nproc)
while [[ $# -gt 0 ]]; do
  case "$1" in
    --moves) moves=${2:?--moves needs a number}; shift 2 ;;
    --build) preset=${2:?--build needs a preset}; shift 2 ;;
    --threads) threads=${2:?--threads needs a number}; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "soak.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
if ! [[ $moves =~ ^[0-9]+$ && $threads =~ ^[0-9]+$ ]] || ((moves < 1 || threads < 1)); then
  echo "soak.sh: --moves and --threads take whole numbers of 1 or more" >&2
  exit 2
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target velvet-sim -j "$(nproc)" >/dev/null
sim=build/$preset/velvet-sim
out=build/soak
mkdir -p "$out"
last=$(ls data/Levels | sed -n 's/^\([0-9]\+\)\.txt$/\1/p' | sort -n | tail -1)
levels="1-$last"
bots=(random greedy lookahead)
perBot=$(((moves + ${#bots[@]} - 1) / ${#bots[@]}))

# Sums over a --json report: moves, runs, broken boards, stuck runs.
figures() {
  python3 - "$1" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
moves = runs = broken = stuck = 0
for level in r["levels"]:
    for rec in level["records"]:
        runs += 1
        moves += rec[5]
        stuck += rec[2]
        broken += rec[9]
print(moves, runs, broken, stuck)
PY
}

# Resident memory of a process in kB, 0 once it is gone.
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

status=0
total=0
start=$SECONDS
for bot in "${bots[@]}"; do
  # One run a level first, to learn how many moves a run of this bot makes.
  "$sim" run "$levels" --bot "$bot" --runs 1 --seed 1 --threads "$threads" \
    --json "$out/$bot-probe.json" >/dev/null 2>&1
  read -r probeMoves probeRuns _ _ < <(figures "$out/$bot-probe.json")
  perLevel=$(((perBot + probeMoves - 1) / (probeMoves > 0 ? probeMoves : 1)))
  ((perLevel >= 1)) || perLevel=1

  "$sim" run "$levels" --bot "$bot" --runs "$perLevel" --seed 2 --threads "$threads" \
    --json "$out/$bot.json" >/dev/null 2>"$out/$bot.log" &
  pid=$!
  batchStart=$SECONDS
  first=0 high=0 end=0
  while kill -0 "$pid" 2>/dev/null; do
    now=$(rss "$pid")
    if ((now > 0)); then
      # The first figure once the worlds are up (after a second), the last one before the end.
      ((first == 0 && SECONDS - batchStart >= 1)) && first=$now
      end=$now
      ((now > high)) && high=$now
    fi
    sleep 1
  done
  batch=0
  wait "$pid" || batch=$?
  if ((batch != 0)); then
    echo "soak: $bot: velvet-sim failed (exit $batch), see $out/$bot.log" >&2
    status=1
    continue
  fi
  read -r m runs broken stuck < <(figures "$out/$bot.json")
  total=$((total + m))
  echo "soak: $bot: $m moves in $runs runs ($perLevel a level), broken boards $broken, stuck $stuck," \
    "memory ${first} kB at the start, ${end} kB at the end, ${high} kB at most"
  ((broken == 0 && stuck == 0)) || status=1
  # Growth is judged on an optimised build only: a sanitizer build's quarantine grows by design.
  if [[ $preset == release ]] && ((first > 0 && end > first + first / 10 + 16384)); then
    echo "soak: $bot: memory grew from $first kB to $end kB" >&2
    status=1
  fi
done
echo "soak: $total moves over levels $levels with ${bots[*]} in $((SECONDS - start)) s"
exit $status
