#!/usr/bin/env bash
# The window shows the game's 320x240 picture at a whole-number scale: 2 unless ROTORFRONT_SCALE
# chooses 1 to 4, and 2 with one line on standard error for any other value.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder
quit_game() {
  press_and_wait_change Up  # QUIT
  press_and_wait_exit Return
  [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
}
pixels() { convert "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

launch "$GAME"
screenshot window_scale_1
quit_game

launch_with "$GAME"
[ "$(window_size)" = "640x480" ] || fail "the default window is $(window_size), not 640x480"
screenshot window_scale_2
quit_game
[ ! -s "$WORK/stderr" ] || fail "the default scale complained: $(cat "$WORK/stderr")"
# Every pixel a 2x2 square, and the menu the same picture as at scale 1 (the song caption at the
# bottom comes and goes with the music, so it is left out).
blocks="$WORK/blocks.png"
convert "$ARTIFACTS/window_scale_2.png" -sample 50% -sample 200% "$blocks"
[ "$(pixels "$blocks")" = "$(pixels "$ARTIFACTS/window_scale_2.png")" ] || fail "the scale-2 window is not made of 2x2 squares"
convert "$ARTIFACTS/window_scale_2.png" -sample 50% -crop 320x206+0+0 +repage "$WORK/down.png"
convert "$ARTIFACTS/window_scale_1.png" -crop 320x206+0+0 +repage "$WORK/one.png"
[ "$(pixels "$WORK/down.png")" = "$(pixels "$WORK/one.png")" ] || fail "the scale-2 window does not show the scale-1 picture"

launch_with "$GAME" ROTORFRONT_SCALE=3
[ "$(window_size)" = "960x720" ] || fail "ROTORFRONT_SCALE=3 gave a window of $(window_size)"
quit_game

for bad in 5 2x; do
  launch_with "$GAME" ROTORFRONT_SCALE="$bad"
  [ "$(window_size)" = "640x480" ] || fail "ROTORFRONT_SCALE=$bad gave a window of $(window_size)"
  quit_game
  [ "$(grep -c ROTORFRONT_SCALE "$WORK/stderr")" = "1" ] || fail "ROTORFRONT_SCALE=$bad: stderr holds: $(cat "$WORK/stderr")"
done
echo "ok"
