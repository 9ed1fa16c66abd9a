#!/usr/bin/env bash
# Sets up a Debian 12 machine, checks the formatting and runs the whole test
# suite: the Release build sets the documents and builds the benchmarks, with
# their checks and a brief run of each benchmark; the Debug build with the
# sanitizers runs the code's tests. Each is built once.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
werror="${SKIN_WERROR:-OFF}"
cmake --preset release-werror -DSKIN_WERROR="$werror" >/dev/null
cmake --build --preset release-werror
cmake --preset test -DSKIN_WERROR="$werror" >/dev/null
cmake --build --preset test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The program remembers the user's choices; the tests get a settings folder
# of their own that goes away with the run.
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
(cd build/release-werror && ctest --output-on-failure -j"$(nproc)")
cd build/test
ctest --output-on-failure -j"$(nproc)"
