def grime(canvas, box=None, stains=30, darkness=0.25):
    """Damp stains and dirt: soft dark blotches, denser towards the bottom.

    Each stain fills only its own ellipse, so a whole screen of them stays quick."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box if box else (0, 0, canvas.width, canvas.height)
    night = colour("night")
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for _ in range(stains):
        sx = x + rng.uniform(0, w)
        sy = y + h * (1 - rng.random() ** 1.6)
        radius = rng.uniform(0.02, 0.12) * max(w, h)
        ctx.save()
        ctx.translate(sx, sy)
        ctx.scale(1.0, rng.uniform(0.4, 1.2))
        gradient = cairo.RadialGradient(0, 0, 0, 0, 0, radius)
        gradient.add_color_stop_rgba(0, night[0], night[1], night[2], darkness * rng.uniform(0.3, 1.0))
        gradient.add_color_stop_rgba(1, night[0], night[1], night[2], 0)
        ctx.set_source(gradient)
        ctx.arc(0, 0, radius, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()
    ctx.restore()


"""The house style in code: palette, light, grain and the shapes every picture shares.

docs/art.md says what the style is; this module is how it is drawn. A picture
module builds `Picture`s (one PNG) and `Atlas`es (every sprite of an atlas file
in one PNG) from the helpers here, so that every picture is lit, worn and
lettered the same way.
"""

import json
import math
import os
import random

import cairo
import numpy

FONT = "IPAGothic"  # the game's own font (fonts-ipafont-gothic)


def rgb(hex_colour, alpha=1.0):
    """(r, g, b, a) in 0..1 from "#rrggbb"."""
    value = hex_colour.lstrip("#")
    return (int(value[0:2], 16) / 255, int(value[2:4], 16) / 255, int(value[4:6], 16) / 255, alpha)


# A cold prison at night; blood is the one warm colour.
PALETTE = {
    "night": "#06080c",      # deepest shadow, letterbox and vignette
    "shadow": "#0e141b",
    "stone_dark": "#1a222b",
    "stone": "#2a343f",
    "stone_light": "#435160",
    "steel": "#5a6876",
    "steel_light": "#8494a3",
    "moon": "#a9bccb",       # the single cold light source
    "mist": "#c8d3dc",
    "paper": "#cfc8b6",      # old paper and cloth, desaturated
    "wood": "#3b3129",
    "rust": "#5e3b2c",
    "skin": "#b9a79a",
    "skin_shadow": "#7a6a62",
    "blood": "#8c1414",      # the warm accent: danger, blood, warnings
    "blood_light": "#c42a22",
    "text": "#eef2f5",       # text on dark frames
    "text_dim": "#aab6c0",
}


def colour(name, alpha=1.0):
    return rgb(PALETTE[name], alpha)


def luminance(c):
    def channel(v):
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def contrast(foreground, background):
    """The WCAG contrast ratio of two colours (1..21); text needs 4.5."""
    a, b = luminance(foreground), luminance(background)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


class Canvas:
    """One picture being drawn: a cairo context and a random source seeded by its path."""

    def __init__(self, width, height, seed_text):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.random = random.Random(seed_text)


class Picture:
    """One PNG at a resource path, drawn by draw(canvas)."""

    def __init__(self, path, width, height, draw, inputs=()):
        self.path, self.width, self.height, self.draw = path, int(width), int(height), draw
        self._inputs = list(inputs)

    def inputs(self):
        """Asset files (relative to assets/) the drawing reads; a change redraws it."""
        return self._inputs

    def describe(self):
        return f"{self.path} {self.width}x{self.height}"

    def write(self, file, assets):
        canvas = Canvas(self.width, self.height, self.path)
        self.draw(canvas)
        save(canvas, file)


class Atlas:
    """Every sprite of "<path>.atlas.json" drawn into its rectangle of one PNG.

    draw(canvas, name, width, height) draws one sprite with the origin at its
    rectangle's top left; nothing it draws leaves the rectangle.
    """

    def __init__(self, path, draw, assets, inputs=()):
        self.atlas_file = path + ".atlas.json"
        with open(os.path.join(assets, self.atlas_file), encoding="utf-8") as source:
            doc = json.load(source)
        self.path = doc.get("picture", path)
        self.sprites = doc["sprites"]
        self.width = max(x + w for x, _, w, _ in self.sprites.values())
        self.height = max(y + h for _, y, _, h in self.sprites.values())
        self.draw = draw
        self._inputs = [self.atlas_file] + list(inputs)

    def inputs(self):
        return self._inputs

    def describe(self):
        return f"{self.path} atlas {self.width}x{self.height}"

    def write(self, file, assets):
        canvas = Canvas(self.width, self.height, self.path)
        ctx = canvas.ctx
        for name, (x, y, w, h) in sorted(self.sprites.items()):
            ctx.save()
            ctx.rectangle(x, y, w, h)
            ctx.clip()
            ctx.translate(x, y)
            canvas.random = random.Random(self.path + "/" + name)
            self.draw(canvas, name, w, h)
            ctx.restore()
        save(canvas, file)


def save(canvas, file):
    os.makedirs(os.path.dirname(file), exist_ok=True)
    canvas.surface.flush()
    temporary = file + ".tmp.png"
    canvas.surface.write_to_png(temporary)
    os.replace(temporary, file)


# --- shapes -------------------------------------------------------------------

def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill_rect(ctx, x, y, w, h, c):
    ctx.set_source_rgba(*c)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def vertical_gradient(ctx, x, y, w, h, top, bottom):
    gradient = cairo.LinearGradient(0, y, 0, y + h)
    gradient.add_color_stop_rgba(0, *top)
    gradient.add_color_stop_rgba(1, *bottom)
    ctx.set_source(gradient)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def wobbly_line(ctx, points, rng, jitter=1.2):
    """A hand-drawn line through the points: drawn, never ruled."""
    ctx.move_to(*points[0])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx, my = (x0 + x1) / 2 + rng.uniform(-jitter, jitter), (y0 + y1) / 2 + rng.uniform(-jitter, jitter)
        ctx.curve_to(x0, y0, mx, my, x1, y1)


# --- light --------------------------------------------------------------------

def light_pool(ctx, x, y, radius, c, strength=0.35):
    """Light falling on a surface: a soft pool, brightest at (x, y)."""
    gradient = cairo.RadialGradient(x, y, 0, x, y, radius)
    gradient.add_color_stop_rgba(0, c[0], c[1], c[2], strength)
    gradient.add_color_stop_rgba(1, c[0], c[1], c[2], 0)
    ctx.save()
    # beyond its radius the pool adds nothing: paint only the square it reaches
    ctx.rectangle(x - radius - 1, y - radius - 1, 2 * radius + 2, 2 * radius + 2)
    ctx.clip()
    ctx.set_operator(cairo.OPERATOR_SCREEN)
    ctx.set_source(gradient)
    ctx.paint()
    ctx.restore()


def lit(ctx, box, strength=0.16):
    """What the player may tap is lit a little more than what is around it: no outline, no label."""
    x, y, w, h = box
    light_pool(ctx, x + w / 2, y + h / 2, max(w, h) * 0.75, colour("moon"), strength)


def vignette(canvas, strength=0.8, centre=None, reach=0.75):
    """The heavy darkening towards the edges that every scene has."""
    w, h = canvas.width, canvas.height
    cx, cy = centre if centre else (w / 2, h * 0.45)
    outer = math.hypot(max(cx, w - cx), max(cy, h - cy))
    gradient = cairo.RadialGradient(cx, cy, outer * (1 - reach), cx, cy, outer)
    night = colour("night")
    gradient.add_color_stop_rgba(0, night[0], night[1], night[2], 0)
    gradient.add_color_stop_rgba(1, night[0], night[1], night[2], strength)
    canvas.ctx.set_source(gradient)
    canvas.ctx.paint()


# --- texture ------------------------------------------------------------------

def grain(canvas, amount=0.05):
    """Film grain over the opaque pixels, the same for the same picture every time."""
    canvas.surface.flush()
    h, stride = canvas.height, canvas.surface.get_stride()
    pixels = numpy.ndarray((h, stride // 4, 4), dtype=numpy.uint8, buffer=canvas.surface.get_data())
    noise_source = numpy.random.default_rng(canvas.random.getrandbits(32))
    noise = noise_source.normal(0.0, amount * 255, (h, stride // 4, 1))
    alpha = pixels[:, :, 3:4].astype(numpy.float32)
    shaded = pixels[:, :, 0:3].astype(numpy.float32) + noise * (alpha / 255)
    # premultiplied: a colour channel never exceeds its alpha
    pixels[:, :, 0:3] = numpy.clip(shaded, 0, alpha).astype(numpy.uint8)
    canvas.surface.mark_dirty()


def grime(canvas, box=None, stains=30, darkness=0.25):
    """Damp stains and dirt: soft dark blotches, denser towards the bottom."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box if box else (0, 0, canvas.width, canvas.height)
    night = colour("night")
    for _ in range(stains):
        sx = x + rng.uniform(0, w)
        sy = y + h * (1 - rng.random() ** 1.6)
        radius = rng.uniform(0.02, 0.12) * max(w, h)
        gradient = cairo.RadialGradient(sx, sy, 0, sx, sy, radius)
        gradient.add_color_stop_rgba(0, night[0], night[1], night[2], darkness * rng.uniform(0.3, 1.0))
        gradient.add_color_stop_rgba(1, night[0], night[1], night[2], 0)
        squash = rng.uniform(0.4, 1.2)
        ctx.save()
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        # only the stain's own square is painted: a whole-canvas paint per stain is slow
        ctx.rectangle(sx - radius, sy - radius * squash, 2 * radius, 2 * radius * squash)
        ctx.clip()
        ctx.translate(sx, sy)
        ctx.scale(1.0, squash)
        ctx.translate(-sx, -sy)
        ctx.set_source(gradient)
        ctx.paint()
        ctx.restore()


