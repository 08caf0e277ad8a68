"""The lower floor: the hall, the corridor ring and the furnace room (views 8 to 13)."""

import math

import cairo

import paint
from paint import colour
from pictures import _lower as L

W, H = 640, 740


def _room(assets, number, draw):
    view = f"Bg/Bg{number:02d}"
    _, boxes = paint.view_boxes(assets, view)
    return paint.Picture(view, W, H, lambda canvas: draw(canvas, boxes),
                         inputs=L.own_inputs(assets, view + ".json"))


# --- view 8: the lower hall ------------------------------------------------------

def hall(canvas, boxes):
    ctx = canvas.ctx
    back = L.corridor(canvas, (200, 150, 440, 400), near_spring=120, far_spring=210, depth=4.0, wet=0.1)
    # the far wall of the hall, and the passage on into the ring
    L.receding_blocks(canvas, (back[0], back[3]), (back[2], back[3]), (back[2], back[1] + 60), (back[0], back[1] + 60),
                      6, depth=1.0, block=0.25, fade=0.5)
    L.dark_opening(canvas, 270, 250, 100, 150)
    L.far_darkness(ctx, (250, 240, 140, 170), 0.8)
    # steps down into the hall from view 7, at the bottom of the picture
    for i, y in enumerate((650, 690, 728)):
        paint.fill_rect(ctx, 150 - i * 25, y, 340 + i * 50, 12, colour("stone_light", 0.55))
        paint.fill_rect(ctx, 150 - i * 25, y + 12, 340 + i * 50, 26, colour("stone_dark"))
    # barrels: a stack on the left, two more on the right with a gap between them
    x, y, w, h = boxes["taru"]
    L.barrel(canvas, x + 4, y + 96, 74, 104)
    L.barrel(canvas, x + 82, y + 100, 74, 100)
    L.barrel(canvas, x + 40, y + 2, 76, 96)
    gap = boxes["kakusiItem"]
    L.barrel(canvas, gap[0] - 86, gap[1] - 60, 80, 130)
    L.barrel(canvas, gap[0] + gap[2] + 6, gap[1] - 80, 84, 150)
    ctx.set_source_rgba(*colour("night", 0.5))
    L.ellipse(ctx, gap[0] + gap[2] / 2, gap[1] + gap[3] - 4, 80, 10)
    ctx.fill()
    paint.lit(ctx, boxes["taru"], 0.14)
    chandelier(canvas, boxes["syanderia"])
    L.finish(canvas, (320, 360), 460, 0.22)


def chandelier(canvas, box):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    cx = x + w / 2
    ctx.set_source_rgba(*colour("steel", 0.8))
    ctx.set_line_width(3)
    ctx.move_to(cx, 0)
    ctx.line_to(cx, y + h * 0.45)
    ctx.stroke()
    ring_y = y + h * 0.62
    for dy, alpha in ((4, 0.7), (0, 1.0)):
        L.ellipse(ctx, cx, ring_y + dy, w * 0.42, h * 0.11)
        ctx.set_source_rgba(*L.mix(colour("rust"), colour("steel"), 0.3)[:3], alpha)
        ctx.set_line_width(5)
        ctx.stroke()
    for k in range(7):
        angle = math.pi * (k + 0.5) / 7
        px, py = cx + math.cos(angle) * w * 0.42, ring_y + math.sin(angle) * h * 0.11
        ctx.move_to(cx, y + h * 0.45)
        ctx.line_to(px, py)
        ctx.set_source_rgba(*colour("rust", 0.8))
        ctx.set_line_width(2)
        ctx.stroke()
        stub = rng.uniform(8, 20)
        paint.fill_rect(ctx, px - 4, py - stub - 4, 8, stub, colour("night"))
        ctx.arc(px, py - 3, 7, 0, math.pi)
        ctx.set_source_rgba(*colour("rust"))
        ctx.fill()
        # wax that ran down long ago
        paint.fill_rect(ctx, px - 2, py, 3, rng.uniform(4, 14), colour("night", 0.8))
    paint.lit(ctx, box, 0.15)


