"""Tests of the asset pipeline: the header checks, the placeholders, what the descriptions
yield, and real builds with rsvg-convert and ImageMagick in a scratch folder.

    cd tools/assets && python3 -m unittest -v test_build_assets
"""

import contextlib
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from unittest import mock
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import build_assets as ba  # noqa: E402

REPO_ART = Path(__file__).resolve().parents[2] / "screens" / "art"
REAL_SCRIPT = ba.SCRIPT
HAVE_TOOLS = bool(shutil.which("rsvg-convert") and shutil.which("convert"))


# ---- Hand-made headers -------------------------------------------------------------------

def jpeg(width, height, sof=0xC0, before=b""):
    app0 = b"\xff\xe0" + struct.pack(">H", 16) + b"JFIF\0" + bytes(9)
    frame = bytes([0xFF, sof]) + struct.pack(">HBHHB", 11, 8, height, width, 1) + bytes(3)
    return b"\xff\xd8" + app0 + before + frame + b"\xff\xd9"


def gif(width, height):
    return b"GIF89a" + struct.pack("<HH", width, height) + bytes(3)


def ico(width, height, bmp_size=40, bmp_height=None, bits=32, compression=0):
    bmp_height = 2 * height if bmp_height is None else bmp_height
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, 1000, 22)
    header = struct.pack("<IiiHHI", bmp_size, width, bmp_height, 1, bits, compression)
    return struct.pack("<HHH", 0, 1, 1) + entry + header + bytes(24)


PNG_IN_ICO = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, 99, 22) \
    + b"\x89PNG\r\n\x1a\n" + bytes(40)


class HeaderTests(unittest.TestCase):
    def test_reads_good_headers(self):
        cases = [
            ("baseline JPEG", jpeg(800, 509), ("JPEG", 800, 509)),
            ("progressive JPEG", jpeg(640, 480, sof=0xC2), ("JPEG", 640, 480)),
            # A Huffman table shares the SOF marker range but holds no size.
            ("JPEG with tables first", jpeg(800, 600, before=b"\xff\xc4\x00\x04\x00\x00"), ("JPEG", 800, 600)),
            ("JPEG with fill bytes", jpeg(12, 34, before=b"\xff\xff"), ("JPEG", 12, 34)),
            ("GIF", gif(800, 600), ("GIF", 800, 600)),
            ("icon", ico(32, 32), ("ICO", 32, 32)),
            ("wide icon", ico(48, 16), ("ICO", 48, 16)),
        ]
        for label, data, expected in cases:
            with self.subTest(label):
                self.assertEqual(ba.read_header(data), expected)

    def test_rejects_what_the_game_cannot_read(self):
        cases = [
            ("PNG", b"\x89PNG\r\n\x1a\n" + bytes(32), "not a JPEG"),
            ("JPEG without a frame", b"\xff\xd8\xff\xe0\x00\x10" + bytes(14) + b"\xff\xd9" + bytes(8), "frame"),
            ("JPEG with garbage between markers", b"\xff\xd8\xff\xe0\x00\x04\x00\x00\x12" + bytes(20), "broken"),
            ("PNG inside an icon", PNG_IN_ICO, "BITMAPINFOHEADER"),
            ("8-bit icon", ico(32, 32, bits=8), "32-bit"),
            ("compressed icon", ico(32, 32, compression=3), "32-bit"),
            ("icon bitmap without its mask height", ico(32, 32, bmp_height=32), "disagrees"),
            ("icon with no images", struct.pack("<HHH", 0, 1, 0) + bytes(40), "empty"),
        ]
        for label, data, message in cases:
            with self.subTest(label), self.assertRaisesRegex(ValueError, message):
                ba.read_header(data)


# ---- Placeholders ------------------------------------------------------------------------

