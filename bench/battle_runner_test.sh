#!/usr/bin/env bash
# Two runs of the battle runner with the same arguments end on the same digest, and another seed
# on another one; the first run leaves the video driver to the runner, the second names it. Then
# a field so short that a van gets through: its arrival is the outcome, and the battle is left
# once more than 10 s have passed since.
set -euo pipefail
runner="$1"
data="$2"
args=(--map 0 --minutes 1)

first="$(env -u SDL_VIDEODRIVER "$runner" "${args[@]}" --seed 1)"
second="$(SDL_VIDEODRIVER=dummy "$runner" "${args[@]}" --seed 1)"
other="$("$runner" "${args[@]}" --seed 2)"

digest() { grep '^digest [0-9a-f]\{16\}$' <<<"$1"; }
fail() { echo "FAIL: $1"; echo "--- first run:"; echo "$first"; exit 1; }

[ -n "$(digest "$first")" ] || fail "no digest line"
[ "$(digest "$first")" = "$(digest "$second")" ] || fail "same arguments, digests $(digest "$first") and $(digest "$second")"
[ "$(digest "$first")" != "$(digest "$other")" ] || fail "seeds 1 and 2 end on the same digest"
[ "$first" = "$second" ] || fail "same arguments, different event lines"
for side in 0 1; do
  grep -q "purchase side $side " <<<"$first" || fail "side $side bought nothing"
done
grep -q '^summary: map 0 ' <<<"$first" || fail "no summary"

field="$(mktemp -d)"
trap 'rm -rf "$field"' EXIT
mkdir "$field/maps"
ln -s "$data/images" "$field/images"
# 500 px: the computer's helicopters raid the columns, and on a longer field most vans fall.
printf 'SHORT FIELD\n0\n500\n2000\n0\n' >"$field/maps/map00.map"
first="$("$runner" --data "$field" --map 0 --minutes 10 --dt 20)"
arrived="$(grep -m1 ' van arrived side ' <<<"$first")" || fail "no van arrived"
outcome="$(grep -m1 ' outcome "YOU ' <<<"$first")" || fail "no outcome"
left="$(grep -m1 ' battle left$' <<<"$first")" || fail "the battle was not left"
frame() { awk '{print $1}' <<<"$1"; }
[ "$(frame "$arrived")" = "$(frame "$outcome")" ] || fail "the van's arrival is not the outcome's frame"
[ "$(frame "$left")" = "$(( $(frame "$outcome") + 500 ))" ] || fail "not left 10 s after the outcome"
side="$(awk '{print $NF}' <<<"$arrived")"
grep -q "side $side wins" <<<"$outcome" || fail "the van's side does not win"

# With --again the short field's battles follow one another until the ten minutes are played.
again="$("$runner" --data "$field" --map 0 --minutes 10 --dt 20 --again)"
[ "$(grep -c ' battle left$' <<<"$again")" -ge 2 ] || fail "--again played one battle"
grep -q '^summary: .* 30000 frames, 600.000 s$' <<<"$again" || fail "--again stopped before the time was up"
[ "$(sed -n '1,/ battle left$/p' <<<"$again")" = "$(sed -n '1,/ battle left$/p' <<<"$first")" ] ||
  fail "--again changed the first battle"
