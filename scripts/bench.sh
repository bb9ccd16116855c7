#!/usr/bin/env bash
# Builds the game and its benchmarks (Release) into build-bench/ (or $BENCH_DIR), runs every
# measurement of docs/performance.md and prints a summary table against the budgets. Windowed
# runs use $DISPLAY, or a private Xvfb when there is none. Raw results stay in $BENCH_DIR/results.
# REPS (default 5) sets the repetitions of the quick benchmarks; the play ones run 3 times, and
# so does each timed autoplayer run (its median counts). JOBS: the build's jobs (default: all).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${BENCH_DIR:-$root/build-bench}"
reps="${REPS:-5}"
out="$dir/results"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

need() {  # a Debian package for a tool the measurements use, installed when missing
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "Installing $2"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$2" \
    >/dev/null 2>&1 || echo "($2 could not be installed; going on without it)"
}

"$root/scripts/setup.sh"
need Xvfb xvfb
[ -x /usr/bin/time ] || need time time

echo "== build (Release) into $dir"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRIPILE_BENCH=ON \
  -DTRIPILE_TESTS=OFF >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" >/dev/null
rm -rf "$out"
mkdir -p "$out"
tmp="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
fi

gbench() {  # name, repetitions, extra arguments
  local name="$1" r="$2"
  shift 2
  echo "-- $name"
  "$dir/bench/$name" --benchmark_repetitions="$r" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" \
    >"$out/$name.txt" 2>"$out/$name.log"
}

cut -d' ' -f1-3 /proc/loadavg >"$out/load_before.txt"
echo "== benchmarks"
gbench bench_scene "$reps"
gbench bench_flow "$reps"
gbench bench_packs "$reps"
gbench bench_sheet "$reps"
gbench bench_sound "$reps"
gbench bench_pile "$reps"
gbench bench_physics "$reps"
gbench bench_play 3
gbench bench_render 3

echo "-- start-up phases"
for i in $(seq "$reps"); do
  "$dir/bench/bench_startup" --benchmark_out="$out/startup_$i.json" --benchmark_out_format=json \
    >/dev/null 2>>"$out/bench_startup.log"
done

echo "-- start-up to the first frame, against the floor"
# Each process is timed from its start to the line it prints when its first frame is shown, and
# to its exit (the teardown is the difference); the game and the floor take turns, so the load
# of the machine weighs on both alike.
python3 - "$out/startup.json" "$dir/bench/floor" "$dir/app/tripile" --exit-after-first-frame \
  --data-dir "$tmp/data" <<'EOF2'
import json, statistics, subprocess, sys, time
out, floor, game = sys.argv[1], [sys.argv[2]], sys.argv[3:]

def once(cmd):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    first = None
    for line in p.stdout:
        if first is None and "First frame shown" in line:
            first = time.perf_counter() - start
    p.wait()
    if first is None or p.returncode != 0:
        sys.exit(f"{cmd[0]}: no first frame (exit {p.returncode})")
    return first, time.perf_counter() - start

results = {"tripile": [], "floor": []}
for i in range(12):
    for name, cmd in (("tripile", game), ("floor", floor)):
        r = once(cmd)
        if i >= 2:
            results[name].append(r)
json.dump({name: {"first_frame_s": [r[0] for r in rs], "exit_s": [r[1] for r in rs]}
           for name, rs in results.items()}, open(out, "w"))
EOF2

echo "-- peak memory of a headless run"
/usr/bin/time -v "$dir/app/tripile" --headless --level 49 --seconds 10 --data-dir "$tmp/mem" \
  >/dev/null 2>"$out/memory.txt"

autoplay() {  # name, levels: the whole process timed, three runs (the same play each time)
  local start end
  : >"$out/autoplay_$1_wall.txt"
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$dir/app/tripile" --headless --autoplay --levels "$2" --seed 1 >"$out/autoplay_$1.txt" \
      2>"$out/autoplay_$1.log"
    end=$(date +%s.%N)
    echo "$start $end" >>"$out/autoplay_$1_wall.txt"
  done
}
echo "-- the autoplayer: levels 20 to 29, and the largest level"
autoplay 20_29 20-29
autoplay 49 49-49
cut -d' ' -f1-3 /proc/loadavg >"$out/load_after.txt"

