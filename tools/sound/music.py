"""The music: each track is one loop built from whole periods.

Every held tone has a whole number of cycles in the loop, noise is filtered
circularly, notes that ring past the end come round to the start and the room
is a circular convolution, so the last sample runs straight into the first.
A track's recipe (see sounds.py) gives its key, tempo, drone, pulse, melody
and textures; `compose` turns it into samples.
"""

import numpy as np

import dsp

SCALES = {
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "major": [0, 2, 4, 5, 7, 9, 11],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}


def semitone(scale, degree):
    steps = SCALES[scale]
    return steps[degree % len(steps)] + 12 * (degree // len(steps))


def drone(n, root, scale, chord, rng, level=1.0, shimmer=0.0, breath=2):
    """Held chord tones, each a slightly beating pair, breathing slowly in and out."""
    out = np.zeros(n)
    index = np.arange(n) / n
    for i, degree in enumerate(chord):
        hz = dsp.periodic(dsp.note_hz(root, semitone(scale, degree)), n)
        cycles = round(hz * n / dsp.RATE)
        tone = np.zeros(n)
        for k, amp in ((1, 1.0), (2, 0.35 + shimmer), (3, 0.12 + shimmer * 0.6), (4, 0.05 + shimmer * 0.3)):
            for beat in (0, 1 + i % 2):  # the pair beats a whole number of times per loop
                tone += amp * np.sin(2 * np.pi * (k * cycles + beat * k) * index + rng.uniform(0, 2 * np.pi))
        lfo = 0.65 + 0.35 * np.sin(2 * np.pi * (breath + i % 2) * index + rng.uniform(0, 2 * np.pi))
        out += tone * lfo / (1 + i * 0.3)
    return level * out / max(1, len(chord))


def wind(n, rng, hz=400.0, q=1.2, level=0.3, gusts=3):
    """Air moving through the corridors: band-passed noise, louder and softer in gusts."""
    air = dsp.lowpass(dsp.bandpass(rng.standard_normal(n), hz, q, loop=True), hz * 1.5, order=4, loop=True)
    air /= np.std(air) + 1e-12
    index = np.arange(n) / n
    gust = 0.55 + 0.45 * np.sin(2 * np.pi * gusts * index + rng.uniform(0, 2 * np.pi)) ** 2
    return level * 0.25 * air * gust


def drips(n, rng, count, level=0.3):
    """Water dripping somewhere in the dark."""
    out = np.zeros(n)
    for _ in range(count):
        length = dsp.samples(0.12)
        hz = rng.uniform(900.0, 1700.0)
        drop = dsp.glide(length, hz, hz * 1.8) * dsp.decay(length, 0.025)
        dsp.place(out, drop * rng.uniform(0.5, 1.0), rng.integers(0, n), loop=True)
    return level * out


def pulse_sound(kind, hz, rng):
    if kind == "heart":
        beat = dsp.thump(dsp.samples(0.3), hz * 2.2, hz, tau=0.09)
        second = dsp.thump(dsp.samples(0.3), hz * 2.0, hz * 0.9, tau=0.08) * 0.7
        return dsp.place(np.concatenate([beat, np.zeros(dsp.samples(0.3))]), second, dsp.samples(0.2))
    if kind == "toll":
        return dsp.bell(dsp.samples(4.0), hz, rng, tau=1.8) * 0.8
    return dsp.thump(dsp.samples(0.8), hz * 1.8, hz, tau=0.25)  # "thud": a soft, distant blow


def melody_notes(motif):
    """'0 - 2 . 4' : scale degrees on a grid; '-' holds the note before, '.' is a rest."""
    notes, tokens = [], motif.split()
    for step, token in enumerate(tokens):
        if token == "-":
            if notes:
                notes[-1][2] += 1
        elif token != ".":
            notes.append([step, int(token), 1])
    return notes, len(tokens)


def tremolo(n, root, scale, chord, rng, rate, level):
    """Trembling high strings for danger: a held cluster, pulsing at a whole number of beats per loop."""
    out = np.zeros(n)
    index = np.arange(n) / n
    cycles = max(1, round(rate * n / dsp.RATE))
    shake = 0.5 + 0.5 * np.sin(2 * np.pi * cycles * index) ** 2
    for degree in chord:
        hz = dsp.periodic(dsp.note_hz(root, semitone(scale, degree)), n)
        c = round(hz * n / dsp.RATE)
        saw = sum(np.sin(2 * np.pi * k * c * index) / k for k in range(1, 8))
        out += dsp.lowpass(saw, 2200.0, loop=True)
    return level * out * shake / max(1, len(chord))


def compose(name, n, recipe):
    rng = dsp.random_for(name)
    root, scale, bpm = recipe["root"], recipe["scale"], recipe["bpm"]
    beat = 60.0 / bpm * dsp.RATE
    out = drone(n, root / 2, scale, recipe["chord"], rng, recipe.get("drone", 1.0), recipe.get("shimmer", 0.0),
                recipe.get("breath", 2))
    if "wind" in recipe:
        out += wind(n, rng, *recipe["wind"])
    if "drips" in recipe:
        out += drips(n, rng, *recipe["drips"])
    if "tremolo" in recipe:
        chord, rate, level = recipe["tremolo"]
        out += tremolo(n, root * 2, scale, chord, rng, rate, level)
    if "pulse" in recipe:
        kind, every, level, degree = recipe["pulse"]
        hz = dsp.note_hz(root / 4 if kind in ("heart", "thud") else root / 2, semitone(scale, degree))
        sound = pulse_sound(kind, hz, rng)
        at = 0.0
        while at < n - 1:
            dsp.place(out, sound * level * rng.uniform(0.85, 1.0), at, loop=True)
            at += every * beat
    if "melody" in recipe:
        instrument, motif, octave, level = recipe["melody"]
        play = dsp.INSTRUMENTS[instrument]
        notes, steps = melody_notes(motif)
        step = n / steps
        for at, degree, held in notes:
            hz = dsp.note_hz(root * 2 ** octave, semitone(scale, degree))
            length = int(step * held + (dsp.samples(2.5) if instrument not in ("hum", "bowed") else 0))
            sound = play(length, hz, rng) * level * rng.uniform(0.8, 1.0)
            dsp.place(out, sound, int(at * step), loop=True)
    room, mix = recipe.get("room", (2.5, 0.35))
    return dsp.reverb(out, rng, length=room, mix=mix, damping=recipe.get("damping", 2500.0), loop=True)


def loop_seconds(bpm, beats):
    """How long a loop of whole beats lasts."""
    return beats * 60.0 / bpm