# --- views 9 to 11: the corridor ring ---------------------------------------------

def pipe_on_left_wall(canvas, back, near_spring, far_spring, height=0.86):
    """The water pipe running high along the left wall towards the cells, shrinking with the wall."""
    near = (0, H - (H - near_spring) * height)
    far = (back[0], back[3] - (back[3] - far_spring) * height)
    for k, thickness in enumerate((16, 13, 10, 7)):
        L.pipe(canvas.ctx, [L.lerp2(near, far, k / 4), L.lerp2(near, far, (k + 1) / 4)], thickness=thickness)


def corridor_9(canvas, boxes):
    ctx = canvas.ctx
    back = L.corridor(canvas, (250, 210, 390, 380), near_spring=80, far_spring=245, depth=7.0)
    paint.light_pool(ctx, 330, 400, 420, colour("moon"), 0.2)
    L.far_darkness(ctx, (190, 140, 260, 340), 1.0)
    x, y, w, h = boxes["bg14move"]
    # the opening to cell 14 in the left wall, seen at a slant
    L.side_opening(canvas, (x + 20, y), (x + 20, y + h + 20), (x + w - 10, y + 70), (x + w - 10, y + h - 40))
    paint.light_pool(ctx, x + w * 0.7, y + h * 0.55, 90, colour("moon"), 0.1)
    pipe_on_left_wall(canvas, back, 80, 245)
    L.wet_streaks(canvas, (420, 120, 200, 400), 12, 0.15)
    paint.lit(ctx, boxes["bg14move"], 0.12)
    cocoons(canvas, boxes["tyoutyonosu"])
    bulb(canvas, 330, 150)
    L.finish(canvas)


def bulb(canvas, x, y):
    """The corridor's one caged bulb, dim and cold."""
    ctx = canvas.ctx
    ctx.set_source_rgba(*colour("steel", 0.8))
    ctx.set_line_width(1.5)
    ctx.move_to(x, 0)
    ctx.line_to(x, y - 8)
    ctx.stroke()
    paint.light_pool(ctx, x, y, 60, colour("mist"), 0.35)
    ctx.arc(x, y, 6, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("mist", 0.9))
    ctx.fill()
    for k in range(4):
        ctx.move_to(x - 8 + k * 5.3, y - 8)
        ctx.line_to(x - 8 + k * 5.3, y + 8)
    ctx.set_source_rgba(*colour("night", 0.7))
    ctx.set_line_width(1.2)
    ctx.stroke()


def cocoons(canvas, box):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    # a web of threads to the vault
    ctx.set_source_rgba(*colour("mist", 0.18))
    ctx.set_line_width(0.8)
    for _ in range(18):
        ctx.move_to(x + rng.uniform(0, w), y)
        ctx.line_to(x + rng.uniform(w * 0.2, w * 0.8), y + rng.uniform(h * 0.2, h * 0.6))
    ctx.stroke()
    for i in range(13):
        cx, cy = x + rng.uniform(w * 0.15, w * 0.85), y + rng.uniform(h * 0.2, h * 0.8)
        rx, ry = rng.uniform(7, 11), rng.uniform(16, 24)
        angle = rng.uniform(-0.4, 0.4)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(angle)
        gradient = cairo.LinearGradient(-rx, 0, rx, 0)
        gradient.add_color_stop_rgba(0, *colour("stone_light"))
        gradient.add_color_stop_rgba(0.4, *colour("paper", 0.75))
        gradient.add_color_stop_rgba(1, *colour("stone"))
        L.ellipse(ctx, 0, 0, rx, ry)
        ctx.set_source(gradient)
        ctx.fill()
        ctx.set_source_rgba(*colour("night", 0.35))
        ctx.set_line_width(0.8)
        for k in range(4):
            ctx.move_to(-rx, -ry * 0.6 + k * ry * 0.4)
            ctx.curve_to(-rx / 2, -ry * 0.5 + k * ry * 0.4, rx / 2, -ry * 0.7 + k * ry * 0.4, rx, -ry * 0.6 + k * ry * 0.4)
        ctx.stroke()
        if i % 3 == 0:  # split open, empty
            ctx.move_to(0, -ry * 0.7)
            ctx.curve_to(-rx * 0.6, 0, rx * 0.5, ry * 0.2, 0, ry * 0.9)
            ctx.set_source_rgba(*colour("night", 0.9))
            ctx.set_line_width(3)
            ctx.stroke()
        ctx.restore()
    paint.lit(ctx, box, 0.16)


