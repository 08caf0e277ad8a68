"""The upper floor: her cell (views 1 and 2), the stairs, the passages, the lair, the iron door and the flame.

Every base picture places its things where the view file puts the hotspots;
what changes during the story (the doors, the blanket, the tray, the beast,
the key) is a picture of its own laid over it.
"""

import hashlib
import math

import cairo

import paint
from paint import colour, fill_rect, vertical_gradient

from . import _upper as up

W, H = 640, 740

# The render cache knows this module's own file only: the helpers' digest goes
# into each picture's description, so a change to them redraws the pictures too.
with open(up.__file__, "rb") as helpers:
    HELPERS = hashlib.sha256(helpers.read()).hexdigest()[:16]


class Picture(paint.Picture):
    def describe(self):
        return f"{super().describe()} {HELPERS}"


class Atlas(paint.Atlas):
    def describe(self):
        return f"{super().describe()} {HELPERS}"


def view(template, assets):
    _, boxes = paint.view_boxes(assets, template)
    return boxes, up.hotspots(assets, template)


# --- view 1: her cell, the bars ------------------------------------------------

def draw_bg01(assets):
    boxes, spots = view("Bg/Bg01", assets)

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        floor_line = 440
        up.wall(canvas, (0, 0, W, floor_line + 4))
        up.floor_in(canvas, [(0, floor_line), (W, floor_line), (W, H), (0, H)])
        fill_rect(ctx, 0, floor_line - 2, W, 6, colour("night", 0.6))
        bx, by, bw, bh = boxes["tetugousi"]
        # the dark corridor beyond the bars
        fill_rect(ctx, bx - 4, by - 6, bw + 8, bh + 8, colour("night"))
        vertical_gradient(ctx, bx, by + bh * 0.55, bw, bh * 0.45, colour("night"), colour("shadow"))
        fill_rect(ctx, bx - 10, by + bh, bw + 20, 8, colour("stone_light", 0.5))
        up.cell_bars(canvas, (bx, by, bw, bh), 2, 5, sawn=(6, 7))
        # the meal gap at the foot of the bars
        gx, gy = boxes["water"][0] - 4, boxes["gokan"][1] + 14
        gw = boxes["gokan"][0] + boxes["gokan"][2] - gx + 4
        fill_rect(ctx, gx, gy, gw, by + bh - gy, colour("night", 0.65))
        vertical_gradient(ctx, gx, gy - 5, gw, 5, colour("steel"), colour("stone_dark"))
        up.fill_polygon(ctx, [(gx + 8, by + bh), (gx + gw - 8, by + bh), (gx + gw - 2, by + bh + 10), (gx + 2, by + bh + 10)],
                        colour("steel", 0.8))
        up.tally(canvas, bx + 10, by + bh + 14, 4, 20)
        up.tally(canvas, bx + 128, by + bh + 16, 1, 18)
        up.oil_lamp(canvas, bx + bw + 26, by + 130)
        up.small_mirror(canvas, boxes["kagami"])
        mx, my, mw, mh = boxes["mado"]
        up.barred_window(canvas, (mx + 10, my + 6, mw - 20, mh - 12), 0.45)
        up.beam(ctx, ((mx + 44, my + mh - 30), (mx + mw - 44, my + mh - 30)), ((mx - 150, H), (mx + mw + 60, H)),
                colour("moon"), 0.10)
        up.plank_bed(canvas, boxes["bed"])
        up.toilet(canvas, boxes["benki"])
        up.crack(canvas, [(W - 70, H - 40), (W - 40, H - 60), (W - 8, H - 52)], width=3)
        up.finish(canvas, [(mx + mw / 2, 620, 300, 0.22), (mx + mw / 2, my + mh / 2, 120, 0.18)],
                  list(spots.values()), 0.8, vignette_centre=(W * 0.55, H * 0.5))

    return Picture("Bg/Bg01", W, H, draw, inputs=["Bg/Bg01.json"])


def draw_blanket(canvas, name, w, h):
    """The thin grey blanket: crumpled at the foot of the bed, or drawn up over a sleeping shape."""
    ctx, rng = canvas.ctx, canvas.random
    asleep = name.endswith("_2")
    ctx.move_to(6, h - 6)
    if asleep:
        ctx.curve_to(10, 22, 40, 6, 62, 10)     # over the head
        ctx.curve_to(84, 14, 92, 26, 110, 24)   # the shoulder
        ctx.curve_to(150, 20, 190, 30, w - 8, 34)
    else:
        ctx.curve_to(20, 34, 60, 26, 90, 30)
        ctx.curve_to(130, 20, 180, 14, w - 14, 26)
    ctx.curve_to(w, 44, w - 4, h - 10, w - 12, h - 4)
    ctx.close_path()
    gradient = cairo.LinearGradient(0, 0, 0, h)
    gradient.add_color_stop_rgba(0, *up.shade("steel", 0.04))
    gradient.add_color_stop_rgba(1, *up.shade("stone", -0.02))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.set_source_rgba(*colour("night", 0.45))
    ctx.set_line_width(1.6)
    for k in range(6):
        fx = 30 + k * (w - 50) / 5 + rng.uniform(-8, 8)
        ctx.move_to(fx, h - 6)
        ctx.curve_to(fx + 6, h - 24, fx - 4, 40, fx + rng.uniform(-10, 10), 30 + rng.uniform(0, 8))
    ctx.stroke()
    if asleep:
        # a little dark at the top edge, as if of hair
        ctx.set_source_rgba(*colour("night", 0.9))
        ctx.move_to(14, 30)
        ctx.curve_to(20, 14, 40, 8, 52, 12)
        ctx.curve_to(40, 16, 28, 24, 24, 36)
        ctx.close_path()
        ctx.fill()
        up.glow(ctx, 90, 26, 60, 16, colour("moon"), 0.18)
    paint.grain(canvas, 0.04)


