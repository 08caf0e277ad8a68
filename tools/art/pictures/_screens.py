"""What the screens share: iron button plates, worn lettering, padlocks, the cell wall seen at night.

Every helper draws in the current user space of the context, so the same code
serves a whole picture and one sprite of an atlas.
"""

import math

import cairo
import numpy

import paint

WHITE = (1.0, 1.0, 1.0, 1.0)  # the game's labels are white unless a scene says otherwise
LEGIBLE = 4.5


# --- legibility ---------------------------------------------------------------

def require_contrast(foreground, background, what):
    """A drawing whose text would not read stops the build and says which text."""
    ratio = paint.contrast(foreground, background)
    if ratio < LEGIBLE:
        raise ValueError(f"{what}: contrast {ratio:.2f} is under {LEGIBLE}")


def require_dark_under_label(canvas, box, what, text=WHITE):
    """Checks the pixels a white label will cover: even the brightest few must leave it legible."""
    ctx = canvas.ctx
    x, y, w, h = box
    left, top = ctx.user_to_device(x, y)
    right, bottom = ctx.user_to_device(x + w, y + h)
    canvas.surface.flush()
    stride = canvas.surface.get_stride()
    pixels = numpy.ndarray((canvas.height, stride // 4, 4), dtype=numpy.uint8, buffer=canvas.surface.get_data())
    area = pixels[int(top):int(bottom), int(left):int(right), :].astype(numpy.float32) / 255
    if area.size == 0:
        return
    # premultiplied BGRA: what shows through a transparent pixel is the dark screen behind
    channels = area[:, :, 0:3]
    linear = numpy.where(channels <= 0.03928, channels / 12.92, ((channels + 0.055) / 1.055) ** 2.4)
    lum = 0.0722 * linear[:, :, 0] + 0.7152 * linear[:, :, 1] + 0.2126 * linear[:, :, 2]
    brightest = float(numpy.percentile(lum, 99))
    ratio = (paint.luminance(text) + 0.05) / (brightest + 0.05)
    if ratio < LEGIBLE:
        raise ValueError(f"{what}: a label over it would have contrast {ratio:.2f}, under {LEGIBLE}")


def label_box(w, h, font_size, characters):
    """Where a centred label of that many full-width characters falls inside a w x h button."""
    text_w = min(w, font_size * characters * 1.05)
    text_h = font_size * 1.25
    return (w - text_w) / 2, (h - text_h) / 2, text_w, text_h


# --- lettering ----------------------------------------------------------------

def lettering(canvas, words, x, y, size, top, bottom, outline=None, wear=0.0, glow=None, align="center",
              spacing=None):
    """Worn display lettering: paint.text's glyphs filled with a gradient, scratched, outlined in the dark.

    `spacing` sets each character apart by hand (a logo's tracking); the
    width drawn is returned.
    """
    ctx, rng = canvas.ctx, canvas.random
    pieces = _placed(ctx, words, x, size, align, spacing)
    if glow:
        for radius, alpha in ((size * 0.12, 0.08), (size * 0.07, 0.12)):
            for angle in range(0, 360, 24):
                dx, dy = radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))
                for piece, px in pieces:
                    paint.text(ctx, piece, px + dx, y + dy, size, (glow[0], glow[1], glow[2], alpha), align="left")
    if outline:
        for piece, px in pieces:
            paint.text(ctx, piece, px, y, size, outline, align="left", outline=outline)
    ctx.push_group()
    for piece, px in pieces:
        paint.text(ctx, piece, px, y, size, WHITE, align="left")
    if wear > 0:
        _scratch_out(ctx, rng, pieces[0][1], y - size, pieces[-1][1] + size, y + size * 0.2, size, wear)
    mask = ctx.pop_group()
    gradient = cairo.LinearGradient(0, y - size * 0.85, 0, y + size * 0.1)
    gradient.add_color_stop_rgba(0, *top)
    gradient.add_color_stop_rgba(1, *bottom)
    ctx.save()
    ctx.set_source(gradient)
    ctx.mask(mask)
    ctx.restore()
    last_piece, last_x = pieces[-1]
    return last_x + _advance(ctx, last_piece, size) - pieces[0][1]


