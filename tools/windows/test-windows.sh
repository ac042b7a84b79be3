#!/bin/sh
# usage: test-windows.sh [LINUX_BUILD_DIR [WINDOWS_BUILD_DIR]]
# Runs the Windows build's tests under wine, in a wine prefix made for this run
# in a temporary directory: the core tests; every text of each catalogue
# measured with the window's own fonts of its language; the simulator's
# whole-day traces of every train and its board dump, which must equal the
# Linux build's byte for byte; and the window under Xvfb (test-window.sh).
set -eu
cd "$(dirname "$0")/../.."
linux=${1:-build}
windows=${2:-build-windows}

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wine writes menus, file types and desktop entries below the home directory,
# and its server's directory below TMPDIR.
mkdir "$work/home" "$work/tmp"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" TMPDIR="$work/tmp"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
tools/windows/make-wine-prefix.sh "$WINEPREFIX"

echo "Imported DLLs"
failed=0
for exe in "$windows"/*.exe; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        # Only libraries that every Windows has: no compiler runtime DLLs.
        case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
        kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comdlg32.dll | comctl32.dll | winmm.dll | shell32.dll | advapi32.dll | shcore.dll) ;;
        ole32.dll | oleaut32.dll | oleacc.dll) ;;
        *) echo "$exe imports $dll"; failed=1 ;;
        esac
    done
done

echo "Core tests under wine"
wine "$windows/orvenna-tests.exe" --gtest_brief=1

echo "Every catalogue's texts in their places, measured with the window's fonts of each language"
wine "$windows/orvenna-fit-check.exe" || failed=1

echo "Simulator under wine against the Linux simulator"
for args in "--dump-board" \
    "--start 00:00:00 --for 1d --train 405 --seed 1" \
    "--start 00:00:00 --for 1d --train 413 --seed 1" \
    "--start 00:00:00 --for 1d --train 414 --seed 1" \
    "--start 00:00:00 --for 1d --train 425 --seed 1" \
    "--start 00:00:00 --for 1d --train 435 --seed 1"; do
    # shellcheck disable=SC2086
    "$linux/orvenna-sim" $args >"$work/linux.out"
    # shellcheck disable=SC2086
    wine "$windows/orvenna-sim.exe" $args >"$work/windows.out"
    if [ -s "$work/linux.out" ] && cmp -s "$work/linux.out" "$work/windows.out"; then
        echo "same  $args"
    else
        echo "DIFF  $args"
        failed=1
    fi
done
echo "The window under Xvfb"
# The window tests start a wine server of their own, on the X display.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
xvfb-run -a -s "-screen 0 1280x480x24" tools/windows/test-window.sh "$windows" "$work" || failed=1
exit $failed
