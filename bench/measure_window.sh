#!/usr/bin/env bash
# Runs one window program on the current X display for a fixed time and records
# its CPU time and peak memory. Meant to run inside xvfb-run; see run_benchmarks.sh.
#
#   measure_window.sh SECONDS RESULT_FILE idle|train PROGRAM [ARGS...]
#
# RESULT_FILE receives one line "USER_SECONDS SYSTEM_SECONDS MAX_RSS_KB".
# With "train", the train menu is opened by clicking the button "クリックして選択"
# and its first entry is chosen from the keyboard.
set -euo pipefail

seconds=$1
result=$2
mode=$3
shift 3

# The board's client area, below the menu bar, and the centre of the train button on it.
readonly board_height=145
readonly button_x=$((330 + 110 / 2))
readonly button_y=$((121 + 20 / 2))

raw=$(mktemp)
trap 'rm -f "$raw"' EXIT

# time -> timeout -> program: timeout ends the program with SIGTERM after the
# given time, and time reports the usage of timeout and the program it waited for.
/usr/bin/time -f '%U %S %M' -o "$raw" timeout --signal=TERM "$seconds" "$@" &
runner=$!

stop_runner() {
    local child
    child=$(ps -o pid= --ppid "$runner" | tr -d ' ' || true)
    if [[ -n $child ]]; then
        kill -TERM "$child" 2>/dev/null || true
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

status=0
wait "$runner" || status=$?
# 124: timeout ended the program at the end of the measurement, as intended.
if ((status != 124)); then
    echo "$1 ended by itself with status $status before $seconds s had passed" >&2
    exit 1
fi
tail -n 1 "$raw" >"$result"
