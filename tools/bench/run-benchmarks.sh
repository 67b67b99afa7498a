#!/usr/bin/env bash
# Measures orvo3 in a private X server: time to the intro's first frame and peak memory, beside a
# minimal SDL2 program that shows the same first picture; CPU and wake-ups while it sits idle; and
# the play tool's run time; every play script through the play tool, one route at a time; a whole
# playthrough drawn as the real window draws it, for peak memory and the slowest frame; CPU in a
# still scene, while the lift slides and while the lord floats. Prints one table. Takes a few
# minutes.
#
# usage: tools/bench/run-benchmarks.sh BUILD_DIR        (make bench)
#   BENCH_RUNS   runs for the start-up medians (default 15)
#   BENCH_IDLE   seconds of each idle measurement (default 10)
#   BENCH_STARTUP_ONLY=1   only the start-up figures (BUILD_DIR then needs only orvo3 and its data)
set -u

HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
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
NEEDED="orvo3 play window_figures playthrough_figures scene_probe assets/intro01.jpg"
[ -n "${BENCH_STARTUP_ONLY:-}" ] && NEEDED="orvo3 assets/intro01.jpg"
for file in $NEEDED; do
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
# The shim notes, in ms after the exec: first font opened, SDL_Init called and returned, first
# window asked for, first picture (or icon) decoded, first window mapped, first picture in a
# mapped window. Figures go to
# $WORK/LABEL.WHAT, one value a line.
first_frames() {
  local label=$1 i out="$WORK/probe.out"
  shift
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

# The two take turns, one run each, so that whatever else the machine does weighs on both alike.
echo "measuring start-up: $RUNS runs each of orvo3 and the minimal SDL2 program..." >&2
for label in orvo3 minimal; do
  for what in font sdl_init sdl_ready create picture mapped frame unseen_updates; do : >"$WORK/$label.$what"; done
done
for _ in $(seq "$RUNS"); do
  RUNS=1 first_frames orvo3 "$BUILD/orvo3"
  RUNS=1 first_frames minimal "$WORK/minimal_window" "$BUILD/assets/intro01.jpg"
done

startup_table() {
  printf '%-34s %-26s %-26s\n' "start-up, ms after exec ($RUNS runs)" "orvo3" "minimal SDL2 program"
  printf '%-34s %-26s %-26s\n' "  median [min-max]" "" ""
  printf '  %-32s %-26s %-26s\n' "first font opened" "$(summary "$WORK/orvo3.font")" "$(summary "$WORK/minimal.font")"
  printf '  %-32s %-26s %-26s\n' "SDL_Init called" "$(summary "$WORK/orvo3.sdl_init")" "$(summary "$WORK/minimal.sdl_init")"
  printf '  %-32s %-26s %-26s\n' "SDL_Init returned" "$(summary "$WORK/orvo3.sdl_ready")" "$(summary "$WORK/minimal.sdl_ready")"
  printf '  %-32s %-26s %-26s\n' "first window asked for" "$(summary "$WORK/orvo3.create")" "$(summary "$WORK/minimal.create")"
  printf '  %-32s %-26s %-26s\n' "first picture/icon decoded" "$(summary "$WORK/orvo3.picture")" "$(summary "$WORK/minimal.picture")"
  printf '  %-32s %-26s %-26s\n' "window mapped" "$(summary "$WORK/orvo3.mapped")" "$(summary "$WORK/minimal.mapped")"
  printf '  %-32s %-26s %-26s\n' "first frame on screen" "$(summary "$WORK/orvo3.frame")" "$(summary "$WORK/minimal.frame")"
  # Each orvo3 run beside the minimal run just after it, and the median of those ratios.
  paste "$WORK/orvo3.frame" "$WORK/minimal.frame" | awk '$2 > 0 { printf "%.4f\n", $1 / $2 }' | sort -n >"$WORK/ratios"
  printf '  %-32s %s\n' "first frame, orvo3 / minimal" "$(awk '{ v[NR] = $1 }
    END { if (!NR) { print "n/a"; exit } m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.2fx, median of %d paired runs [%.2f-%.2f]\n", m, NR, v[1], v[NR] }' "$WORK/ratios")"
  printf '  %-32s %-26s %-26s\n' "updates before it, unseen" "$(sort -n "$WORK/orvo3.unseen_updates" | uniq | paste -sd/)" \
    "$(sort -n "$WORK/minimal.unseen_updates" | uniq | paste -sd/)"
}

if [ -n "${BENCH_STARTUP_ONLY:-}" ]; then
  echo
  startup_table
  exit 0
fi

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

# --- 4. CPU in one scene of the game on the real window ---------------------------------------
# The probe opens the game window straight on the scene; the figures start once it is up. The
# lift's picture slides for about 2.3 s (139 steps of its 1 ms timer, at most one a frame), so
# its figures cover the slide and the rest after it apart.
scene_figures() {
  local scene=$1 seconds=$2
  launch "$BUILD/scene_probe" "$scene"
  wait_window Form2 >/dev/null || { echo "warning: scene_probe $scene showed no window" >&2; stop_child; return; }
  IDLE=$seconds idle_figures "$CHILD"
}
echo "measuring CPU in three scenes..." >&2
SCENE_STILL=$(scene_figures still "$IDLE"; stop_child)
launch "$BUILD/scene_probe" lift
if wait_window Form2 >/dev/null; then
  SCENE_SLIDE=$(IDLE=2 idle_figures "$CHILD")
  sleep 2
  SCENE_RESTING=$(idle_figures "$CHILD")
fi
stop_child
SCENE_LORD=$(scene_figures lord "$IDLE"; stop_child)

# --- 5. every play script through the play tool ------------------------------------------------
# One process per script, as ctest runs them; the events are the lines --trace prints. The
# routes, when there are any, are listed one by one; the rest are summed.
echo "timing the play scripts..." >&2
ROUTES_TABLE="$WORK/routes.txt"
: >"$ROUTES_TABLE"
route_row() {
  local script=$1 name t1 t2 best= events status
  name=${script#"$SOURCE/tests/play/"}
  for _ in 1 2 3; do
    t1=$(date +%s%N)
    "$BUILD/play" --trace "$script" >/dev/null 2>"$WORK/trace.txt"
    status=$?
    t2=$(date +%s%N)
    t=$(((t2 - t1) / 1000))
    [ -z "$best" ] || [ "$t" -lt "$best" ] && best=$t
  done
  events=$(grep -c '' "$WORK/trace.txt")
  [ "$status" = 0 ] && status=pass || status=FAIL
  printf '%s %s %s %s\n' "$name" "$status" "$events" "$best" >>"$ROUTES_TABLE"
}
while IFS= read -r script; do
  route_row "$script"
done < <(find "$SOURCE/tests/play" -name '*.play' ! -path '*/zuridev/*' | sort)

# --- 6. a whole playthrough, drawn ---------------------------------------------------------------
echo "playing every script drawn in a real window, then every picture twice..." >&2
(cd "$SOURCE" && find tests/play -name '*.play' ! -path '*/zuridev/*' | sort) >"$WORK/scripts.txt"
PLAYTHROUGH=$(cd "$SOURCE" && xargs "$BUILD/playthrough_figures" --window <"$WORK/scripts.txt" 2>&1 | sed -n '/^all scripts/,$p')
# The same with every decoded picture kept, as the game did before it had a budget.
KEEP_ALL_PEAK=$(cd "$SOURCE" && xargs "$BUILD/playthrough_figures" --window --keep-all <"$WORK/scripts.txt" 2>&1 |
  sed -n 's/^peak memory (VmHWM): \([0-9.]*\) MiB.*/\1 MiB/p')

# --- the table ---------------------------------------------------------------------------------
mib() { [ -n "$1" ] && awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }' || echo "n/a"; }
idle_row() {
  # shellcheck disable=SC2086 # four fields
  [ -n "$2" ] && printf '  %-30s %10s %8s %12s %8s\n' "$1" $2 || printf '  %-30s %10s\n' "$1" "n/a"
}

echo
echo "orvo3 benchmarks - Xvfb 1024x768x24, SDL software surface, SDL_AUDIODRIVER=dummy, $(nproc) CPUs"
echo
startup_table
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
printf '%-32s %10s %8s %12s %8s\n' "in one scene of the game" "CPU ms" "CPU %" "wake-ups/s" "threads"
idle_row "still (front), $IDLE s" "$SCENE_STILL"
idle_row "lift sliding, first 2 s" "$SCENE_SLIDE"
idle_row "lift at rest after, $IDLE s" "$SCENE_RESTING"
idle_row "lord floating, $IDLE s" "$SCENE_LORD"
echo
echo "play scripts through the play tool, one process each (best of 3; events as --trace prints them):"
awk '
  { n++; ev += $3; us += $4; if ($2 != "pass") bad++
    if ($1 ~ /^routes\//) printf "  %-44s %5s %6d events %8.1f ms %8.0f events/s\n", $1, $2, $3, $4 / 1000, $3 / ($4 / 1e6) }
  END { printf "  all %d scripts%s: %d events in %.0f ms, %.0f events/s (%.1f ms a script)\n",
               n, bad ? " (" bad " failing)" : "", ev, us / 1000, ev / (us / 1e6), us / 1000 / n }' "$ROUTES_TABLE"
echo
echo "a whole playthrough drawn in a real window (every script in turn, repainted after each step; then every picture twice):"
echo "$PLAYTHROUGH" | sed 's/^/  /'
echo "  the same with every decoded picture kept (no budget): peak memory ${KEEP_ALL_PEAK:-n/a}"
echo
"$BUILD/window_figures"
