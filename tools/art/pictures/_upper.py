"""Shapes of the upper floor: the cell, the stairs, the lair and the passages between them."""

import json
import math
import os

import cairo

import paint
from paint import colour, fill_rect, vertical_gradient, wobbly_line


# --- where the tappable things are --------------------------------------------

def hotspots(assets, template):
    """The boxes of a view's children that answer a tap with their own name (not exits or pickups)."""
    _, boxes = paint.view_boxes(assets, template)
    with open(os.path.join(assets, template + ".json"), encoding="utf-8") as source:
        root = json.load(source)
    found = {}

    def walk(node):
        for child in node.get("children", []):
            methods = [c.get("sMethod") for c in child.get("components", []) if c.get("type") == "BtnMng"]
            if "setBgCollider" in methods and child["name"] in boxes:
                found[child["name"]] = boxes[child["name"]]
            walk(child)

    walk(root)
    return found


def centre(box):
    x, y, w, h = box
    return x + w / 2, y + h / 2


# --- plain shapes -------------------------------------------------------------

def polygon(ctx, points):
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()


def fill_polygon(ctx, points, c):
    polygon(ctx, points)
    ctx.set_source_rgba(*c)
    ctx.fill()


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def shade(name, amount, alpha=1.0):
    """A palette colour made lighter (amount > 0) or darker."""
    r, g, b, _ = colour(name)
    return (min(1, max(0, r + amount)), min(1, max(0, g + amount)), min(1, max(0, b + amount)), alpha)


def mix(a, b, t, alpha=1.0):
    ca, cb = colour(a), colour(b)
    return tuple(ca[i] * (1 - t) + cb[i] * t for i in range(3)) + (alpha,)


def on_canvas(canvas, box):
    x, y, w, h = box
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(canvas.width, x + w), min(canvas.height, y + h)
    return x0, y0, max(1, x1 - x0), max(1, y1 - y0)


def wall(canvas, box, block=(64, 36), tone="stone"):
    """A stone wall laid in bands of six courses: the same blocks, and its stains cost far less to draw."""
    x, y, w, h = on_canvas(canvas, box)
    band = block[1] * 6
    top = y
    while top < y + h:
        paint.stone_wall(canvas, (x, top, w, min(band, y + h - top)), block=block, tone=tone)
        top += band


def stone_in(canvas, points, block=(64, 36), tone="stone", dim=0.0):
    """Stone blocks filling a polygon (a wall seen at an angle keeps square blocks: it is dark enough)."""
    ctx = canvas.ctx
    ctx.save()
    polygon(ctx, points)
    ctx.clip()
    wall(canvas, bounds(points), block=block, tone=tone)
    if dim:
        fill_polygon(ctx, points, colour("night", dim))
    ctx.restore()


def floor_in(canvas, points, dim=0.0, lift=0.22):
    ctx = canvas.ctx
    ctx.save()
    polygon(ctx, points)
    ctx.clip()
    x, y, w, h = bounds(points)
    paint.stone_floor(canvas, on_canvas(canvas, (x, y, w, h)))
    vertical_gradient(ctx, x, y, w, h, colour("stone", lift * 0.4), colour("stone_light", lift))
    if dim:
        fill_polygon(ctx, points, colour("night", dim))
    ctx.restore()


