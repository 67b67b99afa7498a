#!/usr/bin/env bash
# Runs the loader's fuzz target for a while: the seed corpus from the repository, and the
# corpus grown by earlier runs in the build folder (never written back to the repository).
# Crashing inputs are kept in BUILD_DIR/fuzz-artifacts.
#
# usage: run.sh BUILD_DIR SECONDS
set -u
BUILD=$(cd "${1:?usage: run.sh BUILD_DIR SECONDS}" && pwd) || exit 2
SECONDS_TO_RUN=${2:?usage: run.sh BUILD_DIR SECONDS}
HERE=$(cd "$(dirname "$0")" && pwd)
FUZZER="$BUILD/loader_fuzz"
[ -x "$FUZZER" ] || { echo "$FUZZER is not built" >&2; exit 2; }

mkdir -p "$BUILD/fuzz-corpus" "$BUILD/fuzz-artifacts"
LOG="$BUILD/fuzz.log"
# One worker: the machine is shared. Inputs up to 64 KiB hold the largest window whole.
"$FUZZER" -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$BUILD/fuzz-artifacts/" \
  "$BUILD/fuzz-corpus" "$HERE/corpus" >"$LOG" 2>&1
STATUS=$?
RUNS=$(awk '/stat::number_of_executed_units:/ { print $2 }' "$LOG")
if [ "$STATUS" != 0 ]; then
  tail -n 80 "$LOG" >&2
  echo "FAIL: loader_fuzz stopped with status $STATUS after ${RUNS:-?} runs; the input is in $BUILD/fuzz-artifacts" >&2
  exit 1
fi
echo "loader_fuzz: ${RUNS:-?} runs in $SECONDS_TO_RUN s, no crash (log: $LOG)"
