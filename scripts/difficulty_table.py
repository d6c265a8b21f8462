#!/usr/bin/env python3
"""The measurement table of docs/difficulty.md, and the bands of data/difficulty.json for levels
that have none yet, from a `velvet-sim run --json` result.

    scripts/difficulty_table.py RESULT.json TARGETS.txt > table.md

TARGETS.txt holds "LEVEL TARGET" lines: the aim each new level was tuned to. Levels already in
data/difficulty.json keep their band; the new ones get the aim and the measured rate with ten
points either side, and the file is written back.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
result = json.load(open(sys.argv[1]))
aims = {int(a): float(b) for a, b in (l.split() for l in open(sys.argv[2]) if l.strip())}


def wilson(wins, runs, z=1.96):
    p = wins / runs
    d = 1 + z * z / runs
    c = (p + z * z / (2 * runs)) / d
    h = z * math.sqrt(p * (1 - p) / runs + z * z / (4 * runs * runs)) / d
    return c - h, c + h


def header(n):
    h = {}
    for line in open(os.path.join(ROOT, "data", "Levels", f"{n}.txt")):
        for key in ("MODE", "LIMIT", "COLOR LIMIT ", "STARS", "COLLECT COUNT "):
            if line.startswith(key):
                h[key.strip()] = line[len(key):].strip()
    return h


GOALS = ["score", "collect", "ingredients", "layers"]
print("| Level | Goal | Limit | Colours | Stars | Won | 95% interval | Left on wins: mean "
      "(p10/p50/p90) | Stars 0/1/2/3 | Score p50 | Reshuffles per run | Cascade waves per move | "
      "Broken boards |")
print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
measured = {}
for l in result["levels"]:
    n = l["number"]
    h = header(n)
    kind, amount = (x.strip() for x in h["LIMIT"].split("/"))
    limit = f"{amount} s" if kind == "1" else f"{amount} moves"
    lo, hi = wilson(l["wins"], l["runs"])
    m = l["movesLeftOnWins"]
    measured[n] = l["winRate"]
    print(f"| {n} | {GOALS[int(h['MODE'])]} | {limit} | {h['COLOR LIMIT']} | "
          f"{h['STARS'].replace(' ', '')} | {l['winRate'] * 100:.1f}% | {lo * 100:.1f}–{hi * 100:.1f} | "
          f"{m['mean']:.1f} ({m['p10']}/{m['p50']}/{m['p90']}) | {'/'.join(map(str, l['stars']))} | "
          f"{l['score']['p50']} | {l['reshufflesPerRun']:.2f} | {l['cascadeDepthPerMove']:.2f} | "
          f"{l['invariantFailures']} |")

bands_path = os.path.join(ROOT, "data", "difficulty.json")
bands = json.load(open(bands_path))
have = {b["level"] for b in bands["levels"]}
for n in sorted(measured):
    if n in have or n not in aims:
        continue
    t, r = aims[n], measured[n]
    low = max(0.0, round(min(t, r) - 0.1, 2))
    high = min(1.0, round(max(t, r) + 0.1, 2))
    bands["levels"].append({"level": n, "target": t, "measured": r, "winRate": [low, high]})
with open(bands_path, "w") as f:
    f.write("{\n")
    for key in ("bot", "runs", "seed", "note"):
        f.write(f' "{key}": {json.dumps(bands[key])},\n')
    f.write(' "levels": [\n')
    rows = []
    for b in bands["levels"]:
        rows.append(f'  {{"level": {b["level"]}, "target": {b["target"]:.2f}, '
                    f'"measured": {b["measured"]:.4f}, '
                    f'"winRate": [{b["winRate"][0]:.2f}, {b["winRate"][1]:.2f}]}}')
    f.write(",\n".join(rows) + "\n ]\n}\n")
