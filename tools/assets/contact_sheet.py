#!/usr/bin/env python3
"""Draws a contact sheet per scene: the scene's picture with its cut-outs laid in place and
every hotspot outlined and labelled with its tooltip, so that a drawing can be checked against
the rectangles the game will react to.

    contact_sheet.py --screens screens --assets build/assets --out build/contact [SCENE...]

Writes OUT/<scene>.png for every picture placed directly on a window (or only the named ones)
and prints the hotspot rectangles, in the scene's pixels, as it goes.
"""

from __future__ import annotations

import argparse
import base64
import math
import subprocess
import sys
import tomllib
from pathlib import Path
from xml.sax.saxutils import escape

TWIPS = 15
BORDER_TWIPS = 30  # a framed box's children sit inside its 2-pixel border

COLOURS = {"walk": "#00e000", "talk": "#00c0ff", "hand": "#ffd000", "look": "#ff40ff", "arrow": "#ff4040"}


def load_controls(screens: Path) -> list[tuple[dict, dict]]:
    """Every control of every window, with its window record."""
    out = []
    for folder in sorted(p.parent for p in screens.glob("*/window.toml")):
        window = tomllib.loads((folder / "window.toml").read_text(encoding="utf-8")).get("window", {})
        for toml in sorted(folder.glob("*.toml")):
            data = tomllib.loads(toml.read_text(encoding="utf-8"))
            for control in data.get("control", []):
                out.append((window, control))
    return out


def descendants(controls: list[dict], root: str) -> list[tuple[dict, float, float, int]]:
    """The controls inside `root`, each with its offset in root's client twips and depth."""
    found = []

    def walk(parent: str, ox: float, oy: float, depth: int) -> None:
        for c in controls:
            if c.get("parent") != parent:
                continue
            found.append((c, ox, oy, depth))
            if c.get("kind") == "PictureBox":
                left, top = c["rect"][0], c["rect"][1]
                inset = BORDER_TWIPS if c.get("border") else 0
                walk(c["name"], ox + left + inset, oy + top + inset, depth + 1)

    walk(root, 0, 0, 0)
    return found


def embedded(path: Path) -> str:
    """A picture inlined into the sheet: the rasteriser reads no files from elsewhere."""
    mime = "image/gif" if path.suffix.lower() == ".gif" else "image/jpeg"
    return f"data:{mime};base64," + base64.b64encode(path.read_bytes()).decode()


def px(twips: float) -> int:
    return math.ceil(twips / TWIPS)


def sheet(scene: dict, controls: list[dict], assets: Path) -> tuple[str, list[str]]:
    w, h = scene["picture"]["size"]
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}" font-family="Liberation Sans" font-weight="bold" font-size="11">',
             f'<image x="0" y="0" width="{w}" height="{h}" xlink:href="{embedded(assets / scene["picture"]["file"])}"/>']
    report = []
    for c, ox, oy, _ in descendants(controls, scene["name"]):
        # Texts and lines of dialogue panels only clutter the sheet; the panel's box is drawn.
        if "rect" not in c or c.get("kind") in ("Label", "Line"):
            continue
        left, top, cw, ch = c["rect"]
        x, y = px(ox + left), px(oy + top)
        x2, y2 = px(ox + left + cw), px(oy + top + ch)
        label = c.get("tooltip") or c["name"]
        hidden = "" if c.get("visible", True) else " (hidden at start)"
        if c.get("kind") == "PictureBox" and "picture" in c:
            pw, ph = c["picture"]["size"]
            # A cut-out hidden at start is shown faded, so the scene beneath can be checked too.
            opacity = "1" if c.get("visible", True) else "0.6"
            parts.append(f'<image x="{x}" y="{y}" width="{pw}" height="{ph}" opacity="{opacity}" '
                         f'xlink:href="{embedded(assets / c["picture"]["file"])}"/>')
        colour = COLOURS.get(c.get("cursor", "arrow"), "#ff4040")
        dash = ' stroke-dasharray="4,3"' if c.get("kind") != "Image" else ""
        parts.append(f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{x2 - x - 1}" height="{y2 - y - 1}" fill="none" '
                     f'stroke="{colour}" stroke-width="2"{dash}/>')
        parts.append(f'<text x="{x + 3}" y="{y + 13}" fill="black" stroke="black" stroke-width="3">{escape(label)}</text>'
                     f'<text x="{x + 3}" y="{y + 13}" fill="{colour}">{escape(label)}</text>')
        report.append(f'  {c["name"]}: x {x}..{x2 - 1}, y {y}..{y2 - 1} ({c.get("kind")}, '
                      f'{c.get("cursor", "arrow")}) "{label}"{hidden}')
    parts.append("</svg>")
    return "\n".join(parts), report


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screens", type=Path, default=Path("screens"))
    parser.add_argument("--assets", type=Path, default=Path("build/assets"))
    parser.add_argument("--out", type=Path, default=Path("build/contact"))
    parser.add_argument("scenes", nargs="*")
    args = parser.parse_args(argv)

    pairs = load_controls(args.screens)
    by_window: dict[str, list[dict]] = {}
    for window, control in pairs:
        by_window.setdefault(window.get("name", "?") + ":" + str(id(window)), []).append(control)
    args.out.mkdir(parents=True, exist_ok=True)
    made = 0
    for controls in by_window.values():
        for scene in controls:
            top_level = scene.get("kind") == "PictureBox" and "picture" in scene and not any(
                scene.get("parent") == c["name"] for c in controls)
            if not top_level or (args.scenes and scene["name"] not in args.scenes):
                continue
            svg, report = sheet(scene, controls, args.assets.resolve())
            target = args.out / f'{scene["name"]}.png'
            result = subprocess.run(["rsvg-convert", "-o", str(target)], input=svg.encode(), capture_output=True)
            if result.returncode != 0:
                print(f"{scene['name']}: {result.stderr.decode().strip()}", file=sys.stderr)
                return 1
            print(f"{target}")
            for line in report:
                print(line)
            made += 1
    if made == 0:
        print("no scene matched", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
