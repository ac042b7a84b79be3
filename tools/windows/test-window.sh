#!/bin/sh
# usage: test-window.sh WINDOWS_BUILD_DIR WORK_DIR
# Tests orvenna.exe under wine on the X display of the caller (test-windows.sh
# runs it inside xvfb-run, with the wine prefix of the run), looking at it through
# the Win32 API: orvenna-window-probe.exe from outside the running program,
# orvenna-accessibility-probe.exe as a screen reader does through MSAA, and
# orvenna-window-check.exe, orvenna-settings-check.exe and
# orvenna-companion-check.exe at the window in their own process for what wine
# shows no other process (the menus). Screenshots of the board go to
# $ORVENNA_SCREENSHOTS (default WINDOWS_BUILD_DIR/screenshots) to be looked at.
set -u
windows=$1
work=$2
shots=${ORVENNA_SCREENSHOTS:-$windows/screenshots}
mkdir -p "$shots"
failed=0

probe() { wine "$windows/orvenna-window-probe.exe" "$@" 2>/dev/null; }
check() {
    name=$1
    shift
    if "$@"; then echo "ok    $name"; else echo "FAIL  $name"; failed=1; fi
}
status_is() {
    expected=$1
    shift
    wine "$windows/orvenna.exe" "$@" >"$work/out.txt" 2>"$work/err.txt"
    [ $? -eq "$expected" ]
}
screenshot() { import -window root "$shots/$1.png"; }
# Runs a command until it succeeds, for at most SECONDS, for what the window
# shows only once it has painted; prints the output of the last try.
eventually() {
    seconds=$1
    shift
    deadline=$(($(date +%s) + seconds))
    until "$@" >"$work/try.txt" 2>&1; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$work/try.txt"
            return 1
        fi
        sleep 0.2
    done
    cat "$work/try.txt"
}

echo "Command line"
for args in "--rate 0" "--rate 601" "--rate x" "--clock 24:00" "--clock 7:5" "--frobnicate" "--clock" \
    "--lang fr" "--lang" "--train 999"; do
    # shellcheck disable=SC2086
    check "bad value gives status 2: $args" status_is 2 $args
    check "bad value is reported: $args" grep -q "orvenna: " "$work/err.txt"
done
check "--version gives status 0" status_is 0 --version
check "--version names the program" grep -q "^orvenna [0-9]" "$work/out.txt"
check "a directory as the trace file gives status 2" status_is 2 --trace "$work"
check "--version that cannot be written gives status 1" sh -c 'wine "$1/orvenna.exe" --version >/dev/full 2>/dev/null; [ $? -eq 1 ]' - "$windows"
# The first line of a refusal, as the simulator words it for the same value.
same_message() {
    wine "$windows/orvenna.exe" "$@" 2>"$work/window.err"
    wine "$windows/orvenna-sim.exe" "$@" --start 07:00:00 --for 1s 2>"$work/sim.err" >/dev/null
    # The simulator's stderr is a text stream: its lines end in CR LF on Windows.
    [ "$(head -n 1 "$work/window.err" | sed 's/^orvenna: //')" = "$(head -n 1 "$work/sim.err" | tr -d '\r' | sed 's/^orvenna-sim: //')" ]
}
for args in "--train 999" "--lang fr" "--frobnicate"; do
    # shellcheck disable=SC2086
    check "the simulator's message for $args" same_message $args
done

echo "Trace output"
wine "$windows/orvenna.exe" --lang ja --clock 07:40 --rate 600 --train 405 --trace /dev/full 2>"$work/full.err" &
board=$!
check "a full disk is told" eventually 60 grep -q "^orvenna: cannot write /dev/full: No space left on device" "$work/full.err"
check "the window stays open after a lost write" probe focus Command1
probe key enter >/dev/null
wait $board
check "a lost trace ends the program with status 1" [ $? -eq 1 ]
check "a lost trace is told once" [ "$(grep -c "cannot write" "$work/full.err")" -eq 1 ]
japanese="$work/トレース.jsonl"
wine "$windows/orvenna.exe" --clock 07:40 --train 405 --trace "$japanese" 2>/dev/null &
board=$!
check "a Japanese trace name is the file's name" eventually 60 grep -q '"h":"mnu405_Click"' "$japanese"
probe key enter >/dev/null
wait $board
check "the simulator takes a Japanese trace name too" sh -c \
    'wine "$1/orvenna-sim.exe" --start 07:00:00 --for 1s --trace "$2" 2>/dev/null && test -s "$2"' - "$windows" "$work/シミュレーション.jsonl"