# --- text ---------------------------------------------------------------------

def text(ctx, words, x, y, size, c, align="center", bold=True, outline=None):
    """Text in the game's font with its baseline at y; align "left", "center" or "right"."""
    ctx.save()
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    extents = ctx.text_extents(words)
    left = {"left": x, "center": x - extents.x_advance / 2, "right": x - extents.x_advance}[align]
    ctx.move_to(left, y)
    ctx.text_path(words)
    if outline:
        ctx.set_source_rgba(*outline)
        ctx.set_line_width(max(2.0, size / 8))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    ctx.set_source_rgba(*c)
    ctx.fill()
    ctx.restore()
    return extents.x_advance


# --- where things are ---------------------------------------------------------

def view_boxes(assets, template):
    """Every named child of a template file ("Bg/Bg03"), as (x, y, w, h) in its base picture's pixels.

    Positions in the data are centred and y points up; pictures count from
    the top left with y down. A child has a box when its sprite or its
    collider has a size.
    """
    with open(os.path.join(assets, template + ".json"), encoding="utf-8") as source:
        root = json.load(source)
    base = _sprite_size(root) or (640, 740)
    boxes = {}

    def walk(node, offset_x, offset_y):
        for child in node.get("children", []):
            px, py = child.get("position", [0, 0, 0])[:2]
            cx, cy = offset_x + px, offset_y + py
            size = _sprite_size(child)
            if size:
                w, h = size
                boxes[child["name"]] = (base[0] / 2 + cx - w / 2, base[1] / 2 - cy - h / 2, w, h)
            walk(child, cx, cy)

    walk(root, 0, 0)
    return base, boxes