class PlaceholderTests(unittest.TestCase):
    NAMES = ["nemocnice", "úvod", "přeskoč", "márnicechlap", "intro01", "a<b & \"c\" 'd'>",
             "]]>", "Žluťoučký kůň"]

    def test_svg_is_well_formed_and_says_name_and_size(self):
        ns = {"s": "http://www.w3.org/2000/svg"}
        for name in self.NAMES:
            with self.subTest(name):
                root = ET.fromstring(ba.placeholder_svg(name, (800, 509)).encode("utf-8"))
                self.assertEqual((root.get("width"), root.get("height")), ("800", "509"))
                text = root.find("s:text", ns)
                self.assertEqual(text.text, f"{name} 800\u00d7509")
                self.assertEqual(text.get("font-family"), "Liberation Sans")

    def test_colours_are_stable_readable_and_tell_scenes_apart(self):
        names = self.NAMES + [f"scene{i}" for i in range(60)]
        backs = set()
        for name in names:
            with self.subTest(name):
                back, fore = ba.placeholder_colours(name)
                self.assertEqual(ba.placeholder_colours(name), (back, fore))
                self.assertGreaterEqual(ba.contrast(back, fore), 4.5)
                backs.add(back)
        self.assertGreater(len(backs), 0.9 * len(names))


# ---- What the descriptions yield ---------------------------------------------------------

def write_screens(folder: Path, files: dict) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (folder / name).write_text(text, "utf-8")


INTRO = """
[window]
name = "okno"
icon = { file = "okno.ico", size = [32, 32] }

[[control]]
kind = "CommandButton"
name = "přeskoč"

[[control]]
kind = "PictureBox"
name = "márnicechlap"
picture = { file = "márnice.jpg", size = [120, 80] }

[[control]]
kind = "PictureBox"
name = "úvod"
picture = { file = "úvod.gif", size = [64, 48] }
"""


class CollectTests(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_collects_pictures_icons_and_cursors(self):
        shared = '[[control]]\nname = "jinde"\npicture = { file = "márnice.jpg", size = [120, 80] }\n'
        write_screens(self.tmp, {"intro.toml": INTRO, "hra.toml": shared})
        assets = {a.file: a for a in ba.collect_assets(self.tmp)}
        self.assertEqual(set(assets), {"okno.ico", "márnice.jpg", "úvod.gif"}
                         | {f"{c}.ico" for c in ba.CURSORS})
        self.assertEqual((assets["okno.ico"].label, assets["okno.ico"].size), ("okno", (32, 32)))
        self.assertEqual(assets["úvod.gif"].label, "úvod")
        self.assertEqual(sorted(p.name for p in assets["márnice.jpg"].named_in), ["hra.toml", "intro.toml"])
        self.assertEqual(assets["talk.ico"].named_in, [])

    def test_rejects_bad_pictures(self):
        def control(picture):
            return f'[[control]]\nname = "x"\npicture = {picture}\n'
        cases = [
            ("size differs between uses",
             {"a.toml": control('{ file = "p.jpg", size = [800, 600] }'),
              "b.toml": control('{ file = "p.jpg", size = [800, 509] }')}, "800x509"),
            ("cursor named at another size", {"a.toml": control('{ file = "talk.ico", size = [16, 16] }')}, "32x32"),
            ("unknown format", {"a.toml": control('{ file = "p.png", size = [8, 8] }')}, "unknown format"),
            ("no size", {"a.toml": control('{ file = "p.jpg" }')}, "size"),
            ("negative size", {"a.toml": control('{ file = "p.jpg", size = [8, -8] }')}, "size"),
            ("a path", {"a.toml": control('{ file = "../p.jpg", size = [8, 8] }')}, "plain file name"),
            ("icon too big", {"a.toml": control('{ file = "p.ico", size = [256, 256] }')}, "256"),
            ("broken TOML", {"a.toml": "[[control]\n"}, "a.toml"),
        ]
        for label, files, message in cases:
            with self.subTest(label):
                folder = self.tmp / label.replace(" ", "_")
                write_screens(folder, files)
                with self.assertRaisesRegex(ba.PipelineError, message):
                    ba.collect_assets(folder)


# ---- Real builds -------------------------------------------------------------------------

def alpha_at(data: bytes, x: int, y: int) -> int:
    """The alpha of pixel (x, y), top row 0, of a one-image 32-bit icon."""
    offset = struct.unpack_from("<I", data, 18)[0]
    width, height2 = struct.unpack_from("<ii", data, offset + 4)
    row = height2 // 2 - 1 - y  # stored bottom-up
    return data[offset + 40 + (row * width + x) * 4 + 3]


# A brown disc on nothing: its corners are transparent.
DRAWING = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3 2">'
           '<ellipse cx="1.5" cy="1" rx="1" ry="0.8" fill="#804020"/></svg>')


