"""The five people with pictures, drawn one way everywhere.

Every person is drawn in one frame of reference: the origin is the point
between the eyes, one unit is one pixel of the full-body picture, y down.
The body picture, the face and eye frames laid over it, the talk-window icon
and the stills all place a person through that frame, so a face always sits
where its body left room for it.
"""

import math
import os

import cairo
import numpy

import paint

def source_input(assets):
    """This file as an input of every picture drawn with it, so that a change here redraws them."""
    return os.path.relpath(os.path.abspath(__file__), os.path.abspath(assets))


# Where the stage lays the face and the eyes over a body (its own layout, in
# body pixels): the body is 520 x 760, the face 220 x 220 centred 200 above
# the body's centre, the eyes 200 x 80 centred 220 above it.
BODY = (520, 760)
EYE_CENTRE = (260, 160)
FACE_BOX = (-110, -90, 220, 220)
EYE_BOX = (-100, -40, 200, 80)
# The icon: 140 x 140 with the face over it and the eyes (140 x 60) centred.
ICON = 140
ICON_SCALE = 0.56

# Blink frames in the order the stage plays them: it rests on the first and
# on the last, so both are open.
EYE_FRAMES = {1: "open", 2: "half", 3: "closed", 4: "half", 5: "open"}


def hex_rgb(value, alpha=1.0):
    return paint.rgb(value, alpha)


DRESS = "#4b5157"
DRESS_WET = "#30363c"

# One look per person: hair, skin, eyes and the one colour they are known by.
LOOKS = {
    1: {"hair": "#1d1a1e", "skin": "#b9a79a", "eyes": "#2f2928", "colour": "#4c7370",
        "hair_style": "ponytail", "pose": "down"},
    2: {"hair": "#4a3f3a", "skin": "#b4a091", "eyes": "#352c29", "colour": "#4f6688",
        "hair_style": "bob", "pose": "hips"},
    3: {"hair": "#a39d91", "skin": "#a28c7d", "eyes": "#625d7a", "colour": "#7f6f98",
        "hair_style": "waves", "pose": "clasped"},
    4: {"hair": "#a39d91", "skin": "#9e8879", "eyes": "#625d7a", "colour": "#54465e",
        "hair_style": "crop", "pose": "down"},
    5: {"hair": "#101317", "skin": "#9e8879", "eyes": "#625d7a", "colour": "#5a6876",
        "hair_style": "mask", "pose": "down"},
}

# Faces 1 to 6 are the story's six expressions; 7 to 12 are their stronger forms.
EXPRESSIONS = {
    1: "neutral", 2: "smile", 3: "sad", 4: "surprised", 5: "angry", 6: "afraid",
    7: "tearful", 8: "determined", 9: "relieved", 10: "shy", 11: "pained", 12: "shocked",
}
MASK_FACES = {1: "rest", 2: "menace", 0: "bowed"}


def mask_face(number):
    return MASK_FACES[number % 3]


# --- small shapes ---------------------------------------------------------------

def ellipse(ctx, x, y, rx, ry):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def poly(ctx, points, close=True):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, points, close=True):
    """A closed smooth curve through the points (Catmull-Rom as Beziers)."""
    n = len(points)
    ctx.move_to(*points[0])
    count = n if close else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if close or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if close or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(*c1, *c2, *p2)
    if close:
        ctx.close_path()


def fill(ctx, c):
    ctx.set_source_rgba(*c)
    ctx.fill()


def stroke(ctx, c, width):
    ctx.set_source_rgba(*c)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def shade(c, amount):
    """Darker (amount < 0) or lighter (amount > 0), keeping alpha."""
    if amount < 0:
        return (c[0] * (1 + amount), c[1] * (1 + amount), c[2] * (1 + amount), c[3])
    return (c[0] + (1 - c[0]) * amount, c[1] + (1 - c[1]) * amount, c[2] + (1 - c[2]) * amount, c[3])