def shadow_ellipse(ctx, cx, cy, rx, ry, alpha=0.6):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    gradient.add_color_stop_rgba(0, *colour("night", alpha))
    gradient.add_color_stop_rgba(1, *colour("night", 0))
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def glow(ctx, cx, cy, rx, ry, c, alpha):
    """A soft elliptical light, added over what is there."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_SCREEN)
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    gradient.add_color_stop_rgba(0, c[0], c[1], c[2], alpha)
    gradient.add_color_stop_rgba(1, c[0], c[1], c[2], 0)
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def beam(ctx, top, bottom, c, alpha):
    """A shaft of light: a quad fading from its top edge to its bottom edge."""
    (ax, ay), (bx, by) = top
    (cx, cy), (dx, dy) = bottom
    gradient = cairo.LinearGradient(0, min(ay, by), 0, max(cy, dy))
    gradient.add_color_stop_rgba(0, c[0], c[1], c[2], alpha)
    gradient.add_color_stop_rgba(1, c[0], c[1], c[2], 0)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_SCREEN)
    polygon(ctx, [(ax, ay), (bx, by), (dx, dy), (cx, cy)])
    ctx.set_source(gradient)
    ctx.fill()
    ctx.restore()


def rod(ctx, x0, y0, x1, y1, width, tone="steel", light_side=-1):
    """A round iron rod between two points, lit from one side."""
    angle = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(angle) * width / 2, math.cos(angle) * width / 2
    gradient = cairo.LinearGradient(x0 - nx, y0 - ny, x0 + nx, y0 + ny)
    lit_stop = 0.3 if light_side < 0 else 0.7
    gradient.add_color_stop_rgba(0, *colour("night"))
    gradient.add_color_stop_rgba(lit_stop, *colour(tone))
    gradient.add_color_stop_rgba(1, *colour("night"))
    polygon(ctx, [(x0 - nx, y0 - ny), (x1 - nx, y1 - ny), (x1 + nx, y1 + ny), (x0 + nx, y0 + ny)])
    ctx.set_source(gradient)
    ctx.fill()


def rust_spots(canvas, box, count, alpha=0.5):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    for _ in range(count):
        ctx.set_source_rgba(*colour("rust", alpha * rng.uniform(0.4, 1.0)))
        ctx.arc(x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(1, 4), 0, 2 * math.pi)
        ctx.fill()


def scratches(canvas, box, count, c, length=(6, 20), width=1.0):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    ctx.set_source_rgba(*c)
    ctx.set_line_width(width)
    for _ in range(count):
        sx, sy = x + rng.uniform(0, w), y + rng.uniform(0, h)
        angle, size = rng.uniform(0, math.pi), rng.uniform(*length)
        ctx.move_to(sx, sy)
        ctx.line_to(sx + math.cos(angle) * size, sy + math.sin(angle) * size)
    ctx.stroke()


def tally(canvas, x, y, groups, height=18, c=None):
    """Day-marks scratched into stone: fives of four strokes and a slash."""
    ctx, rng = canvas.ctx, canvas.random
    ctx.set_source_rgba(*(c or shade("stone_light", 0.12, 0.85)))
    ctx.set_line_width(1.6)
    left = x
    for _ in range(groups):
        for k in range(4):
            sx = left + k * 5 + rng.uniform(-0.8, 0.8)
            wobbly_line(ctx, [(sx, y + rng.uniform(-1, 1)), (sx + rng.uniform(-1, 1), y + height)], rng, 0.6)
        wobbly_line(ctx, [(left - 3, y + height * 0.75), (left + 19, y + height * 0.2)], rng, 0.6)
        ctx.stroke()
        left += 28 + rng.uniform(-2, 2)


def crack(canvas, points, width=2.5, alpha=0.9):
    ctx, rng = canvas.ctx, canvas.random
    ctx.set_source_rgba(*colour("night", alpha))
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    wobbly_line(ctx, points, rng, 2.0)
    ctx.stroke()


def finish(canvas, lights, tappable, vignette=0.85, vignette_centre=None, grain=0.05):
    """Light, the things to tap a touch brighter, the vignette and the grain, in that order."""
    ctx = canvas.ctx
    for x, y, radius, strength in lights:
        paint.light_pool(ctx, x, y, radius, colour("moon"), strength)
    paint.vignette(canvas, vignette, centre=vignette_centre)
    for box in tappable:
        paint.lit(ctx, box, 0.13)
    paint.grain(canvas, grain)


# --- the cell -----------------------------------------------------------------

def cell_bars(canvas, box, door_from, door_to, sawn=(), cut_at=(0.18, 0.86)):
    """The rusted bars of a cell front, with a barred door between bars door_from and door_to."""
    ctx = canvas.ctx
    x, y, w, h = box
    count = int(round(w / 30))
    gap = w / count
    vertical_gradient(ctx, x - 6, y, w + 12, 14, colour("steel"), colour("night"))
    vertical_gradient(ctx, x - 6, y + h - 16, w + 12, 16, colour("steel"), colour("night"))
    for i in range(count + 1):
        bx = x + i * gap
        paint.bars(ctx, (bx - 6, y + 12, 12, h - 26), 1, thickness=10, cross=0)
    for band in (0.33, 0.66):
        by = y + h * band
        vertical_gradient(ctx, x - 4, by - 5, w + 8, 10, colour("steel"), colour("night"))
    rust_spots(canvas, (x, y, w, h), 60, 0.55)
    if door_from is not None:
        barred_door(canvas, box, x + door_from * gap, x + door_to * gap)
    for index in sawn:
        bx = x + index * gap
        for cut in cut_at:
            fill_rect(ctx, bx - 6, y + h * cut, 12, 2, colour("moon", 0.35))


def barred_door(canvas, box, door_left, door_right):
    """The door in the bars: its own frame, the lock plate and the chain wound round twice."""
    ctx = canvas.ctx
    _, y, _, h = box
    for fx in (door_left, door_right):
        rod(ctx, fx, y + 10, fx, y + h - 12, 16)
    lock_x, lock_y = door_right - 24, y + h * 0.5
    fill_rect(ctx, lock_x, lock_y - 22, 22, 44, colour("stone_dark"))
    fill_rect(ctx, lock_x + 2, lock_y - 20, 18, 40, colour("steel", 0.8))
    ctx.set_source_rgba(*colour("night"))
    ctx.arc(lock_x + 11, lock_y - 4, 3.2, 0, 2 * math.pi)
    ctx.fill()
    fill_rect(ctx, lock_x + 9.5, lock_y - 4, 3, 9, colour("night"))
    chain(canvas, door_right - 2, lock_y + 26, turns=2)


def chain(canvas, x, y, turns=2, span=46):
    """A chain wound round the bars: rows of links crossing the door's edge."""
    ctx = canvas.ctx
    for turn in range(turns):
        cy = y + turn * 12
        for k in range(7):
            t = k / 6
            lx = x - span / 2 + span * t
            ly = cy + math.sin(t * math.pi) * 5
            ctx.save()
            ctx.translate(lx, ly)
            ctx.rotate(0.25 if k % 2 else -0.25)
            ctx.scale(1.0, 0.55 if k % 2 else 1.0)
            ctx.arc(0, 0, 5, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_line_width(2.6)
            ctx.set_source_rgba(*colour("steel_light" if k % 2 else "steel"))
            ctx.stroke()
    ctx.set_source_rgba(*colour("steel"))
    ctx.set_line_width(2.4)
    ctx.move_to(x + span / 2 - 4, y + 14)
    ctx.curve_to(x + span / 2, y + 30, x + span / 2 - 10, y + 44, x + span / 2 - 6, y + 58)
    ctx.stroke()


def small_mirror(canvas, box):
    """A square of glass in a tin edging held by one screw (top right)."""
    ctx = canvas.ctx
    x, y, w, h = box
    fill_rect(ctx, x + 6, y + 6, w - 12, h - 12, colour("night", 0.7))
    inset = 13
    vertical_gradient(ctx, x + 10, y + 8, w - 20, h - 16, colour("steel_light"), colour("steel"))
    gx, gy, gw, gh = x + 10 + inset, y + 8 + inset, w - 20 - 2 * inset, h - 16 - 2 * inset
    vertical_gradient(ctx, gx, gy, gw, gh, colour("stone"), colour("shadow"))
    ctx.save()
    ctx.rectangle(gx, gy, gw, gh)
    ctx.clip()
    ctx.set_source_rgba(*colour("mist", 0.18))
    polygon(ctx, [(gx + gw * 0.15, gy), (gx + gw * 0.35, gy), (gx + gw * 0.05, gy + gh), (gx - gw * 0.15, gy + gh)])
    ctx.fill()
    ctx.restore()
    rust_spots(canvas, (x + 10, y + 8, w - 20, h - 16), 18, 0.6)
    screw_head(ctx, x + w - 18, y + 16, 5)


def screw_head(ctx, x, y, r, angle=0.6):
    gradient = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, 0, x, y, r)
    gradient.add_color_stop_rgba(0, *colour("mist"))
    gradient.add_color_stop_rgba(0.5, *colour("steel"))
    gradient.add_color_stop_rgba(1, *colour("stone_dark"))
    ctx.set_source(gradient)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_source_rgba(*colour("night", 0.9))
    ctx.set_line_width(max(1.0, r * 0.28))
    ctx.move_to(x - math.cos(angle) * r * 0.8, y - math.sin(angle) * r * 0.8)
    ctx.line_to(x + math.cos(angle) * r * 0.8, y + math.sin(angle) * r * 0.8)
    ctx.stroke()


