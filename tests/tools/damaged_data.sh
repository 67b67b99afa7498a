#!/usr/bin/env bash
# Damaged data beside the programs never crashes or hangs them: each case ends in one clear
# message naming the file, before any window opens; the play tool exits 2 and the game 1.
set -u
BUILD=$(cd "${1:?usage: damaged_data.sh BUILD_DIR}" && pwd) || exit 2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# A copy of the programs with their data: the programs find it beside themselves.
fresh() {
  rm -rf "$WORK/data"
  mkdir -p "$WORK/data"
  cp "$BUILD/orvo3" "$BUILD/play" "$WORK/data/"
  cp -r "$BUILD/screens" "$BUILD/assets" "$WORK/data/"
}

# case NAME FRAGMENT COMMAND-THAT-DAMAGES
case_() {
  local name=$1 fragment=$2 damage=$3
  fresh
  (cd "$WORK/data" && eval "$damage")
  printf 'click 700 15\n' >"$WORK/skip.play"
  timeout 20 "$WORK/data/play" "$WORK/skip.play" >/dev/null 2>"$WORK/play.err"
  local play=$?
  # No display is needed to find these: the game checks everything before it opens one.
  (cd "$WORK" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$WORK/data/orvo3") >/dev/null 2>"$WORK/game.err"
  local game=$?
  if [ "$play" != 2 ] || [ "$game" != 1 ] || ! grep -qF -- "$fragment" "$WORK/play.err" ||
    ! grep -qF -- "$fragment" "$WORK/game.err"; then
    echo "FAIL $name: play exited $play (wanted 2), orvo3 exited $game (wanted 1); wanted: $fragment"
    sed 's/^/  play:  /' "$WORK/play.err"
    sed 's/^/  orvo3: /' "$WORK/game.err"
    failures=$((failures + 1))
  fi
}

# An icon whose bitmap claims 30000 x 30000 inside a small file whose directory says 32 x 32.
lying_icon() {
  python3 - "$1" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
offset = struct.unpack_from("<I", data, 18)[0]
if data[offset:offset + 4] == b"\x89PNG":
    struct.pack_into(">II", data, offset + 16, 30000, 30000)
else:
    struct.pack_into("<ii", data, offset + 4, 30000, 60000)
open(path, "wb").write(data)
PY
}

case_ window_icon "Form1.ico' holds a 30000 x 30000 px" 'lying_icon assets/Form1.ico'
case_ cursor_icon "the walk cursor's picture 'walk.ico' holds a 30000 x 30000 px" 'lying_icon assets/walk.ico'
case_ truncated_scene "picture 'nemocnice.jpg' is cut short" 'head -c 4000 assets/nemocnice.jpg >x && mv x assets/nemocnice.jpg'
case_ missing_control "screens/hra: the window 'hra' has no control 'konec', which the program needs" \
  "python3 -c \"import re,sys; p='screens/hra/frame.toml'; s=open(p).read(); open(p,'w').write(s.replace('name = \\\"konec\\\"', 'name = \\\"konec2\\\"'))\""
case_ negative_client "hra/window.toml:12: 'client' must be 2 whole numbers" 'sed -i "s/^client = \[12000, 9000\]/client = [-12000, 9000]/" screens/hra/window.toml'
case_ deep_path "nests deeper than 16 levels" 'python3 -c "print(\"a\" + \".a\" * 20000 + \" = 1\")" >>screens/hra/lord.toml'
case_ stale_description "duplicate name 'nemocnice'" 'cp screens/hra/hospital_front.toml screens/hra/hospital_front_old.toml'

[ "$failures" = 0 ] && echo "damaged data: every case refused with its message"
exit $((failures > 0))