# The checks below read the board in Japanese: without --lang the window would
# take the language of wine's user interface, English here.
echo "The window at 07:05"
wine "$windows/orvenna.exe" --lang ja --clock 07:05 2>/dev/null &
board=$!
check "client area of the design size" probe client-size
check "pixels decided by the stacking order, station names in glyphs" eventually 60 probe pixels
screenshot board-0705
check "focus on Command1 at start" probe focus Command1

probe key enter >/dev/null
wait $board
check "Enter on Command1 ends the program with status 0" [ $? -eq 0 ]

echo "Menus, buttons, a train and the telephone, in the window's own process"
for lang in ja en; do
    check "window check, --lang $lang" sh -c 'wine "$1/orvenna-window-check.exe" --lang "$2" 2>/dev/null' - "$windows" "$lang"
done

echo "Languages, the language switch, the chime mark, the settings and the keyboard's pop-up"
check "settings check" sh -c 'wine "$1/orvenna-settings-check.exe" 2>/dev/null' - "$windows"

echo "The ride companion: its menu item, Ctrl+T, its texts in each language, always on top and reminders"
check "companion check" sh -c 'wine "$1/orvenna-companion-check.exe" 2>/dev/null' - "$windows"

echo "In English at 07:40 with the Kodama 405"
wine "$windows/orvenna.exe" --lang en --clock 07:40 --train 405 --trace "$work/english.jsonl" 2>/dev/null &
board=$!
check "focus on Command1" probe focus Command1 Quit
check "the header names the train in English" eventually 60 grep -q '"Label20.Caption":"Kodama 405 Shin-Osaka"' "$work/english.jsonl"
# The status board speaks a few seconds after the header is shown.
check "the status board speaks English" eventually 60 grep -q '"Label6.Caption":"[A-Z][a-z]' "$work/english.jsonl"
screenshot board-0740-en
probe key enter >/dev/null
wait $board
# Kana and kanji in UTF-8 all start with one of the bytes E3 to E9.
check "no Japanese text in the trace" sh -c '! LC_ALL=C grep -q "$(printf "[\343-\351]")" "$1"' - "$work/english.jsonl"

echo "A screen reader's view through MSAA, with the Kodama 405"
for lang in ja en; do
    wine "$windows/orvenna.exe" --lang "$lang" --clock 07:40 --train 405 2>/dev/null &
    board=$!
    check "board texts in reading order and the buttons' names, --lang $lang" \
        sh -c 'wine "$1/orvenna-accessibility-probe.exe" read "$2" 2>/dev/null' - "$windows" "$lang"
    probe key enter >/dev/null
    wait $board
done
wine "$windows/orvenna.exe" --lang ja --clock 07:45 --train 405 --rate 30 2>/dev/null &
board=$!
check "each new narration of the status board is announced" \
    sh -c 'wine "$1/orvenna-accessibility-probe.exe" events 2>/dev/null' - "$windows"
probe key enter >/dev/null
wait $board

echo "A reminder in the notification area of wine's own desktop, where wine shows balloons"
# The rider's settings, in the Windows user's application data: reminders on,
# the companion open.
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)
mkdir -p "$appdata/Orvenna"
printf 'companion_open = true\nreminders = true\n' >"$appdata/Orvenna/settings.ini"
desktop() { wine explorer /desktop=orvenna,1200x460 "$@" 2>/dev/null; }
desktop "$windows/orvenna.exe" --lang ja --clock 07:04:56 --train 405 --trace "$work/reminder.jsonl" &
board=$!
# A program started on a desktop that is still being made waits for it to
# end: the probes wait until the board has chosen its train.
check "the board is up on wine's desktop" eventually 60 grep -q '"h":"mnu405_Click"' "$work/reminder.jsonl"
# The balloon's text stays in wine's explorer: the screenshot shows it, and
# orvenna-companion-check.exe checks the text given to the notification area.
check "the departure's reminder shows as a balloon" eventually 60 sh -c \
    'timeout 30 wine explorer /desktop=orvenna,1200x460 "$1/orvenna-window-probe.exe" balloon 2>/dev/null |
        grep -q "^balloon shown"' - "$windows"
screenshot companion-balloon-0705
desktop "$windows/orvenna-window-probe.exe" close >/dev/null
wait $board
rm -rf "$appdata/Orvenna"

echo "Space ends it too"
wine "$windows/orvenna.exe" --lang ja --clock 12:00 2>/dev/null &
board=$!
check "focus on Command1" probe focus Command1
probe key space >/dev/null
wait $board
check "Space on Command1 ends the program with status 0" [ $? -eq 0 ]

exit $failed
