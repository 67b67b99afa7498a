# Sourced by the real-window test and the benchmarks: a private X server, and the program
# started in it the way the game must run. Needs $WORK and $BUILD.
#   start_xvfb     starts Xvfb on a free display in :90..:99, exports DISPLAY, sets XVFB_PID;
#                  its screen is 1024x768x24 unless XVFB_SCREEN says otherwise
#   stop_xvfb      ends it
#   launch CMD...  starts CMD in the background from $BUILD/sounds; sets CHILD
#   wait_window C  prints the id of the mapped window captioned C (up to 10 s)
#   clean_up_on_exit  on exit or interruption: kills the program, ends Xvfb, removes $WORK
# shellcheck shell=bash

XVFB_PID=
CHILD=

start_xvfb() {
  local n
  for n in 90 91 92 93 94 95 96 97 98 99; do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects during the reset is dropped; between two runs that happens often.
    Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # Another server may take the same number between the check and the start; the lock
    # file names the server that won.
    for _ in $(seq 50); do
      if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$XVFB_PID" ] &&
        DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
  done
  cat "$WORK/xvfb.log" >&2
  echo "could not start Xvfb on any display :90..:99" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then
    kill -TERM "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
  fi
}

# SDL_VIDEODRIVER=x11: without it SDL quietly falls back to its offscreen driver when the X
# connection fails, and the program would run with no window instead of saying why.
launch() {
  (cd "$BUILD/sounds" && exec env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$@") >>"$WORK/program.log" 2>&1 &
  CHILD=$!
}

# Returns 1 on timeout and 2 when the program has ended first. xdotool's own --sync can wait
# for ever, so the loop is ours.
wait_window() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      echo "$id"
      return 0
    done
    kill -0 "$CHILD" 2>/dev/null || return 2
    sleep 0.1
  done
  return 1
}

clean_up_on_exit() {
  trap '[ -n "$CHILD" ] && kill -KILL "$CHILD" 2>/dev/null; stop_xvfb; rm -rf "$WORK"' EXIT
  trap 'exit 130' INT TERM HUP
}