def corridor_10(canvas, boxes):
    ctx = canvas.ctx
    L.corridor(canvas, (280, 200, 360, 300), near_spring=70, far_spring=220, depth=10.0)
    paint.light_pool(ctx, 320, 420, 420, colour("moon"), 0.2)
    oku = boxes["Bg10oku"]
    L.far_darkness(ctx, (140, 60, 360, 420), 1.0)
    L.far_darkness(ctx, (250, 170, 140, 160), 1.0)
    paint.lit(ctx, oku, 0.07)
    x, y, w, h = boxes["bg15move"]
    # the narrow side way: the pipe turns off into it
    L.side_opening(canvas, (x + 40, y + 10), (x + 40, y + h + 20), (x + w - 20, y + 80), (x + w - 20, y + h - 40))
    L.pipe(ctx, [(0, 330), (x + 40, 352), (x + 90, 362)], thickness=16)
    L.pipe(ctx, [(x + 90, 362), (x + 100, 396)], thickness=12)
    paint.light_pool(ctx, x + w * 0.6, y + h * 0.5, 90, colour("moon"), 0.09)
    paint.lit(ctx, (x, y, w, h), 0.12)
    L.wet_streaks(canvas, (440, 120, 180, 450), 10, 0.14)
    bulb(canvas, 320, 120)
    L.finish(canvas)


def corridor_11(canvas, boxes):
    ctx = canvas.ctx
    # a bend: the back wall close ahead, the passage turning off to the right
    back = L.corridor(canvas, (130, 160, 450, 450), near_spring=90, far_spring=210, depth=3.0)
    L.receding_blocks(canvas, (back[0], back[3]), (back[2], back[3]), (back[2], back[1] + 50),
                      (back[0], back[1] + 50), 9, depth=1.0, block=0.22, fade=0.45)
    turn = [(575, 120), (450, 205), (450, 450), (575, 600)]
    L.polygon(ctx, turn)
    gradient = cairo.LinearGradient(450, 0, 575, 0)
    gradient.add_color_stop_rgba(0, *colour("night"))
    gradient.add_color_stop_rgba(1, *colour("shadow"))
    ctx.set_source(gradient)
    ctx.fill()
    L.polygon(ctx, [(575, 120), (600, 100), (600, 630), (575, 600)])   # the corner of the bend
    ctx.set_source_rgba(*colour("stone_light", 0.7))
    ctx.fill()
    L.pipe(ctx, [(0, 215), (back[0], 262), (back[2], 262), (575, 240), (640, 236)], thickness=14)
    # the fallen stones on the left, the low gap behind them
    gx, gy, gw, gh = boxes["bg16move"]
    ctx.set_source_rgba(*colour("night"))
    L.arch_path(ctx, gx + 40, gy + 90, 120, 150)
    ctx.fill()
    paint.light_pool(ctx, gx + 100, gy + 170, 60, colour("moon"), 0.08)
    rubble(canvas, (gx - 20, gy + 150, gw + 60, gh - 130))
    paint.lit(ctx, boxes["bg16move"], 0.12)
    names_stone(canvas, boxes["bg11isi"])
    bulb(canvas, 290, 120)
    L.finish(canvas, (300, 320), 420, 0.22)


