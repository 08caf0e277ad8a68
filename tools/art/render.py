#!/usr/bin/python3
"""Draws every picture of the game into the drawn folder (the build runs it).

Each module of tools/art/pictures/ has a function `pictures(assets)` that
returns the pictures it draws: `paint.Picture` (one PNG) or `paint.Atlas` (one
PNG holding every sprite of an atlas file). A picture is redrawn only when its
module, the shared drawing code or a data file it reads has changed since it
was last drawn; pictures no module draws any more are removed.

    tools/art/render.py --assets assets --out build/default/drawn
    tools/art/render.py ... --only Bg/Bg03     # draw these resource paths, cache or not
"""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import paint  # noqa: E402

CACHE_NAME = ".art-cache.json"
SHARED_CODE = ("paint.py", "render.py")


def module_names():
    folder = os.path.join(HERE, "pictures")
    return sorted(name[:-3] for name in os.listdir(folder) if name.endswith(".py") and not name.startswith("_"))


_listed = {}


def listed(module_name, assets):
    """The pictures of one module, listed once per process."""
    if module_name not in _listed:
        module = importlib.import_module("pictures." + module_name)
        _listed[module_name] = module.pictures(assets)
    return _listed[module_name]


def digest_of_files(paths):
    digest = hashlib.sha256()
    for path in paths:
        digest.update(path.encode())
        with open(path, "rb") as source:
            digest.update(source.read())
    return digest.hexdigest()


IMPORTED = re.compile(r"^[ \t]*(?:from[ \t]+pictures(?:\.(\w+))?[ \t]+import[ \t]+([\w \t,]+)|import[ \t]+pictures\.(\w+))",
                      re.M)


def code_files(module_name, seen=None):
    """The module's file and every picture module it imports, itself or through another."""
    seen = set() if seen is None else seen
    file = os.path.join(HERE, "pictures", module_name + ".py")
    if module_name in seen or not os.path.exists(file):
        return []
    seen.add(module_name)
    with open(file, encoding="utf-8") as source:
        text = source.read()
    files = [file]
    for submodule, names, plain in IMPORTED.findall(text):
        named = [part.split()[0] for part in names.split(",") if part.strip()]
        for name in [submodule or plain] if (submodule or plain) else named:
            files += code_files(name, seen)
    return files


def picture_key(shared, module_name, picture, assets):
    inputs = [os.path.join(assets, name) for name in picture.inputs()]
    own = digest_of_files(code_files(module_name) + inputs)
    return hashlib.sha256((shared + own + picture.describe()).encode()).hexdigest()


def draw_one(task):
    module_name, index, assets, out = task
    picture = listed(module_name, assets)[index]
    started = time.monotonic()
    try:
        picture.write(os.path.join(out, picture.path + ".png"), assets)
    except Exception as error:  # a broken drawing names itself, the rest still draw
        return picture.path, f"{type(error).__name__}: {error}", 0.0
    return picture.path, None, time.monotonic() - started


def read_cache(path):
    try:
        with open(path, encoding="utf-8") as cache:
            return json.load(cache)
    except (OSError, ValueError):
        return {}


def write_cache(path, cache):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        json.dump(cache, out, indent=0, sort_keys=True)
    os.replace(temporary, path)


def remove_stale(out, old_cache, drawn_now):
    for path in sorted(set(old_cache) - set(drawn_now)):
        try:
            os.remove(os.path.join(out, path + ".png"))
        except FileNotFoundError:
            pass


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, help="the assets folder (data the pictures are placed by)")
    parser.add_argument("--out", required=True, help="the drawn folder")
    parser.add_argument("--stamp", help="file written once every picture is drawn (for the build)")
    parser.add_argument("--only", nargs="*", help="resource paths to draw again whatever the cache says")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    options = parser.parse_args(argv)
    assets, out = os.path.abspath(options.assets), os.path.abspath(options.out)
    os.makedirs(out, exist_ok=True)

    shared = digest_of_files([os.path.join(HERE, name) for name in SHARED_CODE])
    cache_path = os.path.join(out, CACHE_NAME)
    old_cache = read_cache(cache_path)
    new_cache, tasks, owners = {}, [], {}
    for module_name in module_names():
        for index, picture in enumerate(listed(module_name, assets)):
            if picture.path in owners:
                print(f"render: {picture.path} is drawn by both {owners[picture.path]} and {module_name}")
                return 1
            owners[picture.path] = module_name
            key = picture_key(shared, module_name, picture, assets)
            new_cache[picture.path] = key
            wanted = options.only is not None and picture.path in options.only
            missing = not os.path.exists(os.path.join(out, picture.path + ".png"))
            if wanted or missing or old_cache.get(picture.path) != key:
                tasks.append((module_name, index, assets, out))

    started = time.monotonic()
    failures = []
    if tasks:
        with multiprocessing.get_context("fork").Pool(max(1, min(options.jobs, len(tasks)))) as pool:
            for path, error, _ in pool.imap_unordered(draw_one, tasks):
                if error:
                    failures.append(f"render: {path}: {error}")
                    new_cache.pop(path, None)
    remove_stale(out, old_cache, new_cache)
    write_cache(cache_path, new_cache)
    for failure in failures:
        print(failure)
    print(f"render: {len(new_cache)} pictures, {len(tasks)} drawn in {time.monotonic() - started:.1f} s")
    if failures:
        return 1
    if options.stamp:
        with open(options.stamp, "w", encoding="utf-8") as stamp:
            stamp.write(f"{len(new_cache)} pictures\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
