#!/usr/bin/env bash
# Counts the includes between the game's folders of src/: one row per including folder, one
# column per included folder, a dot where there are none. docs/architecture.md shows its output;
# run it again after moving code between folders.
#
#   scripts/include-matrix.sh [FOLDER...]   (default: the rules folders, bottom layer first)
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(board profile ads map match play ui)
grep -rhoE --include='*.h' --include='*.cpp' -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' src |
  sed -E 's#^src/([a-z]+)/[^:]*:.*"([a-z]+)/#\1 \2#' |
  awk -v list="${folders[*]}" '
    BEGIN { n = split(list, f, " "); for (i = 1; i <= n; ++i) known[f[i]] = 1 }
    $1 != $2 && ($1 in known) && ($2 in known) { count[$1, $2]++ }
    END {
      printf "%-8s", "from\\to"
      for (j = 1; j <= n; ++j) printf "%8s", f[j]
      print ""
      for (i = 1; i <= n; ++i) {
        printf "%-8s", f[i]
        for (j = 1; j <= n; ++j) printf "%8s", (i == j ? "-" : ((f[i], f[j]) in count ? count[f[i], f[j]] : "."))
        print ""
      }
    }'