def _sprite_size(node):
    sizes = {c.get("type"): tuple(c["size"][:2]) for c in node.get("components", []) if "size" in c}
    return sizes.get("Sprite") or sizes.get("BoxCollider")


# --- the prison's own surfaces, shared by every room ----------------------------

def stone_wall(canvas, box, block=(64, 36), tone="stone"):
    """Rough stone blocks in staggered courses, each a little different, with dark mortar."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    fill_rect(ctx, x, y, w, h, colour("stone_dark"))
    base = rgb(PALETTE[tone])
    bw, bh = block
    row = 0
    top = y
    while top < y + h:
        left = x - (bw / 2 if row % 2 else 0) - rng.uniform(0, bw / 4)
        while left < x + w:
            width = bw * rng.uniform(0.75, 1.25)
            shade = rng.uniform(-0.05, 0.04)
            ctx.set_source_rgba(base[0] + shade, base[1] + shade, base[2] + shade * 1.1, 1)
            rounded_rect(ctx, left + 2, top + 2, width - 4, bh - 4, 4)
            ctx.fill()
            left += width
        top += bh
        row += 1
    grime(canvas, box, stains=int(w * h / 6000) + 4, darkness=0.35)


def stone_floor(canvas, box, tone="stone_dark"):
    """A flagstone floor seen from a standing height: slabs shrink towards the back."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    vertical_gradient(ctx, x, y, w, h, colour("shadow"), rgb(PALETTE[tone]))
    ctx.set_source_rgba(*colour("night", 0.55))
    ctx.set_line_width(2)
    depth = y
    step = 14.0
    while depth < y + h:
        ctx.move_to(x, depth)
        ctx.line_to(x + w, depth + rng.uniform(-2, 2))
        depth += step
        step *= 1.35
    for i in range(-6, 7):
        ctx.move_to(x + w / 2 + i * w / 14, y)
        ctx.line_to(x + w / 2 + i * w / 5, y + h)
    ctx.stroke()
    grime(canvas, box, stains=int(w * h / 8000) + 3, darkness=0.3)


