"""The sound effects: one function per kind of sound, (n, rng, **options) -> samples.

They are built from noise through filters, struck resonators (dsp.metal,
dsp.partials), envelopes and pitch glides, then put in a small stone room.
The table in sounds.py says which function and options make each name.
"""

import numpy as np

import dsp
from dsp import samples


def _at(n, sound, start, out=None):
    out = np.zeros(n) if out is None else out
    return dsp.place(out, sound, samples(start))


# The interface: short, soft and dry, so they sit under the horror.

def ui_click(n, rng, hz=1800.0, body=220.0):
    """A muted tap, like a fingernail on stone."""
    tap = dsp.click(n, rng, hz, tau=0.006, q=1.2)
    tone = dsp.sine(n, body) * dsp.decay(n, 0.025)
    return tap + 0.5 * tone


def ui_back(n, rng, hz=1200.0):
    """A softer, falling tap for cancelling."""
    tap = dsp.click(n, rng, hz, tau=0.008, q=1.0)
    tone = dsp.glide(n, 330.0, 200.0) * dsp.decay(n, 0.04)
    return 0.8 * tap + 0.6 * tone


def glass_notes(n, rng, notes, gap, tau=0.8, room=0.35):
    """Cold glassy bell notes one after another: messages, item pick-ups, the clear stinger."""
    out = np.zeros(n)
    for i, hz in enumerate(notes):
        length = n - samples(i * gap)
        if length <= 0:
            break
        note = dsp.partials(length, hz, [1, 2.01, 3.9, 5.1], [1, 0.4, 0.15, 0.08],
                            [tau, tau * 0.5, tau * 0.25, tau * 0.15], rng)
        _at(n, note * (0.85 ** i), i * gap, out)
    return dsp.reverb(out, rng, length=1.2, mix=room)


def toll(n, rng, hz=98.0, second=None, tau=2.0):
    """A deep bell far away, for chapter cards and the start."""
    out = dsp.bell(n, hz, rng, tau=tau)
    if second:
        out += 0.6 * dsp.bell(n, hz * second, rng, tau=tau * 0.8)
    swell = dsp.bandpass(dsp.noise(n, rng), 300.0, 0.8) * dsp.swell(n, 0.05, n / dsp.RATE * 0.8) * 0.15
    return dsp.reverb(out + swell, rng, length=2.5, mix=0.45, damping=1800.0)


def start_gate(n, rng):
    """The game starts: a rush of air into an iron clang that rings out."""
    rush = dsp.swept_bandpass(dsp.noise(n, rng), np.geomspace(200.0, 1500.0, n), q=2.0)
    rush *= dsp.swell(n, 0.35, 0.85 * n / dsp.RATE) * 0.5
    clang = dsp.metal(n - samples(0.25), rng, 80.0, count=14, spread=9.0, tau=0.6, brightness=0.85)
    blow = dsp.thump(n - samples(0.25), 90.0, 40.0, tau=0.25)
    out = rush + _at(n, clang + blow, 0.25)
    return dsp.reverb(out, rng, length=2.0, mix=0.4, damping=2200.0)


def game_over(n, rng):
    """A low blow, then a dissonant cluster sinking into the dark."""
    blow = dsp.thump(n, 80.0, 32.0, tau=0.35) + 0.4 * dsp.lowpass(dsp.noise(n, rng) * dsp.decay(n, 0.08), 500.0)
    cluster = np.zeros(n)
    for hz in (110.0, 116.5, 155.6, 164.8):
        cluster += dsp.bowed(n, hz, rng, brightness=900.0)
    t = dsp.seconds(n)
    sink = np.exp(-t / 1.4)
    cluster = dsp.lowpass(cluster, 1400.0) * sink * 0.35
    return dsp.reverb(blow + cluster, rng, length=2.8, mix=0.45, damping=1600.0)


def clear_stinger(n, rng):
    """A chapter is cleared: a cold rising arpeggio that ends on a held, hopeful note."""
    return glass_notes(n, rng, [392.0, 466.2, 587.3, 784.0], 0.16, tau=1.0, room=0.45)


