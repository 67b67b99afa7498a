#!/usr/bin/env bash
# The programs' command line: --help lists the options and the keys, --version names the
# version, and anything else they do not know ends with a clear message and status 2 before
# any window opens.
set -u
BUILD="${1:?usage: command_line.sh BUILD_DIR}"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# case NAME PROGRAM EXPECTED_STATUS EXPECTED_OUTPUT_FRAGMENT ARGS...
case_() {
  local name=$1 program=$2 status=$3 fragment=$4
  shift 4
  # No display: whatever gets past the command line must not open a window here.
  env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/$program" "$@" >"$WORK/out" 2>&1
  local got=$?
  if [ "$got" != "$status" ] || ! grep -qF -- "$fragment" "$WORK/out"; then
    echo "FAIL $name: status $got (wanted $status, and '$fragment' in the output):"
    sed 's/^/  /' "$WORK/out"
    failures=$((failures + 1))
  fi
}

case_ help orvo3 0 "--scale N" --help
case_ help_lists_keys orvo3 0 "F11 or Ctrl+F" --help
case_ help_screenshot_key orvo3 0 "F12 or Ctrl+P" -h
case_ version orvo3 0 "orvo3 1." --version
case_ unknown_option orvo3 2 "orvo3: The following arguments were not expected: 2 --zoom" --zoom 2
case_ says_where_help_is orvo3 2 "orvo3 --help" --zoom 2
case_ stray_argument orvo3 2 "not expected: nemocnice" nemocnice
case_ scale_zero orvo3 2 "--scale: Value 0 not in range" --scale 0
case_ scale_word orvo3 2 "--scale" --scale big
case_ record_needs_file orvo3 2 "--record" --record
case_ record_unwritable orvo3 1 "cannot write the recording $WORK/none/x.play" --record "$WORK/none/x.play"
case_ zuridev_help zuridev 0 "--fullscreen" --help
case_ zuridev_unknown zuridev 2 "zuridev: The following argument was not expected: --x" --x

if [ "$failures" != 0 ]; then
  echo "$failures command-line case(s) failed"
  exit 1
fi
echo "PASS: the command line of orvo3 and zuridev"
