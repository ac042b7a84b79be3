#!/usr/bin/env bash
# Speed of the simulator over a whole day against writing its bytes, the
# simulator built for node against the native one, and the cost of the window
# against Qt windows that show the same texts and repaint on the same schedule.
# Prints figures and ratios; see bench/README.md.
#
#   bench/run_benchmarks.sh [all|sim|wasm|window|web]
#
# Environment: BUILD_DIR (default build), BENCH_BUILD_DIR (default build-bench),
# BENCH_WINDOW_SECONDS (default 60), BENCH_WINDOW_REPEATS (default 5),
# BENCH_WINDOW_MEASURE (cpu, instructions or both; default both),
# BENCH_INSTRUCTION_JOBS (windows under callgrind at a time, default 1),
# BENCH_SIM_ROUNDS (default 5), BENCH_SIM_DIR (default /dev/shm),
# BENCH_SIM_CALLGRIND (default yes), BENCH_SIM_BEFORE and BENCH_WASM_BEFORE
# (another orvenna-sim and orvenna-sim.mjs timed in the same rounds),
# WEB_BUILD_DIR (default build-web), BENCH_WEB_SECONDS (default 30) and
# BENCH_WEB_ROUNDS (default 5).
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench_dir")
build=${BUILD_DIR:-$root/build}
floor_build=${BENCH_BUILD_DIR:-$root/build-bench}
window_seconds=${BENCH_WINDOW_SECONDS:-60}
window_repeats=${BENCH_WINDOW_REPEATS:-5}
window_measure=${BENCH_WINDOW_MEASURE:-both}
instruction_jobs=${BENCH_INSTRUCTION_JOBS:-1}
sim_rounds=${BENCH_SIM_ROUNDS:-5}
web_build=${WEB_BUILD_DIR:-$root/build-web}

readonly day_seconds=86400
readonly speedup_goal=1000000 floor_goal=1.5 wasm_goal=2
# The idle page against a static page of the same look: CPU time and memory.
readonly web_idle_goal=1.2
# The window against its bounds: instructions idle and riding, instructions above
# the ride bound as the train leaves, first paint and peak memory.
readonly idle_goal=1.1 ride_steady_goal=1.2 departure_goal=5 first_paint_goal=1.1 memory_goal=1.1
readonly trains=(405 413 414 425 435)
# At 07:20 the Kodama 405, the first entry of the train menu, is under way.
readonly window_args=(--rate 1 --clock 07:20)
# At 07:09:40 with the Kodama 405 chosen, it leaves Tokyo at 07:10, 20 s into the run.
readonly departure_args=(--rate 1 --clock 07:09:40 --train 405)

fail() {
    echo "error: $*" >&2
    exit 1
}

# Checks that a command exists; otherwise says which Debian package provides it.
require() {
    local command=$1 package=$2
    if ! command -v "$command" >/dev/null 2>&1; then
        fail "$command is missing; install it with: apt-get install $package"
    fi
}