def rise(n, rng, start=120.0, end=480.0):
    """Fear rising: a swell of strings and breath climbing in pitch, with the heart under it."""
    tone = dsp.glide(n, start, end, curve=1.4) + 0.5 * dsp.glide(n, start * 1.06, end * 1.06, curve=1.4)
    tone = dsp.lowpass(tone, 2500.0) * dsp.swell(n, 0.5 * n / dsp.RATE, 0.12)
    breath = dsp.swept_bandpass(dsp.noise(n, rng), np.geomspace(400.0, 2500.0, n), 3.0)
    breath *= dsp.swell(n, 0.6 * n / dsp.RATE, 0.1) * 0.5
    beat = _at(n, dsp.thump(samples(0.25), 90.0, 45.0, tau=0.07), 0.0)
    beat = _at(n, dsp.thump(samples(0.25), 90.0, 45.0, tau=0.07), 0.45, beat)
    return 0.6 * tone + breath + 0.8 * beat


def relief(n, rng):
    """Calm comes back: a soft, slow falling pair of glass notes over a breath out."""
    out = glass_notes(n, rng, [659.3, 523.3, 392.0], 0.22, tau=0.9, room=0.5)
    breath = dsp.lowpass(dsp.noise(n, rng), 900.0) * dsp.swell(n, 0.1, 0.7) * 0.15
    return out + breath


