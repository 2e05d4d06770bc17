#!/usr/bin/env bash
# SIGTERM and SIGINT end a run of battle after battle that would play for weeks: the runner
# stops at the end of the frame, prints the line that says so, the summary and the digest, and
# exits with 128 plus the signal's number, as a shell reports a process the signal ended.
set -euo pipefail
runner="$1"
work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $1"; echo "--- output:"; cat "$work/out"; exit 1; }

for signal in TERM INT; do
  # A shell starts a background job ignoring SIGINT, which the runner keeps: not here.
  env --default-signal=INT "$runner" --map 0 --seed 1 --minutes 100000 --again >"$work/out" 2>&1 &
  pid=$!
  # Until it plays: its first purchase comes in the first seconds of the battle.
  for _ in $(seq 1 300); do
    grep -q ' purchase side ' "$work/out" && break
    sleep 0.1
  done
  grep -q ' purchase side ' "$work/out" || fail "no battle played"
  kill -s "$signal" "$pid"
  status=0
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal did not end the run within 10 s"
  fi
  wait "$pid" || status=$?
  pid=""
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: exit status $status, not $expected"
  grep -q "^ *[0-9]* *[0-9.]*  stopped by SIG$signal\$" "$work/out" || fail "no line for SIG$signal"
  grep -q '^summary: map 0 ' "$work/out" || fail "SIG$signal: no summary"
  grep -q '^digest [0-9a-f]\{16\}$' "$work/out" || fail "SIG$signal: no digest"
done
echo "ok"
