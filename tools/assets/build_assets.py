#!/usr/bin/env python3
"""Builds the pictures the screen descriptions name, and renders the game's sound cues.

Every picture a `screens/<window>/*.toml` names (a control's `picture`, the window's `icon`) plus the
shared cursor icons is rasterised from `<art>/<stem>.svg` when that drawing exists, and from a
generated placeholder otherwise, so that a description can name a picture before anybody has
drawn it and the game still starts and shows which scene is which.

A drawing may take in other drawings of the art folder (`<image xlink:href="x.svg"/>`, or
`<use xlink:href="x.svg#id"/>`): a cut-out is its scene, shifted, with only what changes drawn on
top. A picture is rebuilt when any drawing it takes in, however deeply, changes.

Every sound cue is rendered with sox from its recipe in `sound_cues.py` into the sound folder,
where the game looks its cues up by name.

It runs on every build, so an up-to-date pass must stay a stat-only walk that prints nothing.

    build_assets.py --screens screens --art screens/art --out build/assets [--sounds build/sounds]
"""

from __future__ import annotations

import argparse
import array
import ast
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import tomllib
import types
import urllib.parse
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path
from xml.sax.saxutils import escape

# The game loads these by name for its cursors wherever they are used, so they are built even
# when no description names them.
CURSORS = ("talk", "hand", "walk", "look", "leftarrow", "rightarrow")
CURSOR_SIZE = (32, 32)

FORMATS = {".jpg": "JPEG", ".jpeg": "JPEG", ".gif": "GIF", ".ico": "ICO"}

# Records what each output was made from, so that dropping in a drawing (or deleting one)
# or changing a size in a description rebuilds the picture even when the modification times
# alone would not tell; and which other drawings it took in, with their times, so that a
# scene redrawn rebuilds every cut-out laid over it without reading a drawing on a quiet pass.
MANIFEST = ".assets.json"

PLACEHOLDER_FONT = "Liberation Sans"

SCRIPT = Path(__file__).resolve()
SOUND_RECIPES = SCRIPT.parent / "sound_cues.py"

# The sound folder's record of which recipe text made each cue, as MANIFEST is for pictures.
SOUND_MANIFEST = ".sounds.json"


class PipelineError(Exception):
    pass


@dataclass
class Asset:
    file: str                       # output file name, exactly as the description spells it
    size: tuple[int, int]
    label: str                      # the control (or window) name written on a placeholder
    named_in: list[Path] = field(default_factory=list)

    @property
    def format(self) -> str:
        return FORMATS[Path(self.file).suffix.lower()]

    @property
    def stem(self) -> str:
        return Path(self.file).stem


# ---- Collecting what the descriptions need -----------------------------------------------

def _picture_ref(value, where: str) -> tuple[str, tuple[int, int]]:
    if not isinstance(value, dict) or not isinstance(value.get("file"), str):
        raise PipelineError(f"{where}: a picture needs file = \"name.ext\" and size = [w, h]")
    file = value["file"]
    size = value.get("size")
    if (not isinstance(size, list) or len(size) != 2
            or not all(isinstance(v, int) and not isinstance(v, bool) and v > 0 for v in size)):
        raise PipelineError(f"{where}: picture {file!r} needs size = [width, height] in pixels")
    if not file or "/" in file or "\\" in file or file.startswith("."):
        raise PipelineError(f"{where}: picture {file!r} must be a plain file name")
    suffix = Path(file).suffix.lower()
    if suffix not in FORMATS:
        raise PipelineError(f"{where}: picture {file!r} has an unknown format "
                            f"(use one of {', '.join(sorted(FORMATS))})")
    # ImageMagick stores a 256-pixel icon as PNG, which is not what the game's loader reads.
    if suffix == ".ico" and max(size) > 255:
        raise PipelineError(f"{where}: icon {file!r} must be smaller than 256 pixels")
    return file, (size[0], size[1])


def description_files(screens: Path) -> list[Path]:
    """Every window's descriptions: one folder per window, holding its window.toml."""
    return sorted(toml for toml in screens.glob("*/*.toml") if (toml.parent / "window.toml").is_file())


