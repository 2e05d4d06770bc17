#!/usr/bin/env bash
# The pinned demonstrations: every line of bench/pinned_digests.txt replayed on the fixture maps
# must end on its digest. A change meant to alter the game's behaviour re-pins them with the
# reason in its commit; any other change keeps them.
#   bash pinned_test.sh RUNNER FIXTURE_DIR
set -euo pipefail
runner="$1" fixture="$2"
table="$(dirname "$0")/pinned_digests.txt"
failed=0 runs=0
while read -r map seed want; do
  case "$map" in ''|'#'*) continue ;; esac
  got="$("$runner" --data "$fixture" --map "$map" --seed "$seed" --minutes 20 | awk '$1 == "digest" {print $2}')"
  runs=$((runs + 1))
  if [ "$got" != "$want" ]; then
    echo "map $map seed $seed: digest $got, pinned $want"
    failed=1
  fi
done <"$table"
[ "$runs" -gt 0 ] || { echo "no pinned runs in $table"; exit 1; }
[ "$failed" = 0 ] && echo "all $runs pinned demonstrations end on their digests"
exit "$failed"
