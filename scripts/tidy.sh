#!/usr/bin/env bash
# Runs clang-tidy-14 (checks in .clang-tidy) over every source file of a build, nproc files at a
# time. Uses build/ci's compile_commands.json (configured here when missing); any finding fails.
#   scripts/tidy.sh              the whole tree
#   scripts/tidy.sh src/board    only files under a path
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-tidy-14 >/dev/null; then
  echo "tidy.sh: clang-tidy-14 is missing; install it with: sudo bash scripts/setup.sh --tools" >&2
  exit 1
fi
build=build/ci
[[ -f $build/compile_commands.json ]] || cmake --preset ci >/dev/null

root=$PWD
filter=${1:-}
mapfile -t files < <(python3 - "$build/compile_commands.json" "$root" "$filter" <<'PY'
import json, os, sys
db, root, only = sys.argv[1], sys.argv[2], sys.argv[3]
seen = set()
for entry in json.load(open(db)):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path.startswith("build/") or path in seen:
        continue
    if only and not path.startswith(only.rstrip("/")):
        continue
    seen.add(path)
    print(path)
PY
)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "tidy.sh: no source files to check${filter:+ under $filter}" >&2
  exit 1
fi

echo "clang-tidy: ${#files[@]} files, $(nproc) at a time"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
# The commands are g++'s: a warning option clang does not know (-Wno-restrict) is no finding.
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy-14 -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option >"$out" 2>/dev/null || status=$?
# Only the findings: clang-tidy's own counts of suppressed warnings say nothing useful.
if [[ $status -ne 0 ]]; then
  grep -E 'error:|warning:' "$out" | sort -u >&2 || true
  echo "tidy.sh: findings above (checks and reasons in .clang-tidy)" >&2
  exit 1
fi
echo "clang-tidy: clean"
