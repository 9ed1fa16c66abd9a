#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKIN_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
# The program opens its teaching documents from the Files folder beside it.
cd build/release
exec ./skin-effect "$@"
