#!/usr/bin/env bash
# While a synchronous cue plays, the program reacts to nothing: clicks made meanwhile in the
# real window must be dropped, not acted on once the sound has ended.
#
# usage: sync_cue.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: sync_cue.sh BUILD_DIR}" && pwd) || exit 2
PROBE="$BUILD/sync_cue_probe"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-sync.XXXXXX")

fail() {
  echo "--- the probe wrote:" >&2
  cat "$WORK/program.log" >&2 2>/dev/null
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"
clean_up_on_exit

[ -x "$PROBE" ] || fail "$PROBE is not built"
# The probe plays its cue from its working directory, as the game does.
mkdir -p "$WORK/sounds"
sox -n -r 22050 -b 16 -c 1 "$WORK/sounds/long.wav" synth 1.5 sine 440 vol 0.3 || fail "sox could not make the cue"
BUILD=$WORK

start_xvfb || fail "no X server"
# The dummy audio device plays in real time, silently.
launch env ORVO_TRACE=1 "$PROBE"
WINDOW=$(wait_window probe) || fail "the probe's window was not mapped"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"

click_at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
clicks_on() { grep -c "^Click $1" "$WORK/program.log"; }

click_at 100 100
sleep 0.3
# During the cue: three clicks on the other half.
for _ in 1 2 3; do
  click_at 300 100
  sleep 0.1
done
sleep 2
[ "$(clicks_on play)" = 1 ] || fail "the click that starts the cue was not seen"
[ "$(clicks_on other)" = 0 ] || fail "$(clicks_on other) clicks made during the cue were acted on afterwards"

# Once it has ended, the same click is acted on.
click_at 300 100
sleep 0.5
[ "$(clicks_on other)" = 1 ] || fail "a click after the cue was not acted on"
echo "PASS: clicks during a synchronous cue are dropped; clicks after it are not"
