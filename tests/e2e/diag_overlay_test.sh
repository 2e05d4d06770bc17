#!/usr/bin/env bash
# The diagnostic build draws its frame-rate readout at (200, 20); the plain build does not.
source "$(dirname "$0")/lib.sh"
start_display
region() { convert "$ARTIFACTS/$1.png" -crop 48x6+200+20 +repage -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \n'; }
for binary in "$GAME" "$GAME_DIAG"; do
  fresh_run_folder
  launch "$binary"
  name="main_menu_$(basename "$binary")"
  screenshot "$name"
  quit_from_menu
done
[ "$(region main_menu_game)" != "$(region main_menu_game_diag)" ] || fail "no readout at (200, 20)"
echo "ok"
