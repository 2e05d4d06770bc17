#!/usr/bin/env bash
# Instructions per frame of the battle benchmark's scenarios, read exactly under callgrind: the
# benchmark dumps the counts at the start of every measured pass's render and at its end, and
# this sums each pass's two dumps and prints, per scenario, the update, the render and the two
# together (median and the busiest pass), with the render over the bare clear and flip's.
#
#   bench/callgrind_frames.sh build/bench/battle_bench --scenario demo0,demo1 [other options]
set -euo pipefail
bench="$1"; shift
out="$(mktemp -d /tmp/rotorfront-callgrind-XXXXXX)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --instr-atstart=no --dump-instr=no --dump-line=no \
  --callgrind-out-file="$out/cg.%p" "$bench" --startup 0 --callgrind frames "$@" >"$out/bench.txt" 2>"$out/valgrind.txt" ||
  { cat "$out/valgrind.txt" >&2; exit 1; }
# Each dump: "desc: Trigger: Client Request: <scenario> <frame> update|render" and "totals: N".
# In the order of the dumps, so that the floor, which runs first, is known for the rest.
ls "$out" | grep '^cg\.[0-9]*\.[0-9]*$' | sort -t. -k3,3n | sed "s|^|$out/|" |
  xargs awk '/^desc: Trigger: Client Request: /{ n = split($0, w, " "); s = w[5]; fr = w[6]; ph = w[7] }
             /^totals: /{ print s, fr, ph, $2 }' | awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function flush(   k, nu, nr, nt, ux, rx, tx, tat, U, R, T) {
    if (cur == "") return
    nu = nr = nt = ux = rx = tx = 0
    for (k in up) { U[++nu] = up[k]; if (up[k] > ux) ux = up[k] }
    for (k in rn) { R[++nr] = rn[k]; if (rn[k] > rx) rx = rn[k] }
    for (k in up) { T[++nt] = up[k] + rn[k]; if (up[k] + rn[k] > tx) { tx = up[k] + rn[k]; tat = k } }
    rm = nr ? median(R, nr) : 0
    if (cur == "floor") floor = rm
    printf "%-15s %5d | %9.0f %9.0f | %9.0f %9.0f | %9.0f %9.0f@%-5d | %6.2f %6.2f\n", cur, nt, median(U, nu), ux,
           rm, rx, median(T, nt), tx, tat, floor ? rm / floor : 0, floor ? rx / floor : 0
    delete up; delete rn
  }
  BEGIN { printf "%-15s %5s | %-19s | %-19s | %-25s | %s\n", "scenario", "pass", "update med/max", "render med/max",
          "total med/max (at)", "render/floor med/max"; cur = "" }
  { if ($1 != cur) { flush(); cur = $1 }
    if ($3 == "update") up[$2] = $4; else { rn[$2] = $4; if (!($2 in up)) up[$2] = 0 } }
  END { flush() }'
