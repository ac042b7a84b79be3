"""The board through AT-SPI, as a screen reader sees it.

Run inside a private D-Bus session on an X display, with the window's program
as the first argument and the language (ja or en) as the second. Starts the
window shortly before a minute boundary, reads the board's texts and the
buttons' names, chooses the morning train and waits for the status board's
name-changed event of the next minute.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

PROGRAM, LANG = sys.argv[1], sys.argv[2]

EXPECTED = {
    "ja": {
        "first": ["新幹線名", "発車時刻・到着予定時刻", "時間"],
        "stations": ["東京", "新横浜", "小田原", "熱海", "三島", "新富士", "静岡", "掛川", "浜松",
                     "豊橋", "三河安城", "名古屋", "岐阜羽島", "米原", "京都", "新大阪"],
        "gauge": "速度は、次の駅から表示されます。",
        "marker": "名古屋駅",
        "buttons": ["終了", "クリックして選択", "春の景色", "いつもの景色", "秋の景色"],
        "tooltip": "窓の景色を秋の色にして、秋の星を出します",
        "train": "こだま405号(東京7:10発新大阪行き)",
        "header": "こだま405号新大阪行き",
        "arrival": "新横浜 到着",
        "moving": "新横浜と小田原の間",
    },
    "en": {
        "first": ["Train", "Departs · Due to arrive", "Time"],
        "stations": ["Tokyo", "Shin-Yokohama", "Odawara", "Atami", "Mishima", "Shin-Fuji", "Shizuoka",
                     "Kakegawa", "Hamamatsu", "Toyohashi", "Mikawa-Anjo", "Nagoya", "Gifu-Hashima",
                     "Maibara", "Kyoto", "Shin-Osaka"],
        "gauge": "Speed is shown from the next station.",
        "marker": "at Nagoya",
        "buttons": ["Quit", "Choose a train", "Spring view", "Usual view", "Autumn view"],
        "tooltip": "Gives the window view autumn colours and shows the autumn stars",
        "train": "Kodama 405 (Tokyo 7:10 to Shin-Osaka)",
        "header": "Kodama 405 Shin-Osaka",
        "arrival": "Arrived at Shin-Yokohama.",
        "moving": "between Shin-Yokohama and Odawara",
    },
}[LANG]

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


def wait_for_app(timeout_s):
    found = []

    def poll():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "orvenna" and app.childCount > 0:
                found.append(app)
                loop.quit()
                return False
        return True

    loop = GLib.MainLoop()
    GLib.timeout_add(200, poll)
    GLib.timeout_add_seconds(timeout_s, loop.quit)
    loop.run()
    return found[0] if found else None


desktop = pyatspi.Registry.getDesktop(0)  # brings up the registry before the window
window = subprocess.Popen([PROGRAM, "--clock", "07:25:40", "--rate", "5", "--lang", LANG])
try:
    app = wait_for_app(20)
    check(app is not None, "the window shows up on the accessibility bus")
    if app is None:
        sys.exit(1)
    board = find(app, pyatspi.ROLE_FILLER)
    texts = [c.name for c in board if c is not None and c.getRole() == pyatspi.ROLE_LABEL]
    buttons = [c for c in board if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(texts[:3] == EXPECTED["first"], "the header and the clock come first: %r" % texts[:3])
    check(texts[5:21] == EXPECTED["stations"], "the stations in the order of the line: %r" % texts[5:21])
    check(EXPECTED["gauge"] in texts, "the gauge's note is there")
    check(texts[-1] == EXPECTED["marker"], "the marker says where it is: %r" % texts[-1])
    check([b.name for b in buttons] == EXPECTED["buttons"], "every button has a name: %r" % [b.name for b in buttons])
    check(buttons[4].description == EXPECTED["tooltip"], "a caption-less button says what it does: %r"
          % buttons[4].description)

    heard = []

    def on_name(event):
        heard.append(event.source.name)
        if event.source.name == EXPECTED["arrival"]:
            loop.quit()

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    train = find(app, pyatspi.ROLE_MENU_ITEM, EXPECTED["train"])
    check(train is not None, "the train's menu command is there")
    train.queryAction().doAction(0)
    loop = GLib.MainLoop()
    GLib.timeout_add_seconds(30, loop.quit)
    loop.run()
    check(EXPECTED["header"] in heard, "the header's new text is announced")
    check(EXPECTED["arrival"] in heard, "the narration of the next minute is announced: %r" % heard[-5:])
    check(EXPECTED["moving"] not in heard or heard.index(EXPECTED["moving"]) < heard.index(EXPECTED["arrival"]),
          "the marker's place is announced before the stop")
finally:
    window.terminate()
    window.wait(10)

print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
