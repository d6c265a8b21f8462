#!/usr/bin/env python3
"""The measurement table of docs/difficulty.md, the figures of its rules, and the bands of
data/difficulty.json, from `velvet-sim run --json` results of the player model, the greedy bot
and the lookahead bot.

    scripts/difficulty_table.py PLAYER.json GREEDY.json LOOKAHEAD.json AIMS.json > table.md

AIMS.json is a bands file whose "target"s are the aims the levels were tuned to (levels without
one, the first sixty, which were tuned to the greedy bot before there was a player model, take
their measured rate as their aim). The bands are the player model's measured rate with ten
points either side; data/difficulty.json is written anew. The rules' figures go to stderr.
"""
import json
import math
import os
import statistics
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
player, greedy, look = (json.load(open(p)) for p in sys.argv[1:4])
aims = {int(b["level"]): b["target"] for b in json.load(open(sys.argv[4]))["levels"]
        if "target" in b}
GOALS = ["score", "collect", "ingredients", "layers"]
GAP = 0.15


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


def by_number(result):
    return {l["number"]: l for l in result["levels"]}


P, G, L = by_number(player), by_number(greedy), by_number(look)
say = lambda *a: print(*a, file=sys.stderr)

print("| Level | Goal | Limit | Colours | Stars | Aim | Player won | 95% interval | Greedy won | "
      "Lookahead won | Player's left on wins: mean (share of limit) | Player's stars 0/1/2/3 | "
      "Reshuffles per run | Broken boards |")
print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
rows = {}
for n in sorted(P):
    l, g, k = P[n], G.get(n), L.get(n)
    h = header(n)
    kind, amount = (x.strip() for x in h["LIMIT"].split("/"))
    limit = f"{amount} s" if kind == "1" else f"{amount} moves"
    lo, hi = wilson(l["wins"], l["runs"])
    m = l["movesLeftOnWins"]
    stars = [int(x) for x in h["STARS"].replace(" ", "").split("/")]
    aim = aims.get(n, round(l["winRate"], 2))
    share = m["mean"] / int(amount)
    rows[n] = dict(rate=l["winRate"], greedy=g["winRate"] if g else None,
                   look=k["winRate"] if k else None, lookRuns=k["runs"] if k else 0,
                   greedyRuns=g["runs"] if g else 0, left=share, stars=stars,
                   shuffles=l["reshufflesPerRun"], aim=aim)
    pct = lambda x: f"{x['winRate'] * 100:.1f}%" if x else "–"
    print(f"| {n} | {GOALS[int(h['MODE'])]} | {limit} | {h['COLOR LIMIT']} | "
          f"{h['STARS'].replace(' ', '')} | {aim * 100:.0f}% | {l['winRate'] * 100:.1f}% | "
          f"{lo * 100:.1f}–{hi * 100:.1f} | {pct(g)} | {pct(k)} | "
          f"{m['mean']:.1f} ({share * 100:.0f}%) | {'/'.join(map(str, l['stars']))} | "
          f"{l['reshufflesPerRun']:.2f} | {l['invariantFailures']} |")

# The bands: the player model's, ten points either side of what it measured.
bands = {"bot": player["bot"], "skill": player.get("skill", 0.5), "runs": player["runsPerLevel"],
         "seed": player["seed"],
         "note": "winRate is the band the player model's win rate (skill 0.5) must stay in, ten "
                 "points either side of what it measured; target is the aim the level was tuned "
                 "to (levels 1 to 60, tuned to the greedy bot before, take their measured rate)"}
with open(os.path.join(ROOT, "data", "difficulty.json"), "w") as f:
    f.write("{\n")
    for key in ("bot", "skill", "runs", "seed", "note"):
        f.write(f' "{key}": {json.dumps(bands[key])},\n')
    f.write(' "levels": [\n')
    out = []
    for n in sorted(rows):
        r = rows[n]["rate"]
        low, high = max(0.0, round(r - 0.1, 2)), min(1.0, round(r + 0.1, 2))
        out.append(f'  {{"level": {n}, "target": {rows[n]["aim"]:.2f}, "measured": {r:.4f}, '
                   f'"winRate": [{low:.2f}, {high:.2f}]}}')
    f.write(",\n".join(out) + "\n ]\n}\n")

# The rules' figures.
say("sections of 61-200: rest, median, peak (the last level), lowest, saw-tooth")
last = None
for s in range(14):
    ns = list(range(61 + 10 * s, 71 + 10 * s))
    if not all(n in rows for n in ns):
        continue
    rates = [rows[n]["rate"] for n in ns]
    med, peak = statistics.median(rates), rates[-1]
    flags = []
    if rates[0] < 0.85:
        flags.append("REST BELOW 85%")
    if peak > min(rates) + 1e-9:
        flags.append(f"PEAK NOT HARDEST ({ns[rates.index(min(rates))]})")
    if last and not (med < last[0] and peak < last[1]):
        flags.append("NOT HARDER THAN THE SECTION BEFORE")
    rises = sum(1 for a, b in zip(rates[1:], rates[2:]) if b > a)
    say(f"  {ns[0]}-{ns[-1]}: rest {rates[0] * 100:.1f}%, median {med * 100:.1f}%, peak "
        f"{peak * 100:.1f}%, rises inside {rises} {' '.join(flags)}")
    last = (med, peak)
worse = [n for n in sorted(rows) if rows[n]["look"] is not None and rows[n]["greedy"] is not None
         and rows[n]["look"] < rows[n]["greedy"]]
say(f"lookahead below greedy: {len(worse)} levels: " +
    ", ".join(f"{n} ({rows[n]['look'] * 100:.0f}% of {rows[n]['lookRuns']} vs "
              f"{rows[n]['greedy'] * 100:.0f}% of {rows[n]['greedyRuns']})" for n in worse))
bunched = [n for n in sorted(rows) if not (
    rows[n]["stars"][1] - rows[n]["stars"][0] >= GAP * rows[n]["stars"][2] - 1e-6 and
    rows[n]["stars"][2] - rows[n]["stars"][1] >= GAP * rows[n]["stars"][2] - 1e-6)]
gaps = [min(rows[n]["stars"][1] - rows[n]["stars"][0], rows[n]["stars"][2] - rows[n]["stars"][1])
        / rows[n]["stars"][2] for n in rows]
say(f"stars closer than 15%: {bunched}; the least gap {min(gaps) * 100:.1f}% of the bar")
heavy = [(n, rows[n]["shuffles"]) for n in sorted(rows) if rows[n]["shuffles"] > 3]
say(f"more than 3 reshuffles a run: {heavy}; most {max(r['shuffles'] for r in rows.values()):.2f}")
rest = lambda n: rows[n]["rate"] >= 0.85 and (n <= 5 or n > 60 and (n - 61) % 10 == 0)
unused = [(n, round(rows[n]["left"], 2)) for n in sorted(rows) if rows[n]["left"] > 0.5]
say(f"more than half the limit left: {unused} (rest levels among them: "
    f"{[n for n, _ in unused if rest(n)]})")