# Prints "met" or "missed" for value <op> goal, compared as decimals.
verdict() {
    awk -v value="$1" -v op="$2" -v goal="$3" \
        'BEGIN { ok = (op == ">=") ? value >= goal : value <= goal; print ok ? "met" : "missed" }'
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# --- (a) the simulator ------------------------------------------------------

# Where the traces go: tmpfs if there is one, so that the floor is the system's
# copy of the bytes and not the disk's.
sim_scratch() {
    local base=${BENCH_SIM_DIR:-}
    if [[ -z $base ]]; then
        base=${TMPDIR:-/tmp}
        [[ -d /dev/shm && -w /dev/shm ]] && base=/dev/shm
    fi
    sim_dir=$(mktemp -d -p "$base")
    trap 'rm -rf "$scratch" "$sim_dir"' EXIT
}

# "median (min / max)" of the numbers on standard input, with the given printf format.
median_spread() { # format
    sort -g | awk -v f="$1" '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf f " (" f " / " f ")", m, v[1], v[NR] }'
}

build_write_floor() {
    "${CXX:-c++}" -O2 -std=c++20 -o "$scratch/write_floor" "$bench_dir/write_floor.cpp" ||
        fail "cannot build bench/write_floor.cpp with ${CXX:-c++}"
}

load_line() {
    printf '  load average %s (%s)\n' "$(cut -d' ' -f1-3 /proc/loadavg)" "$1"
}

# One round's times of a day, in seconds: "floor file null before", measured in
# that order or the reverse. file: the simulator with its trace to a new file;
# null: the same day with its trace to /dev/null, what the simulation and the
# making of its lines cost without the bytes' copy into a file; before: the
# simulator BENCH_SIM_BEFORE names, with its trace to a new file, or 0.
time_day() { # train order(forward|reverse)
    local train=$1 what
    local day=(--start 00:00:00 --for 1d --train "$train" --trace)
    declare -A took=([before]=0)
    local order=(floor file null)
    [[ -n ${BENCH_SIM_BEFORE:-} ]] && order+=(before)
    [[ $2 == reverse ]] && order=($(printf '%s\n' "${order[@]}" | tac))
    rm -f "$sim_dir/day.trace" "$sim_dir/floor.trace"
    for what in "${order[@]}"; do
        case $what in
        floor) took[$what]=$("$scratch/write_floor" write "$sim_dir/$train.trace" "$sim_dir/floor.trace") ;;
        file) took[$what]=$("$scratch/write_floor" time "$build/orvenna-sim" "${day[@]}" "$sim_dir/day.trace") ;;
        null) took[$what]=$("$scratch/write_floor" time "$build/orvenna-sim" "${day[@]}" /dev/null) ;;
        before) took[$what]=$("$scratch/write_floor" time "$BENCH_SIM_BEFORE" "${day[@]}" "$sim_dir/before.trace") ;;
        esac || return 1
    done
    rm -f "$sim_dir/day.trace" "$sim_dir/floor.trace" "$sim_dir/before.trace"
    echo "${took[floor]} ${took[file]} ${took[null]} ${took[before]}"
}

# Instructions of each thread of a run under callgrind, in millions, the
# program's first thread first.
thread_instructions() { # program [args...]
    local out=$scratch/callgrind
    rm -f "$out".*
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out.%p" "$@" \
        >/dev/null 2>"$scratch/callgrind.log" || {
        cat "$scratch/callgrind.log" >&2
        fail "callgrind could not run $1"
    }
    local file
    for file in $(ls "$out".* | sort); do
        awk '/^summary:/ { printf "%.1f\n", $2 / 1e6 }' "$file"
    done
}

