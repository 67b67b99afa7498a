#!/usr/bin/env bash
# Measures orvo3 in a private X server: time to the intro's first frame and peak memory, beside a
# minimal SDL2 program that shows the same first picture; CPU and wake-ups while it sits idle; and
# the play tool's run time. Prints one table. Takes about a minute.
#
# usage: tools/bench/run-benchmarks.sh BUILD_DIR        (make bench)
#   BENCH_RUNS   runs for the start-up medians (default 15)
#   BENCH_IDLE   seconds of each idle measurement (default 10)
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:?usage: run-benchmarks.sh BUILD_DIR}" && pwd) || exit 2
RUNS=${BENCH_RUNS:-15}
IDLE=${BENCH_IDLE:-10}
PLAY_RUNS=20

die() {
  echo "run-benchmarks: $*" >&2
  exit 1
}

for tool in Xvfb xdpyinfo xdotool xwininfo cc pkg-config; do
  command -v "$tool" >/dev/null || die "$tool is not installed (packages xvfb, xdotool, x11-utils, build-essential, pkg-config)"
done
for file in orvo3 play window_figures assets/intro01.jpg; do
  [ -e "$BUILD/$file" ] || die "$BUILD/$file is missing: build first (make build)"
done
[ -d "$BUILD/sounds" ] || die "$BUILD/sounds is missing: the game runs from there"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-bench.XXXXXX")
# shellcheck source=tools/x_session.sh
. "$HERE/../x_session.sh"

cleanup() {
  # Only the processes this script started, by their ids.
  if [ -n "$CHILD" ]; then
    kill -KILL "$CHILD" 2>/dev/null
    wait "$CHILD" 2>/dev/null
  fi
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- helpers, built fresh so that they match this machine's SDL -------------------------------
SDL_FLAGS=$(pkg-config --cflags --libs sdl2) || die "pkg-config knows no sdl2 (libsdl2-dev)"
SDL_IMAGE_FLAGS=$(pkg-config --cflags --libs sdl2 SDL2_image) || die "pkg-config knows no SDL2_image (libsdl2-image-dev)"
# shellcheck disable=SC2086 # the pkg-config flags are meant to split
{
  cc -O2 -shared -fPIC "$HERE/frame_probe.c" -o "$WORK/frame_probe.so" $SDL_FLAGS -ldl &&
    cc -O2 "$HERE/launch_timed.c" -o "$WORK/launch_timed" &&
    cc -O2 "$HERE/minimal_window.c" -o "$WORK/minimal_window" $SDL_IMAGE_FLAGS
} || die "could not build the helpers in $HERE"

start_xvfb || die "no X server"

# --- running a program ------------------------------------------------------------------------
stop_child() {
  # Braced so that bash's "Killed" notice stays out of the table.
  {
    kill -KILL "$CHILD"
    wait "$CHILD"
  } 2>/dev/null
  CHILD=
}

# Prints the median, then [min-max], of numbers one a line in file $1; "n/a" when there are none.
# Plain ASCII throughout the table: printf pads by bytes.
summary() {
  sort -n "$1" | awk '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print "n/a"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.1f [%.1f-%.1f]\n", m, v[1], v[NR]
    }'
}

# --- 1. exec to first frame, RUNS times each ---------------------------------------------------
# The shim notes, in ms after the exec: SDL_Init called, first window mapped, first picture in a
# mapped window. Figures go to $WORK/LABEL.WHAT, one value a line.
first_frames() {
  local label=$1 i out="$WORK/probe.out"
  shift
  : >"$WORK/$label.sdl_init"
  : >"$WORK/$label.mapped"
  : >"$WORK/$label.frame"
  : >"$WORK/$label.unseen_updates"
  for i in $(seq "$RUNS"); do
    rm -f "$out"
    launch env FRAME_PROBE_OUT="$out" FRAME_PROBE_SHIM="$WORK/frame_probe.so" "$WORK/launch_timed" "$@"
    for _ in $(seq 500); do
      grep -q '^frame ' "$out" 2>/dev/null && break
      kill -0 "$CHILD" 2>/dev/null || break
      sleep 0.02
    done
    stop_child
    grep -q '^frame ' "$out" 2>/dev/null || echo "warning: $label run $i showed no frame within 10 s" >&2
    awk -v dir="$WORK" -v label="$label" '
      $1 == "unseen_updates" { print $2 >> (dir "/" label "." $1); next }
      { printf "%.3f\n", $2 / 1e6 >> (dir "/" label "." $1) }' "$out" 2>/dev/null
  done
}

echo "measuring start-up: $RUNS runs each of orvo3 and the minimal SDL2 program..." >&2
first_frames orvo3 "$BUILD/orvo3"
first_frames minimal "$WORK/minimal_window" "$BUILD/assets/intro01.jpg"

# --- 2. memory and idle CPU --------------------------------------------------------------------
CLK_TCK=$(getconf CLK_TCK)

# CPU time of every thread of process $1 in ns: schedstat counts in ns where the kernel has it,
# the tick counters of stat are 10 ms coarse.
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
  else
    awk -v tck="$CLK_TCK" '{ sub(/^.*\) /, ""); printf "%d\n", ($12 + $13) * 1e9 / tck }' "/proc/$1/stat"
  fi
}

# Context switches of every thread of process $1: each is a time it woke up or was put aside.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { printf "%d\n", s }'
}

peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Prints "CPU_MS PERCENT WAKEUPS_PER_S THREADS" for process $1 over IDLE seconds.
idle_figures() {
  local c1 s1 c2 s2 threads
  c1=$(cpu_ns "$1")
  s1=$(switches "$1")
  sleep "$IDLE"
  c2=$(cpu_ns "$1")
  s2=$(switches "$1")
  threads=$(find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l)
  awk -v c="$((c2 - c1))" -v s="$((s2 - s1))" -v t="$IDLE" -v n="$threads" \
    'BEGIN { printf "%.1f %.2f %.1f %d\n", c / 1e6, c / 1e7 / t, s / t, n }'
}

