#!/usr/bin/env bash
# Speed of the simulator over a whole day, and the cost of the window against a
# minimal Qt window. Prints figures and ratios; see bench/README.md.
#
#   bench/run_benchmarks.sh [all|sim|window]
#
# Environment: BUILD_DIR (default build), BENCH_BUILD_DIR (default build-bench),
# BENCH_WINDOW_SECONDS (default 60), BENCH_WINDOW_REPEATS (default 3),
# BENCH_SIM_RUNS (default 10).
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench_dir")
build=${BUILD_DIR:-$root/build}
floor_build=${BENCH_BUILD_DIR:-$root/build-bench}
window_seconds=${BENCH_WINDOW_SECONDS:-60}
window_repeats=${BENCH_WINDOW_REPEATS:-3}
sim_runs=${BENCH_SIM_RUNS:-10}

readonly day_seconds=86400
readonly speedup_goal=1000000
readonly ride_goal=1.1 idle_goal=1.2 first_paint_goal=1.3 memory_goal=1.3
readonly trains=(405 413 414 425 435)
# At 07:20 the Kodama 405, the first entry of the train menu, is under way.
readonly window_args=(--rate 1 --clock 07:20)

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

# Measures one program; prints "user sys max_rss_kb first_paint_ms sound_loaded" or fails.
# Each program finds a session bus running, as in a desktop session: on a bare X
# server libdbus would start one for the display as Qt's accessibility bridge
# first connects, and that start's cost, which varies from one spell of the
# machine to the next by tens of milliseconds, would be counted as the program's.
measure() { # mode program [args...]
    local mode=$1 result=$scratch/measure.txt
    shift
    rm -f "$result"
    if ! QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \
        "$bench_dir/measure_window.sh" "$window_seconds" "$result" "$mode" "$floor_build/first_frame" "$@" \
        >"$scratch/window.log" 2>&1; then
        sed 's/^/    /' "$scratch/window.log" >&2
        return 1
    fi
    cat "$result"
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

readonly windows=(floor text wake repaint idle_bound idle ride_bound ride)
declare -A window_label=(
    [floor]="minimal window (floor)"
    [text]="... and the board's texts"
    [wake]="wakes on the ride's schedule"
    [repaint]="... and repaints its rectangles"
    [idle_bound]="texts, idle's wake-ups, repaints"
    [idle]="orvenna, no train"
    [ride_bound]="texts, ride's wake-ups, repaints"
    [ride]="orvenna, Kodama 405"
)

# One line per repetition in $scratch/<window>: cpu_seconds rss_kb first_paint_ms sound_loaded.
measure_window() { # window
    local window=$1 mode=idle program=()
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
    esac
    local user sys rss paint sound
    read -r user sys rss paint sound < <(measure "$mode" "${program[@]}") ||
        fail "${window_label[$window]} could not be measured"
    awk -v u="$user" -v s="$sys" -v r="$rss" -v p="$paint" -v l="$sound" \
        'BEGIN { printf "%.3f %d %.1f %s\n", u + s, r, p, l }' >>"$scratch/$window"
}

# min / median / max over the rounds of value / reference, each round against
# the reference measured in it; and the verdict of the median against the goal.
ratio_line() { # label window column reference [goal]
    local label=$1 window=$2 column=$3 reference=$4 goal=${5:-} ratios
    ratios=$(paste -d' ' "$scratch/$window" "$scratch/$reference" |
        awk -v c="$column" -v n="$(head -n 1 "$scratch/$window" | wc -w)" \
            '$(c + n) > 0 { printf "%.3f\n", $c / $(c + n) }')
    if [[ -z $ratios ]]; then
        printf '  %-34s n/a (reference below the resolution of its measure)\n' "$label"
        return
    fi
    printf '  %-34s %s×' "$label" "$(spread '%.2f' <<<"$ratios")"
    if [[ -n $goal ]]; then
        printf '   goal ≤ %s: %s' "$goal" "$(verdict "$(median <<<"$ratios")" '<=' "$goal")"
    fi
    printf '\n'
}

bench_window() {
    echo "== (b) Window: $window_repeats interleaved rounds of $window_seconds s each under Xvfb, ${window_args[*]}"
    [[ -x $build/orvenna ]] ||
        fail "$build/orvenna not found: the window is not built yet (it needs a build with ORVENNA_DESKTOP=ON, see README.md)"
    [[ -x /usr/bin/time ]] || fail "/usr/bin/time is missing; install it with: apt-get install time"
    require xvfb-run xvfb
    require dbus-run-session dbus-daemon
    require xdotool xdotool
    require cmake cmake
    require python3 python3
    build_references
    "$build/orvenna-sim" --dump-board | "$bench_dir/board_texts.py" >"$scratch/board_texts.tsv" ||
        fail "cannot list the board's texts from orvenna-sim --dump-board"
    # Private settings and runtime directories for every program measured.
    HOME=$(mktemp -d -p "$scratch") XDG_RUNTIME_DIR=$(mktemp -d -p "$scratch")
    chmod 700 "$XDG_RUNTIME_DIR"
    export HOME XDG_RUNTIME_DIR

    local round window
    for round in $(seq "$window_repeats"); do
        for window in "${windows[@]}"; do
            echo "  round $round of $window_repeats: ${window_label[$window]} ..."
            measure_window "$window"
        done
    done

    echo "  min / median / max over the rounds:"
    printf '  %-34s %-22s %-25s %s\n' "" "CPU s" "max RSS MiB" "first paint ms"
    for window in "${windows[@]}"; do
        printf '  %-34s %-22s %-25s %s\n' "${window_label[$window]}" \
            "$(cut -d' ' -f1 "$scratch/$window" | spread '%.3f')" \
            "$(awk '{ print $2 / 1024 }' "$scratch/$window" | spread '%.1f')" \
            "$(cut -d' ' -f3 "$scratch/$window" | spread '%.0f')"
    done
    echo "  ratios, each round against the same round's reference:"
    ratio_line "ride CPU / repaint reference" ride 1 repaint "$ride_goal"
    ratio_line "ride CPU / wake reference" ride 1 wake
    ratio_line "idle CPU / floor" idle 1 floor "$idle_goal"
    ratio_line "first paint / floor" idle 3 floor "$first_paint_goal"
    ratio_line "peak memory, idle / floor" idle 2 floor "$memory_goal"
    ratio_line "peak memory, ride / floor" ride 2 floor "$memory_goal"
    echo "  against the text floor, without a goal:"
    ratio_line "idle CPU / text floor" idle 1 text
    ratio_line "first paint / text floor" idle 3 text
    ratio_line "peak memory, idle / text floor" idle 2 text
    ratio_line "peak memory, ride / text floor" ride 2 text
    echo "  against the toolkit's bound (the texts, the same wake-ups and repaints), without a goal:"
    ratio_line "idle CPU / idle bound" idle 1 idle_bound
    ratio_line "ride CPU / ride bound" ride 1 ride_bound
    ratio_line "idle bound CPU / floor" idle_bound 1 floor
    ratio_line "ride bound CPU / repaint reference" ride_bound 1 repaint
    if grep -q yes "$scratch/idle" "$scratch/ride"; then
        echo "  the sound plugin was loaded although no sound played: goal missed"
    else
        echo "  the sound plugin was not loaded, as no sound played: met"
    fi
}

# Each part runs in its own shell so that a failing part stops only itself.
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