bench_sim() {
    local rounds=$sim_rounds
    echo "== (a) Simulator: a whole day (--start 00:00:00 --for 1d) against its write floor, $rounds interleaved rounds"
    local sim=$build/orvenna-sim train round
    [[ -x $sim ]] || fail "$sim not found; build the project first (see README.md)"
    ((rounds >= 5)) || fail "BENCH_SIM_ROUNDS must be at least 5"
    sim_scratch
    build_write_floor
    echo "  traces in $sim_dir"
    load_line "before"

    # Each day once, its trace kept as the bytes its floor writes.
    for train in "${trains[@]}"; do
        if ! "$sim" --start 00:00:00 --for 1d --train "$train" --trace "$sim_dir/$train.trace" \
            >/dev/null 2>"$scratch/sim.err"; then
            cat "$scratch/sim.err" >&2
            fail "orvenna-sim failed on the day of the Kodama $train"
        fi
        [[ -s $sim_dir/$train.trace ]] ||
            fail "orvenna-sim wrote an empty trace for the whole day of the Kodama $train, so it simulates nothing yet; not timing it"
    done

    # Rounds of every train, the order reversed each round.
    for round in $(seq "$rounds"); do
        for train in "${trains[@]}"; do
            local order=forward
            ((round % 2 == 0)) && order=reverse
            time_day "$train" "$order" >>"$scratch/day.$train" ||
                fail "the day of the Kodama $train could not be timed"
        done
    done
    load_line "after the timed rounds"

    echo "  ms, median (min / max) over the rounds; each ratio is a round's time / its floor's:"
    printf '  %-11s %5s  %-20s %-20s %-20s %-19s %-19s %s\n' "" "MB" "write floor" "trace to a file" \
        "trace to /dev/null" "file / floor" "/dev/null / floor" "speed-up"
    for train in "${trains[@]}"; do
        local days=$scratch/day.$train file_ratios speedup
        file_ratios=$(awk '{ printf "%.3f\n", $2 / $1 }' "$days")
        speedup=$(awk -v d="$day_seconds" -v m="$(cut -d' ' -f2 "$days" | median)" 'BEGIN { printf "%.0f", d / m }')
        printf '  Kodama %s %5.1f  %-20s %-20s %-20s %-19s %-19s %s×\n' "$train" \
            "$(stat -c %s "$sim_dir/$train.trace" | awk '{ print $1 / 1e6 }')" \
            "$(awk '{ print $1 * 1000 }' "$days" | median_spread '%.1f')" \
            "$(awk '{ print $2 * 1000 }' "$days" | median_spread '%.1f')" \
            "$(awk '{ print $3 * 1000 }' "$days" | median_spread '%.1f')" \
            "$(median_spread '%.2f' <<<"$file_ratios")" \
            "$(awk '{ printf "%.3f\n", $3 / $1 }' "$days" | median_spread '%.2f')" "$speedup"
        printf '  %-11s goals: file ≤ %s× floor %s, speed-up ≥ %s× %s\n' "" "$floor_goal" \
            "$(verdict "$(median <<<"$file_ratios")" '<=' "$floor_goal")" "$speedup_goal" \
            "$(verdict "$speedup" '>=' "$speedup_goal")"
        if [[ -n ${BENCH_SIM_BEFORE:-} ]]; then
            printf '  %-11s %s, trace to a file: %s ms; file / it %s; it / floor %s\n' "" "$BENCH_SIM_BEFORE" \
                "$(awk '{ print $4 * 1000 }' "$days" | median_spread '%.1f')" \
                "$(awk '{ printf "%.3f\n", $2 / $4 }' "$days" | median_spread '%.2f')" \
                "$(awk '{ printf "%.3f\n", $4 / $1 }' "$days" | median_spread '%.2f')"
        fi
    done

    if [[ ${BENCH_SIM_CALLGRIND:-yes} == no ]]; then
        echo "  instructions not counted (BENCH_SIM_CALLGRIND=no)"
        return
    fi
    require valgrind valgrind
    echo "  instructions (callgrind, millions): the simulation's thread, the writers' threads, and the"
    echo "  floor's own (its copy into the file is the kernel's, which callgrind does not count):"
    for train in "${trains[@]}"; do
        local counts floor
        rm -f "$sim_dir/day.trace" "$sim_dir/floor.trace"
        counts=$(thread_instructions "$sim" --start 00:00:00 --for 1d --train "$train" --trace "$sim_dir/day.trace")
        floor=$(thread_instructions "$scratch/write_floor" write "$sim_dir/$train.trace" "$sim_dir/floor.trace")
        rm -f "$sim_dir/day.trace" "$sim_dir/floor.trace"
        printf '  Kodama %s   simulation %s   writers %s   floor %s\n' "$train" "$(head -n 1 <<<"$counts")" \
            "$(tail -n +2 <<<"$counts" | paste -sd+ | sed 's/+/ + /g')" "$floor"
    done
    load_line "after the instruction counts"
}

# --- the simulator built for node ------------------------------------------