def whoosh(n, rng, low=300.0, high=1200.0):
    """A soft rush of air, for turning to another view."""
    centre = np.concatenate([np.geomspace(low, high, n // 2), np.geomspace(high, low, n - n // 2)])
    return dsp.swept_bandpass(dsp.noise(n, rng), centre, q=1.5) * dsp.swell(n, 0.35 * n / dsp.RATE,
                                                                             0.5 * n / dsp.RATE)


def tick(n, rng, hz=2600.0):
    """A small dry tick, like a typewriter key or a button of bone."""
    tap = dsp.click(n, rng, hz, tau=0.003, q=2.0)
    ring = dsp.partials(n, hz * 0.9, [1, 1.7], [0.3, 0.1], [0.012, 0.008], rng)
    return tap + ring


# The body and the heart.

def heartbeat(n, rng, beats=2):
    """Lub-dub, `beats` times in the clip, spaced evenly so the loop keeps time."""
    out = np.zeros(n)
    period = n // beats
    for k in range(beats):
        lub = dsp.thump(samples(0.22), 70.0, 38.0, tau=0.06, drop=0.02)
        dub = dsp.thump(samples(0.2), 85.0, 45.0, tau=0.05, drop=0.015) * 0.65
        dsp.place(out, lub, k * period, loop=True)
        dsp.place(out, dub, k * period + samples(0.17), loop=True)
    return dsp.lowpass(dsp.soft_limit(out * 2.0, 1.5), 320.0, loop=True)  # rounded over, so a phone can play it


def blow(n, rng, hz=90.0, grit=0.5):
    """A hit on a body: a low thump and the slap of cloth."""
    body = dsp.thump(n, hz * 2.0, hz * 0.6, tau=0.09)
    slap = dsp.lowpass(dsp.noise(n, rng), 1800.0) * dsp.decay(n, 0.02, attack=0.0005) * grit
    return dsp.reverb(body + slap, rng, length=0.6, mix=0.2)


def damage(n, rng):
    """Hurt and afraid: a jolt, a low distorted thud and a ringing in the ears."""
    jolt = dsp.soft_limit(dsp.thump(n, 140.0, 40.0, tau=0.18) * 2.5, 2.0)
    grit = dsp.bandpass(dsp.noise(n, rng), 500.0, 0.8) * dsp.decay(n, 0.1) * 1.2
    ring = dsp.sine(n, 3100.0) * dsp.swell(n, 0.05, 0.4) * 0.06
    return jolt + grit + ring


def fall(n, rng):
    """A body falls to the stone floor: a heavy thud and a scuff."""
    thud = dsp.thump(n, 100.0, 35.0, tau=0.22) + dsp.lowpass(dsp.noise(n, rng) * dsp.decay(n, 0.05), 600.0)
    scuff = _at(n, dsp.bandpass(dsp.noise(samples(0.25), rng), 1500.0, 1.0) * dsp.swell(samples(0.25), 0.02, 0.2),
                0.12) * 0.4
    return dsp.reverb(thud + scuff, rng, length=1.2, mix=0.3)


def footsteps(n, rng, steps=3, gap=0.3):
    """Slow steps on wet stone, heel then sole, with the corridor answering."""
    out = np.zeros(n)
    for k in range(steps):
        length = samples(0.18)
        heel = dsp.lowpass(dsp.noise(length, rng), 900.0) * dsp.decay(length, 0.012, attack=0.001)
        heel += 0.6 * dsp.thump(length, 120.0, 60.0, tau=0.03)
        sole = dsp.bandpass(dsp.noise(length, rng), 2200.0, 1.5) * dsp.decay(length, 0.02, attack=0.003) * 0.35
        step = heel + _at(length, sole, 0.03)
        _at(n, step * rng.uniform(0.8, 1.0), k * gap + rng.uniform(0.0, 0.02), out)
    return dsp.echo(dsp.reverb(out, rng, length=0.8, mix=0.12), 0.11, feedback=0.2, repeats=3)


# Metal: locks, keys, doors, chains.

def key_turn(n, rng):
    """A key in an old lock: the scrape of the bit, then the bolt clacking over."""
    scrape = dsp.bandpass(dsp.noise(n, rng), 3500.0, 3.0) * dsp.swell(n, 0.02, 0.1) * (dsp.seconds(n) < 0.12) * 0.3
    first = dsp.metal(n, rng, 1900.0, count=8, spread=3.0, tau=0.05) + dsp.click(n, rng, 4000.0, tau=0.002)
    clack = dsp.metal(n, rng, 700.0, count=10, spread=5.0, tau=0.08) + dsp.click(n, rng, 2500.0, tau=0.003)
    return scrape + _at(n, first * 0.6, 0.05) + _at(n, clack, 0.17)


def latch(n, rng, hz=2400.0, gap=0.05):
    """A small catch of metal: click-clack."""
    a = dsp.metal(n, rng, hz, count=6, spread=3.0, tau=0.03) + dsp.click(n, rng, hz * 1.5, tau=0.002)
    b = dsp.metal(n, rng, hz * 0.7, count=6, spread=3.0, tau=0.04) + dsp.click(n, rng, hz, tau=0.002)
    return a * 0.7 + _at(n, b, gap)


def padlock(n, rng):
    """A heavy padlock knocking against iron: a dull clack and a short ring."""
    knock = dsp.metal(n, rng, 520.0, count=12, spread=6.0, tau=0.12) + dsp.click(n, rng, 2000.0, tau=0.003)
    rattle = _at(n, dsp.metal(samples(0.2), rng, 900.0, count=6, spread=3.0, tau=0.04), 0.09) * 0.5
    return dsp.reverb(knock + rattle, rng, length=0.8, mix=0.25)


def chain(n, rng, links=9, span=0.45, weight=1.0, drag=0.0):
    """Links knocking on links and on the bars, getting quieter; `drag` scrapes them along the floor."""
    out = np.zeros(n)
    times = np.sort(rng.uniform(0.0, span, links)) ** 1.1
    for i, at in enumerate(times):
        length = n - samples(at)
        if length <= 0:
            continue
        link = dsp.metal(length, rng, rng.uniform(900.0, 2000.0) / weight, count=7, spread=4.0, tau=0.07 * weight)
        link += dsp.click(length, rng, 3500.0, tau=0.002) * 0.5
        _at(n, link * np.exp(-i / (links * 0.7)) * rng.uniform(0.6, 1.0), at, out)
    if drag:
        scrape = dsp.bandpass(dsp.noise(n, rng), 600.0, 1.0) * dsp.swell(n, 0.1, 0.5)
        scrape *= 1.0 + 0.6 * dsp.crackle(n, rng, rate=60.0, hz=1500.0)
        out += scrape * drag
    return dsp.reverb(out, rng, length=1.4, mix=0.3)


def iron_door(n, rng):
    """A heavy iron door: hinges groaning, then the clang of it meeting the frame."""
    creak_len = samples(0.6)
    t = dsp.seconds(creak_len)
    rate = 35.0 + 25.0 * np.sin(2 * np.pi * 1.3 * t) ** 2  # the hinge catches and slips
    pulses = (np.sin(2 * np.pi * np.cumsum(rate) / dsp.RATE) > 0.96).astype(float)
    creak = dsp.bandpass(pulses - pulses.mean(), 700.0, 6.0) + 0.5 * dsp.bandpass(pulses - pulses.mean(), 1500.0, 8.0)
    creak *= dsp.swell(creak_len, 0.1, 0.15)
    clang = dsp.metal(n - samples(0.55), rng, 95.0, count=16, spread=12.0, tau=0.5, brightness=0.85)
    clang += dsp.thump(n - samples(0.55), 110.0, 50.0, tau=0.15) * 0.8
    out = _at(n, creak * 0.5, 0.0) + _at(n, clang, 0.55)
    return dsp.reverb(out, rng, length=2.0, mix=0.35, damping=2200.0)


def lid(n, rng, hz=260.0):
    """A metal lid lifted and set down: a scrape and a clunk."""
    scrape = dsp.bandpass(dsp.noise(n, rng), 1800.0, 2.0) * dsp.swell(n, 0.05, 0.25) * (dsp.seconds(n) < 0.25) * 0.4
    clunk = dsp.metal(n, rng, hz, count=10, spread=5.0, tau=0.1) + dsp.thump(n, 150.0, 70.0, tau=0.05) * 0.5
    return scrape + _at(n, clunk, 0.22)


def saw_metal(n, rng, strokes=4):
    """A saw on iron bars: rasping strokes back and forth, the bar singing under them."""
    stroke = n // strokes
    t = dsp.seconds(n)
    phase = (np.arange(n) % stroke) / stroke
    push = np.sin(np.pi * phase) ** 0.7
    teeth = 120.0 + 80.0 * push  # the teeth catch faster mid-stroke
    rasp = (np.sin(2 * np.pi * np.cumsum(teeth) / dsp.RATE) > 0.6).astype(float)
    rasp = dsp.bandpass(rasp - rasp.mean(), 2500.0, 1.5) + 0.4 * dsp.bandpass(dsp.noise(n, rng), 4000.0, 2.0)
    sing = dsp.partials(n, 1400.0, [1, 2.7, 4.1], [1, 0.5, 0.3], [3.0, 2.0, 1.0], rng) * 0.15
    return (rasp * push + sing * (0.6 + 0.4 * np.sin(2 * np.pi * strokes / (n / dsp.RATE) * t))) * dsp.swell(n, 0.05, 0.2)


def twist_wire(n, rng):
    """Thin wire twisted round iron: scratchy squeaks and little ticks."""
    t = dsp.seconds(n)
    centre = 2500.0 + 1200.0 * np.sin(2 * np.pi * 2.2 * t)
    scratch = dsp.swept_bandpass(dsp.noise(n, rng), centre, q=8.0)
    grip = np.clip(np.sin(2 * np.pi * 3.0 * t), 0, 1) ** 2
    ticks = dsp.crackle(n, rng, rate=25.0, hz=5000.0) * 0.5
    return (scratch * grip + ticks) * dsp.swell(n, 0.05, 0.2)


def screw(n, rng, turns=6):
    """A screw turned in its hole: a ratchet of small clicks with a squeak."""
    out = np.zeros(n)
    for k in range(turns):
        at = (k + 0.3) * (n / dsp.RATE) / (turns + 1)
        _at(n, dsp.metal(samples(0.06), rng, 2200.0, count=5, spread=2.5, tau=0.015) * rng.uniform(0.6, 1.0), at, out)
    squeak = dsp.glide(n, 1800.0, 1500.0) * dsp.swell(n, 0.2, 0.3) * 0.08
    return out + squeak


def coins(n, rng, count=3):
    """Small bright metal falling on stone: ちゃりん."""
    out = np.zeros(n)
    for k in range(count):
        at = k * 0.06 + rng.uniform(0, 0.02)
        _at(n, dsp.metal(n, rng, rng.uniform(2600.0, 3600.0), count=6, spread=2.2, tau=0.25) * 0.8 ** k, at, out)
    return out


def cut(n, rng):
    """Cutting through cable: a hard metallic snip and a sprung recoil."""
    snip = dsp.click(n, rng, 3000.0, tau=0.004) + dsp.metal(n, rng, 1300.0, count=8, spread=4.0, tau=0.06)
    recoil = dsp.partials(n, 420.0, [1, 2.3, 3.9], [1, 0.5, 0.2], [0.12, 0.08, 0.05], rng) * 0.5
    return snip + _at(n, recoil, 0.03)


def kick_metal(n, rng):
    """A kick against an iron door: a boot's thud and the door rattling."""
    thud = dsp.thump(n, 120.0, 55.0, tau=0.08) + dsp.lowpass(dsp.noise(n, rng), 900.0) * dsp.decay(n, 0.02) * 0.6
    rattle = dsp.metal(n, rng, 310.0, count=12, spread=8.0, tau=0.12) * 0.5
    return thud + rattle


# Water.

def splash(n, rng, size=1.0):
    """Something heavy going into deep water: a low plop, the splash and bubbles rising."""
    plop = dsp.glide(n, 140.0 / size, 320.0 / size) * dsp.decay(n, 0.06)
    spray = dsp.lowpass(dsp.noise(n, rng), 2500.0) * dsp.swell(n, 0.01, 0.6 * n / dsp.RATE) * dsp.decay(n, 0.18)
    return dsp.reverb(plop + 0.8 * spray + 0.5 * _at(n, dsp.bubbles(n, rng, 10), 0.1), rng, length=1.2, mix=0.3)


def drop(n, rng):
    """A drop of water falling into a puddle, and a smaller one after."""
    out = np.zeros(n)
    for at, hz, level in ((0.0, 1100.0, 1.0), (0.22, 1500.0, 0.5)):
        length = samples(0.15)
        plink = dsp.glide(length, hz, hz * 2.0) * dsp.decay(length, 0.03)
        _at(n, plink * level, at, out)
    return dsp.reverb(out, rng, length=1.5, mix=0.4)


def water_flow(n, rng):
    """Water running and gurgling over stone; it loops without a seam."""
    rush = dsp.lowpass(rng.standard_normal(n), 1200.0, loop=True)
    rush /= np.std(rush) + 1e-12
    out = 0.3 * rush + 0.03 * dsp.highpass(rng.standard_normal(n), 3500.0, loop=True)
    for _ in range(18):
        length = samples(rng.uniform(0.03, 0.1))
        hz = rng.uniform(250.0, 1000.0)
        dsp.place(out, dsp.glide(length, hz, hz * 1.8) * dsp.decay(length, length / dsp.RATE / 3) * 0.6,
                  rng.integers(0, n), loop=True)
    return out


def motor(n, rng, hz=22.0, roughness=0.3):
    """A small outboard motor: firing pulses, the exhaust's rattle and water slapping; it loops."""
    index = np.arange(n) / n
    cycles = max(1, round(hz * n / dsp.RATE))
    firing = np.clip(np.sin(2 * np.pi * cycles * index), 0, 1) ** 12
    engine = dsp.bandpass(firing - firing.mean(), 160.0, 0.7, loop=True)
    rattle = dsp.bandpass(rng.standard_normal(n), 1500.0, 1.0, loop=True) * (0.3 + firing) * roughness * 0.3
    lap = dsp.lowpass(rng.standard_normal(n), 500.0, loop=True) * 0.15
    return engine * 2.0 + rattle + lap


def rumble(n, rng):
    """Deep rumbling of stone and water, building up."""
    low = dsp.lowpass(dsp.noise(n, rng), 140.0, order=3)
    low /= np.std(low) + 1e-12
    grind = dsp.bandpass(dsp.noise(n, rng), 350.0, 1.0) * 0.3
    return (low * 0.5 + grind) * dsp.swell(n, 0.8, 0.6)


# Hands, paper, stone.

def rustle(n, rng, hz=3000.0):
    """Paper or cloth: a crackly band of noise in small grains."""
    grains = np.abs(dsp.lowpass(dsp.noise(n, rng), 40.0)) * 8.0
    return dsp.bandpass(dsp.noise(n, rng), hz, 0.8) * np.clip(grains, 0, 1) * dsp.swell(n, 0.02, 0.1)


def stab(n, rng):
    """A blade into something soft: ザクッ."""
    crunch = dsp.bandpass(dsp.noise(n, rng), 1200.0, 1.0) * dsp.decay(n, 0.05, attack=0.001)
    return crunch + dsp.thump(n, 160.0, 80.0, tau=0.06) * 0.6


def snap(n, rng, hz=2200.0):
    """Something hard breaking: パキン, a crack and a short bright ring."""
    crack = dsp.click(n, rng, hz, tau=0.003, q=0.8) * 1.5
    ring = dsp.partials(n, hz * 0.8, [1, 2.6, 4.3], [1, 0.5, 0.25], [0.06, 0.04, 0.02], rng) * 0.5
    return crack + ring


def spark(n, rng):
    """A short electric snap: ばちっ, a blue flash."""
    crack = dsp.click(n, rng, 3500.0, tau=0.004, q=0.7) * 1.5
    buzz = sum(np.sin(2 * np.pi * 60.0 * k * dsp.seconds(n)) / k for k in range(1, 12)) * dsp.decay(n, 0.06) * 0.3
    return crack + dsp.crackle(n, rng, rate=150.0, hz=3000.0) * dsp.decay(n, 0.08) + buzz


def electric(n, rng):
    """Electricity through water: the mains' buzz in bursts and sparks crackling."""
    t = dsp.seconds(n)
    buzz = sum(np.sin(2 * np.pi * 50.0 * k * t + k) / k ** 0.8 for k in range(1, 20))
    buzz = dsp.soft_limit(buzz * 0.6, 2.0)
    bursts = np.clip(dsp.lowpass(dsp.noise(n, rng), 12.0) * 20.0 + 0.3, 0, 1)
    sparks = dsp.crackle(n, rng, rate=220.0, hz=3500.0) * 2.0
    return (buzz * 0.35 * bursts + sparks * bursts) * dsp.swell(n, 0.01, 0.3)


def stone_slab(n, rng, hz=300.0):
    """Stone dragged over stone: a low grinding with grit."""
    grind = dsp.bandpass(dsp.noise(n, rng), hz, 1.5)
    grit = dsp.crackle(n, rng, rate=120.0, hz=2000.0) * 0.4
    return (grind + grit) * dsp.swell(n, 0.05, 0.2) + _at(n, dsp.thump(samples(0.3), 90.0, 50.0, tau=0.08) * 0.6,
                                                           n / dsp.RATE - 0.3)


def stone_step(n, rng):
    """Fingers find a stone step: a scrape and a dull knock."""
    scrape = dsp.bandpass(dsp.noise(n, rng), 2000.0, 1.0) * dsp.swell(n, 0.03, 0.15) * (dsp.seconds(n) < 0.2) * 0.4
    knock = dsp.thump(n, 200.0, 90.0, tau=0.05) + dsp.click(n, rng, 1200.0, tau=0.006)
    return dsp.reverb(scrape + _at(n, knock, 0.15), rng, length=1.0, mix=0.3)


def heavy_drop(n, rng):
    """Something heavy dropped on the stone floor: ゴトン."""
    hit = dsp.thump(n, 130.0, 55.0, tau=0.12) + dsp.metal(n, rng, 240.0, count=8, spread=4.0, tau=0.08) * 0.4
    second = dsp.thump(n, 110.0, 50.0, tau=0.08) * 0.5
    return dsp.reverb(hit + _at(n, second, 0.14), rng, length=1.2, mix=0.3)


def suction(n, rng):
    """A lid lifted off a tank of water: a wet pop, rising."""
    pop = dsp.glide(n, 250.0, 900.0, curve=0.6) * dsp.decay(n, 0.06)
    wet = dsp.swept_bandpass(dsp.noise(n, rng), np.geomspace(500.0, 2500.0, n), q=4.0) * dsp.decay(n, 0.08)
    return pop + wet * 0.6


def sizzle(n, rng):
    """Hot metal on wax: sizzling and spitting."""
    hiss = dsp.highpass(dsp.noise(n, rng), 4000.0) * 0.4
    spit = dsp.crackle(n, rng, rate=90.0, hz=2500.0)
    return (hiss + spit) * dsp.swell(n, 0.05, 0.4)


def searchlight(n, rng):
    """A searchlight switching on: a heavy relay clack and the lamp's hum rising."""
    clack = dsp.metal(n, rng, 450.0, count=10, spread=5.0, tau=0.06) + dsp.click(n, rng, 2500.0, tau=0.003)
    t = dsp.seconds(n)
    hum = sum(np.sin(2 * np.pi * 100.0 * k * t) / k for k in range(1, 8)) * np.clip(t / 0.5, 0, 1) * 0.25
    return clack + _at(n, hum * dsp.swell(n, 0.05, 0.2), 0.05)


# Guns and the worst moments: sudden, loud, then the silence after.

def shot(n, rng, crack=1.0, boom=60.0, tail=0.6):
    """A gunshot: a sharp crack, a low boom and the room's echo."""
    bang = dsp.click(n, rng, 2500.0, tau=0.006, q=0.5) * 4.0 * crack
    bang += dsp.thump(n, boom * 2.5, boom, tau=0.08) * 1.0
    bang += dsp.lowpass(dsp.noise(n, rng), 3000.0) * dsp.decay(n, 0.03) * 0.8
    return dsp.echo(dsp.reverb(bang, rng, length=tail * 2, mix=0.25), 0.16, 0.25, 3)


def burst(n, rng, rate=11.0):
    """A machine gun: shots in a rapid, slightly uneven burst."""
    out = np.zeros(n)
    length = samples(0.12)
    k, at = 0, 0.0
    while at < n / dsp.RATE - 0.35:
        single = dsp.click(length, rng, 2500.0, tau=0.005, q=0.5) * 1.5 + dsp.thump(length, 160.0, 70.0, tau=0.04)
        _at(n, single * rng.uniform(0.75, 1.0), at, out)
        k += 1
        at = k / rate + rng.uniform(-0.008, 0.008)
    return dsp.reverb(out, rng, length=1.2, mix=0.3)


def ricochet(n, rng):
    """A bullet striking iron bars: バチュン, a hard hit and a whine."""
    hit = dsp.click(n, rng, 3000.0, tau=0.004, q=0.6) * 1.5 + dsp.metal(n, rng, 1100.0, count=8, spread=4.0, tau=0.05)
    whine = dsp.glide(n, 2600.0, 1400.0) * dsp.decay(n, 0.08) * 0.4
    return hit + _at(n, whine, 0.02)


def scare(n, rng):
    """The beast out of the dark: a blow, a scraping screech of strings and claws, then it lets go."""
    t = dsp.seconds(n)
    hit = dsp.thump(n, 160.0, 38.0, tau=0.3) * 1.2 + dsp.lowpass(dsp.noise(n, rng), 1500.0) * dsp.decay(n, 0.06)
    screech = np.zeros(n)
    for hz in (740.0, 784.0, 1046.5, 1108.7):
        screech += dsp.glide(n, hz * 1.15, hz * 0.8, curve=0.5)
        screech += 0.5 * dsp.glide(n, hz * 2.3, hz * 1.6, curve=0.5)
    screech = dsp.soft_limit(screech * 0.4, 2.0) * dsp.decay(n, 0.45, attack=0.005)
    claws = dsp.swept_bandpass(dsp.noise(n, rng), 3000.0 - 1800.0 * np.clip(t / 0.8, 0, 1), q=5.0)
    claws *= dsp.crackle(n, rng, rate=40.0, hz=1000.0) * 3.0 + 0.3
    claws *= dsp.decay(n, 0.5)
    return dsp.reverb(hit + 0.5 * screech + 0.5 * claws, rng, length=1.5, mix=0.3)
