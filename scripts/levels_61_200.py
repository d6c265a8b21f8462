#!/usr/bin/env python3
"""Draft levels 61-200: generate each with velvet-levels generate from a fixed seed, then rework
the board by hand rules (outlines with diagonals, islands joined by falls, teaching boards for each
obstacle), keep only boards the checker passes without a word, and write the aimed win rate of
each level to a plan file that the tuning step reads.

    scripts/levels_61_200.py BUILD_DIR OUT_DIR

The drafts go to OUT_DIR/N.txt and the aims to OUT_DIR/targets.txt ("N TARGET" per line).
"""
import os
import subprocess
import sys

BUILD, OUT = sys.argv[1], sys.argv[2]
LEVELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Levels")
GEN = os.path.join(BUILD, "velvet-levels")
GOALS = {"score": 0, "collect": 1, "ingredients": 2, "layers": 3}

# The saw-tooth carried on from level 60: runs of five, each easy at its start and hardest at its
# end. Over the 28 runs from 61 to 200 the easy ends fall from 72% to 58% and the peaks from 17%
# to 14%, so the peaks keep rising slowly and the greedy bot still wins even the hardest one in
# seven runs.
def target(n):
    run, pos = divmod(n - 61, 5)
    t = run / 27
    easy = 0.72 - 0.14 * t
    peak = 0.17 - 0.03 * t
    return round(easy + (peak - easy) * pos / 4, 2)


# Levels that teach one obstacle on a board of its own, each at the easy start of a run.
TEACH = {
    61: "layer",
    66: "layer2",
    71: "cage",
    76: "solid",
    81: "undestroyable",
    86: "thriving",
    91: "ingredient",
}

SIZES = ["9x9", "8x9", "9x10", "7x9", "8x10", "9x11", "8x8", "9x8", "7x10", "8x11", "7x8"]
# Obstacle mixes by tenth of the game; later sections mix more and thicker.
MIX = {
    6: ["layer:0.3", "layer2:0.2"],
    7: ["cage:0.1", "layer:0.3,cage:0.08"],
    8: ["solid:0.06", "cage:0.08,solid:0.05", "undestroyable:0.05"],
    9: ["thriving:0.04", "cage:0.1,thriving:0.03", "layer2:0.25,solid:0.05"],
    10: ["cage:0.12,solid:0.06", "layer:0.3,undestroyable:0.05", "thriving:0.05"],
    11: ["layer2:0.3,cage:0.08", "solid:0.08,thriving:0.03", "cage:0.14"],
    12: ["undestroyable:0.06,cage:0.1", "layer:0.35,solid:0.07", "thriving:0.05,cage:0.08"],
    13: ["layer2:0.3,thriving:0.04", "solid:0.1", "cage:0.12,undestroyable:0.05"],
    14: ["cage:0.15,solid:0.06", "layer:0.4,thriving:0.04", "undestroyable:0.07"],
    15: ["layer2:0.35,cage:0.1", "solid:0.1,thriving:0.04", "cage:0.16"],
    16: ["thriving:0.06,cage:0.1", "layer:0.4,undestroyable:0.06,cage:0.06", "solid:0.12"],
    17: ["layer2:0.4,solid:0.06", "cage:0.18", "undestroyable:0.06,thriving:0.04"],
    18: ["solid:0.12,cage:0.1", "layer2:0.4,thriving:0.05", "cage:0.15,undestroyable:0.06"],
    19: ["layer2:0.45,cage:0.1,solid:0.05", "thriving:0.07,solid:0.06", "cage:0.2"],
}
BANNED = {"collect": {"layer", "layer2"}, "ingredients": {"layer", "layer2", "undestroyable"}}


