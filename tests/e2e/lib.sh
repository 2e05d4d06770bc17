# Shared steps of the end-to-end runs: a virtual X display, a fresh copy of the data folder, the
# game's own window, key presses sent to it and screenshots of it kept as artefacts.
#
# Regions are given in the game's own 320x240 pixels as WxH+X+Y and scaled to the window.
set -euo pipefail

GAME="$1"; GAME_DIAG="$2"; DATA="$3"; ARTIFACTS="$4"
mkdir -p "$ARTIFACTS"
WORK="$(mktemp -d /tmp/rotorfront-e2e-XXXXXX)"
XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""
WINDOW_SCALE=1

# A wait for something the run needs ends once it holds; the limit only catches a hang. A machine
# busy with other builds starts the game, draws its frames, answers a screenshot and ends the game
# many times slower than a quiet one, so the limit is far beyond any of that.
HANG_LIMIT=60

# The menus' items, clear of the diagnostic readout (y 20) and of the song caption (y 230).
MENU_REGION="320x176+0+30"

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# Each step, timed, for the log of a failed run.
step() { echo "$(date +%T.%3N) $*"; }

# Runs the command until it succeeds; returns 1 once the seconds have passed without that.
poll_until() {  # seconds command...
  local deadline=$(( SECONDS + $1 )); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

fail() {
  step "FAIL: $*"
  echo "FAIL: $*" >&2
  if [ -n "$GAME_PID" ]; then
    [ -n "$GAME_WINDOW" ] && timeout 5 import -window "$GAME_WINDOW" "$ARTIFACTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
    kill -0 "$GAME_PID" 2>/dev/null || echo "the game is no longer running" >&2
  fi
  [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null && echo "the virtual display has ended" >&2
  [ -s "$WORK/xvfb.log" ] && sed 's/^/Xvfb: /' "$WORK/xvfb.log" >&2
  [ -s "$WORK/stdout" ] && sed 's/^/game stdout: /' "$WORK/stdout" >&2
  [ -s "$WORK/stderr" ] && sed 's/^/game stderr: /' "$WORK/stderr" >&2
  exit 1
}

# Xvfb picks a free display number itself and writes it, with a newline, to descriptor 3: runs
# started at the same time (other worktrees' too) never share a display. A black root: a window
# the game has not drawn on yet shows black. No reset: by default the server resets whenever its
# last client leaves (every xdotool and import call, and a game that quits), and a game
# connecting during a reset is refused ("Couldn't open X11 display"). No auto-repeat (-r), as on
# the handheld's pad: a press that a loaded machine holds past the repeat delay would otherwise
# reach the game twice (seen as a menu cursor moved two items).
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -br -noreset -r -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  poll_until "$HANG_LIMIT" display_answers && return 0
  kill -0 "$XVFB_PID" 2>/dev/null || XVFB_PID=""
  fail "no virtual display could be started"
}

display_answers() {  # succeeds once the display has a number and answers; stops a wait once Xvfb ended
  kill -0 "$XVFB_PID" 2>/dev/null || return 0
  [ -s "$WORK/display" ] && [ "$(wc -l <"$WORK/display")" -ge 1 ] || return 1
  export DISPLAY=":$(head -1 "$WORK/display")"
  xdotool getdisplaygeometry >/dev/null 2>&1
}

fresh_run_folder() {  # copies the data folder into $WORK/run and enters it
  rm -rf "$WORK/run"
  cp -r "$DATA" "$WORK/run"
  cd "$WORK/run"
}

# Starts the game at window scale 1, so that screenshots are the game's own 320x240 picture.
launch() {  # binary
  launch_with "$1" ROTORFRONT_SCALE=1
}

# Starts the game with the given environment settings (the test runner chooses SDL's dummy
# audio: the machines that run the tests have no sound card), finds its window, gives it the
# keyboard and waits for the main menu.
launch_with() {  # binary [NAME=value...]
  local binary="$1"; shift
  step "launch $(basename "$binary") $*"
  env -u ROTORFRONT_SCALE SDL_AUDIODRIVER=dummy "$@" "$binary" >"$WORK/stdout" 2>"$WORK/stderr" &
  GAME_PID=$!
  GAME_WINDOW=""
  poll_until "$HANG_LIMIT" find_window || true
  [ -n "$GAME_WINDOW" ] || kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it opened its window"
  [ -n "$GAME_WINDOW" ] || fail "the game's window did not appear within $HANG_LIMIT s"
  local width
  width=$(window_size | cut -dx -f1)
  WINDOW_SCALE=$(( width / 320 ))
  [ "$WINDOW_SCALE" -ge 1 ] || fail "the game's window is $(window_size)"
  focus_game || fail "the game ended before it took the keyboard"
  wait_for_menu
}

find_window() {  # sets GAME_WINDOW once the game has one; stops a wait once the game ended
  GAME_WINDOW=$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -1 || true)
  [ -n "$GAME_WINDOW" ] || ! kill -0 "$GAME_PID" 2>/dev/null
}

