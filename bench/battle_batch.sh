# shellcheck shell=bash
# What the scripts that play many battles side by side share (win_table.sh, first_minutes.sh):
# sourced, never run. The script sets `root` and `batch_name` (its own name, for messages) first.
# shellcheck disable=SC2034,SC2154  # the settings are the sourcing script's

runner="$root/build/bench/battle_runner"
data=""
seeds=20
jobs="$(nproc)"
maps=""

# The options every batch takes, "$1" with its value "$2"; fails for any other word.
batch_option() {
  case "$1" in
    --runner) runner="$2" ;;
    --data) data="$2" ;;
    --seeds) seeds="$2" ;;
    --jobs) jobs="$2" ;;
    --maps) maps="$2" ;;
    *) return 1 ;;
  esac
}

# After the options: every shipped map unless some were named, and a runner that is there.
batch_ready() {
  if [ -z "$maps" ]; then
    local count
    count="$(find "$root/assets/maps" -name 'map*.txt' | wc -l)"
    maps="$(seq -s ' ' 0 $((count - 1)))"
  fi
  [ -x "$runner" ] || { echo "$batch_name: no battle runner at $runner" >&2; exit 1; }
}

# Runs the exported function "$1" once for each line of standard input, $jobs at a time, and
# prints what they print; a battle that printed FAILED stops the script with its arguments.
batch_run() {
  local results
  results="$(xargs -P "$jobs" -L 1 bash -c "$1"' "$@"' _)"
  if grep -q '^FAILED' <<<"$results"; then
    grep '^FAILED' <<<"$results" >&2
    echo "$batch_name: some battles failed" >&2
    exit 1
  fi
  echo "$results"
}

batch_tree() { git -C "$root" describe --always --dirty 2>/dev/null || echo unknown; }