# Seven days of a train, native and under node, in that order or the reverse:
# "native wasm before" in seconds, before being the node runner BENCH_WASM_BEFORE
# names, or 0. The traces go to files named relative to the traces' folder, the
# simulators' working directory.
time_week() { # train order(forward|reverse)
    local week=(--start 00:00:00 --for 7d --train "$1") what
    declare -A took=([before]=0)
    local order=(native wasm)
    [[ -n ${BENCH_WASM_BEFORE:-} ]] && order+=(before)
    [[ $2 == reverse ]] && order=($(printf '%s\n' "${order[@]}" | tac))
    (
        cd "$sim_dir" || exit 1
        rm -f native.trace wasm.trace before.trace
        for what in "${order[@]}"; do
            case $what in
            native) took[$what]=$("$scratch/write_floor" time "$build/orvenna-sim" "${week[@]}" --trace native.trace) ;;
            wasm) took[$what]=$("$scratch/write_floor" time node --no-warnings "$web_build/wasm/orvenna-sim.mjs" \
                "${week[@]}" --trace wasm.trace) ;;
            before) took[$what]=$("$scratch/write_floor" time node --no-warnings "$BENCH_WASM_BEFORE" \
                "${week[@]}" --trace before.trace) ;;
            esac || exit 1
        done
        # Both write the same bytes, or the comparison means nothing.
        cmp -s native.trace wasm.trace || { echo "the traces differ" >&2; exit 1; }
        rm -f native.trace wasm.trace before.trace
        echo "${took[native]} ${took[wasm]} ${took[before]}"
    )
}

bench_wasm() {
    local rounds=$sim_rounds train round
    echo "== orvenna-sim.wasm under node against the native orvenna-sim: seven days (--for 7d), $rounds interleaved rounds"
    [[ -x $build/orvenna-sim ]] || fail "$build/orvenna-sim not found; build the project first (see README.md)"
    [[ -f $web_build/wasm/orvenna-sim.mjs ]] ||
        fail "$web_build/wasm/orvenna-sim.mjs not found; build it with tools/build-web.sh"
    require node nodejs
    ((rounds >= 5)) || fail "BENCH_SIM_ROUNDS must be at least 5"
    sim_scratch
    build_write_floor
    load_line "before"
    for round in $(seq "$rounds"); do
        for train in "${trains[@]}"; do
            local order=forward
            ((round % 2 == 0)) && order=reverse
            time_week "$train" "$order" >>"$scratch/week.$train" ||
                fail "seven days of the Kodama $train could not be timed"
        done
    done
    load_line "after"
    echo "  median (min / max) over the rounds; the ratio is each round's node / its native:"
    printf '  %-11s %-24s %-24s %s\n' "" "native s" "node s" "ratio"
    for train in "${trains[@]}"; do
        local ratios
        ratios=$(awk '{ printf "%.3f\n", $2 / $1 }' "$scratch/week.$train")
        printf '  Kodama %s %-24s %-24s %-22s goal ≤ %s×: %s\n' "$train" \
            "$(cut -d' ' -f1 "$scratch/week.$train" | median_spread '%.3f')" \
            "$(cut -d' ' -f2 "$scratch/week.$train" | median_spread '%.3f')" \
            "$(median_spread '%.2f' <<<"$ratios")×" "$wasm_goal" "$(verdict "$(median <<<"$ratios")" '<=' "$wasm_goal")"
        if [[ -n ${BENCH_WASM_BEFORE:-} ]]; then
            printf '  %-10s %s: %s s; node / it %s\n' "" "$BENCH_WASM_BEFORE" \
                "$(cut -d' ' -f3 "$scratch/week.$train" | median_spread '%.3f')" \
                "$(awk '{ printf "%.3f\n", $2 / $3 }' "$scratch/week.$train" | median_spread '%.2f')"
        fi
    done
}

# --- (b) the window ---------------------------------------------------------