def rubble(canvas, box):
    """A heap of fallen stones: angular blocks, lit on their tops, piled highest at the wall."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    stones = []
    for _ in range(34):
        sx = x + rng.uniform(0, w)
        peak = y + h * 0.25 + abs(sx - (x + w * 0.4)) / w * h * 0.5
        sy = peak + (y + h - peak) * rng.random() ** 0.8
        stones.append((sy, sx, rng.uniform(12, 30)))
    for sy, sx, r in sorted(stones):
        points = [(sx + math.cos(a) * r * rng.uniform(0.7, 1.1), sy + math.sin(a) * r * 0.7 * rng.uniform(0.7, 1.1))
                  for a in [k * math.pi / 3 + rng.uniform(-0.3, 0.3) for k in range(6)]]
        L.polygon(ctx, points)
        tone = L.mix(colour("stone"), colour("stone_light"), rng.uniform(0, 0.7))
        gradient = cairo.LinearGradient(sx, sy - r, sx, sy + r)
        gradient.add_color_stop_rgba(0, *tone)
        gradient.add_color_stop_rgba(1, *colour("night"))
        ctx.set_source(gradient)
        ctx.fill()


def names_stone(canvas, box):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    paint.fill_rect(ctx, x - 6, y + h - 8, w + 12, 14, colour("night", 0.7))    # its shadow on the floor
    paint.rounded_rect(ctx, x + 4, y + 4, w - 8, h - 8, 18)
    gradient = cairo.LinearGradient(x, y, x + w * 0.6, y + h)
    gradient.add_color_stop_rgba(0, *colour("steel"))
    gradient.add_color_stop_rgba(1, *colour("stone"))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.save()
    paint.rounded_rect(ctx, x + 8, y + 8, w - 16, h - 16, 8)
    ctx.clip()
    # scratched names and dates: short scored strokes in rows
    ctx.set_source_rgba(*colour("mist", 0.6))
    ctx.set_line_width(1.3)
    row = y + 18
    while row < y + h - 10:
        col = x + 12 + rng.uniform(0, 10)
        while col < x + w - 16:
            length = rng.uniform(14, 40)
            for k in range(int(length / 5)):
                sx = col + k * 5
                ctx.move_to(sx, row + rng.uniform(-3, 3))
                ctx.line_to(sx + rng.uniform(-2, 3), row + rng.uniform(3, 7))
            col += length + rng.uniform(6, 14)
        row += rng.uniform(12, 16)
    ctx.stroke()
    ctx.restore()
    paint.lit(ctx, box, 0.2)


# --- view 12: the great door ---------------------------------------------------------

def great_door(canvas, boxes):
    ctx = canvas.ctx
    back = L.corridor(canvas, (90, 70, 550, 560), near_spring=60, far_spring=90, depth=1.6, wall_courses=14)
    L.receding_blocks(canvas, (back[0], back[3]), (back[2], back[3]), (back[2], back[1]), (back[0], back[1]),
                      14, depth=1.0, block=0.18, fade=0.35)
    door = boxes["Bg12door"]
    double_door(canvas, door)
    tank(canvas, boxes["tyosui"])
    outlet(canvas, boxes["haisuikou"])
    x, y, w, h = boxes["sikakuimizo"]
    ctx.save()
    ctx.translate(x, y)
    grating(ctx, (10, 14, w - 20, h - 24))
    ctx.restore()
    paint.lit(ctx, boxes["sikakuimizo"], 0.14)
    L.wet_streaks(canvas, (100, 80, 440, 450), 16, 0.12)
    L.finish(canvas, (320, 200), 440, 0.24, centre=(320, 330))


def grating(ctx, box):
    x, y, w, h = box
    paint.fill_rect(ctx, x - 6, y - 4, w + 12, h + 10, colour("stone_dark"))
    L.grating(ctx, box, bars=11, thickness=8)
    for i in range(1, 3):
        paint.vertical_gradient(ctx, x, y + h * i / 3 - 3, w, 6, colour("steel"), colour("stone_dark"))


def double_door(canvas, box, frame=True):
    """The great iron-bound double door: two heavy wings, bands and rivets, no handle on this side."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    if frame:
        paint.fill_rect(ctx, x - 18, y - 18, w + 36, h + 18, colour("stone_light", 0.6))
        paint.fill_rect(ctx, x - 8, y - 8, w + 16, h + 8, colour("night"))
    for wing in range(2):
        wx = x + wing * w / 2
        L.door_wing(canvas, (wx, y, w / 2, h), rng)
    paint.vertical_gradient(ctx, x, y, w, h, colour("night", 0.3), colour("night", 0.5))
    paint.fill_rect(ctx, x + w / 2 - 3, y, 6, h, colour("night", 0.95))
    paint.lit(ctx, box, 0.12)


