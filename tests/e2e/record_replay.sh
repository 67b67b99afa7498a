#!/usr/bin/env bash
# Records a session of the real orvo3, played with the X pointer and keyboard at scale 2, and
# replays the recording headless with the play tool: the replay must raise the same events,
# reach the state the session reached, and draw exactly what the game's own screenshot key
# saved at the end.
#
# usage: record_replay.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: record_replay.sh BUILD_DIR}" && pwd) || exit 2
ORVO="$BUILD/orvo3"
PLAY="$BUILD/play"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-record.XXXXXX")

fail() {
  if [ -s "$WORK/program.log" ]; then
    echo "--- orvo3 wrote:" >&2
    cat "$WORK/program.log" >&2
  fi
  if [ -s "$WORK/session.play" ]; then
    echo "--- the recording:" >&2
    cat "$WORK/session.play" >&2
  fi
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdotool compare identify; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb, xdotool, imagemagick)"
done
[ -x "$ORVO" ] || fail "$ORVO is not built"
[ -x "$PLAY" ] || fail "$PLAY is not built"

# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"
clean_up_on_exit

# Room for the game at scale 2.
XVFB_SCREEN=1920x1440x24 start_xvfb || fail "no X server"
mkdir -p "$WORK/home"
# The screenshot key writes into the pictures folder of this home.
launch env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" ORVO_TRACE=1 \
  "$ORVO" --scale 2 --record "$WORK/session.play"

# Logical pixels of the window to screen pixels; the middle of each 2 × 2 square.
at() { xdotool mousemove $((X + 2 * $1 + 1)) $((Y + 2 * $2 + 1)); }
click() {
  at "$1" "$2"
  xdotool click 1
  sleep 0.15
}
window_geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

INTRO=$(wait_window Form1) || fail "the intro window was not mapped"
window_geometry "$INTRO"
[ "$WIDTH" = 1598 ] && [ "$HEIGHT" = 1200 ] || fail "the intro at scale 2 is ${WIDTH}x${HEIGHT}, expected 1598x1200"
# The story: title, teaser, melody, four pictures, then the warning.
click 50 50
for _ in 1 2 3 4 5 6; do click 400 300; done
click 100 100
BOX=$(wait_window ORVO3) || fail "the warning box did not open"
window_geometry "$BOX"
# The box grows with the game: twice the size the play tool draws it.
printf 'click 50 50\n%s\nshot %s\n' "$(printf 'click 400 300\n%.0s' 1 2 3 4 5 6)" "$WORK/box.png" |
  (cd "$BUILD" && "$PLAY" - >/dev/null) || fail "the play tool could not draw the warning box"
read -r BW BH <<<"$(identify -format '%w %h' "$WORK/box.png")"
[ "$WIDTH" = $((2 * BW)) ] && [ "$HEIGHT" = $((2 * BH)) ] ||
  fail "the warning box at scale 2 is ${WIDTH}x${HEIGHT}, expected $((2 * BW))x$((2 * BH))"
xdotool key Return
GAME=$(wait_window Form2) || fail "the game window was not mapped after the warning"
window_geometry "$GAME"
[ "$WIDTH" = 1600 ] && [ "$HEIGHT" = 1200 ] || fail "the game window at scale 2 is ${WIDTH}x${HEIGHT}, expected 1600x1200"

click 200 250 # round to the car park
click 230 330 # into the ambulance
at 300 365    # rest on the scalpel until its tooltip shows
sleep 0.8
click 300 365 # take it
at 400 3      # open the bar
at 400 40
at 745 40     # three steps of the strip to the left
at 746 40
at 745 40
at 95 35      # drag the scalpel out onto the ambulance
xdotool mousedown 1
at 200 200
at 300 300
xdotool mouseup 1
sleep 0.15
# Along the narration band, where no move changes anything.
for x in $(seq 400 10 600); do at "$x" 560; done
sleep 0.3
xdotool key F12
for _ in $(seq 50); do
  SHOT=$(ls "$WORK/home/Pictures/"orvo3-*.png 2>/dev/null | head -1)
  [ -n "$SHOT" ] && break
  sleep 0.1
done
[ -n "$SHOT" ] || fail "F12 saved no screenshot in \$HOME/Pictures"
sleep 0.3

# SDL turns SIGTERM into a quit, and the recording is finished on the way out.
kill -TERM "$CHILD"
wait "$CHILD"
STATUS=$?
CHILD=
[ "$STATUS" = 0 ] || fail "orvo3 ended with status $STATUS on SIGTERM"

for line in "ok" "click 300 365" "drag 95 35 300 300" "move 745 40"; do
  grep -qx "$line" "$WORK/session.play" || fail "the recording lacks the line '$line'"
done
grep -q "^wait [0-9]" "$WORK/session.play" || fail "the recording has no wait for the tooltip"
# Of the moves along the band only the first, onto it, and the last, where the pointer rests,
# are kept.
[ "$(grep -c '^move [0-9]* 560$' "$WORK/session.play")" = 2 ] || fail "the recording keeps moves that changed nothing"
[ "$(grep -v '^#' "$WORK/session.play" | tail -1)" = "move 600 560" ] ||
  fail "the recording does not end where the pointer rested"
# SIGTERM closed the window from outside, which the script says, since it cannot replay it.
tail -1 "$WORK/session.play" | grep -q "^# here the window was closed" || fail "the recording does not say how it ended"

{
  cat "$WORK/session.play"
  cat <<PLAY
expect windows = hra Form1
expect get sanita Shown = 1
expect state scalpelState = 1
expect get skalpel Visible = 1
expect get inventory Visible = 1
expect get inv Left = 444
shot $WORK/replay.png
PLAY
} >"$WORK/replay.play"
(cd "$BUILD" && "$PLAY" --trace "$WORK/replay.play") >"$WORK/replay.out" 2>"$WORK/replay.trace" ||
  {
    cat "$WORK/replay.trace" >&2
    fail "the recording did not replay to the session's state"
  }

# The same events, but for the moves, which the recording keeps only where they mattered.
events() { grep -E '^(Load|Click|DragDrop|Timer) ' "$1"; }
events "$WORK/program.log" >"$WORK/real.events"
events "$WORK/replay.trace" >"$WORK/replay.events"
diff -u "$WORK/real.events" "$WORK/replay.events" >&2 || fail "the replay raised other events than the session"
grep -q "^DragDrop sanita <- skalpel" "$WORK/replay.events" || fail "the drop of the scalpel was not replayed"

DIFF=$(compare -metric AE "$SHOT" "$WORK/replay.png" "$WORK/diff.png" 2>&1)
if [ "$DIFF" != 0 ]; then
  keep=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-record-failed.XXXXXX")
  cp "$SHOT" "$WORK/replay.png" "$WORK/diff.png" "$WORK/session.play" "$keep"/
  fail "the replay draws $DIFF pixels other than the game's screenshot (kept in $keep)"
fi
echo "PASS: the recorded session replays headless to the same events, state and picture"
