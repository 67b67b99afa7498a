"""Tests of the asset pipeline: the header checks, the placeholders, what the descriptions
yield, real builds with rsvg-convert and ImageMagick in a scratch folder, and the sound cues
rendered with sox.

    cd tools/assets && python3 -m unittest -v test_build_assets
"""

import ast
import contextlib
import io
import math
import os
import re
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
import sound_cues  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
REPO_ART = REPO / "screens" / "art"
REAL_SCRIPT = ba.SCRIPT
REAL_RECIPES = ba.SOUND_RECIPES
HAVE_TOOLS = bool(shutil.which("rsvg-convert") and shutil.which("convert"))
HAVE_SOX = bool(shutil.which("sox"))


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


def wav(rate=22050, channels=1, bits=16, tag=1, frames=4, before_data=b"", fmt_size=16):
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * channels * bits // 8,
                      channels * bits // 8, bits) + bytes(fmt_size - 16)
    data = bytes(frames * channels * bits // 8)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", fmt_size) + fmt + before_data
            + b"data" + struct.pack("<I", len(data)) + data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


class WavHeaderTests(unittest.TestCase):
    def test_reads_what_the_game_loads(self):
        # A LIST chunk of odd length is padded to even, and the data chunk follows the pad.
        listed = b"LIST" + struct.pack("<I", 5) + b"INFOx" + b"\0"
        cases = [
            ("mono", wav(frames=22050), (22050, 1, 1.0)),
            ("stereo at 44100 Hz", wav(rate=44100, channels=2, frames=22050), (44100, 2, 0.5)),
            ("odd chunk before the data", wav(frames=2205, before_data=listed), (22050, 1, 0.1)),
            ("longer format chunk", wav(fmt_size=18, frames=2205), (22050, 1, 0.1)),
        ]
        for label, data, expected in cases:
            with self.subTest(label):
                got = ba.read_wav(data)
                self.assertEqual((got.rate, got.channels, got.seconds), expected)

    def test_rejects_what_the_pipeline_must_not_write(self):
        cases = [
            ("AIFF", b"FORM" + bytes(4) + b"AIFF" + bytes(20), "RIFF/WAVE"),
            ("8-bit", wav(bits=8), "8-bit"),
            ("float", wav(tag=3, bits=32), "not plain PCM"),
            ("odd rate", wav(rate=16000), "16000 Hz"),
            ("no data", wav()[:36], "no data"),
            ("truncated data", wav(frames=100)[:60], "truncated"),
        ]
        for label, data, message in cases:
            with self.subTest(label), self.assertRaisesRegex(ValueError, message):
                ba.read_wav(data)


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
    """Each "NAME.toml" becomes the window folder NAME with its window.toml."""
    for name, text in files.items():
        path = folder / Path(name).stem / "window.toml"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, "utf-8")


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
        self.assertEqual(sorted(p.parent.name for p in assets["márnice.jpg"].named_in), ["hra", "intro"])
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
            ("broken TOML", {"a.toml": "[[control]\n"}, "a/window.toml"),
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
        toml = self.screens / "intro" / "window.toml"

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
        toml = self.screens / "intro" / "window.toml"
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

    # A backdrop no description names, red on the left and blue on the right. The scene márnice
    # lays it in as an <image>; úvod is a cut-out of márnice's right half, which takes the
    # scene's drawing in with <use>, since an <image> would show it without its backdrop.
    BACKDROP = ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">'
                '<rect width="60" height="80" fill="{left}"/><rect x="60" width="60" height="80" fill="#0000ff"/></svg>')
    SCENE = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             'width="120" height="80" viewBox="0 0 120 80"><g id="kresba">'
             '<image width="120" height="80" xlink:href="pozadí.svg"/></g></svg>')
    CUT_OUT = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="64" height="48" viewBox="0 0 64 48"><use x="-56" y="-16" xlink:href="{link}"/>'
               '<circle cx="32" cy="24" r="6" fill="#00ff00"/></svg>')

    def draw_cut_out(self, link="márnice.svg#kresba", element="use"):
        (self.art / "pozadí.svg").write_text(self.BACKDROP.format(left="#ff0000"), "utf-8")
        (self.art / "márnice.svg").write_text(self.SCENE, "utf-8")
        cut_out = self.CUT_OUT.format(link=link)
        if element == "image":
            cut_out = cut_out.replace("<use ", '<image width="120" height="80" ')
        (self.art / "úvod.svg").write_text(cut_out, "utf-8")

    def test_pictures_follow_the_drawings_they_take_in(self):
        self.draw_cut_out()
        # Dates move on by hand from step to step: a change is dated after the last build, and
        # every build is dated after it.
        clock = iter(range(self.SOURCES_AT, self.SOURCES_AT + 10_000, 100))

        def date(*paths):
            when = next(clock)
            for path in paths:
                os.utime(path, (when, when))

        def redraw_backdrop_older():
            (self.art / "pozadí.svg").write_text(self.BACKDROP.format(left="#ffff00"), "utf-8")
            os.utime(self.art / "pozadí.svg", (self.SOURCES_AT - 50, self.SOURCES_AT - 50))

        def unlink_cut_out():
            (self.art / "úvod.svg").write_text(DRAWING, "utf-8")
            date(self.art / "úvod.svg")

        date(self.script, *self.screens.rglob("*"))
        rc, _, stderr = self.run_pipeline()
        self.assertEqual(rc, 0, stderr)
        # rsvg-convert found the backdrop through the scene: the cut-out shows its blue half
        # round the green disc drawn on it.
        self.assertEqual(rgb_at(self.out / "úvod.gif", 20, 4), (0, 0, 255))
        self.assertEqual(rgb_at(self.out / "úvod.gif", 32, 24), (0, 255, 0))
        self.assertGreater(rgb_at(self.out / "márnice.jpg", 2, 2)[0], 240)

        steps = [
            ("nothing changed", lambda: None, set()),
            ("the scene redrawn", lambda: date(self.art / "márnice.svg"), {"márnice.jpg", "úvod.gif"}),
            ("the backdrop under the scene redrawn", lambda: date(self.art / "pozadí.svg"),
             {"márnice.jpg", "úvod.gif"}),
            ("an older backdrop copied in", redraw_backdrop_older, {"márnice.jpg", "úvod.gif"}),
            ("the cut-out no longer takes in the scene", unlink_cut_out, {"úvod.gif"}),
            ("the backdrop redrawn again", lambda: date(self.art / "pozadí.svg"), {"márnice.jpg"}),
            ("nothing changed again", lambda: None, set()),
        ]
        for label, change, expected in steps:
            with self.subTest(label):
                date(*self.out.iterdir())
                change()
                before = {p.name: p.stat().st_mtime_ns for p in self.out.iterdir()}
                # A quiet pass reads no drawing: it only compares dates.
                quiet = mock.patch.object(ba, "_hrefs", side_effect=AssertionError("a drawing was read"))
                with quiet if not expected else contextlib.nullcontext():
                    rc, stdout, stderr = self.run_pipeline()
                self.assertEqual((rc, stderr), (0, ""))
                self.assertEqual(self.built(stdout), expected)
                if not expected:
                    self.assertEqual(stdout, "")
                    self.assertEqual({p.name: p.stat().st_mtime_ns for p in self.out.iterdir()}, before)
        self.assertEqual(rgb_at(self.out / "márnice.jpg", 2, 2)[:2], (255, 255))

    def test_refuses_what_rsvg_convert_would_leave_out(self):
        outside = self.screens / "venku.svg"
        outside.write_text(DRAWING, "utf-8")
        circle = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                  'viewBox="0 0 1 1"><g id="k"><use xlink:href="úvod.svg#u"/></g></svg>')
        not_here = "which is not a drawing of the art folder"
        cases = [
            ("a file beside the folder", "../venku.svg", "use", None, f"'../venku.svg', {not_here}"),
            ("an absolute path", str(outside), "image", None, not_here),
            ("an absolute path into the folder", str((self.art / "márnice.svg").resolve()), "image", None, not_here),
            ("a web address", "http://example.invalid/x.svg", "image", None, not_here),
            ("a missing drawing", "nikde.svg#kresba", "use", None, "'nikde.svg#kresba', which does not exist"),
            ("itself", "úvod.svg#u", "use", None, "round a circle: úvod.svg -> úvod.svg"),
            ("a circle through another drawing", "kruh.svg#k", "use", circle,
             "round a circle: úvod.svg -> kruh.svg -> úvod.svg"),
            ("an <image> that takes in another drawing", "márnice.svg", "image", None,
             "úvod.svg lays in márnice.svg as an <image>, which rsvg-convert draws without the "
             "drawings márnice.svg takes in itself (pozadí.svg)"),
        ]
        for label, link, element, other, message in cases:
            with self.subTest(label):
                shutil.rmtree(self.out, ignore_errors=True)
                self.draw_cut_out(link, element)
                if other:
                    (self.art / link.split("#")[0]).write_text(other, "utf-8")
                rc, stdout, stderr = self.run_pipeline()
                self.assertEqual(rc, 1)
                self.assertIn("build_assets: error: úvod.gif: ", stderr)
                self.assertIn(message, stderr)
                self.assertIn("1 failed", stdout)
                self.assertFalse((self.out / "úvod.gif").exists())
                self.assertTrue((self.out / "márnice.jpg").exists())

        # Mended, the cut-out alone is built on the next pass.
        (self.art / "úvod.svg").write_text(self.CUT_OUT.format(link="márnice.svg#kresba"), "utf-8")
        rc, stdout, stderr = self.run_pipeline()
        self.assertEqual((rc, stderr), (0, ""))
        self.assertEqual(self.built(stdout), {"úvod.gif"})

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


