#!/usr/bin/env bash
# Installs what is missing, builds everything (the game, tests, benchmarks), and runs every check:
# the include rule, the format, the suite, the install, clang-tidy, the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, each fuzz target for a short while, and the web build played in
# headless Chromium (scripts/web.sh --test).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" test
jobs="$(nproc)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Warnings are errors in CI.
werror=()
if [ "${CI:-}" = "true" ]; then werror=(-DTRIPILE_WERROR=ON); fi

echo "== game/ and content/ include no platform header"
"$root/scripts/check-includes.sh"
echo "== the sources follow .clang-format"
"$root/scripts/check-format.sh"

echo "== build"
# The tests and benchmarks are asked for by name: play.sh may have made build/ without them.
"$root/scripts/build.sh" "$root/build" -DTRIPILE_TESTS=ON -DTRIPILE_BENCH=ON "${werror[@]}"
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600)
echo "== install"
"$root/scripts/check-install.sh" "$root/build"
echo "== clang-tidy"
"$root/scripts/check-tidy.sh" "$root/build"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-asan" -DTRIPILE_SANITIZE=ON -DTRIPILE_BENCH=OFF
# The GL driver frees a few hundred bytes only after it has unloaded itself, so LeakSanitizer
# cannot tell whose they were: the tests that open a GL context run without leak checks.
gl_tests='Pictures|OffscreenRender|WindowRun'
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$jobs" --timeout 900 -E "$gl_tests")
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 900 -R "$gl_tests")

echo "== fuzz targets"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" -DTRIPILE_FUZZ=ON \
  -DTRIPILE_TESTS=OFF -DTRIPILE_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
for f in "$root"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  echo "-- $(basename "$f")"
  "$f" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=4096 -print_final_stats=0 2>&1 | tail -n 2
done
echo "== the web build, played in headless Chromium"
"$root/scripts/web.sh" --test
echo "all tests passed"