window_size() {  # prints WIDTHxHEIGHT of the game's window
  xdotool getwindowgeometry "$GAME_WINDOW" | sed -n 's/^ *Geometry: *//p'
}

# There is no window manager under Xvfb: the keyboard goes where the input focus is, which is
# set on the game's window directly (windowactivate needs a window manager and fails). A window
# not mapped yet refuses the focus, and --sync would then wait for ever: each try is bounded.
focus_game() {
  local deadline=$(( SECONDS + HANG_LIMIT ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    timeout 5 xdotool windowfocus --sync "$GAME_WINDOW" >/dev/null 2>&1 || sleep 0.1
  done
  fail "cannot give the game's window the keyboard"
}

scaled_region() {  # WxH+X+Y in game pixels -> the same in window pixels
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  local s="$WINDOW_SCALE"
  echo "$(( w * s ))x$(( h * s ))+$(( x * s ))+$(( y * s ))"
}

# A look that fails (the server too slow to answer within the timeout) prints nothing and
# returns 1: the hash of no pixels must not pass for a changed picture.
region_hash() {  # region; prints a hash of the window's pixels there
  local pixels="$WORK/region.rgb"
  timeout 10 import -window "$GAME_WINDOW" -crop "$(scaled_region "$1")" +repage "rgb:$pixels" 2>/dev/null || return 1
  [ -s "$pixels" ] || return 1
  md5sum <"$pixels" | cut -d' ' -f1
}

# Sets HASH to the region's hash from the first look that succeeds.
sure_region_hash() {  # region
  local deadline=$(( SECONDS + HANG_LIMIT ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    HASH=$(region_hash "$1") && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
  done
  fail "no screenshot of the game's window within $HANG_LIMIT s"
}

# Start-up loads every image and sound first; keys pressed before the menu shows are lost. The
# menu counts as shown once two looks in a row find the same picture with its items lit. Each
# look asks the server once (a loaded one answers slowly); the lit row of the first item, at y
# 100, is read from the look's own pixels.
wait_for_menu() {
  local last="" now deadline=$(( SECONDS + HANG_LIMIT ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if now=$(region_hash "$MENU_REGION") && [ "$now" = "$last" ] && menu_item_lit; then
      return 0
    fi
    last="$now"
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the main menu appeared"
    sleep 0.1
  done
  fail "the main menu did not appear within $HANG_LIMIT s"
}

menu_item_lit() {  # in the last look at the menu's region
  local w h x y lit s="$WINDOW_SCALE"
  IFS='x+' read -r w h x y <<<"$MENU_REGION"
  lit=$(convert -size "$(( w * s ))x$(( h * s ))" -depth 8 "rgb:$WORK/region.rgb" \
          -crop "$(scaled_region "120x6+$(( 100 - x ))+$(( 100 - y ))")" +repage -format '%[fx:maxima]' info: 2>/dev/null || echo 0)
  [ "$lit" != "0" ]
}

# Waits until the region no longer hashes to `before`; returns 1 when that takes longer. At least
# two looks succeed before it gives up, however slowly the server answers them: a press is only
# taken as lost when the picture has been seen unchanged well after it.
wait_for_region_change() {  # region before-hash milliseconds
  local deadline=$(( $(date +%s%N) + $3 * 1000000 )) looks=0 now clock
  local hang=$(( deadline + HANG_LIMIT * 1000000000 ))
  while clock=$(date +%s%N); [ "$clock" -lt "$hang" ] && { [ "$looks" -lt 2 ] || [ "$clock" -lt "$deadline" ]; }; do
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    now=$(region_hash "$1") || continue
    [ "$now" != "$2" ] && return 0
    looks=$(( looks + 1 ))
  done
  return 1
}

# A key held for 0.1 s: a few of the game's 60 Hz polls see it, and it is released well before
# the menus' 200 ms repeat would act a second time. One xdotool run presses, waits and releases,
# so a slow process start cannot stretch the hold.
hold_key() {  # key
  xdotool keydown "$1" sleep 0.1 keyup "$1"
}

# A press (the command) that changes the region: made, then waited for until the region shows a
# change. A press after which the region stays the same for the given time was lost and is made
# again: the game reads the keys' state once a frame, and on a loaded machine the server can
# deliver the press and the release together, or the game's frame can outlast the hold, so that
# no frame saw it held. The looks start once the keys are released, so a press the game saw late
# is never made twice.
press_until_change() {  # region milliseconds what command...
  local region="$1" ms="$2" what="$3" before tries=0 deadline=$(( SECONDS + HANG_LIMIT ))
  shift 3
  sure_region_hash "$region"
  before="$HASH"
  while [ "$SECONDS" -lt "$deadline" ]; do
    tries=$(( tries + 1 ))
    step "$what (try $tries)"
    focus_game || fail "the game ended"
    "$@"
    wait_for_region_change "$region" "$before" "$ms" && return 0
  done
  fail "$what changed nothing in $region within $HANG_LIMIT s"
}

press_and_wait_change() {  # key [region]
  press_until_change "${2:-$MENU_REGION}" 2500 "press $1" hold_key "$1"
  release_settle
}

# Long enough for a few of the game's polls to see a release before the same key is pressed again.
release_settle() { sleep 0.05; }

# A key held down for a while, as a player holds the stick.
hold() {  # key seconds
  step "hold $1 for $2 s"
  focus_game || fail "the game ended"
  xdotool keydown "$1" sleep "$2" keyup "$1"
  release_settle
}

# The head-up display's cash line, which a purchase changes, and the pause menu's two items.
CASH_REGION="80x6+0+21"
PAUSE_REGION="320x30+0+98"

# From a running battle back to the desktop: pause, QUIT TO MENU, then QUIT from the main menu;
# the game must end with status 0.
leave_battle_and_quit() {
  press_and_wait_change p "$PAUSE_REGION"
  press_and_wait_change Down "$PAUSE_REGION"   # QUIT TO MENU
  press_and_wait_change Return                 # back to the main menu
  quit_from_menu
}

# From the main menu, its first item chosen, to the desktop: QUIT, and exit status 0.
quit_from_menu() {
  press_and_wait_change Up  # QUIT
  press_and_wait_exit Return
  [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
}

# A purchase in battle: the buy key pressed while the purchase shift is held, until the cash
# changes.
buy() {  # key
  press_until_change "$CASH_REGION" 3000 "buy with $1" shifted_key "$1"
}

shifted_key() {  # key
  xdotool keydown Shift_L sleep 0.1 keydown "$1" sleep 0.1 keyup "$1" sleep 0.1 keyup Shift_L
}

# A press that changes nothing on the screen: the same hold and a fixed settle.
press() {
  local key
  for key in "$@"; do
    step "press $key"
    focus_game || return 0  # the game has ended
    hold_key "$key"
    sleep 0.2
  done
}

# The last press of a run: made again while the game has not ended. A game that saw it may take
# a while to end on a loaded machine; a press made again then reaches no menu and does no harm.
press_and_wait_exit() {  # key; sets EXIT_STATUS
  local deadline=$(( SECONDS + HANG_LIMIT ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    press "$1"
    poll_until 2 game_ended && { wait_exit; return 0; }
  done
  fail "$1 did not end the game within $HANG_LIMIT s"
}

game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

screenshot() {  # name: the game's window as it shows now
  poll_until "$HANG_LIMIT" timeout 10 import -window "$GAME_WINDOW" "$ARTIFACTS/$1.png" 2>/dev/null ||
    fail "no screenshot $1 within $HANG_LIMIT s"
}

window_gone() { ! xdotool getwindowgeometry "$GAME_WINDOW" >/dev/null 2>&1; }

wait_exit() {  # sets EXIT_STATUS
  poll_until "$HANG_LIMIT" game_ended || fail "the game did not end within $HANG_LIMIT s"
  set +e; wait "$GAME_PID"; EXIT_STATUS=$?; set -e
  GAME_PID=""
  # The server takes the window down once it notices the connection closed; a next game's window
  # mapped over this one would show its last picture until its own first frame.
  poll_until "$HANG_LIMIT" window_gone || fail "the ended game's window is still there after $HANG_LIMIT s"
  GAME_WINDOW=""
}
