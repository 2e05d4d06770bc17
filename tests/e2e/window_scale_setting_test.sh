#!/usr/bin/env bash
# ROTORFRONT_SCALE chooses the window's scale from 1 to 4; any other value gives the default 2
# and one line on standard error. Apart from window_scale_test.sh: each start-up of the game takes
# long on a loaded machine, and five in one run came near the runs' time limit.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder

launch_with "$GAME" ROTORFRONT_SCALE=3
[ "$(window_size)" = "960x720" ] || fail "ROTORFRONT_SCALE=3 gave a window of $(window_size)"
quit_from_menu

for bad in 5 2x; do
  launch_with "$GAME" ROTORFRONT_SCALE="$bad"
  [ "$(window_size)" = "640x480" ] || fail "ROTORFRONT_SCALE=$bad gave a window of $(window_size)"
  quit_from_menu
  [ "$(grep -c ROTORFRONT_SCALE "$WORK/stderr")" = "1" ] || fail "ROTORFRONT_SCALE=$bad: stderr holds: $(cat "$WORK/stderr")"
done
echo "ok"
