#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build (with the end-to-end runs under a virtual
# X display), the AddressSanitizer + UndefinedBehaviorSanitizer build, the armel cross-build (its
# battle runner checked against the plain build's under qemu-arm), the ThreadSanitizer build of
# the audio tests, the short soak runs of the battle runner in all three native builds, and a
# short run of every fuzzing harness.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
jobs="$(nproc)"

build() {  # folder, extra cmake arguments...
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTORFRONT_WERROR=ON "$@" >/dev/null
}

echo "== plain build"
build "$root/build" -DROTORFRONT_BENCH=ON
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest -j"$jobs" --output-on-failure -LE e2e)
# The real binaries under a virtual display, one at a time: each press waits for the picture to change.
(cd "$root/build" && ctest --output-on-failure -L e2e)
# The battle benchmark once, a handful of frames per scenario: it runs, it is not timed.
"$root/build/bench/battle_bench" --startup 1 --warmup 2 --frames 3 --audio both >/dev/null
"$root/build/bench/battle_bench_diag" --startup 1 --warmup 2 --frames 3 --audio closed >/dev/null

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
build "$root/build-asan" -DROTORFRONT_SANITIZE=address -DROTORFRONT_BENCH=ON
cmake --build "$root/build-asan" -j"$jobs" --target rotorfront_tests rotorfront_tests_diag rotorfront_seam_tests assetgen_tests \
  battle_runner data
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest -j"$jobs" --output-on-failure -LE e2e)

echo "== armel cross-build"
# The short form: no armel data folder (its generator would run for minutes under qemu-arm).
ROTORFRONT_NATIVE_BUILD="$root/build" ROTORFRONT_JOBS="$jobs" bash "$root/scripts/cross-armel.sh" --ci

echo "== ThreadSanitizer build (audio)"
build "$root/build-tsan" -DROTORFRONT_SANITIZE=thread -DROTORFRONT_BENCH=ON
cmake --build "$root/build-tsan" -j"$jobs" --target rotorfront_tests battle_runner data
# Every test that opens the mixer is in a suite named Audio... (a parameterised one after its
# instantiation's "Name/"); tests/support/mixer_guard.cpp fails any other that tries.
(cd "$root/build-tsan" && TSAN_OPTIONS=halt_on_error=1 ctest -j"$jobs" --output-on-failure -R '^plain\.([A-Za-z]+/)?Audio')

# An hour of demonstration on one map under ASan+UBSan, a short audio battle under TSan, and the
# same digests in all three builds; scripts/soak.sh without --short plays every map.
echo "== soak runs (short)"
bash "$root/scripts/soak.sh" --short --jobs "$jobs"

echo "== fuzzing (each harness a few seconds)"
bash "$root/scripts/fuzz.sh"
