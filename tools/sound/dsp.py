"""Instruments and effects for the sound tool: numpy only, no per-sample loops.

Every function takes sample counts at RATE and returns float arrays around
[-1, 1]. Filters work in the frequency domain: `loop=True` filters circularly,
so a loop that was periodic stays periodic; otherwise the signal is padded so
nothing rings round from the end to the start.
"""

import zlib

import numpy as np

RATE = 22050


def seconds(n):
    return np.arange(n) / RATE


def samples(s):
    return int(round(s * RATE))


def clip_length(s):
    """The sample count of a clip of `s` seconds, as the game has always measured its clips."""
    return int(s * RATE)


def random_for(name):
    """The same numbers for the same name on every run."""
    return np.random.default_rng(zlib.crc32(name.encode("utf-8")))


def periodic(hz, n):
    """The nearest frequency that fits a whole number of cycles into n samples."""
    cycles = max(1, round(hz * n / RATE))
    return cycles * RATE / n


# Envelopes.

def decay(n, tau, attack=0.002):
    t = seconds(n)
    rise = np.clip(t / attack, 0.0, 1.0) if attack > 0 else 1.0
    return rise * np.exp(-t / tau)


def swell(n, attack, release):
    """Rises over `attack` seconds, holds, falls over the last `release` seconds."""
    t = seconds(n)
    total = n / RATE
    up = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    down = np.clip((total - t) / max(release, 1e-4), 0.0, 1.0)
    return np.sin(0.5 * np.pi * up) ** 2 * np.sin(0.5 * np.pi * down) ** 2


def ramp_ends(x, fade_in=0.002, fade_out=0.15):
    """Edges of a one-shot go to silence, so it neither starts nor stops on a click; what still
    rings at the end of its length dies away over its last fifth (at most `fade_out` seconds)."""
    n = len(x)
    a, b = min(n // 2, samples(fade_in)), min(n // 5, samples(fade_out))
    y = x.copy()
    if a:
        y[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    if b:
        y[n - b:] *= np.cos(np.linspace(0.0, 0.5 * np.pi, b)) ** 2
    return y


# Filters.

def _spectrum_filter(x, gain, loop):
    n = len(x)
    size = n if loop else int(2 ** np.ceil(np.log2(n + samples(0.5))))
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    y = np.fft.irfft(np.fft.rfft(x, size) * gain(np.maximum(freqs, 1e-3)), size)
    return y[:n]


def lowpass(x, hz, order=2, loop=False):
    return _spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (f / hz) ** (2 * order)), loop)


def highpass(x, hz, order=2, loop=False):
    return _spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (hz / f) ** (2 * order)), loop)


def bandpass(x, hz, q=2.0, loop=False):
    return _spectrum_filter(x, lambda f: 1.0 / np.sqrt(1.0 + (q * (f / hz - hz / f)) ** 2), loop)


def formants(x, peaks, loop=False):
    """A voice-like colour: the sum of resonances (hz, q, gain)."""
    def gain(f):
        return sum(g / np.sqrt(1.0 + (q * (f / hz - hz / f)) ** 2) for hz, q, g in peaks)
    return _spectrum_filter(x, gain, loop)


def swept_bandpass(x, centre, q=4.0):
    """A band-pass whose centre (an array, one value per sample) moves."""
    frame, hop = 1024, 512
    n = len(x)
    count = int(np.ceil(n / hop)) + 1
    padded = np.zeros((count + 1) * hop)
    padded[hop:hop + n] = x
    centres = np.interp(np.arange(count) * hop, np.arange(n), centre)
    window = np.hanning(frame + 1)[:-1]
    starts = np.arange(count) * hop
    frames = padded[starts[:, None] + np.arange(frame)] * window
    freqs = np.maximum(np.fft.rfftfreq(frame, 1.0 / RATE), 1e-3)[None, :]
    hz = centres[:, None]
    gain = 1.0 / np.sqrt(1.0 + (q * (freqs / hz - hz / freqs)) ** 2)
    filtered = np.fft.irfft(np.fft.rfft(frames, axis=1) * gain, frame, axis=1)
    out = np.zeros_like(padded)
    np.add.at(out, starts[:, None] + np.arange(frame), filtered)
    return out[hop:hop + n]


