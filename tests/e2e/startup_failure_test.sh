#!/usr/bin/env bash
# A start-up that fails (an image or a sound missing, empty or cut short) runs no main loop,
# prints nothing, still rewrites the options file and still ends with status 0 once the launcher
# cannot be started; the README's files section names that status.
source "$(dirname "$0")/lib.sh"
README="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
start_display

for broken in "missing images/ground.bmp" "missing audio/chopper1.wav" "empty audio/gun2.wav" \
              "truncated audio/explosion1.wav"; do
  read -r how file <<<"$broken"
  step "$broken"
  fresh_run_folder
  rm -f options.opt
  case "$how" in
    missing) rm -f "$file" ;;
    empty) : >"$file" ;;
    truncated) truncate -s "$(( $(stat -c %s "$file") / 2 ))" "$file" ;;
  esac
  set +e
  SDL_AUDIODRIVER=dummy timeout 20 "$GAME" >"$WORK/stdout" 2>"$WORK/stderr"
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "$broken: exit status $status"
  [ ! -s "$WORK/stdout" ] && [ ! -s "$WORK/stderr" ] || fail "$broken: the game printed something"
  [ "$(cat options.opt; echo x)" = $'0\n0\n0\n3\n0\n5\n8\n8\nx' ] || fail "$broken: options.opt not rewritten"
done

said="$(sed -n '/^## Files the game reads/,/^## [^F]/p' "$README" | tr -s '\n ' '  ' |
        grep -oE 'exit(s with)? status [0-9]+' | grep -oE '[0-9]+$' | sort -u | tr '\n' ' ')"
[ -n "$said" ] || fail "the README's files section names no exit status"
[ "$said" = "0 " ] || fail "the README's files section gives the exit status $said"
echo "ok"
