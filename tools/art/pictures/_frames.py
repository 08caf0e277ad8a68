"""Shared shapes of the interface: iron plates, frames, buttons and lettering.

Every frame is dark iron with a thin cold edge; whatever carries text keeps a
plain, nearly opaque centre, so that the game's own labels stay legible over it.
"""

import math

import cairo
import numpy

import paint
from paint import colour, rgb


def mix(a, b, t):
    """A colour t of the way from a to b."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3)) + (a[3] + (b[3] - a[3]) * t,)


def with_alpha(c, alpha):
    return (c[0], c[1], c[2], alpha)


def grain_box(canvas, box, amount=0.04):
    """Film grain over one rectangle of the surface (an atlas sprite), in local coordinates."""
    ctx = canvas.ctx
    x, y, w, h = box
    dx, dy = ctx.user_to_device(x, y)
    x0, y0 = max(0, int(round(dx))), max(0, int(round(dy)))
    x1, y1 = min(canvas.width, int(round(dx + w))), min(canvas.height, int(round(dy + h)))
    if x1 <= x0 or y1 <= y0:
        return
    canvas.surface.flush()
    stride = canvas.surface.get_stride()
    pixels = numpy.ndarray((canvas.height, stride // 4, 4), dtype=numpy.uint8, buffer=canvas.surface.get_data())
    region = pixels[y0:y1, x0:x1]
    noise = numpy.random.default_rng(canvas.random.getrandbits(32)).normal(0.0, amount * 255, (y1 - y0, x1 - x0, 1))
    alpha = region[:, :, 3:4].astype(numpy.float32)
    shaded = region[:, :, 0:3].astype(numpy.float32) + noise * (alpha / 255)
    region[:, :, 0:3] = numpy.clip(shaded, 0, alpha).astype(numpy.uint8)
    canvas.surface.mark_dirty()


def plate(ctx, box, radius, top, bottom, edge=None, edge_width=2.0, highlight=0.10):
    """A filled plate: vertical gradient, a thin edge and a faint lit top rim."""
    x, y, w, h = box
    gradient = cairo.LinearGradient(0, y, 0, y + h)
    gradient.add_color_stop_rgba(0, *top)
    gradient.add_color_stop_rgba(1, *bottom)
    paint.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source(gradient)
    ctx.fill()
    if highlight > 0:
        ctx.save()
        paint.rounded_rect(ctx, x, y, w, h, radius)
        ctx.clip()
        rim = cairo.LinearGradient(0, y, 0, y + min(h, 14))
        moon = colour("moon")
        rim.add_color_stop_rgba(0, moon[0], moon[1], moon[2], highlight)
        rim.add_color_stop_rgba(1, moon[0], moon[1], moon[2], 0)
        ctx.set_source(rim)
        ctx.paint()
        ctx.restore()
    if edge is not None:
        inset = edge_width / 2
        paint.rounded_rect(ctx, x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(0, radius - inset))
        ctx.set_source_rgba(*edge)
        ctx.set_line_width(edge_width)
        ctx.stroke()


def rivet(ctx, x, y, r):
    """A round iron rivet lit from above."""
    gradient = cairo.RadialGradient(x - r * 0.3, y - r * 0.4, 0, x, y, r)
    gradient.add_color_stop_rgba(0, *colour("steel_light"))
    gradient.add_color_stop_rgba(0.6, *colour("steel"))
    gradient.add_color_stop_rgba(1, *colour("night"))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(gradient)
    ctx.fill()


def corner_rivets(ctx, box, inset, r):
    x, y, w, h = box
    for cx, cy in ((x + inset, y + inset), (x + w - inset, y + inset),
                   (x + inset, y + h - inset), (x + w - inset, y + h - inset)):
        rivet(ctx, cx, cy, r)


def scratches(ctx, rng, box, count, c):
    """Fine scratches in iron: short thin uneven lines."""
    x, y, w, h = box
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_line_width(0.8)
    for _ in range(count):
        sx, sy = x + rng.uniform(0, w), y + rng.uniform(0, h)
        angle = rng.uniform(-0.5, 0.5) + (math.pi if rng.random() < 0.5 else 0)
        length = rng.uniform(6, 26)
        paint.wobbly_line(ctx, [(sx, sy), (sx + math.cos(angle) * length, sy + math.sin(angle) * length)], rng, 0.8)
        ctx.set_source_rgba(c[0], c[1], c[2], rng.uniform(0.15, 0.4))
        ctx.stroke()
    ctx.restore()


def iron_panel(canvas, box, radius=10, fill_alpha=0.95, rivets=True, border=3.0):
    """A window of dark iron: plain near-opaque centre, steel border, rivets in the corners."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    plate(ctx, box, radius, colour("stone_dark", fill_alpha), colour("night", fill_alpha),
          edge=colour("steel", 0.9), edge_width=border, highlight=0.0)
    # an inner line, a few pixels in: the frame reads as a frame, not a box
    inner = border + 4
    paint.rounded_rect(ctx, x + inner, y + inner, w - 2 * inner, h - 2 * inner, max(0, radius - inner / 2))
    ctx.set_source_rgba(*colour("shadow", 0.9))
    ctx.set_line_width(2)
    ctx.stroke()
    scratches(ctx, rng, (x + 2, y + 2, w - 4, min(16, h / 4)), int(w / 40) + 2, colour("steel_light"))
    scratches(ctx, rng, (x + 2, y + h - 18, w - 4, 16), int(w / 40) + 2, colour("steel_light"))
    if rivets:
        corner_rivets(ctx, box, border + 9, 3.5)


