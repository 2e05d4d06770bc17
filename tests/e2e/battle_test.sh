#!/usr/bin/env bash
# A battle on the real game under real key presses: START NEW GAME, lift off and fly right,
# fire the gun, drop a bomb, buy a tank, pause, QUIT TO MENU, then QUIT with exit status 0.
source "$(dirname "$0")/lib.sh"

# The head-up display's figures (320x240 game pixels) and the pause menu's items.
BOMBS_REGION="60x6+80+15"
AMMO_REGION="60x6+240+15"
CASH_REGION="80x6+0+21"
PAUSE_REGION="320x30+0+98"

hold() {  # key seconds: held down for that long
  step "hold $1 for $2 s"
  focus_game || fail "the game ended"
  xdotool keydown "$1" sleep "$2" keyup "$1"
  release_settle
}

start_display
fresh_run_folder
launch "$GAME"
press_and_wait_change Return  # START NEW GAME
sleep 1.2                     # the helicopter stands frozen on its pad for a second
hold Up 0.6                   # lift off: sideways motion only once clear of the pad
hold Right 1.2
screenshot battle_flying

press_and_wait_change space "$AMMO_REGION"
press_and_wait_change b "$BOMBS_REGION"
# A purchase: the shift held while the buy button is pressed.
before=$(region_hash "$CASH_REGION")
focus_game
xdotool keydown Shift_L sleep 0.1 keydown b sleep 0.1 keyup b sleep 0.1 keyup Shift_L
wait_for_region_change "$CASH_REGION" "$before" 3000 || fail "buying a tank changed no cash"

press_and_wait_change p "$PAUSE_REGION"
screenshot battle_paused
press_and_wait_change Down "$PAUSE_REGION"   # QUIT TO MENU
press_and_wait_change Return                 # back to the main menu
press_and_wait_change Up                     # QUIT
press_and_wait_exit Return 10
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "ok"
