"""The board through AT-SPI, as a screen reader sees it.

Run inside a private D-Bus session on an X display, with the window's program
as the first argument and the language (ja or en) as the second.

First the window starts shortly before a minute boundary: the board's texts,
the buttons' names and the relations that name the clock and the speed are
read, the morning train is chosen and the narration of the next minute is
shown as a notification. Then a ride of a quarter of an hour at sixty times
the speed, with the ride companion open, is watched for flooding: a text that
ticks every second raises no event, and each narration is shown once.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, LANG = sys.argv[1], sys.argv[2]

EXPECTED = {
    "ja": {
        "first": ["新幹線名", "発車時刻・到着予定時刻", "時間"],
        "stations": ["東京", "新横浜", "小田原", "熱海", "三島", "新富士", "静岡", "掛川", "浜松",
                     "豊橋", "三河安城", "名古屋", "岐阜羽島", "米原", "京都", "新大阪"],
        "gauge": "速度は、次の駅から表示されます。",
        "marker": "列車：名古屋駅",
        "buttons": ["終了", "クリックして選択", "春の景色", "いつもの景色", "秋の景色"],
        "tooltip": "窓の景色を秋の色にして、秋の星を出します",
        "train": "こだま405号(東京7:10発新大阪行き)",
        "header": "こだま405号新大阪行き",
        "arrival": "新横浜 到着",
        "marker at the stop": "列車：新横浜駅",
        "speed": "速度",
        "companion": "乗車案内",
    },
    "en": {
        "first": ["Train", "Departs · Due to arrive", "Time"],
        "stations": ["Tokyo", "Shin-Yokohama", "Odawara", "Atami", "Mishima", "Shin-Fuji", "Shizuoka",
                     "Kakegawa", "Hamamatsu", "Toyohashi", "Mikawa-Anjo", "Nagoya", "Gifu-Hashima",
                     "Maibara", "Kyoto", "Shin-Osaka"],
        "gauge": "Speed is shown from the next station.",
        "marker": "Train: at Nagoya",
        "buttons": ["Quit", "Choose a train", "Spring view", "Usual view", "Autumn view"],
        "tooltip": "Gives the window view autumn colours and shows the autumn stars",
        "train": "Kodama 405 (Tokyo 7:10 to Shin-Osaka)",
        "header": "Kodama 405 Shin-Osaka",
        "arrival": "Arrived at Shin-Yokohama.",
        "marker at the stop": "Train: at Shin-Yokohama",
        "speed": "Spd",
        "companion": "Ride companion",
    },
}[LANG]

# How the texts that tick every second read: the clock and a bare number (the speed).
TICKING = re.compile(r"^(\d{1,2}:\d{2}(:\d{2})?|\d+)$")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def find(root, role, name=None):
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def run_loop(seconds, until=None):
    loop = GLib.MainLoop()

    def poll():
        if until is not None and until():
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, poll)
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def wait_for_app(name, timeout_s):
    found = []

    def ready():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                found.append(app)
                return True
        return False

    run_loop(timeout_s, ready)
    return found[0] if found else None


def labelled_by(obj):
    return [r.getTarget(0).name for r in obj.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def label_for(obj):
    return [r.getTarget(0) for r in obj.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]


def board_of(app):
    return find(app, pyatspi.ROLE_FILLER)


def names_and_relations(app):
    board = board_of(app)
    children = [c for c in board if c is not None]
    texts = [c.name for c in children if c.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION)]
    buttons = [c for c in children if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(texts[:3] == EXPECTED["first"], "the header and the clock come first: %r" % texts[:3])
    check(children[4].getRole() == pyatspi.ROLE_NOTIFICATION, "the status board is a notification")
    check(texts[5:21] == EXPECTED["stations"], "the stations in the order of the line: %r" % texts[5:21])
    check(EXPECTED["gauge"] in texts, "the gauge's note is there")
    check(texts[-1] == EXPECTED["marker"], "the marker says that it is the train and where: %r" % texts[-1])
    padded = [t for t in texts if t != t.strip() or "  " in t or "\u3000" in t]
    check(not padded, "no name is padded with spaces: %r" % padded)
    check([b.name for b in buttons] == EXPECTED["buttons"], "every button has a name: %r" % [b.name for b in buttons])
    check(buttons[4].description == EXPECTED["tooltip"], "a caption-less button says what it does: %r"
          % buttons[4].description)

    clock = children[3]
    check(TICKING.match(clock.name) is not None, "the fourth text is the clock: %r" % clock.name)
    check(labelled_by(clock) == [EXPECTED["first"][2]], "the clock is labelled by its caption: %r"
          % labelled_by(clock))
    check(label_for(children[2]) == [clock], "the caption labels the clock")
    speed_caption = [c for c in children if c.name == EXPECTED["speed"]]
    check(len(speed_caption) == 1, "the gauge has its caption")
    if speed_caption:
        named = label_for(speed_caption[0])
        check(sorted(n.getRole() for n in named) == sorted([pyatspi.ROLE_LABEL, pyatspi.ROLE_PROGRESS_BAR])
              and all(labelled_by(n) == [EXPECTED["speed"]] for n in named),
              "the speed's box and the gauge are labelled by the gauge's caption: %r"
              % [(n.getRoleName(), n.name) for n in named])
        gauges = [n for n in named if n.getRole() == pyatspi.ROLE_PROGRESS_BAR]
        if gauges:
            value = gauges[0].queryValue()
            check((value.minimumValue, value.maximumValue) == (0, 250) and value.currentValue == 0,
                  "the gauge reads the speed on its scale to 250 km/h, standing still before the departure: %r"
                  % ((value.minimumValue, value.currentValue, value.maximumValue),))


def announcements(app):
    """Chooses the train and hears the header's new text, the marker and the next narration."""
    renamed, shown = [], []

    def on_name(event):
        renamed.append(event.source.name)

    def on_showing(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            shown.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    train = find(app, pyatspi.ROLE_MENU_ITEM, EXPECTED["train"])
    check(train is not None, "the train's menu command is there")
    train.queryAction().doAction(0)
    run_loop(30, lambda: EXPECTED["arrival"] in shown and EXPECTED["marker at the stop"] in renamed)
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    check(EXPECTED["header"] in renamed, "the header's new text is told")
    check(EXPECTED["arrival"] in shown, "the narration of the next minute is shown: %r" % shown[-5:])
    check(EXPECTED["marker at the stop"] in renamed and EXPECTED["marker at the stop"] not in shown,
          "the marker's move is told, not shown as news: %r" % renamed[-5:])
    check(len(shown) == len(set(shown)), "each narration is shown once: %r" % shown)
    ticking = [n for n in renamed if TICKING.match(n)]
    check(not ticking, "no ticking text tells of its changes: %r" % ticking[:5])


def open_companion(pid):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True, timeout=30).stdout.split()
    check(bool(window), "the board's window is on the display")
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=30)
        subprocess.run(["xdotool", "key", "--window", window[0], "ctrl+t"], timeout=30)