# ---- Sound cues --------------------------------------------------------------------------

# Every cue, and how long each may last: the game waits out the ripper's slice, so it must be
# quick; the rest only need to be long enough to be told apart and short enough to stay small.
CUE_LENGTHS = {
    "ambulance.wav": (2.5, 3.6), "doorcreak.wav": (0.9, 1.7), "elevator.wav": (1.5, 2.6),
    "gunshot.wav": (0.7, 1.3), "intromelody.wav": (4.0, 6.5), "respirator.wav": (2.5, 3.6),
    "ripper.wav": (0.4, 1.5), "scream.wav": (1.2, 1.9), "siren.wav": (2.5, 3.6),
}


def recipe_span(text: str, name: str) -> tuple[int, int]:
    """The lines (0-based, end exclusive) of the decorated recipe function called name."""
    for node in ast.parse(text).body:
        if isinstance(node, ast.FunctionDef) and node.name == name:
            return node.decorator_list[0].lineno - 1, node.end_lineno
    raise LookupError(name)


def edit_recipe(path: Path, name: str, line: str = "# edited") -> None:
    """Adds a line at the top of the body of the recipe called name."""
    lines = path.read_text("utf-8").splitlines(keepends=True)
    at = next(i for i, text in enumerate(lines) if text.startswith(f"def {name}("))
    lines.insert(at + 1, f"    {line}\n")
    path.write_text("".join(lines), "utf-8")


