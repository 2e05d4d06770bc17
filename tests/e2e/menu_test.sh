#!/usr/bin/env bash
# The real game from power-on to quit: the menus under real key presses, an option and a volume
# changed, QUIT, exit status 0 and the rewritten options file.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder
rm -f options.opt
launch "$GAME"
screenshot menu_main
press Down Return
screenshot menu_options
press Right Escape Down Return
screenshot menu_audio
press Left Escape Down Down Return
wait_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
expected=$'0\n0\n0\n3\n1\n5\n8\n7\n'
[ "$(cat options.opt; echo x)" = "${expected}x" ] || fail "options.opt holds: $(od -c options.opt)"
echo "ok"
