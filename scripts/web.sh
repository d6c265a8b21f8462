#!/usr/bin/env bash
# Builds the game for a browser into build/web/site/ and serves it on http://127.0.0.1:8080/.
# As root it installs the Debian packages the web build needs; otherwise it prints the line to
# run. Options: --no-serve (build and print the figures only), --port N, --host ADDRESS (serve
# on another address of this machine, e.g. for a phone on the same network: there, plain http
# from a network address is not a secure context, so the page plays but neither installs nor
# keeps working offline; localhost is).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh

serve=1 port=8080 host=127.0.0.1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port="$2"; shift ;;
    --host) host="$2"; shift ;;
    -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

packages=(cmake emscripten libstb-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core librsvg2-bin)
command -v node >/dev/null || packages+=(nodejs)  # any node serves the page
need_packages "The web build" "${packages[@]}"

# Debian's emscripten runs its JavaScript optimizer with Debian's acorn, found through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(( $(nproc) < 5 ? $(nproc) : 5 ))
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

# The level editor (editor.html beside the game): its core is a build of its own, with threads.
cmake --preset web-editor >/dev/null
cmake --build --preset web-editor -j "$jobs"

site=build/web/site
echo
echo "The page is in $site/ (the level editor is editor.html, with its editor-core files):"
total=0
for f in index.html manifest.webmanifest sw.js icon.svg icon-192.png icon-512.png velvet-orchard.js \
         velvet-orchard.wasm velvet-orchard.data; do
  [[ -f $site/$f ]] || continue
  raw=$(stat -c %s "$site/$f")
  packed=$(gzip -6 -c "$site/$f" | wc -c)
  total=$((total + packed))
  printf '  %-22s %9d bytes, %9d compressed\n' "$f" "$raw" "$packed"
done
mb=$(awk -v b="$total" 'BEGIN { printf "%.2f", b / 1048576 }')
verdict=$(awk -v b="$total" 'BEGIN { print (b < 5 * 1048576) ? "met" : "NOT met" }')
echo
echo "Aims:"
echo "  download under 5 MB compressed: ${mb} MB (gzip -6) - ${verdict}"
figures=build/web-test-output/figures.json
if [[ -f $figures ]]; then
  first=$(node -e "const f=require('./$figures'); console.log(f.phoneFirstFrameMs)")
  echo "  first frame under 1 s after the page starts loading, headless Chromium at a phone's size:" \
       "${first} ms - $([[ $first -lt 1000 ]] && echo met || echo NOT met) (last scripts/web-test.sh run)"
else
  echo "  first frame under 1 s after the page starts loading: run scripts/web-test.sh to measure it"
fi
still=$([[ -f $figures ]] && node -e "const f=require('./$figures'); console.log(f.phoneStillScreenFramesDrawn + ' drawn of ' + f.phoneStillScreenFramesRun + ' run in a second')" || echo "run scripts/web-test.sh to measure it")
echo "  a still screen costs no frames: a frame the same as the one shown is not drawn" \
     "(the paused level: $still); the game's logic still runs each animation frame"

if [[ $serve -eq 0 ]]; then exit 0; fi
echo
exec node tests/web/serve.mjs "$site" "$port" "$host"