def tank(canvas, box):
    """The riveted iron water tank on its legs; the pipe to the cells leaves it at the top."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    L.pipe(ctx, [(x + w - 34, y + 12), (x + w - 34, y - 80), (0, y - 140)], thickness=16)
    for lx in (x + 18, x + w - 28):
        paint.fill_rect(ctx, lx, y + h - 26, 10, 26, colour("night", 0.9))
    body = (x + 10, y + 10, w - 20, h - 34)
    L.iron_plate(ctx, body, "steel", rust=0.35, rng=rng)
    paint.fill_rect(ctx, body[0], body[1] + body[3] * 0.5 - 2, body[2], 4, colour("night", 0.45))   # the seam
    # the gauge glass: the water inside, nearly full
    gx, gy, gh = x + 30, body[1] + 12, body[3] - 24
    paint.fill_rect(ctx, gx - 3, gy - 3, 12, gh + 6, colour("night", 0.8))
    paint.vertical_gradient(ctx, gx, gy + gh * 0.15, 6, gh * 0.85, colour("moon", 0.8), colour("steel_light", 0.5))
    # a drip at the valve underneath
    paint.fill_rect(ctx, x + w / 2 - 8, y + h - 24, 16, 8, colour("steel"))
    paint.fill_rect(ctx, x + w / 2 - 1, y + h - 16, 2, 14, colour("moon", 0.35))
    paint.lit(ctx, box, 0.14)


def outlet(canvas, box):
    ctx = canvas.ctx
    x, y, w, h = box
    cx, cy = x + w / 2, y + h * 0.5
    # a round mouth low in the wall, water spilling over its lip into the dark
    L.ellipse(ctx, cx, cy, w * 0.42, h * 0.36)
    ctx.set_source_rgba(*colour("stone_light", 0.7))
    ctx.fill()
    L.ellipse(ctx, cx, cy, w * 0.34, h * 0.28)
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    for k in range(5):
        bx = cx - w * 0.3 + k * w * 0.15
        paint.fill_rect(ctx, bx - 2, cy - h * 0.27, 4, h * 0.54, colour("steel", 0.75))
    gradient = cairo.LinearGradient(0, cy, 0, y + h)
    gradient.add_color_stop_rgba(0, *colour("moon", 0.45))
    gradient.add_color_stop_rgba(1, *colour("moon", 0.0))
    ctx.set_source(gradient)
    ctx.rectangle(cx - 16, cy + h * 0.2, 32, h * 0.35)
    ctx.fill()
    paint.lit(ctx, box, 0.14)


# --- view 13: the furnace ------------------------------------------------------------

def furnace_room(canvas, boxes):
    ctx = canvas.ctx
    back = L.corridor(canvas, (60, 60, 580, 390), near_spring=40, far_spring=70, depth=1.4)
    L.receding_blocks(canvas, (back[0], back[3]), (back[2], back[3]), (back[2], back[1]), (back[0], back[1]),
                      10, depth=1.0, block=0.2, fade=0.4)
    x, y, w, h = boxes["syoukaykuro"]
    # soot climbs the wall over the furnace
    paint.light_pool(ctx, x + w / 2, y, 10, colour("night"), 0)
    gradient = cairo.RadialGradient(x + w / 2, y, 10, x + w / 2, y, w * 0.6)
    gradient.add_color_stop_rgba(0, *colour("night", 0.85))
    gradient.add_color_stop_rgba(1, *colour("night", 0))
    ctx.set_source(gradient)
    ctx.rectangle(x - 60, 0, w + 120, y + 40)
    ctx.fill()
    # the flue
    paint.fill_rect(ctx, x + w / 2 - 50, 0, 100, y, colour("stone_dark"))
    bricks(canvas, (x + w / 2 - 50, 0, 100, y), 0.25)
    bricks(canvas, (x, y, w, h + 20), 0.0)
    paint.vertical_gradient(ctx, x - 10, y - 10, w + 20, 16, colour("stone_light"), colour("stone_dark"))
    for lid in ("bg13futa1", "bg13futa2", "bg13futa3"):
        lx, ly, lw, lh = boxes[lid]
        paint.fill_rect(ctx, lx - 8, ly - 8, lw + 16, lh + 16, colour("night", 0.85))
    paint.lit(ctx, (x, y, w, h), 0.12)
    ash_heap(canvas, (x + w * 0.55, y + h + 30, 150, 40))
    # the groove in the floor, open: a channel with a trickle (its cover is laid over it)
    gx, gy, gw, gh = boxes["mizo"]
    groove(canvas, boxes["mizo"])
    L.finish(canvas, (320, 300), 420, 0.24)


def ash_heap(canvas, box):
    """Grey ash raked out of the furnace, with a scrap of charred cloth in it."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    L.ellipse(ctx, x + w / 2, y + h * 0.6, w / 2, h * 0.4)
    ctx.set_source_rgba(*colour("stone", 0.8))
    ctx.fill()
    for _ in range(40):
        L.ellipse(ctx, x + rng.uniform(w * 0.1, w * 0.9), y + rng.uniform(h * 0.3, h * 0.9), rng.uniform(1, 4), 1.5)
        ctx.set_source_rgba(*colour(rng.choice(("stone_light", "night", "steel")), 0.6))
        ctx.fill()
    L.polygon(ctx, [(x + w * 0.3, y + h * 0.5), (x + w * 0.5, y + h * 0.35), (x + w * 0.62, y + h * 0.6),
                    (x + w * 0.4, y + h * 0.75)])
    ctx.set_source_rgba(*L.mix(colour("paper"), colour("night"), 0.7))
    ctx.fill()