def grain_surface(surface, rng, amount):
    """Film grain on one off-screen surface (premultiplied, alpha kept)."""
    surface.flush()
    h, stride = surface.get_height(), surface.get_stride()
    pixels = numpy.ndarray((h, stride // 4, 4), dtype=numpy.uint8, buffer=surface.get_data())
    noise = numpy.random.default_rng(rng.getrandbits(32)).normal(0.0, amount * 255, (h, stride // 4, 1))
    alpha = pixels[:, :, 3:4].astype(numpy.float32)
    shaded = pixels[:, :, 0:3].astype(numpy.float32) + noise * (alpha / 255)
    pixels[:, :, 0:3] = numpy.clip(shaded, 0, alpha).astype(numpy.uint8)
    surface.mark_dirty()


def layer(ctx, w, h, rng, draw, grain=0.0):
    """Draws into an off-screen surface of w x h, grains it, and paints it at the origin."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    inner = cairo.Context(surface)
    draw(inner)
    if grain:
        grain_surface(surface, rng, grain)
    ctx.save()
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    ctx.restore()


# --- the head -------------------------------------------------------------------

def head_path(ctx, grow=0.0):
    g = grow
    smooth(ctx, [(0, -102 - g), (52 + g, -88 - g), (75 + g, -40), (73 + g, 12), (62 + g, 62), (38 + g * 0.6, 98 + g),
                 (0, 114 + g), (-38 - g * 0.6, 98 + g), (-62 - g, 62), (-73 - g, 12), (-75 - g, -40),
                 (-52 - g, -88 - g)])


def neck(ctx, look):
    skin = hex_rgb(look["skin"])
    poly(ctx, [(-24, 70), (24, 70), (27, 168), (-27, 168)])
    fill(ctx, shade(skin, -0.28))


def head(ctx, look, wet=False):
    skin = hex_rgb(look["skin"])
    for sx in (-1, 1):
        ellipse(ctx, sx * 73, 14, 10, 17)
        fill(ctx, shade(skin, -0.15))
    head_path(ctx)
    gradient = cairo.LinearGradient(-70, -90, 60, 110)
    gradient.add_color_stop_rgba(0, *shade(skin, 0.08))
    gradient.add_color_stop_rgba(1, *shade(skin, -0.3))
    ctx.set_source(gradient)
    ctx.fill()
    # cheek and jaw shadow on the side away from the light
    ctx.save()
    head_path(ctx)
    ctx.clip()
    gradient = cairo.RadialGradient(84, 40, 10, 84, 40, 80)
    gradient.add_color_stop_rgba(0, *paint.colour("night", 0.22))
    gradient.add_color_stop_rgba(1, *paint.colour("night", 0))
    ctx.set_source(gradient)
    ctx.paint()
    ctx.restore()
    # nose: a small shadow only
    ctx.move_to(3, 26)
    ctx.curve_to(6, 34, 6, 38, 0, 41)
    stroke(ctx, shade(skin, -0.4), 2.2)


def hair_back(ctx, look, wet=False):
    c = hex_rgb(look["hair"])
    style = look["hair_style"]
    if style == "ponytail":
        # straight hair falling behind, gathered low and brought over her right shoulder
        smooth(ctx, [(-86, -40), (-80, 60), (-70, 130), (70, 130), (84, 60), (86, -40), (0, -118)])
        fill(ctx, shade(c, -0.2))
    elif style == "bob":
        smooth(ctx, [(-94, -40), (-96, 40), (-88, 96), (-50, 92), (50, 92), (88, 96), (96, 40), (94, -40),
                     (0, -122)])
        fill(ctx, shade(c, -0.2))
    elif style == "waves":
        points = [(0, -120), (70, -100), (104, -40)]
        for i in range(8):
            y = -10 + i * 55
            points.append((118 + (10 if i % 2 else -6) + i * 3, y))
        points += [(90, 470), (-90, 470)]
        for i in reversed(range(8)):
            y = -10 + i * 55
            points.append((-118 - (10 if i % 2 else -6) - i * 3, y))
        points += [(-104, -40), (-70, -100)]
        if wet:
            points = [(x * 0.8, y if y < 300 else 300 + (y - 300) * 0.7) for x, y in points]
        smooth(ctx, points)
        fill(ctx, shade(c, -0.25))
    elif style == "crop":
        smooth(ctx, [(-84, -30), (-80, 40), (-66, 70), (66, 70), (80, 40), (84, -30), (0, -116)])
        fill(ctx, shade(c, -0.25))


def fill_hair(ctx, gradient, c):
    """Fills the current path with the hair's gradient and combs strands through it."""
    ctx.save()
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.clip()
    for k, bend in ((-6.5, 1.1), (-4.2, 0.8), (-1.8, 1.2), (0.6, 0.9), (2.9, 1.15), (5.1, 0.85), (7.0, 1.0)):
        ctx.move_to(k * 5, -124)
        ctx.curve_to(k * 17 * bend, -88, k * 23, -34 * bend, k * 28, 140)
        stroke(ctx, shade(c, -0.35)[:3] + (0.3,), 1.6)
    for k in (-5, -2, 3.5):
        ctx.move_to(k * 5 + 3, -122)
        ctx.curve_to(k * 18 + 3, -92, k * 24 + 3, -50, k * 27 + 3, -10)
        stroke(ctx, shade(c, 0.35)[:3] + (0.2,), 1.4)
    ctx.restore()
    ctx.new_path()


def hair_front(ctx, look, wet=False):
    c = hex_rgb(look["hair"])
    style = look["hair_style"]
    gradient = cairo.LinearGradient(-60, -120, 60, 40)
    gradient.add_color_stop_rgba(0, *shade(c, 0.18))
    gradient.add_color_stop_rgba(1, *shade(c, -0.15))
    if style == "ponytail":
        # a side parting, the long fringe swept to her right, tucked behind the ears
        smooth(ctx, [(-80, 10), (-84, -50), (-55, -104), (10, -118), (66, -96), (84, -44), (80, 12), (70, -20),
                     (52, -52), (20, -62), (-30, -48), (-62, -36), (-74, -14)])
        fill_hair(ctx, gradient, c)
        # the tail, over the shoulder and down her front
        smooth(ctx, [(-66, 60), (-52, 70), (-62, 150), (-78, 260), (-74, 350), (-96, 380), (-104, 300),
                     (-100, 180), (-86, 90)])
        ctx.set_source(gradient)
        ctx.fill()
        ellipse(ctx, -64, 74, 16, 10)
        fill(ctx, hex_rgb(look["colour"]))
    elif style == "bob":
        points = [(-96, 60), (-94, -40), (-60, -106), (0, -124), (60, -106), (94, -40), (98, 66), (84, 30),
                  (78, -10)]
        # a ragged fringe, cut by herself
        for i, x in enumerate(range(70, -80, -22)):
            points.append((x, -36 if i % 2 else -52))
        points += [(-80, -10), (-86, 30)]
        poly(ctx, points)
        fill_hair(ctx, gradient, c)
        # the blue band she ties her hair back with
        ctx.move_to(-88, -62)
        ctx.curve_to(-50, -102, 50, -102, 88, -62)
        stroke(ctx, hex_rgb(look["colour"]), 10)
    elif style == "waves":
        smooth(ctx, [(-104, 40), (-100, -50), (-60, -108), (0, -122), (60, -108), (100, -50), (104, 40),
                     (86, 0), (70, -36), (36, -56), (4, -66), (-36, -56), (-70, -36), (-86, 0)])
        fill_hair(ctx, gradient, c)
        # a thin braid across the crown, tied with her lilac ribbon
        ctx.move_to(-78, -70)
        ctx.curve_to(-40, -104, 40, -104, 78, -70)
        stroke(ctx, shade(c, -0.3), 7)
        ellipse(ctx, 80, -66, 11, 14)
        fill(ctx, hex_rgb(look["colour"]))
        ellipse(ctx, 92, -58, 9, 10)
        fill(ctx, shade(hex_rgb(look["colour"]), 0.15))
    elif style == "crop":
        # cut short, parted on the left, the fringe falling across to her left brow
        smooth(ctx, [(-80, 22), (-86, -50), (-52, -108), (8, -122), (66, -102), (90, -40), (86, 34), (76, 6),
                     (72, -22), (56, -30), (30, -40), (0, -52), (-30, -66), (-56, -60), (-70, -40), (-76, -8)])
        fill_hair(ctx, gradient, c)
    if wet:
        # soaked: the hair hangs darker, with a wet sheen
        ctx.move_to(-50, -100)
        ctx.curve_to(-20, -114, 20, -114, 50, -100)
        stroke(ctx, paint.colour("moon", 0.3), 3)


# --- the iron mask ----------------------------------------------------------------

def mask_path(ctx):
    smooth(ctx, [(0, -116), (58, -100), (84, -44), (82, 20), (70, 74), (44, 110), (0, 124), (-44, 110),
                 (-70, 74), (-82, 20), (-84, -44), (-58, -100)])


def iron_mask(ctx, rng, bolted=True):
    steel = paint.colour("steel")
    mask_path(ctx)
    gradient = cairo.LinearGradient(-80, -110, 70, 120)
    gradient.add_color_stop_rgba(0, *paint.colour("steel_light"))
    gradient.add_color_stop_rgba(0.45, *steel)
    gradient.add_color_stop_rgba(1, *paint.colour("stone_dark"))
    ctx.set_source(gradient)
    ctx.fill()
    # the brow plate, riveted across, and the cheek plates below it
    ctx.move_to(-82, -34)
    ctx.curve_to(-40, -48, 40, -48, 82, -34)
    stroke(ctx, paint.colour("night", 0.55), 5)
    ctx.move_to(-80, -28)
    ctx.curve_to(-40, -42, 40, -42, 80, -28)
    stroke(ctx, paint.colour("steel_light", 0.35), 2)
    for sx in (-1, 1):
        ctx.move_to(sx * 8, 20)
        ctx.curve_to(sx * 40, 30, sx * 66, 20, sx * 78, 0)
        stroke(ctx, paint.colour("night", 0.35), 3)
    # a ridge down the middle and a seam where the jaw plate is hinged
    ctx.move_to(0, -114)
    ctx.line_to(0, 122)
    stroke(ctx, paint.colour("night", 0.45), 3)
    ctx.move_to(-76, 52)
    ctx.curve_to(-30, 66, 30, 66, 76, 52)
    stroke(ctx, paint.colour("night", 0.6), 3 if bolted else 6)
    # rust blooms
    for _ in range(9):
        ellipse(ctx, rng.uniform(-60, 60), rng.uniform(-90, 100), rng.uniform(4, 12), rng.uniform(3, 8))
        fill(ctx, paint.colour("rust", 0.35))
    # eye slits and the grille over the mouth
    for sx in (-1, 1):
        ellipse(ctx, sx * 36, 2, 21, 6)
        fill(ctx, paint.colour("night"))
    for i in range(-3, 4):
        ellipse(ctx, i * 9, 80, 2.6, 2.6)
        fill(ctx, paint.colour("night", 0.9))
    # rivets round the edge
    for angle in range(0, 360, 30):
        a = math.radians(angle)
        x, y = 70 * math.cos(a), -4 + 100 * math.sin(a)
        ellipse(ctx, x, y, 3.2, 3.2)
        fill(ctx, paint.colour("steel_light", 0.7))
    # the four bolts at the jaw and the padlock through them
    for x in (-54, -24, 24, 54):
        ellipse(ctx, x, 96 - abs(x) * 0.25, 6, 6)
        if bolted:
            fill(ctx, paint.colour("steel_light"))
        else:
            fill(ctx, paint.colour("night"))
    if bolted:
        ctx.arc(0, 128, 12, math.pi, 2 * math.pi)
        stroke(ctx, paint.colour("steel_light"), 4)
        paint.rounded_rect(ctx, -16, 126, 32, 26, 4)
        fill(ctx, paint.colour("steel"))
        ellipse(ctx, 0, 138, 3, 4)
        fill(ctx, paint.colour("night"))


# --- faces and eyes ---------------------------------------------------------------

BROWS = {  # (inner raise, outer raise, arch) in units up
    "neutral": (0, 0, 5), "smile": (4, 2, 7), "sad": (12, -6, 2), "surprised": (15, 11, 9),
    "angry": (-11, 7, 0), "afraid": (14, -4, 3), "tearful": (12, -8, 2), "determined": (-7, 4, 2),
    "relieved": (4, 1, 6), "shy": (7, -2, 4), "pained": (10, -9, 0), "shocked": (17, 13, 10),
}


def brows(ctx, look, expression, width=4.2):
    inner, outer, arch = BROWS[expression]
    c = shade(hex_rgb(look["hair"]), -0.2)
    if look["hair_style"] in ("waves", "crop"):
        c = shade(hex_rgb(look["hair"]), -0.45)
    for sx in (-1, 1):
        x0, y0, x1, y1 = sx * 16, -25 - inner, sx * 54, -22 - outer
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3 - arch, x0 + (x1 - x0) * 2 / 3,
                     y0 + (y1 - y0) * 2 / 3 - arch, x1, y1)
        stroke(ctx, c, width)


def mouth(ctx, look, expression):
    lip = shade(hex_rgb(look["skin"]), -0.45)
    dark = paint.colour("night", 0.85)
    y = 64
    if expression in ("neutral", "relieved"):
        ctx.move_to(-12, y)
        ctx.curve_to(-4, y + 2, 4, y + 2, 12, y)
        stroke(ctx, lip, 2.6)
    elif expression in ("smile", "shy"):
        ctx.move_to(-16, y - 3)
        ctx.curve_to(-8, y + 6, 8, y + 6, 16, y - 3)
        stroke(ctx, lip, 2.8)
    elif expression in ("sad", "tearful"):
        ctx.move_to(-13, y + 3)
        ctx.curve_to(-5, y - 3, 5, y - 3, 13, y + 3)
        stroke(ctx, lip, 2.6)
    elif expression in ("surprised", "shocked"):
        ellipse(ctx, 0, y + 2, 8, 10 if expression == "surprised" else 12)
        fill(ctx, dark)
    elif expression in ("angry", "determined"):
        ctx.move_to(-15, y + 1)
        ctx.line_to(15, y - (2 if expression == "determined" else -1))
        stroke(ctx, lip, 3)
    elif expression in ("afraid", "pained"):
        smooth(ctx, [(-14, y), (-6, y - 3), (6, y - 2), (14, y + 1), (6, y + 7), (-6, y + 6)])
        fill(ctx, dark)


def extras(ctx, look, expression):
    if expression in ("smile", "shy", "relieved"):
        for sx in (-1, 1):
            ellipse(ctx, sx * 46, 34, 14, 7)
            fill(ctx, shade(hex_rgb(look["skin"]), -0.12) if expression != "shy" else (0.55, 0.35, 0.36, 0.35))
    if expression in ("tearful", "sad"):
        for sx in (-1, 1) if expression == "tearful" else (1,):
            smooth(ctx, [(sx * 40, 20), (sx * 44, 34), (sx * 40, 40), (sx * 36, 34)])
            fill(ctx, paint.colour("mist", 0.75))
    if expression in ("afraid", "shocked", "pained"):
        # the colour leaves her face
        ctx.save()
        head_path(ctx)
        ctx.clip()
        gradient = cairo.LinearGradient(0, -40, 0, 70)
        gradient.add_color_stop_rgba(0, *paint.colour("shadow", 0))
        gradient.add_color_stop_rgba(0.3, *paint.colour("shadow", 0.45 if expression == "shocked" else 0.3))
        gradient.add_color_stop_rgba(1, *paint.colour("shadow", 0))
        ctx.set_source(gradient)
        ctx.paint()
        ctx.restore()
        smooth(ctx, [(66, -30), (70, -16), (66, -10), (62, -16)])
        fill(ctx, paint.colour("mist", 0.6))


def face(ctx, number, look, rng):
    """The expression over a body: brows, mouth and what goes with them; the eyes are separate."""
    if look["hair_style"] == "mask":
        mask_expression(ctx, mask_face(number))
        return
    expression = EXPRESSIONS[number]
    extras(ctx, look, expression)
    brows(ctx, look, expression)
    mouth(ctx, look, expression)


def mask_expression(ctx, kind):
    if kind == "menace":
        # the eyes behind the slits catch the light: the one warm glint he has
        for sx in (-1, 1):
            gradient = cairo.RadialGradient(sx * 36, 2, 0, sx * 36, 2, 34)
            gradient.add_color_stop_rgba(0, *paint.colour("blood_light", 0.55))
            gradient.add_color_stop_rgba(1, *paint.colour("blood", 0))
            ctx.set_source(gradient)
            ellipse(ctx, sx * 36, 2, 34, 22)
            ctx.fill()
        ctx.move_to(-60, -40)
        ctx.line_to(-16, -18)
        ctx.move_to(60, -40)
        ctx.line_to(16, -18)
        stroke(ctx, paint.colour("night", 0.5), 5)
    elif kind == "bowed":
        # the head lowered: the light leaves the brow of the mask
        ctx.save()
        mask_path(ctx)
        ctx.clip()
        gradient = cairo.LinearGradient(0, -120, 0, 40)
        gradient.add_color_stop_rgba(0, *paint.colour("night", 0.7))
        gradient.add_color_stop_rgba(1, *paint.colour("night", 0.0))
        ctx.set_source(gradient)
        ctx.paint()
        ctx.restore()


def eyes(ctx, frame, look):
    state = EYE_FRAMES[frame]
    if look["hair_style"] == "mask":
        mask_eyes(ctx, state)
        return
    white = paint.rgb("#c4c8cb")
    iris = hex_rgb(look["eyes"])
    lid = paint.colour("night", 0.92)
    for sx in (-1, 1):
        x = sx * 36
        if state == "closed":
            ctx.move_to(x - 17, 1)
            ctx.curve_to(x - 8, 8, x + 8, 8, x + 17, 1)
            stroke(ctx, lid, 3.4)
            continue
        top = -9 if state == "open" else 0
        ctx.save()
        ctx.move_to(x - 17, 2)
        ctx.curve_to(x - 9, top - 2, x + 9, top - 2, x + 17, 1)
        ctx.curve_to(x + 9, 11, x - 9, 11, x - 17, 2)
        ctx.close_path()
        ctx.clip_preserve()
        fill(ctx, white)
        ellipse(ctx, x + sx * -1, 2, 9, 9.5)
        fill(ctx, iris)
        ellipse(ctx, x + sx * -1, 2, 4.2, 4.6)
        fill(ctx, paint.colour("night"))
        ellipse(ctx, x - 3, -2, 2.4, 2.4)
        fill(ctx, paint.colour("mist", 0.9))
        ctx.restore()
        ctx.move_to(x - 18, 3)
        ctx.curve_to(x - 9, top - 3, x + 9, top - 3, x + 18, 1)
        stroke(ctx, lid, 3.6)
        ctx.move_to(x - 12, 9)
        ctx.curve_to(x - 4, 11, x + 4, 11, x + 12, 8)
        stroke(ctx, paint.colour("night", 0.35), 1.4)


def mask_eyes(ctx, state):
    for sx in (-1, 1):
        ellipse(ctx, sx * 36, 2, 21, 6)
        fill(ctx, paint.colour("night"))
        if state == "closed":
            continue
        r = 3.2 if state == "open" else 1.8
        ellipse(ctx, sx * 36 - 2, 2, r + 1.5, r)
        fill(ctx, paint.colour("moon", 0.8))


# --- bodies ---------------------------------------------------------------------

POSES = {  # (elbow, hand) of the left and the right arm; x of the left, mirrored for the right
    "down": ((-124, 330, -116, 452), (124, 330, 116, 452)),
    "hips": ((-170, 312, -86, 392), (170, 312, 86, 392)),
    "clasped": ((-118, 330, -22, 420), (118, 330, 22, 410)),
    "chest": ((-124, 330, -116, 452), (86, 330, 26, 250)),
    "hug": ((-110, 300, 56, 250), (110, 316, -52, 270)),
}
SHOULDER = 104


def arm(ctx, elbow, hand, sleeve, skin, width=36, cuff=0.85, glove=None):
    ex, ey, hx, hy = elbow[0], elbow[1], hand[0], hand[1]
    sx = SHOULDER if ex > 0 else -SHOULDER
    wx, wy = ex + (hx - ex) * cuff, ey + (hy - ey) * cuff
    ctx.move_to(sx, 190)
    ctx.line_to(ex, ey)
    ctx.line_to(wx, wy)
    stroke(ctx, sleeve, width)
    ctx.move_to(wx, wy)
    ctx.line_to(hx, hy)
    stroke(ctx, glove or skin, width * 0.62)
    ellipse(ctx, hx, hy, 15, 17)
    fill(ctx, glove or skin)


def arms_of(pose):
    left, right = POSES[pose]
    return [((l[0], l[1]), (l[2], l[3])) for l in (left, right)]


def dress(ctx, look, wet, rng, legs):
    cloth = hex_rgb(DRESS_WET if wet else DRESS)
    hem = 650
    points = [(-30, 150), (-106, 176), (-96, 260), (-76, 370), (-110, 500), (-140, hem)]
    if wet:
        # torn at the hem
        for i, x in enumerate(range(-140, 141, 28)):
            points.append((x, hem - (0 if i % 2 else rng.uniform(20, 60))))
    points += [(140, hem), (110, 500), (76, 370), (96, 260), (106, 176), (30, 150)]
    poly(ctx, points[:6] + points[6:])
    gradient = cairo.LinearGradient(-120, 0, 140, 0)
    gradient.add_color_stop_rgba(0, *shade(cloth, 0.12))
    gradient.add_color_stop_rgba(0.6, *cloth)
    gradient.add_color_stop_rgba(1, *shade(cloth, -0.35))
    ctx.set_source(gradient)
    ctx.fill()
    # the round neck and a cord at the waist
    ctx.move_to(-30, 152)
    ctx.curve_to(-18, 186, 18, 186, 30, 152)
    stroke(ctx, shade(cloth, -0.45), 4)
    ctx.move_to(-78, 368)
    ctx.curve_to(-20, 378, 20, 378, 78, 368)
    stroke(ctx, shade(cloth, -0.4), 5)
    # folds
    for x in (-60, -20, 30, 70):
        ctx.move_to(x * 0.8, 390)
        ctx.line_to(x * 1.4, hem - 20)
        stroke(ctx, shade(cloth, -0.3), 2)
    if wet:
        for _ in range(14):
            x = rng.uniform(-110, 110)
            y = rng.uniform(200, 600)
            ctx.move_to(x, y)
            ctx.line_to(x + rng.uniform(-3, 3), y + rng.uniform(30, 70))
            stroke(ctx, paint.colour("moon", 0.18), 2)
    if legs:
        for sx in (-1, 1):
            poly(ctx, [(sx * 30, hem - 10), (sx * 70, hem - 10), (sx * 58, 880), (sx * 34, 880)])
            fill(ctx, shade(hex_rgb(look["skin"]), -0.35))
            ellipse(ctx, sx * 48, 890, 28, 12)
            fill(ctx, paint.colour("night"))


def sash(ctx, look):
    """Cattleya's lilac cloth at her waist."""
    ctx.move_to(-80, 366)
    ctx.curve_to(-20, 384, 20, 384, 80, 366)
    stroke(ctx, hex_rgb(look["colour"]), 14)
    poly(ctx, [(50, 376), (70, 376), (78, 470), (58, 466)])
    fill(ctx, shade(hex_rgb(look["colour"]), -0.15))


def shawl(ctx, look):
    """Yūko's old teal shawl over her shoulders."""
    c = hex_rgb(look["colour"])
    smooth(ctx, [(-34, 150), (-112, 176), (-124, 230), (-60, 280), (0, 300), (60, 280), (124, 230), (112, 176),
                 (34, 150), (0, 200)])
    gradient = cairo.LinearGradient(-120, 0, 120, 0)
    gradient.add_color_stop_rgba(0, *shade(c, 0.1))
    gradient.add_color_stop_rgba(1, *shade(c, -0.4))
    ctx.set_source(gradient)
    ctx.fill()
    for x in range(-100, 101, 14):
        ctx.move_to(x, 230 + (1 - (x / 110) ** 2) * 60)
        ctx.line_to(x, 244 + (1 - (x / 110) ** 2) * 60)
        stroke(ctx, shade(c, -0.3), 2)


def tailcoat(ctx, look, legs, gloves=True):
    coat = paint.rgb("#12171d")
    lapel = paint.rgb("#1e262e")
    shirt = paint.rgb("#9c9c96")
    # tails behind
    poly(ctx, [(-110, 380), (-140, 720), (-60, 700), (60, 700), (140, 720), (110, 380)])
    fill(ctx, shade(coat, -0.2))
    # shirt front and waistcoat
    poly(ctx, [(-34, 146), (34, 146), (40, 420), (-40, 420)])
    fill(ctx, shirt)
    poly(ctx, [(-50, 230), (50, 230), (56, 440), (0, 470), (-56, 440)])
    fill(ctx, paint.rgb("#262c33"))
    for y in (270, 320, 370, 420):
        ellipse(ctx, 0, y, 4, 4)
        fill(ctx, paint.colour("steel_light", 0.8))
    # the coat itself, open at the front
    for sx in (-1, 1):
        poly(ctx, [(sx * 34, 146), (sx * 116, 174), (sx * 110, 300), (sx * 96, 420), (sx * 70, 440), (sx * 52, 330),
                   (sx * 44, 220)])
        fill(ctx, coat)
        poly(ctx, [(sx * 34, 146), (sx * 60, 160), (sx * 62, 250), (sx * 44, 300)])
        fill(ctx, lapel)
    # the cravat
    smooth(ctx, [(-14, 150), (14, 150), (18, 172), (0, 210), (-18, 172)])
    fill(ctx, paint.colour("night"))
    if legs:
        for sx in (-1, 1):
            poly(ctx, [(sx * 8, 430), (sx * 76, 430), (sx * 66, 880), (sx * 24, 880)])
            fill(ctx, shade(coat, -0.1))
            ellipse(ctx, sx * 48, 886, 32, 12)
            fill(ctx, paint.colour("night"))


def travel_coat(ctx, look, legs):
    c = hex_rgb(look["colour"])
    poly(ctx, [(-34, 148), (-114, 176), (-104, 320), (-118, 520), (-134, 700), (134, 700), (118, 520), (104, 320),
               (114, 176), (34, 148)])
    gradient = cairo.LinearGradient(-120, 0, 130, 0)
    gradient.add_color_stop_rgba(0, *shade(c, 0.12))
    gradient.add_color_stop_rgba(1, *shade(c, -0.45))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.move_to(10, 190)
    ctx.line_to(20, 700)
    stroke(ctx, shade(c, -0.5), 3)
    for y in (260, 340, 420, 500):
        ellipse(ctx, 30, y, 5, 5)
        fill(ctx, shade(c, -0.55))
    # the scarf, wound once and hanging
    smooth(ctx, [(-44, 140), (44, 140), (52, 190), (0, 210), (-52, 190)])
    fill(ctx, paint.rgb("#8b8794"))
    poly(ctx, [(18, 190), (48, 196), (44, 330), (20, 326)])
    fill(ctx, paint.rgb("#7b7784"))
    if legs:
        for sx in (-1, 1):
            poly(ctx, [(sx * 30, 690), (sx * 66, 690), (sx * 58, 880), (sx * 36, 880)])
            fill(ctx, paint.rgb("#1c2026"))
            ellipse(ctx, sx * 48, 888, 28, 12)
            fill(ctx, paint.colour("night"))


def body(ctx, who, code, rng, legs=False, face_number=None, eye_frame=None):
    """One person, whole: clothes, arms, head and hair; with face_number and eye_frame also the face."""
    look = LOOKS[who]
    wet = code == 2 and who in (1, 2, 3)
    pose = look["pose"] if code != 3 else "chest"
    if who in (1, 2, 3) and code == 2:
        pose = "hug" if who == 1 else pose
    skin = hex_rgb(look["skin"])
    hair_back(ctx, look, wet)
    neck(ctx, look)
    if who in (1, 2, 3):
        sleeve = hex_rgb(DRESS_WET if wet else DRESS)
        dress(ctx, look, wet, rng, legs)
        if who == 1 and not wet:
            shawl(ctx, look)
        if who == 3:
            sash(ctx, look)
        for elbow, hand in arms_of(pose):
            arm(ctx, elbow, hand, shade(sleeve, -0.08), shade(skin, -0.1), cuff=0.7 if who == 2 else 0.85)
        if who == 2:
            # her blue band again, round the wrist
            ctx.move_to(-112, 372)
            ctx.line_to(-98, 384)
            stroke(ctx, hex_rgb(look["colour"]), 8)
    elif who == 4 and code == 1:
        travel_coat(ctx, look, legs)
        for elbow, hand in arms_of(pose):
            arm(ctx, elbow, hand, shade(hex_rgb(look["colour"]), -0.1), shade(skin, -0.1))
    else:
        tailcoat(ctx, look, legs)
        glove = paint.rgb("#c9c9c2")
        for elbow, hand in arms_of(pose if who == 5 else "down"):
            arm(ctx, elbow, hand, paint.rgb("#161b21"), skin, cuff=0.8, glove=glove)
    if look["hair_style"] == "mask":
        iron_mask(ctx, rng, bolted=code != 2)
    else:
        head(ctx, look, wet)
        hair_front(ctx, look, wet)
    if face_number is not None:
        face(ctx, face_number, look, rng)
    if eye_frame is not None:
        eyes(ctx, eye_frame, look)


def lit_from_above(ctx, top=-140, bottom=620, darkness=0.55):
    """Shades what is drawn so far: the cold light from above falling off downwards and to the right."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    gradient = cairo.LinearGradient(0, top, 0, bottom)
    gradient.add_color_stop_rgba(0, *paint.colour("moon", 0.12))
    gradient.add_color_stop_rgba(0.35, *paint.colour("night", 0.0))
    gradient.add_color_stop_rgba(1, *paint.colour("night", darkness))
    ctx.set_source(gradient)
    ctx.paint()
    gradient = cairo.LinearGradient(-160, 0, 180, 0)
    gradient.add_color_stop_rgba(0, *paint.colour("moon", 0.06))
    gradient.add_color_stop_rgba(1, *paint.colour("night", 0.3))
    ctx.set_source(gradient)
    ctx.paint()
    ctx.restore()


def person(ctx, who, code, rng, x, y, scale, face_number=1, eye_frame=1, legs=True, darkness=0.55,
           silhouette=0.0):
    """A whole person in a still: eyes between the brows at (x, y), at the given scale."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.push_group()
    body(ctx, who, code, rng, legs=legs, face_number=face_number, eye_frame=eye_frame)
    lit_from_above(ctx, bottom=900 if legs else 620, darkness=darkness)
    if silhouette:
        ctx.set_operator(cairo.OPERATOR_ATOP)
        ctx.set_source_rgba(*paint.colour("night", silhouette))
        ctx.paint()
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()


def heroine(ctx, rng, x, y, scale, silhouette=0.0, coat=True):
    """The nameless heroine, always seen from behind: office coat, shoulder bag, hair to the collar."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.push_group()
    hair = paint.rgb("#221e20")
    cloth = paint.rgb("#3c434b") if coat else hex_rgb(DRESS)
    neck_skin = paint.rgb("#8f8078")
    poly(ctx, [(-22, 70), (22, 70), (26, 168), (-26, 168)])
    fill(ctx, neck_skin)
    poly(ctx, [(-32, 148), (-112, 178), (-118, 400), (-130, 660), (130, 660), (118, 400), (112, 178), (32, 148)])
    fill(ctx, cloth)
    for sx in (-1, 1):
        ctx.move_to(sx * 104, 190)
        ctx.line_to(sx * 122, 330)
        ctx.line_to(sx * 114, 450)
        stroke(ctx, shade(cloth, -0.15), 36)
        poly(ctx, [(sx * 32, 650), (sx * 66, 650), (sx * 56, 880), (sx * 36, 880)])
        fill(ctx, paint.rgb("#1a1e23"))
        ellipse(ctx, sx * 46, 888, 26, 10)
        fill(ctx, paint.colour("night"))
    if coat:
        ctx.move_to(-60, 160)
        ctx.line_to(90, 420)
        stroke(ctx, paint.rgb("#1c2126"), 8)
        paint.rounded_rect(ctx, 70, 400, 70, 56, 8)
        fill(ctx, paint.rgb("#23282e"))
    smooth(ctx, [(0, -114), (60, -98), (84, -40), (86, 40), (80, 110), (40, 124), (-40, 124), (-80, 110), (-86, 40),
                 (-84, -40), (-60, -98)])
    fill(ctx, hair)
    lit_from_above(ctx, bottom=900)
    if silhouette:
        ctx.set_operator(cairo.OPERATOR_ATOP)
        ctx.set_source_rgba(*paint.colour("night", silhouette))
        ctx.paint()
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()


def hold_lamp(ctx, x, y, scale):
    """His hand lamp: a caged flame giving the cold light of the corridor."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.move_to(0, 10)
    ctx.line_to(0, 40)
    stroke(ctx, paint.colour("night"), 4)
    glow = cairo.RadialGradient(0, 90, 4, 0, 90, 150)
    glow.add_color_stop_rgba(0, *paint.colour("mist", 0.5))
    glow.add_color_stop_rgba(1, *paint.colour("moon", 0.0))
    ctx.set_source(glow)
    ctx.arc(0, 90, 150, 0, 6.3)
    ctx.fill()
    paint.rounded_rect(ctx, -26, 40, 52, 90, 8)
    fill(ctx, paint.colour("mist", 0.85))
    for bx in (-26, -9, 9, 26):
        ctx.move_to(bx, 40)
        ctx.line_to(bx, 130)
    stroke(ctx, paint.colour("night"), 5)
    poly(ctx, [(-34, 40), (34, 40), (20, 24), (-20, 24)])
    fill(ctx, paint.colour("night"))
    ctx.restore()