def barred_window(canvas, box, sky=0.35):
    """A small deep window at the foot of a light shaft, three bars across it."""
    ctx = canvas.ctx
    x, y, w, h = box
    fill_rect(ctx, x + 14, y + 10, w - 28, h - 20, colour("night"))
    # the reveal narrows into the wall
    ox, oy, ow, oh = x + 34, y + 24, w - 68, h - 46
    gradient = cairo.LinearGradient(0, oy, 0, oy + oh)
    gradient.add_color_stop_rgba(0, *mix("moon", "stone", 0.35, 1))
    gradient.add_color_stop_rgba(1, *mix("stone", "shadow", 0.5, 1))
    fill_polygon(ctx, [(x + 14, y + 10), (x + w - 14, y + 10), (ox + ow, oy), (ox, oy)], colour("stone_light", 0.8))
    fill_polygon(ctx, [(x + 14, y + h - 10), (x + w - 14, y + h - 10), (ox + ow, oy + oh), (ox, oy + oh)],
                 colour("stone_dark"))
    fill_polygon(ctx, [(x + 14, y + 10), (ox, oy), (ox, oy + oh), (x + 14, y + h - 10)], colour("stone"))
    fill_polygon(ctx, [(x + w - 14, y + 10), (ox + ow, oy), (ox + ow, oy + oh), (x + w - 14, y + h - 10)],
                 colour("stone"))
    ctx.rectangle(ox, oy, ow, oh)
    ctx.set_source(gradient)
    ctx.fill()
    glow(ctx, ox + ow / 2, oy + oh * 0.3, ow * 0.7, oh * 0.6, colour("moon"), sky)
    for k in range(3):
        bx = ox + ow * (k + 1) / 4
        rod(ctx, bx, oy - 2, bx, oy + oh + 2, 6)


def plank_bed(canvas, box):
    """A plank bed on iron legs: its top seen from above, its front edge and legs below."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    top_back, top_front, front_bottom = y - 56, y + 22, y + 62
    shadow_ellipse(ctx, x + w / 2, y + h - 8, w * 0.55, 18, 0.7)
    for leg_x in (x + 18, x + w - 26):
        fill_rect(ctx, leg_x, front_bottom - 4, 9, y + h - front_bottom - 2, colour("steel", 0.9))
        fill_rect(ctx, leg_x + 6, front_bottom - 4, 3, y + h - front_bottom - 2, colour("night", 0.6))
    planks = 4
    for k in range(planks):
        t0, t1 = k / planks, (k + 1) / planks
        y0, y1 = top_back + (top_front - top_back) * t0, top_back + (top_front - top_back) * t1
        inset0, inset1 = 18 * (1 - t0), 18 * (1 - t1)
        tone = rng.uniform(-0.02, 0.03)
        fill_polygon(ctx, [(x + inset0, y0 + 1), (x + w - inset0, y0 + 1), (x + w - inset1, y1 - 1),
                           (x + inset1, y1 - 1)], shade("wood", tone + 0.03))
    vertical_gradient(ctx, x, top_front, w, front_bottom - top_front, shade("wood", -0.02), shade("wood", -0.14))
    fill_rect(ctx, x, top_front, w, 3, shade("wood", 0.08))
    fill_rect(ctx, x, front_bottom - 3, w, 3, colour("night", 0.7))
    for bolt_x in (x + 22, x + w - 22):
        screw_head(ctx, bolt_x, (top_front + front_bottom) / 2, 3)
    scratches(canvas, (x, top_back, w, front_bottom - top_back), 25, colour("night", 0.35), (5, 16))


def toilet(canvas, box):
    """A bare iron toilet: a heavy tank with its lid on the wall, the bowl on the floor."""
    ctx = canvas.ctx
    x, y, w, h = box
    cx = x + w / 2
    tank = (x + 22, y - 74, w - 44, 70)
    shadow_ellipse(ctx, cx, y + h - 14, w * 0.45, 20, 0.75)
    # the pipe from the tank to the bowl
    rod(ctx, cx, tank[1] + tank[3], cx, y + 40, 12, "steel")
    vertical_gradient(ctx, *tank, colour("steel"), colour("stone_dark"))
    vertical_gradient(ctx, tank[0] - 6, tank[1] - 12, tank[2] + 12, 16, colour("steel_light"), colour("steel"))
    rust_spots(canvas, tank, 14, 0.6)
    # the bowl: a rim seen from above and a body narrowing to the floor
    bowl_top, bowl_bottom = y + 36, y + h - 18
    polygon(ctx, [(x + 14, bowl_top + 14), (x + w - 14, bowl_top + 14), (x + w - 40, bowl_bottom),
                  (x + 40, bowl_bottom)])
    gradient = cairo.LinearGradient(x + 14, 0, x + w - 14, 0)
    gradient.add_color_stop_rgba(0, *colour("stone_dark"))
    gradient.add_color_stop_rgba(0.4, *colour("steel"))
    gradient.add_color_stop_rgba(1, *colour("shadow"))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, bowl_top + 14)
    ctx.scale(w / 2 - 12, 22)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.fill()
    ctx.save()
    ctx.translate(cx, bowl_top + 16)
    ctx.scale(w / 2 - 28, 13)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    rust_spots(canvas, (x + 30, bowl_top + 20, w - 60, bowl_bottom - bowl_top - 20), 12, 0.5)


def oil_lamp(canvas, x, y, scale=1.6):
    """A dead oil lamp hanging from an iron bracket: (x, y) is the bracket's foot on the wall."""
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.translate(-x, -y)
    _oil_lamp(ctx, x, y)
    ctx.restore()