build_references() {
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if ! { cmake -S "$bench_dir" -B "$floor_build" "${generator[@]}" && cmake --build "$floor_build"; } \
        >"$scratch/floor-build.log" 2>&1; then
        cat "$scratch/floor-build.log" >&2
        fail "cannot build the reference windows; they need Qt 6 Widgets and xcb's DAMAGE: apt-get install qt6-base-dev libxcb-damage0-dev"
    fi
}

# Measures one program; writes its line (see measure_window.sh) to $out or fails.
# Each program finds a session bus running, as in a desktop session: on a bare X
# server libdbus would start one for the display as Qt's accessibility bridge
# first connects, and that start's cost, which varies from one spell of the
# machine to the next by tens of milliseconds, would be counted as the program's.
measure() { # out mode tool program [args...]
    local out=$1 mode=$2 tool=$3
    shift 3
    rm -f "$out"
    if ! QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \
        "$bench_dir/measure_window.sh" "$window_seconds" "$out" "$mode" "$tool" "$floor_build/first_frame" "$@" \
        >"$out.log" 2>&1; then
        sed 's/^/    /' "$out.log" >&2
        return 1
    fi
}

# "min / median / max" of the numbers on standard input, with the given printf format.
spread() { # format
    sort -g | awk -v f="$1" '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf f " / " f " / " f, v[1], m, v[NR] }'
}

# The median of the numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

readonly windows=(floor text wake repaint idle_bound idle ride_bound ride departure)
declare -A window_label=(
    [floor]="minimal window (floor)"
    [text]="... and the board's texts (text floor)"
    [wake]="wakes on the ride's schedule"
    [repaint]="... and repaints its rectangles"
    [idle_bound]="texts, idle's wake-ups, repaints"
    [idle]="orvenna, no train"
    [ride_bound]="texts, ride's wake-ups, repaints"
    [ride]="orvenna, Kodama 405 under way"
    [departure]="orvenna, Kodama 405 leaving"
)

# Measures one window once with the tool and adds a line to its figures:
# $scratch/WINDOW.cpu: cpu_seconds rss_kb first_paint_ms sound steady_cpu_per_second stretch_cpu_seconds
# $scratch/WINDOW.ir (instructions): instructions steady_per_second stretch_instructions sound
measure_window() { # window tool
    local window=$1 tool=$2 mode=idle program=()
    case $window in
    floor) program=("$floor_build/minimal_window") ;;
    text) program=("$floor_build/text_window" "$scratch/board_texts.tsv") ;;
    wake | repaint) program=("$floor_build/reference_window" "$window" "$bench_dir/ride_schedule.txt") ;;
    idle_bound | ride_bound)
        program=("$floor_build/reference_window" repaint "$bench_dir/${window%_bound}_schedule.txt"
            "$scratch/board_texts.tsv")
        ;;
    idle) program=("$build/orvenna" "${window_args[@]}") ;;
    ride) mode=train program=("$build/orvenna" "${window_args[@]}") ;;
    departure) program=("$build/orvenna" "${departure_args[@]}") ;;
    esac
    local out=$scratch/$window.$tool.last
    measure "$out" "$mode" "$tool" "${program[@]}" || fail "${window_label[$window]} could not be measured"
    if [[ $tool == cpu ]]; then
        awk '{ printf "%.3f %d %.1f %s %.6f %.6f\n", $1 + $2, $3, $4, $5, $6 / $8, $7 }' "$out" >>"$scratch/$window.cpu"
    else
        awk '{ printf "%d %.0f %d %s\n", $1, $2 / $4, $3, $5 }' "$out" >>"$scratch/$window.ir"
    fi
}

# Measures every window once with the tool, at most `jobs` at a time.
measure_round() { # tool jobs
    local tool=$1 jobs=$2 window
    for window in "${windows[@]}"; do
        while (($(jobs -r -p | wc -l) >= jobs)); do
            wait -n
        done
        measure_window "$window" "$tool" &
    done
    local job
    for job in $(jobs -p); do
        wait "$job" || fail "a window could not be measured"
    done
}

