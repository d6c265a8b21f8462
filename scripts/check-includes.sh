#!/usr/bin/env bash
# Holds the includes of src/ to the layers the libraries are built in (src/CMakeLists.txt): a file
# may include its own layer and the layers below it, nothing above. SDL headers belong to
# src/platform/sdl alone, emscripten's to the browser's back end and page (src/platform/web,
# src/app/web). The allowed exceptions are listed, each with its reason, in
# scripts/include-exceptions.txt. Prints every wrong include as FILE:LINE and exits 1.
#
#   scripts/check-includes.sh [ROOT]     check ROOT/src (default: this repository)
#   scripts/check-includes.sh --self-test  plant wrong includes in a scratch tree; they must fail
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# What each layer may include besides itself. The rules are five layers, one library each:
# board (board/), meta (profile/ ads/ map/: the account, the ad mediation, the level map), match
# (match/), play (play/: the level controller) and menus (ui/). What a lower one asks of a higher
# one goes through an interface the higher one answers (BoardRules, ItemSteps, CascadeRules,
# PlayedLevel, SoundCues), a message, or a hook the screens hand over.
rules='menus play match meta board'
layers="
platform:
headless: platform
sdl:      platform
web:      platform
art:      platform
board:    art platform
meta:     board art platform
match:    meta board art platform
play:     match meta board art platform
menus:    play match meta board art platform
screens:  $rules art platform
dev:      screens $rules art platform
sim:      screens $rules art platform headless
tools:    sim screens $rules art platform headless
app:      sim dev screens $rules art platform headless sdl web
"

