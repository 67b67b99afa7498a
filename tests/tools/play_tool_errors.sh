#!/usr/bin/env bash
# The play tool's own contract: exit 0 when every expectation holds, 1 with FILE:LINE and both
# values when one fails, 2 with FILE:LINE when a script is malformed.
set -u
PLAY="${1:?usage: play_tool_errors.sh BUILD_DIR}/play"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# case NAME EXPECTED_STATUS EXPECTED_STDERR_FRAGMENT SCRIPT
case_() {
  local name=$1 status=$2 fragment=$3 script=$4
  printf '%s\n' "$script" >"$WORK/$name.play"
  "$PLAY" "$WORK/$name.play" >"$WORK/out" 2>"$WORK/err"
  local got=$?
  if [ "$got" != "$status" ] || { [ -n "$fragment" ] && ! grep -qF -- "$fragment" "$WORK/err"; }; then
    echo "FAIL $name: status $got (wanted $status), stderr:"
    sed 's/^/  /' "$WORK/err"
    failures=$((failures + 1))
  fi
}

case_ passes 0 "" $'# a comment\n\nexpect windows = Form1\nexpect msgbox ='
case_ failed_expectation 1 "failed_expectation.play:2: expect windows = hra" $'click 400 300\nexpect windows = hra'
case_ shows_both_values 1 "actual:   Form1" $'expect windows = hra'
case_ unknown_command 2 "unknown_command.play:1: jump 1 2" $'jump 1 2'
case_ bad_number 2 "bad number 'x'" $'click x 3'
case_ unknown_control 2 "unknown control 'nikdo'" $'get nikdo Visible'
case_ unknown_window 2 "unknown window 'okno'" $'get okno.text Caption'
case_ unknown_property 2 "unknown property 'Colour'" $'get text1 Colour'
case_ far_away 2 "2147483647 0 lies outside the window, which is 799 x 600 px" $'move 2147483647 0'
case_ beyond_32_bits 2 "bad number '99999999999'" $'click 99999999999 5'
case_ just_outside 2 "lies outside the window" $'hit 799 0'
case_ ok_without_box 2 "no message box is open" $'ok'
case_ action_after_end 2 "the program has already ended" $'click 784 15\nexpect windows = ended\nclick 1 1'
case_ quoted_value 0 "" $'expect get text1 Caption = "Kvelchor <Drubo> uwádí další hru..."'

# An included script plays in place; a failure inside it names its own file and line.
printf '%s\n' '# shared steps' 'click 400 300' 'expect windows = hra' >"$WORK/steps.play"
case_ included_failure 1 "steps.play:3: expect windows = hra" $'include steps.play'
case_ missing_include 2 "missing_include.play:1: " $'include nowhere.play'
case_ self_include 2 "deeper than" $'include self_include.play'

# The trace: one line per event raised, on standard error, only when asked for.
printf 'click 700 15\n' >"$WORK/skip.play"
"$PLAY" --trace "$WORK/skip.play" >"$WORK/out" 2>"$WORK/err"
if [ "$(cat "$WORK/err")" != $'Load Form1\nClick přeskoč\nLoad hra' ] || [ -s "$WORK/out" ]; then
  echo "FAIL trace:"
  sed 's/^/  /' "$WORK/err"
  failures=$((failures + 1))
fi
"$PLAY" "$WORK/skip.play" >"$WORK/out" 2>"$WORK/err"
if [ -s "$WORK/err" ]; then
  echo "FAIL no trace unless asked:"
  sed 's/^/  /' "$WORK/err"
  failures=$((failures + 1))
fi

# Queries print one line each; expectations print nothing.
printf 'expect windows = Form1\nwindows\nget text1 FontSize\nget text1 Left\n' | "$PLAY" - >"$WORK/out" 2>&1
if [ "$(cat "$WORK/out")" != $'Form1\n17.25\n1920' ]; then
  echo "FAIL query output:"
  sed 's/^/  /' "$WORK/out"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "play tool contract: all cases passed"
exit $((failures > 0))
