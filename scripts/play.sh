#!/usr/bin/env bash
# Sets up, builds, prepares the run folder and starts the game in a window.
# Pass "diag" to start the build with the diagnostic overlay instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# A new build folder is made for Ninja (setup.sh installs it), which builds the targets asked for
# side by side; a folder made for another generator keeps it.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target game game_diag data
binary=game
[ "${1:-}" = "diag" ] && binary=game_diag
# The game reads and writes its files in the working directory.
cd "$root/build/data"
exec "$root/build/$binary"
