#!/usr/bin/env bash
# The real game from power-on to quit: the menus under real key presses, an option and a volume
# changed, QUIT, exit status 0 and the rewritten options file.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder
rm -f options.opt
launch "$GAME"
screenshot menu_main
press_and_wait_change Down    # GAME OPTIONS
press_and_wait_change Return
screenshot menu_options
press_and_wait_change Right   # the first option +1
press_and_wait_change Escape
press_and_wait_change Down    # AUDIO OPTIONS
press_and_wait_change Return
screenshot menu_audio
press_and_wait_change Left    # the first volume -1
press_and_wait_change Escape
press_and_wait_change Down    # DEMO MODE
press_and_wait_change Down    # QUIT
press_and_wait_exit Return
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
expected=$'0\n0\n0\n3\n1\n5\n8\n7\n'
[ "$(cat options.opt; echo x)" = "${expected}x" ] || fail "options.opt holds: $(od -c options.opt)"
echo "ok"
