#!/usr/bin/env python3
"""Writes the loader fuzz target's seeds made from the real descriptions into tests/fuzz/corpus.

Each picture a description names is swapped for one of the fuzz run's tiny pictures of the
same format, so that the seeds load cleanly and reach the window building and the pointer.
The game window comes whole and once per location (the frame, that location, and the
stacking cut down to the records present). The hand-made seeds beside them are kept.

usage: make_corpus.py [SCREENS_DIR] [CORPUS_DIR]
"""
import pathlib
import re
import sys
import tomllib

HERE = pathlib.Path(__file__).resolve().parent
SCREENS = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent.parent / "screens"
CORPUS = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else HERE / "corpus"
TINY = {".gif": ("tiny.gif", 8, 4), ".jpg": ("tiny.jpg", 16, 8), ".ico": ("tiny.ico", 16, 16)}
PICTURE = re.compile(r'file = "([^"]*?)(\.gif|\.jpg|\.ico)", size = \[\d+, \d+\]')
STACKING = re.compile(r"^stacking = \[.*?^\]", re.S | re.M)


RECT = re.compile(r"^rect = \[(-?\d+), (-?\d+), \d+, \d+\]", re.M)


def tiny(text):
    """Swaps every picture for a tiny one; an auto-sized record takes the tiny one's size."""
    def swap(m):
        name, w, h = TINY[m.group(2)]
        return f'file = "{name}", size = [{w}, {h}]'

    blocks = text.split("[[control]]")
    for i, block in enumerate(blocks):
        m = PICTURE.search(block)
        if m and re.search(r"^auto_size = true", block, re.M):
            _, w, h = TINY[m.group(2)]
            block = RECT.sub(lambda r: f"rect = [{r.group(1)}, {r.group(2)}, {w * 15}, {h * 15}]", block)
        blocks[i] = PICTURE.sub(swap, block)
    return "[[control]]".join(blocks)


def container(files):
    """window.toml first, the rest each after a "%%file NAME" line."""
    out = files["window.toml"]
    for name, text in files.items():
        if name != "window.toml":
            out += f"%%file {name}\n{text}"
    return out


def with_stacking(window_text, files):
    present = set()
    for name, text in files.items():
        for record in tomllib.loads(text).get("control", []):
            present.add(record["name"])
    stacking = tomllib.loads(window_text)["window"]["stacking"]
    kept = [s for s in stacking if s.split("(")[0] in present]
    listed = ", ".join(f'"{s}"' for s in kept)
    return STACKING.sub(lambda _: f"stacking = [{listed}]", window_text)


def main():
    CORPUS.mkdir(parents=True, exist_ok=True)
    for old in CORPUS.glob("real-*"):
        old.unlink()
    for folder in sorted(p for p in SCREENS.iterdir() if (p / "window.toml").is_file()):
        files = {"window.toml": tiny((folder / "window.toml").read_text())}
        for part in sorted(folder.glob("*.toml")):
            if part.name != "window.toml":
                files[part.name] = tiny(part.read_text())
        (CORPUS / f"real-{folder.name}").write_text(container(files))
        parts = [n for n in files if n not in ("window.toml", "frame.toml")]
        if "frame.toml" in files and parts:
            for part in parts:
                subset = {"frame.toml": files["frame.toml"], part: files[part]}
                window = with_stacking(files["window.toml"], subset)
                (CORPUS / f"real-{folder.name}-{part[:-5]}").write_text(container({"window.toml": window, **subset}))


if __name__ == "__main__":
    main()
