#!/usr/bin/env bash
# The long soak, not part of CI: builds the sanitizer build (build-asan, AddressSanitizer and
# UndefinedBehaviorSanitizer) and for MINUTES (default 10) runs, side by side:
#   - the randomised transition test over many seeds, in shards over the cores, each shard taking
#     the next block of seeds until the time is up (the blocks under way are finished);
#   - the autoplayer over all levels with several seeds, one run after another on one data
#     folder, checking the store after each run: SQLite's integrity check, every progress key in
#     its range, and none of them going back.
# At the end it prints how many seeds and runs were made, and every failing seed with the
# actions it took and the broken rule or the sanitizer's report. Exit status 0 when nothing
# failed, 1 when something did, 2 for a bad argument.
#
#   scripts/soak.sh [MINUTES]
#
# From the environment (a value that cannot be used is named and the default is kept):
#   SOAK_SHARDS          transition processes at once (default: half the cores)
#   SOAK_STEPS           actions per seed (default 140)
#   SOAK_FIRST_SEED      the first seed (default 1)
#   SOAK_SEEDS           at most this many seeds, then the transition shards stop (default: no
#                        limit but the time); SOAK_SEEDS=2000 runs seeds FIRST..FIRST+1999
#   SOAK_BLOCK           seeds a shard takes at a time (default 10)
#   SOAK_AUTOPLAY_SEEDS  the autoplayer's seeds, taken in turn (default "1 2 3 4 5 6 7"); every
#                        other run spends boosters; empty: no autoplayer runs
#   SOAK_DIR             where the logs and the data folder go (default: a new folder in /tmp)
#   JOBS                 build jobs (scripts/build.sh)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "${#minutes}" -gt 5 ] || [ "$minutes" -lt 1 ] ||
  [ "$minutes" -gt 10080 ]; then
  echo "soak.sh: MINUTES expects a whole number from 1 to 10080; \"${minutes:0:40}\" is not one" >&2
  exit 2
fi
if ! command -v sqlite3 >/dev/null 2>&1; then
  echo "soak.sh: sqlite3 is not installed (apt-get install sqlite3); it checks the store" >&2
  exit 2
fi

# A whole number from LOW to HIGH from the variable NAME, else DEFAULT with a warning.
setting() {
  local name="$1" default="$2" low="$3" high="$4"
  local value="${!name:-}"
  if [ -z "$value" ]; then
    echo "$default"
  elif [[ "$value" =~ ^[0-9]{1,10}$ ]] && [ "$((10#$value))" -ge "$low" ] &&
    [ "$((10#$value))" -le "$high" ]; then
    echo "$((10#$value))"
  else
    echo "soak.sh: $name=\"${value:0:40}\" is not a whole number from $low to $high; using $default" >&2
    echo "$default"
  fi
}
cores="$(nproc)"
shards="$(setting SOAK_SHARDS "$((cores / 2 > 0 ? cores / 2 : 1))" 1 256)"
steps="$(setting SOAK_STEPS 140 1 100000)"
first_seed="$(setting SOAK_FIRST_SEED 1 0 4000000000)"
max_seeds="$(setting SOAK_SEEDS 0 0 100000000)"
block="$(setting SOAK_BLOCK 10 1 100000)"
autoplay_seeds="${SOAK_AUTOPLAY_SEEDS-1 2 3 4 5 6 7}"
for s in $autoplay_seeds; do
  if ! [[ "$s" =~ ^[0-9]{1,9}$ ]]; then
    echo "soak.sh: SOAK_AUTOPLAY_SEEDS holds \"${s:0:40}\", not a seed; using 1 2 3 4 5 6 7" >&2
    autoplay_seeds="1 2 3 4 5 6 7"
    break
  fi
done
out="${SOAK_DIR:-}"
if [ -z "$out" ]; then out="$(mktemp -d /tmp/tripile-soak-XXXXXX)"; fi
mkdir -p "$out" || exit 2

