#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target skin-effect
# The teaching documents take LuaLaTeX a few minutes: they are set in the
# background while the window is open, and the menus find them in Files/ as
# they are done. Their build's output is in build/release/documents.log.
cmake --build --preset release >build/release/documents.log 2>&1 &
# The program opens its teaching documents from the Files folder beside it.
cd build/release
exec ./skin-effect "$@"