def button_plate(canvas, box, tone="steel", edge="steel_light", radius=12):
    """A pressable iron plate with a plain centre for the label drawn over it."""
    ctx = canvas.ctx
    x, y, w, h = box
    # the shadow under it
    paint.rounded_rect(ctx, x + 1, y + 3, w - 2, h - 3, radius)
    ctx.set_source_rgba(*colour("night", 0.8))
    ctx.fill()
    body = (x + 1, y + 1, w - 2, h - 5)
    base = rgb(paint.PALETTE[tone])
    plate(ctx, body, radius, mix(base, colour("stone_dark"), 0.55), mix(base, colour("night"), 0.75),
          edge=with_alpha(rgb(paint.PALETTE[edge]), 0.85), edge_width=2.0, highlight=0.16)
    if h >= 60 and w >= 140:
        for side in (x + 14, x + w - 14):
            rivet(ctx, side, y + (h - 4) / 2, 3.2)
    grain_box(canvas, box, 0.035)


def label_text(ctx, words, box, size, c, outline=None, align="center"):
    """Text centred in a box (by its ink, not its baseline)."""
    x, y, w, h = box
    ctx.save()
    ctx.select_font_face(paint.FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    extents = ctx.text_extents(words)
    ctx.restore()
    baseline = y + h / 2 - (extents.y_bearing + extents.height / 2)
    if align == "center":
        return paint.text(ctx, words, x + w / 2, baseline, size, c, "center", True, outline)
    return paint.text(ctx, words, x, baseline, size, c, align, True, outline)


def text_lines(ctx, lines, box, size, c, spacing=1.5, outline=None):
    """Several centred lines, the block centred in the box."""
    x, y, w, h = box
    pitch = size * spacing
    top = y + h / 2 - pitch * len(lines) / 2
    for i, words in enumerate(lines):
        label_text(ctx, words, (x, top + i * pitch, w, pitch), size, c, outline)


def chevron(ctx, cx, cy, size, direction, c, width=None):
    """A thick arrowhead pointing "left", "right", "down" or "up"."""
    half = size / 2
    points = {
        "left": [(cx + half * 0.5, cy - half), (cx - half * 0.5, cy), (cx + half * 0.5, cy + half)],
        "right": [(cx - half * 0.5, cy - half), (cx + half * 0.5, cy), (cx - half * 0.5, cy + half)],
        "down": [(cx - half, cy - half * 0.5), (cx, cy + half * 0.5), (cx + half, cy - half * 0.5)],
        "up": [(cx - half, cy + half * 0.5), (cx, cy - half * 0.5), (cx + half, cy + half * 0.5)],
    }[direction]
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.set_line_width(width or size * 0.22)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(*c)
    ctx.stroke()


def glow(ctx, x, y, radius, c, strength):
    gradient = cairo.RadialGradient(x, y, 0, x, y, radius)
    gradient.add_color_stop_rgba(0, c[0], c[1], c[2], strength)
    gradient.add_color_stop_rgba(1, c[0], c[1], c[2], 0)
    ctx.set_source(gradient)
    ctx.arc(x, y, radius, 0, 2 * math.pi)
    ctx.fill()


def heart_path(ctx, cx, cy, size):
    """A heart shape centred at (cx, cy), size wide."""
    s = size / 2
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.1, cy + s * 0.1, cx - s * 1.0, cy - s * 0.95, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 1.0, cy - s * 0.95, cx + s * 1.1, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def key_path(ctx, cx, cy, length, rng):
    """An old iron key lying at a slant: a ring bow, a shank and a toothed bit."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-math.pi / 4)
    bow = length * 0.2
    ctx.new_sub_path()
    ctx.arc(-length / 2 + bow, 0, bow, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(-length / 2 + bow, 0, bow * 0.5, 0, -2 * math.pi)
    shank = length * 0.07
    ctx.rectangle(-length / 2 + bow * 1.8, -shank, length - bow * 1.8, shank * 2)
    bit = length * 0.16
    ctx.rectangle(length / 2 - bit * 1.4, shank, bit * 0.55, bit)
    ctx.rectangle(length / 2 - bit * 0.6, shank, bit * 0.55, bit * 0.7)
    ctx.restore()


def vignette_box(ctx, box, strength=0.7, centre=None):
    """The house vignette over one rectangle (an atlas sprite) rather than the whole surface."""
    x, y, w, h = box
    cx, cy = centre if centre else (x + w / 2, y + h * 0.45)
    outer = math.hypot(max(cx - x, x + w - cx), max(cy - y, y + h - cy))
    gradient = cairo.RadialGradient(cx, cy, outer * 0.25, cx, cy, outer)
    night = colour("night")
    gradient.add_color_stop_rgba(0, night[0], night[1], night[2], 0)
    gradient.add_color_stop_rgba(1, night[0], night[1], night[2], strength)
    ctx.set_source(gradient)
    ctx.rectangle(x, y, w, h)
    ctx.fill()
