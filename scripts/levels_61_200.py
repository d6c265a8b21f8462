#!/usr/bin/env python3
"""Draft levels 61-200 for people: fourteen sections of ten, each opening on a rest level and
ending on its peak, each bringing an outline family, an obstacle or a mix of goals the player has
not met before. Every board comes from `velvet-levels generate` (no tuning: `velvet-sim tune
--bands` sets the limits and stars afterwards, with the player model), is kept only when the
checker has nothing to say and its board and goal are new, and gets its aimed win rate.

    scripts/levels_61_200.py BUILD_DIR OUT_DIR [AIMS.json]

The drafts go to OUT_DIR/N.txt; the aims, as a bands file that `velvet-sim tune --bands` reads,
to AIMS.json (default OUT_DIR/aims.json).
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, "..", "data", "Levels")

# Where a level sits in its section decides how hard it is, as a share of the way from the
# section's easiest level after the rest (0) to its peak (1): a rest level first, a climb to a
# first crest, a breather, and a longer climb to the peak.
SHAPE = [None, 0.0, 0.35, 0.6, 0.8, 0.3, 0.55, 0.75, 0.9, 1.0]
REST = 0.93  # a rest level must be won at least 85% of the time, measured


def aim(n):
    s, p = divmod(n - 61, 10)
    if p == 0:
        return REST
    easy = 0.84 - 0.024 * s  # the easiest level after the rest: 84% in section 1 to 53% in 14
    peak = 0.60 - 0.032 * s  # the peak: 60% in section 1 to 18% in the last
    return round(easy + (peak - easy) * SHAPE[p], 3)


# Each section: its name, its outline families (the first is the one it brings), its goals in the
# order of its ten levels, its obstacle mixes (by goal where it matters), its colours per level,
# and which levels are timed. The last column says what is new.
SECTIONS = [
    ("Fig Hollow", ["diagonal"],
     ["layers", "collect", "layers", "score", "collect", "layers", "ingredients", "collect", "layers", "collect"],
     "layer2:0.15", "4454545456", {4, 7}),
    ("Peach Terrace", ["ring", "diagonal"],
     ["collect", "layers", "collect", "ingredients", "score", "collect", "layers", "collect", "ingredients", "layers"],
     "cage:0.1", "4545545465", {3, 6}),
    ("Apricot Ridge", ["islands", "ring"],
     ["ingredients", "collect", "layers", "ingredients", "collect", "score", "ingredients", "layers", "collect", "ingredients"],
     "solid:0.06", "4545455456", {2, 7}),
    ("Lemon Glade", ["stepped", "islands"],
     ["score", "collect", "layers", "collect", "score", "layers", "collect", "score", "layers", "collect"],
     "undestroyable:0.05", "4554545465", {1, 5, 8}),
    ("Berry Dell", ["columns", "stepped"],
     ["layers", "collect", "ingredients", "layers", "collect", "layers", "ingredients", "collect", "layers", "collect"],
     "thriving:0.04", "4545564556", {3, 6}),
    ("Walnut Way", ["asymmetric", "columns"],
     ["collect", "ingredients", "layers", "collect", "layers", "ingredients", "collect", "layers", "collect", "ingredients"],
     "cage:0.08,solid:0.05", "4545456465", {2, 5, 8}),
    ("Hazel Copse", ["diagonal", "asymmetric"],  # the first timed runs of layers and ingredients
     ["layers", "ingredients", "layers", "collect", "ingredients", "layers", "collect", "layers", "ingredients", "layers"],
     "layer2:0.2,cage:0.06", "4565456546", {1, 2, 4, 6, 8}),
    ("Mulberry Marsh", ["ring", "islands"],  # layers under cages, six colours more often
     ["collect", "layers", "collect", "layers", "score", "collect", "layers", "collect", "layers", "collect"],
     "cage:0.12,solid:0.04", "4656565656", {3, 7}),
    ("Chestnut Green", ["stepped", "diagonal"],  # two-fruit collects against thriving blocks
     ["collect", "collect", "layers", "collect", "ingredients", "collect", "layers", "collect", "collect", "layers"],
     "thriving:0.04,cage:0.06", "4545456546", {2, 6}),
    ("Damson Dale", ["columns", "islands"],  # ingredients behind solid walls
     ["ingredients", "layers", "ingredients", "collect", "ingredients", "layers", "ingredients", "collect", "ingredients", "ingredients"],
     "solid:0.08,cage:0.05", "4545465456", {1, 4, 7}),
    ("Elder Bank", ["asymmetric", "ring"],  # posts and spreading blocks on one board
     ["layers", "collect", "layers", "score", "layers", "collect", "layers", "collect", "layers", "layers"],
     "undestroyable:0.04,thriving:0.03", "4656456546", {3, 8}),
    ("Lime Tree Walk", ["islands", "stepped"],  # thick double layers, timed clears
     ["layers", "layers", "collect", "layers", "ingredients", "layers", "collect", "layers", "ingredients", "layers"],
     "layer2:0.3,solid:0.05", "4565456565", {1, 3, 5, 7}),
    ("Honey Orchard", ["columns", "asymmetric"],  # every obstacle of the older sections at once
     ["collect", "layers", "ingredients", "collect", "layers", "collect", "ingredients", "layers", "collect", "layers"],
     "cage:0.08,solid:0.04,thriving:0.03", "4656546565", {2, 5, 8}),
    ("Golden Crown", ["diagonal", "ring", "islands", "stepped", "columns", "asymmetric"],  # all families
     ["layers", "collect", "ingredients", "layers", "collect", "score", "layers", "ingredients", "collect", "layers"],
     "cage:0.1,solid:0.05,undestroyable:0.03,thriving:0.03", "4656565656", {2, 6}),
]

# Boards redrawn by hand after a look: the first draw of level 200 put its layers in one-square
# strips beside the hole pillars, which no limit could clear.
REDRAW = {200: 1}

SIZES = ["9x9", "8x9", "9x10", "8x10", "9x11", "8x8", "9x8", "7x10", "8x11", "7x9"]
BANNED = {"collect": {"layer", "layer2"}, "ingredients": {"layer", "layer2", "undestroyable"}}


def family_of(n):
    # The section's own family on its rest level and on every other level after it.
    s, p = divmod(n - 61, 10)
    families = SECTIONS[s][1]
    return families[0] if p % 2 == 0 else families[(p // 2) % len(families)]


def obstacles(goal, mix, rest):
    keep = [m for m in mix.split(",") if m and m.split(":")[0] not in BANNED.get(goal, set())]
    if rest:  # a rest level shows the section's obstacle lightly
        keep = [f"{m.split(':')[0]}:{float(m.split(':')[1]) / 2:.3f}" for m in keep]
    if goal == "layers" and not any(m.startswith("layer") for m in keep):
        keep.append("layer:0.35")
    return ",".join(keep)


# A board's goal, size and holes: no two levels share them (a test holds the shipped set to it).
def board_key(path):
    with open(path) as f:
        lines = [l for l in f.read().split("\n") if l]
    mode = next(l for l in lines if l.startswith("MODE"))
    size = next(l for l in lines if l.startswith("SIZE"))
    holes = tuple(tuple(c.startswith("0") for c in l.split()) for l in lines if not l[0].isalpha())
    return (mode, size, holes)


def check(gen, path):
    p = subprocess.run([gen, "check", path], capture_output=True, text=True)
    return p.returncode == 0 and "0 errors, 0 warnings" in p.stdout


def main(BUILD, OUT, AIMS):
    os.makedirs(OUT, exist_ok=True)
    gen = os.path.join(BUILD, "velvet-levels")
    seen = {board_key(os.path.join(LEVELS, f"{n}.txt")) for n in range(1, 61)}
    aims = []
    tmp = os.path.join(OUT, "gen")
    for n in range(61, 201):
        s, p = divmod(n - 61, 10)
        name, families, goals, mix, colours, timed = SECTIONS[s]
        goal = goals[p]
        family = family_of(n)
        size = SIZES[(n * 3) % len(SIZES)]
        obs = obstacles(goal, mix, p == 0)
        made = False
        for attempt in range(REDRAW.get(n, 0), 40):
            os.makedirs(tmp, exist_ok=True)
            for f in os.listdir(tmp):
                os.remove(os.path.join(tmp, f))
            args = [gen, "generate", "--goal", goal, "--size", size, "--colours", colours[p],
                    "--outline", family, "--seed", str(7000 + 100 * attempt + n), "--no-tune",
                    "--against", "none", "--out", tmp]
            if obs:
                args += ["--obstacles", obs]
            if p in timed and goal != "score":
                args.append("--timed")
            if p in timed and goal == "score":
                args.append("--timed")
            r = subprocess.run(args, capture_output=True, text=True)
            if r.returncode != 0:
                continue
            src = os.path.join(tmp, os.listdir(tmp)[0])
            key = board_key(src)
            if key in seen or not check(gen, src):
                continue
            seen.add(key)
            dst = os.path.join(OUT, f"{n}.txt")
            os.replace(src, dst)
            print(n, name, goal, size, family, colours[p], "timed" if p in timed else "moves",
                  obs, r.stdout.strip().split(": ", 1)[-1])
            made = True
            break
        if not made:
            sys.exit(f"level {n}: no new sound board for {goal} {size} {family} {obs}")
        aims.append({"level": n, "target": aim(n), "winRate": [0, 1]})
    with open(AIMS, "w") as f:
        json.dump({"bot": "player", "skill": 0.5, "levels": aims}, f, indent=1)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2],
         sys.argv[3] if len(sys.argv) > 3 else os.path.join(sys.argv[2], "aims.json"))
