#!/usr/bin/env bash
# Speed of the simulator over a whole day, and the cost of the window against
# Qt windows that show the same texts and repaint on the same schedule. Prints
# figures and ratios; see bench/README.md.
#
#   bench/run_benchmarks.sh [all|sim|window]
#
# Environment: BUILD_DIR (default build), BENCH_BUILD_DIR (default build-bench),
# BENCH_WINDOW_SECONDS (default 60), BENCH_WINDOW_REPEATS (default 5),
# BENCH_WINDOW_MEASURE (cpu, instructions or both; default both),
# BENCH_INSTRUCTION_JOBS (windows under callgrind at a time, default 1),
# BENCH_SIM_RUNS (default 10).
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench_dir")
build=${BUILD_DIR:-$root/build}
floor_build=${BENCH_BUILD_DIR:-$root/build-bench}
window_seconds=${BENCH_WINDOW_SECONDS:-60}
window_repeats=${BENCH_WINDOW_REPEATS:-5}
window_measure=${BENCH_WINDOW_MEASURE:-both}
instruction_jobs=${BENCH_INSTRUCTION_JOBS:-1}
sim_runs=${BENCH_SIM_RUNS:-10}

readonly day_seconds=86400
readonly speedup_goal=1000000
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

sim_command() { # train trace(yes|no)
    local command
    command="$(printf '%q' "$build/orvenna-sim") --start 00:00:00 --for 1d --train $1"
    if [[ $2 == yes ]]; then
        command+=" --trace $(printf '%q' "$scratch/day.trace")"
    fi
    echo "$command"
}

# Times each command; writes "mean_seconds stddev_seconds" lines, in order, to $1.
time_with_hyperfine() {
    local out=$1
    shift
    # Each run writes a new trace file, as a user's run would: rewriting the
    # same one makes ext4 flush it at close (auto_da_alloc), which no user pays.
    hyperfine --shell=none --style none --warmup 1 --min-runs "$sim_runs" \
        --prepare "rm -f $(printf '%q' "$scratch/day.trace")" \
        --export-csv "$scratch/hyperfine.csv" "$@"
    # Columns: command,mean,stddev,...; the commands hold no commas.
    tail -n +2 "$scratch/hyperfine.csv" | awk -F, '{ print $2, $3 }' >"$out"
}

time_with_date() {
    local out=$1 command start end
    shift
    : >"$out"
    for command in "$@"; do
        for _ in $(seq "$sim_runs"); do
            rm -f "$scratch/day.trace"
            start=$(date +%s%N)
            eval "$command" >/dev/null
            end=$(date +%s%N)
            echo $((end - start))
        done | awk '{ s += $1; q += $1 * $1; n++ }
                    END { m = s / n; v = q / n - m * m; printf "%.6f %.6f\n", m / 1e9, sqrt(v > 0 ? v : 0) / 1e9 }' \
            >>"$out"
    done
}

bench_sim() {
    echo "== (a) Simulator: one whole day (--start 00:00:00 --for 1d), at least $sim_runs runs each"
    local sim=$build/orvenna-sim train trace
    [[ -x $sim ]] || fail "$sim not found; build the project first (see README.md)"

    for train in "${trains[@]}"; do
        if ! "$sim" --start 00:00:00 --for 1d --train "$train" --trace "$scratch/trace" \
            >/dev/null 2>"$scratch/sim.err"; then
            cat "$scratch/sim.err" >&2
            fail "orvenna-sim failed on the day of the Kodama $train"
        fi
        [[ -s $scratch/trace ]] ||
            fail "orvenna-sim wrote an empty trace for the whole day of the Kodama $train, so it simulates nothing yet; not timing it"
    done

    local commands=() labels=()
    for train in "${trains[@]}"; do
        for trace in yes no; do
            commands+=("$(sim_command "$train" "$trace")")
            if [[ $trace == yes ]]; then
                labels+=("Kodama $train, trace to a file")
            else
                labels+=("Kodama $train, trace discarded")
            fi
        done
    done
    if command -v hyperfine >/dev/null 2>&1; then
        time_with_hyperfine "$scratch/sim.times" "${commands[@]}"
    else
        echo "  (hyperfine not found, timing with date; apt-get install hyperfine for steadier figures)"
        time_with_date "$scratch/sim.times" "${commands[@]}"
    fi

    local i=0 mean stddev speedup
    while read -r mean stddev; do
        speedup=$(awk -v d="$day_seconds" -v m="$mean" 'BEGIN { printf "%.0f", d / m }')
        printf '  %-32s %8.4f s ± %.4f   speed-up %10s×   goal ≥ %s×: %s\n' \
            "${labels[i]}" "$mean" "$stddev" "$speedup" "$speedup_goal" "$(verdict "$speedup" '>=' "$speedup_goal")"
        i=$((i + 1))
    done <"$scratch/sim.times"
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
    sound=$(cat "$scratch"/idle.* | cut -d' ' -f4,5 | grep -c yes || true)
    if ((sound > 0)); then
        echo "  the sound plugin was loaded in the idle window, which plays no sound: goal missed"
    else
        echo "  the sound plugin was not loaded in the idle window, which plays no sound: met"
    fi
}

# Each part runs in its own shell# Each part runs in its own shell so that a failing part stops only itself.
case ${1:-all} in
sim) bench_sim ;;
window) bench_window ;;
all)
    status=0
    "$BASH" "$0" sim || status=1
    echo
    "$BASH" "$0" window || status=1
    exit "$status"
    ;;
*)
    echo "usage: $0 [all|sim|window]" >&2
    exit 2
    ;;
esac
