#!/usr/bin/env bash
# Runs the real orvo3 in a private X server, skips the intro, and storms the game window for a
# few seconds with rapid random moves, clicks and drags through the X pointer. The game must
# come out of it alive, with its memory grown by no more than a bound, idle again once the
# storm is over, and still end with status 0 on the inventory bar's X.
#
# A storm may well play the game into a game-over screen and click it away, which ends the
# program as it should; then the game is started again and the storm goes on.
#
# usage: storm.sh BUILD_DIR [SECONDS]
set -u

BUILD=$(cd "${1:?usage: storm.sh BUILD_DIR [SECONDS]}" && pwd) || exit 2
STORM_SECONDS=${2:-5}
ORVO="$BUILD/orvo3"
# Bounds: the game keeps each picture decoded once it has been shown, a few MB for every scene
# a storm reaches; a storm must not make it keep more than that.
MAX_GROWTH_KB=${MAX_GROWTH_KB:-32768}
# Once the storm is over the game waits for events: it may use at most this share of a core.
MAX_IDLE_PERCENT=${MAX_IDLE_PERCENT:-10}
# During the storm it must keep up without taking a whole core: it draws only when something
# changed.
MAX_STORM_PERCENT=${MAX_STORM_PERCENT:-90}
# Each game-over costs a start of the game; past this many the storm stops where it is.
MAX_LAUNCHES=20
# Under AddressSanitizer freed memory waits in quarantine, 256 MB of it by default, which
# would pass for growth: a small quarantine still catches a use after free soon after it.
# Its allocator's own overhead grows with the storm too, so the bound is wider there; a leak
# is still found by the leak check when the program ends.
if ldd "$ORVO" 2>/dev/null | grep -q libasan; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"
  MAX_GROWTH_KB=${MAX_GROWTH_KB_SANITIZED:-98304}
fi

fail() {
  if [ -s "${WORK:-}/program.log" ]; then
    echo "--- orvo3 wrote:" >&2
    tail -n 40 "$WORK/program.log" >&2
  fi
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdpyinfo xdotool xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb, xdotool, x11-utils)"
done
[ -x "$ORVO" ] || fail "$ORVO is not built"
[ -d "$BUILD/sounds" ] || fail "$BUILD/sounds is missing: the game runs from there"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-storm.XXXXXX")
# shellcheck source=tools/x_session.sh
. "$(dirname "$0")/../../tools/x_session.sh"

cleanup() {
  [ -n "$CHILD" ] && kill -KILL "$CHILD" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    END { print x, y }'
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# User and system time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
TICKS=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }

# Waits for the child to end by itself, for up to $1 tenths of a second; leaves its status in
# STATUS, or returns 1 while it still runs.
STATUS=
wait_end() {
  for _ in $(seq "$1"); do
    kill -0 "$CHILD" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$CHILD" 2>/dev/null && return 1
  wait "$CHILD"
  STATUS=$?
  CHILD=
  return 0
}

# Starts the game and skips the intro; sets GX GY (the game window's corner) and the baseline.
LAUNCHES=0
start_game() {
  LAUNCHES=$((LAUNCHES + 1))
  launch "$ORVO"
  local intro game
  intro=$(wait_window Form1) || fail "the intro window was not mapped (launch $LAUNCHES)"
  read -r IX IY <<<"$(geometry "$intro")"
  xdotool mousemove $((IX + 700)) $((IY + 15)) click 1
  game=$(wait_window Form2) || fail "the game window was not mapped after the skip (launch $LAUNCHES)"
  read -r GX GY <<<"$(geometry "$game")"
  # Let the first scene settle and every picture be decoded before the baseline is taken.
  xdotool mousemove $((GX + 400)) $((GY + 300)) mousemove $((GX + 200)) $((GY + 250))
  sleep 0.5
  RSS_BEFORE=$(rss_kb "$CHILD")
  CPU_BEFORE=$(cpu_ticks "$CHILD")
  [ -n "$RSS_BEFORE" ] || fail "cannot read the memory of orvo3 (pid $CHILD)"
}

# A point in the game window, away from the bar's X in the top right corner, into PX PY.
# (Not a command substitution: a subshell would not move $RANDOM on.)
PX=0
PY=0
point() {
  local x y
  while :; do
    x=$((RANDOM % 800))
    y=$((RANDOM % 600))
    [ "$x" -lt 740 ] || [ "$y" -gt 60 ] && break
  done
  PX=$((GX + x))
  PY=$((GY + y))
}

# One burst: forty actions in one xdotool call, as fast as X takes them: moves, a fifth of
# them with a click, and some drags. (xdotool's own "click" waits 100 ms after each.)
burst() {
  local args=() i roll
  for i in $(seq 40); do
    roll=$((RANDOM % 20))
    point
    args+=(mousemove "$PX" "$PY")
    if [ "$roll" -ge 17 ]; then
      point
      args+=(mousedown 1 mousemove "$PX" "$PY" mouseup 1)
    elif [ "$roll" -ge 13 ]; then
      args+=(mousedown 1 mouseup 1)
    fi
  done
  xdotool "${args[@]}" 2>/dev/null
}

