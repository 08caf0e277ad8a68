#!/usr/bin/python3
"""Writes one PNG of every view and screen of the game in play order, for review.

Plays the walkthroughs of tests/fixtures/scenes headless, takes a screenshot
before every tap, drops screens that look like the one kept before them, and
lays the rest out as captioned thumbnails on one sheet. The sheet is for
looking at; it is not committed.

    tools/contact_sheet.py --out /tmp/sheet.png [--binary build/default/nightcell] [--keep DIR]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "art"))

import cairo  # noqa: E402
import numpy  # noqa: E402

import paint  # noqa: E402

FIXTURES = os.path.join(ROOT, "tests", "fixtures", "scenes")
THUMB_W, THUMB_H, CAPTION_H, COLUMNS = 160, 284, 22, 8
# Screens closer than this (mean difference of small grey copies, 0..255) count as one.
SAME_SCREEN = 4.0


def cleared_before(chapter):
    return {"FirstKidou": 1, "ClearStgNum": chapter - 1, "ArchiveItem": "000000"}


def fixture(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as source:
        return source.read()


def until_cut(script, cut_at):
    kept = []
    for line in script.splitlines():
        if cut_at in line:
            break
        kept.append(line)
    return "\n".join(kept) + "\n"


def plays():
    """(name, script text, store, seed) in the order a player meets them."""
    yield "prologue and chapter 1", fixture("main_road.play"), {}, 1
    for chapter in range(2, 7):
        yield f"chapter {chapter}", fixture(f"chapter{chapter}.play"), cleared_before(chapter), 1
    true_route = until_cut(fixture("chapter7_key.play"), "until pref ClearEndingNum")
    true_route += "until pref ClearEndingNum 0000000001 within 2\n" + fixture("ending10_to_title.play")
    store = dict(cleared_before(7), EDSecondKaihouShow=1)
    yield "chapter 7 and the true ending", true_route, store, 3


def with_screenshots(script, folder):
    """The script with a screenshot before every tap: the screen as the player sees it then."""
    lines, shots = [], []
    for line in script.splitlines():
        if line.split(" ", 1)[0] in ("tap", "tap-until"):
            shot = os.path.join(folder, f"{len(shots):04d}.png")
            lines.append("screenshot " + shot)
            shots.append(shot)
        lines.append(line)
    return "\n".join(lines) + "\n", shots


def play(binary, assets, name, script, store, seed, work):
    folder = os.path.join(work, name.replace(" ", "_"))
    os.makedirs(folder, exist_ok=True)
    text, shots = with_screenshots(script, folder)
    script_file, store_file = os.path.join(folder, "play.play"), os.path.join(folder, "store.json")
    with open(script_file, "w", encoding="utf-8") as out:
        out.write(text)
    with open(store_file, "w", encoding="utf-8") as out:
        json.dump(store, out)
    print(f"contact_sheet: playing {name} ...", flush=True)
    run = subprocess.run([binary, "--headless", "--online", "--seed", str(seed), "--assets", assets,
                          "--prefs", store_file, "--play", script_file], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"contact_sheet: {name} stopped early (exit {run.returncode}):\n{run.stdout}{run.stderr}")
    return [(name, shot) for shot in shots if os.path.exists(shot)]


def small_grey(surface):
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    pixels = numpy.ndarray((h, stride // 4, 4), dtype=numpy.uint8, buffer=surface.get_data())[:, :w, :3]
    grey = pixels.astype(numpy.float32).mean(axis=2)
    step = 8
    return grey[: h - h % step, : w - w % step].reshape(h // step, step, w // step, step).mean(axis=(1, 3))


def distinct(shots):
    kept, last = [], None
    for name, file in shots:
        surface = cairo.ImageSurface.create_from_png(file)
        grey = small_grey(surface)
        if last is None or grey.shape != last.shape or numpy.abs(grey - last).mean() > SAME_SCREEN:
            kept.append((name, surface))
            last = grey
    return kept


def sheet(screens, out):
    rows = max(1, (len(screens) + COLUMNS - 1) // COLUMNS)
    width, height = COLUMNS * THUMB_W, rows * (THUMB_H + CAPTION_H)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(surface)
    paint.fill_rect(ctx, 0, 0, width, height, paint.colour("night"))
    counts = {}
    for index, (name, shot) in enumerate(screens):
        x, y = (index % COLUMNS) * THUMB_W, (index // COLUMNS) * (THUMB_H + CAPTION_H)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(THUMB_W / shot.get_width(), THUMB_H / shot.get_height())
        ctx.set_source_surface(shot, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        counts[name] = counts.get(name, 0) + 1
        paint.text(ctx, f"{name} {counts[name]}", x + THUMB_W / 2, y + THUMB_H + 16, 11, paint.colour("text"),
                   bold=False)
    surface.write_to_png(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the sheet to write (PNG)")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "default", "nightcell"))
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--keep", help="keep the screenshots in this folder")
    options = parser.parse_args(argv)
    if not os.access(options.binary, os.X_OK):
        print(f"contact_sheet: no game binary {options.binary} (build it first: cmake --build --preset default)")
        return 2
    work = options.keep or tempfile.mkdtemp(prefix="nightcell-sheet-")
    try:
        shots = []
        for name, script, store, seed in plays():
            shots += play(options.binary, options.assets, name, script, store, seed, work)
        screens = distinct(shots)
        sheet(screens, options.out)
        print(f"contact_sheet: {len(screens)} screens of {len(shots)} screenshots in {options.out}")
    finally:
        if not options.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
