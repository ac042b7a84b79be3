#!/usr/bin/env bash
# Runs one window program on the current X display for a fixed time and records
# its CPU time, peak memory and first paint. Meant to run inside xvfb-run; see
# run_benchmarks.sh.
#
#   measure_window.sh SECONDS RESULT_FILE idle|train FIRST_FRAME PROGRAM [ARGS...]
#
# RESULT_FILE receives one line
#   "USER_SECONDS SYSTEM_SECONDS MAX_RSS_KB FIRST_PAINT_MS SOUND_LOADED"
# where FIRST_PAINT_MS runs from the start of the program to the first picture in
# its window (seen by the watcher FIRST_FRAME) and SOUND_LOADED is yes when the
# program has the multimedia libraries mapped near the end of the run.
# With "train", the train menu is opened by clicking the button "クリックして選択"
# and its first entry is chosen from the keyboard.
set -euo pipefail

seconds=$1
result=$2
mode=$3
first_frame=$4
shift 4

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
started=$(date +%s%N)
(
    TIMEFORMAT='%3U %3S'
    { time /usr/bin/time -f '%M' -o "$work/rss" timeout --signal=TERM "$seconds" "$@" 2>&3; } 2>"$work/cpu"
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

if [[ $mode == train ]] && ! choose_first_train; then
    stop_runner
    exit 1
fi

# Near the end, whether the program has loaded the multimedia libraries.
sleep "$(awk -v s="$seconds" -v t0="$started" -v now="$(date +%s%N)" \
    'BEGIN { left = s - 2 - (now - t0) / 1e9; print (left > 0 ? left : 0) }')"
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
echo "$(cat "$work/cpu") $(tail -n 1 "$work/rss")" \
    "$(awk -v a="$started" -v b="$painted" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')" "$sound" >"$result"