def groove(canvas, box):
    ctx = canvas.ctx
    x, y, w, h = box
    ctx.save()
    ctx.translate(x, y)
    paint.fill_rect(ctx, -10, 20, w + 20, 60, colour("stone_light", 0.5))
    paint.vertical_gradient(ctx, 0, 26, w, 48, colour("night"), colour("shadow"))
    paint.fill_rect(ctx, 0, 62, w, 6, colour("moon", 0.18))
    # it runs on out of the picture both ways
    paint.fill_rect(ctx, -x, 40, x, 24, colour("night", 0.8))
    paint.fill_rect(ctx, w, 40, 640 - x - w, 24, colour("night", 0.8))
    ctx.restore()
    paint.lit(ctx, box, 0.12)


def bricks(canvas, box, fade):
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    paint.fill_rect(ctx, x, y, w, h, colour("night"))
    bw, bh = 34, 14
    row = 0
    top = y
    while top < y + h:
        left = x - (bw / 2 if row % 2 else 0)
        while left < x + w:
            tone = L.mix(colour("rust"), colour("stone"), rng.uniform(0.35, 0.75))
            tone = L.mix(L.shade(tone, rng.uniform(-0.05, 0.03)), colour("night"), fade + 0.25 * (top - y) / h)
            ctx.rectangle(max(x, left + 1), top + 1, min(bw - 2, x + w - left - 1), bh - 2)
            ctx.set_source_rgba(*tone)
            ctx.fill()
            left += bw
        top += bh
        row += 1
    paint.grime(canvas, box, stains=10, darkness=0.5)


