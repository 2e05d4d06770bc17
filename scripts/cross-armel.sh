#!/usr/bin/env bash
# Cross-builds the game for Debian's armel (ARMv5TE, soft-float EABI, like the handheld's ARM920T
# without a floating-point unit) and runs the armel battle runner under qemu-arm.
#
#   bash scripts/cross-armel.sh [--full]  sysroot; game, game_diag, the battle runner and the data
#                                         folder built for armel; the armel data generator's images
#                                         and maps and the armel runner's lines and digests
#                                         compared with the native build's
#   bash scripts/cross-armel.sh --ci      the same without the armel data folder (its generator
#                                         runs for minutes under qemu-arm): the test command's form
#   bash scripts/cross-armel.sh --sysroot the sysroot alone (the test command fetches it while
#                                         it builds)
#   bash scripts/cross-armel.sh --count [MAP...]
#                                         ARM instructions per frame under qemu-arm and x86-64
#                                         instructions per frame under callgrind (default maps 0-4),
#                                         and where the busiest ARM frames go
#
# The sysroot is made from Debian's armel packages, fetched with a private apt state (its own
# package lists, cache and an empty status) and unpacked with dpkg -x: the machine's own packages
# and architectures are left alone. Needs g++-arm-linux-gnueabi and qemu-user; counting needs
# valgrind too. scripts/setup.sh installs them.
#
# Environment: ROTORFRONT_ARMEL_BUILD (default build-armel), ROTORFRONT_NATIVE_BUILD (the native
# build whose runner and data folder are used, default build; configured when missing),
# ROTORFRONT_JOBS (default: the number of cores), ROTORFRONT_ARMEL_TARGET (desktop or handheld,
# default handheld); for --count: SEED (1), WARMUP_S (10) and MEASURE_S (60) seconds of game time,
# BUSIEST (10) frames profiled per map.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# New build folders are made for Ninja where it is installed, as by the test command (see
# scripts/test.sh).
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
out="${ROTORFRONT_ARMEL_BUILD:-$root/build-armel}"
native="${ROTORFRONT_NATIVE_BUILD:-$root/build}"
jobs="${ROTORFRONT_JOBS:-$(nproc)}"
target="${ROTORFRONT_ARMEL_TARGET:-handheld}"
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
runtime_packages=(libsdl1.2debian libsdl-mixer1.2 libstdc++6 libbenchmark1debian)
dev_packages=(libsdl1.2-dev libsdl-mixer1.2-dev libbenchmark-dev)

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
        -DROTORFRONT_TARGET="$target" >/dev/null
  cmake --build "$out" -j"$jobs" --target game game_diag battle_runner "$@"
}