def samples_of(path: Path) -> tuple[list[float], int]:
    wav_file = ba.read_wav(path.read_bytes())
    return [v / 32768 for v in wav_file.samples], wav_file.rate


def rms_db(samples: list[float], rate: int, start: float, seconds: float) -> float:
    stretch = samples[int(start * rate):int((start + seconds) * rate)]
    return 10 * math.log10(max(1e-12, sum(v * v for v in stretch) / len(stretch)))


def dominant_hz(samples: list[float], rate: int, start: float, seconds: float,
                low: float, high: float) -> float:
    """The strongest frequency between low and high in a stretch, to within 1 %."""
    stretch = samples[int(start * rate):int((start + seconds) * rate)]
    best, best_power, hz = low, -1.0, low
    while hz <= high:
        c = 2 * math.cos(2 * math.pi * hz / rate)
        s1 = s2 = 0.0
        for v in stretch:
            s1, s2 = v + c * s1 - s2, s1
        power = s1 * s1 + s2 * s2 - c * s1 * s2
        if power > best_power:
            best, best_power = hz, power
        hz *= 1.01
    return best


def pitch_hz(samples: list[float], rate: int, start: float, seconds: float,
             low: float, high: float) -> float:
    """The pitch of a stretch of voice or squeal between low and high, to within 1 %: the
    frequency whose harmonics stand out most above what lies halfway between them. Unlike
    the strongest frequency, it is not fooled by a vowel that makes the second or third
    harmonic the loudest."""
    stretch = samples[int(start * rate):int((start + seconds) * rate)]
    n = len(stretch)
    stretch = [v * (0.5 - 0.5 * math.cos(2 * math.pi * i / n)) for i, v in enumerate(stretch)]
    amplitudes = {}

    def amplitude(hz):
        key = round(hz / 4)                 # 4 Hz apart is finer than the stretch can tell
        if key not in amplitudes:
            c = 2 * math.cos(2 * math.pi * key * 4 / rate)
            s1 = s2 = 0.0
            for v in stretch:
                s1, s2 = v + c * s1 - s2, s1
            amplitudes[key] = math.sqrt(max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2))
        return amplitudes[key]

    best, best_score, hz = low, -math.inf, low
    while hz <= high:
        score = sum(amplitude(k * hz) - amplitude((k - 0.5) * hz) for k in range(1, 6))
        if score > best_score:
            best, best_score = hz, score
        hz *= 1.01
    return best


