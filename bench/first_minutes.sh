#!/usr/bin/env bash
# What the demonstration shows in its first minutes, map by map: in how many seeds each side
# bought, lost something in a fight, captured a bunker and came home to be serviced on its pad
# (a respawn fills the stocks too, but that is no homecoming). bench/README.md has the figures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
batch_name=first_minutes.sh
# shellcheck source=bench/battle_batch.sh
source "$here/battle_batch.sh"

difficulty=0
minutes=3

usage() {
  cat <<EOF
usage: bash bench/first_minutes.sh [--runner PATH] [--data DIR] [--seeds N] [--jobs N]
                                   [--maps LIST] [--difficulty D] [--minutes M]
  --runner PATH   the battle runner (default build/bench/battle_runner)
  --data DIR      its data folder (default: the runner's own)
  --seeds N       seeds 1..N a map (default $seeds)
  --jobs N        battles side by side (default: the number of cores)
  --maps LIST     map indices (default: every source under assets/maps)
  --difficulty D  0 easy, 1 medium, 2 hard (default $difficulty)
  --minutes M     how much of each demonstration to play (default $minutes)
EOF
}

while [ $# -gt 0 ]; do
  if batch_option "$1" "${2-}"; then shift 2; continue; fi
  case "$1" in
    --difficulty) difficulty="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --help) usage; exit 0 ;;
    *) echo "first_minutes.sh: unknown argument $1" >&2; usage >&2; exit 2 ;;
  esac
done
batch_ready

# One demonstration: "map seed" and a 0/1 for each of bought, lost, captured and serviced, side 0
# then side 1.
one_demo() {
  local map="$1" seed="$2"
  local args=(--map "$map" --seed "$seed" --minutes "$FIRST_MINUTES" --difficulty "$FIRST_DIFFICULTY")
  [ -n "$FIRST_DATA" ] && args+=(--data "$FIRST_DATA")
  local out
  out="$("$FIRST_RUNNER" "${args[@]}" 2>&1)" || { echo "FAILED ${args[*]}: $(head -1 <<<"$out")"; return 0; }
  awk -v map="$map" -v seed="$seed" '
    $3 == "purchase" { bought[$5] = 1 }
    $4 == "lost" && $5 == "side" { lost[$6] = 1 }
    $3 == "capture" { captured[$NF] = 1 }
    $3 == "refuelled" { serviced[$5] = 1 }
    END {
      printf "%s %s", map, seed
      for (s = 0; s < 2; ++s) printf " %d %d %d %d", bought[s] + 0, lost[s] + 0, captured[s] + 0, serviced[s] + 0
      printf "\n"
    }' <<<"$out"
}
export -f one_demo
export FIRST_RUNNER="$runner" FIRST_DATA="$data" FIRST_MINUTES="$minutes" FIRST_DIFFICULTY="$difficulty"

results="$(for map in $maps; do for seed in $(seq 1 "$seeds"); do echo "$map $seed"; done; done | batch_run one_demo)"
tree="$(batch_tree)"
echo "the demonstration's first $minutes min, $(date -u '+%Y-%m-%d %H:%M UTC'), tree $tree, difficulty $difficulty, seeds 1-$seeds"
echo "each cell: the seeds in which side 0 | side 1 did it; all: the seeds in which that side did all four"
awk -v maps="$maps" '
  {
    for (s = 0; s < 2; ++s) {
      all = 1
      for (k = 0; k < 4; ++k) { v = $(3 + 4 * s + k); n[$1, s, k] += v; all = all && v }
      n[$1, s, 4] += all
      both[$1] += 0
    }
    if ($3 && $4 && $5 && $6 && $7 && $8 && $9 && $10) both[$1]++
  }
  END {
    printf "%-5s | %-9s | %-9s | %-9s | %-9s | %-9s | %s\n", "map", "bought", "lost", "captured", "serviced", "all", "all, both sides"
    nm = split(maps, M, " ")
    for (m = 1; m <= nm; ++m) {
      printf "%-5s", M[m]
      for (k = 0; k <= 4; ++k) printf " | %-9s", sprintf("%d | %d", n[M[m], 0, k], n[M[m], 1, k])
      printf " | %d\n", both[M[m]]
    }
  }' <<<"$results"
