#!/usr/bin/env bash
# The real game, played with the X pointer into the waiting room: the boy's handshake plays
# ripper.wav to its end before the game goes on, and clicks made while it sounds must change
# nothing, neither then nor once it has ended. The same clicks as the play scripts' way past
# the porter (tests/play/ways/past_the_porter.play).
#
# usage: handshake_during_ripper.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: handshake_during_ripper.sh BUILD_DIR}" && pwd) || exit 2
ORVO="$BUILD/orvo3"

fail() {
  echo "--- orvo3 wrote:" >&2
  cat "$WORK/program.log" >&2 2>/dev/null
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdpyinfo xdotool xwininfo sox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[ -x "$ORVO" ] || { echo "FAIL: $ORVO is not built" >&2; exit 1; }
[ -d "$BUILD/sounds" ] || { echo "FAIL: $BUILD/sounds is missing: the game runs from there" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-ripper.XXXXXX")
# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"
clean_up_on_exit

# The game's own cues, with a ripper long enough to click into while it sounds.
cp -r "$BUILD/sounds" "$WORK/sounds"
sox -n -r 22050 -b 16 -c 1 "$WORK/sounds/ripper.wav" synth 2.5 sine 220 vol 0.3 || fail "sox could not make the cue"
BUILD=$WORK

start_xvfb || fail "no X server"
launch env ORVO_TRACE=1 "$ORVO"
INTRO=$(wait_window Form1) || fail "the intro window was not mapped"
eval "$(xdotool getwindowgeometry --shell "$INTRO")"
xdotool mousemove $((X + 700)) $((Y + 15)) click 1
GAME=$(wait_window Form2) || fail "the game window was not mapped after the skip"
eval "$(xdotool getwindowgeometry --shell "$GAME")"

click_at() {
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.15
}
clicks_on() { grep -c "^Click $1\$" "$WORK/program.log"; }

# Past the porter, along corridor 1 and into the waiting room.
for xy in "200 250" "230 330" "300 365" "450 490" "430 120" "310 278" "430 440" "570 400" \
  "700 480" "600 300" "650 90" "450 198" "350 250" "460 150"; do
  # shellcheck disable=SC2086
  click_at $xy
done
sleep 0.5
[ "$(clicks_on vrátnicechodba)" = 1 ] || fail "the way past the porter went astray"
[ "$(clicks_on chodba1cekarna)" = 1 ] || fail "the waiting room was not entered"

# The handshake; while the cue sounds: the magazine, the boy and the way out.
click_at 375 310
sleep 0.4
click_at 110 273
click_at 332 150
click_at 640 495
sleep 3
[ "$(clicks_on čekárnadítěruka)" = 1 ] || fail "the handshake was not seen"
for spot in čekárnačasopis čekárnakluk čekárnaodejdi; do
  [ "$(clicks_on "$spot")" = 0 ] || fail "a click on $spot made while ripper.wav sounded was acted on"
done

# Once it has ended the game is the player's again: the hand lies on the floor to be taken.
click_at 375 452
click_at 110 273
sleep 0.5
[ "$(clicks_on čekárnaruka)" = 1 ] || fail "the hand on the floor was not there after the cue"
[ "$(clicks_on čekárnačasopis)" = 1 ] || fail "a click after the cue was not acted on"
echo "PASS: clicks made during the handshake's ripper.wav change nothing; clicks after it do"