def semitones(low: float, high: float) -> float:
    return 12 * math.log2(high / low)


def body_seconds(samples: list[float], rate: int) -> float:
    """How long a bang holds within 10 dB of its loudest 20 ms, read every 5 ms."""
    levels = [rms_db(samples, rate, k * 0.005, 0.02)
              for k in range(int(len(samples) / rate / 0.005) - 4)]
    loudest = max(levels)
    return 0.005 * next(k for k, level in enumerate(levels) if level < loudest - 10)


def sine(hz: float, seconds: float, db: float = 0.0, rate: int = 22050) -> list[float]:
    return [10 ** (db / 20) * math.sin(2 * math.pi * hz * i / rate)
            for i in range(round(seconds * rate))]


def silence(seconds: float, rate: int = 22050) -> list[float]:
    return [0.0] * round(seconds * rate)


class LoudnessMeterTests(unittest.TestCase):
    """The meter the cues are matched by, against the broadcast loudness standard: its
    published weighting, and a full-scale 997 Hz sine reading -3.01 LUFS."""

    def test_its_ear_is_the_standard_one_at_any_rate(self):
        # The coefficients are published for 48 kHz only.
        published = [(1.53512485958697, -2.69169618940638, 1.19839281085285,
                      -1.69065929318241, 0.73248077421585),
                     (1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621)]
        for ours, theirs in zip(sound_cues._k_weighting(48000), published):
            for a, b in zip(ours, theirs):
                self.assertAlmostEqual(a, b, places=9)
        # Deaf to rumble, a little keener up high, and the same at the cues' rate.
        for hz, reading in [(20, -17.0), (100, -4.8), (997, -3.01), (4000, 0.3)]:
            for rate in (22050, 48000):
                with self.subTest(hz=hz, rate=rate):
                    reading_here = sound_cues.loudness(sine(hz, 1, rate=rate), rate).loudest
                    self.assertAlmostEqual(reading_here, reading, delta=0.1)

    def test_readings(self):
        # The programme figure of a one-second tone followed by silence: the windows that
        # overlap its end read a little under it.
        tone_then_silence = -23.01 + 10 * math.log10(8.5 / 10)
        cases = [
            # (label, samples, loudest 400 ms, integrated)
            ("20 dB down", sine(997, 1, -20), -23.01, -23.01),
            # A tenth of a second fills a quarter of the window.
            ("a short burst", silence(0.5) + sine(997, 0.1) + silence(0.5), -9.03, None),
            ("shorter than the window", sine(997, 0.2), -6.02, None),
            ("a tone, then silence", sine(997, 1, -20) + silence(3), -23.01, tone_then_silence),
            # More than 10 LU under the rest, a quiet end is gated out as silence is.
            ("a tone, then quiet", sine(997, 1, -20) + sine(997, 3, -45), -23.01,
             tone_then_silence),
            ("under the absolute gate", sine(997, 1, -75), -78.01, -math.inf),
            ("silence", silence(1), -math.inf, -math.inf),
        ]
        for label, samples, loudest, integrated in cases:
            with self.subTest(label):
                reading = sound_cues.loudness(samples, 22050)
                self.assertAlmostEqual(reading.loudest, loudest, delta=0.05)
                if integrated is not None:
                    self.assertAlmostEqual(reading.integrated, integrated, delta=0.05)