def convolve(x, kernel, loop=False):
    n = len(x)
    if loop:
        size = n
        k = np.zeros(n)
        k[:min(n, len(kernel))] = kernel[:n]
    else:
        size = int(2 ** np.ceil(np.log2(n + len(kernel))))
        k = kernel
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(k, size), size)[:n]


def reverb(x, rng, length=1.6, mix=0.3, damping=3000.0, loop=False):
    """A cold stone room: the dry sound plus a decaying, darkened noise tail."""
    n = samples(length)
    tail = rng.standard_normal(n) * np.exp(-seconds(n) * 6.9 / length)
    tail = lowpass(tail, damping)
    tail[:samples(0.012)] = 0.0  # the first reflection comes a little after the sound
    tail /= np.sqrt(np.sum(tail ** 2)) + 1e-12
    wet = convolve(x, tail, loop)
    return (1.0 - mix) * x + mix * wet


def echo(x, delay, feedback=0.35, repeats=4, loop=False):
    """Distinct repeats, as down a long corridor."""
    y = x.copy()
    d = samples(delay)
    for k in range(1, repeats + 1):
        shifted = np.roll(x, d * k) if loop else np.concatenate([np.zeros(d * k), x])[:len(x)]
        y += lowpass(shifted, 4000.0 / k, loop=loop) * feedback ** k
    return y


# Sources.

def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def sine(n, hz, phase=0.0):
    return np.sin(2 * np.pi * hz * seconds(n) + phase)


def glide(n, start_hz, end_hz, curve=1.0):
    """A sine whose pitch moves from one frequency to another (exponentially when curve is 1)."""
    s = np.linspace(0.0, 1.0, n) ** curve
    hz = start_hz * (end_hz / start_hz) ** s
    return np.sin(2 * np.pi * np.cumsum(hz) / RATE)


def partials(n, hz, ratios, amps, taus, rng=None, attack=0.0005):
    """Decaying partials (modal synthesis): bells, bars, keys, plates."""
    t = seconds(n)[None, :]
    onset = np.clip(t / attack, 0.0, 1.0) if attack > 0 else 1.0
    ratios, amps, taus = (np.asarray(v, dtype=float)[:, None] for v in (ratios, amps, taus))
    phase = rng.uniform(0, 2 * np.pi, (len(ratios), 1)) if rng is not None else 0.0
    f = np.minimum(hz * ratios, RATE * 0.45)
    return np.sum(amps * onset * np.exp(-t / taus) * np.sin(2 * np.pi * f * t + phase), axis=0)


def metal(n, rng, base, count=10, spread=6.0, tau=0.25, brightness=0.7):
    """A struck piece of iron: random inharmonic modes above `base`."""
    ratios = np.sort(rng.uniform(1.0, spread, count))
    ratios[0] = 1.0
    amps = rng.uniform(0.4, 1.0, count) * brightness ** np.arange(count)
    taus = tau * rng.uniform(0.4, 1.0, count) / np.sqrt(ratios)
    return partials(n, base, ratios, amps, taus, rng)


def click(n, rng, hz=3000.0, tau=0.004, q=1.5):
    """A tiny hard transient: a band of noise that dies in milliseconds."""
    return bandpass(noise(n, rng) * decay(n, tau, attack=0.0), hz, q)


def thump(n, start_hz=110.0, end_hz=45.0, tau=0.12, drop=0.04):
    """A low body blow: a sine dropping in pitch, the heart of knocks, falls and beats."""
    t = seconds(n)
    hz = end_hz + (start_hz - end_hz) * np.exp(-t / drop)
    return np.sin(2 * np.pi * np.cumsum(hz) / RATE) * decay(n, tau, attack=0.001)


def crackle(n, rng, rate=80.0, tau=0.003, hz=4000.0):
    """Sparse random impulses, each a little burst: sparks, sizzling, grit."""
    count = max(1, int(rate * n / RATE))
    impulses = np.zeros(n)
    positions = rng.integers(0, n, count)
    np.add.at(impulses, positions, rng.uniform(-1.0, 1.0, count) ** 3)
    grain = noise(samples(tau * 6), rng) * decay(samples(tau * 6), tau, attack=0.0)
    return highpass(convolve(impulses, grain), hz * 0.5)


