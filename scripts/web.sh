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

packages=(cmake emscripten libstb-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core librsvg2-bin fonttools)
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
echo "The page is in $site/ (what a first visit fetches, then the home-screen pictures; the level editor is editor.html, with its editor-core files):"
total=0
# Brotli at its best, as the test server (and a host that should) sends it; node has it built in.
brotli_size() {
  node -e 'const z = require("zlib"), b = require("fs").readFileSync(process.argv[1]);
    console.log(z.brotliCompressSync(b, {params: {[z.constants.BROTLI_PARAM_QUALITY]: 11,
      [z.constants.BROTLI_PARAM_SIZE_HINT]: b.length}}).length)' "$1"
}
for f in "$site"/index.html "$site"/velvet-orchard.*.js "$site"/velvet-orchard.*.wasm "$site"/velvet-orchard.*.data \
         "$site"/manifest.webmanifest "$site"/sw.js "$site"/icon.svg "$site"/icon-*.png; do
  [[ -f $f ]] || continue
  raw=$(stat -c %s "$f")
  packed=$(gzip -6 -c "$f" | wc -c)
  if [[ $f == *.png ]]; then
    printf '  %-36s %9d bytes\n' "${f#"$site"/}" "$raw"
    continue
  fi
  br=$(brotli_size "$f")
  total=$((total + br))
  printf '  %-36s %9d bytes, %9d with gzip -6, %9d with brotli\n' "${f#"$site"/}" "$raw" "$packed" "$br"
done
kb=$(awk -v b="$total" 'BEGIN { printf "%.0f", b / 1000 }')
echo
echo "Aims:"
echo "  a first visit downloads under 1 MB: the page's files ${kb} kB (brotli)" \
     "- $([[ $total -lt 1000000 ]] && echo met || echo NOT met)"
figures=build/web-test-output/figures.json
if [[ -f $figures ]]; then
  node -e "
    const f = require('./$figures');
    const verdict = (ok) => ok ? 'met' : 'NOT met';
    console.log('  (last scripts/web-test.sh run) the first visit sent ' + f.phoneFirstVisitBytes +
                ' bytes in all, service worker included - ' + verdict(f.phoneFirstVisitBytes < 1e6));
    console.log('  first frame under 1 s, fast 4G and a processor 4x slower: ' + f.slowPhoneFirstFrameMs +
                ' ms - ' + verdict(f.slowPhoneFirstFrameMs < 1000) + ' (unthrottled ' + f.phoneFirstFrameMs + ' ms)');
    console.log('  an idle level draws at most 8 frames a second: ' + f.phoneIdleLevelFramesDrawn +
                ' in 15 s - ' + verdict(f.phoneIdleLevelFramesDrawn <= 120) + '; its CPU ' +
                f.phoneIdleLevelCpuSeconds + ' s, a paused level ' + f.phonePausedLevelCpuSeconds + ' s');"
else
  echo "  first frame, idle frames and the whole first visit: run scripts/web-test.sh to measure them"
fi

if [[ $serve -eq 0 ]]; then exit 0; fi
echo
exec node tests/web/serve.mjs "$site" "$port" "$host"
