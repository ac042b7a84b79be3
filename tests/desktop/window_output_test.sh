#!/bin/bash
# The Qt window's command line and trace output, run as a user runs it: the
# same messages as the simulator's, the exit statuses, and the trace's faults
# (a FIFO, a full disk, a reader that goes away, a file size limit, a name that
# is no UTF-8). Usage: window_output_test.sh ORVENNA ORVENNA_SIM
# The window parts run under their own X display (xvfb-run) and end the window
# as a user does: Return on the focused button, which ends the program.
set -u
orvenna=$1
simulator=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=xcb
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# Waits up to a minute for the command to succeed.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

lines_told() {
    grep -c "^orvenna: cannot write $2: $3\$" "$1"
}

echo "Bad values: the message of the simulator, exit status 2, before any window"
for value in "--train 999" "--train $(printf 'x\033[2J\007')" "--lang fr" "--lang $(printf '\377')en" \
    "--train $(head -c 120000 /dev/zero | tr '\0' 9)" "--frobnicate"; do
    # shellcheck disable=SC2086
    DISPLAY= "$orvenna" $value >"$scratch/out" 2>"$scratch/window.err"
    status=$?
    # shellcheck disable=SC2086
    "$simulator" $value --start 07:00:00 --for 1s >/dev/null 2>"$scratch/sim.err"
    [ $status -eq 2 ] || fail "$value: status $status"
    [ -s "$scratch/out" ] && fail "$value: wrote to standard output"
    window=$(head -n 1 "$scratch/window.err" | sed 's/^orvenna: //')
    sim=$(head -n 1 "$scratch/sim.err" | sed 's/^orvenna-sim: //')
    [ -n "$window" ] && [ "$window" = "$sim" ] || fail "${value:0:40}: '${window:0:200}' where the simulator says '$sim'"
    [ ${#window} -lt 120 ] || fail "${value:0:40}: a message of ${#window} characters"
done

echo "--help and --version that cannot be written: exit status 1"
for option in --help --version; do
    DISPLAY= "$orvenna" $option >/dev/full 2>"$scratch/err"
    status=$?
    [ $status -eq 1 ] || fail "$option >/dev/full: status $status"
    [ "$(cat "$scratch/err")" = "orvenna: cannot write standard output: No space left on device" ] ||
        fail "$option >/dev/full said: $(cat "$scratch/err")"
done

echo "A FIFO that no program reads: refused at once with exit status 2"
mkfifo "$scratch/fifo"
DISPLAY= timeout 20 "$orvenna" --trace "$scratch/fifo" 2>"$scratch/err"
status=$?
[ $status -eq 2 ] || fail "FIFO without a reader: status $status"
[ "$(cat "$scratch/err")" = "orvenna: cannot write trace file '$scratch/fifo': no program reads from it" ] ||
    fail "FIFO without a reader said: $(cat "$scratch/err")"

# Runs the window with the trace going to $1 and standard output to $2 ("null"
# or "head", which reads 100 bytes and goes away) until the check $3 succeeds,
# then ends it with Return. $4, if given, is a file size limit in blocks.
# Leaves the exit status in $scratch/status and "running" in $scratch/alive
# if the window was still there when the check succeeded.
cat >"$scratch/ride.sh" <<'SCRIPT'
. "$scratch/wait.sh"
case $out in
head) (ulimit -f "$limit" && exec "$orvenna" --clock 07:20 --rate 600 --train 405 --trace "$trace") \
          2>"$scratch/err" > >(head -c 100 >/dev/null) & ;;
*) (ulimit -f "$limit" && exec "$orvenna" --clock 07:20 --rate 600 --train 405 --trace "$trace") \
       2>"$scratch/err" >/dev/null & ;;
esac
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
if [ -z "$window" ]; then
    echo "no window" >"$scratch/status"
    kill "$pid"
    exit
fi
wait_for sh -c "$check" || echo "never: $check" >>"$scratch/err"
kill -0 "$pid" 2>/dev/null && echo running >"$scratch/alive"
xdotool windowfocus --sync "$window" key Return
wait "$pid"
echo $? >"$scratch/status"
SCRIPT
declare -f wait_for >"$scratch/wait.sh"
ride() {
    rm -f "$scratch/alive" "$scratch/status"
    trace=$1 out=$2 check=$3 limit=${4:-unlimited} scratch=$scratch orvenna=$orvenna \
        timeout 120 xvfb-run -a bash "$scratch/ride.sh"
}

echo "A full disk: told once, the window stays open and ends with status 1"
ride /dev/full null "grep -q 'cannot write' $scratch/err"
[ "$(cat "$scratch/status")" = 1 ] || fail "/dev/full: status $(cat "$scratch/status")"
[ -e "$scratch/alive" ] || fail "/dev/full: the window did not stay open"
[ "$(lines_told "$scratch/err" /dev/full "No space left on device")" = 1 ] || fail "/dev/full said: $(cat "$scratch/err")"

echo "A reader that goes away: told once, no signal, status 1"
ride /dev/stdout head "grep -q 'cannot write' $scratch/err"
[ "$(cat "$scratch/status")" = 1 ] || fail "closed pipe: status $(cat "$scratch/status")"
[ -e "$scratch/alive" ] || fail "closed pipe: the window did not stay open"
[ "$(lines_told "$scratch/err" /dev/stdout "Broken pipe")" = 1 ] || fail "closed pipe said: $(cat "$scratch/err")"

echo "A file size limit: the short write goes in, then told once, status 1"
limited="$scratch/limited.jsonl"
ride "$limited" null "grep -q 'cannot write' $scratch/err" 1
[ "$(cat "$scratch/status")" = 1 ] || fail "size limit: status $(cat "$scratch/status")"
[ "$(stat -c %s "$limited")" = 1024 ] || fail "size limit: $(stat -c %s "$limited") bytes written, not the 1024 of the limit"
[ "$(lines_told "$scratch/err" "$limited" "File too large")" = 1 ] || fail "size limit said: $(cat "$scratch/err")"

echo "A FIFO with a reader: every line, status 0"
exec 3<>"$scratch/fifo"
cat <&3 >"$scratch/from-fifo" &
reader=$!
ride "$scratch/fifo" null "grep -q Timer1_Timer $scratch/from-fifo"
[ "$(cat "$scratch/status")" = 0 ] || fail "FIFO with a reader: status $(cat "$scratch/status")"
[ -s "$scratch/err" ] && fail "FIFO with a reader said: $(cat "$scratch/err")"
head -n 1 "$scratch/from-fifo" | grep -q '"h":"Form_Load"' || fail "FIFO with a reader: no Form_Load first"
exec 3>&-
kill "$reader" 2>/dev/null

echo "A name that is no UTF-8: the file has the bytes given"
raw=$(printf '%s/tr\377\376.jsonl' "$scratch")
ride "$raw" null "test -s '$raw'"
[ "$(cat "$scratch/status")" = 0 ] || fail "raw name: status $(cat "$scratch/status")"
[ -s "$raw" ] || fail "raw name: no file named by the bytes given"
ls "$scratch" | grep -qa "$(printf 'tr\357\277\275')" && fail "raw name: a file named with U+FFFD"

exit $failed