def _oil_lamp(ctx, x, y):
    fill_rect(ctx, x - 5, y - 10, 10, 26, colour("steel"))
    rod(ctx, x, y, x + 34, y - 6, 5)
    rod(ctx, x + 34, y - 6, x + 34, y + 14, 3)
    lx, ly = x + 34, y + 14
    fill_polygon(ctx, [(lx - 8, ly), (lx + 8, ly), (lx + 12, ly + 34), (lx - 12, ly + 34)], colour("stone", 0.9))
    fill_polygon(ctx, [(lx - 6, ly + 2), (lx + 2, ly + 2), (lx - 2, ly + 32), (lx - 10, ly + 32)],
                 colour("mist", 0.12))
    vertical_gradient(ctx, lx - 15, ly + 34, 30, 12, colour("steel"), colour("night"))
    fill_rect(ctx, lx - 7, ly - 6, 14, 6, colour("steel_light", 0.8))


# --- the lair -----------------------------------------------------------------

def straw(canvas, box, count, alpha=0.75):
    """Wet straw strewn over the floor: short pale strokes in every direction."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(count):
        sx, sy = x + rng.uniform(0, w), y + h * (rng.random() ** 0.7)
        depth = (sy - y) / h
        size = 6 + 18 * depth
        angle = rng.uniform(-0.6, 0.6) + (math.pi / 2 if rng.random() < 0.3 else 0)
        t = rng.uniform(0.1, 0.5)
        ctx.set_source_rgba(*mix("paper", "wood", t, alpha * rng.uniform(0.35, 1.0)))
        ctx.set_line_width(0.8 + 1.4 * depth)
        ctx.move_to(sx, sy)
        ctx.line_to(sx + math.cos(angle) * size, sy + math.sin(angle) * size * 0.5)
        ctx.stroke()


def bone(ctx, x, y, length, angle, width=5, c=None):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.set_source_rgba(*(c or mix("paper", "stone", 0.35, 0.9)))
    ctx.rectangle(-length / 2, -width / 2, length, width)
    ctx.fill()
    for end in (-length / 2, length / 2):
        for side in (-1, 1):
            ctx.arc(end, side * width * 0.55, width * 0.6, 0, 2 * math.pi)
            ctx.fill()
    ctx.restore()


def hanging_chain(ctx, x0, y0, x1, y1, sag, link=7):
    length = math.hypot(x1 - x0, y1 - y0) + sag
    count = max(2, int(length / (link * 1.4)))
    for k in range(count + 1):
        t = k / count
        px = x0 + (x1 - x0) * t
        py = y0 + (y1 - y0) * t + math.sin(t * math.pi) * sag
        ctx.save()
        ctx.translate(px, py)
        ctx.scale(1.0, 0.55 if k % 2 else 1.0)
        ctx.arc(0, 0, link / 2, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_line_width(2.0)
        ctx.set_source_rgba(*colour("steel_light" if k % 2 else "steel", 0.9))
        ctx.stroke()


def beast(canvas, w, h):
    """The watchdog, crouched and facing her: a black armoured body, two huge serrated pincers."""
    ctx = canvas.ctx
    cx = w / 2
    shadow_ellipse(ctx, cx, h - 30, w * 0.48, 34, 0.85)
    armour = colour("night")
    rim = colour("steel", 0.9)

    def fill_with_rim(points_fn):
        points_fn()
        x0, y0, x1, y1 = ctx.path_extents()
        sheen = cairo.RadialGradient(x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.3, 0, x0 + (x1 - x0) * 0.5,
                                     y0 + (y1 - y0) * 0.5, max(x1 - x0, y1 - y0) * 0.7)
        sheen.add_color_stop_rgba(0, *colour("stone_dark"))
        sheen.add_color_stop_rgba(1, *armour)
        ctx.set_source(sheen)
        ctx.fill_preserve()
        ctx.set_source_rgba(*rim)
        ctx.set_line_width(1.6)
        ctx.stroke()

    # six legs, jointed, splayed to the sides
    for side in (-1, 1):
        for k, (hip_y, knee, foot) in enumerate([(330, (130, 300), (170, 360)), (360, (150, 370), (175, 440)),
                                                (385, (120, 420), (140, 470))]):
            hx = cx + side * 48
            kx, ky = cx + side * knee[0], knee[1]
            fx, fy = cx + side * foot[0], foot[1]
            rod(ctx, hx, hip_y, kx, ky, 13 - k, "stone")
            rod(ctx, kx, ky, fx, fy, 9 - k, "stone")
            ctx.set_source_rgba(*colour("stone_light"))
            ctx.set_line_width(1.3)
            for s in range(4):
                t = 0.2 + s * 0.2
                sx, sy = kx + (fx - kx) * t, ky + (fy - ky) * t
                ctx.move_to(sx, sy)
                ctx.line_to(sx + side * 6, sy - 4)
            ctx.stroke()
    # the back of the shell behind, then the shield, then the head
    def shell():
        ctx.move_to(cx - 96, 360)
        ctx.curve_to(cx - 110, 440, cx - 50, 470, cx, 468)
        ctx.curve_to(cx + 50, 470, cx + 110, 440, cx + 96, 360)
        ctx.close_path()
    fill_with_rim(shell)
    ctx.set_source_rgba(*colour("night"))
    ctx.set_line_width(3)
    ctx.move_to(cx, 372)
    ctx.line_to(cx, 466)
    ctx.stroke()
    ctx.set_source_rgba(*colour("steel", 0.35))
    ctx.set_line_width(1.2)
    for side in (-1, 1):
        for k in range(3):
            ctx.move_to(cx + side * (20 + k * 22), 384)
            ctx.curve_to(cx + side * (24 + k * 24), 420, cx + side * (20 + k * 20), 450, cx + side * (10 + k * 14), 462)
    ctx.stroke()

    def shield():
        ctx.move_to(cx - 70, 292)
        ctx.curve_to(cx - 120, 300, cx - 118, 372, cx - 90, 384)
        ctx.curve_to(cx - 40, 396, cx + 40, 396, cx + 90, 384)
        ctx.curve_to(cx + 118, 372, cx + 120, 300, cx + 70, 292)
        ctx.close_path()
    fill_with_rim(shield)
    glow(ctx, cx - 40, 320, 50, 24, colour("steel_light"), 0.25)

    # the pincers: long serrated jaws curving up and in
    for side in (-1, 1):
        def jaw():
            ctx.move_to(cx + side * 30, 262)
            ctx.curve_to(cx + side * 120, 250, cx + side * 176, 150, cx + side * 140, 40)
            ctx.curve_to(cx + side * 132, 20, cx + side * 112, 14, cx + side * 96, 26)
            ctx.curve_to(cx + side * 132, 110, cx + side * 96, 200, cx + side * 18, 230)
            ctx.close_path()
        fill_with_rim(jaw)
        # teeth along the inner edge, pointing in
        inner = [(96, 26), (132, 110), (96, 200), (18, 230)]
        for t in range(1, 9):
            u = t / 9
            px, py = bezier(inner, u)
            tx, ty = bezier(inner, u + 0.02)
            dx, dy = tx - px, ty - py
            length = math.hypot(dx, dy) or 1
            nx, ny = -dy / length, dx / length   # towards the middle
            ex, ey = cx + side * px, py
            tip = (cx + side * (px + nx * 16), py + ny * 16)
            fill_polygon(ctx, [(cx + side * (px - dx / length * 7), py - dy / length * 7), tip,
                               (cx + side * (px + dx / length * 7), py + dy / length * 7)], colour("night"))
            ctx.set_source_rgba(*colour("steel_light", 0.6))
            ctx.set_line_width(1)
            ctx.move_to(ex, ey)
            ctx.line_to(*tip)
            ctx.stroke()
        glow(ctx, cx + side * 140, 110, 10, 60, colour("steel_light"), 0.35)
        # the antennae, elbowed
        ctx.set_source_rgba(*colour("stone_light", 0.9))
        ctx.set_line_width(2)
        ctx.move_to(cx + side * 44, 262)
        ctx.line_to(cx + side * 70, 215)
        ctx.line_to(cx + side * 96, 232)
        ctx.stroke()

    def head():
        ctx.move_to(cx - 64, 300)
        ctx.curve_to(cx - 80, 270, cx - 60, 236, cx - 30, 236)
        ctx.line_to(cx + 30, 236)
        ctx.curve_to(cx + 60, 236, cx + 80, 270, cx + 64, 300)
        ctx.close_path()
    fill_with_rim(head)
    for side in (-1, 1):
        ex, ey = cx + side * 50, 262
        glow(ctx, ex, ey, 14, 10, colour("blood_light"), 0.5)
        ctx.set_source_rgba(*colour("blood_light"))
        ctx.arc(ex, ey, 3.5, 0, 2 * math.pi)
        ctx.fill()
    scratches(canvas, (cx - 100, 240, 200, 220), 30, colour("steel", 0.35), (4, 12))


def bezier(points, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t ** 2, t ** 3
    return a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3


def weapon_rack(canvas, box):
    """A wooden rack on the wall: a rail of nails with old tools and blades hanging from it."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    for px in (x + 12, x + w - 20):
        fill_polygon(ctx, [(px + 4, y - 150), (px + 12, y - 150), (px + 10, y + h + 8), (px, y + h + 8)],
                     shade("wood", -0.04))
    fill_rect(ctx, x + 6, y - 120, w - 12, 10, colour("wood"))
    shadow_ellipse(ctx, x + w / 2, y + h + 8, w * 0.6, 12, 0.7)
    fill_rect(ctx, x, y + 6, w, 12, colour("wood"))
    fill_rect(ctx, x, y + 16, w, 3, colour("night", 0.6))
    tools = ["blade", "hook", "gap", "saw", "blade", "bar"]
    for k, kind in enumerate(tools):
        tx = x + 14 + k * (w - 28) / (len(tools) - 1)
        screw_head(ctx, tx, y + 12, 2.5)
        if kind == "gap":
            continue
        length = rng.uniform(0.7, 1.0) * (h - 10)
        if kind == "blade":
            fill_polygon(ctx, [(tx - 3, y + 14), (tx + 3, y + 14), (tx + 6, y + 14 + length), (tx - 1, y + 22 + length)],
                         colour("steel", 0.95))
            fill_rect(ctx, tx - 4, y + 14, 8, 20, colour("wood"))
        elif kind == "hook":
            rod(ctx, tx, y + 14, tx, y + 14 + length * 0.8, 5)
            ctx.set_source_rgba(*colour("steel"))
            ctx.set_line_width(5)
            ctx.arc_negative(tx - 8, y + 14 + length * 0.8, 8, 0, math.pi * 0.8)
            ctx.stroke()
        elif kind == "saw":
            fill_polygon(ctx, [(tx - 4, y + 14), (tx + 8, y + 14), (tx + 10, y + 10 + length), (tx - 4, y + 10 + length)],
                         colour("steel", 0.9))
            for t in range(int(length / 6)):
                ty = y + 18 + t * 6
                fill_polygon(ctx, [(tx - 4, ty), (tx - 8, ty + 3), (tx - 4, ty + 6)], colour("steel"))
        else:
            rod(ctx, tx, y + 14, tx + 4, y + 14 + length, 7, "rust")
        rust_spots(canvas, (tx - 5, y + 14, 14, length), 6, 0.7)


