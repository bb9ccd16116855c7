#!/usr/bin/env python3
"""Runs the autoplayer over the built-in levels at the fast and the human pace, with and without
boosters, and writes the balance table into docs/levels.md (between its table markers) and the
plot docs/levels-balance.svg. Standard library only.

The fast and the human runs play all the levels in one go, through the screens between them. The
boosted human run plays each level on its own, from a fresh store, so that every level meets the
player holding the first-run stock of every booster (four of each): one run through all levels
would spend that stock on the first levels that call for it and say nothing about the later ones.

  scripts/levels-table.py [--tripile build/app/tripile] [--seed 1] [--levels 0-49] [--jobs 4]
                          [--to-dir DIR]     # also keep the JSON lines there
                          [--from-dir DIR]   # read fast.jsonl, fastb.jsonl, human.jsonl,
                                             # humanb.jsonl from DIR instead of running
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BEGIN = "<!-- levels-table: begin -->"
END = "<!-- levels-table: end -->"
RUNS = {
    "fast": [],
    "fastb": ["--boosters"],
    "human": ["--pace", "human"],
    "humanb": ["--pace", "human", "--boosters"],
}
# Runs that play each level on its own.
EACH_LEVEL = {"humanb"}
# Where a person's pace should land, from level 2 on (the first two may be easier).
BAND = (35, 85)
FIRST_IN_BAND = 2


def parse_lines(text):
    """The last attempt of each level: {level: result}."""
    results = {}
    for line in text.splitlines():
        if line.startswith("{"):
            r = json.loads(line)
            results[r["level"]] = r
    return results


def level_range(levels):
    first, _, last = levels.partition("-")
    return range(int(first), int(last or first) + 1)


def run_all(args):
    """Runs every run, at most args.jobs processes at a time; {name: JSON lines as text}."""
    def play(levels, extra):
        cmd = [args.tripile, "--headless", "--autoplay", "--levels", levels,
               "--seed", str(args.seed)] + extra
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return done.stdout

    jobs = []
    # The long runs through all levels go first, so the single levels fill in around them.
    for name, extra in RUNS.items():
        if name not in EACH_LEVEL:
            jobs.append((name, args.levels, extra))
    for name, extra in RUNS.items():
        if name in EACH_LEVEL:
            jobs.extend((name, str(level), extra) for level in level_range(args.levels))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [(name, pool.submit(play, levels, extra)) for name, levels, extra in jobs]
        texts = {name: "" for name in RUNS}
        for name, future in futures:
            texts[name] += "".join(l + "\n" for l in future.result().splitlines()
                                   if l.startswith("{"))
    return texts


def read_dir(d):
    texts = {}
    for name in RUNS:
        with open(os.path.join(d, name + ".jsonl"), encoding="utf-8") as f:
            texts[name] = f.read()
    return texts


def write_dir(d, texts):
    os.makedirs(d, exist_ok=True)
    for name, text in texts.items():
        with open(os.path.join(d, name + ".jsonl"), "w", encoding="utf-8") as f:
            f.write(text)


def read_layouts():
    """Objects and types of each built-in level, from content/levels.cpp."""
    import re
    text = open(os.path.join(ROOT, "content", "levels.cpp"), encoding="utf-8").read()
    layouts = {}
    for m in re.finditer(r"/\* (\d+) \*/\s*\{(.*?)\},\s*(?=/\*|\};)", text, re.S):
        amounts = [int(a) for a in re.findall(r'\{"\w+", (\d+)\}', m.group(2))]
        layouts[int(m.group(1))] = (sum(amounts), len(amounts))
    return layouts


def share(r):
    """The share of its countdown the level used: a freeze stops the countdown, so the seconds
    it ran are what counts (older lines without them give the time played)."""
    if not r or r.get("timeLimit", 0) <= 0:
        return None
    return 100.0 * r.get("countdownUsed", r["timeUsed"]) / r["timeLimit"]


def cell(r):
    s = share(r)
    if s is None:
        return "–"
    mark = "" if r["result"] == "won" else " (" + r["result"] + ")"
    return f"{s:.0f}%{mark}"


def table(runs, layouts):
    rows = ["| Level | Objects | Types | Time (s) | Fast | Human | Human, boosters (alone) |",
            "|---|---|---|---|---|---|---|"]
    for level in sorted(runs["human"]):
        objects, types = layouts.get(level, ("?", "?"))
        h = runs["human"][level]
        rows.append(f"| {level} | {objects} | {types} | {h['timeLimit']} | "
                    f"{cell(runs['fast'].get(level))} | {cell(h)} | "
                    f"{cell(runs['humanb'].get(level))} |")
    won = {n: sum(1 for r in runs[n].values() if r["result"] == "won") for n in RUNS}
    n = len(runs["human"])
    rows.append("")
    rows.append(f"Won of {n}: fast {won['fast']}, fast with boosters {won['fastb']}, "
                f"human {won['human']}, human with boosters (each level alone) {won['humanb']}.")
    return "\n".join(rows)


def outside_band(runs):
    """Levels whose human-paced share misses the band, or that were not won, as text lines."""
    lines = []
    for level in sorted(runs["human"]):
        r = runs["human"][level]
        s = share(r)
        if r["result"] != "won":
            lines.append(f"level {level}: {r['result']} at the human pace")
        elif level >= FIRST_IN_BAND and not BAND[0] <= s <= BAND[1]:
            lines.append(f"level {level}: {s:.1f}% at the human pace, outside "
                         f"{BAND[0]}-{BAND[1]}%")
    return lines


def svg(runs, path):
    w, h, left, right, top, bottom = 900, 420, 60, 20, 30, 50
    levels = sorted(runs["human"])
    if not levels:
        return
    lo, hi = levels[0], levels[-1]
    span = max(hi - lo, 1)

    def x(level):
        return left + (level - lo) * (w - left - right) / span

    def y(pct):
        return top + (100.0 - pct) * (h - top - bottom) / 100.0

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'viewBox="0 0 {w} {h}" font-family="sans-serif" font-size="12">',
             f'<rect width="{w}" height="{h}" fill="white"/>',
             # The band the human pace should land in.
             f'<rect x="{left}" y="{y(BAND[1]):.1f}" width="{w - left - right}" '
             f'height="{y(BAND[0]) - y(BAND[1]):.1f}" fill="#e8f4e8"/>']
    for pct in range(0, 101, 20):
        parts.append(f'<line x1="{left}" x2="{w - right}" y1="{y(pct):.1f}" y2="{y(pct):.1f}" '
                     f'stroke="#ddd"/>')
        parts.append(f'<text x="{left - 6}" y="{y(pct) + 4:.1f}" text-anchor="end">{pct}%</text>')
    for level in levels:
        if level % 5 == 0:
            parts.append(f'<text x="{x(level):.1f}" y="{h - bottom + 16}" '
                         f'text-anchor="middle">{level}</text>')
    parts.append(f'<text x="{(left + w - right) / 2}" y="{h - 12}" text-anchor="middle">'
                 f'level (time used, % of the level\'s countdown)</text>')
    series = [("fast", "#888888", "fast"), ("human", "#d04030", "human"),
              ("humanb", "#3060c0", "human, boosters (alone)")]
    for i, (name, colour, label) in enumerate(series):
        pts = [(x(l), y(share(runs[name][l]))) for l in levels
               if share(runs[name].get(l)) is not None]
        dash = ' stroke-dasharray="5,4"' if name == "humanb" else ""
        parts.append('<polyline fill="none" stroke="{}" stroke-width="2"{} points="{}"/>'.format(
            colour, dash, " ".join(f"{px:.1f},{py:.1f}" for px, py in pts)))
        lx = left + 10 + i * 150
        parts.append(f'<line x1="{lx}" x2="{lx + 24}" y1="{top - 12}" y2="{top - 12}" '
                     f'stroke="{colour}" stroke-width="2"{dash}/>')
        parts.append(f'<text x="{lx + 30}" y="{top - 8}">{label}</text>')
    parts.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--tripile", default=os.path.join(ROOT, "build", "app", "tripile"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--levels", default="0-49")
    ap.add_argument("--jobs", type=int, default=4, help="autoplayer processes at a time")
    ap.add_argument("--from-dir")
    ap.add_argument("--to-dir")
    ap.add_argument("--doc", default=os.path.join(ROOT, "docs", "levels.md"))
    ap.add_argument("--svg", default=os.path.join(ROOT, "docs", "levels-balance.svg"))
    args = ap.parse_args()
    texts = read_dir(args.from_dir) if args.from_dir else run_all(args)
    if args.to_dir:
        write_dir(args.to_dir, texts)
    runs = {name: parse_lines(text) for name, text in texts.items()}
    if not runs["human"]:
        sys.exit("levels-table.py: the autoplayer reported no level")
    text = table(runs, read_layouts())
    doc = open(args.doc, encoding="utf-8").read()
    if BEGIN not in doc or END not in doc:
        sys.exit(f"levels-table.py: {args.doc} has no {BEGIN} ... {END} markers")
    head, rest = doc.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(args.doc, "w", encoding="utf-8") as f:
        f.write(head + BEGIN + "\n" + text + "\n" + END + tail)
    svg(runs, args.svg)
    print(text)
    for line in outside_band(runs):
        print("levels-table.py: " + line, file=sys.stderr)


if __name__ == "__main__":
    main()