def draw_tray(canvas):
    """A dented tin tray: a crust of hard bread and a smear of something."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    up.shadow_ellipse(ctx, w / 2, h - 12, w * 0.5, 12, 0.7)
    up.fill_polygon(ctx, [(14, 16), (w - 14, 16), (w - 2, h - 12), (2, h - 12)], colour("steel"))
    up.fill_polygon(ctx, [(20, 19), (w - 20, 19), (w - 9, h - 16), (9, h - 16)], up.shade("steel", -0.06))
    fill_rect(ctx, 2, h - 12, w - 4, 5, colour("stone_dark"))
    ctx.save()
    ctx.translate(34, 34)
    ctx.rotate(-0.2)
    ctx.scale(22, 12)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*up.mix("wood", "paper", 0.45))
    ctx.fill()
    up.scratches(canvas, (16, 26, 36, 16), 8, colour("night", 0.45), (3, 7))
    up.rust_spots(canvas, (10, 18, w - 20, h - 30), 8, 0.5)
    paint.grain(canvas, 0.04)


def draw_cup(canvas):
    """A chipped cup of cloudy water."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    up.shadow_ellipse(ctx, w / 2, h - 8, w * 0.42, 8, 0.7)
    up.fill_polygon(ctx, [(12, 16), (w - 12, 16), (w - 17, h - 10), (17, h - 10)], colour("stone_light"))
    up.fill_polygon(ctx, [(12, 16), (24, 16), (26, h - 10), (17, h - 10)], colour("steel_light", 0.8))
    ctx.save()
    ctx.translate(w / 2, 16)
    ctx.scale(w / 2 - 12, 6)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.fill()
    ctx.save()
    ctx.translate(w / 2, 17)
    ctx.scale(w / 2 - 16, 4)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(*up.mix("mist", "stone", 0.45))
    ctx.fill()
    up.fill_polygon(ctx, [(w - 22, 11), (w - 14, 12), (w - 17, 19)], colour("night", 0.9))
    paint.grain(canvas, 0.04)


# --- the mirror's close-up -----------------------------------------------------

def mirror_layout(assets):
    _, boxes = paint.view_boxes(assets, "ZmBg/Zm_kagami")
    bx, by, bw, bh = boxes["buriki"]
    glass = (bx + 26, by + 26, bw - 52, bh - 52)
    return boxes, glass


def draw_zm_kagami(assets):
    boxes, glass = mirror_layout(assets)

    def draw(canvas):
        ctx = canvas.ctx
        up.wall(canvas, (0, 0, W, H), block=(110, 60))
        gx, gy, gw, gh = glass
        fill_rect(ctx, gx - 6, gy - 6, gw + 12, gh + 12, colour("night"))
        vertical_gradient(ctx, gx, gy, gw, gh, up.shade("stone", 0.02), colour("shadow"))
        # the cell behind her, dim in the glass
        ctx.save()
        ctx.rectangle(gx, gy, gw, gh)
        ctx.clip()
        paint.bars(ctx, (gx + gw * 0.42, gy + 20, gw * 0.6, gh * 0.7), 5, thickness=9, tone="stone_light", cross=1)
        ctx.set_source_rgba(*colour("mist", 0.08))
        up.polygon(ctx, [(gx + gw * 0.55, gy), (gx + gw * 0.75, gy), (gx + gw * 0.35, gy + gh), (gx + gw * 0.15, gy + gh)])
        ctx.fill()
        paint.grime(canvas, glass, stains=14, darkness=0.3)
        ctx.restore()
        # nail holes round the glass where the edging was fixed
        for k in range(6):
            for hx, hy in ((gx - 12, gy + k * gh / 5), (gx + gw + 12, gy + k * gh / 5)):
                ctx.set_source_rgba(*colour("night", 0.8))
                ctx.arc(hx, hy, 2.2, 0, 2 * math.pi)
                ctx.fill()
        sx, sy = up.centre(boxes["biscol"])
        ctx.set_source_rgba(*colour("night"))
        ctx.arc(sx, sy, 9, 0, 2 * math.pi)
        ctx.fill()
        up.finish(canvas, [(W / 2, 160, 420, 0.2)], [boxes["biscol"]], 0.85)

    return Picture("ZmBg/Zm_kagami", W, H, draw, inputs=["ZmBg/Zm_kagami.json"])


def draw_zm_buriki(assets):
    boxes, _ = mirror_layout(assets)
    bx, by, bw, bh = boxes["buriki"]
    sx, sy = up.centre(boxes["biscol"])

    def draw(canvas):
        ctx, rng = canvas.ctx, canvas.random
        w, h = canvas.width, canvas.height
        edge = 40
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(2, 2, w - 4, h - 4)
        ctx.rectangle(edge, edge, w - 2 * edge, h - 2 * edge)
        gradient = cairo.LinearGradient(0, 0, w, h)
        gradient.add_color_stop_rgba(0, *colour("steel_light"))
        gradient.add_color_stop_rgba(0.5, *colour("steel"))
        gradient.add_color_stop_rgba(1, *up.shade("steel", -0.08))
        ctx.set_source(gradient)
        ctx.fill()
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        # the folded lip and the dents of old tin
        ctx.set_source_rgba(*colour("night", 0.5))
        ctx.set_line_width(2)
        ctx.rectangle(edge - 6, edge - 6, w - 2 * edge + 12, h - 2 * edge + 12)
        ctx.stroke()
        for _ in range(14):
            dx, dy = rng.choice([(rng.uniform(0, w), rng.uniform(4, edge - 8)),
                                 (rng.uniform(0, w), rng.uniform(h - edge + 8, h - 4)),
                                 (rng.uniform(4, edge - 8), rng.uniform(0, h)),
                                 (rng.uniform(w - edge + 8, w - 4), rng.uniform(0, h))])
            up.glow(ctx, dx, dy, rng.uniform(6, 12), rng.uniform(4, 8), colour("mist"), 0.25)
        ctx.save()
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(0, 0, w, h)
        ctx.rectangle(edge, edge, w - 2 * edge, h - 2 * edge)
        ctx.clip()
        up.rust_spots(canvas, (0, 0, w, h), 90, 0.7)
        up.scratches(canvas, (0, 0, w, h), 40, colour("night", 0.4), (4, 14))
        ctx.restore()
        for k in range(1, 5):
            for hx, hy in ((edge / 2, k * h / 5), (w - edge / 2, k * h / 5)):
                ctx.set_source_rgba(*colour("night", 0.7))
                ctx.arc(hx, hy, 2.5, 0, 2 * math.pi)
                ctx.fill()
        # the screw's hole through the corner
        hx, hy = sx - bx, sy - by
        ctx.set_source_rgba(*colour("night"))
        ctx.arc(hx, hy, 8, 0, 2 * math.pi)
        ctx.fill()
        paint.lit(ctx, (hx - 50, hy - 50, 100, 100), 0.14)
        paint.grain(canvas, 0.04)

    return Picture("ZmBg/zm_kagami_buriki", bw, bh, draw, inputs=["ZmBg/Zm_kagami.json"])