def rgb_at(path: Path, x: int, y: int) -> tuple:
    out = subprocess.run(["convert", str(path), "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    return tuple(out[:3])


@unittest.skipUnless(HAVE_TOOLS, "needs rsvg-convert and ImageMagick's convert")
class BuildTests(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tmp)
        self.screens = self.tmp / "screens"
        self.art = self.screens / "art"
        self.out = self.tmp / "out"
        write_screens(self.screens, {"intro.toml": INTRO})
        shutil.copytree(REPO_ART, self.art)
        (self.art / "márnice.svg").write_text(DRAWING, "utf-8")
        # Dates are set by hand, all in the past, so that what is "newer" never depends on
        # how fast the machine is. The pipeline's own script gets a stand-in to date too.
        self.script = self.tmp / "build_assets.py"
        self.script.write_text("", "utf-8")
        patcher = mock.patch.object(ba, "SCRIPT", self.script)
        patcher.start()
        self.addCleanup(patcher.stop)

    SOURCES_AT, OUTPUTS_AT, TOUCHED_AT = 1_600_000_000, 1_600_000_100, 1_600_000_200

    def settle(self):
        """Dates every source before every output, as after a long-ago build."""
        for path in [self.script, *self.screens.rglob("*")]:
            os.utime(path, (self.SOURCES_AT, self.SOURCES_AT))
        for path in self.out.iterdir():
            os.utime(path, (self.OUTPUTS_AT, self.OUTPUTS_AT))

    def touch(self, path):
        os.utime(path, (self.TOUCHED_AT, self.TOUCHED_AT))

    def run_pipeline(self, *extra):
        stdout, stderr = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(stdout), contextlib.redirect_stderr(stderr):
            rc = ba.main(["--screens", str(self.screens), "--art", str(self.art),
                          "--out", str(self.out), "--jobs", "3", *extra])
        return rc, stdout.getvalue(), stderr.getvalue()

    def built(self, stdout):
        return {line.split()[2] for line in stdout.splitlines() if line.startswith("assets: built ")}

    def test_first_build_writes_every_picture_in_its_format(self):
        (self.art / "úvod.svg").write_text(DRAWING, "utf-8")
        rc, stdout, stderr = self.run_pipeline()
        self.assertEqual((rc, stderr), (0, ""))
        expected = {"okno.ico": ("ICO", 32, 32), "márnice.jpg": ("JPEG", 120, 80),
                    "úvod.gif": ("GIF", 64, 48)} | {f"{c}.ico": ("ICO", 32, 32) for c in ba.CURSORS}
        self.assertEqual(self.built(stdout), set(expected))
        for file, header in expected.items():
            with self.subTest(file):
                self.assertEqual(ba.read_header((self.out / file).read_bytes()), header)
        self.assertEqual(sorted(p.name for p in self.out.iterdir() if not p.name.startswith(".")),
                         sorted(expected))
        self.assertEqual([p.name for p in self.out.glob(".*.tmp")], [])
        # JPEG and GIF pictures are drawn opaque, so what the drawing leaves empty is white.
        for file in ("márnice.jpg", "úvod.gif"):
            with self.subTest(file):
                self.assertTrue(all(c > 240 for c in rgb_at(self.out / file, 0, 0)))
                self.assertLess(max(rgb_at(self.out / file, 60 if "jpg" in file else 32, 40)), 200)
        gif_data = (self.out / "úvod.gif").read_bytes()
        at = gif_data.find(b"\x21\xf9\x04")
        self.assertTrue(at < 0 or not gif_data[at + 3] & 1, "GIF has a transparent colour")

    def test_drawn_icons_are_transparent_round_a_centred_glyph(self):
        # The icons are the cursors and whatever the real descriptions name as an .ico; the
        # other drawings are scenes and items.
        icon_stems = set(ba.CURSORS) | {Path(a.file).stem for a in ba.collect_assets(REPO_ART.parent)
                                        if a.file.endswith(".ico")}
        icons = [svg for svg in sorted(REPO_ART.glob("*.svg")) if svg.stem in icon_stems]
        extra = "".join(f'[[control]]\nname = "{svg.stem}"\npicture = {{ file = "{svg.stem}.ico", size = [32, 32] }}\n'
                        for svg in icons if svg.stem not in ba.CURSORS)
        write_screens(self.screens, {"icons.toml": extra})
        rc, _, stderr = self.run_pipeline()
        self.assertEqual(rc, 0, stderr)
        for svg in icons:
            with self.subTest(svg.name):
                data = (self.out / f"{svg.stem}.ico").read_bytes()
                corners = [alpha_at(data, x, y) for x in (0, 31) for y in (0, 31)]
                self.assertEqual(corners, [0, 0, 0, 0])
                solid = [(x, y) for y in range(32) for x in range(32) if alpha_at(data, x, y) > 128]
                xs, ys = [p[0] for p in solid], [p[1] for p in solid]
                # The cursor's hot spot is the icon's middle, so the glyph has to sit there.
                self.assertLessEqual(abs((min(xs) + max(xs)) / 2 - 15.5), 1.5)
                self.assertLessEqual(abs((min(ys) + max(ys)) / 2 - 15.5), 1.5)

    def test_rebuilds_exactly_what_changed(self):
        rc, _, stderr = self.run_pipeline()
        self.assertEqual(rc, 0, stderr)
        toml = self.screens / "intro.toml"

        def resize_marnice():
            toml.write_text(INTRO.replace("[120, 80]", "[90, 60]"), "utf-8")
            self.touch(toml)

        everything = {"okno.ico", "márnice.jpg", "úvod.gif"} | {f"{c}.ico" for c in ba.CURSORS}
        steps = [
            ("nothing changed", lambda: None, set()),
            ("drawing touched", lambda: self.touch(self.art / "márnice.svg"), {"márnice.jpg"}),
            ("description touched", lambda: self.touch(toml), {"okno.ico", "úvod.gif"}),
            ("drawn picture resized", resize_marnice, {"okno.ico", "úvod.gif", "márnice.jpg"}),
            ("output deleted", lambda: (self.out / "úvod.gif").unlink(), {"úvod.gif"}),
            # An old drawing copied in with its date kept is still newer in meaning.
            ("drawing added", lambda: shutil.copy2(self.art / "look.svg", self.art / "úvod.svg"), {"úvod.gif"}),
            ("drawing removed", lambda: (self.art / "márnice.svg").unlink(), {"márnice.jpg"}),
            ("pipeline changed", lambda: self.touch(self.script), everything),
        ]
        for label, change, expected in steps:
            with self.subTest(label):
                self.settle()
                change()
                before = {p.name: p.stat().st_mtime_ns for p in self.out.iterdir()}
                rc, stdout, stderr = self.run_pipeline()
                self.assertEqual((rc, stderr), (0, ""))
                self.assertEqual(self.built(stdout), expected)
                if not expected:
                    self.assertEqual(stdout, "")
                    self.assertEqual({p.name: p.stat().st_mtime_ns for p in self.out.iterdir()}, before)
        self.assertEqual(ba.read_header((self.out / "márnice.jpg").read_bytes()), ("JPEG", 90, 60))

    def test_dropped_picture_is_removed(self):
        self.run_pipeline()
        toml = self.screens / "intro.toml"
        toml.write_text(INTRO.split("[[control]]\nkind = \"PictureBox\"\nname = \"úvod\"")[0], "utf-8")
        rc, stdout, _ = self.run_pipeline()
        self.assertEqual(rc, 0)
        self.assertIn("assets: removed úvod.gif", stdout.splitlines())
        self.assertFalse((self.out / "úvod.gif").exists())
        self.assertTrue((self.out / "márnice.jpg").exists())

    def test_failed_picture_leaves_no_file_and_is_retried(self):
        real_verify = ba.verify

        def verify_wrong_for_marnice(path, fmt, size, name=None):
            real_verify(path, fmt, (size[0] + 1, size[1]) if "márnice" in path.name else size, name)

        def broken_drawing():
            (self.art / "márnice.svg").write_text("<svg this is not xml", "utf-8")
            return contextlib.nullcontext()

        cases = [
            ("drawing that is not SVG", broken_drawing, "márnice.jpg"),
            ("picture that fails its check", lambda: mock.patch.object(ba, "verify", verify_wrong_for_marnice),
             "márnice.jpg: written 120x80, expected 121x80"),
        ]
        for label, breakage, message in cases:
            with self.subTest(label):
                shutil.rmtree(self.out, ignore_errors=True)
                good = (self.art / "márnice.svg").read_bytes()
                with breakage():
                    rc, stdout, stderr = self.run_pipeline()
                self.assertEqual(rc, 1)
                self.assertIn(message, stderr)
                self.assertIn("1 failed", stdout)
                self.assertFalse((self.out / "márnice.jpg").exists())
                self.assertTrue((self.out / "okno.ico").exists())
                self.assertEqual([p.name for p in self.out.glob(".*.tmp")], [])

                (self.art / "márnice.svg").write_bytes(good)
                rc, stdout, stderr = self.run_pipeline()
                self.assertEqual((rc, stderr), (0, ""))
                self.assertEqual(self.built(stdout), {"márnice.jpg"})

    def test_sound_folder_is_made_and_filled_when_there_are_cues(self):
        sounds = self.tmp / "sounds"
        rc, _, _ = self.run_pipeline("--sounds", str(sounds))
        self.assertEqual((rc, list(sounds.iterdir())), (0, []))
        (self.screens / "sounds").mkdir()
        (self.screens / "sounds" / "dveře.wav").write_bytes(b"RIFF")
        rc, stdout, _ = self.run_pipeline("--sounds", str(sounds))
        self.assertEqual(stdout.splitlines()[0], "assets: copied sound dveře.wav")
        self.assertEqual((sounds / "dveře.wav").read_bytes(), b"RIFF")
        self.assertEqual(self.run_pipeline("--sounds", str(sounds))[1], "")

    def test_missing_converter_is_named(self):
        empty = self.tmp / "bin"
        empty.mkdir()
        for present, missing, package in [(None, "rsvg-convert", "librsvg2-bin"),
                                          ("rsvg-convert", "convert", "imagemagick")]:
            with self.subTest(missing):
                if present:
                    os.symlink(shutil.which(present), empty / present)
                proc = subprocess.run(
                    [sys.executable, REAL_SCRIPT, "--screens", self.screens, "--out", self.out],
                    env={"PATH": str(empty)}, capture_output=True, text=True)
                self.assertEqual(proc.returncode, 1)
                self.assertIn(f"'{missing}' was not found", proc.stderr)
                self.assertIn(package, proc.stderr)


if __name__ == "__main__":
    unittest.main()
