#!/usr/bin/env bash
# Speed of the simulator over a whole day, and the cost of the window against a
# minimal Qt window. Prints figures and ratios; see bench/README.md.
#
#   bench/run_benchmarks.sh [all|sim|window]
#
# Environment: BUILD_DIR (default build), BENCH_BUILD_DIR (default build-bench),
# BENCH_WINDOW_SECONDS (default 180), BENCH_SIM_RUNS (default 10).
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench_dir")
build=${BUILD_DIR:-$root/build}
floor_build=${BENCH_BUILD_DIR:-$root/build-bench}
window_seconds=${BENCH_WINDOW_SECONDS:-180}
sim_runs=${BENCH_SIM_RUNS:-10}

readonly day_seconds=86400
readonly speedup_goal=100000
readonly ratio_goal=1.3
readonly trains=(435 405)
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
        command+=" --trace /dev/null"
    fi
    echo "$command"
}

# Times each command; writes "mean_seconds stddev_seconds" lines, in order, to $1.
time_with_hyperfine() {
    local out=$1
    shift
    hyperfine --shell=none --style none --warmup 1 --min-runs "$sim_runs" \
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
                labels+=("Kodama $train, --trace /dev/null")
            else
                labels+=("Kodama $train, no trace")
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

build_floor() {
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if ! { cmake -S "$bench_dir" -B "$floor_build" "${generator[@]}" && cmake --build "$floor_build"; } \
        >"$scratch/floor-build.log" 2>&1; then
        cat "$scratch/floor-build.log" >&2
        fail "cannot build bench/minimal_window.cpp; it needs Qt 6 Widgets: apt-get install qt6-base-dev"
    fi
}

# Measures one program; prints "user sys max_rss_kb" or fails.
measure() { # mode program [args...]
    local mode=$1 result=$scratch/measure.txt
    shift
    rm -f "$result"
    if ! QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' \
        "$bench_dir/measure_window.sh" "$window_seconds" "$result" "$mode" "$@" >"$scratch/window.log" 2>&1; then
        sed 's/^/    /' "$scratch/window.log" >&2
        return 1
    fi
    cat "$result"
}

# Prints a ratio of two decimals with its verdict against the goal, or n/a for a zero floor.
ratio() { # value floor
    local value
    if awk -v f="$2" 'BEGIN { exit !(f > 0) }'; then
        value=$(awk -v v="$1" -v f="$2" 'BEGIN { printf "%.2f", v / f }')
        echo "${value}× (goal ≤ $ratio_goal: $(verdict "$value" '<=' "$ratio_goal"))"
    else
        echo "n/a (floor below the 0.01 s resolution)"
    fi
}

report_window() { # label user sys rss_kb [floor_cpu floor_rss_kb]
    local cpu
    cpu=$(awk -v u="$2" -v s="$3" 'BEGIN { printf "%.2f", u + s }')
    printf '  %-24s CPU %7.2f s (user %s, sys %s)   max RSS %7.1f MiB' \
        "$1" "$cpu" "$2" "$3" "$(awk -v r="$4" 'BEGIN { print r / 1024 }')"
    if (($# > 4)); then
        printf '   ratio CPU %s, RSS %s' "$(ratio "$cpu" "$5")" "$(ratio "$4" "$6")"
    fi
    printf '\n'
}

bench_window() {
    echo "== (b) Window: CPU time and peak memory over $window_seconds s under Xvfb, ${window_args[*]}"
    local window=$build/orvenna
    [[ -x $window ]] ||
        fail "$window not found: the window is not built yet (it needs a build with ORVENNA_DESKTOP=ON, see README.md)"
    [[ -x /usr/bin/time ]] || fail "/usr/bin/time is missing; install it with: apt-get install time"
    require xvfb-run xvfb
    require cmake cmake

    build_floor
    local floor idle floor_user floor_sys floor_rss user sys rss floor_cpu
    echo "  measuring the minimal window ($window_seconds s) ..."
    floor=$(measure idle "$floor_build/minimal_window") || fail "the minimal window could not be measured"
    echo "  measuring orvenna without a train ($window_seconds s) ..."
    idle=$(measure idle "$window" "${window_args[@]}") || fail "orvenna could not be measured"
    read -r floor_user floor_sys floor_rss <<<"$floor"
    read -r user sys rss <<<"$idle"
    floor_cpu=$(awk -v u="$floor_user" -v s="$floor_sys" 'BEGIN { printf "%.2f", u + s }')

    local with_train=""
    if command -v xdotool >/dev/null 2>&1; then
        echo "  measuring orvenna with the first train of the menu ($window_seconds s) ..."
        with_train=$(measure train "$window" "${window_args[@]}") ||
            echo "  warning: could not choose a train by clicking; only the idle window was measured" >&2
    else
        echo "  xdotool not found, so no train is chosen; apt-get install xdotool to measure a running train"
    fi

    report_window "minimal window (floor)" "$floor_user" "$floor_sys" "$floor_rss"
    report_window "orvenna, no train" "$user" "$sys" "$rss" "$floor_cpu" "$floor_rss"
    if [[ -n $with_train ]]; then
        read -r user sys rss <<<"$with_train"
        report_window "orvenna, Kodama 405" "$user" "$sys" "$rss" "$floor_cpu" "$floor_rss"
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