def draw_zm_bis(canvas):
    """The screw's head seen close: a slot, rust, the thread's first turn."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    cx, cy, r = w / 2, h / 2, w / 2 - 3
    up.glow(ctx, cx, cy, w / 2, h / 2, colour("moon"), 0.3)
    up.screw_head(ctx, cx, cy, r, angle=0.5)
    ctx.set_source_rgba(*colour("night", 0.7))
    ctx.set_line_width(1.5)
    ctx.arc(cx, cy, r - 1, 0, 2 * math.pi)
    ctx.stroke()
    up.rust_spots(canvas, (cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4), 6, 0.6)
    paint.grain(canvas, 0.04)


def draw_zm_jibun(assets):
    boxes, glass = mirror_layout(assets)
    jx, jy, jw, jh = boxes["jibun"]
    ex, ey, ew, eh = boxes["eri"]

    def draw(canvas):
        ctx = canvas.ctx
        gx, gy, gw, gh = glass
        ctx.save()
        ctx.rectangle(gx - jx, gy - jy, gw, gh)   # only what is in the glass
        ctx.clip()
        ctx.push_group()
        cx = jw / 2
        collar_y = ey - jy
        face_y = collar_y - 92
        # shoulders in the grey dress, the collar at the foot of the glass
        dress = up.mix("steel", "paper", 0.25, 0.95)
        ctx.move_to(cx - 95, jh)
        ctx.curve_to(cx - 90, collar_y + 10, cx - 60, collar_y - 16, cx - 26, collar_y - 20)
        ctx.line_to(cx + 26, collar_y - 20)
        ctx.curve_to(cx + 60, collar_y - 16, cx + 90, collar_y + 10, cx + 95, jh)
        ctx.close_path()
        ctx.set_source_rgba(*dress)
        ctx.fill()
        # the collar: two flaps and its stiff hem
        for side in (-1, 1):
            up.fill_polygon(ctx, [(cx, collar_y + 8), (cx + side * 46, collar_y - 20), (cx + side * 60, collar_y + 6),
                                  (cx + side * 14, collar_y + 30)], up.mix("paper", "steel", 0.35, 0.95))
            ctx.set_source_rgba(*colour("stone_dark", 0.8))
            ctx.set_line_width(1.4)
            ctx.move_to(cx + side * 50, collar_y - 12)
            ctx.line_to(cx + side * 16, collar_y + 24)
            ctx.stroke()
        # neck, face, hair
        fill_rect(ctx, cx - 15, face_y + 40, 30, collar_y - face_y - 36, colour("skin_shadow"))
        ctx.save()
        ctx.translate(cx, face_y)
        ctx.scale(42, 54)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*up.mix("skin", "stone", 0.25))
        ctx.fill()
        ctx.set_source_rgba(*colour("night", 0.95))
        ctx.move_to(cx - 46, face_y + 70)
        ctx.curve_to(cx - 56, face_y - 20, cx - 30, face_y - 62, cx, face_y - 60)
        ctx.curve_to(cx + 34, face_y - 62, cx + 58, face_y - 20, cx + 46, face_y + 70)
        ctx.curve_to(cx + 40, face_y + 20, cx + 36, face_y - 20, cx + 10, face_y - 34)
        ctx.curve_to(cx - 10, face_y - 20, cx - 30, face_y - 16, cx - 38, face_y + 10)
        ctx.curve_to(cx - 40, face_y + 30, cx - 42, face_y + 50, cx - 46, face_y + 70)
        ctx.fill()
        for side in (-1, 1):
            ctx.set_source_rgba(*colour("night", 0.85))
            ctx.save()
            ctx.translate(cx + side * 15, face_y + 2)
            ctx.scale(6, 3)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            ctx.fill()
        ctx.set_source_rgba(*colour("skin_shadow", 0.9))
        ctx.set_line_width(1.6)
        ctx.move_to(cx - 8, face_y + 30)
        ctx.line_to(cx + 8, face_y + 30)
        ctx.stroke()
        # a mirror darkens what it gives back
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.8)
        paint.lit(ctx, (ex - jx, ey - jy, ew, eh), 0.16)
        ctx.restore()
        paint.grain(canvas, 0.04)

    return Picture("ZmBg/zm_kagami_jibun", jw, jh, draw, inputs=["ZmBg/Zm_kagami.json"])


# --- the sawn bars' close-up ---------------------------------------------------

def draw_tetugoushi(assets):
    _, boxes = paint.view_boxes(assets, "ZmBg/event_tetugoushi_3")
    bx, by, bw, bh = boxes["BarSet"]

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        up.floor_in(canvas, [(0, H * 0.62), (W, H * 0.62), (W, H), (0, H)], dim=0.55)
        paint.grime(canvas, (0, 0, W, H), stains=20, darkness=0.4)
        for rail_y in (by - 10, by + bh - 30):
            vertical_gradient(ctx, 0, rail_y, W, 40, colour("steel"), colour("night"))
        for x in (bx - 80, bx + bw + 80):
            up.rod(ctx, x, 0, x, H, 36)
        for x in (bx + bw / 4, bx + bw * 3 / 4):
            up.rod(ctx, x, by + 10, x, by + 70, 36)
            up.rod(ctx, x, by + bh - 70, x, by + bh, 36)
            for cut_y in (by + 70, by + bh - 72):
                fill_rect(ctx, x - 18, cut_y, 36, 3, colour("moon", 0.6))
        up.rust_spots(canvas, (0, 0, W, H), 80, 0.5)
        up.finish(canvas, [(W / 2, H * 0.3, 380, 0.22)], [], 0.85)

    return Picture("ZmBg/event_tetugoushi_3", W, H, draw, inputs=["ZmBg/event_tetugoushi_3.json"])


def draw_tetugoushi_bars(canvas):
    """The two sawn bars as one loose piece, her hands round them."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    for x in (w / 4, w * 3 / 4):
        up.rod(ctx, x, 72, x, h - 74, 36)
        for end in (72, h - 76):
            fill_rect(ctx, x - 18, end, 36, 4, colour("mist", 0.7))
        up.rust_spots(canvas, (x - 18, 72, 36, h - 146), 20, 0.6)
        # a hand round the bar: four fingers curled over it, the thumb under
        hy = h * 0.47
        skin = up.mix("skin", "stone", 0.35)
        for k in range(4):
            ctx.set_source_rgba(*skin)
            paint.rounded_rect(ctx, x - 27, hy - 30 + k * 14, 50, 15, 7)
            ctx.fill()
            ctx.set_source_rgba(*colour("skin_shadow", 0.9))
            ctx.set_line_width(1.4)
            ctx.move_to(x - 24, hy - 16 + k * 14)
            ctx.line_to(x + 20, hy - 17 + k * 14)
            ctx.stroke()
        ctx.set_source_rgba(*up.shade("skin_shadow", 0.05))
        paint.rounded_rect(ctx, x - 30, hy + 22, 24, 14, 7)
        ctx.fill()
    paint.grain(canvas, 0.04)