def shelf_of_collars(canvas, box):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    for shelf_y in (y + h * 0.45, y + h - 12):
        fill_rect(ctx, x + 6, shelf_y, w - 12, 10, colour("wood"))
        fill_rect(ctx, x + 6, shelf_y + 10, w - 12, 6, colour("night", 0.7))
    for row, base in enumerate((y + h * 0.45, y + h - 12)):
        left = x + 16
        while left < x + w - 40:
            size = rng.uniform(18, 26)
            kind = rng.random()
            ccx, ccy = left + size, base - size * 0.75
            ctx.save()
            ctx.translate(ccx, ccy)
            ctx.scale(1.0, 0.75)
            ctx.arc(0, 0, size, 0, 2 * math.pi)
            ctx.restore()
            ctx.set_line_width(5 if kind < 0.6 else 3)
            ctx.set_source_rgba(*(colour("rust", 0.95) if kind < 0.6 else colour("steel", 0.95)))
            ctx.stroke()
            if kind < 0.6:
                for s in range(6):
                    a = s * math.pi / 3
                    ctx.set_source_rgba(*colour("steel_light", 0.8))
                    ctx.arc(ccx + math.cos(a) * size, ccy + math.sin(a) * size * 0.75, 2, 0, 2 * math.pi)
                    ctx.fill()
            else:
                for s in range(3):
                    ctx.move_to(ccx - size + s * size, ccy - size * 0.6)
                    ctx.line_to(ccx - size * 0.5 + s * size * 0.5, ccy + size * 0.7)
                ctx.set_source_rgba(*colour("steel", 0.8))
                ctx.set_line_width(2)
                ctx.stroke()
            left += size * 2 + rng.uniform(4, 10)


