#!/usr/bin/env bash
# Fuzzes with libFuzzer for SECONDS (60 by default) the model's computation
# (TARGET compute_parameters, the default) or the command line tool's option
# parsing and point loop (TARGET cli), starting from the committed corpus:
#   scripts/fuzz.sh [SECONDS] [TARGET]
# Prints the seed, so that a run can be repeated with SEED=... scripts/fuzz.sh.
# New inputs that widen the coverage stay in build/fuzz/<corpus>; a crashing
# input is written to build/fuzz/findings/ and belongs in the committed
# corpus (tests/fuzz/corpus/ or tests/fuzz/cli_corpus/) once its fault is
# mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
target="${2:-compute_parameters}"
case "$target" in
  compute_parameters) corpus=corpus ;;
  cli) corpus=cli_corpus ;;
  *) echo "TARGET must be compute_parameters or cli." >&2; exit 2 ;;
esac
seed="${SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"

if ! command -v clang++ >/dev/null; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p "build/fuzz/$corpus" build/fuzz/findings
echo "Seed: $seed"
"build/fuzz/${target}_fuzzer" "build/fuzz/$corpus" "tests/fuzz/$corpus" \
  -dict="tests/fuzz/$target.dict" -seed="$seed" -max_total_time="$seconds" \
  -max_len=256 -print_final_stats=1 -artifact_prefix=build/fuzz/findings/