# --- view 2: her cell, the hatch -----------------------------------------------

def draw_bg02(assets):
    boxes, spots = view("Bg/Bg02", assets)

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        bars_box = (104, 30, W - 104, 586)
        foot = bars_box[1] + bars_box[3]
        # beyond the bars: the corridor's far wall and floor, running away to the right
        turn = 470
        up.stone_in(canvas, [(0, 0), (turn, 0), (turn, 440), (0, 470)], tone="stone_dark", dim=0.2)
        up.stone_in(canvas, [(turn, 0), (W, 150), (W, 395), (turn, 440)], block=(40, 30))
        up.fill_polygon(ctx, [(turn, 0), (W, 0), (W, 150)], colour("shadow"))
        up.floor_in(canvas, [(0, 470), (turn, 440), (W, 395), (W, foot), (0, foot)], dim=0.2)
        fill_rect(ctx, turn - 2, 0, 4, 440, colour("night", 0.6))
        fill_rect(ctx, 0, foot - 4, W, H - foot + 4, colour("night"))
        up.floor_in(canvas, [(0, foot), (W, foot), (W, H), (0, H)])
        up.bulb_cage(ctx, W - 50, 200)
        up.cell_bars(canvas, bars_box, None, None)
        # the meal hatch at the foot of the bars
        hx0 = boxes["gokan"][0] - 12
        hx1 = boxes["water"][0] + boxes["water"][2] + 14
        fill_rect(ctx, hx0, foot - 56, hx1 - hx0, 44, colour("night"))
        vertical_gradient(ctx, hx0 - 8, foot - 64, hx1 - hx0 + 16, 10, colour("steel_light"), colour("steel"))
        up.fill_polygon(ctx, [(hx0, foot - 12), (hx1, foot - 12), (hx1 + 16, foot + 18), (hx0 - 16, foot + 18)],
                        colour("steel", 0.9))
        up.rust_spots(canvas, (hx0 - 16, foot - 12, hx1 - hx0 + 32, 30), 20, 0.6)
        # the side wall, and the vent high in it
        side = [(0, 0), (104, 20), (104, foot + 6), (0, H)]
        up.stone_in(canvas, side, block=(40, 40), dim=0.25)
        fill_rect(ctx, 100, 20, 8, foot - 14, colour("night", 0.8))
        vent = [(20, 88), (84, 100), (84, 170), (20, 168)]
        up.fill_polygon(ctx, vent, colour("night"))
        ctx.set_source_rgba(*colour("steel"))
        ctx.set_line_width(3)
        for k in range(1, 6):
            t = k / 6
            ctx.move_to(20, 88 + 80 * t)
            ctx.line_to(84, 100 + 70 * t)
        ctx.stroke()
        up.polygon(ctx, vent)
        ctx.set_line_width(4)
        ctx.stroke()
        up.finish(canvas, [(W - 50, 220, 260, 0.32), (W - 110, 470, 300, 0.3), (300, 660, 320, 0.12)],
                  list(spots.values()), 0.8, vignette_centre=(W * 0.6, H * 0.45))

    return Picture("Bg/Bg02", W, H, draw, inputs=["Bg/Bg02.json"])


# --- view 3: the foot of the stairs --------------------------------------------