echo "== build-asan"
if ! "$root/scripts/build.sh" "$root/build-asan" -DTRIPILE_SANITIZE=ON -DTRIPILE_BENCH=OFF \
  -DTRIPILE_TESTS=ON >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log"
  echo "soak.sh: the build failed; its log is $out/build.log" >&2
  exit 1
fi
tests="$root/build-asan/tests/tripile_tests"
game="$root/build-asan/app/tripile"

# A sanitizer's report ends the process with its own status, so it is told from a broken rule
# (status 1) or a level the autoplayer did not win.
export ASAN_OPTIONS="detect_leaks=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=86"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Two threads search a step's contacts, so the shared-out search runs under the sanitizers too
# (the contacts come out the same for any number).
export TRIPILE_PHYSICS_THREADS="${TRIPILE_PHYSICS_THREADS:-2}"

start="$(date +%s)"
deadline=$((start + minutes * 60))
echo 0 >"$out/next-block"

# The next block of seeds, "FIRST LAST", or nothing when the seeds asked for are all taken.
take_block() {
  (
    flock 9
    local n
    n="$(cat "$out/next-block")"
    local a=$((first_seed + n * block))
    local z=$((a + block - 1))
    if [ "$max_seeds" -gt 0 ]; then
      local end=$((first_seed + max_seeds - 1))
      [ "$a" -gt "$end" ] && exit 0
      [ "$z" -gt "$end" ] && z="$end"
    fi
    echo $((n + 1)) >"$out/next-block"
    echo "$a $z"
  ) 9>"$out/next-block.lock"
}

transition_shard() {
  local shard="$1"
  while [ "$(date +%s)" -lt "$deadline" ]; do
    local range
    range="$(take_block)"
    [ -z "$range" ] && break
    local a="${range% *}" z="${range#* }"
    while [ "$a" -le "$z" ]; do
      local log="$out/transition-$a-$z.log"
      if TRIPILE_TRANSITION_SEEDS="$a-$z" TRIPILE_TRANSITION_STEPS="$steps" \
        TRIPILE_TRANSITION_TRACE=1 "$tests" --gtest_filter='Transitions.Random*' >"$log" 2>&1; then
        echo "$a $z ok" >>"$out/blocks.$shard"
        rm -f "$log"
        break
      fi
      local status=$?
      if grep -q '^\[==========\] 1 test from 1 test suite ran' "$log"; then
        echo "$a $z failed $status" >>"$out/blocks.$shard"
        break
      fi
      # The run stopped in the middle of a seed: the block's seeds after it run on their own.
      local stopped
      stopped="$(sed -n 's/^seed \([0-9]*\) starts$/\1/p' "$log" | tail -n 1)"
      [ -n "$stopped" ] || stopped="$z"
      mv "$log" "$out/transition-$a-$stopped.log"
      echo "$a $stopped failed $status" >>"$out/blocks.$shard"
      a=$((stopped + 1))
    done
  done
}

# The stored whole numbers, "key value" a line.
store_ints() {
  sqlite3 -separator ' ' "$1" "select key, value from prefs where kind = 'int' order by key"
}

# Whether the key of check_store's `now` lies within LOW..HIGH (a missing key reads 0).
in_range() {
  local k="$1" low="$2" high="$3" v="${now[$1]:-0}"
  if ! [[ "$v" =~ ^-?[0-9]{1,19}$ ]] || [ "$v" -lt "$low" ] || [ "$v" -gt "$high" ]; then
    echo "$k is ${v:0:40}, outside $low..$high"
  fi
}

