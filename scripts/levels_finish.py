#!/usr/bin/env python3
"""The hand finish of levels 61-200 after scripts/levels_61_200.py drew them and a first tune:
the rest levels that teach crates (71), jam (91), conveyor belts (111) and portals (131), the later
levels that mix them in, and the levels whose first draw ran out of moves too often or left most
of its limit unused.

    scripts/levels_finish.py BUILD_DIR LEVELS_DIR

It edits the files in LEVELS_DIR (the cell rows and the goal lines it names, nothing else); the
limits and stars are then the tuner's again (`velvet-sim tune ... --within`).
"""
import os
import subprocess
import sys


def load(path):
    lines = open(path).read().split("\n")
    return ([l for l in lines if l and l[0].isalpha()],
            [l.split() for l in lines if l and not l[0].isalpha()])


def save(path, head, rows):
    with open(path, "w") as f:
        f.write("\n".join(head + [" ".join(r) for r in rows]) + "\n")


def edit(path, fn):
    head, rows = load(path)
    head, rows = fn(head, rows)
    save(path, head, rows)


def set_line(head, key, value):
    return [f"{key} {value}" if l.startswith(key) else l for l in head]


def crates(head, rows):  # every other solid block becomes a crate
    k = 0
    for row in rows:
        for i, c in enumerate(row):
            if c[0] != "0" and c[1] == "4":
                if k % 2 == 0:
                    row[i] = c[0] + "8"
                k += 1
    return head, rows


def nearest_block(rows, w, h):  # the w x h block of plain squares nearest the middle
    R, C = len(rows), len(rows[0])
    best = None
    for y in range(R - h + 1):
        for x in range(C - w + 1):
            if all(rows[y + dy][x + dx] == "10" for dy in range(h) for dx in range(w)):
                d = abs(y + (h - 1) / 2 - R / 2) + abs(x + (w - 1) / 2 - (C - 1) / 2)
                if best is None or d < best[0]:
                    best = (d, x, y)
    return best[1], best[2]


def jam(head, rows):  # a 2 x 2 patch of jam near the middle
    x, y = nearest_block(rows, 2, 2)
    for dy in (0, 1):
        for dx in (0, 1):
            rows[y + dy][x + dx] = "30"
    return head, rows


def belt(head, rows, at=None):  # a closed loop of six belts, two rows of three
    x, y = at or nearest_block(rows, 3, 2)
    rows[y][x:x + 3] = ["60", "60", "70"]
    rows[y + 1][x:x + 3] = ["90", "80", "80"]
    return head, rows


def portal(head, rows):  # the foot of the leftmost free column feeds the head of the rightmost
    R, C = len(rows), len(rows[0])
    ent = next(x for x in range(C) if rows[R - 1][x][0] in "125" and rows[R - 1][x][1] == "0")
    for x in range(C - 1, -1, -1):
        if x == ent:
            continue
        top = next((y for y in range(R) if rows[y][x][0] != "0"), None)
        if top is not None and rows[top][x][0] in "125" and rows[top][x][1] == "0":
            rows[R - 1][ent] = rows[R - 1][ent][0] + "1"
            rows[top][x] = rows[top][x][0] + "2"
            break
    return head, rows


def plain(head, rows):  # a teaching board shows only what it teaches
    return head, [["10" if c in ("13", "14") else c for c in r] for r in rows]


def main(build, levels):
    gen = os.path.join(build, "velvet-levels")
    lv = lambda n: os.path.join(levels, f"{n}.txt")
    # Teaching boards: crates round the hollow of a ring, jam in the middle of a stepped board.
    for n, args in ((71, ["--goal", "collect", "--outline", "ring", "--size", "8x8",
                          "--obstacles", "crate:0.06", "--seed", "7102"]),
                    (91, ["--goal", "layers", "--outline", "stepped", "--size", "9x9",
                          "--obstacles", "jam:0.1", "--seed", "9103"])):
        out = os.path.join(levels, "teach")
        subprocess.run([gen, "generate", *args, "--colours", "4", "--no-tune", "--against",
                        "none", "--out", out], check=True, capture_output=True)
        made = [f for f in os.listdir(out) if f.endswith(".txt")][0]
        os.replace(os.path.join(out, made), lv(n))
        os.rmdir(out)
    edit(lv(111), lambda h, r: belt(*plain(h, r), at=(1, 3)))
    edit(lv(131), lambda h, r: portal(*plain(h, r)))
    for n in (84, 88, 117, 158, 176):
        edit(lv(n), crates)
    for n in (96, 126, 165, 197):
        edit(lv(n), jam)
    for n in (118, 148, 186):
        edit(lv(n), belt)
    for n in (135, 166, 196):
        edit(lv(n), portal)
    # Six colours left these boards without a move too often (up to 7.6 reshuffles a run).
    for n in (79, 187, 194):
        edit(lv(n), lambda h, r: (set_line(h, "COLOR LIMIT", "5"), r))
    # One ingredient more, so that a win needs most of the limit.
    edit(lv(67), lambda h, r: (set_line(h, "COLLECT COUNT", "2/0"), r))
    edit(lv(129), lambda h, r: (set_line(h, "COLLECT COUNT", "2/1"), r))
    # A timed collect whose wins kept most of their 22 s (bonus seconds on four colours, and
    # still half of 37 s with a goal twice as large): a goal that lasts, on moves.
    edit(lv(186), lambda h, r: (set_line(set_line(h, "COLLECT COUNT", "45/45"), "LIMIT", "0/20"), r))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
