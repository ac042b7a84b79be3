#!/bin/sh
# usage: check_installed_tree.sh ROOT VERSION
# Runs the programs installed below ROOT/usr the way a user would, from there
# alone: the simulator's version, board and a short journey; the window on an X
# server of its own, which must play the departure chime from the installed
# wave file and keep running when that file is gone.
set -eu
root=$1
version=$2
usr=$root/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${3:-}" = "--window" ]; then
    # On the X server: start at 07:09 ten times faster with the 07:10 train
    # chosen, wait until the departure looks for the chime, end with the
    # window's own end button.
    log=$4
    wave=$5
    # The sound is read on a thread of its own, hence -f; programs the window
    # starts (a session bus) are left alone, hence -b execve.
    strace -f -b execve -qq -e trace=openat -o "$log" "$usr/bin/orvenna" --clock 07:09:00 --rate 10 --train 405 &
    running=$!
    timeout 10 xdotool search --sync --onlyvisible --classname orvenna >/dev/null || fail "no window appeared"
    for _ in $(seq 100); do
        grep -q "openat(.*\"$wave\"" "$log" && break
        sleep 0.2
    done
    sleep 1
    kill -0 "$running" || fail "the window ended before its end button was clicked"
    # With no window manager the window sits at the screen's top-left corner.
    xdotool mousemove 564 147 sleep 0.3 click 1
    wait "$running" || fail "the window did not end with status 0"
    exit 0
fi

for file in bin/orvenna bin/orvenna-sim libexec/orvenna/liborvenna-sound.so share/orvenna/start.wav share/orvenna/tell.wav; do
    [ -f "$usr/$file" ] || fail "$file is not installed"
done

[ "$("$usr/bin/orvenna-sim" --version)" = "orvenna-sim $version" ] || fail "orvenna-sim --version"
"$usr/bin/orvenna-sim" --dump-board | python3 -c 'import json, sys
assert list(json.load(sys.stdin)) == ["form", "labels", "lines", "buttons", "menus", "timers"]' \
    || fail "orvenna-sim --dump-board"
"$usr/bin/orvenna-sim" --start 07:09:00 --for 2m --train 405 \
    | grep -q '^{"t":"07:10:00.000".*"fx":\[{"sound":"start.wav"}\]' || fail "a journey from 07:09 rings no departure chime"
[ "$("$usr/bin/orvenna" --version)" = "orvenna $version" ] || fail "orvenna --version"

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
export HOME="$private" XDG_RUNTIME_DIR="$private" QT_QPA_PLATFORM=xcb
wave=$usr/share/orvenna/start.wav
for case in installed removed; do
    [ "$case" = removed ] && rm "$wave"
    timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$root" "$version" --window "$private/$case.log" "$wave" \
        || fail "the window with the wave file $case"
    grep -q "openat(.*\"$wave\"" "$private/$case.log" || fail "the window did not look for $wave ($case)"
done
echo "ok: the programs run from $root"
