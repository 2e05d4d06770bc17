#!/usr/bin/env bash
# With --audio the runner opens the sound device the environment names: effects play and the
# songs change within a minute of game time. A driver that does not exist is an error, not a
# silent battle.
set -euo pipefail
runner="$1"

out="$(SDL_AUDIODRIVER=dummy "$runner" --map 0 --seed 1 --minutes 1 --audio)"
fail() { echo "FAIL: $1"; echo "--- output:"; echo "$out"; exit 1; }

line="$(grep '^audio: ' <<<"$out")" || fail "no audio summary"
read -r songs effects frames <<<"$(sed -n 's/^audio: \([0-9]*\) songs started, effects playing in \([0-9]*\) of \([0-9]*\) frames.*/\1 \2 \3/p' <<<"$line")"
# The first song, and the next-song button pressed at 20, 40 and 60 s.
[ "$songs" = 4 ] || fail "songs started: $songs, not 4"
[ "$effects" -gt 0 ] || fail "no effect played"
[ "$frames" = 3600 ] || fail "frames counted: $frames, not 3600"
grep -q '^digest [0-9a-f]\{16\}$' <<<"$out" || fail "no digest line"

status=0
out="$(SDL_AUDIODRIVER=no-such-driver "$runner" --map 0 --minutes 0.1 --audio 2>&1)" || status=$?
[ "$status" = 1 ] || fail "exit status $status without a device, not 1"
grep -q 'cannot open the audio device' <<<"$out" || fail "no word about the device"
! grep -q '^digest ' <<<"$out" || fail "a battle was played without the device"