# Compares a figure of two windows round by round: prints min / median / max over
# the rounds and the verdict of the median against the goal. The figures are
# column `column` of $scratch/WINDOW.FIGURES (cpu or ir); `how` is "ratio"
# (window / reference) or "excess" ((window - reference) / unit).
compare() { # label window reference figures column how unit format [goal]
    local label=$1 window=$2 reference=$3 figures=$4 column=$5 how=$6 unit=$7 format=$8 goal=${9:-} values
    values=$(paste -d' ' "$scratch/$window.$figures" "$scratch/$reference.$figures" |
        awk -v c="$column" -v n="$(head -n 1 "$scratch/$window.$figures" | wc -w)" -v how="$how" -v unit="$unit" '
            how == "excess" { printf "%.6f\n", ($c - $(c + n)) / unit; next }
            $(c + n) > 0 { printf "%.4f\n", $c / $(c + n) }')
    if [[ -z $values ]]; then
        printf '  %-46s n/a (reference below the resolution of its measure)\n' "$label"
        return
    fi
    printf '  %-46s %s' "$label" "$(spread "$format" <<<"$values")"
    if [[ -n $goal ]]; then
        printf '   goal ≤ %s: %s' "$goal" "$(verdict "$(median <<<"$values")" '<=' "$goal")"
    fi
    printf '\n'
}

# The 1-minute load average, as a line of $scratch/load.
note_load() {
    cut -d' ' -f1 /proc/loadavg >>"$scratch/load"
}

report_cpu() {
    echo "  CPU time, memory and first paint, min / median / max over the rounds:"
    printf '  %-40s %-22s %-22s %-18s %s\n' "" "CPU s" "steady CPU ms/s" "max RSS MiB" "first paint ms"
    local window
    for window in "${windows[@]}"; do
        printf '  %-40s %-22s %-22s %-18s %s\n' "${window_label[$window]}" \
            "$(cut -d' ' -f1 "$scratch/$window.cpu" | spread '%.3f')" \
            "$(awk '{ print $5 * 1000 }' "$scratch/$window.cpu" | spread '%.2f')" \
            "$(awk '{ print $2 / 1024 }' "$scratch/$window.cpu" | spread '%.1f')" \
            "$(cut -d' ' -f3 "$scratch/$window.cpu" | spread '%.0f')"
    done
    echo "  ratios in CPU time, each round against the same round's reference:"
    compare "first paint / text floor" idle text cpu 3 ratio 1 '%.2f×' "$first_paint_goal"
    compare "peak memory, idle / text floor" idle text cpu 2 ratio 1 '%.2f×' "$memory_goal"
    compare "idle CPU / text floor" idle text cpu 1 ratio 1 '%.2f×'
    compare "peak memory, ride / text floor" ride text cpu 2 ratio 1 '%.2f×'
    compare "first paint / floor" idle floor cpu 3 ratio 1 '%.2f×'
    compare "peak memory, idle / floor" idle floor cpu 2 ratio 1 '%.2f×'
    compare "idle CPU / floor" idle floor cpu 1 ratio 1 '%.2f×'
    compare "text floor CPU / floor" text floor cpu 1 ratio 1 '%.2f×'
    compare "ride CPU / ride bound, whole run" ride ride_bound cpu 1 ratio 1 '%.2f×'
    compare "ride CPU / ride bound, steady state" ride ride_bound cpu 5 ratio 1 '%.2f×'
    compare "ride CPU / repaint reference" ride repaint cpu 1 ratio 1 '%.2f×'
    compare "departure CPU over the ride bound, 15-25 s, ms" departure ride_bound cpu 6 excess 0.001 '%.1f'
}

report_instructions() {
    echo "  instructions (callgrind, all threads), min / median / max over the rounds:"
    printf '  %-40s %-26s %-22s %s\n' "" "whole run, M" "steady state, M/s" "15-25 s, M"
    local window
    for window in "${windows[@]}"; do
        printf '  %-40s %-26s %-22s %s\n' "${window_label[$window]}" \
            "$(awk '{ print $1 / 1e6 }' "$scratch/$window.ir" | spread '%.1f')" \
            "$(awk '{ print $2 / 1e6 }' "$scratch/$window.ir" | spread '%.3f')" \
            "$(awk '{ print $3 / 1e6 }' "$scratch/$window.ir" | spread '%.2f')"
    done
    echo "  ratios in instructions, each round against the same round's reference:"
    compare "idle / text floor" idle text ir 1 ratio 1 '%.3f×' "$idle_goal"
    compare "ride / ride bound, steady state" ride ride_bound ir 2 ratio 1 '%.3f×' "$ride_steady_goal"
    compare "departure over the ride bound, 15-25 s, M" departure ride_bound ir 3 excess 1e6 '%.2f' "$departure_goal"
    compare "ride / ride bound, whole run" ride ride_bound ir 1 ratio 1 '%.3f×'
    compare "idle / floor" idle floor ir 1 ratio 1 '%.3f×'
    compare "idle / idle bound" idle idle_bound ir 1 ratio 1 '%.3f×'
    compare "text floor / floor" text floor ir 1 ratio 1 '%.3f×'
    compare "ride bound / repaint reference" ride_bound repaint ir 1 ratio 1 '%.3f×'
}

bench_window() {
    echo "== (b) Window: $window_repeats interleaved rounds of $window_seconds s each under Xvfb ($window_measure)"
    [[ -x $build/orvenna ]] ||
        fail "$build/orvenna not found: the window is not built yet (it needs a build with ORVENNA_DESKTOP=ON, see README.md)"
    ((window_seconds >= 30)) || fail "BENCH_WINDOW_SECONDS is at least 30"
    [[ -x /usr/bin/time ]] || fail "/usr/bin/time is missing; install it with: apt-get install time"
    require xvfb-run xvfb
    require dbus-run-session dbus-daemon
    require xdotool xdotool
    require cmake cmake
    require python3 python3
    local tools=()
    case $window_measure in
    cpu | instructions) tools=("$window_measure") ;;
    both) tools=(cpu instructions) ;;
    *) fail "BENCH_WINDOW_MEASURE is cpu, instructions or both, not $window_measure" ;;
    esac
    if [[ $window_measure != cpu ]]; then
        require valgrind valgrind
        require callgrind_control valgrind
    fi
    build_references
    "$build/orvenna-sim" --dump-board | "$bench_dir/board_texts.py" >"$scratch/board_texts.tsv" ||
        fail "cannot list the board's texts from orvenna-sim --dump-board"
    # Private settings and runtime directories for every program measured.
    HOME=$(mktemp -d -p "$scratch") XDG_RUNTIME_DIR=$(mktemp -d -p "$scratch")
    chmod 700 "$XDG_RUNTIME_DIR"
    export HOME XDG_RUNTIME_DIR

    local round tool
    for round in $(seq "$window_repeats"); do
        for tool in "${tools[@]}"; do
            echo "  round $round of $window_repeats, $tool ..."
            note_load
            if [[ $tool == cpu ]]; then
                measure_round cpu 1
            else
                measure_round instructions "$instruction_jobs"
            fi
        done
    done
    note_load
    echo "  load (1-minute average) at the start of each measure and at the end: $(spread '%.1f' <"$scratch/load")"
    [[ $window_measure == instructions ]] || report_cpu
    [[ $window_measure == cpu ]] || report_instructions
    local sound
    # The fourth column of both kinds of figures.
    sound=$(cat "$scratch"/idle.cpu "$scratch"/idle.ir 2>/dev/null | awk '$4 == "yes"' | wc -l)
    if ((sound > 0)); then
        echo "  the sound plugin was loaded in the idle window, which plays no sound: goal missed"
    else
        echo "  the sound plugin was not loaded in the idle window, which plays no sound: met"
    fi
}