def cauldron(canvas, box, floor_y):
    """A huge iron cauldron on a stone stove, its fire low, steam over it."""
    ctx = canvas.ctx
    x, y, w, h = box
    cx = x + w / 2
    stove = (x + 6, y + h - 36, w - 12, floor_y - (y + h - 36))
    fill_rect(ctx, stove[0] - 3, stove[1] - 3, stove[2] + 6, stove[3] + 3, colour("night"))
    vertical_gradient(ctx, *stove, colour("stone_light"), colour("stone"))
    fill_rect(ctx, stove[0], stove[1], stove[2], 5, colour("mist", 0.35))
    for k in range(1, 5):
        row_y = stove[1] + k * stove[3] / 5
        fill_rect(ctx, stove[0], row_y, stove[2], 2, colour("night", 0.7))
        for j in range(3):
            joint_x = stove[0] + (j + (0.5 if k % 2 else 0.0) + 0.3) * stove[2] / 3
            fill_rect(ctx, joint_x, row_y - stove[3] / 5, 2, stove[3] / 5, colour("night", 0.6))
    fill_rect(ctx, stove[0] + stove[2] - 10, stove[1], 10, stove[3], colour("night", 0.4))
    mouth = (cx - 28, floor_y - 50, 56, 40)
    fill_rect(ctx, *mouth, colour("night"))
    glow(ctx, cx, floor_y - 24, 40, 18, colour("blood"), 0.45)
    ctx.save()
    ctx.translate(cx, y + h * 0.48)
    ctx.scale(w * 0.44, h * 0.36)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    gradient = cairo.LinearGradient(x, 0, x + w, 0)
    gradient.add_color_stop_rgba(0, *colour("night"))
    gradient.add_color_stop_rgba(0.35, *colour("steel"))
    gradient.add_color_stop_rgba(1, *colour("night"))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, y + h * 0.48)
    ctx.scale(w * 0.44, 12)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    for side in (-1, 1):
        ctx.set_source_rgba(*colour("steel"))
        ctx.set_line_width(4)
        ctx.arc(cx + side * w * 0.46, y + h * 0.54, 9, 0, 2 * math.pi)
        ctx.stroke()
    steam(canvas, cx, y + h * 0.44, w * 0.35, 60)


def steam(canvas, x, y, spread, rise, puffs=7, alpha=0.12):
    ctx, rng = canvas.ctx, canvas.random
    for k in range(puffs):
        px = x + rng.uniform(-spread, spread) * 0.6
        py = y - rng.uniform(0, rise)
        glow(ctx, px, py, rng.uniform(14, 28), rng.uniform(10, 20), colour("mist"), alpha)


# --- doors, stairs, passages ----------------------------------------------------

def arch(ctx, x, y, w, h):
    """A round-topped opening, (x, y) its top left."""
    r = w / 2
    ctx.move_to(x, y + h)
    ctx.line_to(x, y + r)
    ctx.arc(x + r, y + r, r, math.pi, 2 * math.pi)
    ctx.line_to(x + w, y + h)
    ctx.close_path()


def stone_arch(canvas, x, y, w, h, depth=22):
    """The dressed stones round an arched opening."""
    ctx = canvas.ctx
    r = w / 2
    count = 9
    for k in range(count):
        a0 = math.pi + k * math.pi / count
        a1 = a0 + math.pi / count
        ctx.move_to(x + r + math.cos(a0) * r, y + r + math.sin(a0) * r)
        ctx.arc(x + r, y + r, r + depth, a0, a1)
        ctx.arc_negative(x + r, y + r, r, a1, a0)
        ctx.close_path()
        ctx.set_source_rgba(*shade("stone_light", -0.06 + 0.03 * (k % 2)))
        ctx.fill_preserve()
        ctx.set_source_rgba(*colour("night", 0.7))
        ctx.set_line_width(2)
        ctx.stroke()
    for side_x in (x - depth, x + w):
        stones = max(1, int((h - r) / 40))
        for k in range(stones):
            sy = y + r + k * (h - r) / stones
            fill_rect(ctx, side_x, sy + 1, depth, (h - r) / stones - 2, shade("stone_light", -0.06 + 0.03 * (k % 2)))


def steps_up(canvas, box, count, far_width):
    """Steep steps rising away: risers facing her, each narrower than the one below."""
    ctx = canvas.ctx
    x, y, w, h = box
    cx = x + w / 2
    for k in range(count):
        t0, t1 = k / count, (k + 1) / count
        bottom, top = y + h - h * t0, y + h - h * t1
        width0 = w - (w - far_width) * t0
        width1 = w - (w - far_width) * t1
        tread = (bottom - top) * 0.28
        fill_polygon(ctx, [(cx - width0 / 2, bottom), (cx + width0 / 2, bottom), (cx + width1 / 2, top + tread),
                           (cx - width1 / 2, top + tread)], shade("stone", -0.02 - 0.05 * t0))
        fill_polygon(ctx, [(cx - width1 / 2, top + tread), (cx + width1 / 2, top + tread), (cx + width1 / 2, top),
                           (cx - width1 / 2, top)], shade("stone_light", -0.02 - 0.06 * t1))
        fill_rect(ctx, cx - width0 / 2, bottom - 3, width0, 3, colour("night", 0.5))
    paint.grime(canvas, box, stains=10, darkness=0.35)