def draw_bg03(assets):
    boxes, spots = view("Bg/Bg03", assets)
    dx, dy, dw, dh = boxes["Bg03tobira"]
    sx, sy, sw, sh = boxes["kaidan"]

    def draw(canvas):
        ctx = canvas.ctx
        up.wall(canvas, (0, 0, W, H))
        landing = 640
        up.floor_in(canvas, [(0, landing), (W, landing), (W, H), (0, H)])
        # the doorway behind the door: more steps and a little light from the house above
        ctx.save()
        up.arch(ctx, dx, dy, dw, dh)
        ctx.clip()
        fill_rect(ctx, dx, dy, dw, dh, colour("night"))
        up.steps_up(canvas, (dx, dy + dh * 0.3, dw, dh * 0.7), 9, dw * 0.5)
        fill_rect(ctx, dx, dy, dw, dh, colour("night", 0.55))
        up.glow(ctx, dx + dw / 2, dy + 40, dw * 0.5, 120, colour("moon"), 0.3)
        ctx.restore()
        up.stone_arch(canvas, dx, dy, dw, dh, depth=24)
        # the stairs up to the door, in their narrow well
        well = (sx + 10, dy + dh, sw - 20, sy + sh - dy - dh + 20)
        fill_rect(ctx, well[0] - 20, well[1], well[2] + 40, well[3], colour("shadow"))
        up.steps_up(canvas, (sx, dy + dh, sw, sy + sh - dy - dh + 16), 6, dw + 8)
        # left: the arch to the lair; right: the passage to the iron door
        lx, ly, lw, lh = boxes["toBg05"]
        ctx.save()
        up.arch(ctx, lx - 6, ly - 20, lw + 12, lh + 40)
        ctx.clip()
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        up.straw(canvas, (lx - 6, ly + lh - 30, lw + 12, 50), 40, 0.5)
        ctx.restore()
        up.stone_arch(canvas, lx - 6, ly - 20, lw + 12, lh + 40, depth=16)
        up.straw(canvas, (lx - 20, ly + lh + 10, lw + 80, 60), 50, 0.6)
        rx, ry, rw, rh = boxes["toBg06"]
        fill_rect(ctx, rx - 8, ry - 20, rw + 16, rh + 40, colour("night"))
        vertical_gradient(ctx, rx - 8, ry + rh * 0.6, rw + 16, rh * 0.4 + 20, colour("night"), colour("shadow"))
        fill_rect(ctx, rx - 18, ry - 34, rw + 36, 16, colour("stone_light"))
        up.glow(ctx, rx + rw * 0.7, ry + rh * 0.5, 40, 70, colour("moon"), 0.12)
        # the bracket lamp, the one light here
        lamp_x, lamp_y = dx - 60, dy + 150
        up.bulb_cage(ctx, lamp_x, lamp_y)
        up.rod(ctx, lamp_x - 30, lamp_y - 16, lamp_x, lamp_y - 16, 4)
        up.finish(canvas, [(lamp_x, lamp_y, 200, 0.3), (W / 2, sy + 40, 320, 0.22)], list(spots.values()), 0.85,
                  vignette_centre=(W * 0.45, H * 0.5))

    return Picture("Bg/Bg03", W, H, draw, inputs=["Bg/Bg03.json"])


