#!/bin/sh
# The companion's reminders reach a real notification server on a private
# session bus, each once: the departure five minutes before 7:10 and the
# arrival at Shin-Osaka five minutes before 11:20, at 600 times real time.
# Usage: reminders_notify_test.sh ORVENNA_DESKTOP_TESTS
set -eu
tests=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
unset DBUS_SESSION_BUS_ADDRESS

cat >"$scratch/session.sh" <<'SESSION'
#!/bin/sh
set -eu
scratch=$1 tests=$2
/usr/lib/notification-daemon/notification-daemon >"$scratch/daemon.log" 2>&1 &
daemon=$!
dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'" >"$scratch/calls.txt" 2>&1 &
monitor=$!
# The server is there once it owns its name on the bus.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { echo "no notification server"; kill $monitor $daemon; exit 1; }
    sleep 0.1
done
status=0
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='CompanionReminders.*' >"$scratch/tests.log" 2>&1 || status=$?
kill $monitor $daemon 2>/dev/null || true
wait 2>/dev/null || true
exit $status
SESSION
chmod +x "$scratch/session.sh"
failures=0
xvfb-run -a dbus-run-session -- "$scratch/session.sh" "$scratch" "$tests" || failures=1

for text in '東京 7:10発　発車まで' '新大阪 11:20着　到着まで'; do
    count=$(grep -c "string \"$text" "$scratch/calls.txt" || true)
    if [ "$count" -eq 1 ]; then
        echo "ok    one notification: $text"
    else
        echo "FAIL  $count notifications: $text"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] || { cat "$scratch/tests.log" "$scratch/calls.txt"; exit 1; }