def bars(ctx, box, count, thickness=12, tone="steel", cross=2):
    """Iron bars: round uprights lit from one side, with flat cross straps."""
    x, y, w, h = box
    gap = w / count
    for i in range(count):
        bx = x + gap * (i + 0.5) - thickness / 2
        gradient = cairo.LinearGradient(bx, 0, bx + thickness, 0)
        gradient.add_color_stop_rgba(0, *colour("night"))
        gradient.add_color_stop_rgba(0.35, *rgb(PALETTE[tone]))
        gradient.add_color_stop_rgba(1, *colour("shadow"))
        ctx.set_source(gradient)
        ctx.rectangle(bx, y, thickness, h)
        ctx.fill()
    for j in range(cross):
        sy = y + h * (j + 1) / (cross + 1)
        vertical_gradient(ctx, x, sy - thickness * 0.6, w, thickness * 1.2, rgb(PALETTE[tone]), colour("night"))


def iron_door(canvas, box, tone="steel"):
    """A riveted iron door in its frame."""
    ctx = canvas.ctx
    x, y, w, h = box
    fill_rect(ctx, x - 10, y - 10, w + 20, h + 10, colour("night"))
    vertical_gradient(ctx, x, y, w, h, rgb(PALETTE[tone]), colour("stone_dark"))
    ctx.set_source_rgba(*colour("night", 0.6))
    for rx in (x + 12, x + w - 12):
        for k in range(8):
            ctx.arc(rx, y + 16 + k * (h - 32) / 7, 3.5, 0, 2 * math.pi)
            ctx.fill()
    for band in (0.25, 0.75):
        fill_rect(ctx, x, y + h * band - 6, w, 12, colour("night", 0.45))
    grime(canvas, box, stains=8, darkness=0.3)


def wooden_door(canvas, box):
    """Heavy planks, iron-bound."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    fill_rect(ctx, x - 10, y - 10, w + 20, h + 10, colour("night"))
    planks = max(3, int(w / 40))
    for i in range(planks):
        shade = rng.uniform(-0.03, 0.03)
        base = colour("wood")
        ctx.set_source_rgba(base[0] + shade, base[1] + shade, base[2] + shade, 1)
        ctx.rectangle(x + i * w / planks + 1, y, w / planks - 2, h)
        ctx.fill()
    for band in (0.15, 0.85):
        fill_rect(ctx, x, y + h * band - 7, w, 14, colour("stone_dark"))
    grime(canvas, box, stains=8, darkness=0.35)
