"""Checks a synthesised sound before it is written, since nobody listens to the build.

`problems` answers what is wrong with the samples of one sound (an empty list
when nothing is): clipping, silence, a level far from the others, an offset,
clicks at the ends of a one-shot, a seam in a loop, music that is too bright
or out of the loop lengths, and, where a sound's name says what it must be,
its energy in the wrong band.
"""

import numpy as np

import dsp

# Where most of a sound's energy must lie: (lowest Hz, highest Hz, share).
BANDS = {
    "clock": (20.0, 250.0, 0.8),  # a heartbeat is felt more than heard
    "gogogo": (20.0, 600.0, 0.7),
    "boat": (10.0, 800.0, 0.6),
    "tokasu": (2000.0, 11025.0, 0.5),
    "view": (200.0, 2500.0, 0.6),
}
MUSIC_LENGTHS = (20.0, 40.0)
MUSIC_BRIGHTNESS = 2000.0  # Hz: the spectral centre of a dark, slow track stays under it


def band_share(x, low, high):
    power = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1.0 / dsp.RATE)
    return float(np.sum(power[(freqs >= low) & (freqs <= high)]) / (np.sum(power) + 1e-12))


def centroid(x):
    power = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1.0 / dsp.RATE)
    return float(np.sum(freqs * power) / (np.sum(power) + 1e-12))


def seam_problem(x):
    """The jump from the last sample to the first, against the steps the sound takes around it."""
    around = dsp.samples(0.02)
    steps = np.abs(np.diff(np.concatenate([x[-around:], x[:around]])))
    seam = steps[around - 1]
    usual = np.max(np.delete(steps, around - 1))
    if seam > 1.5 * usual + 1e-3:
        return f"the loop clicks at its seam (a step of {seam:.4f} where the sound moves by {usual:.4f})"
    # A loop faded in or out at its ends would be quieter there than anywhere else in it.
    quarter = dsp.samples(0.25)
    levels = np.sqrt(np.mean(x[:len(x) // quarter * quarter].reshape(-1, quarter) ** 2, axis=1))
    if len(levels) > 2 and min(levels[0], levels[-1]) * 2 < np.min(levels[1:-1]):
        return f"the loop fades at its seam ({levels[-1]:.3f} before, {levels[0]:.3f} after)"
    return None


def problems(name, x, entry, target, peak):
    found = []
    if len(x) != dsp.clip_length(entry["seconds"]):
        found.append(f"{len(x)} samples, the recipe asks for {dsp.clip_length(entry['seconds'])}")
    if not np.all(np.isfinite(x)):
        return found + ["samples that are not numbers"]
    top = float(np.max(np.abs(x)))
    if top > peak + 1e-6:
        found.append(f"peaks at {top:.3f}, over the ceiling {peak}")
    if top < 0.05:
        found.append("nearly silent")
    is_music = entry["kind"] == "music"
    level = loudness(x, is_music)
    if not target * 0.4 <= level <= target * 1.05:
        found.append(f"level {level:.3f}, the others sit at {target}")
    if abs(float(np.mean(x))) > (0.01 if entry["loop"] else 0.03):
        found.append(f"an offset of {float(np.mean(x)):.3f}")
    if entry["loop"]:
        if problem := seam_problem(x):
            found.append(problem)
    elif max(abs(x[0]), abs(x[-1])) > 1e-3:
        found.append("starts or ends on a click")
    if is_music:
        if not MUSIC_LENGTHS[0] <= entry["seconds"] <= MUSIC_LENGTHS[1]:
            found.append(f"a loop of {entry['seconds']:.1f} s, music loops last {MUSIC_LENGTHS[0]:.0f} to "
                         f"{MUSIC_LENGTHS[1]:.0f} s")
        if centroid(x) > MUSIC_BRIGHTNESS:
            found.append(f"too bright for the music (centre {centroid(x):.0f} Hz)")
    if name in BANDS:
        low, high, share = BANDS[name]
        if band_share(x, low, high) < share:
            found.append(f"only {band_share(x, low, high):.0%} of its energy between {low:.0f} and {high:.0f} Hz")
    return found


def loudness(x, is_music):
    """How loud a sound seems on a small speaker: its level above the deep bass that a phone
    cannot play; for music over the whole loop, for an effect over its loudest 100 ms."""
    heard = dsp.highpass(x, 150.0, loop=is_music)
    window = dsp.samples(0.1)
    if is_music or len(heard) <= window:
        return float(np.sqrt(np.mean(heard ** 2)))
    return float(np.sqrt(np.max(np.convolve(heard ** 2, np.ones(window) / window, mode="valid"))))
