#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build (with the end-to-end runs under a virtual
# X display), the AddressSanitizer + UndefinedBehaviorSanitizer build, the armel cross-build (its
# battle runner checked against the plain build's under qemu-arm), the ThreadSanitizer build of
# the mixer's tests, the short soak runs of the battle runner in all three native builds, and a
# short run of every fuzzing harness.
#
#   bash scripts/test.sh            everything (what CI runs)
#   bash scripts/test.sh --quick    the plain build, its tests but the 20-minute demonstrations,
#                                   with the end-to-end runs, and the benchmark once: the loop for
#                                   whoever changes the code
#
# Work that mostly waits goes on beside work that computes: the armel sysroot is fetched while
# the plain build compiles, and the end-to-end runs (real time, each on a display of its own)
# play side by side while the sanitizer build compiles (with --quick: while the plain tests run),
# at a lower priority than they. ROTORFRONT_JOBS sets the build and test jobs (default: every
# core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
quick=0
case "${1:-}" in
  "") ;;
  --quick) quick=1 ;;
  *) echo "usage: bash scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
bash "$root/scripts/setup.sh"
# A new build folder is made for Ninja (setup.sh installs it), which builds the targets asked for
# side by side, a test's objects beside the library's, where make builds one target after
# another; a folder made for another generator keeps it. The scripts started below inherit it.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
jobs="${ROTORFRONT_JOBS:-$(nproc)}"
logs="$root/build/logs"
mkdir -p "$logs"
# A step that fails stops the run; whatever still runs behind it stops too.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

build() {  # folder, extra cmake arguments...
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTORFRONT_WERROR=ON "$@" >/dev/null
}

# Steps in the background print into a log of their own, shown whole when they are waited for.
behind() {  # name, command...
  local name="$1"; shift
  "$@" >"$logs/$name.log" 2>&1 &
}
finish() {  # name, pid
  local status=0
  wait "$2" || status=$?
  cat "$logs/$1.log"
  [ "$status" = 0 ] || { echo "FAILED: $1 (exit status $status)"; exit 1; }
}

# The plain build's tests but the end-to-end runs, and the battle benchmark once, a handful of
# frames per scenario (and once from a relative data folder): it runs, it is not timed.
# Arguments: one more label to leave out ("" for none), then a command to start ctest under.
plain_tests() {
  local leave_out="e2e${1:+|$1}"; shift
  echo "== plain tests"
  (cd "$root/build" && "$@" ctest -j"$jobs" --output-on-failure -LE "$leave_out")
  "$root/build/bench/battle_bench" --startup 1 --warmup 2 --frames 3 --audio both >/dev/null
  "$root/build/bench/battle_bench_diag" --startup 1 --warmup 2 --frames 3 --audio closed >/dev/null
  # A data folder named relative to where the benchmark is started.
  (cd "$root/build" && bench/battle_bench --data data --scenario demo0 --startup 0 --warmup 2 --frames 3 \
    --audio closed >/dev/null)
}

if [ "$quick" = 0 ]; then
  behind armel-sysroot bash "$root/scripts/cross-armel.sh" --sysroot
  sysroot=$!
fi

echo "== plain build"
build "$root/build"
cmake --build "$root/build" -j"$jobs"
# A test binary's tests are listed when ctest first reads them after the binary was built. Two
# ctest runs that list them at once can read a half-written list and leave tests out without a
# word, so they are listed here, before the runs that overlap.
ctest --test-dir "$root/build" -N >/dev/null

echo "== end-to-end runs (behind the next step)"
# The real binaries under virtual displays: each press waits for the picture to change.
behind e2e ctest --test-dir "$root/build" -j4 --output-on-failure -L e2e
e2e=$!

if [ "$quick" = 1 ]; then
  # The 20-minute demonstrations (label demo), the longest of the plain tests, are left to the
  # full command.
  plain_tests demo nice -n 10
  echo "== end-to-end runs"
  finish e2e "$e2e"
  echo "== quick tests passed"
  exit 0
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
build "$root/build-asan" -DROTORFRONT_SANITIZE=address
nice -n 10 cmake --build "$root/build-asan" -j"$jobs" --target rotorfront_tests rotorfront_tests_diag \
  rotorfront_mixer_tests rotorfront_mixer_tests_diag rotorfront_seam_tests assetgen_tests battle_runner data

echo "== end-to-end runs"
finish e2e "$e2e"

plain_tests ""

echo "== AddressSanitizer + UndefinedBehaviorSanitizer tests"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest -j"$jobs" --output-on-failure -LE e2e)

echo "== armel cross-build"
finish armel-sysroot "$sysroot"
# The short form: no armel data folder (its generator would run for minutes under qemu-arm).
ROTORFRONT_NATIVE_BUILD="$root/build" ROTORFRONT_JOBS="$jobs" bash "$root/scripts/cross-armel.sh" --ci

echo "== ThreadSanitizer build (the mixer's tests)"
build "$root/build-tsan" -DROTORFRONT_SANITIZE=thread
cmake --build "$root/build-tsan" -j"$jobs" --target rotorfront_mixer_tests battle_runner data
# Every test that opens the mixer is in that binary (its file's name ends in _mixer_test.cpp);
# tests/support/mixer_guard.cpp fails any other that tries.
(cd "$root/build-tsan" && TSAN_OPTIONS=halt_on_error=1 ctest -j"$jobs" --output-on-failure -L mixer)

# The fuzzers' build and runs beside the soak runs, which keep only a few cores busy.
behind fuzz bash "$root/scripts/fuzz.sh" -j "$jobs"
fuzz=$!

# An hour of demonstration on one map under ASan+UBSan, a short audio battle under TSan, and the
# same digests in all three builds; scripts/soak.sh without --short plays every map.
echo "== soak runs (short)"
bash "$root/scripts/soak.sh" --short --jobs "$jobs"

echo "== fuzzing (each harness a few seconds, side by side)"
finish fuzz "$fuzz"