def draw_bg03_door(canvas):
    """The heavy wooden door at the top of the stairs: arched, iron-bound, light under it."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    ctx.save()
    up.arch(ctx, 0, 0, w, h)
    ctx.clip()
    paint.wooden_door(canvas, (0, 0, w, h))
    for band_y in (h * 0.32, h * 0.62):
        fill_rect(ctx, 0, band_y - 7, w, 14, colour("stone_dark"))
        for k in range(6):
            up.screw_head(ctx, 14 + k * (w - 28) / 5, band_y, 3.5)
    ctx.set_source_rgba(*colour("steel"))
    ctx.set_line_width(5)
    ctx.arc(w * 0.78, h * 0.5, 14, 0, math.pi)
    ctx.stroke()
    fill_rect(ctx, w * 0.72, h * 0.45, 30, 36, colour("stone_dark"))
    fill_rect(ctx, w * 0.775, h * 0.46, 6, 14, colour("night"))
    # light under the door
    fill_rect(ctx, 6, h - 5, w - 12, 5, colour("mist", 0.85))
    up.glow(ctx, w / 2, h - 4, w * 0.5, 16, colour("moon"), 0.4)
    up.glow(ctx, w / 2, h * 0.4, w * 0.6, h * 0.5, colour("moon"), 0.08)
    paint.vignette(canvas, 0.5)
    ctx.restore()
    paint.grain(canvas, 0.05)


# --- view 4: the low passage ----------------------------------------------------

def passage(canvas, near, far, dims=(0.2, 0.35, 0.35, 0.0), block=(64, 36)):
    """A passage seen along its length: ceiling, walls and floor between a near and a far frame."""
    (nx0, ny0, nx1, ny1), (fx0, fy0, fx1, fy1) = near, far
    ceiling = [(nx0, ny0), (nx1, ny0), (fx1, fy0), (fx0, fy0)]
    left = [(nx0, ny0), (fx0, fy0), (fx0, fy1), (nx0, ny1)]
    right = [(nx1, ny0), (fx1, fy0), (fx1, fy1), (nx1, ny1)]
    floor = [(nx0, ny1), (fx0, fy1), (fx1, fy1), (nx1, ny1)]
    up.stone_in(canvas, ceiling, block=block, tone="stone_dark", dim=dims[0])
    up.stone_in(canvas, left, block=block, dim=dims[1])
    up.stone_in(canvas, right, block=block, dim=dims[2])
    up.floor_in(canvas, floor, dim=dims[3])
    ctx = canvas.ctx
    fill_rect(ctx, fx0, fy0, fx1 - fx0, fy1 - fy0, colour("night"))
    # the four long edges where the walls meet the ceiling and the floor
    ctx.set_line_width(3)
    for (ax, ay), (bx, by) in (((nx0, ny0), (fx0, fy0)), ((nx1, ny0), (fx1, fy0)), ((nx0, ny1), (fx0, fy1)),
                               ((nx1, ny1), (fx1, fy1))):
        ctx.set_source_rgba(*colour("night", 0.7))
        paint.wobbly_line(ctx, [(ax, ay), ((ax + bx) / 2, (ay + by) / 2), (bx, by)], canvas.random, 2)
        ctx.stroke()
    return {"ceiling": ceiling, "left": left, "right": right, "floor": floor}


def draw_bg04(assets):
    boxes, spots = view("Bg/Bg04", assets)

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        far = (236, 236, 404, 344)
        surfaces = passage(canvas, (-300, -40, 940, 800), far)
        up.glow(ctx, 320, far[3] - 20, 60, 24, colour("moon"), 0.08)
        # water on the floor under the drips
        rng = canvas.random
        ctx.save()
        up.polygon(ctx, surfaces["floor"])
        ctx.clip()
        for _ in range(7):
            px, py = rng.uniform(120, 520), rng.uniform(380, 700)
            depth = (py - 340) / 400
            up.glow(ctx, px, py, 40 + 70 * depth, 6 + 14 * depth, colour("moon"), 0.22)
        ctx.restore()
        # the pipes along the ceiling, and one across it
        runs = [[(60, -20), (150, 70), (270, 262)], [(260, -20), (300, 120), (312, 262)],
                [(600, -20), (480, 100), (372, 262)]]
        ctx.save()
        up.polygon(ctx, surfaces["ceiling"])
        ctx.clip()
        for run in runs:
            up.pipe_run(canvas, run, 22)
        ctx.restore()
        for run in runs:
            up.drips(canvas, run, 7, 40)
        up.pipe_run(canvas, [(40, 118), (320, 104), (600, 122)], 16, "steel")
        up.rust_spots(canvas, boxes["Bg04tenjyou"], 40, 0.5)
        # the ledge where the cat sits, and its crack in the wall
        nx, ny, nw, nh = boxes["neko"]
        ledge_y = ny + nh - 8
        up.fill_polygon(ctx, [(0, ledge_y - 4), (nx + nw + 30, ledge_y - 18), (nx + nw + 44, ledge_y + 8),
                              (0, ledge_y + 26)], colour("stone_light"))
        up.fill_polygon(ctx, [(0, ledge_y + 26), (nx + nw + 44, ledge_y + 8), (nx + nw + 44, H), (0, H)],
                        colour("stone"))
        up.shadow_ellipse(ctx, nx + nw / 2, ledge_y + 4, 44, 8, 0.8)
        up.crack(canvas, [(nx + 8, ledge_y - 10), (nx + 2, ny + 20), (nx + 14, ny - 40), (nx + 6, ny - 90)],
                 width=6)
        up.cat(canvas, nx + nw / 2 + 6, ledge_y, 1.05)
        kx, ky = up.centre(boxes["kakusiItem"])
        up.crack(canvas, [(kx - 40, ky + 30), (kx - 10, ky + 4), (kx + 12, ky - 6), (kx + 30, ky - 40)], width=4)
        up.finish(canvas, [(320, 120, 280, 0.3), (320, 520, 340, 0.16), (boxes["toBg02"][0] + 60, 600, 180, 0.12)],
                  list(spots.values()), 0.7, vignette_centre=(W / 2, H * 0.45))

    return Picture("Bg/Bg04", W, H, draw, inputs=["Bg/Bg04.json"])


# --- view 5: the lair -----------------------------------------------------------

def draw_bg05(assets):
    boxes, spots = view("Bg/Bg05", assets)

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        up.stone_in(canvas, [(0, 0), (70, 40), (70, 390), (0, 480)], tone="stone_dark")
        up.stone_in(canvas, [(W, 0), (570, 40), (570, 390), (W, 480)], tone="stone_dark")
        up.fill_polygon(ctx, [(0, 0), (W, 0), (570, 40), (70, 40)], colour("shadow"))
        up.stone_in(canvas, [(70, 40), (570, 40), (570, 390), (70, 390)], block=(50, 30))
        up.fill_polygon(ctx, [(0, 0), (70, 40), (70, 390), (0, 480)], colour("night", 0.45))
        up.fill_polygon(ctx, [(W, 0), (570, 40), (570, 390), (W, 480)], colour("night", 0.45))
        # the vault's ribs
        ctx.set_source_rgba(*colour("stone_light", 0.7))
        ctx.set_line_width(16)
        ctx.arc(320, 300, 300, math.pi * 1.08, math.pi * 1.92)
        ctx.stroke()
        ctx.set_source_rgba(*colour("night", 0.8))
        ctx.set_line_width(4)
        ctx.arc(320, 300, 290, math.pi * 1.08, math.pi * 1.92)
        ctx.stroke()
        up.floor_in(canvas, [(70, 390), (570, 390), (W + 120, H), (-120, H)])
        fill_rect(ctx, 0, 386, W, 6, colour("night", 0.6))
        # the low iron hatch at the back, the beast's own door
        hx, hy = 280, 300
        fill_rect(ctx, hx - 6, hy - 6, 92, 96, colour("night"))
        vertical_gradient(ctx, hx, hy, 80, 88, colour("rust"), colour("stone_dark"))
        for k in range(3):
            fill_rect(ctx, hx, hy + 14 + k * 26, 80, 5, colour("night", 0.6))
        up.glow(ctx, hx + 40, hy + 88, 40, 8, colour("moon"), 0.2)
        # pipes and steam along the top
        px, py, pw, _ = boxes["paipu"]
        up.pipe_run(canvas, [(px - 60, py + 24), (px + pw / 2, py + 20), (px + pw + 60, py + 26)], 22, "rust")
        up.pipe_run(canvas, [(px - 40, py + 58), (px + pw + 40, py + 58)], 14, "steel")
        for k in range(4):
            up.steam(canvas, px + 30 + k * pw / 3.5, py + 30, 20, 40, 3, 0.14)
        up.shelf_of_collars(canvas, boxes["bg05tana"])
        up.cauldron(canvas, boxes["suihanki"], 392)
        # chains hanging from the walls
        ctx.set_line_width(2)
        up.hanging_chain(ctx, 90, 250, 200, 300, 60)
        up.hanging_chain(ctx, 372, 250, 436, 244, 46)
        up.hanging_chain(ctx, 40, 300, 60, 560, 10)
        # wet straw, bones
        up.straw(canvas, (0, 380, W, H - 380), 900, 0.65)
        rng = canvas.random
        for _ in range(14):
            up.bone(ctx, rng.uniform(20, W - 20), rng.uniform(430, H - 20), rng.uniform(20, 46), rng.uniform(0, 3.1),
                    rng.uniform(4, 7))
        up.straw(canvas, (0, 430, W, H - 430), 300, 0.55)
        up.weapon_rack(canvas, boxes["buki"])
        up.finish(canvas, [(320, 40, 380, 0.28), (320, 520, 320, 0.16)], list(spots.values()), 0.85,
                  vignette_centre=(W / 2, H * 0.42))

    return Picture("Bg/Bg05", W, H, draw, inputs=["Bg/Bg05.json"])


def draw_beast(canvas):
    up.beast(canvas, canvas.width, canvas.height)
    paint.grain(canvas, 0.05)


def draw_key(canvas):
    """The heavy iron cell key hanging from its nail."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    up.glow(ctx, w / 2, h / 2, w / 2, h / 2, colour("moon"), 0.3)
    up.screw_head(ctx, 12, 8, 3)
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.set_line_width(4)
    ctx.arc(13, 19, 8, 0, 2 * math.pi)
    ctx.stroke()
    up.rod(ctx, 20, 20, w - 8, 20, 6, "steel_light")
    fill_rect(ctx, w - 20, 22, 6, 12, colour("steel"))
    fill_rect(ctx, w - 12, 22, 5, 9, colour("steel"))
    up.rust_spots(canvas, (6, 10, w - 12, 22), 6, 0.6)
    paint.grain(canvas, 0.04)


