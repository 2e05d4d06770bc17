#!/usr/bin/env bash
# Long battles under the sanitizers: an hour of game time of the demonstration on every map
# under AddressSanitizer + UndefinedBehaviorSanitizer, a battle with the sound device open under
# ThreadSanitizer (effects playing, songs changing), and the same seeded runs ending on the same
# digest in the plain, ASan and TSan builds and on a repeated run. Any finding stops the run.
#
#   bash scripts/soak.sh            # every map, an hour each
#   bash scripts/soak.sh --short    # map 0 only and a short audio battle (what the tests run)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The shipped maps, counted as bench/CMakeLists.txt counts them for the demonstration tests: the
# build generates one map, numbered from 0, for each source under assets/maps/.
sources=("$root"/assets/maps/map*.txt)
all_maps="$(seq -s ' ' 0 $((${#sources[@]} - 1)))"

usage() {
  cat <<EOF
usage: bash scripts/soak.sh [--short] [--maps "0 1 ..."] [--minutes M] [--audio-minutes M] [--jobs N]
  --short            map 0 only and a 2-minute audio battle (for the test command)
  --maps LIST        the maps of the demonstrations (default every shipped map: $all_maps)
  --minutes M        game time of each demonstration (default 60)
  --audio-minutes M  game time of the ThreadSanitizer battle with audio (default 20, short 2)
  --jobs N           build jobs (default: every core)
Logs go to build/soak/.
EOF
}

maps="$all_maps"
minutes=60
audio_minutes=20
audio_map="${all_maps##* }"  # the last
jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    --short) maps="0"; audio_minutes=2; audio_map=0 ;;
    --maps) maps="$2"; shift ;;
    --minutes) minutes="$2"; shift ;;
    --audio-minutes) audio_minutes="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
  shift
done

# One fixed seed per map (101 for map 0, 202 for map 1, ...), so that a finding can be replayed
# with the same arguments.
seed_of() { echo $((($1 + 1) * 101)); }
# A second kind of run for the digests: a fixed frame time and the hard computer.
extra_args=(--map 3 --seed 7 --minutes 5 --dt 20 --difficulty 2)

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1"
# Only the audio battle opens the device, and the runner leaves the driver to the environment,
# as the game does.
export SDL_AUDIODRIVER=dummy

bash "$root/scripts/setup.sh"
# New build folders are made for Ninja, as by the test command (see scripts/test.sh).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
log="$root/build/soak"
mkdir -p "$log"

# The same configuration as the test command, so that neither rebuilds the other's work.
configure() {  # folder, extra cmake arguments...
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTORFRONT_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs" --target battle_runner data >/dev/null
}
echo "== building the battle runner (plain, ASan+UBSan, TSan)"
configure "$root/build"
configure "$root/build-asan" -DROTORFRONT_SANITIZE=address
configure "$root/build-tsan" -DROTORFRONT_SANITIZE=thread

runner() { echo "$root/$1/bench/battle_runner"; }

# Starts one run in the background: name, build folder, runner arguments... Its output goes to
# $log/name.out and .err, its seconds to .time and its exit status to .rc.
start() {
  local name="$1" build="$2"; shift 2
  (
    begin="$EPOCHREALTIME"
    rc=0
    "$(runner "$build")" "$@" >"$log/$name.out" 2>"$log/$name.err" || rc=$?
    echo "$rc" >"$log/$name.rc"
    awk -v a="$begin" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", b - a }' >"$log/$name.time"
  ) &
}

failed=0
# A run is clean when it exited normally, printed its digest and no sanitizer said a word.
check() {  # name
  local name="$1" rc
  rc="$(cat "$log/$name.rc")"
  if [ "$rc" != 0 ] || ! grep -q '^digest [0-9a-f]\{16\}$' "$log/$name.out" ||
     grep -q 'Sanitizer\|runtime error' "$log/$name.err"; then
    echo "FAIL: $name (exit status $rc), its messages:"
    tail -n 60 "$log/$name.err"
    failed=1
    return 1
  fi
}
digest() { grep '^digest ' "$log/$1.out" | cut -d' ' -f2; }
seconds() { cat "$log/$1.time"; }

# The same arguments in every build and twice in the plain one: the same lines, the same digest.
same() {  # the names of the runs to compare
  local first="$1" name
  for name in "$@"; do
    check "$name" || return 1
  done
  for name in "$@"; do
    if ! cmp -s "$log/$first.out" "$log/$name.out"; then
      echo "FAIL: $first and $name differ (digests $(digest "$first") and $(digest "$name"))"
      diff "$log/$first.out" "$log/$name.out" | head -n 20
      failed=1
      return 1
    fi
  done
}

for map in $maps; do
  # A demonstration can be won in minutes: --again plays the next on the same map until the
  # whole time has been played, as DEMO MODE chosen again would.
  args=(--map "$map" --seed "$(seed_of "$map")" --minutes "$minutes" --again)
  echo "== map $map: ${args[*]}"
  start "map$map.asan" build-asan "${args[@]}"
  start "map$map.plain" build "${args[@]}"
  start "map$map.plain2" build "${args[@]}"
  start "map$map.tsan" build-tsan "${args[@]}"
  wait
  check "map$map.asan" && echo "   ASan+UBSan: clean in $(seconds "map$map.asan") s"
  same "map$map.plain" "map$map.plain2" "map$map.asan" "map$map.tsan" &&
    echo "   digest $(digest "map$map.plain") in plain (twice, $(seconds "map$map.plain") s)," \
         "ASan ($(seconds "map$map.asan") s) and TSan ($(seconds "map$map.tsan") s)"
  [ "$failed" = 0 ] || exit 1
done

echo "== digests of ${extra_args[*]}"
start extra.plain build "${extra_args[@]}"
start extra.plain2 build "${extra_args[@]}"
start extra.asan build-asan "${extra_args[@]}"
start extra.tsan build-tsan "${extra_args[@]}"
wait
same extra.plain extra.plain2 extra.asan extra.tsan &&
  echo "   digest $(digest extra.plain) in plain (twice), ASan and TSan"
[ "$failed" = 0 ] || exit 1

audio_args=(--map "$audio_map" --seed 9 --minutes "$audio_minutes" --audio --again)
echo "== ThreadSanitizer, with audio: ${audio_args[*]}"
start audio.tsan build-tsan "${audio_args[@]}"
wait
check audio.tsan || exit 1
line="$(grep '^audio: ' "$log/audio.tsan.out")" || { echo "FAIL: no audio summary"; exit 1; }
read -r songs effects <<<"$(sed 's/^audio: \([0-9]*\) songs started, effects playing in \([0-9]*\) .*/\1 \2/' <<<"$line")"
if [ "$songs" -lt 2 ] || [ "$effects" -lt 1 ]; then
  echo "FAIL: the songs did not change or no effect played: $line"
  exit 1
fi
echo "   clean in $(seconds audio.tsan) s; $line"
echo "== soak passed"
