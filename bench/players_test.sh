#!/usr/bin/env bash
# The scripted players: the same arguments print the same lines; a player buys through the pad's
# purchase chord, each purchase once and in the order of its list; --team blue plays side 1 and
# --lives sets START LIVES; a run without a player prints what it printed before there were
# players; bad arguments are refused; and the win table and the first minutes' count add the
# runs up.
set -euo pipefail
runner="$1"
table="$2"
data="$3"  # the fixture maps, which never change
first_minutes="$4"
fail() { echo "FAIL: $1"; exit 1; }

args=(--data "$data" --map 0 --seed 3 --minutes 1)
first="$("$runner" "${args[@]}" --player advised)"
second="$("$runner" "${args[@]}" --player advised)"
[ "$first" = "$second" ] || fail "the same arguments printed different lines"
grep -q '^summary: map 0 .* player advised side 0 dt ' <<<"$first" || fail "no summary naming the player"
idle="$("$runner" "${args[@]}" --user)"
[ "$(tail -1 <<<"$first")" != "$(tail -1 <<<"$idle")" ] || fail "the player's battle ends on the idle side's digest"

# The first chords: 12 frames to see, then each purchase three frames after the last, alternating
# as the advised list does, each bought once.
bought="$(grep ' purchase side 0 ' <<<"$first" | head -6 | awk '{print $1, $NF}' | tr '\n' ' ')"
[ "$bought" = "14 squad 17 van 20 squad 23 van 26 squad 29 van " ] || fail "the first purchases were: $bought"
grep -q ' purchase side 0 tank' <<<"$("$runner" "${args[@]}" --player newcomer)" || fail "the newcomer bought no tank"

# Blue: the player's side is side 1, and its helicopter is the one the lives count.
blue="$("$runner" --data "$data" --map 0 --seed 3 --minutes 20 --player newcomer --team blue --lives 2)"
grep -q ' purchase side 1 van' <<<"$blue" || fail "blue bought no van"
grep -q '^summary: .* player newcomer side 1 lives 2 dt ' <<<"$blue" || fail "the summary does not name side 1 and its lives"
lost="$(grep -c ' helicopter lost side 1$' <<<"$blue" || true)"
grep -q '^outcome "YOU LOSE!" side 0 wins' <<<"$blue" || fail "blue with 2 lives did not lose"
[ "$lost" -eq 3 ] || fail "blue with 2 lives lost $lost helicopters, not 3"

# Nobody at the pad: as before there were players, side 0 at 3 lives.
plain="$("$runner" "${args[@]}" --user)"
grep -q '^summary: map 0 .* seed 3 user side 0 dt 16/17/17, ' <<<"$plain" || fail "the idle summary changed"
grep -q '^summary: map 0 .* seed 3 demonstration dt ' <<<"$("$runner" "${args[@]}")" ||
  fail "the demonstration's summary changed"

for bad in "--player nobody" "--team red" "--lives 0" "--lives 21"; do
  status=0
  # shellcheck disable=SC2086
  "$runner" --data "$data" --map 0 --minutes 0.1 $bad >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "$bad: exit status $status, not 2"
done

# A one-seed table of a minute a battle: a cell for each player, the idle one losing.
out="$(bash "$table" --runner "$runner" --data "$data" --seeds 1 --maps 0 --difficulties 0 --teams green --minutes 1 \
  --players "idle advised" --jobs 2)"
grep -q '^EASY$' <<<"$out" || fail "the table has no EASY block"
grep -q '^advised  *| [0-9]-[0-9]-[0-9]' <<<"$out" || fail "the table has no advised row: $out"
grep -q '^idle  *| 0-[01]-[01]' <<<"$out" || fail "the idle player won a battle: $out"

# Two demonstrations' first minute: both sides buy at once and lose something within it.
out="$(bash "$first_minutes" --runner "$runner" --data "$data" --seeds 2 --maps 0 --minutes 1 --jobs 2)"
grep -q '^0  *| 2 | 2  *| 2 | 2  *| [0-2] | [0-2]  *| [0-2] | [0-2]  *| [0-2] | [0-2]  *| [0-2]$' <<<"$out" ||
  fail "the first minutes' count does not read: $out"
echo "ok"