def bubbles(n, rng, count=12, low=300.0, high=1400.0):
    """Bubbles: short sines that rise in pitch, for water."""
    out = np.zeros(n)
    for _ in range(count):
        length = samples(rng.uniform(0.02, 0.09))
        at = int(rng.integers(0, max(1, n - length)))
        hz = rng.uniform(low, high)
        out[at:at + length] += glide(length, hz, hz * rng.uniform(1.3, 2.2)) * decay(length, length / RATE / 3)
    return out


def place(buffer, sound, at, loop=False):
    """Adds `sound` into `buffer` from sample `at`; in a loop what runs past the end comes round to the start."""
    n = len(buffer)
    at = int(at)
    if not loop:
        end = min(n, at + len(sound))
        if at < end:
            buffer[at:end] += sound[:end - at]
        return buffer
    at %= n
    done = 0
    while done < len(sound):
        part = min(len(sound) - done, n - at)
        buffer[at:at + part] += sound[done:done + part]
        done += part
        at = 0
    return buffer


def soft_limit(x, drive=1.0):
    """Rounds off peaks instead of clipping them."""
    return np.tanh(x * drive) / np.tanh(drive)


# Instruments for the music (notes are placed by the caller).

def note_hz(root, semitones):
    return root * 2.0 ** (semitones / 12.0)


def music_box(n, hz, rng):
    return partials(n, hz, [1, 2.0, 3.01, 5.4], [1, 0.25, 0.18, 0.08], [0.9, 0.5, 0.3, 0.15], rng, attack=0.004)


def bell(n, hz, rng, tau=2.5):
    return partials(n, hz, [0.5, 1, 1.19, 1.5, 2, 2.74, 3.76], [0.35, 1, 0.4, 0.3, 0.35, 0.2, 0.1],
                    np.array([1.6, 1, 0.7, 0.6, 0.45, 0.3, 0.2]) * tau, rng, attack=0.004)


def pluck(n, hz, rng, tau=0.9):
    k = np.arange(1, 9)
    return partials(n, hz, k, 1.0 / k ** 1.3, tau / k ** 0.7, rng) * decay(n, 10.0, attack=0.003)


def felt_piano(n, hz, rng, tau=1.6):
    k = np.arange(1, 7)
    soft = lowpass(partials(n, hz, k * (1 + 0.0004 * k ** 2), 1.0 / k ** 2, tau / k ** 0.5, rng), 1800.0)
    return soft * decay(n, 30.0, attack=0.008)


def hum(n, hz, rng, vibrato=5.0):
    """A low sung 'oo': harmonics through the formants of a voice, with vibrato and a soft swell."""
    t = seconds(n)
    wobble = 1.0 + 0.006 * np.sin(2 * np.pi * vibrato * t) * np.clip(t / 0.4, 0, 1)
    phase = 2 * np.pi * np.cumsum(hz * wobble) / RATE
    k = np.arange(1, 16)[:, None]
    voice = np.sum(np.sin(k * phase[None, :]) / k, axis=0)
    voice = formants(voice, [(320.0, 4.0, 1.0), (800.0, 5.0, 0.35), (2500.0, 6.0, 0.05)])
    return voice * swell(n, min(0.25, n / RATE / 3), min(0.4, n / RATE / 2))


def bowed(n, hz, rng, brightness=1200.0):
    """A slow string-like tone, for pads and the danger tremolo."""
    t = seconds(n)
    phase = 2 * np.pi * np.cumsum(hz * (1 + 0.003 * np.sin(2 * np.pi * 4.5 * t))) / RATE
    k = np.arange(1, 14)[:, None]
    saw = np.sum(np.sin(k * phase[None, :]) / k, axis=0)
    return lowpass(saw, brightness) * swell(n, min(0.3, n / RATE / 3), min(0.5, n / RATE / 2))


INSTRUMENTS = {"music_box": music_box, "bell": bell, "pluck": pluck, "piano": felt_piano, "hum": hum,
               "bowed": bowed}
