# Sourced by the benchmark scripts: start_xvfb starts a private X server on a free display
# number in :90..:99, exports DISPLAY and sets XVFB_PID; stop_xvfb ends it. Needs $WORK.
# shellcheck shell=bash

XVFB_PID=

start_xvfb() {
  local n
  for n in 90 91 92 93 94 95 96 97 98 99; do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects during the reset is dropped; between two runs that happens often.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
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