# --- view 6: the iron door ------------------------------------------------------

def draw_bg06(assets):
    boxes, spots = view("Bg/Bg06", assets)
    dx, dy, dw, dh = boxes["Bg06tobira"]

    def draw(canvas):
        ctx = canvas.ctx
        floor_y = dy + dh
        up.wall(canvas, (0, 0, W, floor_y + 4))
        up.floor_in(canvas, [(0, floor_y), (W, floor_y), (W, H), (0, H)])
        # the doorway: a dark tunnel when the door stands open
        fill_rect(ctx, dx - 18, dy - 18, dw + 36, dh + 18, colour("steel"))
        fill_rect(ctx, dx - 18, dy - 18, 6, dh + 18, colour("night", 0.7))
        fill_rect(ctx, dx, dy, dw, dh, colour("night"))
        vertical_gradient(ctx, dx + 30, dy + dh * 0.55, dw - 60, dh * 0.45, colour("night"), colour("shadow"))
        up.glow(ctx, dx + dw / 2, dy + dh * 0.6, dw * 0.25, dh * 0.2, colour("moon"), 0.06)
        for k in range(7):
            for fx in (dx - 10, dx + dw + 10):
                up.screw_head(ctx, fx, dy + 10 + k * dh / 7, 3)
        # the lock box on the frame and its cable down into the floor groove
        box = (dx + dw + 22, dy + dh * 0.38, 46, 70)
        groove_x = box[0] + box[2] / 2
        groove = [(groove_x - 10, floor_y), (groove_x + 10, floor_y), (groove_x + 40, H), (groove_x - 30, H)]
        up.fill_polygon(ctx, [(px - 4, py) if k in (0, 3) else (px + 4, py) for k, (px, py) in enumerate(groove)],
                        colour("stone_light", 0.5))
        up.fill_polygon(ctx, groove, colour("night"))
        up.cable(canvas, [(groove_x, box[1] + box[3]), (groove_x, floor_y - 4), (groove_x + 4, floor_y + 60),
                          (groove_x + 5, H + 10)])
        up.lock_box(canvas, box)
        up.claw_gouges(canvas, boxes["Bg06kabe"], 4)
        up.claw_gouges(canvas, (dx + dw + 40, dy + 30, 120, 120), 1)
        up.bulb_cage(ctx, dx + dw / 2, dy - 44)
        up.finish(canvas, [(dx + dw / 2, dy, 300, 0.3), (dx + dw / 2, floor_y + 80, 260, 0.14)],
                  list(spots.values()), 0.85, vignette_centre=(W / 2, H * 0.4))

    return Picture("Bg/Bg06", W, H, draw, inputs=["Bg/Bg06.json"])


def draw_iron_door(canvas):
    """The closed iron door: riveted plates, a heavy bolt on the lock side."""
    ctx, w, h = canvas.ctx, canvas.width, canvas.height
    paint.iron_door(canvas, (10, 10, w - 20, h - 10))
    for k in range(4):
        fill_rect(ctx, 10, 10 + k * (h - 10) / 4, w - 20, 3, colour("night", 0.5))
    vertical_gradient(ctx, w - 46, h * 0.42, 22, 70, colour("steel_light"), colour("steel"))
    fill_rect(ctx, w - 40, h * 0.42 + 26, 10, 18, colour("night"))
    up.scratches(canvas, (20, 20, w - 40, h - 30), 30, colour("steel_light", 0.3), (6, 20))
    up.rust_spots(canvas, (10, 10, w - 20, h - 10), 50, 0.5)
    up.glow(ctx, w / 2, 20, w * 0.6, h * 0.4, colour("moon"), 0.12)
    paint.grain(canvas, 0.05)