def steps_down(canvas, box, count):
    """A stairwell going down away from her: its stepped ceiling sinks and narrows into the dark."""
    ctx = canvas.ctx
    x, y, w, h = box
    cx = x + w / 2
    fill_rect(ctx, x, y, w, h, colour("night"))
    glow(ctx, cx, y + h * 0.68, w * 0.35, h * 0.2, colour("moon"), 0.16)
    for k in range(count):
        t = k / count
        bw = w * (1 - 0.55 * t)
        top = y + h * 0.62 * t
        band = h * 0.1 * (1 - 0.5 * t)
        alpha = 0.95 * (1 - t) ** 1.2
        fill_rect(ctx, cx - bw / 2, top, bw, band, shade("stone", -0.02, alpha))
        fill_rect(ctx, cx - bw / 2, top + band - 2, bw, 2, shade("stone_light", 0.0, alpha))
    # the lip of the top step
    fill_rect(ctx, x, y + h - 8, w, 8, colour("stone_light"))
    fill_rect(ctx, x, y + h - 8, w, 2, colour("mist", 0.5))
    rod(ctx, x + w - 14, y + h * 0.3, cx + w * 0.12, y + h * 0.7, 4, "steel")


def pipe_run(canvas, points, width, tone="rust"):
    """A pipe along a path, with collars at its joints and drops hanging under it."""
    ctx = canvas.ctx
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        rod(ctx, x0, y0, x1, y1, width, tone, light_side=1)
    for px, py in points[1:-1]:
        fill_rect(ctx, px - width * 0.35, py - width * 0.65, width * 0.7, width * 1.3, colour("steel", 0.9))


def drips(canvas, points, count, length=30):
    ctx, rng = canvas.ctx, canvas.random
    for _ in range(count):
        (x0, y0), (x1, y1) = rng.choice(list(zip(points, points[1:])))
        t = rng.random()
        dx, dy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        ctx.set_source_rgba(*colour("moon", 0.55))
        ctx.arc(dx, dy + rng.uniform(4, length), 1.6, 0, 2 * math.pi)
        ctx.fill()
        ctx.set_source_rgba(*colour("moon", 0.22))
        ctx.set_line_width(1)
        ctx.move_to(dx, dy)
        ctx.line_to(dx, dy + 6)
        ctx.stroke()


