#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang-14) and runs each over its seed corpus.
#   scripts/fuzz.sh                   every target for 10 minutes each (new inputs kept in build/fuzz/corpus)
#   scripts/fuzz.sh --seconds 60      every target for a minute
#   scripts/fuzz.sh --runs 20000      every target for a fixed number of inputs (what CI runs)
#   scripts/fuzz.sh --runs 1000 prefs_fuzz    one target
# A crash stops the script with the target's report; the input is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=600)
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) limit=(-runs="${2:?--runs needs a number}"); shift 2 ;;
    --seconds) limit=(-max_total_time="${2:?--seconds needs a number}"); shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if ! command -v clang++-14 >/dev/null; then
  echo "fuzz.sh: clang++-14 is missing; install it with: sudo bash scripts/setup.sh --tools" >&2
  exit 1
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

if [[ ${#targets[@]} -eq 0 ]]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")_fuzz"); done
fi

mkdir -p build/fuzz/artifacts
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  seeds=fuzz/corpus/$name
  work=build/fuzz/corpus/$name  # what the fuzzer finds stays out of the repository
  mkdir -p "$work"
  echo "== $target (${limit[*]})"
  # Short inputs keep each run fast; detect_leaks stays on (the default of the build).
  log=build/fuzz/$name.log
  set +e
  build/fuzz/fuzz/"$target" "${limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$name"- "$work" "$seeds" >"$log" 2>&1
  status=$?
  set -e
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb|INFO: Seed)' "$log" || true
  if [[ $status -ne 0 ]]; then
    grep -vE '^(#[0-9]+|INFO:)' "$log" | head -60 >&2
    echo "fuzz.sh: $target failed (exit $status); the whole report is $log; run the input again with:" >&2
    echo "  build/fuzz/fuzz/$target build/fuzz/artifacts/$name-*" >&2
    exit 1
  fi
done