echo "measuring memory and ${IDLE} s of idling: minimal program, orvo3 intro, orvo3 game window..." >&2
launch "$WORK/minimal_window" "$BUILD/assets/intro01.jpg"
wait_window minimal >/dev/null || die "the minimal program's window did not appear"
sleep 1
MIN_PEAK=$(peak_kib "$CHILD")
MIN_IDLE=$(idle_figures "$CHILD")
stop_child

launch "$BUILD/orvo3"
INTRO=$(wait_window Form1) || die "orvo3's intro window did not appear; its output: $(cat "$WORK/program.log")"
sleep 1
INTRO_PEAK=$(peak_kib "$CHILD")
INTRO_IDLE=$(idle_figures "$CHILD")

GAME_PEAK=
GAME_IDLE=
read -r IX IY < <(xwininfo -id "$INTRO" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF } END { print x, y }')
xdotool mousemove $((IX + 700)) $((IY + 15)) click 1
if GAME=$(wait_window Form2); then
  # The pointer rests over the narration band, where nothing reacts to it.
  read -r GX GY < <(xwininfo -id "$GAME" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF } END { print x, y }')
  xdotool mousemove $((GX + 400)) $((GY + 560))
  sleep 1
  GAME_PEAK=$(peak_kib "$CHILD")
  GAME_IDLE=$(idle_figures "$CHILD")
else
  echo "warning: the game window did not appear after the skip click; no figures for it" >&2
fi
stop_child

# --- 3. the play tool --------------------------------------------------------------------------
echo "expect windows = Form1" >"$WORK/trivial.play"
PLAY_CMD="$BUILD/play $WORK/trivial.play"
"$BUILD/play" "$WORK/trivial.play" >/dev/null || die "the play tool fails on a trivial script"
if command -v hyperfine >/dev/null; then
  hyperfine -N --runs "$PLAY_RUNS" --warmup 3 --export-json "$WORK/play.json" "$PLAY_CMD" >/dev/null 2>&1 ||
    die "hyperfine failed on the play tool"
  PLAY_TIME=$(python3 -c '
import json, sys
times = sorted(t * 1000 for t in json.load(open(sys.argv[1]))["results"][0]["times"])
n = len(times)
median = times[n // 2] if n % 2 else (times[n // 2 - 1] + times[n // 2]) / 2
print(f"{median:.1f} [{times[0]:.1f}-{times[-1]:.1f}]")' "$WORK/play.json")
else
  # Without hyperfine: the same runs, timed by the shell.
  : >"$WORK/play.times"
  for _ in $(seq "$PLAY_RUNS"); do
    t1=$(date +%s%N)
    $PLAY_CMD >/dev/null
    t2=$(date +%s%N)
    echo "$(((t2 - t1) / 1000))" | awk '{ printf "%.3f\n", $1 / 1000 }' >>"$WORK/play.times"
  done
  PLAY_TIME=$(summary "$WORK/play.times")
fi

# --- the table ---------------------------------------------------------------------------------
mib() { [ -n "$1" ] && awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }' || echo "n/a"; }
idle_row() {
  # shellcheck disable=SC2086 # four fields
  [ -n "$2" ] && printf '  %-30s %10s %8s %12s %8s\n' "$1" $2 || printf '  %-30s %10s\n' "$1" "n/a"
}

echo
echo "orvo3 benchmarks - Xvfb 1024x768x24, SDL software surface, SDL_AUDIODRIVER=dummy, $(nproc) CPUs"
echo
printf '%-34s %-26s %-26s\n' "start-up, ms after exec ($RUNS runs)" "orvo3" "minimal SDL2 program"
printf '%-34s %-26s %-26s\n' "  median [min-max]" "" ""
printf '  %-32s %-26s %-26s\n' "SDL_Init called" "$(summary "$WORK/orvo3.sdl_init")" "$(summary "$WORK/minimal.sdl_init")"
printf '  %-32s %-26s %-26s\n' "window mapped" "$(summary "$WORK/orvo3.mapped")" "$(summary "$WORK/minimal.mapped")"
printf '  %-32s %-26s %-26s\n' "first frame on screen" "$(summary "$WORK/orvo3.frame")" "$(summary "$WORK/minimal.frame")"
printf '  %-32s %-26s %-26s\n' "updates before it, unseen" "$(sort -n "$WORK/orvo3.unseen_updates" | uniq | paste -sd/)" \
  "$(sort -n "$WORK/minimal.unseen_updates" | uniq | paste -sd/)"
echo
printf '%-34s %-26s %-26s\n' "peak memory (VmHWM)" "orvo3" "minimal SDL2 program"
printf '  %-32s %-26s %-26s\n' "1 s after the first frame" "$(mib "$INTRO_PEAK")" "$(mib "$MIN_PEAK")"
printf '  %-32s %-26s\n' "1 s after skipping to the game" "$(mib "$GAME_PEAK")"
echo
printf '%-32s %10s %8s %12s %8s\n' "idle for $IDLE s" "CPU ms" "CPU %" "wake-ups/s" "threads"
idle_row "minimal SDL2 program" "$MIN_IDLE"
idle_row "orvo3, intro title screen" "$INTRO_IDLE"
idle_row "orvo3, game window" "$GAME_IDLE"
echo
echo "play tool, script 'expect windows = Form1' ($PLAY_RUNS runs): $PLAY_TIME ms"
echo "  (the whole process: start, loading and checking the descriptions and pictures, building both windows)"
echo
"$BUILD/window_figures"