SYNTHETIC_RECIPES = """
from types import SimpleNamespace
CUES = {}

def cue(file, shortest, longest):
    def register(recipe):
        CUES[file] = SimpleNamespace(file=file, recipe=recipe)
        return recipe
    return register

LOUDNESS = 1

@cue("a.wav", 1, 2)
def a(s):
    return LOUDNESS

@cue("b.wav", 1, 2)
def b(s):
    return LOUDNESS
"""


class RecipeDigestTests(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tmp)

    def digests(self, path):
        return ba.recipe_digests(path, ba.load_recipes(path).CUES)

    def test_an_edit_reaches_the_cues_it_can_change(self):
        path = self.tmp / "recipes.py"
        cases = [
            ("inside a recipe", lambda text: text.replace("def a(s):\n", "def a(s):\n    pass\n"), {"a.wav"}),
            ("a recipe's bounds", lambda text: text.replace('"b.wav", 1, 2', '"b.wav", 1, 3'), {"b.wav"}),
            ("what recipes share", lambda text: text.replace("LOUDNESS = 1", "LOUDNESS = 2"), {"a.wav", "b.wav"}),
            ("a comment between them", lambda text: text.replace("\n@cue(\"b", "\n# b\n@cue(\"b"), {"a.wav", "b.wav"}),
        ]
        for label, edit, expected in cases:
            with self.subTest(label):
                path.write_text(SYNTHETIC_RECIPES, "utf-8")
                before = self.digests(path)
                path.write_text(edit(SYNTHETIC_RECIPES), "utf-8")
                after = self.digests(path)
                self.assertEqual({f for f in before if before[f] != after[f]}, expected)

    def test_each_real_recipe_is_tracked_on_its_own(self):
        path = self.tmp / "sound_cues.py"
        shutil.copy(REAL_RECIPES, path)
        recipes = ba.load_recipes(path)
        self.assertEqual(set(recipes.CUES), set(CUE_LENGTHS))
        before = ba.recipe_digests(path, recipes.CUES)
        self.assertEqual(len(set(before.values())), len(before))
        for file, cue in recipes.CUES.items():
            with self.subTest(file):
                shutil.copy(REAL_RECIPES, path)
                edit_recipe(path, cue.recipe.__name__)
                after = self.digests(path)
                self.assertEqual({f for f in before if before[f] != after[f]}, {file})

    def test_broken_recipes_are_named(self):
        path = self.tmp / "recipes.py"
        for label, text, message in [("syntax", "def (", "recipes.py: SyntaxError"),
                                     ("no cues", "CUES = {}\n", "defines no sound cues")]:
            with self.subTest(label):
                path.write_text(text, "utf-8")
                with self.assertRaisesRegex(ba.PipelineError, message):
                    ba.load_recipes(path)
        with self.assertRaisesRegex(ba.PipelineError, "no sound recipes"):
            ba.load_recipes(self.tmp / "missing.py")


def run_main(*args) -> tuple[int, str, str]:
    stdout, stderr = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(stdout), contextlib.redirect_stderr(stderr):
        rc = ba.main([str(a) for a in args])
    return rc, stdout.getvalue(), stderr.getvalue()


def rendered(stdout: str) -> set[str]:
    return {line.split()[2] for line in stdout.splitlines() if line.startswith("assets: rendered ")}


