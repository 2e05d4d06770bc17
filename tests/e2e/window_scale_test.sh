#!/usr/bin/env bash
# The window shows the game's 320x240 picture at a whole-number scale: 2 unless ROTORFRONT_SCALE
# chooses another (window_scale_setting_test.sh), each pixel a square of the scale's side.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder
pixels() { convert "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

launch "$GAME"
screenshot window_scale_1
quit_from_menu

launch_with "$GAME"
[ "$(window_size)" = "640x480" ] || fail "the default window is $(window_size), not 640x480"
screenshot window_scale_2
quit_from_menu
[ ! -s "$WORK/stderr" ] || fail "the default scale complained: $(cat "$WORK/stderr")"
# Every pixel a 2x2 square, and the menu the same picture as at scale 1 (the song caption at the
# bottom comes and goes with the music, so it is left out).
blocks="$WORK/blocks.png"
convert "$ARTIFACTS/window_scale_2.png" -sample 50% -sample 200% "$blocks"
[ "$(pixels "$blocks")" = "$(pixels "$ARTIFACTS/window_scale_2.png")" ] || fail "the scale-2 window is not made of 2x2 squares"
convert "$ARTIFACTS/window_scale_2.png" -sample 50% -crop 320x206+0+0 +repage "$WORK/down.png"
convert "$ARTIFACTS/window_scale_1.png" -crop 320x206+0+0 +repage "$WORK/one.png"
[ "$(pixels "$WORK/down.png")" = "$(pixels "$WORK/one.png")" ] || fail "the scale-2 window does not show the scale-1 picture"
echo "ok"
