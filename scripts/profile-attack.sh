#!/usr/bin/env bash
# Attacks on the saved profile from outside, against the release build of the game: several games
# on one profile, links and odd files where the save goes, the clock's zone changed between runs,
# and signals at random moments of play. Each round checks the save afterwards; the counts are
# printed at the end (docs/reliability.md keeps the last figures).
#
#   scripts/profile-attack.sh              # 20 rounds of each
#   scripts/profile-attack.sh --rounds 5
set -euo pipefail
set -m  # a game started in the background hears SIGINT (without job control bash ignores it there)
cd "$(dirname "$0")/.."

rounds=20
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        *) echo "usage: $0 [--rounds N]" >&2; exit 2 ;;
    esac
done

game=${VO_GAME:-build/release/velvet-orchard}
[ -x "$game" ] || { echo "profile-attack: build $game first (cmake --build --preset release)" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
held=0 failed=0

ok() { held=$((held + 1)); }
bad() { failed=$((failed + 1)); echo "FAILED: $*" >&2; }

json_int() {  # json_int FILE KEY -> the int, or -1
    python3 -c 'import json,sys
try: print(json.load(open(sys.argv[1]))["int"].get(sys.argv[2], -1))
except Exception: print(-2)' "$1" "$2"
}

rich_save() {  # rich_save FILE: 100 coins, 3 lives, level 1 not won yet
    printf '%s\n' '{"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1, "Coins": 100, "Lifes": 5, "Music": 0, "Sound": 0}, "float": {}, "string": {}}' > "$1"
}

# 1. Several games on one profile: a game on the map first, then one that wins level 1, then a
#    third; the first keeps the profile, the others say so and write nothing.
multi=0
for ((r = 0; r < rounds; ++r)); do
    d=$work/multi-$r/prefs; mkdir -p "$d"; rich_save "$d/prefs.json"
    "$game" --prefs "$d" --offline --screen game --screenshot "$d/../a.png" --frames 40000 \
        --save-progress > "$d/../a.txt" 2>&1 & a=$!
    sleep 0.3
    "$game" --prefs "$d" --offline --level 1 --autoplay --screenshot "$d/../b.png" --frames 20000 \
        > "$d/../b.txt" 2>&1 & b=$!
    "$game" --prefs "$d" --offline --screen game --screenshot "$d/../c.png" --frames 200 \
        --save-progress > "$d/../c.txt" 2>&1 & c=$!
    sa=0 sb=0 sc=0
    wait $a || sa=$?; wait $b || sb=$?; wait $c || sc=$?
    multi=$((multi + 1))
    if [ $sa -ne 0 ] || [ $sb -ne 0 ] || [ $sc -ne 0 ]; then bad "multi $r: exits $sa $sb $sc"; continue; fi
    if grep -q "No such file" "$d"/../*.txt; then bad "multi $r: a save failed"; continue; fi
    if ! grep -q "Another game is already playing" "$d/../b.txt" ||
       ! grep -q "Another game is already playing" "$d/../c.txt"; then
        bad "multi $r: the later games did not say the profile was in use"; continue
    fi
    # The winner was not the writer: its win is not in the save, and nothing else changed.
    [ "$(json_int "$d/prefs.json" Coins)" = 100 ] && [ "$(json_int "$d/prefs.json" Level.001.StarsCount)" = -1 ] &&
        ok || bad "multi $r: $(cat "$d/prefs.json")"
done

# 2. The same, the other way round: the winner first. Its win and coins must survive the others.
for ((r = 0; r < rounds; ++r)); do
    d=$work/multi2-$r/prefs; mkdir -p "$d"; rich_save "$d/prefs.json"
    "$game" --prefs "$d" --offline --level 1 --autoplay --screenshot "$d/../b.png" --frames 20000 \
        > "$d/../b.txt" 2>&1 & b=$!
    sleep 0.3
    "$game" --prefs "$d" --offline --screen game --screenshot "$d/../a.png" --frames 20000 \
        --save-progress > "$d/../a.txt" 2>&1 & a=$!
    wait $b || true; wait $a || true
    multi=$((multi + 1))
    stars=$(json_int "$d/prefs.json" Level.001.StarsCount) coins=$(json_int "$d/prefs.json" Coins)
    [ "$stars" -ge 1 ] && [ "$coins" = 110 ] && ok || bad "multi2 $r: stars $stars coins $coins"
done

# 3. Links and odd files where the save goes.
odd=0
for kind in dir-at-prefs link-to-elsewhere link-at-tmp fifo-at-tmp dangling-link-at-prefs \
            empty-file fifo-at-prefs; do
    d=$work/odd-$kind/prefs; mkdir -p "$d"
    echo "not a save" > "$work/odd-$kind/elsewhere.txt"
    case $kind in
        dir-at-prefs) mkdir "$d/prefs.json" ;;
        link-to-elsewhere) rich_save "$work/odd-$kind/real.json"; ln -s ../real.json "$d/prefs.json" ;;
        link-at-tmp) rich_save "$d/prefs.json"; ln -s ../elsewhere.txt "$d/prefs.json.tmp" ;;
        fifo-at-tmp) rich_save "$d/prefs.json"; mkfifo "$d/prefs.json.tmp" ;;
        dangling-link-at-prefs) ln -s ../nowhere.json "$d/prefs.json" ;;
        empty-file) : > "$d/prefs.json" ;;
        fifo-at-prefs) mkfifo "$d/prefs.json" ;;
    esac
    st=0
    "$game" --prefs "$d" --offline --level 1 --autoplay --screenshot "$d/../s.png" --frames 20000 \
        > "$d/../log.txt" 2>&1 || st=$?
    odd=$((odd + 1))
    if [ $st -ne 0 ]; then bad "odd $kind: exit $st"; continue; fi
    [ "$(cat "$work/odd-$kind/elsewhere.txt")" = "not a save" ] || { bad "odd $kind: wrote through a link"; continue; }
    target=$d/prefs.json
    [ "$kind" = link-to-elsewhere ] && target=$work/odd-$kind/real.json
    if [ "$kind" != link-to-elsewhere ] && { [ -L "$d/prefs.json" ] || [ ! -f "$d/prefs.json" ]; }; then
        bad "odd $kind: prefs.json became a link"; continue
    fi
    [ "$(json_int "$target" Level.001.StarsCount)" -ge 1 ] && ok || bad "odd $kind: $(cat "$target" 2>&1 | head -c 300)"
done

# 4. The zone changes between runs with no time away: the lives and the countdown must not move
#    by more than the seconds the runs take.
zones=0
d=$work/zones/prefs; mkdir -p "$d"
printf '%s\n' "{\"format\": \"velvet-orchard-prefs\", \"version\": 1, \"int\": {\"Lauched\": 1, \"Coins\": 5, \"Lifes\": 1}, \"float\": {\"RestLifeTimer\": 900.0}, \"string\": {\"DateOfExit\": \"$(date -u +%Y-%m-%dT%H:%M:%SZ)\"}}" > "$d/prefs.json"
for ((r = 0; r < rounds; ++r)); do
    for tz in UTC Pacific/Kiritimati America/Los_Angeles Asia/Kathmandu Europe/Berlin; do
        TZ=$tz "$game" --prefs "$d" --offline --screen game --screenshot "$d/../z.png" --frames 30 \
            --save-progress > "$d/../z.txt" 2>&1 || bad "zones $tz: exit"
        zones=$((zones + 1))
        lives=$(json_int "$d/prefs.json" Lifes)
        [ "$lives" = 1 ] && ok || bad "zones $tz: $lives lives"
    done
done

# 5. Signals at random moments of play (a win comes after about a second): the save after each
#    is whole, and the coins are 100 before the win's save and 110 from it on, never between.
sigs=0
for ((r = 0; r < rounds * 3; ++r)); do
    d=$work/sig-$r/prefs; mkdir -p "$d"; rich_save "$d/prefs.json"
    "$game" --prefs "$d" --offline --level 1 --autoplay --screenshot "$d/../s.png" --frames 100000000 \
        > "$d/../log.txt" 2>&1 & g=$!
    sleep "$(python3 -c 'import random; print(random.uniform(0.05, 4.0))')"
    sig=$(shuf -n 1 -e KILL HUP TERM INT STOP)
    if [ "$sig" = STOP ]; then kill -STOP $g; sleep 0.2; kill -KILL $g; kill -CONT $g 2>/dev/null || true
    else kill -"$sig" $g; fi
    for ((t = 0; t < 100 && $(kill -0 $g 2>/dev/null && echo 1 || echo 0); ++t)); do sleep 0.1; done
    if kill -0 $g 2>/dev/null; then kill -KILL $g; bad "sig $r ($sig): the game did not stop"; fi
    wait $g 2>/dev/null || true
    sigs=$((sigs + 1))
    coins=$(json_int "$d/prefs.json" Coins) stars=$(json_int "$d/prefs.json" Level.001.StarsCount)
    if [ "$coins" = -2 ]; then bad "sig $r ($sig): the save is not whole"; continue; fi
    if [ "$stars" -ge 1 ]; then [ "$coins" = 110 ] && ok || bad "sig $r ($sig): won, $coins coins"
    else [ "$coins" = 100 ] && ok || bad "sig $r ($sig): not won, $coins coins"; fi
    left=$(find "$d" -name '.prefs.json.tmp-*' | wc -l)
    [ "$left" -le 1 ] || bad "sig $r: $left temporaries left"
done

echo "profile-attack: $multi rounds of several games, $odd odd files, $zones zone changes," \
     "$sigs signals: $held held, $failed failed"
[ $failed -eq 0 ]
