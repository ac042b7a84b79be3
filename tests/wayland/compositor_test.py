"""The window under a real Wayland compositor: mutter nested on the X display
this runs in (xvfb-run), with its XWayland, on the session bus this runs on
(dbus-run-session), in a runtime directory and home of the run's own.

usage: compositor_test.py ThroughXWayland|Natively ORVENNA NATIVE_SETTINGS_CHECK

Both: the window starts without a word on stderr, the board's pixels are the
ones it shows on a bare X server (the colours where controls overlap exactly,
every row nearly: a few spots animate), and the companion, opened with Ctrl+T,
covers none of the board. Through XWayland (no QT_QPA_PLATFORM, as a desktop
session starts it): the window is an X client; always on top, chosen from the
board's menu, sets _NET_WM_STATE_ABOVE and keeps the board above a window that
covers it without it; the companion's frame lies off the board's, opened with
Ctrl+T and, in the next run, at the start as the rider left it.
Natively (QT_QPA_PLATFORM=wayland, and with no X display at all): always on top
is disabled and says why, and what Wayland cannot honour stays in the settings;
started again a few times with the companion left open, it covers none of the board.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TWIPS_PER_PIXEL = 15
BOARD_HEIGHT = 145  # the board under the window's menu bar
# Where the board's controls overlap (design twips), as the painting order
# stacks them: the train marker on the track, the tunnel box over it, the track
# over three rivers, and open track and river beside them.
STACKING_POINTS = [(3442, 1237), (3600, 1237), (8640, 1237), (8300, 1237), (5887, 1237),
                   (5887, 1095), (10552, 1237), (10552, 1500), (3007, 1237), (3007, 1110)]
# Before a train is chosen, at 07:05, nothing moves at those points.
OPTIONS = ["--clock", "07:05", "--lang", "en"]
SCREEN = (1280, 1024)
TIMEOUT = 30
# Starts with the companion left open: its place at the start was not always the same.
RESTARTS = 6

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(condition, what, timeout=TIMEOUT):
    """The condition's first true value, or None once the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            check(False, "in time: " + what)
            return None
        time.sleep(0.05)


def run(args, env=None, check_status=False):
    done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=TIMEOUT)
    if check_status and done.returncode != 0:
        raise RuntimeError(f"{args[0]}: {done.stderr.strip()}")
    return done.stdout


class Picture:
    """An X window's pixels as rows of RGB bytes."""

    def __init__(self, env, window):
        out = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"], env=env,
                             capture_output=True, timeout=TIMEOUT).stdout
        size = run(["xwininfo", "-id", str(window)], env)
        self.width = int(re.search(r"Width: (\d+)", size).group(1))
        self.height = int(re.search(r"Height: (\d+)", size).group(1))
        self.bytes = out if len(out) == self.width * self.height * 3 else b""

    def row(self, y, x=0, width=None):
        width = self.width - x if width is None else width
        at = (y * self.width + x) * 3
        return self.bytes[at:at + width * 3]

    def pixel(self, x, y):
        return self.row(y, x, 1).hex()


