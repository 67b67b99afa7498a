#!/usr/bin/env bash
# Runs the real orvo3 in a private X server, plays it with the X pointer, and checks that the
# windows show exactly what the headless play tool draws for the same moves, and that "X" ends it.
#
# usage: real_window.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: real_window.sh BUILD_DIR}" && pwd) || exit 2
ORVO="$BUILD/orvo3"
PLAY="$BUILD/play"

# What the game wrote goes with the failure: SDL and the game explain themselves there.
fail() {
  if [ -s "${WORK:-}/program.log" ]; then
    echo "--- orvo3 wrote:" >&2
    cat "$WORK/program.log" >&2
  fi
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdpyinfo xdotool xwininfo import compare; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb, xdotool, x11-utils, imagemagick)"
done
[ -x "$ORVO" ] || fail "$ORVO is not built"
[ -x "$PLAY" ] || fail "$PLAY is not built"
[ -d "$BUILD/sounds" ] || fail "$BUILD/sounds is missing: the game runs from there"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-e2e.XXXXXX")
# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"

cleanup() {
  # Only the processes this script started, by their ids.
  [ -n "$CHILD" ] && kill -KILL "$CHILD" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Fails with the reason wait_window gave.
window_missing() {
  [ "$1" = 2 ] && fail "orvo3 ended before $2 was mapped"
  fail "$2 was not mapped within 10 s"
}

# Prints "X Y W H" of a window in screen coordinates.
geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

map_state() { xwininfo -id "$1" | awk '/Map State:/ { print $NF }'; }

# Number of differing pixels, or "error".
pixel_diff() {
  local out
  out=$(compare -metric AE "$1" "$2" "$3" 2>&1 >/dev/null)
  case $? in 0 | 1) awk '{ printf "%d\n", $1 }' <<<"$out" ;; *) echo error ;; esac
}

# Screenshots window $1 into $2 until it equals the reference $3, for up to 5 s: the program
# repaints when it gets round to it, and a repaint still on its way is not a fault. With a
# scale $4, the shot is first sampled back down to the game's own pixels.
# The last attempt's count is left in DIFF.
DIFF=
settle_and_compare() {
  local id=$1 got=$2 want=$3 scale=${4:-1}
  for _ in $(seq 25); do
    if import -window "$id" "png:$got" 2>"$WORK/import.log" &&
      { [ "$scale" = 1 ] || convert "$got" -sample "$((100 / scale))%" "png:$got"; }; then
      DIFF=$(pixel_diff "$got" "$want" "${got%.png}-diff.png")
      [ "$DIFF" = 0 ] && return 0
    else
      DIFF=error
    fi
    sleep 0.2
  done
  return 1
}