def _advance(ctx, words, size):
    ctx.save()
    ctx.select_font_face(paint.FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    advance = ctx.text_extents(words).x_advance
    ctx.restore()
    return advance


def _placed(ctx, words, x, size, align, spacing):
    """(piece, left) for the whole string, or for each character when it is tracked by hand."""
    if spacing is None:
        pieces = [words]
        widths = [_advance(ctx, words, size)]
        gap = 0.0
    else:
        pieces = list(words)
        widths = [_advance(ctx, piece, size) for piece in pieces]
        gap = spacing
    total = sum(widths) + gap * (len(pieces) - 1)
    left = {"left": x, "center": x - total / 2, "right": x - total}[align]
    placed = []
    for piece, width in zip(pieces, widths):
        placed.append((piece, left))
        left += width + gap
    return placed


def _scratch_out(ctx, rng, x0, y0, x1, y1, size, wear):
    """Cuts fine scratches and flecks out of the letters, as if scraped into stone."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    ctx.set_source_rgba(0, 0, 0, 1)
    for _ in range(int(30 * wear)):
        sx, sy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        length = rng.uniform(0.2, 0.7) * size
        angle = rng.uniform(-0.5, 0.5) + (math.pi / 4 if rng.random() < 0.5 else -math.pi / 4)
        ctx.set_line_width(rng.uniform(0.6, 1.6))
        ctx.move_to(sx, sy)
        ctx.line_to(sx + length * math.cos(angle), sy + length * math.sin(angle))
        ctx.stroke()
    for _ in range(int(90 * wear)):
        ctx.arc(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(0.5, 1.8), 0, 2 * math.pi)
        ctx.fill()
    ctx.restore()


def drips(ctx, rng, x0, x1, top, count, longest, c=None):
    """Blood running down from a stroke: thin trails, each ending in a drop."""
    c = c or paint.colour("blood")
    for _ in range(count):
        x = rng.uniform(x0, x1)
        length = longest * rng.uniform(0.25, 1.0)
        width = rng.uniform(2.0, 4.5)
        ctx.set_source_rgba(*c)
        ctx.move_to(x - width / 2, top)
        ctx.curve_to(x - width / 2, top + length * 0.5, x - width * 0.3, top + length, x, top + length)
        ctx.curve_to(x + width * 0.3, top + length, x + width / 2, top + length * 0.5, x + width / 2, top)
        ctx.close_path()
        ctx.fill()
        ctx.arc(x, top + length, width * 0.75, 0, 2 * math.pi)
        ctx.fill()


def smear(ctx, rng, x, y, w, h, c=None, strength=0.85):
    """A stroke of dried blood dragged across: ragged, darker at its edges."""
    c = c or paint.colour("blood")
    ctx.save()
    for i in range(14):
        t = i / 13
        dy = rng.uniform(-h * 0.2, h * 0.2)
        ctx.set_source_rgba(c[0], c[1], c[2], strength * rng.uniform(0.25, 0.5))
        ctx.move_to(x + rng.uniform(0, w * 0.08), y + h * t * 0.6 + dy)
        ctx.curve_to(x + w * 0.3, y + h * (0.2 + t * 0.5) + dy, x + w * 0.7, y + h * (0.1 + t * 0.6) - dy,
                     x + w * rng.uniform(0.85, 1.0), y + h * t * 0.7 + dy)
        ctx.set_line_width(h * rng.uniform(0.1, 0.3))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    ctx.restore()


# --- plates and frames --------------------------------------------------------

PLATE_TONES = {
    # base, edge light, how much rust
    "iron": ("stone_dark", "steel", 0.0),
    "rust": ("stone_dark", "steel", 0.35),
    "blood": ("shadow", "stone_light", 0.0),
}


def plate(canvas, box, tone="iron", radius=10, rivets=True):
    """A worn iron plate to set a label on: bevelled, riveted, lit from above, dark in the middle."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    base, edge, rust = PLATE_TONES[tone]
    ctx.save()
    paint.rounded_rect(ctx, x + 1, y + 1, w - 2, h - 2, radius)
    ctx.clip()
    paint.fill_rect(ctx, x, y, w, h, paint.colour("night"))
    paint.rounded_rect(ctx, x + 3, y + 3, w - 6, h - 6, radius - 2)
    gradient = cairo.LinearGradient(0, y, 0, y + h)
    gradient.add_color_stop_rgba(0, *paint.colour(edge))
    gradient.add_color_stop_rgba(0.08, *paint.colour("stone"))
    gradient.add_color_stop_rgba(0.55, *paint.colour(base))
    gradient.add_color_stop_rgba(1, *paint.colour("shadow"))
    ctx.set_source(gradient)
    ctx.fill()
    _brushed(ctx, rng, x, y, w, h)
    if rust:
        _rust(ctx, rng, x, y, w, h, rust)
    if tone == "blood":
        for _ in range(7):
            ctx.set_source_rgba(*paint.colour("blood", rng.uniform(0.5, 0.8)))
            ctx.arc(x + w * rng.uniform(0.85, 0.97), y + h * rng.uniform(0.7, 0.9), rng.uniform(1.2, 3.5),
                    0, 2 * math.pi)
            ctx.fill()
    light = paint.colour("moon")
    pool = cairo.RadialGradient(x + w * 0.35, y, 0, x + w * 0.35, y, w * 0.6)
    pool.add_color_stop_rgba(0, light[0], light[1], light[2], 0.10)
    pool.add_color_stop_rgba(1, light[0], light[1], light[2], 0)
    ctx.set_source(pool)
    ctx.paint()
    if rivets:
        inset = min(14, h * 0.2)
        for rx, ry in ((x + inset, y + inset), (x + w - inset, y + inset),
                       (x + inset, y + h - inset), (x + w - inset, y + h - inset)):
            rivet(ctx, rx, ry, max(2.5, h * 0.045))
    ctx.restore()


def _brushed(ctx, rng, x, y, w, h):
    for _ in range(int(w / 6)):
        sy = rng.uniform(y + 4, y + h - 4)
        ctx.set_source_rgba(*paint.colour("night" if rng.random() < 0.6 else "steel", rng.uniform(0.05, 0.12)))
        ctx.set_line_width(rng.uniform(0.5, 1.2))
        ctx.move_to(x + rng.uniform(0, w * 0.5), sy)
        ctx.line_to(x + rng.uniform(w * 0.5, w), sy + rng.uniform(-1.5, 1.5))
        ctx.stroke()


def _rust(ctx, rng, x, y, w, h, amount):
    rust = paint.colour("rust")
    for _ in range(int(12 * amount * w / 100)):
        rx, ry = rng.uniform(x, x + w), y + h * (1 - rng.random() ** 2)
        r = rng.uniform(3, 12)
        gradient = cairo.RadialGradient(rx, ry, 0, rx, ry, r)
        gradient.add_color_stop_rgba(0, rust[0], rust[1], rust[2], 0.45)
        gradient.add_color_stop_rgba(1, rust[0], rust[1], rust[2], 0)
        ctx.set_source(gradient)
        ctx.arc(rx, ry, r, 0, 2 * math.pi)
        ctx.fill()


def rivet(ctx, x, y, r):
    gradient = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, 0, x, y, r)
    gradient.add_color_stop_rgba(0, *paint.colour("steel_light"))
    gradient.add_color_stop_rgba(0.5, *paint.colour("steel"))
    gradient.add_color_stop_rgba(1, *paint.colour("night"))
    ctx.set_source(gradient)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()