def cat(canvas, x, y, scale=1.0):
    """A thin black cat sitting on a ledge, facing her: (x, y) the middle of its feet."""
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    body = colour("night")
    ctx.set_source_rgba(*body)
    ctx.move_to(-20, 0)
    ctx.curve_to(-26, -30, -16, -52, -8, -58)
    ctx.line_to(8, -58)
    ctx.curve_to(16, -52, 26, -30, 20, 0)
    ctx.close_path()
    ctx.fill()
    ctx.arc(0, -68, 14, 0, 2 * math.pi)
    ctx.fill()
    for side in (-1, 1):
        fill_polygon(ctx, [(side * 13, -72), (side * 12, -92), (side * 3, -80)], body)
    ctx.set_line_width(5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(18, -4)
    ctx.curve_to(40, 0, 44, -20, 36, -34)
    ctx.stroke()
    ctx.set_source_rgba(*colour("steel", 0.6))
    ctx.set_line_width(1.2)
    ctx.move_to(-14, -60)
    ctx.curve_to(-22, -40, -22, -18, -18, 0)
    ctx.stroke()
    for side in (-1, 1):
        glow(ctx, side * 6, -70, 6, 4, colour("mist"), 0.8)
        ctx.set_source_rgba(*colour("mist"))
        ctx.arc(side * 6, -70, 2.2, 0, 2 * math.pi)
        ctx.fill()
    ctx.restore()


def claw_gouges(canvas, box, sets=4):
    """Deep parallel gouges in the stone, as if something with blades had dug at it."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    for _ in range(sets):
        sx, sy = x + rng.uniform(0.1, 0.5) * w, y + rng.uniform(0.05, 0.7) * h
        angle = rng.uniform(1.1, 1.5)
        length = rng.uniform(0.25, 0.4) * h
        for k in range(4):
            ox = sx + k * 12
            ex, ey = ox + math.cos(angle) * length, sy + k * 4 + math.sin(angle) * length
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_source_rgba(*colour("night", 0.95))
            ctx.set_line_width(5)
            wobbly_line(ctx, [(ox, sy + k * 4), ((ox + ex) / 2, (sy + ey) / 2 + 2), (ex, ey)], rng, 1.5)
            ctx.stroke()
            ctx.set_source_rgba(*colour("stone_light", 0.7))
            ctx.set_line_width(1.4)
            ctx.move_to(ox + 3, sy + k * 4)
            ctx.line_to(ex + 3, ey)
            ctx.stroke()


def lock_box(canvas, box):
    """The humming lock box on the iron door's frame, with its lamp and the cable's gland."""
    ctx = canvas.ctx
    x, y, w, h = box
    fill_rect(ctx, x - 3, y - 3, w + 6, h + 6, colour("night"))
    vertical_gradient(ctx, x, y, w, h, colour("steel_light"), colour("steel"))
    for rx, ry in ((x + 5, y + 5), (x + w - 5, y + 5), (x + 5, y + h - 5), (x + w - 5, y + h - 5)):
        ctx.set_source_rgba(*colour("night", 0.7))
        ctx.arc(rx, ry, 2, 0, 2 * math.pi)
        ctx.fill()
    for k in range(4):
        fill_rect(ctx, x + 8, y + 12 + k * 7, w - 16, 3, colour("night", 0.55))
    glow(ctx, x + w / 2, y + h - 12, 12, 12, colour("blood_light"), 0.7)
    ctx.set_source_rgba(*colour("blood_light"))
    ctx.arc(x + w / 2, y + h - 12, 3.5, 0, 2 * math.pi)
    ctx.fill()


def cable(canvas, points, width=9):
    ctx = canvas.ctx
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(*points[0])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        ctx.curve_to(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1)
    ctx.set_source_rgba(*colour("night"))
    ctx.set_line_width(width)
    ctx.stroke_preserve()
    ctx.set_source_rgba(*colour("stone_light", 0.5))
    ctx.set_line_width(width * 0.25)
    ctx.stroke()


def bulb_cage(ctx, x, y):
    """A caged bulb on the wall: the one cold light of a passage."""
    glow(ctx, x, y, 60, 50, colour("moon"), 0.45)
    fill_rect(ctx, x - 10, y - 18, 20, 6, colour("steel"))
    ctx.set_source_rgba(*colour("mist"))
    ctx.arc(x, y, 7, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_source_rgba(*colour("steel", 0.9))
    ctx.set_line_width(1.5)
    for k in range(-2, 3):
        ctx.move_to(x + k * 4, y - 12)
        ctx.curve_to(x + k * 6, y - 2, x + k * 6, y + 6, x + k * 3, y + 12)
    ctx.stroke()


def flame(ctx, x, y, height):
    """A still flame standing in a bowl of oil, pale as the rest of the night."""
    glow(ctx, x, y - height * 0.4, height * 2.2, height * 1.8, colour("paper"), 0.35)
    for scale, c, alpha in ((1.0, "paper", 0.55), (0.7, "mist", 0.8), (0.38, "text", 0.95)):
        hh, hw = height * scale, height * 0.32 * scale
        ctx.move_to(x, y - hh)
        ctx.curve_to(x + hw * 0.6, y - hh * 0.6, x + hw * 1.1, y - hh * 0.2, x, y)
        ctx.curve_to(x - hw * 1.1, y - hh * 0.2, x - hw * 0.6, y - hh * 0.6, x, y - hh)
        ctx.set_source_rgba(*colour(c, alpha))
        ctx.fill()
    ctx.set_source_rgba(*colour("blood_light", 0.5))
    ctx.arc(x, y - 2, height * 0.08, 0, 2 * math.pi)
    ctx.fill()


# --- exits --------------------------------------------------------------------

DIRECTIONS = {"right": 0.0, "down": math.pi / 2, "left": math.pi, "up": -math.pi / 2}


def exit_mark(canvas, direction):
    """A faint pool of cold light with a worn arrow scratched into the stone under it."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    glow(ctx, w / 2, h / 2, w / 2, h / 2, colour("moon"), 0.34)
    glow(ctx, w / 2, h / 2, w * 0.3, h * 0.3, colour("mist"), 0.18)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(DIRECTIONS[direction])
    along = (h if direction in ("up", "down") else w) * 0.62
    across = (w if direction in ("up", "down") else h) * 0.5
    size = min(along, across * 1.4)
    head, shaft = size * 0.42, size * 0.11
    outline = [(-size / 2, -shaft), (size / 2 - head, -shaft), (size / 2 - head, -head * 0.9), (size / 2, 0),
               (size / 2 - head, head * 0.9), (size / 2 - head, shaft), (-size / 2, shaft)]
    fill_polygon(ctx, outline, colour("night", 0.35))
    ctx.translate(-1.5, -1.5)
    fill_polygon(ctx, outline, colour("mist", 0.5))
    # the scratches that wore it: strokes along the arrow, some gone
    ctx.set_line_width(1.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(26):
        t = rng.uniform(-0.5, 0.5)
        x0 = rng.uniform(-size / 2, size / 2 - head * 0.4)
        length = rng.uniform(6, size * 0.35)
        ctx.set_source_rgba(*colour("text" if rng.random() < 0.5 else "night", rng.uniform(0.25, 0.6)))
        ctx.move_to(x0, t * shaft * 2)
        ctx.line_to(min(size / 2, x0 + length), t * shaft * 2 + rng.uniform(-2, 2))
        ctx.stroke()
    for _ in range(10):
        px, py = rng.uniform(-size / 2, size / 2), rng.uniform(-head, head)
        ctx.set_source_rgba(*colour("night", 0.5))
        ctx.arc(px, py, rng.uniform(0.8, 2.2), 0, 2 * math.pi)
        ctx.fill()
    ctx.restore()


def torn_scrap(canvas, w, h):
    """A little scrap of paper, folded small and pushed into a crack."""
    ctx, rng = canvas.ctx, canvas.random
    glow(ctx, w / 2, h / 2, w * 0.5, h * 0.5, colour("moon"), 0.32)
    crack(canvas, [(w * 0.05, h * 0.72), (w * 0.35, h * 0.6), (w * 0.6, h * 0.62), (w * 0.95, h * 0.45)],
          width=7, alpha=0.85)
    ctx.save()
    ctx.translate(w * 0.52, h * 0.5)
    ctx.rotate(-0.35)
    outline = [(-20, -14), (-8, -17), (4, -13), (18, -16), (21, -4), (17, 6), (20, 13), (6, 16), (-6, 12),
               (-19, 15), (-22, 2)]
    fill_polygon(ctx, [(x + 2, y + 3) for x, y in outline], colour("night", 0.6))
    fill_polygon(ctx, outline, shade("paper", -0.04))
    fill_polygon(ctx, [(-20, -14), (-8, -17), (-6, 12), (-19, 15), (-22, 2)], shade("paper", -0.16))
    ctx.set_source_rgba(*colour("stone", 0.8))
    ctx.set_line_width(0.9)
    for k in range(4):
        ly = -9 + k * 5.5
        ctx.move_to(-3, ly)
        for step in range(1, 6):
            ctx.line_to(-3 + step * 3.6, ly + rng.uniform(-1.2, 1.2))
        ctx.stroke()
    fill_rect(ctx, 8, 4, 6, 5, colour("blood", 0.35))
    ctx.restore()