# Checks the store after an autoplayer run that won `won` levels; `before` holds the last run's
# values. Prints one line per fault.
check_store() {
  local db="$1" before="$2" won="$3"
  local integrity
  integrity="$(sqlite3 "$db" 'pragma integrity_check' 2>&1)"
  [ "$integrity" = "ok" ] || echo "integrity check: $integrity"
  local -A now=() was=()
  local key value
  while read -r key value; do now[$key]="$value"; done < <(store_ints "$db")
  if [ -n "$before" ]; then
    while read -r key value; do was[$key]="$value"; done <"$before"
  fi
  in_range Money 0 2147483647
  in_range Lives 0 5
  in_range CurrentLevel 0 1000001
  in_range Helper 0 4
  in_range daily_bonus_1 0 6
  for k in Magnet Undo Mix Freeze; do in_range "$k" 0 2147483647; done
  for k in Tuta FirstGame NoAds StarterPack MagnetF UndoF MixF FreezeF; do in_range "$k" 0 1; done
  # The autoplayer starts at level 0 and stops at the first level it cannot win.
  [ "${now[CurrentLevel]:-0}" = "$won" ] ||
    echo "CurrentLevel is ${now[CurrentLevel]:-0} after $won levels won from level 0"
  # What was earned is never taken back.
  local k
  for k in CompleteLevels CompleteThreeStarLevels LoseLevels SpendCoins \
    CompleteLevels_TargetIndex CompleteThreeStarLevels_TargetIndex LoseLevels_TargetIndex \
    SpendCoins_TargetIndex MagnetUsed UndoUsed MixUsed FreezeUsed Tuta FirstGame Helper NoAds \
    StarterPack MagnetF UndoF MixF FreezeF; do
    in_range "$k" 0 2147483647
    if [ -n "$before" ] && [ "${now[$k]:-0}" -lt "${was[$k]:-0}" ]; then
      echo "$k went back from ${was[$k]:-0} to ${now[$k]:-0}"
    fi
  done
  # Each win counts once, when its victory popup grades it: the run ends at its last win, before
  # that popup opens.
  if [ -n "$before" ]; then
    local gained=$((${now[CompleteLevels]:-0} - ${was[CompleteLevels]:-0}))
    if [ "$gained" -lt $((won > 0 ? won - 1 : 0)) ] || [ "$gained" -gt "$won" ]; then
      echo "CompleteLevels gained $gained in a run that won $won levels"
    fi
  fi
}

autoplay_loop() {
  local data="$out/autoplay-data"
  mkdir -p "$data"
  local run=0 before=""
  # Until the time is up, or the seeds asked for are all run.
  going() { [ "$(date +%s)" -lt "$deadline" ] && [ ! -e "$out/transition-done" ]; }
  while going; do
    for seed in $autoplay_seeds; do
      going || break
      run=$((run + 1))
      local extra=()
      [ $((run % 2)) -eq 0 ] && extra=(--boosters)
      local log="$out/autoplay-$run"
      "$game" --headless --autoplay --levels 0-49 --seed "$seed" "${extra[@]}" \
        --data-dir "$data" >"$log.out" 2>"$log.err"
      local status=$?
      local won
      won="$(sed -n 's/^won \([0-9]*\) of [0-9]*$/\1/p' "$log.out" | tail -n 1)"
      local faults=""
      if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        faults="the run ended with status $status"$'\n'
      fi
      if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log.err"; then
        faults+="$(grep -m 1 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log.err")"$'\n'
      fi
      if [ -z "$won" ]; then
        faults+="no \"won N of M\" line"$'\n'
        won=0
      fi
      faults+="$(check_store "$data/prefs.sqlite3" "$before" "$won")"
      store_ints "$data/prefs.sqlite3" >"$log.store"
      before="$log.store"
      local what="run $run: --seed $seed ${extra[*]}: won $won of 50"
      if [ -n "${faults//$'\n'/}" ]; then
        printf '%s\n%s\n' "$what" "$faults" >>"$out/autoplay-failed"
      else
        echo "$what" >>"$out/autoplay-ok"
        rm -f "$log.out" "$log.err"
      fi
    done
  done
}

pids=()
stop() {
  echo "soak.sh: stopped; finishing the report" >&2
  for pid in "${pids[@]}"; do
    pkill -TERM -P "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
  done
}
trap stop INT TERM