@unittest.skipUnless(HAVE_TOOLS and HAVE_SOX, "needs sox, rsvg-convert and ImageMagick's convert")
class SoundTests(unittest.TestCase):
    """Every cue is rendered once for the class (a couple of seconds); the tests that change
    something work on copies of that folder and of the recipes."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = Path(tempfile.mkdtemp())
        cls.addClassCleanup(shutil.rmtree, cls.tmp)
        cls.screens = cls.tmp / "screens"
        write_screens(cls.screens, {"intro.toml": INTRO})
        shutil.copytree(REPO_ART, cls.screens / "art")
        cls.pictures = cls.tmp / "pictures"
        cls.sounds = cls.tmp / "sounds"
        cls.first = run_main("--screens", cls.screens, "--out", cls.pictures,
                             "--sounds", cls.sounds)

    def setUp(self):
        self.work = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)

    def copies(self, name: str = "copy") -> tuple[Path, Path]:
        """A rendered sound folder and the recipes it was made from, free to change."""
        (self.work / name).mkdir()
        sounds, recipes = self.work / name / "sounds", self.work / name / "sound_cues.py"
        shutil.copytree(self.sounds, sounds)
        shutil.copy(REAL_RECIPES, recipes)
        return sounds, recipes

    def run_sounds(self, sounds, recipes):
        return run_main("--screens", self.screens, "--out", self.pictures, "--sounds", sounds,
                        "--sound-recipes", recipes)

    def test_every_cue_renders_a_small_playable_wav_of_its_length(self):
        rc, stdout, stderr = self.first
        self.assertEqual((rc, stderr), (0, ""))
        self.assertEqual(rendered(stdout), set(CUE_LENGTHS))
        # Every cue the game and the intro play by name has a recipe.
        played = {m for folder in ("game", "intro") for source in (REPO / folder).rglob("*.cpp")
                  for m in re.findall(r'"(\w+\.wav)"', source.read_text("utf-8"))}
        self.assertTrue(played)
        self.assertLessEqual(played, set(CUE_LENGTHS))
        self.assertEqual(sorted(p.name for p in self.sounds.iterdir()),
                         sorted([ba.SOUND_MANIFEST, *CUE_LENGTHS]))
        for file, (shortest, longest) in CUE_LENGTHS.items():
            with self.subTest(file):
                path = self.sounds / file
                wav_file = ba.read_wav(path.read_bytes())
                self.assertEqual((wav_file.rate, wav_file.channels), (22050, 1))
                self.assertGreaterEqual(wav_file.seconds, shortest)
                self.assertLessEqual(wav_file.seconds, longest)
                self.assertLess(path.stat().st_size, 300_000)
                # Every cue but the shot, whose edge is the point of it, starts from silence
                # rather than with a click: its first millisecond stays far under its peak.
                if file != "gunshot.wav":
                    first_ms = wav_file.samples[:wav_file.rate // 1000]
                    self.assertLess(max(map(abs, first_ms)), 0.1 * max(map(abs, wav_file.samples)))

    def test_cues_are_equally_loud_and_never_clip(self):
        # Matched by their loudest 400 ms, so a bang that is over in a tenth of a second
        # stands as loud as a siren; their peaks then fall where they may, but under the
        # ceiling.
        ceiling = 10 ** (sound_cues.CEILING / 20)
        levels = {}
        for file in CUE_LENGTHS:
            with self.subTest(file):
                samples, rate = samples_of(self.sounds / file)
                levels[file] = sound_cues.loudness(samples, rate).loudest
                self.assertAlmostEqual(levels[file], sound_cues.LOUDNESS, delta=0.25)
                self.assertLessEqual(max(map(abs, samples)), ceiling)
        self.assertLess(max(levels.values()) - min(levels.values()), 0.5, levels)

    def test_cues_have_their_telltale_shapes(self):
        # The shot: its loudest at once, a blast held for a good tenth of a second, and
        # an echo that dies away long before the end.
        shot, rate = samples_of(self.sounds / "gunshot.wav")
        self.assertLess(max(range(len(shot)), key=lambda i: abs(shot[i])), 0.01 * rate)
        self.assertTrue(0.1 <= body_seconds(shot, rate) <= 0.15, body_seconds(shot, rate))
        self.assertGreater(rms_db(shot, rate, 0, 0.05) - rms_db(shot, rate, 0.7, 0.3), 30)

        # The door's hinge squeals in a tone that glides, not steps, up by more than a
        # fifth as the door swings.
        door, rate = samples_of(self.sounds / "doorcreak.wav")
        squeal = [pitch_hz(door, rate, t, 0.06, 400, 1500) for t in (0.4, 0.9, 1.0, 1.1)]
        self.assertGreater(semitones(squeal[0], squeal[-1]), 7, squeal)
        for low, high in zip(squeal[1:], squeal[2:]):
            self.assertTrue(0.5 < semitones(low, high) < 4, squeal)

        # The scream is no steady buzz: the pitch wanders over most of an octave, and the
        # voice cracks up into falsetto and falls back, each within 50 ms.
        scream, rate = samples_of(self.sounds / "scream.wav")
        voice = [pitch_hz(scream, rate, 0.1 + 0.05 * k, 0.06, 280, 800) for k in range(21)]
        self.assertGreater(semitones(min(voice), max(voice)), 9, voice)
        steps = [semitones(a, b) for a, b in zip(voice, voice[1:])]
        cracks, falls_back = steps.index(max(steps)), steps.index(min(steps))
        self.assertGreater(steps[cracks], 4, voice)
        self.assertLess(steps[falls_back], -4, voice)
        self.assertLess(cracks, falls_back, voice)

        # Two tones, a fourth apart, taking turns every half second; the whole passing
        # lower at the end than at the start, as the ambulance drives off.
        horn, rate = samples_of(self.sounds / "ambulance.wav")
        tones = [dominant_hz(horn, rate, k * 0.5 + 0.15, 0.2, 380, 700) for k in range(6)]
        for k, hz in enumerate(tones):
            self.assertEqual(hz > 500, k % 2 == 1, tones)
        for low, high in zip(tones[::2], tones[1::2]):
            self.assertAlmostEqual(high / low, 4 / 3, delta=0.1, msg=tones)
        self.assertGreater(tones[0] / tones[4], 1.06, tones)

        # The police wail climbs more than an octave-and-a-bit and sinks back, twice.
        wail, rate = samples_of(self.sounds / "siren.wav")
        lows = [dominant_hz(wail, rate, t, 0.12, 500, 1700) for t in (0.05, 1.5)]
        highs = [dominant_hz(wail, rate, t, 0.12, 500, 1700) for t in (0.85, 2.4)]
        for low, high in zip(lows, highs):
            self.assertGreater(high / low, 1.8, (lows, highs))

        # The lift's motor is low; the chime after it rings at C6.
        lift, rate = samples_of(self.sounds / "elevator.wav")
        self.assertLess(dominant_hz(lift, rate, 0.3, 0.5, 80, 2000), 700)
        self.assertAlmostEqual(dominant_hz(lift, rate, 1.35, 0.2, 200, 2000), 1046.5, delta=30)

    def test_renders_exactly_what_changed(self):
        sounds, recipes = self.copies()

        def drop_ripper():
            text = recipes.read_text("utf-8")
            first, last = recipe_span(text, "ripper")
            lines = text.splitlines(keepends=True)
            recipes.write_text("".join(lines[:first] + lines[last:]), "utf-8")

        steps = [
            ("nothing changed", lambda: None, set()),
            ("one recipe edited", lambda: edit_recipe(recipes, "gunshot"), {"gunshot.wav"}),
            ("output deleted", lambda: (sounds / "doorcreak.wav").unlink(), {"doorcreak.wav"}),
            ("output replaced by hand", lambda: (sounds / "scream.wav").write_bytes(b"RIFF"),
             {"scream.wav"}),
            ("nothing changed again", lambda: None, set()),
            ("a cue dropped", drop_ripper, set()),
        ]
        for label, change, expected in steps:
            with self.subTest(label):
                change()
                before = {p.name: p.stat().st_mtime_ns for p in sounds.iterdir()}
                rc, stdout, stderr = self.run_sounds(sounds, recipes)
                self.assertEqual((rc, stderr), (0, ""))
                self.assertEqual(rendered(stdout), expected)
                if label.startswith("nothing"):
                    self.assertEqual(stdout, "")
                    self.assertEqual({p.name: p.stat().st_mtime_ns for p in sounds.iterdir()}, before)
        self.assertIn("assets: removed ripper.wav", stdout.splitlines())
        self.assertFalse((sounds / "ripper.wav").exists())
        self.assertEqual(ba.read_wav((sounds / "scream.wav").read_bytes()).channels, 1)

    def test_failed_render_leaves_no_file_and_is_retried(self):
        cases = [
            ("longer than its bounds", lambda text: text.replace('@cue("gunshot.wav", 0.8, 1.3)',
                                                                 '@cue("gunshot.wav", 0.2, 0.5)'),
             "gunshot.wav: lasts 1.00 s, expected 0.2 to 0.5 s"),
            ("clipping", lambda text: text.replace(
                "def gunshot(s: Studio) -> Path:\n",
                "def gunshot(s: Studio) -> Path:\n    s.fx(s.synth(0.1, 'sine', 440), 'gain', 20)\n"),
             "gunshot.wav: sox .* clipped"),
            ("a sox error", lambda text: text.replace(
                "def gunshot(s: Studio) -> Path:\n",
                "def gunshot(s: Studio) -> Path:\n    s.fx(s.synth(0.1, 'sine', 440), 'nosucheffect')\n"),
             "gunshot.wav: sox .*nosucheffect"),
            # Brought up to the loudness of the rest, a lone click would go far past full scale.
            ("all peak and no body", lambda text: text.replace(
                "def gunshot(s: Studio) -> Path:\n",
                "def gunshot(s: Studio) -> Path:\n"
                "    return s.shape(s.synth(1, 'whitenoise'), [(0, 0), (0.001, 1), (0.002, 0)])\n"),
             r"gunshot.wav: would peak at \+\d+\.\d dBFS at -16 LUFS, over the ceiling of -1 dBFS"),
            ("silence", lambda text: text.replace(
                "def gunshot(s: Studio) -> Path:\n",
                "def gunshot(s: Studio) -> Path:\n    return s.synth(1, 'whitenoise', fx=['vol', 0])\n"),
             "gunshot.wav: is silent"),
        ]
        for label, breakage, message in cases:
            with self.subTest(label):
                sounds, recipes = self.copies(label.replace(" ", "_"))
                good = recipes.read_text("utf-8")
                broken = breakage(good)
                self.assertNotEqual(broken, good)
                recipes.write_text(broken, "utf-8")
                rc, stdout, stderr = self.run_sounds(sounds, recipes)
                self.assertEqual(rc, 1)
                self.assertRegex(stderr, message)
                self.assertIn("0 rendered, 1 failed", stdout)
                self.assertFalse((sounds / "gunshot.wav").exists())
                self.assertTrue((sounds / "siren.wav").exists())
                self.assertEqual([p.name for p in sounds.glob(".*.tmp")], [])

                recipes.write_text(good, "utf-8")
                rc, stdout, stderr = self.run_sounds(sounds, recipes)
                self.assertEqual((rc, stderr), (0, ""))
                self.assertEqual(rendered(stdout), {"gunshot.wav"})

    def test_missing_sox_is_named_and_only_needed_to_render(self):
        sounds, _ = self.copies()
        tools = self.work / "bin"
        tools.mkdir()
        for tool in ("rsvg-convert", "convert"):
            os.symlink(shutil.which(tool), tools / tool)
        (sounds / "siren.wav").unlink()
        for label, expected_rc in [("a cue to render", 1), ("nothing to render", 0)]:
            with self.subTest(label):
                if expected_rc == 0:
                    shutil.rmtree(sounds)
                    shutil.copytree(self.sounds, sounds)
                proc = subprocess.run(
                    [sys.executable, REAL_SCRIPT, "--screens", self.screens,
                     "--out", self.pictures, "--sounds", sounds],
                    env={"PATH": str(tools)}, capture_output=True, text=True)
                self.assertEqual(proc.returncode, expected_rc, proc.stderr)
                if expected_rc:
                    self.assertIn("'sox' was not found", proc.stderr)
                    self.assertIn("Debian package sox", proc.stderr)
                else:
                    self.assertEqual((proc.stdout, proc.stderr), ("", ""))


if __name__ == "__main__":
    unittest.main()
