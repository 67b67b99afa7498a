#!/usr/bin/env bash
# The player's keys (full screen, mute, screenshot) are function keys or Ctrl with a letter, so
# a text box, like the safe's, still gets every letter typed around them.
#
# usage: typing_beside_keys.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: typing_beside_keys.sh BUILD_DIR}" && pwd) || exit 2
PROBE="$BUILD/text_box_probe"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-typing.XXXXXX")

fail() {
  echo "--- the probe wrote:" >&2
  cat "$WORK/program.log" >&2 2>/dev/null
  echo "--- its recording:" >&2
  cat "$WORK/typed.play" >&2 2>/dev/null
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"
clean_up_on_exit

[ -x "$PROBE" ] || fail "$PROBE is not built"
mkdir -p "$WORK/sounds" "$WORK/home"
BUILD=$WORK

start_xvfb || fail "no X server"
launch env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" "$PROBE" --record "$WORK/typed.play"
WINDOW=$(wait_window textprobe) || fail "the probe's window was not mapped"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
xdotool mousemove $((X + 100)) $((Y + 20)) click 1
sleep 0.2

# Each letter as the keyboard types it, the player's keys between the runs.
xdotool type --delay 20 "abcdefghijklmnopqrstuvwxyz"
xdotool key ctrl+m F10 F12 ctrl+p
xdotool type --delay 20 "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
xdotool key F11 F11 ctrl+f ctrl+f
# Letters the server's keyboard map lacks (the Czech ones) are left out: xdotool maps them
# in on the fly, and the first of them get lost in the remapping whatever the program does.
xdotool type --delay 20 "0123456789 heslo"
sleep 0.5
kill -TERM "$CHILD"
wait "$CHILD"
CHILD=

TYPED=$(sed -n 's/^type //p' "$WORK/typed.play" | tr -d '\n')
WANT="abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 heslo"
[ "$TYPED" = "$WANT" ] || fail "the text box got '$TYPED', expected '$WANT'"
grep -q '^key' "$WORK/typed.play" && fail "the player's keys reached the program as keys"
grep -q "sound off" "$WORK/program.log" || fail "Ctrl+M did not turn the sound off"
grep -q "sound on" "$WORK/program.log" || fail "F10 did not turn the sound back on"
[ "$(ls "$WORK/home/Pictures" | wc -l)" = 2 ] || fail "F12 and Ctrl+P did not save two screenshots"
echo "PASS: every letter reached the text box; the player's keys did their own work only"
