#!/bin/sh
# Takes the pictures of the screens in docs/ from the game itself: each screen after 15 seconds
# (frame 900), once everything on it has settled, at 720x1280 (docs/NAME.png) and in a small
# 360x640 window (docs/NAME-360x640.png), so the docs show what a player sees at two sizes.
# Needs the release build (./scripts/play.sh builds it). OUT=DIR writes the pictures elsewhere.
set -eu
cd "$(dirname "$0")/.."
GAME=build/release/velvet-orchard
OUT=${OUT:-docs}
[ -x "$GAME" ] || { echo "docs-pictures: build the game first (cmake --build --preset release)" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
FRAMES=900

# A profile part-way through the first section: six levels played, level 7 next.
progress() {
    cat > "$1/prefs.json" <<'EOF'
{
 "format": "velvet-orchard-prefs", "version": 1,
 "int": {"Lauched": 1, "Coins": 140, "Lifes": 5, "Music": 1, "Sound": 1, "NextToPlay": 7,
         "LastUnlock": 7, "OpenLevel": 7, "Level.001.StarsCount": 3, "Level.002.StarsCount": 3,
         "Level.003.StarsCount": 2, "Level.004.StarsCount": 3, "Level.005.StarsCount": 1,
         "Level.006.StarsCount": 2},
 "float": {}, "string": {}
}
EOF
}

# shot NAME [progress] -- FLAGS...: one picture at each size.
shot() {
    name=$1
    shift
    profile=
    if [ "$1" = progress ]; then profile=1; shift; fi
    [ "$1" = -- ] && shift
    for size in 720x1280 360x640; do
        prefs=$(mktemp -d)
        [ -n "$profile" ] && progress "$prefs"
        file="$OUT/$name.png"
        [ "$size" = 720x1280 ] || file="$OUT/$name-$size.png"
        "$GAME" --prefs "$prefs" --offline --seed 7 --window "$size" --frames "$FRAMES" \
            --screenshot "$file" "$@" > /dev/null 2>&1 || { echo "docs-pictures: $name at $size failed" >&2; rm -rf "$prefs"; exit 1; }
        rm -rf "$prefs"
        echo "$file"
    done
}

shot start-screen --
shot main-screen --
shot map-first-launch -- --screen game
shot map-after-a-few-levels progress -- --screen game
shot menu-play -- --open MenuPlay
shot level-1 -- --level 1
shot hud -- --level 4 --autoplay
shot win -- --open MenuComplete
shot failed -- --open MenuFailed
shot shops -- --open BoostShop
shot coin-shop -- --open GemsShop
shot life-shop -- --open LiveShop
shot settings -- --open Settings
shot dev-panel -- --dev-panel --screen game