def collect_assets(screens: Path) -> list[Asset]:
    assets: dict[str, Asset] = {}

    def add(file: str, size: tuple[int, int], label: str, toml: Path | None, where: str) -> None:
        known = assets.get(file)
        if known is None:
            assets[file] = Asset(file, size, label, [toml] if toml else [])
            return
        if known.size != size:
            raise PipelineError(f"{where}: {file!r} is {size[0]}x{size[1]} here but "
                                f"{known.size[0]}x{known.size[1]} elsewhere")
        if toml and toml not in known.named_in:
            known.named_in.append(toml)

    tomls = description_files(screens)
    if not tomls:
        raise PipelineError(f"no screen descriptions (*/*.toml) in {screens}")
    for toml in tomls:
        try:
            with toml.open("rb") as f:
                doc = tomllib.load(f)
        except (OSError, tomllib.TOMLDecodeError) as e:
            raise PipelineError(f"{toml}: {e}") from None
        window = doc.get("window", {})
        window_name = window.get("name", toml.stem) if isinstance(window, dict) else toml.stem
        if isinstance(window, dict) and "icon" in window:
            file, size = _picture_ref(window["icon"], f"{toml}: [window] icon")
            add(file, size, str(window_name), toml, f"{toml}: [window]")
        for i, control in enumerate(doc.get("control", [])):
            if not isinstance(control, dict) or "picture" not in control:
                continue
            name = str(control.get("name", f"control{i}"))
            where = f"{toml}: control {name!r}"
            file, size = _picture_ref(control["picture"], where)
            add(file, size, name, toml, where)
    for cursor in CURSORS:
        add(f"{cursor}.ico", CURSOR_SIZE, cursor, None, f"cursor {cursor!r}")
    return list(assets.values())


# ---- Placeholders ------------------------------------------------------------------------

def _hsl_to_rgb(h: float, s: float, l: float) -> tuple[int, int, int]:
    def channel(n: int) -> int:
        k = (n + h / 30.0) % 12
        a = s * min(l, 1 - l)
        return round(255 * (l - a * max(-1.0, min(k - 3, 9 - k, 1.0))))
    return channel(0), channel(8), channel(4)


