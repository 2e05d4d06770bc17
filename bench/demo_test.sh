#!/usr/bin/env bash
# Demonstrations on one generated map: 20 minutes of game time for each seed and frame time of
# the table below. Every run must end cleanly with a digest, both sides must buy, fight and lose
# units, and a bunker must change hands. A battle won early may end before any helicopter has
# come home to be serviced, so that is asked of the map's runs together, for each side; and vans
# must have won at least half of them.
set -euo pipefail
runner="$1"
map="$2"

runs=(
  # seed dt
  "1 16"
  "2 16"
  "3 16"
  "1 20"
  "2 20"
  "3 20"
)

failures=0
outcomes=0
refuelled=(0 0)
fail() {
  echo "FAIL map $map seed $seed dt $dt: $1"
  failures=$((failures + 1))
}
# A figure of the summary's line for a side, named by the words before it: side_field 0 units lost
side_field() {
  local side="$1"; shift
  awk -v s="$side" -v name="$*" '$1 == "side" && $2 == s {
    for (i = 3; i < NF; ++i) { if ($i == name) print $(i + 1); if (i + 1 < NF && $i " " $(i + 1) == name) print $(i + 2) } }' <<<"$out"
}

for run in "${runs[@]}"; do
  read -r seed dt <<<"$run"
  status=0
  out="$("$runner" --map "$map" --seed "$seed" --dt "$dt" --minutes 20)" || status=$?
  if [ "$status" -ne 0 ]; then
    fail "exit status $status"
    continue
  fi
  grep -q '^digest [0-9a-f]\{16\}$' <<<"$out" || fail "no digest"
  grep -q "^summary: map $map " <<<"$out" || fail "no summary"
  for side in 0 1; do
    [ "$(side_field $side purchases)" -gt 0 ] || fail "side $side bought nothing"
    [ "$(side_field $side units lost)" -gt 0 ] || fail "side $side lost no unit"
    [ "$(side_field $side helicopters lost)" -gt 0 ] || fail "side $side lost no helicopter"
    refuelled[$side]=$((refuelled[side] + $(side_field $side refuelled)))
  done
  grep -q ' capture ' <<<"$out" || fail "no bunker changed hands"
  if grep -q ' van arrived side ' <<<"$out"; then
    grep -q '^outcome "' <<<"$out" || fail "a van arrived, but there is no outcome"
    outcomes=$((outcomes + 1))
  fi
  echo "map $map seed $seed dt $dt: $(grep '^outcome ' <<<"$out")"
done

seed=all dt=all
for side in 0 1; do
  [ "${refuelled[$side]}" -gt 0 ] || fail "side $side was never serviced on its pad"
done
# The maps are tuned for demonstrations that are decided; most of them are.
[ $((2 * outcomes)) -ge ${#runs[@]} ] || fail "vans won only $outcomes of ${#runs[@]} demonstrations"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $outcomes of ${#runs[@]} demonstrations won by a van"
