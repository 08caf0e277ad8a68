#!/usr/bin/python3
"""Synthesises every sound of the game as a WAV file (the build runs it).

Every sound the game registers needs a clip at "Audio/" plus its name. Until
real sounds exist, each name gets a generated tone, chime, noise burst, drone
or silence from the table below. The output is the same on every run, so the
files only change when the table does. Add a row for each new name.

    tools/sound/synth.py --out build/default/drawn/Audio
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5  # of full scale, so placeholders never clip or blast

# name: (seconds, recipe, parameters)
#   tone     (hz, decay per second)          a plucked note
#   sweep    (from hz, to hz)                a glide, for starts and alarms
#   chime    ((hz, ...), seconds per note)   notes one after another
#   noise    (decay per second, seed)        a burst, for knocks and locks
#   drone    ((hz, ...), wobble hz)          a held chord for looping music
#   silence  ()
SOUNDS = {
    # menus
    "bgm_title": (6.0, "drone", ((110.0, 130.8, 164.8), 0.25)),
    "bgm_stageselect": (6.0, "drone", ((98.0, 123.5, 146.8), 0.5)),
    "button": (0.12, "tone", (880.0, 30.0)),
    "cancel": (0.15, "sweep", (660.0, 330.0)),
    "start": (1.2, "sweep", (220.0, 880.0)),
    "message": (0.6, "chime", ((784.0, 1046.5), 0.3)),
    "clear": (1.5, "chime", ((523.3, 659.3, 784.0, 1046.5), 0.3)),
    "gameover": (3.0, "chime", ((220.0, 207.7, 196.0, 146.8), 0.75)),
    "kagi": (0.35, "noise", (14.0, 7)),
    "bgm_gallery": (8.0, "drone", ((130.8, 155.6, 196.0), 0.2)),
    # epilogue and profiles
    "bgm_true": (8.0, "drone", ((146.8, 185.0, 220.0), 0.15)),
    "bgm_gojitu": (8.0, "drone", ((174.6, 220.0, 261.6), 0.1)),
    "bgm_chara1": (8.0, "drone", ((130.8, 164.8, 220.0), 0.12)),
    "bgm_chara2": (8.0, "drone", ((146.8, 196.0, 246.9), 0.3)),
    "bgm_chara3": (8.0, "drone", ((123.5, 155.6, 185.0), 0.08)),
    # every stage
    "view": (0.25, "sweep", (440.0, 660.0)),
    "itemselect": (0.15, "tone", (1320.0, 25.0)),
    "subtitle": (1.5, "chime", ((196.0, 185.0, 146.8), 0.5)),
    "item": (0.8, "chime", ((659.3, 880.0, 1318.5), 0.25)),
    "damage": (0.6, "noise", (6.0, 11)),
    "ashi": (0.9, "chime", ((90.0, 0.0, 90.0), 0.3)),
    "jyousyou": (0.8, "sweep", (180.0, 520.0)),
    "kaifuku": (1.0, "chime", ((523.3, 784.0, 1046.5), 0.33)),
    "clock": (1.0, "chime", ((1760.0, 1568.0), 0.5)),
    "monster_surprise": (1.2, "sweep", (900.0, 120.0)),
    # prologue
    "bgm_op": (8.0, "drone", ((73.4, 87.3, 110.0), 0.2)),
    "bgm_main": (8.0, "drone", ((82.4, 98.0, 123.5), 0.15)),
    # chapter 1
    "bgm_danger": (6.0, "drone", ((110.0, 116.5, 155.6), 2.0)),
    "bgm_shikou": (8.0, "drone", ((130.8, 164.8, 196.0), 0.1)),
    "chain": (0.7, "noise", (5.0, 3)),
    "tobira": (1.1, "sweep", (140.0, 90.0)),
    "naguru": (0.4, "noise", (10.0, 5)),
    # chapter 2
    "supon": (0.4, "sweep", (300.0, 900.0)),
    "katya": (0.2, "noise", (25.0, 13)),
    "tokasu": (1.0, "noise", (2.0, 17)),
    "wire": (2.0, "sweep", (1200.0, 1500.0)),
    "setudan": (0.5, "noise", (8.0, 19)),
    "keru": (0.3, "noise", (12.0, 23)),
    "neji": (0.8, "chime", ((700.0, 620.0), 0.4)),
    "buriki": (2.5, "sweep", (900.0, 700.0)),
    "charin": (0.5, "chime", ((1568.0, 2093.0), 0.25)),
    "gasa": (0.4, "noise", (9.0, 29)),
    "saku": (0.35, "noise", (15.0, 31)),
    "pakin": (0.25, "noise", (30.0, 37)),
    # chapter 4 (its cells play the prisoners' themes above)
    "dota": (0.5, "noise", (7.0, 41)),
    "futa": (0.45, "sweep", (260.0, 160.0)),
    # chapter 5
    "chain2": (1.2, "noise", (2.5, 43)),
    # chapter 6
    "buchi": (0.3, "noise", (20.0, 43)),
    "yuka": (0.5, "sweep", (200.0, 120.0)),
    # chapter 7 (its sounds the endings share too)
    "kick": (0.3, "noise", (11.0, 47)),
    "biribiri": (1.5, "noise", (0.5, 53)),
    "spotlight": (0.8, "sweep", (1800.0, 1200.0)),
    "down": (0.7, "noise", (4.0, 59)),
    "stone": (0.6, "noise", (6.0, 61)),
    "boat": (2.0, "drone", ((55.0, 82.4), 6.0)),
    "boat2": (2.0, "drone", ((61.7, 92.5), 8.0)),
    "water": (2.0, "noise", (0.8, 67)),
    "nankin": (0.4, "chime", ((1174.7, 880.0), 0.2)),
    # endings
    "bgm_bad": (8.0, "drone", ((110.0, 116.5, 155.6), 0.4)),
    "bgm_another": (8.0, "drone", ((164.8, 207.7, 246.9), 0.1)),
    "machinegun": (1.5, "noise", (3.0, 21)),
    "dobon": (0.8, "noise", (5.0, 23)),
    "rifle": (0.9, "noise", (5.0, 27)),
    "gun": (0.6, "noise", (8.0, 29)),
    # true ending
    "bgm_chara4": (8.0, "drone", ((138.6, 174.6, 207.7), 0.2)),
    "bgm_kanasii": (8.0, "drone", ((110.0, 130.8, 164.8), 0.05)),
    "bachun": (0.3, "noise", (14.0, 35)),
    "gun2": (0.5, "noise", (9.0, 37)),
    "goton": (0.6, "noise", (7.0, 39)),
    "gogogo": (2.5, "drone", ((41.2, 43.7), 3.0)),
}


def envelope(i, count):
    """Short ramps at both ends, so no clip starts or stops with a click."""
    ramp = min(count // 2, int(RATE * 0.005))
    if ramp == 0:
        return 1.0
    return min(1.0, i / ramp, (count - 1 - i) / ramp)


def tone(count, hz, decay):
    return [math.sin(2 * math.pi * hz * i / RATE) * math.exp(-decay * i / RATE) for i in range(count)]


def sweep(count, start_hz, end_hz):
    samples, phase = [], 0.0
    for i in range(count):
        hz = start_hz + (end_hz - start_hz) * i / max(1, count - 1)
        phase += 2 * math.pi * hz / RATE
        samples.append(math.sin(phase) * (1.0 - 0.6 * i / count))
    return samples


def chime(count, notes, note_seconds):
    per_note = max(1, int(note_seconds * RATE))
    samples = []
    for i in range(count):
        hz = notes[min(i // per_note, len(notes) - 1)]
        t = (i % per_note) / RATE
        samples.append(math.sin(2 * math.pi * hz * i / RATE) * math.exp(-4.0 * t))
    return samples


def noise(count, decay, seed):
    draw = random.Random(seed)
    return [draw.uniform(-1.0, 1.0) * math.exp(-decay * i / RATE) for i in range(count)]


def drone(count, chord, wobble_hz):
    samples = []
    for i in range(count):
        t = i / RATE
        level = 0.75 + 0.25 * math.sin(2 * math.pi * wobble_hz * t)
        value = sum(math.sin(2 * math.pi * hz * t) for hz in chord) / len(chord)
        samples.append(value * level)
    return samples


def silence(count):
    return [0.0] * count


RECIPES = {"tone": tone, "sweep": sweep, "chime": chime, "noise": noise, "drone": drone, "silence": silence}


def render(seconds, recipe, parameters):
    count = int(seconds * RATE)
    samples = RECIPES[recipe](count, *parameters)
    frames = bytearray()
    for i, value in enumerate(samples):
        level = max(-1.0, min(1.0, value * PEAK * envelope(i, count)))
        frames += struct.pack("<h", int(round(level * 32767)))
    return bytes(frames)


def write_wav(path, frames):
    """Writes the file only when its bytes change."""
    temporary = path + ".tmp"
    with wave.open(temporary, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    with open(temporary, "rb") as made:
        new = made.read()
    old = None
    if os.path.exists(path):
        with open(path, "rb") as existing:
            old = existing.read()
    if old == new:
        os.remove(temporary)
        return False
    os.replace(temporary, path)
    return True


def main(argv):
    default_out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="folder for the WAV files")
    parser.add_argument("--stamp", help="file touched once every sound is written (for the build)")
    options = parser.parse_args(argv)
    os.makedirs(options.out, exist_ok=True)
    changed = 0
    for name, (seconds, recipe, parameters) in sorted(SOUNDS.items()):
        if write_wav(os.path.join(options.out, name + ".wav"), render(seconds, recipe, parameters)):
            changed += 1
            print("wrote", name + ".wav")
    print(f"{len(SOUNDS)} sounds, {changed} written")
    if options.stamp:
        with open(options.stamp, "w") as stamp:
            stamp.write(f"{len(SOUNDS)} sounds\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