class Board:
    """The board's rectangle within a picture: its left and top."""

    def __init__(self, reference, left, top):
        self.reference = reference  # the board on a bare X server, at (0, 0)
        self.left = left
        self.top = top

    def stacking_colours(self, picture):
        return [picture.pixel(self.left + x // TWIPS_PER_PIXEL, self.top + y // TWIPS_PER_PIXEL)
                for x, y in STACKING_POINTS]

    def rows_unlike_reference(self, picture):
        """Rows of the board that differ from the reference in more than a fifth of their pixels: a
        window over the board hides far more of a row than the spots that animate and the focus
        frame of a button, drawn only while the board is the active window."""
        width = self.reference.width
        unlike = []
        for y in range(BOARD_HEIGHT):
            shown = picture.row(self.top + y, self.left, width)
            expected = self.reference.row(y, 0, width)
            same = sum(shown[i:i + 3] == expected[i:i + 3] for i in range(0, len(expected), 3))
            if len(shown) != len(expected) or same < width * 0.8:
                unlike.append(y)
        return unlike

    def shows_as_reference(self, picture):
        return self.stacking_colours(picture) == self.stacking_colours_of_reference() and \
            not self.rows_unlike_reference(picture)

    def stacking_colours_of_reference(self):
        return Board(self.reference, 0, 0).stacking_colours(self.reference)


# The board is found by a patch of the track and the station names under it,
# from the Kiso to west of the tunnel, where nothing moves before a train is
# chosen: rows of the track alone are alike, so the patch runs below it too.
FINDING_ROWS = range(1140 // TWIPS_PER_PIXEL, 1500 // TWIPS_PER_PIXEL)
FINDING_STRETCH = (3000 // TWIPS_PER_PIXEL, 8400 // TWIPS_PER_PIXEL)


def find_board(picture, reference):
    """The board in the picture, found by the reference's patch."""
    left, right = FINDING_STRETCH
    patch = [reference.row(y, left, right - left) for y in FINDING_ROWS]
    top_row = FINDING_ROWS[0]
    for y in range(picture.height - len(patch)):
        row = picture.row(y)
        x = row.find(patch[0])
        while x >= 0:
            if x % 3 == 0 and all(picture.row(y + i, x // 3, right - left) == patch[i] for i in range(1, len(patch))):
                return Board(reference, x // 3 - left, y - top_row)
            x = row.find(patch[0], x + 1)
    return None


class Scratch:
    """A home, configuration and runtime directory of the run's own."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="orvenna-compositor-")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ, HOME=self.root, XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                        XDG_CACHE_HOME=os.path.join(self.root, "cache"), XDG_RUNTIME_DIR=self.runtime)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
            self.env.pop(name, None)

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Program:
    """orvenna started with the options, its stderr kept."""

    def __init__(self, orvenna, env, scratch, name):
        self.err_path = os.path.join(scratch.root, name + ".err")
        with open(self.err_path, "w") as err:
            self.process = subprocess.Popen([orvenna, *OPTIONS], env=env, stdout=subprocess.DEVNULL, stderr=err)

    def stderr(self):
        with open(self.err_path) as err:
            return err.read()

    def end(self):
        self.process.terminate()
        self.process.wait(TIMEOUT)


def window_of(pid, env, name=None):
    """The visible X window of the process (or of that name: a client that names no process), once it is mapped."""
    search = ["xdotool", "search", "--onlyvisible"] + (["--name", name] if name else ["--pid", str(pid)])
    found = wait_for(lambda: run(search, env).split(), f"a window of {name or pid} on {env['DISPLAY']}")
    return int(found[0]) if found else None


def reference_board(orvenna, scratch):
    """The board on the bare X server, once painted: the track's yellow is there."""
    program = Program(orvenna, dict(scratch.env, QT_QPA_PLATFORM="xcb"), scratch, "reference")
    window = window_of(program.process.pid, scratch.env)

    def painted():
        board = crop_board(Picture(scratch.env, window))
        return board if board.bytes and Board(board, 0, 0).stacking_colours(board)[1] == "ffff00" else None
    board = wait_for(painted, "the reference board painted")
    program.end()
    return board


def crop_board(picture):
    """The board of a picture of the whole client area: its bottom BOARD_HEIGHT rows."""
    board = Picture.__new__(Picture)
    board.width = picture.width
    board.height = BOARD_HEIGHT
    board.bytes = picture.bytes[(picture.height - BOARD_HEIGHT) * picture.width * 3:] if picture.bytes else b""
    return board


class Compositor:
    """mutter --wayland --nested on this X display, with XWayland."""

    def __init__(self, scratch):
        self.scratch = scratch
        env = dict(scratch.env, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{SCREEN[0]}x{SCREEN[1]}")
        self.log_path = os.path.join(scratch.root, "mutter.log")
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(["mutter", "--wayland", "--nested", "--wayland-display", "orvenna-test"],
                                            env=env, stdout=log, stderr=subprocess.STDOUT)
        # Its XWayland display is announced on its stderr.
        announced = wait_for(lambda: re.search(r"Using public X11 display (:\d+)", self.log()), "mutter's XWayland")
        if not announced or not wait_for(lambda: os.path.exists(os.path.join(scratch.runtime, "orvenna-test")),
                                         "mutter's Wayland socket"):
            raise RuntimeError("mutter did not start:\n" + self.log())
        auth = [f for f in os.listdir(scratch.runtime) if f.startswith(".mutter-Xwaylandauth")]
        self.xwayland = dict(scratch.env, DISPLAY=announced.group(1),
                             XAUTHORITY=os.path.join(scratch.runtime, auth[0]), WAYLAND_DISPLAY="orvenna-test")
        # The compositor's output: a window on this X display.
        self.output = wait_for(lambda: next((int(line.split()[0], 16) for line in run(
            ["xwininfo", "-root", "-children"], scratch.env).splitlines() if '"mutter"' in line and
            f"{SCREEN[0]}x{SCREEN[1]}" in line), None), "mutter's output window")
        # XWayland answers once the compositor has started it.
        wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], env=self.xwayland,
                                        capture_output=True, timeout=TIMEOUT).returncode == 0, "XWayland answering")

    def log(self):
        with open(self.log_path) as log:
            return log.read()

    def picture(self):
        return Picture(self.scratch.env, self.output)

    def end(self):
        """Ended as a desktop session ends it, so that it removes its X displays' sockets and locks."""
        self.process.terminate()
        self.process.wait(TIMEOUT)


def xdotool(*args):
    """Input to the compositor, through its output window on this X display."""
    run(["xdotool", *map(str, args)], check_status=True)


def board_shown(compositor, reference):
    """The board, once it is found in the compositor's output as the bare X server shows it."""
    def found():
        picture = compositor.picture()
        board = find_board(picture, reference) if picture.bytes else None
        return board if board and board.shows_as_reference(picture) else None
    return wait_for(found, "the board in the compositor's output as on the bare X server")


def companion_shown(compositor, board, before):
    """The output once the companion shows in it: once a good part of it off the board's rows differs from before."""
    def shown():
        picture = compositor.picture()
        changed = sum(picture.row(y) != before.row(y) for y in range(0, SCREEN[1], 4)
                      if not board.top - 60 <= y < board.top + BOARD_HEIGHT)
        return picture if changed > 20 else None
    return wait_for(shown, "the companion shown")


def open_companion(compositor, board):
    """Ctrl+T on the board, after a click on its title bar gives it the keyboard; the output once the companion shows."""
    before = compositor.picture()
    xdotool("mousemove", board.left + 200, board.top - 30, "click", "1")
    xdotool("key", "ctrl+t")
    return companion_shown(compositor, board, before)


def companion_restored(orvenna, env, scratch):
    """Started again, the companion opens with the board as the last run left it, its frame off the board's."""
    program = Program(orvenna, env, scratch, "restarted")
    frames_apart(window_of(program.process.pid, env), env, "opened at the start as the last run left it")
    program.end()


def frames_apart(board_window, env, what):
    """The companion's frame lies off the board's, once the window manager has framed it."""
    companion = window_of(None, env, "Ride companion")
    if board_window is not None and companion is not None and wait_for(
            lambda: run(["xprop", "-id", str(companion), "_NET_FRAME_EXTENTS"], env).count(",") == 3,
            "the companion framed"):
        board_frame, companion_frame = frame_of(board_window, env), frame_of(companion, env)
        check(not overlap(board_frame, companion_frame),
              f"{what}: the companion's frame {companion_frame} lies off the board's {board_frame}")


def frame_of(window, env):
    """A window's frame on the X display: its client area grown by _NET_FRAME_EXTENTS."""
    info = run(["xwininfo", "-id", str(window)], env)
    x, y, w, h = (int(re.search(pattern, info).group(1)) for pattern in (
        r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)", r"Width: (\d+)", r"Height: (\d+)"))
    extents = re.findall(r"\d+", run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], env).split("=")[-1])
    left, right, top, bottom = map(int, extents) if len(extents) == 4 else (0, 0, 0, 0)
    return (x - left, y - top, x + w + right, y + h + bottom)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def companion_reopened_beside(orvenna, env, scratch, compositor, reference, board, before, start):
    """Started again natively with the companion left open, the board is found whole once the companion shows."""
    program = Program(orvenna, env, scratch, f"native-restart-{start}")
    companion_shown(compositor, board, before)

    def board_whole():
        picture = compositor.picture()
        found = find_board(picture, reference) if picture.bytes else None
        return found is not None and found.shows_as_reference(picture)
    check(wait_for(board_whole, "the whole board beside the companion"),
          f"natively, start {start} with the companion left open: it covers none of the board")
    program.end()


def net_wm_state(window, env):
    return run(["xprop", "-id", str(window), "_NET_WM_STATE"], env)


def through_xwayland(orvenna, compositor, reference, scratch):
    env = dict(compositor.xwayland, XDG_SESSION_TYPE="wayland")
    program = Program(orvenna, env, scratch, "xwayland")
    window = window_of(program.process.pid, env)
    check(window is not None, "through XWayland the window is an X client")
    board = board_shown(compositor, reference)
    if board is None or window is None:
        program.end()
        return
    check(True, "the board's pixels are the bare X server's where controls overlap, and nearly in every row")

    # A window mapped over the board covers it while always on top is off ...
    cover = subprocess.Popen(["xmessage", "-geometry", f"{SCREEN[0]}x400+0+0", "covering the board"], env=env)
    check(wait_for(lambda: board.rows_unlike_reference(compositor.picture()), "the board covered"),
          "a window mapped over the board covers it")
    cover.terminate()
    cover.wait(TIMEOUT)
    wait_for(lambda: board.shows_as_reference(compositor.picture()), "the board uncovered")
    # ... and not once it is on: chosen from the board's menu, the second item.
    xdotool("mousemove", board.left + 20, board.top + 30, "click", "3")
    xdotool("key", "Down", "Down", "Return")
    check(wait_for(lambda: "_NET_WM_STATE_ABOVE" in net_wm_state(window, env), "_NET_WM_STATE_ABOVE"),
          "always on top sets _NET_WM_STATE_ABOVE through XWayland")
    # Drawn once the spot of the output that only it covers has changed.
    beside = (SCREEN[0] - 10, 390)
    bare = compositor.picture().pixel(*beside)
    cover = subprocess.Popen(["xmessage", "-geometry", f"{SCREEN[0]}x400+0+0", "covering the board"], env=env)
    wait_for(lambda: compositor.picture().pixel(*beside) != bare, "the covering window drawn")
    check(board.shows_as_reference(compositor.picture()),
          "with always on top the board stays above a window mapped over it")
    cover.terminate()
    cover.wait(TIMEOUT)
    xdotool("mousemove", board.left + 20, board.top + 30, "click", "3")
    xdotool("key", "Down", "Down", "Return")
    wait_for(lambda: "_NET_WM_STATE_ABOVE" not in net_wm_state(window, env), "always on top off again")

    open_companion(compositor, board)
    frames_apart(window, env, "through XWayland, opened with Ctrl+T")
    program.end()
    check(program.stderr() == "", "through XWayland nothing is said on stderr: " + repr(program.stderr()))
    companion_restored(orvenna, env, scratch)


def natively(orvenna, settings_check, compositor, reference, scratch):
    # Chosen by the user with an X display there.
    env = dict(compositor.xwayland, QT_QPA_PLATFORM="wayland")
    program = Program(orvenna, env, scratch, "native")
    board = board_shown(compositor, reference)
    check(not run(["xdotool", "search", "--pid", str(program.process.pid)], env).split(),
          "with QT_QPA_PLATFORM=wayland the window is no X client")
    if board is not None:
        check(True, "natively the board's pixels are the bare X server's where controls overlap, and nearly in every row")
        before = compositor.picture()
        picture = open_companion(compositor, board)
        check(picture is not None and board.shows_as_reference(picture), "natively the companion covers none of the board")
    program.end()
    check(program.stderr() == "", "natively nothing is said on stderr: " + repr(program.stderr()))
    if board is not None:
        for start in range(1, RESTARTS + 1):
            companion_reopened_beside(orvenna, env, scratch, compositor, reference, board, before, start)

    # No X display at all, as where only Wayland runs.
    settings = os.path.join(scratch.root, "settings.ini")
    with open(settings, "w") as f:
        f.write("always_on_top = true\nposition.board = 100,60\n")
    env = dict(compositor.xwayland)
    env.pop("DISPLAY")
    done = subprocess.run([settings_check, settings], env=env, capture_output=True, text=True, timeout=120)
    check(done.returncode == 0 and done.stderr == "",
          "with only Wayland always on top is disabled and says why, and the settings keep what Wayland cannot honour: "
          + done.stderr.strip())


def main():
    mode, orvenna = sys.argv[1], sys.argv[2]
    scratch = Scratch()
    compositor = None
    try:
        reference = reference_board(orvenna, scratch)
        compositor = Compositor(scratch)
        if mode == "ThroughXWayland":
            through_xwayland(orvenna, compositor, reference, scratch)
        else:
            natively(orvenna, sys.argv[3], compositor, reference, scratch)
    finally:
        if compositor is not None:
            compositor.end()
        scratch.remove()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