start_xvfb || fail "no X server"
SEED=${STORM_SEED:-$$}
RANDOM=$SEED
echo "X server on $DISPLAY, storm seed $SEED (STORM_SEED=$SEED repeats the storm's moves)"
start_game

# Each run of the game is measured against its own start: the most its memory grew, and the
# processor time it took while the storm lasted. Only the storm's own time counts towards its
# length, not the starts of the game again.
BURSTS=0
GROWTH=0
CPU_TICKS=0
STORM_MS=0
RUN_START=$(now_ms)
LAST_CPU=$CPU_BEFORE
while [ $((STORM_MS + $(now_ms) - RUN_START)) -lt $((STORM_SECONDS * 1000)) ]; do
  burst
  BURSTS=$((BURSTS + 1))
  RSS=$(rss_kb "$CHILD")
  if [ -n "$RSS" ] && kill -0 "$CHILD" 2>/dev/null; then
    [ $((RSS - RSS_BEFORE)) -le "$GROWTH" ] || GROWTH=$((RSS - RSS_BEFORE))
    # It may end between the two reads.
    CPU=$(cpu_ticks "$CHILD")
    [ -z "$CPU" ] || LAST_CPU=$CPU
    continue
  fi
  # Played to a game-over screen and clicked away, most likely: that ends with status 0.
  wait_end 1
  [ "$STATUS" = 0 ] || fail "orvo3 died in the storm with status $STATUS after $BURSTS bursts"
  CPU_TICKS=$((CPU_TICKS + LAST_CPU - CPU_BEFORE))
  STORM_MS=$((STORM_MS + $(now_ms) - RUN_START))
  start_game
  LAST_CPU=$CPU_BEFORE
  RUN_START=$(now_ms)
  if [ "$LAUNCHES" -ge "$MAX_LAUNCHES" ]; then
    echo "the storm ended the game $((LAUNCHES - 1)) times; it stops here"
    break
  fi
done
CPU_TICKS=$((CPU_TICKS + LAST_CPU - CPU_BEFORE))
STORM_MS=$((STORM_MS + $(now_ms) - RUN_START))
STORM_CPU_PERCENT=$((CPU_TICKS * 100 * 1000 / TICKS / (STORM_MS > 0 ? STORM_MS : 1)))

# The events queued by the storm are worked off, then the game must idle.
sleep 1
if ! kill -0 "$CHILD" 2>/dev/null; then
  wait_end 1
  [ "$STATUS" = 0 ] || fail "orvo3 died just after the storm with status $STATUS"
  start_game
fi
RSS=$(rss_kb "$CHILD")
[ $((RSS - RSS_BEFORE)) -le "$GROWTH" ] || GROWTH=$((RSS - RSS_BEFORE))
CPU_IDLE_START=$(cpu_ticks "$CHILD")
sleep 2
CPU_IDLE_END=$(cpu_ticks "$CHILD")
IDLE_PERCENT=$(((CPU_IDLE_END - CPU_IDLE_START) * 100 / TICKS / 2))

echo "storm: $BURSTS bursts of 40 actions in $STORM_MS ms over $LAUNCHES runs of the game;" \
  "CPU ${STORM_CPU_PERCENT}% of a core during it, ${IDLE_PERCENT}% once idle;" \
  "memory grew by at most $GROWTH kB (from about $RSS_BEFORE kB)"
[ "$GROWTH" -le "$MAX_GROWTH_KB" ] || fail "the storm grew orvo3 by $GROWTH kB, more than $MAX_GROWTH_KB kB"
[ "$STORM_CPU_PERCENT" -le "$MAX_STORM_PERCENT" ] ||
  fail "orvo3 took ${STORM_CPU_PERCENT}% of a core during the storm, more than ${MAX_STORM_PERCENT}%"
[ "$IDLE_PERCENT" -le "$MAX_IDLE_PERCENT" ] ||
  fail "orvo3 uses ${IDLE_PERCENT}% of a core after the storm, more than ${MAX_IDLE_PERCENT}%"

# Close: the bar opens at the scene's top edge, and its X ends the game. The pointer goes up
# over a few places in case a hotspot lies along the top edge where it first arrives.
for x in 400 300 500 120 680; do
  xdotool mousemove $((GX + x)) $((GY + 200)) mousemove $((GX + x)) $((GY + 2))
  sleep 0.3
  xdotool mousemove $((GX + 784)) $((GY + 18)) mousedown 1 mouseup 1
  wait_end 30 && break
done
[ -z "$CHILD" ] || fail "orvo3 is still running after clicks on the bar's X"
[ "$STATUS" = 0 ] || fail "orvo3 ended with status $STATUS after X, expected 0"
echo "PASS: orvo3 weathered the storm and ended with status 0 on the bar's X"
exit 0