check() {
  local root=$1 exceptions=$2
  [[ -d $root/src ]] || { echo "check-includes: no src/ in $root" >&2; return 2; }
  (cd "$root" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' src) |
    awk -v layers="$layers" -v exceptions="$exceptions" '
      function layer(p, d) {
        if (p ~ /^platform\/headless\//) return "headless"
        if (p ~ /^platform\/sdl\//) return "sdl"
        if (p ~ /^platform\/web\//) return "web"
        if (p ~ /^platform\//) return "platform"  # with platform/ads, the simulated networks
        if (p !~ /\//) return ""  # <map> is the standard header, map/Level.h the game folder
        d = p; sub(/\/.*/, "", d)
        if (d ~ /^(profile|ads|map)$/) return "meta"
        if (d == "ui") return "menus"
        if (d ~ /^(board|match|play)$/) return d
        if (d ~ /^(art|screens|dev|sim|tools|app)$/) return d
        return ""
      }
      BEGIN {
        n = split(layers, lines, "\n")
        for (i = 1; i <= n; ++i) {
          if (lines[i] !~ /:/) continue
          name = lines[i]; sub(/:.*/, "", name)
          rest = lines[i]; sub(/^[^:]*:/, "", rest)
          may[name, name] = 1
          m = split(rest, below, " ")
          for (j = 1; j <= m; ++j) may[name, below[j]] = 1
        }
        while ((getline line < exceptions) > 0) {
          if (line ~ /^[[:space:]]*(#|$)/) continue
          if (split(line, f, " ") < 3) {
            printf "%s: \"%s\" gives no reason\n", exceptions, line
            bad = 1
            continue
          }
          allowed[f[1], f[2]] = 1
        }
      }
      {
        # FILE:LINE:text; the file is src/..., its layer from the path below src/.
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        lineno = rest; sub(/:.*/, "", lineno)
        text = substr(rest, length(lineno) + 2)
        from = layer(substr(file, 5))
        if (from == "") {
          if (!(file in unplaced)) printf "%s: its folder has no layer in check-includes.sh\n", file
          unplaced[file] = 1
          bad = 1
          next
        }
        if (!match(text, /[<"][^>"]+[>"]/)) next
        inc = substr(text, RSTART + 1, RLENGTH - 2)
        if (inc ~ /^(SDL|emscripten)/) {
          wrong = (inc ~ /^SDL/ && from != "sdl") ||
                  (inc ~ /^emscripten/ && from != "web" && file !~ /^src\/app\/web\//)
          if (wrong && !((file, inc) in allowed)) {
            printf "%s:%s: %s belongs to its back end\n", file, lineno, inc
            bad = 1
          }
          next
        }
        to = layer(inc)
        if (to == "" || may[from, to] || ((file, inc) in allowed)) next
        printf "%s:%s: %s (layer %s) is not below %s\n", file, lineno, inc, to, from
        bad = 1
      }
      END { exit bad }'
}

self_test() {
  local tmp
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp"/src/{platform/sdl,board,match,play,profile,ads,map,ui,art,screens,sim,newfolder}
  echo '#include "platform/World.h"' >"$tmp"/src/play/Fine.cpp
  # Each rules layer may include the ones below it and its own folders.
  echo '#include "board/Item.h"' >"$tmp"/src/play/Rules.cpp
  echo '#include "match/Cascade.h"' >"$tmp"/src/play/Level.cpp
  echo '#include "profile/PlayerOptions.h"' >"$tmp"/src/match/Options.cpp
  echo '#include "board/BoardTypes.h"' >"$tmp"/src/profile/Keys.cpp
  echo '#include "map/LevelsMap.h"' >"$tmp"/src/profile/Clicks.cpp
  echo '#include "profile/InitScript.h"' >"$tmp"/src/ads/Rewards.cpp
  echo '#include "play/LevelManager.h"' >"$tmp"/src/ui/Hud.cpp
  echo '#include <SDL2/SDL.h>' >"$tmp"/src/platform/sdl/Window.cpp
  echo '#include "screens/Screens.h"' >"$tmp"/src/sim/Sim.cpp
  : >"$tmp"/exceptions.txt
  check "$tmp" "$tmp"/exceptions.txt >/dev/null || { echo "self-test: a clean tree failed"; return 1; }
  local planted=(
    'src/platform/Time.cpp:#include "play/LevelManager.h"'
    'src/art/Fruit.cpp:#include "board/Item.h"'
    'src/board/Square.cpp:#include "screens/Screens.h"'
    'src/board/Item.cpp:#include "play/LevelManager.h"'
    'src/board/Board.cpp:#include "match/Cascade.h"'
    'src/board/Colors.cpp:#include "profile/PlayerOptions.h"'
    'src/match/Gravity.cpp:#include "play/LevelManager.h"'
    'src/match/Swipe.cpp:#include "ui/SoundBase.h"'
    'src/profile/Start.cpp:#include "match/AI.h"'
    'src/ads/Codes.cpp:#include "play/LevelManager.h"'
    'src/map/Markers.cpp:#include "ui/AnimationManager.h"'
    'src/play/Input.cpp:#include "ui/AnimationManager.h"'
    'src/screens/Main.cpp:#include <SDL2/SDL.h>'
    'src/play/Sound.cpp:#include "SDL_mixer.h"'
    'src/art/Page.cpp:#include <emscripten/html5.h>'
    'src/play/Level.cpp:  #  include "sim/Bot.h"'
    'src/sim/Run.cpp:#include "platform/sdl/SdlPlatform.h"'
    'src/ui/Menu.cpp:#include <screens/Screens.h>'
  )
  local p file out
  for p in "${planted[@]}"; do
    file=${p%%:*}
    printf '%s\n' "${p#*:}" >"$tmp/$file"
    if out=$(check "$tmp" "$tmp"/exceptions.txt); then
      echo "self-test: $file with ${p#*:} passed the check"
      return 1
    fi
    [[ $out == "$file:1:"* ]] || { echo "self-test: $file was reported as: $out"; return 1; }
    # An exception with its reason lets it through; one without a reason is refused.
    local inc=${p#*:}
    inc=${inc#*[\"<]}
    inc=${inc%[\">]*}
    echo "$file $inc a reason" >"$tmp"/exceptions.txt
    check "$tmp" "$tmp"/exceptions.txt >/dev/null || { echo "self-test: exception for $file ignored"; return 1; }
    echo "$file $inc" >"$tmp"/exceptions.txt
    if check "$tmp" "$tmp"/exceptions.txt >/dev/null; then
      echo "self-test: an exception without a reason was taken"
      return 1
    fi
    : >"$tmp"/exceptions.txt
    rm "$tmp/$file"
  done
  echo '#include "platform/World.h"' >"$tmp"/src/newfolder/Thing.cpp
  if check "$tmp" "$tmp"/exceptions.txt >/dev/null; then
    echo "self-test: a file outside every layer passed"
    return 1
  fi
  echo "check-includes self-test: every planted include was caught"
}

case "${1:-}" in
  --self-test) self_test ;;
  -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' ;;
  *)
    root=${1:-$here/..}
    check "$root" "$here/include-exceptions.txt" && echo "check-includes: every include points down"
    ;;
esac
