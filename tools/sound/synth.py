#!/usr/bin/python3
"""Synthesises every sound of the game as a WAV file (the build runs it).

Every sound the game registers needs a clip at "Audio/" plus its name: the
table is sounds.SOUNDS, the instruments and effects are in dsp.py, music.py
and effects.py. Each sound is checked (no clipping, one loudness, clean ends
or a seamless loop) and written only when its recipe or the code that makes
it changed; a cache file in the out folder remembers what made each file.

    tools/sound/synth.py --out build/default/drawn/Audio [--only NAME ...]
"""

import argparse
import hashlib
import inspect
import json
import multiprocessing
import os
import sys
import wave

import numpy as np

sys.dont_write_bytecode = True  # the build runs this from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check  # noqa: E402
import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402
from sounds import SOUNDS  # noqa: E402

CACHE = ".sound-cache.json"
# Loudness: music sits under the effects, every effect as loud as the next.
MUSIC_RMS = 0.07
EFFECT_RMS = 0.2
PEAK = 0.89  # 1 dB under full scale: never clips


def _source(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def effect_sources(function):
    """The code of an effect and of every effect function it calls, however deep."""
    found, waiting = {}, [function]
    while waiting:
        name = waiting.pop()
        code = getattr(effects, name, None)
        if name in found or not inspect.isfunction(code) or code.__module__ != effects.__name__:
            continue
        found[name] = inspect.getsource(code)
        waiting.extend(code.__code__.co_names)
    return [found[name] for name in sorted(found)]


def cache_key(name, entry):
    """What made a sound: its row, the code of its recipe and the shared code under it."""
    here = os.path.dirname(os.path.abspath(__file__))
    parts = [name, json.dumps(entry, sort_keys=True, default=repr), _source(os.path.join(here, "dsp.py")),
             _source(os.path.join(here, "check.py")), inspect.getsource(finish), repr((MUSIC_RMS, EFFECT_RMS, PEAK))]
    if entry["kind"] == "music":
        parts.append(_source(os.path.join(here, "music.py")))
    else:
        parts.extend(effect_sources(entry["function"]))
    return hashlib.sha256("\0".join(parts).encode("utf-8")).hexdigest()


def finish(x, loop, is_music):
    """Rounds off the peaks, brings the sound to its loudness and keeps it under the ceiling."""
    x = np.nan_to_num(np.asarray(x, dtype=float))
    peak = np.max(np.abs(x)) or 1.0
    x = dsp.soft_limit(x / peak, 1.2)
    if loop:
        x -= np.mean(x)  # a loop has no ends to ramp, so it must sit on zero
    level = check.loudness(x, is_music)
    x *= (MUSIC_RMS if is_music else EFFECT_RMS) / max(level, 1e-9)
    peak = np.max(np.abs(x))
    if peak > PEAK:
        x *= PEAK / peak
    return x if loop else dsp.ramp_ends(x)


def render(name, entry):
    n = dsp.clip_length(entry["seconds"])
    rng = dsp.random_for(name)
    if entry["kind"] == "music":
        raw = music.compose(name, n, entry["recipe"])
    else:
        raw = getattr(effects, entry["function"])(n, rng, **entry["options"])
    return finish(raw, entry["loop"], entry["kind"] == "music")


def write_wav(path, x):
    frames = np.round(np.clip(x, -1.0, 1.0) * 32767).astype("<i2").tobytes()
    temporary = path + ".tmp"
    with wave.open(temporary, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(dsp.RATE)
        out.writeframes(frames)
    os.replace(temporary, path)


def make(job):
    """Renders, checks and writes one sound (in a worker process); answers its problems."""
    name, entry, path = job
    x = render(name, entry)
    problems = check.problems(name, x, entry, MUSIC_RMS if entry["kind"] == "music" else EFFECT_RMS, PEAK)
    if not problems:
        write_wav(path, x)
    return name, problems


def read_cache(out):
    try:
        with open(os.path.join(out, CACHE), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return {}


def write_cache(out, cache):
    temporary = os.path.join(out, CACHE + ".tmp")
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump(cache, file, indent=1, sort_keys=True)
    os.replace(temporary, os.path.join(out, CACHE))


def main(argv):
    default_out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "sound")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="folder for the WAV files")
    parser.add_argument("--stamp", help="file touched once every sound is written (for the build)")
    parser.add_argument("--only", nargs="*", default=[], help="make these sounds again, cached or not")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1), help="processes to use")
    options = parser.parse_args(argv)
    unknown = [name for name in options.only if name not in SOUNDS]
    if unknown:
        parser.error("no such sound: " + ", ".join(unknown))
    os.makedirs(options.out, exist_ok=True)
    cache = read_cache(options.out)
    keys = {name: cache_key(name, entry) for name, entry in SOUNDS.items()}
    jobs = []
    for name, entry in sorted(SOUNDS.items()):
        path = os.path.join(options.out, name + ".wav")
        if name in options.only or cache.get(name) != keys[name] or not os.path.exists(path):
            cache.pop(name, None)
            jobs.append((name, entry, path))
    for name in sorted(set(cache) - set(SOUNDS)):  # a row taken out of the table takes its file with it
        cache.pop(name)
        if os.path.exists(os.path.join(options.out, name + ".wav")):
            os.remove(os.path.join(options.out, name + ".wav"))
    failed = []
    if jobs:
        with multiprocessing.get_context("fork").Pool(max(1, min(options.jobs, len(jobs)))) as pool:
            for name, problems in pool.imap_unordered(make, jobs):
                if problems:
                    failed.extend(f"{name}: {problem}" for problem in problems)
                else:
                    cache[name] = keys[name]
                    print("made", name + ".wav")
    write_cache(options.out, cache)
    if failed:
        print("synth.py: sounds that failed their check (not written):", file=sys.stderr)
        for line in sorted(failed):
            print("  " + line, file=sys.stderr)
        return 1
    print(f"{len(SOUNDS)} sounds, {len(jobs)} made")
    if options.stamp:
        with open(options.stamp, "w", encoding="utf-8") as stamp:
            stamp.write(f"{len(SOUNDS)} sounds\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