echo
python3 - "$out" <<'EOF' | tee "$out/summary.txt"
import glob, json, os, re, statistics, sys

out = sys.argv[1]
UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

def median_row(bench, name):
    data = json.load(open(os.path.join(out, bench + ".json")))
    rows = [b for b in data["benchmarks"] if b.get("run_name", b["name"]).startswith(name)]
    med = [b for b in rows if b.get("aggregate_name") == "median"] or rows
    return med[0]

def ms(bench, name):
    b = median_row(bench, name)
    return b["real_time"] * UNIT[b.get("time_unit", "ns")]

def counter(bench, name, key):
    return median_row(bench, name)[key]

rows = []
def add(what, value, unit, budget=None, ok=None):
    verdict = "-" if ok is None else ("pass" if ok else "MISS")
    rows.append((what, f"{value:.3f} {unit}" if isinstance(value, float) else f"{value} {unit}",
                 budget or "report", verdict))

pools = ms("bench_scene", "BuildPools")
add("1. build all pools", pools, "ms", "<= 30 ms", pools <= 30)
add("   (whole headless start-up)", ms("bench_scene", "SessionStart"), "ms")
spawn = ms("bench_scene", "ClearAndSpawnLargestLevel")
add("2. ClearField + SpawnLevel, level 49", spawn, "ms", "<= 1 ms", spawn <= 1)
step = ms("bench_pile", "SettledPileStep")
add("3. settled pile, one step", step, "ms", "<= 1 ms", step <= 1)
worst = counter("bench_pile", "SettledPileWorstOf600", "max_ms")
add("   worst of 600 steps", worst, "ms", "<= 3 ms", worst <= 3)
add("   (pour: median step)", counter("bench_pile", "PourSteps/1", "median_ms"), "ms")
pour = counter("bench_pile", "PourSteps/1", "max_ms")
add("   pour: worst step", pour, "ms", "<= 3 ms", pour <= 3)
add("   (pour: worst step, every pair searched)", counter("bench_pile", "PourSteps/0", "max_ms"),
    "ms")
add("   (pour: median step, every pair searched)",
    counter("bench_pile", "PourSteps/0", "median_ms"), "ms")
parse = ms("bench_sheet", "ParseFiftyLevels") * 1000
add("   (engine alone: settled step)", ms("bench_physics", "BM_StepSettledPile"), "ms")
add("   (engine alone: first second of pour)", ms("bench_physics", "BM_StepPouringPile"), "ms")
add("4. ParseLevels, 50 levels", parse, "us", "<= 100 us", parse <= 100)

su = json.load(open(os.path.join(out, "startup.json")))
game_ms = statistics.median(su["tripile"]["first_frame_s"]) * 1000
floor_ms = statistics.median(su["floor"]["first_frame_s"]) * 1000
add("5. start-up to first frame (process start)", game_ms, "ms", "<= 400 ms", game_ms <= 400)
add("   floor (bare window + GL, same run)", floor_ms, "ms")
add("   start-up / floor", game_ms / floor_ms, "x", "<= 2x", game_ms <= 2 * floor_ms)
teardown = statistics.median(e - f for e, f in zip(su["tripile"]["exit_s"],
                                                   su["tripile"]["first_frame_s"])) * 1000
add("   (teardown after the first frame)", teardown, "ms")
phases = {}
for f in sorted(glob.glob(os.path.join(out, "startup_*.json"))):
    b = json.load(open(f))["benchmarks"][0]
    for k, v in b.items():
        if k.endswith("_ms"):
            phases.setdefault(k, []).append(v)
for k in ("window_ms", "renderer_ms", "session_ms", "first_draw_ms", "swap_ms", "start_steps_ms"):
    if k in phases:
        add(f"   (phase {k[:-3]}{', after the first frame' if k == 'start_steps_ms' else ''})",
            statistics.median(phases[k]), "ms")

text = open(os.path.join(out, "memory.txt")).read()
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1)) / 1024
add("6. peak memory, headless level 49", rss, "MB", "<= 150 MB", rss <= 150)

