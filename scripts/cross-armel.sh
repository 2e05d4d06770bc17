#!/usr/bin/env bash
# Cross-builds the game for Debian's armel (soft-float EABI, like the handheld's ARM920T without a
# floating-point unit), its own code for the handheld's ARMv4T core, and runs the armel battle
# runner under qemu-arm.
#
#   bash scripts/cross-armel.sh [--full]  sysroot; game, game_diag, the battle runner and the data
#                                         folder built for armel; its objects checked for ARMv4T
#                                         (scripts/check-armv4t.sh), the count's cycle model
#                                         checked (bench/cycle_model_test.sh), the armel data
#                                         generator's images and maps and the armel runner's lines
#                                         and digests compared with the native build's
#   bash scripts/cross-armel.sh --ci      the same without the armel data folder (its generator
#                                         runs for minutes under qemu-arm): the test command's form
#   bash scripts/cross-armel.sh --sysroot the sysroot alone (the test command fetches it while
#                                         it builds)
#   bash scripts/cross-armel.sh --count [MAP...]
#                                         ARM instructions and modelled ARM920T cycles per frame
#                                         under qemu-arm and x86-64 instructions per frame under
#                                         callgrind (default: every map of the folder played),
#                                         where the busiest ARM frames' cycles go, and the mixer's
#                                         instructions and cycles per 1/60 s of sound
#   bash scripts/cross-armel.sh --busiest [MAP...]
#                                         the busiest ARM frame of 20-minute demonstrations on each
#                                         map with seeds 1, 9 and 23, in instructions and cycles,
#                                         alone and with the mixer's 8 effects, against the budget
#
# The sysroot is made from Debian's armel packages, fetched with a private apt state (its own
# package lists, cache and an empty status) and unpacked with dpkg -x: the machine's own packages
# and architectures are left alone. Needs g++-arm-linux-gnueabi and qemu-user; counting needs
# valgrind too. scripts/setup.sh installs them.
#
# Environment: ROTORFRONT_ARMEL_BUILD (default build-armel), ROTORFRONT_NATIVE_BUILD (the native
# build whose runner and data folder are used, default build; configured when missing),
# ROTORFRONT_JOBS (default: the number of cores), ROTORFRONT_ARMEL_TARGET (desktop or handheld,
# default handheld), ROTORFRONT_ARMEL_ARCH (armv4t, the handheld's core, or armv5te, Debian's
# baseline, to compare with; default armv4t); for --count and --busiest: COUNT_DATA (the folder
# whose images and maps are played, default the native build's fixture folder, the maps the
# pinned figures were made on; build/data plays the shipped maps); for --count: SEED
# (1), WARMUP_S (10) and MEASURE_S (60) seconds of game time, BUSIEST (10) frames profiled per
# map; for --busiest: SEEDS ("1 9 23") and MINUTES (20), ROTORFRONT_JOBS runs at a time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# New build folders are made for Ninja where it is installed, as by the test command (see
# scripts/test.sh).
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
out="${ROTORFRONT_ARMEL_BUILD:-$root/build-armel}"
native="${ROTORFRONT_NATIVE_BUILD:-$root/build}"
jobs="${ROTORFRONT_JOBS:-$(nproc)}"
target="${ROTORFRONT_ARMEL_TARGET:-handheld}"
arch="${ROTORFRONT_ARMEL_ARCH:-armv4t}"
sysroot="$out/sysroot"
mode="${1:---full}"
[ $# -gt 0 ] && shift

die() { echo "cross-armel: $*" >&2; exit 1; }
command -v arm-linux-gnueabi-g++ >/dev/null || die "no arm-linux-gnueabi-g++ (apt-get install g++-arm-linux-gnueabi)"
command -v qemu-arm >/dev/null || die "no qemu-arm (apt-get install qemu-user); the build runs the data generator under it"

# --- the sysroot --------------------------------------------------------------------------------
# Run-time libraries with everything they depend on, and the development packages alone (their
# headers, link names and CMake files): the -dev packages' own dependencies are only needed by
# programs that include X11 or sound-server headers, which the game does not.
runtime_packages=(libsdl1.2debian libsdl-mixer1.2 libstdc++6)
dev_packages=(libsdl1.2-dev libsdl-mixer1.2-dev)

make_sysroot() {
  local want="${runtime_packages[*]} / ${dev_packages[*]}"
  if [ -f "$sysroot/.packages" ] && [ "$(cat "$sysroot/.packages")" = "$want" ]; then
    return
  fi
  echo "== armel sysroot: $want"
  local apt="$out/apt"
  rm -rf "$sysroot" "$apt"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$sysroot"
  : >"$apt/status"
  local opts=(-o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=$apt/status"
              -o "Dir::Cache::archives=$apt/archives" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
              -o APT::Architecture=armel -o APT::Architectures::=armel -o Debug::NoLocking=1
              -o "APT::Sandbox::User=$(id -un)")
  apt-get "${opts[@]}" -qq update
  apt-get "${opts[@]}" -qq -y --download-only --no-install-recommends install "${runtime_packages[@]}" >/dev/null
  (cd "$apt/archives" && apt-get "${opts[@]}" -qq download "${dev_packages[@]}")
  echo "   $(ls "$apt/archives"/*.deb | wc -l) packages, $(du -sm "$apt/archives" | cut -f1) MB fetched"
  local deb
  for deb in "$apt/archives"/*.deb; do
    dpkg -x "$deb" "$sysroot"
  done
  rm -rf "$apt"
  # qemu-arm would otherwise hand the armel loader the build machine's library cache.
  mkdir -p "$sysroot/etc"
  : >"$sysroot/etc/ld.so.cache"
  echo "$want" >"$sysroot/.packages"
}

# --- the build ---------------------------------------------------------------------------------
# The programs alone unless the data folder is asked for: its generator runs under qemu-arm.
build_armel() {  # [data]
  make_sysroot
  echo "== armel build ($target)"
  cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/armel-toolchain.cmake" \
        -DROTORFRONT_ARMEL_SYSROOT="$sysroot" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DROTORFRONT_WERROR=ON -DROTORFRONT_TESTS=OFF \
        -DROTORFRONT_TARGET="$target" -DROTORFRONT_ARMEL_ARCH="$arch" >/dev/null
  cmake --build "$out" -j"$jobs" --target game game_diag battle_runner "$@"
}

# Brought up to date: a stale native runner would make the comparison meaningless.
native_runner() {
  if [ ! -f "$native/CMakeCache.txt" ]; then
    echo "== native build ($native)"
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTORFRONT_WERROR=ON >/dev/null
  fi
  cmake --build "$native" -j"$jobs" --target battle_runner data fixture >/dev/null
}

# An ARM926EJ-S: ARMv5TE without VFP, the nearest model to the handheld that qemu has.
armel() { qemu-arm -cpu arm926 -L "$sysroot" "$@"; }

# --- the comparisons -----------------------------------------------------------------------------
# The armel data generator must make the same images and maps as the native one; sounds are
# synthesised in floating point, where another libm could round a sample otherwise.
check_data() {
  echo "== armel against native: data folders"
  diff -r "$native/data/images" "$out/data/images" && diff -r "$native/data/maps" "$out/data/maps" ||
    die "the armel data generator made other images or maps than the native one"
  diff -rq "$native/data/audio" "$out/data/audio" ||
    echo "warning: the armel data generator made other sounds than the native one" >&2
}

# The same seeded arguments must print the same lines, digest included, on armel and natively.
# Both runners read the native data folder, so that only the game code differs. The armel runs
# go side by side: each keeps one core busy for a few seconds.
check_runs() {
  echo "== armel against native: battle runner (qemu-arm)"
  local runs=("--map 0 --minutes 1" "--map 1 --minutes 1" "--map 2 --minutes 1"
              "--map 3 --minutes 1" "--map 4 --minutes 1" "--map 2 --minutes 1 --seed 7 --user --difficulty 2 --dt 20")
  local tmp i
  tmp="$(mktemp -d)"
  local pids=()
  for i in "${!runs[@]}"; do
    # shellcheck disable=SC2086
    armel "$out/bench/battle_runner" --data "$native/data" ${runs[$i]} >"$tmp/armel.$i" 2>&1 &
    pids+=($!)
  done
  for i in "${!runs[@]}"; do
    # shellcheck disable=SC2086
    "$native/bench/battle_runner" --data "$native/data" ${runs[$i]} >"$tmp/native.$i" 2>&1 || true
  done
  for i in "${!pids[@]}"; do wait "${pids[$i]}" || true; done
  local failed=0 passed=0
  for i in "${!runs[@]}"; do
    local args="${runs[$i]}" a b
    a="$(cat "$tmp/native.$i")"
    b="$(cat "$tmp/armel.$i")"
    if [ "$a" = "$b" ] && grep -q '^digest' <<<"$a"; then
      echo "same   $args: $(grep '^digest' <<<"$a")"
      passed=$((passed + 1))
    else
      echo "DIFFER $args: native $(grep '^digest' <<<"$a"), armel $(grep '^digest' <<<"$b")"
      diff <(echo "$a") <(echo "$b") | head -20
      failed=$((failed + 1))
    fi
  done
  rm -rf "$tmp"
  echo "armel: $passed passed, $failed failed"
  [ "$failed" = 0 ] || die "the armel battle runner differs from the native one"
}

# The handheld's core is ARMv4T: no object of the armel build may hold an instruction it lacks
# (the check first shows that it refuses them), and the count's ARM920T model must give the
# cycles worked out by hand for its small programs.
check_armv4t() {
  echo "== armel objects: ARMv4T instructions only ($arch)"
  bash "$root/scripts/check-armv4t.sh" --self-test
  if [ "$arch" = armv4t ]; then
    bash "$root/scripts/check-armv4t.sh" "$out"
  else
    echo "not checked: ROTORFRONT_ARMEL_ARCH=$arch"
  fi
}
check_model() {
  echo "== the count's ARM920T model on small programs"
  build_plugin
  bash "$root/bench/cycle_model_test.sh" "$out/insn_marks.so" "$out/cycle_model"
}

# --- instructions and cycles per frame and per 1/60 s of sound: scripts/cross-armel-count.sh ----
# shellcheck source=scripts/cross-armel-count.sh
source "$root/scripts/cross-armel-count.sh"

case "$mode" in
  --full | build) native_runner; build_armel data; check_armv4t; check_model; check_data; check_runs ;;
  --ci) native_runner; build_armel; check_armv4t; check_model; check_runs ;;
  --sysroot) make_sysroot ;;
  --count | count) build_armel battle_bench; count "$@" ;;
  --busiest) build_armel battle_bench; busiest "$@" ;;
  *) die "usage: cross-armel.sh [--full | --ci | --sysroot | --count [MAP...] | --busiest [MAP...]]" ;;
esac