def furnace_lid(canvas, name, w, h):
    """One iron lid of the furnace: closed, or swung down on its hinge with the dark inside showing."""
    ctx, rng = canvas.ctx, canvas.random
    number, state = name.split("_")[1][-1], name.split("_")[2]
    if state == "1":
        L.iron_plate(ctx, (4, 4, w - 8, h - 8), "steel", rust=0.5 if number == "3" else 0.25, rng=rng)
        paint.fill_rect(ctx, w / 2 - 16, h / 2 - 4, 32, 8, colour("night", 0.8))  # the grip
        paint.fill_rect(ctx, w / 2 - 14, h / 2 - 5, 28, 3, colour("steel_light", 0.6))
        if number == "3":  # rusted shut: rust bleeds over the seam
            for _ in range(10):
                L.ellipse(ctx, rng.uniform(4, w - 4), rng.uniform(h - 16, h - 4), rng.uniform(3, 9), rng.uniform(2, 5))
                ctx.set_source_rgba(*colour("rust", 0.8))
                ctx.fill()
    else:
        # the opening: soot-black, a little grey ash at the bottom
        paint.fill_rect(ctx, 6, 6, w - 12, h - 12, colour("night"))
        paint.vertical_gradient(ctx, 6, h - 26, w - 12, 20, colour("shadow"), colour("stone", 0.9))
        for _ in range(14):
            L.ellipse(ctx, rng.uniform(10, w - 10), rng.uniform(h - 22, h - 10), rng.uniform(2, 6), rng.uniform(1, 3))
            ctx.set_source_rgba(*colour("stone_light", 0.5))
            ctx.fill()
        # the lid hangs down from its lower hinge, seen edge-on
        paint.vertical_gradient(ctx, 2, h - 10, w - 4, 10, colour("steel"), colour("stone_dark"))
    L.lit_shape(ctx, (0, 0, w, h), 0.12)
    paint.grain(canvas, 0.04)


def groove_cover(canvas):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    paint.fill_rect(ctx, 0, 18, w, 64, colour("stone_dark"))
    L.grating(ctx, (4, 22, w - 8, 56), bars=26, thickness=8)
    for k in range(6):
        L.rivet(ctx, 12 + k * (w - 24) / 5, 28)
    L.ellipse(ctx, w / 2, 52, 14, 6)  # the lifting ring
    ctx.set_source_rgba(*colour("steel_light", 0.7))
    ctx.set_line_width(3)
    ctx.stroke()
    paint.grime(canvas, (0, 18, w, 64), stains=8, darkness=0.4)
    L.lit_shape(ctx, (0, 0, w, h), 0.14)
    paint.grain(canvas, 0.04)


