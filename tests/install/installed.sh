#!/usr/bin/env bash
# Installs into a temporary prefix and checks that the installed programs run from anywhere
# against the installed data: the play tool replays a script headless from an empty folder,
# the game finds its cues in the data folder, and the desktop entries are valid.
#
# usage: installed.sh BUILD_DIR SOURCE_DIR
set -u

BUILD=$(cd "${1:?usage: installed.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
SOURCE=$(cd "${2:?usage: installed.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/orvo3-install.XXXXXX")

fail() {
  if [ -s "$WORK/program.log" ]; then
    echo "--- the program wrote:" >&2
    cat "$WORK/program.log" >&2
  fi
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=tools/x_session.sh
. "$SOURCE/tools/x_session.sh"
cleanup() {
  [ -n "$CHILD" ] && kill -KILL "$CHILD" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is not installed (package desktop-file-utils)"

PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }

for file in bin/orvo3 bin/zuridev bin/orvo3-play \
  share/orvo3/screens/hra/window.toml share/orvo3/screens/intro/window.toml share/orvo3/screens/zuridev/window.toml \
  share/orvo3/assets/nemocnice.jpg share/orvo3/assets/Form1.ico share/orvo3/sounds/siren.wav \
  share/applications/orvo3.desktop share/applications/zuridev.desktop \
  share/icons/hicolor/scalable/apps/orvo3.svg share/icons/hicolor/48x48/apps/orvo3.png \
  share/icons/hicolor/256x256/apps/orvo3.png; do
  [ -e "$PREFIX/$file" ] || fail "$file is not installed"
done
# Nothing of the build's own bookkeeping goes along.
[ -e "$PREFIX/share/orvo3/assets/.assets.json" ] && fail "the asset pipeline's state file was installed"
identify -format '%wx%h' "$PREFIX/share/icons/hicolor/48x48/apps/orvo3.png" | grep -qx 48x48 ||
  fail "the 48x48 icon is not 48x48"

desktop-file-validate "$PREFIX"/share/applications/*.desktop >"$WORK/validate.log" 2>&1 ||
  { cat "$WORK/validate.log" >&2; fail "a desktop entry does not validate"; }
for program in orvo3 zuridev; do
  grep -qx "Exec=$program" "$PREFIX/share/applications/$program.desktop" || fail "$program.desktop does not start $program"
done

# From an empty folder, far from the build: only the installed data can be found.
mkdir "$WORK/elsewhere"
cd "$WORK/elsewhere" || fail "no empty folder"
"$PREFIX/bin/orvo3" --version | grep -qx "orvo3 [0-9.]*" || fail "the installed orvo3 --version says nothing useful"

cat >"$WORK/walk.play" <<PLAY
click 700 15
expect windows = hra
click 200 250
expect get nemocnice2 Shown = 1
shot $WORK/installed.png
PLAY
"$PREFIX/bin/orvo3-play" "$WORK/walk.play" >"$WORK/program.log" 2>&1 || fail "the installed play tool could not replay a script"
sed "s|$WORK/installed.png|$WORK/built.png|" "$WORK/walk.play" >"$WORK/walk-built.play"
"$BUILD/play" "$WORK/walk-built.play" >/dev/null 2>&1 || fail "the build's play tool could not replay the script"
[ "$(compare -metric AE "$WORK/built.png" "$WORK/installed.png" null: 2>&1)" = 0 ] ||
  fail "the installed game draws differently from the built one"
printf 'expect msgbox = %s\n' "$(cd "$BUILD" && printf 'msgbox\n' | ./play --program zuridev - 2>/dev/null)" >"$WORK/zuridev.play"
"$PREFIX/bin/orvo3-play" --program zuridev "$WORK/zuridev.play" >"$WORK/program.log" 2>&1 ||
  fail "the installed play tool could not drive zuridev"

# The game itself, in a private X server, from the empty folder: the intro's second click plays
# its melody, which only the installed data folder has.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  start_xvfb || fail "no X server"
  (exec env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ORVO_TRACE=1 "$PREFIX/bin/orvo3") >"$WORK/program.log" 2>&1 &
  CHILD=$!
  INTRO=$(wait_window Form1) || fail "the installed orvo3 opened no intro window"
  eval "$(xdotool getwindowgeometry --shell "$INTRO")"
  for _ in 1 2; do
    xdotool mousemove $((X + 400)) $((Y + 300)) click 1
    sleep 0.3
  done
  sleep 0.5
  [ "$(grep -c '^Click text1' "$WORK/program.log")" = 2 ] || fail "the clicks on the title did not arrive"
  grep -q "cannot play the sound" "$WORK/program.log" && fail "the installed game did not find its cues"
  kill -TERM "$CHILD"
  wait "$CHILD"
  STATUS=$?
  CHILD=
  [ "$STATUS" = 0 ] || fail "orvo3 ended with status $STATUS on SIGTERM"
fi

echo "PASS: installed into $PREFIX; the installed programs run from anywhere on the installed data"
