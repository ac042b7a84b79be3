#!/usr/bin/env bash
# Runs one window program on the current X display for a fixed time and records
# its cost, in CPU time or in instructions. Meant to run inside xvfb-run; see
# run_benchmarks.sh.
#
#   measure_window.sh SECONDS RESULT_FILE idle|train cpu|instructions FIRST_FRAME PROGRAM [ARGS...]
#
# The run is cut at marks 15 s and 25 s after the start and 2 s before its end:
# from the first mark to the last is its steady state, after the start and the
# train's choice; from 15 s to 25 s is the stretch in which the benchmark's
# departure falls.
#
# With "cpu", RESULT_FILE receives one line
#   "USER_SECONDS SYSTEM_SECONDS MAX_RSS_KB FIRST_PAINT_MS SOUND_LOADED
#    STEADY_CPU_SECONDS STRETCH_CPU_SECONDS STEADY_SECONDS"
# where FIRST_PAINT_MS runs from the start of the program to the first picture in
# its window (seen by the watcher FIRST_FRAME), SOUND_LOADED is yes when the
# program has the multimedia libraries mapped at the last mark,
# STEADY_CPU_SECONDS is the CPU time of the steady state (of the threads running
# at its marks), STRETCH_CPU_SECONDS that from 15 s to 25 s and STEADY_SECONDS
# the steady state's length. With "instructions", the program runs under
# callgrind (all its threads) and the line is
#   "INSTRUCTIONS STEADY_INSTRUCTIONS STRETCH_INSTRUCTIONS STEADY_SECONDS SOUND_LOADED"
# with INSTRUCTIONS those of the whole run, from the start to the exit.
# With "train", the train menu is opened by clicking the button "クリックして選択"
# and its first entry is chosen from the keyboard; the choice must be over 5 s
# before the steady state begins.
set -euo pipefail

seconds=$1
result=$2
mode=$3
tool=$4
first_frame=$5
shift 5

readonly steady_from=15 stretch_to=25
if ((seconds < stretch_to + 5)); then
    echo "a run lasts at least $((stretch_to + 5)) s, not $seconds" >&2
    exit 2
fi

# The board's client area, below the menu bar, and the centre of the train button on it.
readonly board_height=145
readonly button_x=$((330 + 110 / 2))
readonly button_y=$((121 + 20 / 2))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$first_frame" >"$work/frame" &
watcher=$!
for _ in $(seq 500); do
    grep -q ready "$work/frame" 2>/dev/null && break
    sleep 0.01
done
grep -q ready "$work/frame" || {
    echo "the first-frame watcher did not start" >&2
    exit 1
}

# time -> GNU time -> timeout -> program: timeout ends the program with SIGTERM
# after the given time; bash's time reports the CPU time of them all in
# milliseconds, GNU time the peak memory of the program.
program=("$@")
if [[ $tool == instructions ]]; then
    program=(valgrind --tool=callgrind --vgdb-prefix="$work/vgdb" --callgrind-out-file="$work/callgrind"
        --log-file="$work/valgrind.log" "$@")
fi
started=$(date +%s%N)
(
    TIMEFORMAT='%3U %3S'
    { time /usr/bin/time -f '%M' -o "$work/rss" timeout --signal=TERM "$seconds" "${program[@]}" 2>&3; } 2>"$work/cpu"
) 3>&2 &
runner=$!

# The process `generations` below the runner.
descendant() { # generations
    local pid=$runner
    for _ in $(seq "$1"); do
        pid=$(ps -o pid= --ppid "$pid" | head -n 1 | tr -d ' ')
        [[ -n $pid ]] || return 0
    done
    echo "$pid"
}

program_pid() { descendant 3; }

stop_runner() {
    local program
    program=$(program_pid)
    if [[ -n $program ]]; then
        kill -TERM "$program" 2>/dev/null || true
    fi
    wait "$runner" || true
}

visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

# Waits up to five seconds until there are "more" than, or "at-most", the given
# number of visible windows: a pop-up menu is a window of its own.
wait_for_windows() {
    local want=$1 count=$2 now
    for _ in $(seq 50); do
        now=$(visible_windows)
        case $want in
        more) ((now > count)) && return 0 ;;
        at-most) ((now <= count)) && return 0 ;;
        esac
        sleep 0.1
    done
    return 1
}

