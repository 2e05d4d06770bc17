#!/usr/bin/env bash
# A battle on the real game under real key presses: START NEW GAME, lift off and fly right,
# fire the gun, drop a bomb, buy a tank, pause, QUIT TO MENU, then QUIT with exit status 0.
source "$(dirname "$0")/lib.sh"

# The head-up display's figures, in the game's 320x240 pixels.
BOMBS_REGION="60x6+80+15"
AMMO_REGION="60x6+240+15"

# The copied data folder's map 00 is a field of its own: on the shipped one the computer's
# helicopter can reach the player's and shoot it down before a slow (loaded) machine has played
# the presses, and a helicopter back on its pad drops no bomb. Here the enemy's pad is 12000 px
# away, far more than the run lasts.
start_display
fresh_run_folder
printf 'OPEN FIELD\n0\n12000\n2000\n0\n' >maps/map00.map
launch "$GAME"
press_and_wait_change Return  # START NEW GAME
sleep 1.2                     # the helicopter stands frozen on its pad for a second
hold Up 0.6                   # lift off: sideways motion only once clear of the pad
hold Right 1.2
screenshot battle_flying

press_and_wait_change space "$AMMO_REGION"
press_and_wait_change b "$BOMBS_REGION"
buy b                                        # a tank

press_and_wait_change p "$PAUSE_REGION"
screenshot battle_paused
press_and_wait_change p "$PAUSE_REGION"      # resume
leave_battle_and_quit
echo "ok"