# Brought up to date: a stale native runner would make the comparison meaningless.
native_runner() {
  if [ ! -f "$native/CMakeCache.txt" ]; then
    echo "== native build ($native)"
    cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTORFRONT_WERROR=ON >/dev/null
  fi
  cmake --build "$native" -j"$jobs" --target battle_runner data >/dev/null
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

# --- instructions per frame ---------------------------------------------------------------------
# A frame's cost is its update and its render: under qemu, from the entry of cBattle::Update to the
# entry of the watch's AfterFrame, plus from the entry of cDisplay::Render to the next frame's
# BeforeFrame (the runner's own bookkeeping between them is left out); under callgrind, what is
# collected inside the two calls between two BeforeFrame entries. Frames 1 to WARMUP_S*60 are
# warm-up. x86-64 is counted twice: by callgrind (the figure quoted) and by the same qemu plugin
# (qemu-x86_64), which splits update and render and checks the plugin against callgrind.
marks=(_ZN7cBattle6UpdateEi _ZN12cBattleWatch10AfterFrameEv _ZN8cDisplay6RenderEff _ZN12cBattleWatch11BeforeFrameEix)

# The insn_marks output -> "frame update render" lines.
frames_from_marks() {
  awk '$1 == "end" {next}
       $1 == 0 {f++; u0 = $2} $1 == 1 {up[f] = $2 - u0} $1 == 2 {r0 = $2}
       $1 == 3 && f > 0 {rn[f] = $2 - r0}
       END {for (i = 1; i <= f; i++) if (i in rn) print i, up[i], rn[i]}' "$1"
}

# stdin "frame cost" lines -> "median p99 max frame-of-max" (p99: the cost that 99% of the frames
# stay at or under).
stats() {
  sort -n -k2,2 | awk '{v[NR] = $2; f[NR] = $1}
    END {if (!NR) {print 0, 0, 0, 0; exit}
         p = int(NR * 0.99); if (p < NR * 0.99) p++
         print v[int((NR + 1) / 2)], v[p], v[NR], f[NR]}'
}

# A profile file -> its first lines, one "share name" per line, for the report.
profile_head() {  # file, lines
  awk -v n="$2" '/^#/ {next} {k++; if (k > n) exit; $1 = ""; $3 = ""; sub(/^ +/, ""); sub(/  +/, " "); print "    " $0}' "$1"
}

count() {
  command -v valgrind >/dev/null || die "no valgrind (apt-get install valgrind)"
  native_runner
  local maps=("$@")
  [ ${#maps[@]} -gt 0 ] || maps=(0 1 2 3 4)
  local seed="${SEED:-1}" warmup="${WARMUP_S:-10}" measure="${MEASURE_S:-60}"
  local first=$((warmup * 60 + 1)) last=$(((warmup + measure) * 60))
  # Past the last measured frame, so that its render ends at a mark.
  local minutes
  minutes="$(awk -v s="$((warmup + measure))" 'BEGIN {printf "%.6f", (s + 0.05) / 60}')"
  local dir="$out/counts"
  mkdir -p "$dir"
  local m symbols
  symbols="$(arm-linux-gnueabi-nm "$out/bench/battle_runner")"
  for m in "${marks[@]}"; do
    grep -q " T $m\$" <<<"$symbols" || die "no $m in the armel runner"
  done
  g++ -std=c++17 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$out/insn_marks.so" "$root/bench/insn_marks_plugin.cpp"
  local plugin="$out/insn_marks.so,out=$dir/marks.txt"
  for m in "${marks[@]}"; do plugin+=",mark=$m"; done
  local runner_args=(--data "$native/data" --seed "$seed" --minutes "$minutes")
  local window="\$1 >= $first && \$1 <= $last"

  local report="$dir/report.txt" busiest_count="${BUSIEST:-10}" profiles=""
  {
    echo "Instructions per frame (update + render): median / 99th percentile / busiest, busiest frame in brackets"
    echo "demonstration, seed $seed, frames $first-$last ($measure s of game time after $warmup s of warm-up), 60 Hz frame times"
    printf '%-4s %-16s %25s %25s %35s %35s %11s\n' map name "ARM update" "ARM render" "ARM total" \
           "x86-64 total (callgrind)" "ARM/x86-64"
  } >"$report"
  local map
  for map in "${maps[@]}"; do
    local f="$dir/map$map"
    echo "== map $map: armel under qemu-arm" >&2
    armel -plugin "$plugin" "$out/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-armel.txt"
    grep -q '^digest' "$f-armel.txt" || die "the armel runner did not finish on map $map"
    frames_from_marks "$dir/marks.txt" | awk "$window" >"$f-armel-frames.txt"

    # The same run again (it repeats exactly), profiling the update and render of every frame,
    # then of the busiest frames alone.
    echo "== map $map: armel profiles" >&2
    armel -plugin "$plugin,span=0:1,span=2:3,profile=$dir/profile.txt" "$out/bench/battle_runner" --map "$map" \
          "${runner_args[@]}" >/dev/null
    c++filt <"$dir/profile.txt" >"$f-armel-profile.txt"
    local busiest
    # awk reads to the end where head would not: under pipefail a sort cut off by SIGPIPE fails.
    busiest="$(awk '{print $1, $2 + $3}' "$f-armel-frames.txt" | sort -k2,2nr | awk -v n="$busiest_count" 'NR <= n' |
               awk '{printf ",frame=%s", $1}')"
    armel -plugin "$plugin,span=0:1,span=2:3$busiest,profile=$dir/profile.txt" "$out/bench/battle_runner" \
          --map "$map" "${runner_args[@]}" >/dev/null
    c++filt <"$dir/profile.txt" >"$f-busiest-profile.txt" && rm "$dir/profile.txt"

    echo "== map $map: x86-64 under qemu-x86_64" >&2
    qemu-x86_64 -plugin "$plugin" "$native/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-x86.txt"
    frames_from_marks "$dir/marks.txt" | awk "$window" >"$f-x86-qemu-frames.txt"

    echo "== map $map: x86-64 under callgrind" >&2
    local cg="$dir/callgrind"
    rm -rf "$cg" && mkdir -p "$cg"
    # A dump before each frame: dump k holds frame k-1; the final dump at exit is left out.
    valgrind --tool=callgrind --collect-atstart=no --dump-instr=no \
             "--toggle-collect=cBattle::Update(int)" "--toggle-collect=cDisplay::Render(float, float)" \
             "--dump-before=cBattleWatch::BeforeFrame(int, long long)" --callgrind-out-file="$cg/cg.out" \
             "$native/bench/battle_runner" --map "$map" "${runner_args[@]}" >"$f-callgrind.txt" 2>"$cg/valgrind.txt" ||
      { cat "$cg/valgrind.txt" >&2; die "callgrind failed on map $map"; }
    awk 'FNR == 1 {k = FILENAME; sub(/.*\./, "", k); k -= 1} /^summary:/ {print k, $2}' "$cg"/cg.out.* |
      awk "$window" | sort -n >"$f-x86-frames.txt"
    rm -rf "$cg"

    local run
    for run in x86 callgrind; do
      cmp -s "$f-armel.txt" "$f-$run.txt" || echo "warning: map $map: the armel and $run runs printed different lines" >&2
    done
    # The plugin's x86-64 total against callgrind's, frame by frame.
    join "$f-x86-frames.txt" "$f-x86-qemu-frames.txt" |
      awk -v map="$map" '{d = $3 + $4 - $2; if (d < 0) d = -d; if (d / $2 > w) w = d / $2}
                         END {if (w > 0.01) printf "warning: map %s: qemu-x86_64 and callgrind differ by up to %.1f%% in a frame\n", map, 100 * w}' >&2

    local au ar at xt name
    au=($(awk '{print $1, $2}' "$f-armel-frames.txt" | stats))
    ar=($(awk '{print $1, $3}' "$f-armel-frames.txt" | stats))
    at=($(awk '{print $1, $2 + $3}' "$f-armel-frames.txt" | stats))
    xt=($(stats <"$f-x86-frames.txt"))
    name="$(sed -n 's/^summary: map [0-9]* "\(.*\)" seed.*/\1/p' "$f-armel.txt")"
    printf '%-4s %-16s %25s %25s %35s %35s %11s\n' "$map" "$name" \
           "${au[0]} / ${au[1]} / ${au[2]}" "${ar[0]} / ${ar[1]} / ${ar[2]}" \
           "${at[0]} / ${at[1]} / ${at[2]} [${at[3]}]" "${xt[0]} / ${xt[1]} / ${xt[2]} [${xt[3]}]" \
           "$(awk -v a="${at[0]}" -v b="${at[2]}" -v x="${xt[0]}" -v y="${xt[2]}" \
                  'BEGIN {printf "%.2f / %.2f", a / x, b / y}')" >>"$report"
    profiles+="map $map, its $busiest_count busiest ARM frames: share with the library code called, name"$'\n'
    profiles+="$(profile_head "$f-busiest-profile.txt" 8)"$'\n'
  done
  rm -f "$dir/marks.txt"
  {
    echo "ARM: armel build under qemu-arm -cpu arm926 (insn_marks plugin); x86-64: native build under callgrind."
    echo "Goal: busiest ARM frame at most 2000000."
    echo
    printf '%s' "$profiles"
    echo
    echo "Per-frame figures (frame, update, render): $dir/map*-frames.txt; ARM profiles of every frame's update"
    echo "and render: $dir/map*-armel-profile.txt, of the busiest frames: $dir/map*-busiest-profile.txt"
  } >>"$report"
  cat "$report"
}

case "$mode" in
  --full | build) native_runner; build_armel data; check_data; check_runs ;;
  --ci) native_runner; build_armel; check_runs ;;
  --sysroot) make_sysroot ;;
  --count | count) build_armel; count "$@" ;;
  *) die "usage: cross-armel.sh [--full | --ci | --sysroot | --count [MAP...]]" ;;
esac