echo "== soak for $minutes min: transition test at $steps steps in $shards shards from seed" \
  "$first_seed$([ "$max_seeds" -gt 0 ] && echo ", at most $max_seeds seeds")," \
  "autoplayer seeds: ${autoplay_seeds:-none}; logs in $out"
for ((i = 0; i < shards; ++i)); do
  transition_shard "$i" &
  pids+=($!)
done
autoplay_pid=""
if [ -n "$autoplay_seeds" ]; then
  autoplay_loop &
  autoplay_pid=$!
  pids+=("$autoplay_pid")
fi
# The shards, then the autoplayer's run under way.
for ((i = 0; i < shards; ++i)); do wait "${pids[$i]}"; done
touch "$out/transition-done"
[ -n "$autoplay_pid" ] && wait "$autoplay_pid"
trap - INT TERM
wait
elapsed=$(($(date +%s) - start))

# ---- the report ----
failed=0
seeds=0
cat "$out"/blocks.* 2>/dev/null | sort -n >"$out/blocks"
while read -r a z result _; do
  seeds=$((seeds + z - a + 1))
done <"$out/blocks"
last_seed=$(awk 'BEGIN { m = -1 } { if ($2 > m) m = $2 } END { print m }' "$out/blocks")
echo
echo "== transition test: $seeds seeds ($first_seed-$last_seed) at $steps steps in" \
  "$((elapsed / 60)) min $((elapsed % 60)) s"
while read -r a z result status; do
  [ "$result" = "failed" ] || continue
  log="$out/transition-$a-$z.log"
  if grep -q ' broke a rule$' "$log"; then
    # A broken rule: the test names the seed, the rule, the actions and the replay.
    grep -B 6 -A 2 ' broke a rule$' "$log" |
      grep -E 'Which is:|broke a rule|^actions:|^replay:' | sed 's/^ *Which is: /  /'
    failed=$((failed + $(grep -c ' broke a rule$' "$log")))
  fi
  if ! grep -q '^\[==========\] 1 test from 1 test suite ran' "$log"; then
    # The run stopped on its own (a sanitizer's report, a crash): the last seed it started, the
    # actions that seed took, and the report.
    seed="$(sed -n 's/^seed \([0-9]*\) starts$/\1/p' "$log" | tail -n 1)"
    echo "seed ${seed:-?} stopped the run (status $status) after these actions"
    echo "actions: $(sed -n "s/^seed ${seed:-x} step \\([0-9]*\\): \\(.*\\)$/\\1 \\2/p" "$log" |
      paste -sd ',' | sed 's/,/, /g')"
    grep -m 1 -A 12 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" || tail -n 12 "$log"
    echo "replay: TRIPILE_TRANSITION_SEEDS=${seed:-?} TRIPILE_TRANSITION_STEPS=$steps" \
      "build-asan/tests/tripile_tests --gtest_filter='Transitions.Random*'"
    failed=$((failed + 1))
  fi
  echo "(log: $log)"
done <"$out/blocks"

if [ -n "$autoplay_seeds" ]; then
  ok_runs=$( (wc -l <"$out/autoplay-ok") 2>/dev/null || echo 0)
  bad_runs=0
  [ -f "$out/autoplay-failed" ] && bad_runs=$(grep -c '^run ' "$out/autoplay-failed")
  echo "== autoplayer: $((ok_runs + bad_runs)) runs of levels 0-49 on one data folder, the store" \
    "checked after each: $bad_runs with faults"
  [ -f "$out/autoplay-failed" ] && cat "$out/autoplay-failed"
  failed=$((failed + bad_runs))
fi

if [ "$failed" -gt 0 ]; then
  echo "== $failed failed; logs in $out"
  exit 1
fi
echo "== nothing failed"
[ -z "${SOAK_DIR:-}" ] && rm -rf "$out"
exit 0
