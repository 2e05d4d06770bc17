# Shared steps of the end-to-end runs: a virtual X display, a fresh copy of the data folder,
# real key presses and screenshots kept as artefacts.
set -euo pipefail

GAME="$1"; GAME_DIAG="$2"; DATA="$3"; ARTIFACTS="$4"
mkdir -p "$ARTIFACTS"
WORK="$(mktemp -d /tmp/rotorfront-e2e-XXXXXX)"
XVFB_PID=""
GAME_PID=""

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$GAME_PID" ]; then
    import -window root -crop 320x240+0+0 +repage "$ARTIFACTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
    kill -0 "$GAME_PID" 2>/dev/null || echo "the game is no longer running" >&2
  fi
  [ -s "$WORK/stdout" ] && sed 's/^/game stdout: /' "$WORK/stdout" >&2
  [ -s "$WORK/stderr" ] && sed 's/^/game stderr: /' "$WORK/stderr" >&2
  exit 1
}

start_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
  done
  fail "no virtual display could be started"
}

fresh_run_folder() {  # copies the data folder into $WORK/run and enters it
  rm -rf "$WORK/run"
  cp -r "$DATA" "$WORK/run"
  cd "$WORK/run"
}

# The test runner chooses SDL's dummy audio: the machines that run the tests have no sound card.
launch() {  # binary
  SDL_AUDIODRIVER=dummy "$1" >"$WORK/stdout" 2>"$WORK/stderr" &
  GAME_PID=$!
  for _ in $(seq 1 100); do
    xdotool search --pid "$GAME_PID" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool mousemove 100 100
  wait_for_menu
}

# Start-up loads every image and sound first; keys pressed before the menu shows are lost.
wait_for_menu() {
  local lit
  for _ in $(seq 1 200); do
    lit=$(import -window root -crop 120x6+100+100 +repage -format '%[fx:maxima]' info: 2>/dev/null || echo 0)
    [ "$lit" != "0" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  fail "the main menu did not appear"
}

# A press held for a few frames, so the game's 60 Hz poll sees it, and released before the
# menus' 200 ms repeat acts a second time.
press() {
  local key
  for key in "$@"; do
    xdotool keydown "$key"; sleep 0.1; xdotool keyup "$key"; sleep 0.3
  done
}

screenshot() {  # name
  import -window root -crop 320x240+0+0 +repage "$ARTIFACTS/$1.png"
}

wait_exit() {  # seconds; sets EXIT_STATUS
  local i
  for i in $(seq 1 $(( $1 * 10 ))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      set +e; wait "$GAME_PID"; EXIT_STATUS=$?; set -e
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within $1 s"
}
