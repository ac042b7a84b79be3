"""What the real Orca says beside the board in the first hour of the 405.

Run inside a private D-Bus session on an X display, with the window's program,
the language (ja or en) and a scratch directory as arguments. Starts a null
sound server, the accessibility bus, speech-dispatcher and Orca with a debug
file, then rides from 7:05 to 8:05 at sixty times the speed (one minute: the
departure, three stops, a tunnel) with a trace. Every narration that the trace
shows the status board taking must be among Orca's utterances, in order, each
once, and Orca must speak no clock time that nobody asked for.
"""
import json
import os
import re
import subprocess
import sys
import time

PROGRAM, LANG, SCRATCH = sys.argv[1], sys.argv[2], sys.argv[3]
START, END = "07:05", "08:05:00"
RUNTIME = os.environ["XDG_RUNTIME_DIR"]
ORCA_LOG = os.path.join(SCRATCH, "orca.txt")
TRACE = os.path.join(SCRATCH, "ride.jsonl")
UTTERANCE = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)' ?\{'established", re.M)
CLOCK_TIME = re.compile(r"\d{1,2}:\d{2}:\d{2}")
SPACES = re.compile(r"[ \u3000]+")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def wait_for(what, ready, timeout_s):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        if ready():
            return True
        time.sleep(0.1)
    return check(False, "%s within %d s" % (what, timeout_s))


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def utterances():
    return UTTERANCE.findall(read(ORCA_LOG))


def spoken(text):
    return SPACES.sub(" ", text).strip()


def narrations(trace_text, until):
    """The status board's texts in the trace before `until`, each change once."""
    shown = []
    for line in trace_text.splitlines():
        record = json.loads(line)
        if record["t"] >= until:
            break
        caption = record["set"].get("Label6.Caption")
        if caption and (not shown or spoken(caption) != shown[-1]):
            shown.append(spoken(caption))
    return shown


def heard_narrations(said, shown):
    """The utterances that speak a narration, as that narration. Orca says the role first, in one
    word, and ends with a full stop a text that has none of its own."""
    heard = []
    for utterance in said:
        for narration in set(shown):
            told = utterance if utterance.endswith(narration) else utterance[:-1] if utterance.endswith(".") else ""
            if told.endswith(narration) and " " not in told[: -len(narration)].strip():
                heard.append(narration)
                break
    return heard


started = []


def start(args, **kwargs):
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    started.append(process)
    return process


def orca_alone_in_this_session():
    """Orca declines to start while another Orca of the same user runs on any display, found with
    pgrep. This one has a display, bus and home of its own, so it is given a pgrep that finds no
    other: tests beside it then run their own Orca at the same time."""
    bin_dir = os.path.join(SCRATCH, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    shim = os.path.join(bin_dir, "pgrep")
    with open(shim, "w") as f:
        f.write("#!/bin/sh\nexit 1\n")
    os.chmod(shim, 0o755)
    return dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"])


def start_orca():
    """Starts Orca and waits for its first words; starts it again when it did not come up."""
    env = orca_alone_in_this_session()
    for attempt in range(3):
        orca = start(["orca", "-u", os.path.join(SCRATCH, "orca"), "--debug-file=" + ORCA_LOG], env=env)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and orca.poll() is None:
            if utterances():
                return True
            time.sleep(0.1)
        print("Orca did not start (attempt %d); trying again" % (attempt + 1), flush=True)
        orca.terminate()
        orca.wait(10)
        started.remove(orca)
        if os.path.exists(ORCA_LOG):
            os.remove(ORCA_LOG)
    return check(False, "Orca starts and speaks")


def ride():
    start(["openbox"])
    start(["pulseaudio", "-n", "--load=module-null-sink", "--load=module-native-protocol-unix",
           "--load=module-always-sink", "--exit-idle-time=-1", "--daemonize=no"])
    if not wait_for("the sound server", lambda: os.path.exists(os.path.join(RUNTIME, "pulse", "native")), 30):
        return
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    start(["speech-dispatcher", "-s", "-t", "0"])
    speechd = os.path.join(RUNTIME, "speech-dispatcher", "speechd.sock")
    if not wait_for("speech-dispatcher", lambda: os.path.exists(speechd), 30):
        return
    if not start_orca():
        return
    window = start([PROGRAM, "--rate", "60", "--train", "405", "--clock", START, "--lang", LANG, "--trace", TRACE])
    if not wait_for("the ride to reach " + END, lambda: '"t":"' + END[:5] in read(TRACE), 150):
        return
    expected = narrations(read(TRACE), END)
    check(len(expected) > 20, "the trace shows the hour's narrations: %r" % expected)
    wait_for("Orca to speak the hour's narrations",
             lambda: len(heard_narrations(utterances(), narrations(read(TRACE), "~"))) >= len(expected), 30)
    window.terminate()
    window.wait(10)

    # The ride went on while Orca spoke: what it said after the hour belongs to the trace's later part.
    shown = narrations(read(TRACE), "~")
    said = utterances()
    heard = heard_narrations(said, shown)
    print("Orca said %d utterances, %d of them narrations; the trace shows %d narrations up to %s"
          % (len(said), len(heard), len(expected), END), flush=True)
    missing = [n for n in expected if n not in heard]
    check(not missing, "Orca speaks every narration: missing %r" % missing)
    check(len(heard) >= len(expected) and heard == shown[: len(heard)],
          "Orca speaks the narrations in order, each once: heard %r" % heard)
    clock = [u for u in said if CLOCK_TIME.search(u)]
    check(not clock, "Orca speaks no clock time unasked: %r" % clock[:5])


try:
    ride()
finally:
    for process in reversed(started):
        process.terminate()
    for process in reversed(started):
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
sys.exit(1 if failures else 0)