choose_first_train() {
    local window height before
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orvenna$' | head -n 1) || {
        echo "no window titled Orvenna appeared within 30 s" >&2
        return 1
    }
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    if ((height < board_height)); then
        echo "the window is $height px high, less than the board's $board_height px" >&2
        return 1
    fi
    before=$(visible_windows)
    xdotool mousemove --window "$window" "$button_x" $((height - board_height + button_y)) click 1
    wait_for_windows more "$before" || {
        echo "clicking the train button opened no menu" >&2
        return 1
    }
    xdotool key Down Return
    wait_for_windows at-most "$before" || {
        echo "the train menu did not close after choosing its first entry" >&2
        return 1
    }
}

# Seconds since the start.
elapsed() {
    awk -v t0="$started" -v now="$(date +%s%N)" 'BEGIN { printf "%.3f\n", (now - t0) / 1e9 }'
}

if [[ $mode == train ]]; then
    if ! choose_first_train; then
        stop_runner
        exit 1
    fi
    chosen=$(elapsed)
    if awk -v c="$chosen" -v s="$steady_from" 'BEGIN { exit !(c > s - 5) }'; then
        echo "the train was chosen only $chosen s after the start, too late for a steady state from $steady_from s" >&2
        stop_runner
        exit 1
    fi
fi

# The program's CPU time so far, in seconds, to the nanosecond: that of each of
# its threads still running (/proc/PID/stat counts in 10 ms ticks).
cpu_so_far() {
    cat "/proc/$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.6f\n", s / 1e9 }'
}

# Waits until the given second of the run, then notes the cost so far: the CPU
# time, or, under callgrind, a dump of the instructions since the mark before.
mark() { # second
    sleep "$(awk -v s="$1" -v e="$(elapsed)" 'BEGIN { left = s - e; print (left > 0 ? left : 0) }')"
    local pid
    pid=$(program_pid)
    [[ -n $pid ]] || {
        echo "$1 s into the run, the program is gone" >&2
        return 1
    }
    elapsed >>"$work/marks"
    if [[ $tool == instructions ]]; then
        callgrind_control --vgdb-prefix="$work/vgdb" --dump="mark $1 s" "$pid" >/dev/null
    else
        cpu_so_far "$pid" >>"$work/cpu_marks"
    fi
}

for second in "$steady_from" "$stretch_to" $((seconds - 2)); do
    mark "$second" || {
        stop_runner
        exit 1
    }
done
# At the last mark, whether the program has loaded the multimedia libraries.
sound=no
pid=$(program_pid)
if [[ -n $pid ]] && grep -q -E 'Multimedia|orvenna-sound' "/proc/$pid/maps" 2>/dev/null; then
    sound=yes
fi

status=0
wait "$runner" || status=$?
# 124: timeout ended the program at the end of the measurement, as intended.
if ((status != 124)); then
    echo "$1 ended by itself with status $status before $seconds s had passed" >&2
    exit 1
fi
if ! wait "$watcher" || ! painted=$(grep -v ready "$work/frame"); then
    echo "$1 painted nothing" >&2
    exit 1
fi
steady_seconds=$(awk 'NR == 1 { a = $1 } END { printf "%.3f", $1 - a }' "$work/marks")
if [[ $tool == instructions ]]; then
    # Dump N holds the instructions from mark N - 1 (or the start) to mark N;
    # the file without a number those from the last mark to the exit.
    total() { sed -n 's/^totals: //p' "$work/callgrind$1"; }
    [[ -n $(total "") ]] || {
        echo "callgrind wrote no profile at the exit" >&2
        exit 1
    }
    echo "$(($(total .1) + $(total .2) + $(total .3) + $(total ""))) $(($(total .2) + $(total .3)))" \
        "$(total .2) $steady_seconds $sound" >"$result"
else
    read -r at_steady at_stretch_end at_end <<<"$(tr '\n' ' ' <"$work/cpu_marks")"
    echo "$(cat "$work/cpu") $(tail -n 1 "$work/rss")" \
        "$(awk -v a="$started" -v b="$painted" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')" "$sound" \
        "$(awk -v a="$at_steady" -v b="$at_end" -v c="$at_stretch_end" \
            'BEGIN { printf "%.6f %.6f", b - a, c - a }')" "$steady_seconds" >"$result"
fi
