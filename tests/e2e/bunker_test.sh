#!/usr/bin/env bash
# Soldiers carried to a bunker on the real game: on map 00 the helicopter lands beside its pad, a
# squad is bought and walks into it, and it carries the soldiers to the neutral bunker at x 800 and
# drops them; they take it, and it shows the player's colour with its balloon.
source "$(dirname "$0")/lib.sh"

# The helicopter stands on its pad at x 81 (the pad spans 64..128); the squad enters at x -64
# and walks right at 25 px/s, its five soldiers 12 px apart. The helicopter waits for them on the
# ground at about x 21, left of the pad, and takes each aboard as he walks under its nose.
#
# The shipped map 00 has no neutral bunker to take (its middle is a super bunker, which flies no
# balloon), and on its short field the computer's helicopter, flying for its side, soon carries
# its own soldiers into the middle. Here map 00 is a field of the run's own, written over the
# shipped one in the copied data folder: one bunker of the player's by the pad, a neutral one at
# 800, and the far end with the enemy's pad 12000 px away, so that its helicopter and its units
# take far longer than the run to come near.
start_display
fresh_run_folder
printf 'LONG VALLEY\n0\n12000\n400\n2\nBUNKER 420 400 0 1\nBUNKER 800 300 2 0\n' >maps/map00.map
launch "$GAME"
press_and_wait_change Return   # START NEW GAME on map 00
sleep 1.2                      # the helicopter stands frozen on its pad for a second
hold Up 0.3
hold Left 0.5
hold Down 1.0                  # down onto the ground beside the pad
# Bought once the helicopter waits on the ground, however long the flight there took: the squad
# walks into it. Its last soldier is under the nose about 5.5 s after the purchase (8 s had the
# helicopter come down on the pad); one not taken aboard walks on in view until about 17 s.
buy d
bought=$SECONDS
sleep 9
screenshot bunker_pickup
[ $(( SECONDS - bought )) -lt 17 ] || fail "the picture of the pickup came too late to show a soldier left behind"
# The soldiers' skin colour shows on nothing else on this field.
soldiers=$(convert "$ARTIFACTS/bunker_pickup.png" -crop 320x200+0+40 +repage txt:- | grep -ci '#E8B888' || true)
[ "$soldiers" -eq 0 ] || fail "soldiers left on the ground: the squad was not taken aboard"
hold Up 0.6                    # up to about y 90, high enough for the parachutes
hold Right 3.4                 # to about x 700, left of the bunker at 776..824

# An owned bunker flies a balloon on a one-pixel white string; a neutral one has none. The
# string is the one long white column in the picture, and the balloon at its top end shows the
# owner's colour: green for the player's side. Prints the string's column and top.
balloon_string() {
  convert "$ARTIFACTS/bunker_captured.png" -crop 320x190+0+40 +repage txt:- |
    awk '{ split($1, p, /[,:]/); if ($2 ~ /^\(2[45][0-9],2[45][0-9],2[45][0-9]\)/) { n[p[1]]++; if (!(p[1] in top) || p[2] < top[p[1]]) top[p[1]] = p[2] } }
         END { for (x in n) if (n[x] >= 30) { print x, top[x] + 40; exit } }'
}
# One soldier per press; they float down, walk to the door and take the bunker, and its balloon
# rises until the string is long. A press lost on a loaded machine drops no one, and one made
# once the helicopter is empty drops nothing: the presses go on while the bunker is not taken.
deadline=$(( SECONDS + HANG_LIMIT ))
presses=0
while :; do
  if [ "$presses" -lt 10 ]; then
    press d
    presses=$(( presses + 1 ))
  fi
  screenshot bunker_captured
  string=$(balloon_string)
  [ -n "$string" ] && break
  [ "$SECONDS" -lt "$deadline" ] || fail "no balloon string in view: the bunker was not taken"
  sleep 0.3
done
read -r sx sy <<<"$string"
balloon=$(convert "$ARTIFACTS/bunker_captured.png" -crop "40x20+$(( sx - 20 ))+$(( sy - 20 ))" +repage txt:- |
  awk '/\(/ { gsub(/[()]/, "", $2); split($2, c, ","); if (c[2] > 150 && c[1] < 130 && c[3] < 130) g++; if (c[3] > 150 && c[1] < 130) b++ }
       END { print g + 0, b + 0 }')
read -r greens blues <<<"$balloon"
[ "$greens" -gt "$blues" ] || fail "the balloon over the bunker is not the player's ($balloon)"
step "bunker picture taken"
leave_battle_and_quit
echo "ok"