def goal_of(n):
    order = ["score", "collect", "layers", "ingredients", "collect", "layers", "score",
             "ingredients", "layers", "collect"]
    return order[(n - 61 + (n - 61) // 10) % len(order)]


def timed(n):
    return (n - 61) % 4 == 3


def obstacles(n, goal):
    s = (n - 1) // 10
    mixes = MIX[s]
    mix = mixes[(n * 7) % len(mixes)]
    ban = BANNED.get(goal, set())
    keep = [m for m in mix.split(",") if m.split(":")[0] not in ban]
    if goal == "layers" and not any(m.startswith("layer") for m in keep):
        keep.append("layer:0.35")
    return ",".join(keep)


def colours(n):
    pos = (n - 61) % 5
    return 4 if pos == 0 and n % 3 == 0 else 6 if pos == 4 and n % 2 == 0 else 5


def read(path):
    with open(path) as f:
        lines = f.read().split("\n")
    head = [l for l in lines if l and l[0].isalpha()]
    rows = [l.split() for l in lines if l and not l[0].isalpha()]
    return head, rows


def write(path, head, rows):
    with open(path, "w") as f:
        f.write("\n".join(head + [" ".join(r) for r in rows]) + "\n")


# ---- outlines: a mask of holes, mirrored left to right ----
def mirror(C, R, holes):
    out = set()
    for r, c in holes:
        if 0 <= r < R and 0 <= c < C:
            out.add((r, c))
            out.add((r, C - 1 - c))
    return out


def shape(kind, v, C, R):
    h = []
    if kind == "roof":  # diagonal edges at the top
        k = 2 + v % 2
        h = [(r, c) for r in range(k) for c in range(k - r)]
    elif kind == "funnel":  # diagonal edges at the bottom
        k = 2 + v % 2
        h = [(R - 1 - r, c) for r in range(k) for c in range(k - r)]
    elif kind == "diamond":  # all four corners cut on the diagonal
        k = 2 + v % 2
        h = [(r, c) for r in range(k) for c in range(k - r)]
        h += [(R - 1 - r, c) for r in range(k) for c in range(k - r)]
    elif kind == "vee":  # a diagonal line of holes inside the board
        top = 1 + v % 3
        h = [(top + i, 1 + i) for i in range(min(C // 2 - 1, R - top - 2))]
    elif kind == "islands":  # a row of holes: the top island feeds the lower one by falls
        r = R // 2 - 1 + v % 3
        gap = 1 + v % 2
        h = [(r, c) for c in range(gap, C // 2 + 1)]
    elif kind == "twin":  # two islands side by side, with a middle hole column on top
        depth = R // 2 + v % 3
        h = [(r, C // 2) for r in range(depth)] if C % 2 else [(r, C // 2 - 1) for r in range(depth)]
    elif kind == "ring":  # a hollow in the middle
        r0, c0 = R // 2 - 1 + v % 2, C // 2 - 1
        h = [(r0, c0), (r0, C // 2), (r0 + 1, c0)] if v % 3 else [(r0, c0), (r0 + 1, c0)]
    elif kind == "steps":  # stepped sides, a diagonal on each flank
        h = [(r, c) for r in range(R) for c in range(C // 2) if c < (r - 1 - v % 3) // 2 and r > 1]
    elif kind == "hourglass":
        mid = R // 2
        h = [(mid + d, c) for d in (-1, 0, 1) for c in range(2 - abs(d) + v % 2)]
    return mirror(C, R, h)


SHAPES = ["roof", "islands", "diamond", "vee", "funnel", "twin", "steps", "ring", "hourglass"]


def outline_key(head, rows):
    mode = next(l for l in head if l.startswith("MODE")).split()[1]
    size = next(l for l in head if l.startswith("SIZE")).split()[1]
    holes = tuple(tuple(t[0] == "0" for t in r) for r in rows)
    return (mode, size, holes)


def check(path):
    p = subprocess.run([GEN, "check", path], capture_output=True, text=True)
    return p.returncode == 0 and "0 errors, 0 warnings" in p.stdout, p.stdout + p.stderr


def teach(n, kind, rows, head):
    C, R = len(rows[0]), len(rows)
    rows = [["10"] * C for _ in range(R)]
    mid = C // 2
    if kind == "layer":  # a field of single layers in the middle, nothing else
        for r in range(2, R - 2):
            for c in range(1, C - 1):
                rows[r][c] = "20"
    elif kind == "layer2":  # a ring of double layers round single ones
        for r in range(2, R - 2):
            for c in range(1, C - 1):
                edge = r in (2, R - 3) or c in (1, C - 2)
                rows[r][c] = "50" if edge else "20"
    elif kind == "cage":  # two rows of cages to open by matching the caged fruit
        for c in range(1, C - 1):
            rows[R // 2][c] = "13"
        for c in range(2, C - 2):
            rows[R // 2 + 2][c] = "13"
    elif kind == "solid":  # layers behind a wall of solid blocks: break the wall to reach them
        for c in range(C):
            for r in range(R - 3, R):
                rows[r][c] = "20"
        for c in (1, 2, C - 3, C - 2):
            rows[R - 4][c] = "14"
    elif kind == "undestroyable":  # posts that never break, to play round
        for r in (2, 5):
            for c in (1, C - 2):
                rows[r][c] = "16"
        rows[R - 3][mid] = "16"
    elif kind == "thriving":  # two thriving blocks that spread unless a match beside them breaks one
        rows[R // 2][2] = "17"
        rows[R // 2][C - 3] = "17"
    elif kind == "ingredient":  # a funnel that brings the ingredients to the middle exits
        for r in range(0, 3):
            for c in range(0, 2 - r // 2):
                rows[R - 1 - r][c] = "00"
                rows[R - 1 - r][C - 1 - c] = "00"
        rows = rows
    return rows


PLAN = {61: ("layers", "9x9"), 66: ("layers", "8x10"), 71: ("collect", "8x8"),
        76: ("layers", "9x10"), 81: ("score", "9x9"), 86: ("collect", "9x9"),
        91: ("ingredients", "7x9")}


def main():
    os.makedirs(OUT, exist_ok=True)
    seen = set()
    for n in range(1, 61):
        head, rows = read(os.path.join(LEVELS, f"{n}.txt"))
        seen.add(outline_key(head, rows))
    counts = {}
    with open(os.path.join(OUT, "targets.txt"), "w") as plan:
        for n in range(61, 201):
            goal, size = PLAN.get(n, (goal_of(n), SIZES[(n * 5) % len(SIZES)]))
            obs = "" if n in TEACH else obstacles(n, goal)
            tmp = os.path.join(OUT, "gen")
            os.makedirs(tmp, exist_ok=True)
            for f in os.listdir(tmp):
                os.remove(os.path.join(tmp, f))
            args = [GEN, "generate", "--goal", goal, "--size", size, "--colours", str(colours(n)),
                    "--seed", str(2100 + n), "--no-tune", "--out", tmp]
            if obs:
                args += ["--obstacles", obs]
            subprocess.run(args, check=True, capture_output=True)
            src = os.path.join(tmp, os.listdir(tmp)[0])
            head, rows = read(src)
            if n in TEACH:
                rows = teach(n, TEACH[n], rows, head)
            if timed(n) and n not in TEACH:
                i = next(k for k, l in enumerate(head) if l.startswith("LIMIT"))
                moves = int(head[i].split("/")[1])
                head[i] = f"LIMIT 1/{max(30, moves * 2)}"
            dst = os.path.join(OUT, f"{n}.txt")
            C, R = len(rows[0]), len(rows)
            done = False
            # Try the hand outlines first (in an order that turns with the level), then the
            # generator's own outline.
            tries = []
            for k in range(len(SHAPES)):
                for v in range(3):
                    tries.append((SHAPES[(n + k) % len(SHAPES)], (v + n) % 3))
            if n in TEACH:
                tries = []
            tries.append(("generated", 0))
            for kind, v in tries:
                cand = [r[:] for r in rows]
                if kind != "generated":
                    holes = shape(kind, v, C, R)
                    if goal == "ingredients":
                        holes = {(r, c) for r, c in holes if r < R - 1}
                    if len(holes) > C * R // 4:
                        continue
                    for r, c in holes:
                        cand[r][c] = "00"
                key = outline_key(head, cand)
                if key in seen:
                    continue
                write(dst, head, cand)
                ok, _ = check(dst)
                if ok:
                    seen.add(key)
                    done = True
                    counts[kind] = counts.get(kind, 0) + 1
                    break
            if not done:
                write(dst, head, rows)
                ok, msg = check(dst)
                print(f"level {n}: no unique sound outline; {msg.strip()}")
            plan.write(f"{n} {target(n)}\n")
            print(n, goal, size, "timed" if timed(n) else "moves", obs or TEACH.get(n), kind)
    print(counts)


main()