def flood(app, pid):
    """A quarter of an hour at sixty times the speed, with the companion open."""
    events = []

    def on_event(event):
        try:
            events.append((event.type, event.source.getRole(), event.source.name))
        except Exception:  # a narration's object may be gone by the time it is asked
            events.append((event.type, None, None))

    kinds = ["object:property-change:accessible-name", "object:state-changed", "object:text-changed",
             "object:children-changed"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)
    open_companion(pid)
    companion = []
    run_loop(20, lambda: companion or companion.extend(
        w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME and w.name == EXPECTED["companion"]))
    check(bool(companion), "the ride companion is a window with its title: %r"
          % [(w.getRoleName(), w.name) for w in app if w is not None])
    start = len(events)
    run_loop(15)
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    ride = events[start:]
    print("events in 15 s at 60 times the speed: %d" % len(ride), flush=True)
    ticking = [e for e in ride if e[2] is not None and TICKING.match(e[2])]
    check(not ticking, "no ticking text raises an event: %d, e.g. %r" % (len(ticking), ticking[:3]))
    shown = [e[2] for e in ride if e[0] == "object:state-changed:showing" and e[1] == pyatspi.ROLE_NOTIFICATION]
    check(len(shown) >= 5, "a narration is shown for each minute: %r" % shown)
    check(all(a != b for a, b in zip(shown, shown[1:])), "each narration is shown once: %r" % shown)
    countdown = [e for e in ride if e[0].startswith("object:property-change:accessible-name")
                 and e[1] == pyatspi.ROLE_LABEL and e[2] is not None and re.search(r"\d:\d\d$", e[2])]
    check(not countdown, "the companion's countdown raises no event per tick: %r" % countdown[:3])


def with_window(args, test):
    window = subprocess.Popen([PROGRAM, "--lang", LANG] + args)
    try:
        app = wait_for_app("orvenna", 20)
        check(app is not None, "the window shows up on the accessibility bus")
        if app is not None:
            test(app, window.pid)
    finally:
        window.terminate()
        window.wait(10)


desktop = pyatspi.Registry.getDesktop(0)  # brings up the registry before the window
with_window(["--clock", "07:25:40", "--rate", "5"], lambda app, pid: (names_and_relations(app), announcements(app)))
with_window(["--clock", "07:05", "--rate", "60", "--train", "405"], lambda app, pid: flood(app, pid))

print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