keep_evidence() {
  # CTest shows only the output; the images stay where someone can look at them.
  local keep
  keep=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-e2e-failed.XXXXXX")
  cp "$WORK"/*.png "$keep"/ 2>/dev/null
  echo "images kept in $keep" >&2
}

# --- the reference, drawn headless ----------------------------------------------------------
cat >"$WORK/reference.play" <<EOF
shot $WORK/ref-title.png
click 400 300
shot $WORK/ref-teaser.png
click 700 15
expect windows = hra
move 400 560
shot $WORK/ref-game.png
click 200 250
move 400 560
shot $WORK/ref-park.png
EOF
(cd "$BUILD" && "$PLAY" "$WORK/reference.play") >"$WORK/play.log" 2>&1 ||
  {
    cat "$WORK/play.log" >&2
    fail "the play tool could not draw the reference"
  }

start_xvfb || fail "no X server"
echo "X server on $DISPLAY"

# --- run 1: title screen, one click, skip, game window --------------------------------------
launch "$ORVO"
INTRO=$(wait_window Form1) || window_missing $? "the intro window (caption Form1)"
read -r IX IY IW IH <<<"$(geometry "$INTRO")"
if [ "$IW" != 799 ] || [ "$IH" != 600 ]; then
  fail "intro window is ${IW}x${IH}, expected 799x600"
fi
# Centred on the 1024x768 screen, rounding down as SDL does.
if [ "$IX" != $(((1024 - 799) / 2)) ] || [ "$IY" != $(((768 - 600) / 2)) ]; then
  fail "intro window at $IX,$IY, expected centred at $(((1024 - 799) / 2)),$(((768 - 600) / 2))"
fi

settle_and_compare "$INTRO" "$WORK/real-title.png" "$WORK/ref-title.png" ||
  { keep_evidence; fail "title screen differs from the play tool's drawing in $DIFF pixels"; }

xdotool mousemove $((IX + 400)) $((IY + 300)) click 1
# The click must have reached the title text: the teaser line replaces the presenter's.
settle_and_compare "$INTRO" "$WORK/real-teaser.png" "$WORK/ref-teaser.png" ||
  { keep_evidence; fail "after one click on the title, the intro differs from the play tool's in $DIFF pixels"; }

xdotool mousemove $((IX + 700)) $((IY + 15)) click 1
GAME=$(wait_window Form2) || window_missing $? "the game window (caption Form2), after the skip click,"
read -r GX GY GW GH <<<"$(geometry "$GAME")"
if [ "$GW" != 800 ] || [ "$GH" != 600 ]; then
  fail "game window is ${GW}x${GH}, expected 800x600"
fi
if [ "$GX" != $(((1024 - 800) / 2)) ] || [ "$GY" != $(((768 - 600) / 2)) ]; then
  fail "game window at $GX,$GY, expected centred at $(((1024 - 800) / 2)),$(((768 - 600) / 2))"
fi

# Over the narration band nothing reacts to the pointer. The pause lets a repaint that the move
# might wrongly cause arrive before the first screenshot, which would otherwise pass too early.
xdotool mousemove $((GX + 400)) $((GY + 560))
sleep 0.3
settle_and_compare "$GAME" "$WORK/real-game.png" "$WORK/ref-game.png" ||
  { keep_evidence; fail "game window differs from the play tool's drawing in $DIFF pixels"; }

# The skip hides the intro.
for _ in $(seq 50); do
  [ "$(map_state "$INTRO")" = IsUnMapped ] && break
  sleep 0.1
done
[ "$(map_state "$INTRO")" = IsUnMapped ] || fail "the intro window is still mapped after the skip"

# Braced so that bash's "Killed" notice does not look like a failure in the log.
{
  kill -KILL "$CHILD"
  wait "$CHILD"
} 2>/dev/null
CHILD=

# --- run 2: "X" on the title screen ends the program ----------------------------------------
launch "$ORVO"
INTRO=$(wait_window Form1) || window_missing $? "second run: the intro window"
read -r IX IY IW IH <<<"$(geometry "$INTRO")"
xdotool mousemove $((IX + 784)) $((IY + 16)) click 1
for _ in $(seq 100); do
  kill -0 "$CHILD" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$CHILD" 2>/dev/null; then
  fail "orvo3 is still running 10 s after a click on X (it will be killed)"
fi
wait "$CHILD"
STATUS=$?
CHILD=
[ "$STATUS" = 0 ] || fail "orvo3 ended with status $STATUS after X, expected 0"

# --- run 3: at scale 2 every pixel is a 2 x 2 square and a click lands where it did --------
stop_xvfb
XVFB_SCREEN=2048x1536x24 start_xvfb || fail "no X server for scale 2"
launch env ORVO_TRACE=1 "$ORVO" --scale 2
INTRO=$(wait_window Form1) || window_missing $? "scale 2: the intro window"
read -r IX IY IW IH <<<"$(geometry "$INTRO")"
[ "$IW" = 1598 ] && [ "$IH" = 1200 ] || fail "the intro at scale 2 is ${IW}x${IH}, expected 1598x1200"
settle_and_compare "$INTRO" "$WORK/real2-title.png" "$WORK/ref-title.png" 2 ||
  { keep_evidence; fail "at scale 2 the title screen differs from the play tool's drawing in $DIFF pixels"; }
xdotool mousemove $((IX + 2 * 700)) $((IY + 2 * 15)) click 1
GAME=$(wait_window Form2) || window_missing $? "scale 2: the game window"
read -r GX GY GW GH <<<"$(geometry "$GAME")"
[ "$GW" = 1600 ] && [ "$GH" = 1200 ] || fail "the game window at scale 2 is ${GW}x${GH}, expected 1600x1200"
# The last screen pixel of the hotspot's pixel, not its first: the whole square is that pixel.
xdotool mousemove $((GX + 2 * 200 + 1)) $((GY + 2 * 250 + 1)) click 1
xdotool mousemove $((GX + 2 * 400)) $((GY + 2 * 560))
sleep 0.3
settle_and_compare "$GAME" "$WORK/real2-park.png" "$WORK/ref-park.png" 2 ||
  { keep_evidence; fail "at scale 2, after the click on the car park, the game differs from the play tool's in $DIFF pixels"; }
grep -q "^Click nemocnicepark" "$WORK/program.log" || fail "at scale 2 the click did not reach nemocnicepark"

echo "PASS: real windows match the play tool's drawing (0 differing pixels) at scales 1 and 2, X ends with status 0"
exit 0
