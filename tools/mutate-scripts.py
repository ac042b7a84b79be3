#!/usr/bin/env python3
"""Makes single-row edits to the train scripts, one at a time, rebuilds the
tests in a copy of the tree, runs them and reports which edits survive.

usage: tools/mutate-scripts.py [--count N] [--seed S] [--kind KIND] [--without FILTER]

Each edit is one of: a changed narration text, marker, window boundary,
colour, scene variant or field value; a dropped step; a dropped or a
duplicated row. --without runs the tests a second time with the tests
matching the gtest filter left out, to compare the survivors with and
without them.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = ["kodama405", "kodama413", "kodama414", "kodama425", "kodama435"]
ROW = re.compile(r"^        cue\(")
COLOURS = ["green", "buttonText", "black", "white", "blue", "paleSkyBlue", "platformView"]
FIELDS = ["weatherState", "chimePlayed", "speedKmh", "accelerating", "randomCueDone", "braking"]


def arguments(row):
    """The top-level arguments of cue(...), as (start, end) offsets into the row."""
    start = row.index("cue(") + 4
    spans, depth, quoted, begin = [], 0, False, start
    for i in range(start, len(row)):
        c = row[i]
        if c == '"':
            quoted = not quoted
        if quoted:
            continue
        if c in "({":
            depth += 1
        elif c in ")}":
            if depth == 0:
                spans.append((begin, i))
                return spans
            depth -= 1
        elif c == "," and depth == 0:
            spans.append((begin, i))
            begin = i + 1
    raise ValueError("unbalanced row: " + row)


def shift_time(hhmm, delta):
    h, m = map(int, hhmm.split(":"))
    t = (h * 60 + m + delta) % (24 * 60)
    return "%02d:%02d" % (t // 60, t % 60)


def edits_of(row, rng):
    """Every single edit of one row, as (kind, new row or None for a dropped row)."""
    out = []
    args = arguments(row)
    window_end = args[0][1]
    for m in re.finditer(r'"([^"]*)"', row):
        if m.start() < window_end:
            out.append(("window", row[:m.start(1)] + shift_time(m.group(1), rng.choice([-1, 1])) + row[m.end(1):]))
        elif not re.fullmatch(r"[^\s]{1,4}", m.group(1)):  # texts, not station names
            out.append(("text", row[:m.end(1) - 1] + row[m.end(1):]))
    for m in re.finditer(r"\bm\((-?\d*)\)", row):
        k = int(m.group(1) or 0) + rng.choice([-1, 1])
        out.append(("marker", row[:m.start()] + "m(%d)" % k + row[m.end():]))
    for m in re.finditer(r"(\bmarker\(|, )(\d{3,4})\)", row):
        out.append(("marker", row[:m.start(2)] + str(int(m.group(2)) + rng.choice([-1, 1])) + row[m.end(2):]))
    for m in re.finditer(r"\b(" + "|".join(COLOURS) + r")\b|Colour::rgb\(0x[0-9A-F]{6}\)", row):
        other = rng.choice([c for c in COLOURS if c != m.group(0)])
        out.append(("colour", row[:m.start()] + other + row[m.end():]))
    for m in re.finditer(r"\b(" + "|".join(FIELDS) + r")\((\d+)\)", row):
        out.append(("field", row[:m.start(2)] + str(int(m.group(2)) ^ 1) + row[m.end(2):]))
    for m in re.finditer(r"OpenScene\(([^()]*(?:\([^()]*\))?[^()]*)\)", row):
        variant = m.group(1)
        if "girderUntouched" in variant:
            new = re.sub(r"\.girderUntouched = true,? ?", "", variant)
            new = "" if new in ("{}", "") else new
        elif variant == "":
            new = "{.girderUntouched = true}"
        elif ".buildingHidden = true" in variant:  # designators stay in declaration order
            new = variant.replace(".buildingHidden = true", ".buildingHidden = true, .girderUntouched = true")
        else:
            new = variant.replace("{", "{.girderUntouched = true, ", 1)
        out.append(("scene", row[:m.start(1)] + new + row[m.end(1):]))
    for begin, end in args[1:]:
        rest = row[:begin].rstrip(",") + row[end:] if len(args) > 2 else None
        if rest is not None:
            if begin == args[1][0]:
                rest = row[:begin] + row[end + 1:].lstrip()
            out.append(("step", rest))
    out.append(("dropped row", None))
    out.append(("added row", row + row))
    return out


def all_edits(tree, rng):
    edits = []
    for script in SCRIPTS:
        path = os.path.join(tree, "src/journey/scripts", script + ".cpp")
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        for number, line in enumerate(lines):
            if ROW.match(line):
                for kind, new in edits_of(line, rng):
                    edits.append((kind, script, number, new))
    return edits


def run(cmd, cwd, timeout=600):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=timeout).returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=60, help="edits of each kind, at most")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kind", help="make edits of these kinds only, separated by commas")
    parser.add_argument("--without", help="a gtest filter of tests to leave out in a second run")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    work = tempfile.mkdtemp(prefix="orvenna-mutate-")
    tree = os.path.join(work, "tree")
    shutil.copytree(ROOT, tree, ignore=shutil.ignore_patterns(".git", "build*"))
    build = os.path.join(work, "build")
    if run(["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DORVENNA_DESKTOP=OFF"], work) != 0:
        sys.exit("configure failed")
    targets = ["cmake", "--build", build, "--target", "orvenna-tests", "orvenna-sim"]
    if run(targets, work, 3600) != 0:
        sys.exit("the unchanged tree does not build")
    tests = [os.path.join(build, "orvenna-tests"), "--gtest_brief=1"]

    edits = all_edits(tree, rng)
    by_kind = {}
    for edit in edits:
        by_kind.setdefault(edit[0], []).append(edit)
    chosen = []
    for kind in sorted(k for k in by_kind if args.kind is None or k in args.kind.split(",")):
        rng.shuffle(by_kind[kind])
        chosen += by_kind[kind][:args.count]

    survivors, survivors_without = [], []
    for n, (kind, script, number, new) in enumerate(chosen, 1):
        path = os.path.join(tree, "src/journey/scripts", script + ".cpp")
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        original = lines[number]
        lines[number] = new if new is not None else ""
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(lines)
        try:
            if run(targets, work) != 0:
                verdict = "does not compile"
            else:
                verdict = "caught" if run(tests, work) != 0 else "SURVIVES"
                if args.without and run(tests + ["--gtest_filter=-" + args.without], work) == 0:
                    survivors_without.append((kind, script, number + 1))
        finally:
            lines[number] = original
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(lines)
        if verdict == "SURVIVES":
            survivors.append((kind, script, number + 1, new))
        print("%3d/%d %-12s %s:%d %s" % (n, len(chosen), kind, script, number + 1, verdict), flush=True)

    print("\n%d edits, %d survive" % (len(chosen), len(survivors)))
    for kind, script, line, new in survivors:
        print("  %s %s.cpp:%d: %s" % (kind, script, line, (new or "(row dropped)").strip()))
    if args.without:
        print("without %s: %d survive" % (args.without, len(survivors_without)))
        for kind, script, line in survivors_without:
            print("  %s %s.cpp:%d" % (kind, script, line))
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