def cable(canvas, cut):
    """The thick cable lying in the groove; cut, with its live ends bared."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    cy = h / 2

    def run(x0, x1, end_at=None):
        ctx.move_to(x0, cy + 2)
        ctx.curve_to(x0 + (x1 - x0) * 0.3, cy - 5, x0 + (x1 - x0) * 0.7, cy + 6, x1, cy)
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        ctx.set_line_width(14)
        ctx.set_source_rgba(*colour("night"))
        ctx.stroke_preserve()
        ctx.set_line_width(10)
        ctx.set_source_rgba(*colour("stone"))
        ctx.stroke_preserve()
        ctx.set_line_width(2.5)
        ctx.set_source_rgba(*colour("steel_light", 0.5))
        ctx.stroke()

    if not cut:
        run(0, w)
    else:
        run(0, w * 0.44)
        run(w * 0.56, w)
        for end in (w * 0.44, w * 0.56):
            direction = 1 if end < w / 2 else -1
            for _ in range(7):  # the bared copper strands, fanned out
                ctx.move_to(end, cy + rng.uniform(-3, 3))
                ctx.line_to(end + direction * rng.uniform(6, 14), cy + rng.uniform(-8, 8))
            ctx.set_line_width(1.2)
            ctx.set_source_rgba(*colour("paper", 0.85))
            ctx.stroke()
            paint.light_pool(ctx, end + direction * 8, cy, 16, colour("moon"), 0.45)
    paint.grain(canvas, 0.03)


def spanner_bundle(canvas):
    """The spanner wrapped in an oiled cloth, with something small in the folds."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.move_to(6, h * 0.55)
    ctx.curve_to(w * 0.2, h * 0.2, w * 0.7, h * 0.3, w - 6, h * 0.45)
    ctx.curve_to(w - 4, h * 0.8, w * 0.5, h - 4, 8, h * 0.85)
    ctx.close_path()
    ctx.set_source_rgba(*L.mix(colour("paper"), colour("wood"), 0.55))
    ctx.fill()
    ctx.save()
    ctx.translate(w * 0.5, h * 0.42)
    ctx.rotate(-0.2)
    paint.fill_rect(ctx, -w * 0.32, -4, w * 0.5, 8, colour("steel_light"))
    ctx.arc(w * 0.22, 0, 11, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.fill()
    paint.fill_rect(ctx, w * 0.22, -5, 14, 10, colour("night"))  # the open jaw
    ctx.restore()
    ctx.set_source_rgba(*colour("night", 0.4))
    ctx.set_line_width(1.2)
    for k in range(3):
        ctx.move_to(12 + k * 10, h * 0.6 + k * 3)
        ctx.curve_to(w * 0.4, h * 0.7, w * 0.6, h * 0.65, w - 12 - k * 8, h * 0.55 + k * 4)
    ctx.stroke()
    L.lit_shape(ctx, (0, 0, w, h), 0.22)
    paint.grain(canvas, 0.04)


def furnace_padlock(canvas):
    """The new brass-bright padlock on the third lid's hasp."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    paint.fill_rect(ctx, w / 2 - 5, 0, 10, h * 0.3, colour("steel"))   # the hasp, up to the lid
    L.padlock(ctx, w / 2, h * 0.12, w * 0.5, tone="paper")
    L.lit_shape(ctx, (0, 0, w, h), 0.2)
    paint.grain(canvas, 0.03)


def _child(path, assets, view, name, draw):
    _, boxes = paint.view_boxes(assets, view)
    _, _, w, h = boxes[name]
    return paint.Picture(path, w, h, draw, inputs=L.own_inputs(assets, view + ".json"))


def pictures(assets):
    return [
        _room(assets, 8, hall),
        _room(assets, 9, corridor_9),
        _room(assets, 10, corridor_10),
        _room(assets, 11, corridor_11),
        _room(assets, 12, great_door),
        _room(assets, 13, furnace_room),
        paint.Atlas("Bg/Futa", furnace_lid, assets, inputs=L.own_inputs(assets)),
        _child("Bg/mizofuta", assets, "Bg/Bg13", "mizofuta", groove_cover),
        _child("Bg/mizocode", assets, "Bg/Bg13", "mizocode", lambda c: cable(c, False)),
        _child("Bg/mizodansen", assets, "Bg/Bg13", "mizodansen", lambda c: cable(c, True)),
        _child("Bg/supana", assets, "Bg/Bg13", "supana", spanner_bundle),
        _child("Bg/nankinjyou", assets, "Bg/Bg13", "nankinjyou", furnace_padlock),
    ]
