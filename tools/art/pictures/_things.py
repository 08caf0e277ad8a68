"""Small things held in the hand: how they are lit, shadowed and worn.

A thing is drawn once, by a function of (ctx, rng, worn) in a 100 x 100 design
box; `place_thing` draws it onto a picture at any size, lights it from above
through its own silhouette and lays its soft shadow under it, so an icon and a
close-up come from the same code. `worn` adds the scratches, rust and stains
that only a close-up is big enough to show.
"""

import contextlib
import math

import cairo
import numpy

import paint

DESIGN = 100.0


# --- colour -----------------------------------------------------------------

def mix(a, b, t):
    """The colour t of the way from a to b (alpha from a)."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3)) + (a[3],)


def shade(c, k, alpha=None):
    """c made lighter (k > 0) or darker (k < 0)."""
    target = (1.0, 1.0, 1.0) if k > 0 else (0.0, 0.0, 0.0)
    k = abs(k)
    return tuple(c[i] + (target[i] - c[i]) * k for i in range(3)) + (c[3] if alpha is None else alpha,)


def tone(name, alpha=1.0):
    return paint.colour(name, alpha)


BRASS = mix(mix(tone("paper"), tone("rust"), 0.45), tone("steel"), 0.2)
CRUST = mix(tone("wood"), tone("paper"), 0.45)
DOUGH = mix(tone("paper"), tone("stone_light"), 0.25)
WAX = shade(tone("blood"), -0.25)
INK = tone("shadow")


def source(ctx, c):
    ctx.set_source_rgba(*c)


def linear(ctx, x0, y0, x1, y1, stops):
    gradient = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, c in stops:
        gradient.add_color_stop_rgba(offset, *c)
    ctx.set_source(gradient)


def radial(ctx, x, y, r0, r1, stops):
    gradient = cairo.RadialGradient(x, y, r0, x, y, r1)
    for offset, c in stops:
        gradient.add_color_stop_rgba(offset, *c)
    ctx.set_source(gradient)


# --- shapes -----------------------------------------------------------------

@contextlib.contextmanager
def clipped(ctx, outline):
    """Everything drawn inside stays within outline(ctx)."""
    ctx.save()
    ctx.new_path()
    outline(ctx)
    ctx.clip()
    try:
        yield
    finally:
        ctx.restore()


@contextlib.contextmanager
def turned(ctx, angle, centre=(50, 50)):
    ctx.save()
    ctx.translate(*centre)
    ctx.rotate(angle)
    ctx.translate(-centre[0], -centre[1])
    try:
        yield
    finally:
        ctx.restore()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()


def ellipse(ctx, x, y, rx, ry):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def heart(ctx, x, y, size):
    """A heart centred on (x, y), size wide."""
    s = size / 2
    ctx.move_to(x, y + s * 0.95)
    ctx.curve_to(x - s * 0.35, y + s * 0.6, x - s * 1.05, y + s * 0.2, x - s, y - s * 0.3)
    ctx.curve_to(x - s * 0.95, y - s * 0.85, x - s * 0.3, y - s * 1.0, x, y - s * 0.5)
    ctx.curve_to(x + s * 0.3, y - s * 1.0, x + s * 0.95, y - s * 0.85, x + s, y - s * 0.3)
    ctx.curve_to(x + s * 1.05, y + s * 0.2, x + s * 0.35, y + s * 0.6, x, y + s * 0.95)
    ctx.close_path()


def band(ctx, points, width):
    """A ribbon of the given width along a polyline, as one closed path."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 1)]
        bx, by = points[min(len(points) - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    polygon(ctx, left + right[::-1])


def wavy(start, end, waves, amplitude, steps=40, phase=0.0):
    """Points along a straight line from start to end, waving sideways."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    points = []
    for i in range(steps + 1):
        t = i / steps
        offset = amplitude * math.sin(phase + t * waves * 2 * math.pi)
        points.append((x0 + (x1 - x0) * t + nx * offset, y0 + (y1 - y0) * t + ny * offset))
    return points


def stroke_line(ctx, points, c, width, rng=None, jitter=0.0):
    ctx.new_path()
    if rng is not None and jitter:
        paint.wobbly_line(ctx, points, rng, jitter)
    else:
        ctx.move_to(*points[0])
        for point in points[1:]:
            ctx.line_to(*point)
    source(ctx, c)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


# --- wear -------------------------------------------------------------------

def scratches(ctx, rng, box, count, c, width=0.25, length=(3, 10)):
    x, y, w, h = box
    for _ in range(count):
        sx, sy = x + rng.uniform(0, w), y + rng.uniform(0, h)
        angle = rng.uniform(0, math.pi)
        ln = rng.uniform(*length)
        stroke_line(ctx, [(sx, sy), (sx + math.cos(angle) * ln, sy + math.sin(angle) * ln)],
                    (c[0], c[1], c[2], c[3] * rng.uniform(0.4, 1.0)), width)


def specks(ctx, rng, box, count, c, radius=(0.3, 1.4)):
    x, y, w, h = box
    for _ in range(count):
        source(ctx, (c[0], c[1], c[2], c[3] * rng.uniform(0.3, 1.0)))
        ellipse(ctx, x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(*radius), rng.uniform(*radius))
        ctx.fill()


def blotches(ctx, rng, box, count, c, radius=(3, 12)):
    x, y, w, h = box
    for _ in range(count):
        bx, by, r = x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(*radius)
        radial(ctx, bx, by, 0, r, [(0, c), (1, (c[0], c[1], c[2], 0))])
        ctx.save()
        ctx.translate(bx, by)
        ctx.scale(1, rng.uniform(0.5, 1.2))
        ctx.translate(-bx, -by)
        ctx.arc(bx, by, r, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()


# --- light and shadow through the silhouette ----------------------------------

def _pixels(surface):
    surface.flush()
    return numpy.ndarray((surface.get_height(), surface.get_stride() // 4, 4), dtype=numpy.uint8,
                         buffer=surface.get_data())


def _box_blur(a, r, axis):
    if r < 1:
        return a
    pad = [(0, 0), (0, 0)]
    pad[axis] = (r + 1, r)
    summed = numpy.cumsum(numpy.pad(a, pad), axis=axis)
    n = a.shape[axis]
    high = numpy.take(summed, numpy.arange(2 * r + 1, n + 2 * r + 1), axis=axis)
    low = numpy.take(summed, numpy.arange(0, n), axis=axis)
    return (high - low) / (2 * r + 1)


def blurred(a, r):
    """A soft copy of a (two box passes each way: close to a gaussian)."""
    r = int(round(r))
    for axis in (0, 1):
        a = _box_blur(_box_blur(a, r, axis), r, axis)
    return a


def shifted(a, dx, dy):
    """a moved by (dx, dy) whole pixels, empty where it came from."""
    out = numpy.zeros_like(a)
    h, w = a.shape
    dx, dy = int(dx), int(dy)
    out[max(0, dy):h + min(0, dy), max(0, dx):w + min(0, dx)] = \
        a[max(0, -dy):h - max(0, dy), max(0, -dx):w - max(0, dx)]
    return out


def place_thing(canvas, draw, box, angle=0.0, worn=False, shadow=(0.03, 0.07, 0.04, 0.75), rim=0.55):
    """Draws a thing's design box into box = (x, y, size) of the canvas, lit from above.

    shadow is (dx, dy, blur, opacity) as fractions of the size; rim is how
    strongly the upper edges catch the light.
    """
    x, y, size = box
    w, h = canvas.width, canvas.height
    layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(layer)
    ctx.translate(x, y)
    ctx.scale(size / DESIGN, size / DESIGN)
    with turned(ctx, angle):
        draw(ctx, canvas.random, worn)

    pixels = _pixels(layer)[:, :w]
    colour_part = pixels[:, :, 0:3].astype(numpy.float32)
    alpha = pixels[:, :, 3].astype(numpy.float32) / 255

    # the upper edges catch the light, the lower ones fall into shade
    edge = max(1, int(round(size * 0.015)))
    top = numpy.clip(alpha - shifted(alpha, 0, edge), 0, 1)
    top = blurred(top, max(1, edge // 2)) * alpha
    bottom = numpy.clip(alpha - shifted(alpha, 0, -edge * 2), 0, 1)
    bottom = blurred(bottom, edge) * alpha
    rows = numpy.arange(h, dtype=numpy.float32)[:, None]
    falloff = 1.12 - 0.3 * numpy.clip((rows - y) / size, 0, 1)
    moon = numpy.array(paint.colour("moon")[2::-1], dtype=numpy.float32) * 255  # BGR, as stored
    lit_colour = colour_part * falloff[:, :, None] * (1 - 0.35 * bottom[:, :, None])
    lit_colour += moon * (top * rim)[:, :, None]
    pixels[:, :, 0:3] = numpy.clip(lit_colour, 0, alpha[:, :, None] * 255).astype(numpy.uint8)
    layer.mark_dirty()

    dx, dy, soft, opacity = shadow
    if opacity > 0:
        shade_alpha = blurred(shifted(alpha, size * dx, size * dy), size * soft / 2) * opacity
        shadow_layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        night = numpy.array(paint.colour("night")[2::-1], dtype=numpy.float32) * 255
        target = _pixels(shadow_layer)[:, :w]
        target[:, :, 0:3] = (night * shade_alpha[:, :, None]).astype(numpy.uint8)
        target[:, :, 3] = (shade_alpha * 255).astype(numpy.uint8)
        shadow_layer.mark_dirty()
        canvas.ctx.set_source_surface(shadow_layer, 0, 0)
        canvas.ctx.paint()
    canvas.ctx.set_source_surface(layer, 0, 0)
    canvas.ctx.paint()


# --- torn paper -------------------------------------------------------------

def torn_outline(rng, box, torn_sides, step=14, depth=9):
    """The corners of a sheet, ragged along the torn sides ("top", "right", "bottom", "left")."""
    x, y, w, h = box
    corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    names = ["top", "right", "bottom", "left"]
    points = []
    for i, name in enumerate(names):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 4]
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = (y1 - y0) / length, -(x1 - x0) / length  # outward
        count = max(2, int(length / step))
        rough = depth if name in torn_sides else 1.2
        for k in range(count):
            t = k / count
            inward = rng.uniform(0, rough) * (1 if name in torn_sides else rng.choice((-1, 1)))
            points.append((x0 + (x1 - x0) * t - nx * inward, y0 + (y1 - y0) * t - ny * inward))
    return points


def creases(ctx, rng, box, across, down):
    """Fold lines of a sheet folded across x down times: a dark side and a light side."""
    x, y, w, h = box
    lines = [((x + w * (i + 1) / (across + 1), y), (x + w * (i + 1) / (across + 1), y + h)) for i in range(across)]
    lines += [((x, y + h * (j + 1) / (down + 1)), (x + w, y + h * (j + 1) / (down + 1))) for j in range(down)]
    for (x0, y0), (x1, y1) in lines:
        points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for t in (0, 0.33, 0.66, 1)]
        vertical = x0 == x1
        offset = (1.2, 0) if vertical else (0, 1.2)
        stroke_line(ctx, points, tone("night", 0.22), 1.6, rng, 0.8)
        stroke_line(ctx, [(px + offset[0], py + offset[1]) for px, py in points], tone("mist", 0.2), 1.2)


def cloth_wrap(ctx, rng, box, cloth, worn, turns=4):
    """A strip of cloth wound round a bar lying along x: soft edges, turns slanting across."""
    x, y, w, h = box
    top = [(x + w * i / 8, y + rng.uniform(-1.0, 1.0)) for i in range(9)]
    bottom = [(x + w * i / 8, y + h + rng.uniform(-1.0, 1.0)) for i in range(9)]

    def outline(c):
        polygon(c, top + bottom[::-1])
    linear(ctx, 0, y, 0, y + h, [(0, shade(cloth, 0.2)), (0.5, cloth), (1, shade(cloth, -0.5))])
    outline(ctx)
    ctx.fill()
    with clipped(ctx, outline):
        for i in range(turns + 1):
            x0 = x + w * (i - 0.3) / turns
            stroke_line(ctx, [(x0, y - 1), (x0 + w * 0.45 / turns, y + h / 2), (x0 + w * 0.8 / turns, y + h + 1)],
                        shade(cloth, -0.65, 0.85), 1.4 if worn else 1.8, rng, 0.6)
            stroke_line(ctx, [(x0 + 1.6, y - 1), (x0 + 1.6 + w * 0.45 / turns, y + h / 2)], shade(cloth, 0.3, 0.5), 0.8)
        if worn:
            blotches(ctx, rng, box, 5, tone("night", 0.35), (2, 5))
            for _ in range(20):  # the weave
                fx = x + rng.uniform(0, w)
                stroke_line(ctx, [(fx, y), (fx + rng.uniform(-1, 1), y + h)], tone("night", 0.12), 0.3)