# --- the page in the browser -----------------------------------------------

# The idle page against a static copy of it (bench/web_idle.mjs), in Debian's
# headless chromium.
bench_web() {
    local seconds=${BENCH_WEB_SECONDS:-30} rounds=${BENCH_WEB_ROUNDS:-5}
    echo "== The idle page (?clock=07:20&rate=1) against a static page of its DOM and canvas pixels: $seconds s each, $rounds interleaved rounds"
    [[ -f $web_build/web-folder.txt ]] || fail "$web_build/web-folder.txt not found; build the page with tools/build-web.sh"
    [[ -d $root/tests/web/node_modules/playwright-core ]] ||
        fail "tests/web/node_modules has no playwright-core; tools/build-web.sh installs it"
    require node nodejs
    require /usr/bin/chromium chromium
    ((rounds >= 5)) || fail "BENCH_WEB_ROUNDS must be at least 5"
    # The browser keeps files in the home, configuration, cache and runtime folders.
    local home
    home=$(mktemp -d -p "$scratch")
    mkdir -m 700 "$home/run"
    load_line "before"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run TMPDIR=$home \
        node "$bench_dir/web_idle.mjs" "$web_build/$(cat "$web_build/web-folder.txt")" "$seconds" "$rounds" \
        >"$scratch/web" || fail "the pages could not be measured"
    load_line "after"
    # Each round's idle line beside its static line: round idle... static...
    join <(awk '$2 == "idle"' "$scratch/web" | sort -k1,1) <(awk '$2 == "static"' "$scratch/web" | sort -k1,1) \
        >"$scratch/web.rounds"
    echo "  median (min / max) over the rounds; each ratio is a round's idle / its static:"
    printf '  %-34s %-24s %-24s %s\n' "" "idle page" "static page" "ratio"
    local column label idle_field static_field ratios goal
    for column in "3 all processes' CPU ms" "4 renderer CPU ms" "5 main thread's tasks ms" \
        "6 script heap in use MiB" "7 renderer resident MiB" "8 all processes' resident MiB"; do
        label=${column#* }
        idle_field=$((${column%% *} + 0))
        static_field=$((idle_field + 7))
        ratios=$(awk -v i="$idle_field" -v s="$static_field" \
            '{ if ($s > 0) printf "%.3f\n", $i / $s; else print "inf" }' "$scratch/web.rounds")
        goal=""
        case $label in
        "all processes' CPU ms" | "renderer resident MiB")
            goal="goal ≤ $web_idle_goal×: $(verdict "$(median <<<"$ratios")" '<=' "$web_idle_goal")" ;;
        esac
        printf '  %-34s %-24s %-24s %-22s %s\n' "$label" \
            "$(cut -d' ' -f"$idle_field" "$scratch/web.rounds" | median_spread '%.1f')" \
            "$(cut -d' ' -f"$static_field" "$scratch/web.rounds" | median_spread '%.1f')" \
            "$(median_spread '%.2f' <<<"$ratios")×" "$goal"
    done
}

# Each part runs in its own shell so that a failing part stops only itself.
case ${1:-all} in
sim) bench_sim ;;
wasm) bench_wasm ;;
window) bench_window ;;
web) bench_web ;;
all)
    status=0
    "$BASH" "$0" sim || status=1
    echo
    "$BASH" "$0" wasm || status=1
    echo
    "$BASH" "$0" window || status=1
    echo
    "$BASH" "$0" web || status=1
    exit "$status"
    ;;
*)
    echo "usage: $0 [all|sim|wasm|window|web]" >&2
    exit 2
    ;;
esac
