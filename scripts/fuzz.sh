#!/usr/bin/env bash
# Builds the fuzzing harnesses of fuzz/ with clang and runs each for a while: by default every
# harness for 5 seconds, about a minute in all (what CI runs).
#
#   scripts/fuzz.sh [-t SECONDS] [-n RUNS] [-j PARALLEL] [HARNESS...]
#
# -t  seconds per harness (default 5); -n  stop a harness after this many inputs (default: no
# limit), whichever comes first; -j  harnesses run at once (default 1). HARNESS names are the
# file names in fuzz/ without "_fuzzer.cpp" (map_file, options, ...); without any, all run.
# Each harness keeps its grown corpus in build-fuzz/corpus/NAME, so longer runs go on from where
# the last one stopped; an input that crashes, hangs (10 s), leaks or breaks a rule is written to
# build-fuzz/findings/NAME/ and the script fails. Extra libFuzzer flags go in FUZZ_FLAGS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# New build folders are made for Ninja where it is installed, as by the test command (see
# scripts/test.sh).
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
out="$root/build-fuzz"
seconds=5
runs=-1
parallel=1
while getopts "t:n:j:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    n) runs="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    *) echo "usage: $0 [-t SECONDS] [-n RUNS] [-j PARALLEL] [HARNESS...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

cxx="${FUZZ_CXX:-$(command -v clang++-14 || command -v clang++ || true)}"
if [ -z "$cxx" ]; then
  echo "fuzz.sh: clang++ not found (scripts/setup.sh installs it)" >&2
  exit 1
fi
cmake -S "$root/fuzz" -B "$out" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j"${JOBS:-$(nproc)}"

all=()
for f in "$root"/fuzz/*_fuzzer.cpp; do
  n="$(basename "$f" _fuzzer.cpp)"
  all+=("$n")
done
names=("$@")
[ ${#names[@]} -gt 0 ] || names=("${all[@]}")
for n in "${names[@]}"; do
  [ -x "$out/${n}_fuzzer" ] || { echo "fuzz.sh: no harness '$n' (have: ${all[*]})" >&2; exit 2; }
done

# --- seed corpora: the generated files and the generator's sources ----------------------------
data="${FUZZ_DATA:-$root/build/data}"
if [ ! -f "$data/maps/map00.map" ]; then
  cmake -S "$root" -B "$root/build" >/dev/null
  cmake --build "$root/build" -j"${JOBS:-$(nproc)}" --target data
fi
seeds="$out/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{map_file,options,songs,bmp_header,wav_header,sprite,font,logo,sound_recipe,score,map_source}
cp "$data"/maps/*.map "$seeds/map_file/"
cp "$data/options.opt" "$seeds/options/"
cp "$data/songs.opt" "$seeds/songs/"
cp "$data/images/bullet.bmp" "$seeds/bmp_header/"
for img in logo font_0 chop_g_0 ground; do head -c 54 "$data/images/$img.bmp" >"$seeds/bmp_header/$img.head"; done
# The old 12-byte info header, 16-bit sides.
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x1a\x00\x00\x00\x0c\x00\x00\x00\x02\x00\x02\x00\x01\x00\x18\x00' \
  >"$seeds/bmp_header/core.head"
cp "$data/audio/click.wav" "$data/audio/gun4.wav" "$seeds/wav_header/"
# A sound's and a song's header with 20 bytes of their samples, the sizes set to match.
for snd in beep march; do
  f="$seeds/wav_header/$snd.head"
  head -c 64 "$data/audio/$snd.wav" >"$f"
  printf '\x38\x00\x00\x00' | dd of="$f" bs=1 seek=4 conv=notrunc status=none
  printf '\x14\x00\x00\x00' | dd of="$f" bs=1 seek=40 conv=notrunc status=none
done
for f in "$root"/assets/images/*.txt; do cp "$f" "$seeds/sprite/"; done
cp "$root/assets/font/font.txt" "$seeds/font/"
cp "$root/assets/images/logo.layout" "$seeds/logo/"
cp "$root"/assets/sounds/*.txt "$seeds/sound_recipe/"
cp "$root"/assets/songs/*.txt "$seeds/score/"
cp "$root"/assets/maps/*.txt "$seeds/map_source/"

# --- the runs ----------------------------------------------------------------------------------
run() {  # harness name
  local n="$1" log="$out/logs/$1.log" status=0
  mkdir -p "$out/corpus/$n" "$out/findings/$n" "$out/logs"
  # Standard error is closed for the code under test: the readers report every broken file there.
  # libFuzzer and the sanitizers keep their own copy of it, and the harnesses' rules print on
  # standard output.
  nice -n "${FUZZ_NICE:-0}" "$out/${n}_fuzzer" "$out/corpus/$n" "$seeds/$n" \
    -dict="$root/fuzz/dicts/$n.dict" -max_total_time="$seconds" -runs="$runs" -timeout=10 \
    -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$out/findings/$n/" \
    ${FUZZ_FLAGS:-} >"$log" 2>&1 || status=$?
  local execs secs corpus
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  secs="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)"
  corpus="$(find "$out/corpus/$n" -type f | wc -l)"
  if [ "$status" -eq 0 ]; then
    printf '%-14s ok     %12s inputs %6s s  corpus %6s\n' "$n" "${execs:-?}" "${secs:-?}" "$corpus"
  else
    printf '%-14s FAILED (exit %s), see %s and %s\n' "$n" "$status" "$log" "$out/findings/$n/"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*broken rule|.*Test unit written)" "$log" | head -5 || true
  fi
  return "$status"
}

failed=0
if [ "$parallel" -le 1 ]; then
  for n in "${names[@]}"; do run "$n" || failed=1; done
else
  running=0
  for n in "${names[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
    run "$n" &
    running=$((running + 1))
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
fi
exit "$failed"