def padlock(ctx, cx, cy, size, shackle_open=False, tone="steel"):
    """A heavy padlock, its body centred on (cx, cy) and `size` wide."""
    body_w, body_h = size, size * 0.8
    top = cy - body_h / 2
    ctx.save()
    lift = size * 0.22 if shackle_open else 0
    ctx.set_line_width(size * 0.16)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.set_source_rgba(*paint.colour("night"))
    radius = size * 0.3
    ctx.arc(cx, top - lift - size * 0.05, radius, math.pi, 2 * math.pi)
    ctx.line_to(cx + radius, top + size * 0.1 - lift)
    ctx.move_to(cx - radius, top - size * 0.05 - lift)
    ctx.line_to(cx - radius, top + (size * 0.1 if not shackle_open else -size * 0.1))
    ctx.stroke_preserve()
    ctx.set_line_width(size * 0.1)
    ctx.set_source_rgba(*paint.colour("steel"))
    ctx.stroke()
    paint.rounded_rect(ctx, cx - body_w / 2, top, body_w, body_h, size * 0.1)
    gradient = cairo.LinearGradient(cx - body_w / 2, 0, cx + body_w / 2, 0)
    gradient.add_color_stop_rgba(0, *paint.colour("stone"))
    gradient.add_color_stop_rgba(0.35, *paint.colour(tone))
    gradient.add_color_stop_rgba(1, *paint.colour("night"))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.set_source_rgba(*paint.colour("night"))
    ctx.arc(cx, cy - body_h * 0.08, size * 0.1, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(cx - size * 0.05, cy - body_h * 0.06)
    ctx.line_to(cx + size * 0.05, cy - body_h * 0.06)
    ctx.line_to(cx + size * 0.03, cy + body_h * 0.25)
    ctx.line_to(cx - size * 0.03, cy + body_h * 0.25)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def chain(ctx, x0, y0, x1, y1, link=22):
    """Iron links from one point to another, alternately seen face-on and edge-on."""
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.atan2(y1 - y0, x1 - x0)
    count = int(length / (link * 0.8))
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(angle)
    for i in range(count):
        lx = i * link * 0.8
        ctx.save()
        ctx.translate(lx, 0)
        if i % 2 == 0:
            ctx.scale(1.0, 0.55)
            ctx.arc(0, 0, link * 0.5, 0, 2 * math.pi)
            ctx.set_line_width(link * 0.22)
            ctx.set_source_rgba(*paint.colour("night"))
            ctx.stroke_preserve()
            ctx.set_line_width(link * 0.12)
            ctx.set_source_rgba(*paint.colour("steel"))
            ctx.stroke()
        else:
            paint.fill_rect(ctx, -link * 0.5, -link * 0.1, link, link * 0.2, paint.colour("night"))
            paint.fill_rect(ctx, -link * 0.45, -link * 0.05, link * 0.9, link * 0.08, paint.colour("stone_light"))
        ctx.restore()
    ctx.restore()


def soft_backing(ctx, cx, cy, rx, ry, alpha=0.8):
    """A soft dark cloud behind a logo: keeps its letters legible over any picture."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    night = paint.colour("night")
    gradient.add_color_stop_rgba(0, night[0], night[1], night[2], alpha)
    gradient.add_color_stop_rgba(0.6, night[0], night[1], night[2], alpha)
    gradient.add_color_stop_rgba(1, night[0], night[1], night[2], 0)
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def dark_edges(ctx, w, h, strength=0.85, reach=0.6):
    """The vignette for a sprite of an atlas, whose canvas is the whole sheet."""
    outer = math.hypot(w / 2, h / 2)
    gradient = cairo.RadialGradient(w / 2, h * 0.45, outer * (1 - reach), w / 2, h * 0.45, outer)
    night = paint.colour("night")
    gradient.add_color_stop_rgba(0, night[0], night[1], night[2], 0)
    gradient.add_color_stop_rgba(1, night[0], night[1], night[2], strength)
    ctx.set_source(gradient)
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


# --- walls ----------------------------------------------------------------------

def cell_wall(canvas, dawn=False):
    """The back wall of a cell: stone, a barred window high up, its light falling to the floor.

    `dawn` is the same wall once every cell is empty: the window's bars sawn
    away, grey morning light, the chains down.
    """
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    floor_top = h * 0.80
    paint.stone_wall(canvas, (0, 0, w, floor_top), block=(78, 44), tone="stone")
    paint.fill_rect(ctx, 0, 0, w, floor_top, paint.colour("night", 0.45))
    paint.stone_floor(canvas, (0, floor_top, w, h - floor_top))
    window = (w * 0.40, h * 0.07, w * 0.20, h * 0.12)
    _window(canvas, window, dawn)
    _shaft(ctx, rng, window, (w * 0.18, floor_top + (h - floor_top) * 0.55), dawn)
    tally(ctx, rng, w * 0.72, h * 0.42, 5 if not dawn else 7)
    _wall_chains(ctx, w, h, floor_top, broken=dawn)
    _bed(canvas, (w * -0.05, floor_top - h * 0.06, w * 0.42, h * 0.08))
    if dawn:
        _flower(ctx, window[0] + window[2] * 0.7, window[1] + window[3] + 4)
    paint.light_pool(ctx, w * 0.20, floor_top + (h - floor_top) * 0.5, w * 0.45, paint.colour("moon"),
                     0.22 if dawn else 0.14)
    paint.vignette(canvas, strength=0.9, centre=(w / 2, h * 0.3), reach=0.8)
    paint.grain(canvas, 0.045)


def _window(canvas, box, dawn):
    ctx = canvas.ctx
    x, y, w, h = box
    paint.fill_rect(ctx, x - 14, y - 14, w + 28, h + 28, paint.colour("night"))
    sky_top, sky_bottom = ("steel_light", "mist") if dawn else ("steel", "stone")
    paint.vertical_gradient(ctx, x, y, w, h, paint.colour(sky_top), paint.colour(sky_bottom))
    if dawn:
        # the hill under the mansion against the first grey light
        ctx.set_source_rgba(*paint.colour("stone"))
        ctx.move_to(x, y + h * 0.75)
        ctx.curve_to(x + w * 0.3, y + h * 0.6, x + w * 0.6, y + h * 0.85, x + w, y + h * 0.7)
        ctx.line_to(x + w, y + h)
        ctx.line_to(x, y + h)
        ctx.close_path()
        ctx.fill()
    else:
        ctx.set_source_rgba(*paint.colour("mist", 0.9))
        ctx.arc(x + w * 0.68, y + h * 0.32, w * 0.13, 0, 2 * math.pi)
        ctx.fill()
    paint.light_pool(ctx, x + w / 2, y + h / 2, w * 1.6, paint.colour("moon"), 0.35 if dawn else 0.22)
    if dawn:
        for i in range(4):
            bx = x + w * (i + 0.5) / 4 - 5
            paint.vertical_gradient(ctx, bx, y + h - 12, 10, 12, paint.colour("steel"), paint.colour("night"))
            paint.vertical_gradient(ctx, bx, y, 10, 10, paint.colour("night"), paint.colour("steel"))
    else:
        paint.bars(ctx, (x, y, w, h), 4, thickness=10, cross=1)
    paint.fill_rect(ctx, x - 18, y + h, w + 36, 10, paint.colour("stone_light"))


def _shaft(ctx, rng, window, landing, dawn):
    x, y, w, h = window
    lx, ly = landing
    moon = paint.colour("mist" if dawn else "moon")
    gradient = cairo.LinearGradient(x, y + h, lx, ly)
    gradient.add_color_stop_rgba(0, moon[0], moon[1], moon[2], 0.20 if dawn else 0.13)
    gradient.add_color_stop_rgba(1, moon[0], moon[1], moon[2], 0.0)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_SCREEN)
    ctx.move_to(x, y + h)
    ctx.line_to(x + w, y + h)
    ctx.line_to(lx + w * 1.6, ly)
    ctx.line_to(lx - w * 1.2, ly)
    ctx.close_path()
    ctx.set_source(gradient)
    ctx.fill()
    for _ in range(70):
        t = rng.random()
        px = (x + rng.uniform(0, w)) * (1 - t) + (lx + rng.uniform(-w, w * 1.4)) * t
        py = (y + h) * (1 - t) + ly * t
        ctx.set_source_rgba(moon[0], moon[1], moon[2], rng.uniform(0.1, 0.35) * (1 - t))
        ctx.arc(px, py, rng.uniform(0.6, 1.6), 0, 2 * math.pi)
        ctx.fill()
    ctx.restore()


def tally(ctx, rng, x, y, groups):
    """Days scratched into the stone in fives."""
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for g in range(groups):
        gx = x + (g % 3) * 46 + rng.uniform(-3, 3)
        gy = y + (g // 3) * 64 + rng.uniform(-3, 3)
        for stroke in range(5):
            if stroke < 4:
                points = [(gx + stroke * 8, gy), (gx + stroke * 8 + rng.uniform(-2, 2), gy + 40)]
            else:
                points = [(gx - 4, gy + 30), (gx + 30, gy + 8)]
            for colour, width, offset in (("night", 3.0, 1.0), ("steel", 1.6, 0.0)):
                ctx.set_source_rgba(*paint.colour(colour, 0.8))
                ctx.set_line_width(width)
                paint.wobbly_line(ctx, [(px + offset, py + offset) for px, py in points], rng, 1.0)
                ctx.stroke()
    ctx.restore()


def _wall_chains(ctx, w, h, floor_top, broken):
    ring_y = h * 0.36
    for ring_x in (w * 0.12, w * 0.88):
        ctx.set_source_rgba(*paint.colour("night"))
        ctx.arc(ring_x, ring_y, 12, 0, 2 * math.pi)
        ctx.fill()
        rivet(ctx, ring_x, ring_y, 7)
        end_y = ring_y + (h * 0.12 if broken else floor_top - ring_y - 30)
        chain(ctx, ring_x, ring_y + 12, ring_x + (18 if ring_x < w / 2 else -18), end_y, 20)
    if broken:
        chain(ctx, w * 0.55, floor_top + 60, w * 0.85, floor_top + 80, 20)


def _bed(canvas, box):
    """The plank bed against the wall, its grey blanket thrown over one end."""
    ctx = canvas.ctx
    x, y, w, h = box
    paint.fill_rect(ctx, x, y + h, w, canvas.height * 0.05, paint.colour("night", 0.75))
    for leg in (x + w * 0.15, x + w * 0.85):
        paint.fill_rect(ctx, leg - 6, y + h * 0.5, 12, h * 0.9, paint.colour("night"))
    paint.vertical_gradient(ctx, x, y, w, h * 0.3, paint.colour("wood"), paint.colour("shadow"))
    paint.vertical_gradient(ctx, x, y + h * 0.3, w, h * 0.35, paint.colour("shadow"), paint.colour("night"))
    ctx.set_source_rgba(*paint.colour("stone", 0.95))
    ctx.move_to(x + w * 0.45, y + 2)
    ctx.curve_to(x + w * 0.6, y - 10, x + w * 0.8, y - 6, x + w * 0.97, y)
    ctx.curve_to(x + w * 0.99, y + h * 0.4, x + w * 0.96, y + h * 0.8, x + w * 0.93, y + h * 1.05)
    ctx.curve_to(x + w * 0.85, y + h * 0.9, x + w * 0.78, y + h * 1.1, x + w * 0.7, y + h * 0.95)
    ctx.curve_to(x + w * 0.62, y + h * 0.8, x + w * 0.55, y + h * 1.0, x + w * 0.47, y + h * 0.85)
    ctx.curve_to(x + w * 0.46, y + h * 0.5, x + w * 0.44, y + h * 0.3, x + w * 0.45, y + 2)
    ctx.fill()
    ctx.set_source_rgba(*paint.colour("night", 0.5))
    ctx.set_line_width(2)
    for fold in (0.6, 0.75, 0.88):
        ctx.move_to(x + w * fold, y + 4)
        ctx.curve_to(x + w * (fold + 0.02), y + h * 0.4, x + w * (fold - 0.02), y + h * 0.6, x + w * fold,
                     y + h * 0.9)
    ctx.stroke()
    paint.light_pool(ctx, x + w * 0.75, y, w * 0.3, paint.colour("moon"), 0.08)


def _flower(ctx, x, y):
    """The dried flower left on the sill."""
    ctx.save()
    ctx.set_source_rgba(*paint.colour("stone_light"))
    ctx.set_line_width(2)
    ctx.move_to(x, y)
    ctx.curve_to(x - 6, y - 14, x + 4, y - 24, x - 2, y - 34)
    ctx.stroke()
    for angle in range(0, 360, 72):
        px = x - 2 + 6 * math.cos(math.radians(angle))
        py = y - 36 + 6 * math.sin(math.radians(angle))
        ctx.set_source_rgba(*paint.colour("paper", 0.75))
        ctx.arc(px, py, 4, 0, 2 * math.pi)
        ctx.fill()
    ctx.restore()
