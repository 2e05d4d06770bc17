#!/usr/bin/env bash
# The demonstration in the diagnostic build shows the computer's decisions: under the frame-rate
# readout, one line per helicopter ("CPU:", at y 30 for green and 42 for blue) and one per side
# ("TEAM:", at y 36 and 48), and a mark at each helicopter's waypoint. The plain build shows none.
source "$(dirname "$0")/lib.sh"

READOUT_YS="30 36 42 48"
# The first four letters of a line ("CPU:" or "TEAM"), each 5 pixels wide and 6 apart.
head_of() { convert "$ARTIFACTS/$1.png" -crop "23x5+0+$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
lit_in_row() {  # name y: the lit pixels of the line's row, over the width the scores take
  convert "$ARTIFACTS/$1.png" -crop "200x5+0+$2" +repage -depth 8 txt:- | awk 'NR > 1 && $3 != "#000000"' | wc -l
}

# Eight seconds in: both helicopters have decided many times and both sides have planned.
watch_demo() {  # binary picture
  fresh_run_folder
  launch "$1"
  press_and_wait_change Down    # GAME OPTIONS
  press_and_wait_change Down    # AUDIO OPTIONS
  press_and_wait_change Down    # DEMO MODE
  press_and_wait_change Return
  sleep 8
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the demonstration"
  screenshot "$2"
  leave_battle_and_quit
}

start_display
watch_demo "$GAME_DIAG" demo_diag
watch_demo "$GAME" demo_plain

for y in $READOUT_YS; do
  lit=$(lit_in_row demo_diag "$y")
  [ "$lit" -ge 100 ] || fail "the readout line at y $y is blank ($lit lit pixels)"
  [ "$(head_of demo_diag "$y")" != "$(head_of demo_plain "$y")" ] || fail "the plain build shows a line at y $y too"
done
# Each helicopter's line with its side's line under it, the same words for both sides.
[ "$(head_of demo_diag 30)" = "$(head_of demo_diag 42)" ] || fail "the lines at y 30 and 42 begin differently"
[ "$(head_of demo_diag 36)" = "$(head_of demo_diag 48)" ] || fail "the lines at y 36 and 48 begin differently"
[ "$(head_of demo_diag 30)" != "$(head_of demo_diag 36)" ] || fail "the helicopter's and the side's lines begin alike"
echo "ok"
