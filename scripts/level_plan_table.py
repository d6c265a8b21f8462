#!/usr/bin/env python3
"""The table of levels 61-200 in docs/levels.md, from the level files and the section plan of
scripts/levels_61_200.py.

    scripts/level_plan_table.py > table.md
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels_61_200 as plan  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GOALS = ["score", "collect", "ingredients", "layers"]
OBSTACLES = {"3": "cages", "4": "solid", "6": "undestroyable", "7": "thriving", "8": "crates"}


def describe(n):
    lines = [l for l in open(os.path.join(ROOT, "data", "Levels", f"{n}.txt")).read().split("\n")
             if l]
    head = {l.split()[0] if not l.startswith(("COLOR", "COLLECT")) else " ".join(l.split()[:2]):
            l for l in lines if l[0].isalpha()}
    cells = [c for l in lines if not l[0].isalpha() for c in l.split()]
    mode = int(head["MODE"].split()[1])
    kind, amount = head["LIMIT"].split()[1].split("/")
    colours = head["COLOR LIMIT"].split()[2]
    cols, rows = head["SIZE"].split()[1].split("/")
    counts = head["COLLECT COUNT"].split()[2].split("/")
    items = head["COLLECT ITEMS"].split()[2].split("/")
    layers = sum(1 if c[0] == "2" else 2 if c[0] == "5" else 0 for c in cells)
    jam = sum(1 for c in cells if c[0] == "3")
    if mode == 0:
        goal = "score"
    elif mode == 1:
        goal = "collect " + ", ".join(f"{c} x fruit {i}" for c, i in zip(counts, items) if c != "0")
    elif mode == 2:
        goal = "ingredients " + ", ".join(f"{c} x ingredient {i}" for c, i in zip(counts, items)
                                          if c != "0")
    else:
        goal = " and ".join(x for x in (f"{layers} layers" if layers else "",
                                         f"{jam} jam" if jam else "") if x)
        goal = "clear " + goal
    feats = []
    if any(c[0] == "2" for c in cells):
        feats.append("layers")
    if any(c[0] == "5" for c in cells):
        feats.append("layers x2")
    for code, name in OBSTACLES.items():
        if any(c[0] != "0" and c[1] == code for c in cells):
            feats.append(name)
    if any(c[0] == "3" for c in cells):
        feats.append("jam")
    if any(c[0] in "6789" for c in cells):
        feats.append("belts")
    if any(c[0] != "0" and c[1] in "12" for c in cells):
        feats.append("portals")
    limit = f"{amount} s" if kind == "1" else f"{amount} moves"
    return goal, limit, colours, f"{cols} x {rows}", ", ".join(feats) or "-"


print("| # | Section | Goal | Limit | Colours | Board | Outline | Features | Note |")
print("|---|---|---|---|---|---|---|---|---|")
for n in range(61, 201):
    s, p = divmod(n - 61, 10)
    goal, limit, colours, board, feats = describe(n)
    teach = {71: "rest; teaches crates", 91: "rest; teaches jam", 111: "rest; teaches belts",
             131: "rest; teaches portals"}
    note = teach.get(n, "rest" if p == 0 else "peak" if p == 9 else "")
    print(f"| {n} | {plan.SECTIONS[s][0]} | {goal} | {limit} | {colours} | {board} | "
          f"{plan.family_of(n)} | {feats} | {note} |")