def autoplay(name):
    lines = [json.loads(l) for l in open(os.path.join(out, f"autoplay_{name}.txt"))
             if l.startswith("{")]
    walls = [float(e) - float(s) for s, e in
             (l.split() for l in open(os.path.join(out, f"autoplay_{name}_wall.txt")) if l.strip())]
    won = sum(1 for l in lines if l["result"] == "won")
    game = sum(l["timeUsed"] for l in lines)
    return game / statistics.median(walls), won, len(lines), game

speed, won, played, game = autoplay("20_29")
add(f"7. autoplayer, levels 20-29 ({won} of {played} won, {game:.0f} s of game)", speed,
    "x real time", ">= 150x", speed >= 150)
speed, won, played, game = autoplay("49")
add(f"   autoplayer, level 49 ({won} of {played} won, {game:.0f} s of game)", speed,
    "x real time", ">= 50x", speed >= 50)
add("   (first 10 s of level 49, in process)",
    counter("bench_play", "AutoplayerSpeed", "game_s_per_real_s"), "x real time")
fmed = counter("bench_play", "FrameWhileTapping", "median_ms")
fp99 = counter("bench_play", "FrameWhileTapping", "p99_ms")
add("   frame while tapping (from rest), median", fmed, "ms", "<= 0.5 ms", fmed <= 0.5)
add("   frame while tapping (from rest), p99", fp99, "ms", "<= 2 ms", fp99 <= 2)
awake = counter("bench_play", "FrameWhileTapping", "awake_median")
add("   (awake bodies while tapping)", awake, "of 180")
frame_ms = ms("bench_render", "GameFrame/540/960/-1/-1")
add("8. drawn frame, level 49 mid-play, 540x960", frame_ms, "ms", "<= 30 ms", frame_ms <= 30)
add("   drawn frame, level 49 mid-play, 1080x1920", ms("bench_render", "GameFrame/1080/1920/-1/-1"),
    "ms")
for args, what in (("0/1024", "no multisampling, shadows"), ("4/0", "4x, no shadows"),
                   ("0/0", "neither")):
    add(f"   (540x960, high quality, {what})", ms("bench_render", f"GameFrame/540/960/{args}"), "ms")
switch = ms("bench_flow", "ScreenSwitchIntoLargestLevel")
add("10. screen switch into level 49 (clear, build, HUD)", switch, "ms", "<= 2 ms", switch <= 2)
menu = ms("bench_flow", "MenuFrame")
add("    one menu frame of logic", menu, "ms", "<= 0.3 ms", menu <= 0.3)
build = ms("bench_packs", "BuildAndOpenPacksScreen")
add("11. packs screen built, started and opened", build, "ms", "<= 2 ms", build <= 2)
opened = ms("bench_packs", "OpenPacksFromTheMenu")
add("    packs screen opened from the menu, first frame", opened, "ms", "<= 2 ms", opened <= 2)
scroll = ms("bench_packs", "ScrollPacksFrame")
add("    a frame dragging the packs list (logic and quads)", scroll, "ms", "<= 1 ms", scroll <= 1)
drawn = ms("bench_packs", "ScrollPacksDrawnFrame/1")
add("    the same frame drawn, 540x960", drawn, "ms", "<= 30 ms", drawn <= 30)
add("    (the menu's frame drawn without it)", ms("bench_packs", "ScrollPacksDrawnFrame/0"), "ms")
settle = counter("bench_pile", "PileSettleTime", "settle_s")
add("9. level 49 pile at rest after spawn", settle, "s game", "(2 s)", 0 <= settle <= 2)

load = [open(os.path.join(out, f"load_{t}.txt")).read().strip() for t in ("before", "after")]
print(f"load average (1, 5, 15 min) before: {load[0]}; after: {load[1]}")
w = [max(len(r[i]) for r in rows + [("measure", "figure", "budget", "")]) for i in range(4)]
print(f"{'measure':<{w[0]}}  {'figure':>{w[1]}}  {'budget':<{w[2]}}  result")
for r in rows:
    print(f"{r[0]:<{w[0]}}  {r[1]:>{w[1]}}  {r[2]:<{w[2]}}  {r[3]}")
EOF