# --- view 7: the flame ------------------------------------------------------------

def draw_bg07(assets):
    boxes, spots = view("Bg/Bg07", assets)

    def draw(canvas):
        ctx = canvas.ctx
        fill_rect(ctx, 0, 0, W, H, colour("night"))
        sx, sy, sw, sh = boxes["toBg08"]
        far = (sx - 10, sy - 10, sx + sw + 10, sy + sh)
        passage(canvas, (-200, -80, 840, 820), far, dims=(0.3, 0.25, 0.2, 0.0))
        up.steps_down(canvas, (far[0], far[1], far[2] - far[0], far[3] - far[1]), 7)
        # soot and tally marks on the left wall
        kx, ky, kw, kh = boxes["kabe"]
        ctx.save()
        up.polygon(ctx, [(kx, ky), (kx + kw, ky + 40), (kx + kw, ky + kh - 20), (kx, ky + kh)])
        ctx.clip()
        paint.grime(canvas, (kx, ky, kw, kh), stains=16, darkness=0.6)
        ctx.restore()
        for row in range(6):
            up.tally(canvas, kx + 16 + (row % 2) * 12, ky + 70 + row * 44, 4 if row % 3 else 3, 22)
        # the niche and its flame
        nx, ny, nw, nh = boxes["honou"]
        niche = (nx + 16, ny + 10, nw - 32, nh - 24)
        paint.grime(canvas, (nx - 30, ny - 80, nw + 60, 140), stains=12, darkness=0.7)
        ctx.save()
        up.arch(ctx, *niche)
        ctx.set_source_rgba(*colour("night"))
        ctx.fill()
        ctx.restore()
        up.stone_arch(canvas, *niche, depth=10)
        bowl_y = niche[1] + niche[3] - 20
        cx = niche[0] + niche[2] / 2
        ctx.save()
        ctx.translate(cx, bowl_y)
        ctx.scale(30, 14)
        ctx.arc(0, 0, 1, 0, math.pi)
        ctx.restore()
        ctx.set_source_rgba(*colour("steel"))
        ctx.fill()
        up.fill_polygon(ctx, [(cx - 30, bowl_y), (cx + 30, bowl_y), (cx + 26, bowl_y + 2), (cx - 26, bowl_y + 2)],
                        colour("stone_light"))
        fill_rect(ctx, niche[0] - 6, niche[1] + niche[3], niche[2] + 12, 10, colour("stone_light"))
        up.flame(ctx, cx, bowl_y - 2, 44)
        up.finish(canvas, [(cx, bowl_y - 30, 330, 0.3), (cx - 80, 560, 320, 0.2)], list(spots.values()), 0.75,
                  vignette_centre=(W * 0.6, H * 0.45))
        up.glow(ctx, cx, bowl_y - 20, 26, 34, colour("text"), 0.3)

    return Picture("Bg/Bg07", W, H, draw, inputs=["Bg/Bg07.json"])


# --- exits and the hidden archive piece --------------------------------------------

def exit_picture(direction):
    def draw(canvas):
        up.exit_mark(canvas, direction)
        paint.grain(canvas, 0.04)
    return Picture(f"Bg/exit_{direction}", 150, 200, draw)


def draw_scrap(canvas):
    up.torn_scrap(canvas, canvas.width, canvas.height)
    paint.grain(canvas, 0.04)


def pictures(assets):
    _, room6 = paint.view_boxes(assets, "Bg/Bg06")
    _, room3 = paint.view_boxes(assets, "Bg/Bg03")
    _, room5 = paint.view_boxes(assets, "Bg/Bg05")
    _, room1 = paint.view_boxes(assets, "Bg/Bg01")
    mirror, _ = mirror_layout(assets)
    _, bars = paint.view_boxes(assets, "ZmBg/event_tetugoushi_3")

    def size(boxes, name):
        return boxes[name][2], boxes[name][3]

    return [
        draw_bg01(assets), draw_bg02(assets), draw_bg03(assets), draw_bg04(assets),
        draw_bg05(assets), draw_bg06(assets), draw_bg07(assets),
        Atlas("Bg/Moufu", draw_blanket, assets),
        Picture("Bg/gokan", *size(room1, "gokan"), draw_tray, inputs=["Bg/Bg01.json"]),
        Picture("Bg/water", *size(room1, "water"), draw_cup, inputs=["Bg/Bg01.json"]),
        Picture("Bg/Bg03tobira", *size(room3, "Bg03tobira"), draw_bg03_door, inputs=["Bg/Bg03.json"]),
        Picture("Bg/kuwagata1", *size(room5, "kuwagata1"), draw_beast, inputs=["Bg/Bg05.json"]),
        Picture("Bg/key", *size(room5, "key"), draw_key, inputs=["Bg/Bg05.json"]),
        Picture("Bg/tobira", *size(room6, "tobira"), draw_iron_door, inputs=["Bg/Bg06.json"]),
        draw_zm_kagami(assets), draw_zm_buriki(assets), draw_zm_jibun(assets),
        Picture("ZmBg/zm_kagami_bis", *size(mirror, "bis"), draw_zm_bis, inputs=["ZmBg/Zm_kagami.json"]),
        draw_tetugoushi(assets),
        Picture("ZmBg/event_tetugoushi_3_bars", *size(bars, "BarSet"), draw_tetugoushi_bars,
                inputs=["ZmBg/event_tetugoushi_3.json"]),
        Picture("Archive/kakusi", 70, 70, draw_scrap),
    ] + [exit_picture(d) for d in ("left", "right", "up", "down")]
