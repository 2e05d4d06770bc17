#!/usr/bin/env bash
# The win table: every scripted player, the idle player (the user's side that nobody steers) and
# the demonstration on every shipped map at each difficulty, the player on green and on blue,
# over a number of seeds, up to 20 minutes a battle, side by side on the cores given. It prints,
# per cell, the wins, losses and undecided battles of the player's side, the median time to its
# first lost helicopter and the median battle length. bench/README.md describes it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
batch_name=win_table.sh
# shellcheck source=bench/battle_batch.sh
source "$here/battle_batch.sh"

map0_seeds=""
players="demo idle newcomer defender dodger advised advised:5 advised-defender"
difficulties="0 1 2"
teams="green blue"
minutes=20

usage() {
  cat <<EOF
usage: bash bench/win_table.sh [--runner PATH] [--data DIR] [--seeds N] [--map0-seeds N]
                               [--jobs N] [--players LIST] [--maps LIST] [--difficulties LIST]
                               [--teams LIST] [--minutes M]
  --runner PATH       the battle runner (default build/bench/battle_runner)
  --data DIR          its data folder (default: the runner's own)
  --seeds N           seeds 1..N a cell (default 20)
  --map0-seeds N      seeds a cell on map 0 (default: as --seeds)
  --jobs N            battles side by side (default: the number of cores)
  --players LIST      rows, each a player, idle or demo, a player with :L for L START LIVES
                      (default "$players")
  --maps LIST         map indices (default: every source under assets/maps)
  --difficulties LIST 0 easy, 1 medium, 2 hard (default "$difficulties")
  --teams LIST        green, blue or both (default "$teams")
  --minutes M         the longest battle (default $minutes)
EOF
}

while [ $# -gt 0 ]; do
  if batch_option "$1" "${2-}"; then shift 2; continue; fi
  case "$1" in
    --map0-seeds) map0_seeds="$2"; shift 2 ;;
    --players) players="$2"; shift 2 ;;
    --difficulties) difficulties="$2"; shift 2 ;;
    --teams) teams="$2"; shift 2 ;;
    --minutes) minutes="$2"; shift 2 ;;
    --help) usage; exit 0 ;;
    *) echo "win_table.sh: unknown argument $1" >&2; usage >&2; exit 2 ;;
  esac
done
map0_seeds="${map0_seeds:-$seeds}"
batch_ready

# One battle: "row map difficulty team seed result first-loss-ms length-ms", the result W, L or U
# for the player's side, "-" for a helicopter never lost.
one_battle() {
  local row="$1" map="$2" difficulty="$3" team="$4" seed="$5"
  local name="${row%%:*}" lives=3 side=0 who=()
  [ "$row" != "$name" ] && lives="${row#*:}"
  [ "$team" = blue ] && side=1
  case "$name" in
    demo) ;;
    idle) who=(--user) ;;
    *) who=(--player "$name") ;;
  esac
  local args=(--map "$map" --seed "$seed" --minutes "$WIN_TABLE_MINUTES" --difficulty "$difficulty" --team "$team"
              --lives "$lives" "${who[@]}")
  [ -n "$WIN_TABLE_DATA" ] && args+=(--data "$WIN_TABLE_DATA")
  local out
  out="$("$WIN_TABLE_RUNNER" "${args[@]}" 2>&1)" || { echo "FAILED ${args[*]}: $(head -1 <<<"$out")"; return 0; }
  awk -v row="$row" -v map="$map" -v d="$difficulty" -v team="$team" -v seed="$seed" -v side="$side" '
    function ms(t) { sub(/^\(/, "", t); return int(t * 1000 + 0.5) }
    $3 == "helicopter" && $4 == "lost" && $6 == side && first == "" { first = ms($2) }
    /^summary: / { total = ms($(NF - 1)) }
    /^outcome "YOU WIN!" .* at frame/ { result = "W"; len = ms($(NF - 1)) }
    /^outcome "YOU LOSE!" .* at frame/ { result = "L"; len = ms($(NF - 1)) }
    END {
      if (result == "") { result = "U"; len = total }
      print row, map, d, team, seed, result, (first == "" ? "-" : first), len
    }' <<<"$out"
}
export -f one_battle
export WIN_TABLE_RUNNER="$runner" WIN_TABLE_DATA="$data" WIN_TABLE_MINUTES="$minutes"

jobs_list() {
  for row in $players; do
    for d in $difficulties; do
      for map in $maps; do
        local n="$seeds"
        [ "$map" = 0 ] && n="$map0_seeds"
        for team in $teams; do
          for seed in $(seq 1 "$n"); do echo "$row $map $d $team $seed"; done
        done
      done
    done
  done
}

results="$(jobs_list | batch_run one_battle)"
tree="$(batch_tree)"
echo "win table, $(date -u '+%Y-%m-%d %H:%M UTC'), tree $tree: up to $minutes minutes a battle, seeds 1-$map0_seeds on map 0 and 1-$seeds elsewhere"
echo "each cell: the player on $(sed 's/ / | /g' <<<"$teams"); wins-losses-undecided, then the medians in seconds of the time to its first lost helicopter (- when most lost none) and of the battle"
awk -v players="$players" -v maps="$maps" -v difficulties="$difficulties" -v teams="$teams" '
  function median(key,   n, i, j, t, v) {
    n = split(list[key], v, " ")
    if (n == 0) return "-"
    for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
    t = v[int((n + 1) / 2)]
    return t >= 1e12 ? "-" : sprintf("%d", t / 1000 + 0.5)
  }
  {
    key = $1 SUBSEP $2 SUBSEP $3 SUBSEP $4
    count[key, $6]++
    list[key "first"] = list[key "first"] " " ($7 == "-" ? 1e12 : $7)
    list[key "length"] = list[key "length"] " " $8
  }
  END {
    np = split(players, P, " "); nm = split(maps, M, " "); nd = split(difficulties, D, " "); nt = split(teams, T, " ")
    name[0] = "EASY"; name[1] = "MEDIUM"; name[2] = "HARD"
    for (d = 1; d <= nd; ++d) {
      printf "\n%s\n%-18s", name[D[d]], "player"
      for (m = 1; m <= nm; ++m) printf "| map %-24d", M[m]
      printf "\n"
      for (p = 1; p <= np; ++p) {
        printf "%-18s", P[p]
        for (m = 1; m <= nm; ++m) {
          cell = ""
          for (t = 1; t <= nt; ++t) {
            key = P[p] SUBSEP M[m] SUBSEP D[d] SUBSEP T[t]
            cell = cell sprintf("%s%d-%d-%d", (t > 1 ? " | " : ""), count[key, "W"], count[key, "L"], count[key, "U"])
          }
          printf "| %-28s", cell
        }
        printf "\n%-18s", ""
        for (m = 1; m <= nm; ++m) {
          cell = ""
          for (t = 1; t <= nt; ++t) {
            key = P[p] SUBSEP M[m] SUBSEP D[d] SUBSEP T[t]
            cell = cell sprintf("%s%s %s", (t > 1 ? " | " : ""), median(key "first"), median(key "length"))
          }
          printf "| %-28s", cell
        }
        printf "\n"
      }
    }
  }' <<<"$results"