def _luminance(rgb: tuple[int, int, int]) -> float:
    def lin(c: int) -> float:
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a: tuple[int, int, int], b: tuple[int, int, int]) -> float:
    la, lb = sorted((_luminance(a), _luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def placeholder_colours(name: str) -> tuple[tuple[int, int, int], tuple[int, int, int]]:
    """Background and text colour for a placeholder; stable across runs and machines."""
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    hue = int.from_bytes(digest[:2], "big") % 360
    saturation = 0.45 + (digest[2] % 4) * 0.1
    lightness = (0.28, 0.42, 0.58, 0.72)[digest[3] % 4]
    back = _hsl_to_rgb(hue, saturation, lightness)
    black, white = (0, 0, 0), (255, 255, 255)
    text = black if contrast(back, black) >= contrast(back, white) else white
    return back, text


def placeholder_svg(label: str, size: tuple[int, int]) -> str:
    width, height = size
    text = f"{label} {width}\u00d7{height}"
    back, fore = placeholder_colours(label)
    # Liberation Sans Bold averages a little under 0.6 em a character, so this keeps the line
    # inside the picture without measuring it; a quarter of the height caps short names.
    font_size = max(1.0, min(0.9 * width / (0.6 * len(text)), 0.25 * height))
    baseline = height / 2 + 0.35 * font_size
    hexcol = "#{:02x}{:02x}{:02x}".format
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        f'  <rect width="{width}" height="{height}" fill="{hexcol(*back)}"/>\n'
        f'  <text x="{width / 2:.1f}" y="{baseline:.1f}" text-anchor="middle" '
        f'font-family="{PLACEHOLDER_FONT}" font-weight="bold" font-size="{font_size:.1f}" '
        f'fill="{hexcol(*fore)}">{escape(text)}</text>\n'
        '</svg>\n'
    )


# ---- Checking what was written -----------------------------------------------------------

def _be16(b: bytes, at: int) -> int:
    return b[at] << 8 | b[at + 1]


def _le16(b: bytes, at: int) -> int:
    return b[at] | b[at + 1] << 8


def _le32(b: bytes, at: int, signed: bool = False) -> int:
    return int.from_bytes(b[at:at + 4], "little", signed=signed)


def read_header(data: bytes) -> tuple[str, int, int]:
    """(format, width, height) from the start of a JPEG, GIF or ICO; raises ValueError."""
    if data[:3] == b"\xff\xd8\xff":
        at = 2
        while at + 9 < len(data):
            if data[at] != 0xFF:
                raise ValueError("JPEG marker stream is broken")
            marker = data[at + 1]
            if marker == 0xFF:
                at += 1
                continue
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                return "JPEG", _be16(data, at + 7), _be16(data, at + 5)
            at += 2 + _be16(data, at + 2)
        raise ValueError("JPEG has no frame header")
    if data[:6] in (b"GIF87a", b"GIF89a"):
        if len(data) < 10:
            raise ValueError("GIF is truncated")
        return "GIF", _le16(data, 6), _le16(data, 8)
    if data[:4] == b"\x00\x00\x01\x00":
        if len(data) < 22 or _le16(data, 4) == 0:
            raise ValueError("ICO directory is empty or truncated")
        width, height = data[6] or 256, data[7] or 256
        offset = _le32(data, 18)
        bmp = data[offset:offset + 40]
        # SDL_image reads the classic icon (a headerless BMP with its AND mask), not the
        # PNG-compressed kind newer tools write for large icons.
        if len(bmp) < 40 or _le32(bmp, 0) != 40:
            raise ValueError("ICO image is not a BITMAPINFOHEADER bitmap")
        if (_le32(bmp, 4, True), _le32(bmp, 8, True)) != (width, 2 * height):
            raise ValueError("ICO bitmap size disagrees with its directory entry")
        if _le16(bmp, 14) != 32 or _le32(bmp, 16) != 0:
            raise ValueError("ICO bitmap is not uncompressed 32-bit with alpha")
        return "ICO", width, height
    raise ValueError("not a JPEG, GIF or ICO file")


def verify(path: Path, fmt: str, size: tuple[int, int], name: str | None = None) -> None:
    name = name or path.name
    with path.open("rb") as f:
        data = f.read(64 * 1024)
    try:
        got_fmt, w, h = read_header(data)
    except ValueError as e:
        raise PipelineError(f"{name}: {e}") from None
    if got_fmt != fmt:
        raise PipelineError(f"{name}: written as {got_fmt}, expected {fmt}")
    if (w, h) != size:
        raise PipelineError(f"{name}: written {w}x{h}, expected {size[0]}x{size[1]}")


@dataclass
class Wav:
    rate: int
    channels: int
    seconds: float
    samples: array.array            # 16-bit, the channels interleaved


def read_wav(data: bytes) -> Wav:
    """The PCM samples of a WAV file; raises ValueError for anything but the 16-bit mono or
    stereo PCM, at a rate SDL converts cheaply, that the pipeline writes."""
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a RIFF/WAVE file")
    fmt = None
    at = 12
    while at + 8 <= len(data):
        chunk, size = data[at:at + 4], _le32(data, at + 4)
        body = data[at + 8:at + 8 + size]
        if chunk == b"fmt ":
            if len(body) < 16:
                raise ValueError("WAV format chunk is truncated")
            fmt = (_le16(body, 0), _le16(body, 2), _le32(body, 4), _le16(body, 14))
        elif chunk == b"data":
            if fmt is None:
                raise ValueError("WAV data comes before its format")
            tag, channels, rate, bits = fmt
            if tag != 1:
                raise ValueError(f"WAV is not plain PCM (format tag {tag})")
            if bits != 16 or channels not in (1, 2) or rate not in (22050, 44100):
                raise ValueError(f"WAV is {bits}-bit, {channels} channel(s) at {rate} Hz; "
                                 "expected 16-bit mono or stereo at 22050 or 44100 Hz")
            if len(body) < size:
                raise ValueError("WAV data is truncated")
            samples = array.array("h", body[:size - size % 2])
            if sys.byteorder != "little":
                samples.byteswap()
            return Wav(rate, channels, len(samples) / channels / rate, samples)
        at += 8 + size + (size & 1)     # chunks are padded to an even length
    raise ValueError("WAV has no data chunk")


def verify_sound(path: Path, shortest: float, longest: float, name: str | None = None) -> float:
    """Checks a rendered cue and returns its length in seconds."""
    name = name or path.name
    try:
        wav = read_wav(path.read_bytes())
    except ValueError as e:
        raise PipelineError(f"{name}: {e}") from None
    if not shortest <= wav.seconds <= longest:
        raise PipelineError(f"{name}: lasts {wav.seconds:.2f} s, expected "
                            f"{shortest:g} to {longest:g} s")
    # Every cue is brought to one loudness, at which even a steady high tone, the smoothest
    # sound there is, peaks above 0.15 of full scale; so a lower peak means the recipe made
    # next to nothing (a layer mixed in at the wrong time, a filter shutting everything out).
    peak = max(map(abs, wav.samples), default=0) / 32768
    if peak < 0.1:
        raise PipelineError(f"{name}: is nearly silent (peak {peak:.3f} of full scale)")
    return wav.seconds


# ---- Drawings inside drawings ------------------------------------------------------------

HREFS = ("{http://www.w3.org/1999/xlink}href", "href")


def _hrefs(svg: Path) -> list[tuple[str, str]]:
    """Every link a drawing makes, with the name of the element making it. A drawing that is
    not well-formed yields none here; rsvg-convert then says what is wrong with it."""
    found = []
    try:
        for _, element in ET.iterparse(svg):
            tag = element.tag.rpartition("}")[2]
            found += [(tag, element.get(key)) for key in HREFS if element.get(key)]
    except ET.ParseError:
        return []
    return found


def _referenced(svg: Path, link: str, art: Path) -> Path | None:
    """The file a link names, or None for a link inside the drawing itself (#id) or inline
    data. rsvg-convert quietly leaves out a file outside the drawing's folder, so such a link
    is refused here rather than drawn as nothing."""
    link = link.strip()
    if not link or link.startswith("#") or link.startswith("data:"):
        return None
    parts = urllib.parse.urlsplit(link)
    name = urllib.parse.unquote(parts.path)
    # An absolute path would tie the drawing to one machine even where it points inside.
    target = (svg.parent / name).resolve() if name and not name.startswith("/") else None
    if parts.scheme or parts.netloc or target is None or not target.is_relative_to(art):
        raise PipelineError(f"{svg.name} refers to {link!r}, which is not a drawing of the "
                            f"art folder {art}")
    if not target.is_file():
        raise PipelineError(f"{svg.name} refers to {link!r}, which does not exist")
    return target


def drawing_references(svg: Path, art: Path) -> dict[str, int]:
    """Every drawing svg takes in, directly or through others, by its path inside the art
    folder, with its modification time. Raises PipelineError for what rsvg-convert would
    quietly draw as nothing: a link out of the folder or to a missing file, drawings taking
    each other in round a circle, and a drawing laid in as an <image> that takes in others
    itself (rsvg-convert draws an <image> as a picture of its own, which follows no links;
    <use xlink:href="file.svg#id"/> does follow them)."""
    art = art.resolve()
    found: dict[str, int] = {}
    links: dict[Path, list[tuple[str, Path]]] = {}

    def links_of(path: Path) -> list[tuple[str, Path]]:
        if path not in links:
            links[path] = [(tag, target) for tag, link in _hrefs(path)
                           if (target := _referenced(path, link, art)) is not None]
        return links[path]

    def visit(path: Path, chain: list[Path]) -> None:
        for tag, target in links_of(path):
            if target in chain:
                loop = chain[chain.index(target):] + [target]
                raise PipelineError("drawings take each other in round a circle: "
                                    + " -> ".join(p.name for p in loop))
            if tag == "image" and (inner := links_of(target)):
                raise PipelineError(
                    f"{path.name} lays in {target.name} as an <image>, which rsvg-convert draws "
                    f"without the drawings {target.name} takes in itself "
                    f"({', '.join(sorted({t.name for _, t in inner}))}); lay in those drawings "
                    f"beside it instead")
            name = target.relative_to(art).as_posix()
            if name in found:
                continue
            found[name] = target.stat().st_mtime_ns
            visit(target, chain + [target])

    visit(svg.resolve(), [svg.resolve()])
    return found


# ---- Building ----------------------------------------------------------------------------

def require_tools() -> dict[str, str]:
    tools = {}
    for tool, package in (("rsvg-convert", "librsvg2-bin"), ("convert", "imagemagick")):
        path = shutil.which(tool)
        if path is None:
            raise PipelineError(f"'{tool}' was not found on PATH; install the Debian package "
                                f"{package} (make deps does it)")
        tools[tool] = path
    return tools


# Flattened on white because neither JPEG nor GIF pictures are drawn over anything in the game.
CONVERT_ARGS = {
    "JPEG": ["-background", "white", "-alpha", "remove", "-alpha", "off",
             "-strip", "-quality", "90"],
    # No dithering: the items are flat colours, and a dither speckles them.
    "GIF": ["-background", "white", "-alpha", "remove", "-alpha", "off", "+dither", "-strip"],
    "ICO": ["-strip"],
}


def _run(cmd: list[str], stdin: bytes | None, what: str) -> bytes:
    proc = subprocess.run(cmd, input=stdin, capture_output=True)
    if proc.returncode != 0:
        detail = proc.stderr.decode("utf-8", "replace").strip()
        raise PipelineError(f"{what}: {Path(cmd[0]).name} failed ({proc.returncode})"
                            + (f": {detail}" if detail else ""))
    return proc.stdout


def build_one(asset: Asset, svg: Path | None, art: Path, out: Path,
              tools: dict[str, str]) -> dict[str, int]:
    """Writes the picture; returns the drawings it took in besides its own, with their times."""
    width, height = asset.size
    rsvg = [tools["rsvg-convert"], "-w", str(width), "-h", str(height), "-f", "png"]
    uses: dict[str, int] = {}
    if svg is not None:
        try:
            uses = drawing_references(svg, art)
        except PipelineError as e:
            raise PipelineError(f"{asset.file}: {e}") from None
        png = _run(rsvg + [str(svg)], None, asset.file)
    else:
        png = _run(rsvg, placeholder_svg(asset.label, asset.size).encode("utf-8"), asset.file)
    target = out / asset.file
    # Written aside and renamed once checked, so a failed build never leaves a fresh-looking
    # file that the next run would take as up to date.
    tmp = out / f".{asset.file}.{os.getpid()}.tmp"
    try:
        _run([tools["convert"], "png:-", *CONVERT_ARGS[asset.format], f"{asset.format}:{tmp}"],
             png, asset.file)
        verify(tmp, asset.format, asset.size, asset.file)
        os.replace(tmp, target)
    finally:
        tmp.unlink(missing_ok=True)
    return uses


def _mtime(path: Path) -> int | None:
    try:
        return path.stat().st_mtime_ns
    except FileNotFoundError:
        return None


def _load_manifest(out: Path, name: str = MANIFEST) -> dict:
    try:
        manifest = json.loads((out / name).read_text("utf-8"))
    except (OSError, ValueError):
        return {}
    return manifest if isinstance(manifest, dict) else {}


def _save_manifest(out: Path, manifest: dict, name: str = MANIFEST) -> None:
    tmp = out / f"{name}.{os.getpid()}.tmp"
    tmp.write_text(json.dumps(manifest, ensure_ascii=False, indent=1, sort_keys=True) + "\n",
                   "utf-8")
    os.replace(tmp, out / name)


def _uses_changed(art: Path, uses) -> bool:
    """Whether any drawing a picture took in has changed (or gone) since it was made. Their
    times are compared for equality, so that an older copy dropped in counts as a change too;
    which drawings those are is only read again when the picture is rebuilt, since it can only
    change with one of them."""
    if not isinstance(uses, dict):
        return True
    return any(_mtime(art / name) != when for name, when in uses.items())


def plan(assets: list[Asset], art: Path, out: Path, manifest: dict) -> list[tuple[Asset, Path | None, dict]]:
    """The assets whose output is missing, older than a source, or made from something else."""
    script_time = _mtime(SCRIPT) or 0
    stale = []
    for asset in assets:
        svg = art / f"{asset.stem}.svg"
        if _mtime(svg) is None:
            svg = None
        record = {"size": list(asset.size),
                  "source": str(svg.resolve()) if svg else f"placeholder:{asset.label}"}
        out_time = _mtime(out / asset.file)
        sources = [svg] if svg else list(asset.named_in)
        newest = max([script_time] + [_mtime(p) or 0 for p in sources])
        made = manifest.get(asset.file)
        made = made if isinstance(made, dict) else {}
        if (out_time is None or out_time < newest
                or {k: made.get(k) for k in record} != record
                or _uses_changed(art, made.get("uses"))):
            stale.append((asset, svg, record))
    return stale


# ---- Sounds ------------------------------------------------------------------------------

def load_recipes(path: Path):
    """The recipe module at path, freshly executed, so that its registry of cues is its own."""
    try:
        text = path.read_text("utf-8")
    except OSError:
        raise PipelineError(f"no sound recipes at {path}") from None
    name = f"_sound_cues_{hashlib.sha256(str(path.resolve()).encode()).hexdigest()[:12]}"
    module = types.ModuleType(name)
    module.__file__ = str(path)
    # Registered while it runs, since dataclasses look their module up by name.
    sys.modules[name] = module
    try:
        exec(compile(text, str(path), "exec"), module.__dict__)
    except Exception as e:
        raise PipelineError(f"{path}: {type(e).__name__}: {e}") from None
    finally:
        sys.modules.pop(name, None)
    if not module.CUES:
        raise PipelineError(f"{path} defines no sound cues")
    return module


def recipe_digests(path: Path, cues: dict) -> dict[str, str]:
    """A digest per cue of what its sound depends on: the text of its own decorated recipe
    function and every line of the file outside the recipes (the helpers, the output format).
    So an edit inside one recipe re-renders that cue alone, and any other edit all of them."""
    text = path.read_text("utf-8")
    lines = text.splitlines(keepends=True)
    spans = {}
    for node in ast.parse(text).body:
        if isinstance(node, ast.FunctionDef) and any(
                isinstance(d, ast.Call) and getattr(d.func, "id", None) == "cue"
                for d in node.decorator_list):
            spans[node.name] = (node.decorator_list[0].lineno - 1, node.end_lineno)
    inside = {i for first, last in spans.values() for i in range(first, last)}
    shared = "".join(line for i, line in enumerate(lines) if i not in inside)
    digests = {}
    for file, cue in cues.items():
        span = spans.get(cue.recipe.__name__)
        # A recipe made some other way cannot be told apart, so it goes with the whole file.
        own = "".join(lines[span[0]:span[1]]) if span else text
        digests[file] = hashlib.sha256(f"{shared}\0{own}".encode("utf-8")).hexdigest()
    return digests


def require_sox() -> str:
    path = shutil.which("sox")
    if path is None:
        raise PipelineError("'sox' was not found on PATH; install the Debian package sox "
                            "(make deps does it)")
    return path


def render_sound(recipes, cue, out: Path, sox: str) -> float:
    target = out / cue.file
    # As for pictures: written aside and renamed once checked.
    tmp = out / f".{cue.file}.{os.getpid()}.tmp"
    try:
        with tempfile.TemporaryDirectory(prefix="orvo-sound-") as scratch:
            try:
                recipes.render(cue, sox, Path(scratch), tmp)
            except recipes.SoundError as e:
                raise PipelineError(f"{cue.file}: {e}") from None
        seconds = verify_sound(tmp, cue.shortest, cue.longest, cue.file)
        os.replace(tmp, target)
    finally:
        tmp.unlink(missing_ok=True)
    return seconds


def _output_record(path: Path) -> dict:
    st = path.stat()
    return {"bytes": st.st_size, "mtime_ns": st.st_mtime_ns}


def build_sounds(out: Path, recipes_path: Path, jobs: int,
                 report=lambda line: None) -> tuple[list[str], list[str]]:
    """Renders the cues whose output is missing, was changed by hand, or whose recipe text
    changed since it was made; returns (one line per rendered or removed cue, errors)."""
    out.mkdir(parents=True, exist_ok=True)
    recipes = load_recipes(recipes_path)
    digests = recipe_digests(recipes_path, recipes.CUES)
    manifest = _load_manifest(out, SOUND_MANIFEST)

    lines: list[str] = []
    errors: list[str] = []
    changed = False

    for file in sorted(set(manifest) - set(recipes.CUES)):
        (out / file).unlink(missing_ok=True)
        del manifest[file]
        lines.append(f"removed {file}")
        report(lines[-1])
        changed = True

    stale = []
    for file, cue in recipes.CUES.items():
        record = manifest.get(file)
        path = out / file
        if (record is None or record.get("recipe") != digests[file] or not path.exists()
                or {k: record.get(k) for k in ("bytes", "mtime_ns")} != _output_record(path)):
            stale.append(cue)

    if stale:
        sox = require_sox()
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = {pool.submit(render_sound, recipes, cue, out, sox): cue for cue in stale}
            for future in concurrent.futures.as_completed(futures):
                cue = futures[future]
                changed = True
                try:
                    seconds = future.result()
                except (PipelineError, OSError) as e:
                    errors.append(str(e))
                    manifest.pop(cue.file, None)
                    # What is there was made by another recipe; the game would play it as if
                    # nothing had failed.
                    (out / cue.file).unlink(missing_ok=True)
                    continue
                manifest[cue.file] = {"recipe": digests[cue.file], **_output_record(out / cue.file)}
                lines.append(f"rendered {cue.file}  {seconds:.2f} s")
                report(lines[-1])
    if changed:
        _save_manifest(out, manifest, SOUND_MANIFEST)
    return lines, errors


# ---- The whole pass ----------------------------------------------------------------------

def build(screens: Path, art: Path, out: Path, jobs: int,
          report=lambda line: None) -> tuple[list[str], list[str]]:
    """Returns (one line per rebuilt or removed asset, errors); report() sees each line as it
    happens, since a first build of every scene takes a while."""
    assets = collect_assets(screens)
    out.mkdir(parents=True, exist_ok=True)
    manifest = _load_manifest(out)
    stale = plan(assets, art, out, manifest)

    lines: list[str] = []
    errors: list[str] = []
    changed = False

    # Pictures no description names any more go, but only those this pipeline made.
    wanted = {a.file for a in assets}
    for file in sorted(set(manifest) - wanted):
        (out / file).unlink(missing_ok=True)
        del manifest[file]
        lines.append(f"removed {file}")
        report(lines[-1])
        changed = True

    if stale:
        tools = require_tools()
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = {pool.submit(build_one, asset, svg, art, out, tools): (asset, svg, record)
                       for asset, svg, record in stale}
            for future in concurrent.futures.as_completed(futures):
                asset, svg, record = futures[future]
                try:
                    uses = future.result()
                except (PipelineError, OSError) as e:
                    errors.append(str(e))
                    manifest.pop(asset.file, None)
                    changed = True
                    continue
                manifest[asset.file] = {**record, "uses": uses}
                changed = True
                origin = svg.name if svg else "placeholder"
                w, h = asset.size
                lines.append(f"built {asset.file}  {w}x{h}  from {origin}")
                report(lines[-1])
    if changed:
        _save_manifest(out, manifest)
    return lines, errors


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--screens", type=Path, default=Path("screens"),
                        help="folder with the screen descriptions (*.toml)")
    parser.add_argument("--art", type=Path, default=None,
                        help="folder with the SVG drawings (default: SCREENS/art)")
    parser.add_argument("--out", type=Path, required=True, help="folder the pictures go to")
    parser.add_argument("--sounds", type=Path, default=None,
                        help="folder the sound cues are rendered into")
    parser.add_argument("--sound-recipes", type=Path, default=SOUND_RECIPES,
                        help="the recipes of the sound cues (default: sound_cues.py beside "
                             "this script)")
    parser.add_argument("--jobs", type=int, default=min(4, max(2, os.cpu_count() or 2)),
                        help="conversions and renders run at once")
    args = parser.parse_args(argv)
    art = args.art if args.art is not None else args.screens / "art"

    started = time.monotonic()
    try:
        def report(line: str) -> None:
            print(f"assets: {line}", flush=True)

        lines, errors = build(args.screens, art, args.out, max(1, args.jobs), report)
        if args.sounds is not None:
            more_lines, more_errors = build_sounds(args.sounds, args.sound_recipes,
                                                   max(1, args.jobs), report)
            lines += more_lines
            errors += more_errors
    except PipelineError as e:
        print(f"build_assets: error: {e}", file=sys.stderr)
        return 1
    for error in errors:
        print(f"build_assets: error: {error}", file=sys.stderr)
    if lines or errors:
        built = sum(line.startswith("built ") for line in lines)
        rendered = sum(line.startswith("rendered ") for line in lines)
        print(f"assets: {built} built, {rendered} rendered, {len(errors)} failed "
              f"in {time.monotonic() - started:.1f} s")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
