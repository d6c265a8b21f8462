#!/usr/bin/env bash
# Builds the optimised game and measures what a player feels of its speed in the window build
# (offscreen video driver, software renderer, on one core):
#   - bench/frame_bench: time to the first frame, CPU time per frame in a busy level (median, p99,
#     max), frames drawn and peak resident memory;
#   - the game left alone on the start screen, the level map, level 1 (its board, the tutorial's
#     hand, the hint) and level 1 paused: CPU over 20 s, as % of a core, the screens measured in
#     turn, round after round (the machine is shared: a busy spell falls on all of them), and the
#     idle level as a ratio of the paused one; and the peak resident memory of each;
#   - the game on level 1 for 1200 frames: peak resident memory.
# The core is the least busy one this script may run on. Extra arguments go to the benchmark
# (--frames N).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j 2 --target frame_bench velvet-orchard >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The allowed cores (this process's affinity), and of those the one that was idle longest over a
# quarter of a second: a busy core would make every figure below a figure of the neighbour.
allowed_cores() {
    local list
    list=$(awk '/^Cpus_allowed_list:/ {print $2}' /proc/self/status)
    local part
    for part in ${list//,/ }; do
        if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
    done
}
idle_ticks() { awk '/^cpu[0-9]/ {sub("cpu", "", $1); print $1, $5 + $6}' /proc/stat; }
choose_core() {
    local -A before
    local cpu ticks best=-1 most=-1
    while read -r cpu ticks; do before[$cpu]=$ticks; done < <(idle_ticks)
    sleep 0.25
    local -A allowed
    for cpu in $(allowed_cores); do allowed[$cpu]=1; done
    while read -r cpu ticks; do
        [[ -n ${allowed[$cpu]:-} ]] || continue
        if ((ticks - ${before[$cpu]:-0} > most)); then
            most=$((ticks - ${before[$cpu]:-0}))
            best=$cpu
        fi
    done < <(idle_ticks)
    echo "$best"
}

pin=()
core=""
if command -v taskset >/dev/null; then
    core=$(choose_core)
    if [[ $core -ge 0 ]]; then pin=(taskset -c "$core"); fi
fi
echo "core:               ${core:-any}"
VO_LAUNCH_NS=$(date +%s%N) "${pin[@]}" ./build/release/bench/frame_bench "$@"

# CPU time (user + system, all threads) of a process over `seconds`, as % of one core.
cpu_percent() {
    local pid=$1 seconds=$2 a b
    read -r -a a <"/proc/$pid/stat"
    local t0=$((a[13] + a[14])) s0
    s0=$(date +%s%N)
    sleep "$seconds"
    read -r -a b <"/proc/$pid/stat"
    local t1=$((b[13] + b[14])) s1
    s1=$(date +%s%N)
    awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v ns="$((s1 - s0))" \
        'BEGIN { printf "%.1f", 100 * t / hz / (ns / 1e9) }'
}

# The game as a player leaves it: a first launch (fresh preferences), without ads, no input.
idle() {
    local prefs pid
    prefs=$(mktemp -d)
    "${pin[@]}" ./build/release/velvet-orchard --prefs "$prefs" --offline "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 3  # start-up and the screen's opening animations (a level's goal banner)
    local percent peak
    percent=$(cpu_percent "$pid" "$idle_seconds")
    # The most the process ever held resident (start-up and the screen's first frames included).
    peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$prefs"
    echo "$percent/${peak:-?}"
}
idle_seconds=${IDLE_SECONDS:-20}
rounds=${IDLE_ROUNDS:-3}
declare -A idle_runs=() idle_peaks=()
screens=(start map level paused)
declare -A idle_args=([start]="--screen main" [map]="--screen game" [level]="--level 1"
                      [paused]="--level 1 --open MenuPause")
for ((round = 1; round <= rounds; ++round)); do
    for screen in "${screens[@]}"; do
        # shellcheck disable=SC2086
        run=$(idle ${idle_args[$screen]})
        idle_runs[$screen]+="${run%/*} "
        idle_peaks[$screen]=${run#*/}
    done
done
median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A idle_median=()
for screen in "${screens[@]}"; do
    idle_median[$screen]=$(echo "${idle_runs[$screen]}" | median)
    printf 'idle %-8s %5s %% of a core over %s s (median of %s rounds: %s), %s MB peak resident\n' \
        "$screen:" "${idle_median[$screen]}" "$idle_seconds" "$rounds" "${idle_runs[$screen]% }" \
        "${idle_peaks[$screen]:-?}"
done
awk -v l="${idle_median[level]}" -v p="${idle_median[paused]}" \
    'BEGIN { if (p > 0) printf "idle level / paused level: %.1f\n", l / p }'

if [[ -x /usr/bin/time ]]; then
    prefs=$(mktemp -d)
    /usr/bin/time -f "%M" -o "$prefs/peak" "${pin[@]}" ./build/release/velvet-orchard \
        --prefs "$prefs" --level 1 --frames 1200 >/dev/null 2>&1
    awk '{ printf "level 1, 1200 frames: %.1f MB peak resident\n", $1 / 1024 }' "$prefs/peak"
    rm -rf "$prefs"
fi
