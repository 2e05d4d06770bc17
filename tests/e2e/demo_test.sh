#!/usr/bin/env bash
# The demonstration on the real game: DEMO MODE from the main menu, a minute of real time with
# the computer playing both sides, pictures at 10, 30 and 60 s that must all differ (the battle
# runs: the helicopters fly and the units move), then pause, QUIT TO MENU and QUIT with status 0.
source "$(dirname "$0")/lib.sh"

# The battlefield below the minimap and above the song caption: what the sides do shows here.
FIELD_REGION="320x180+0+40"
field() { convert "$ARTIFACTS/$1.png" -crop "$FIELD_REGION" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

start_display
fresh_run_folder
launch "$GAME"
press_and_wait_change Down    # GAME OPTIONS
press_and_wait_change Down    # AUDIO OPTIONS
press_and_wait_change Down    # DEMO MODE
press_and_wait_change Return
started=$(date +%s%N)

# Each picture at its moment after the demonstration began; the game must still be running.
shot_at() {  # seconds name
  local wait_ns=$(( started + $1 * 1000000000 - $(date +%s%N) ))
  [ "$wait_ns" -gt 0 ] && sleep "$(( wait_ns / 1000000000 )).$(printf '%09d' $(( wait_ns % 1000000000 )))"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the demonstration"
  step "picture $2"
  screenshot "$2"
}
shot_at 10 demo_10s
shot_at 30 demo_30s
shot_at 60 demo_60s
[ "$(field demo_10s)" != "$(field demo_30s)" ] || fail "the battlefield shows the same picture at 10 s and 30 s"
[ "$(field demo_30s)" != "$(field demo_60s)" ] || fail "the battlefield shows the same picture at 30 s and 60 s"
[ "$(field demo_10s)" != "$(field demo_60s)" ] || fail "the battlefield shows the same picture at 10 s and 60 s"
leave_battle_and_quit
echo "ok"
