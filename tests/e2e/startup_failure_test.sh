#!/usr/bin/env bash
# A start-up that fails (an image is missing) runs no main loop, still rewrites the options file
# and still ends with status 0 once the launcher cannot be started.
source "$(dirname "$0")/lib.sh"
start_display
fresh_run_folder
rm -f images/ground.bmp options.opt
set +e
SDL_AUDIODRIVER=dummy timeout 20 "$GAME" >/dev/null 2>&1
status=$?
set -e
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(cat options.opt; echo x)" = $'0\n0\n0\n3\n0\n5\n8\n8\nx' ] || fail "options.opt not rewritten"
echo "ok"
