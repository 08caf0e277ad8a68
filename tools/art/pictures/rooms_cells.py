"""The three cells of the other prisoners (views 14 to 16), seen from the corridor, and what is laid over them."""

import math

import cairo

import paint
from paint import colour
from pictures import _lower as L

W, H = 640, 740
LINTEL = 150        # the corridor's wall over the cell front, where the pipe runs
CELL_FLOOR = 480    # where the cell's back wall meets its floor
FENCE_FOOT = 596    # the foot of the bars on the corridor floor
PIPE_Y = 104


def cell_room(canvas, boxes, wall_box, extra):
    """The cell behind its bars: back wall, floor, a plank bed, her dim shape; the corridor in front."""
    ctx = canvas.ctx
    x0, x1 = wall_box
    paint.fill_rect(ctx, 0, 0, W, H, colour("night"))
    # the cell: back wall, side walls in shallow depth, floor
    L.receding_blocks(canvas, (0, CELL_FLOOR + 110), (0, LINTEL), (x0, LINTEL + 30), (x0, CELL_FLOOR), 8,
                      depth=1.0, block=0.3, fade=0.4)
    L.receding_blocks(canvas, (W, CELL_FLOOR + 110), (W, LINTEL), (x1, LINTEL + 30), (x1, CELL_FLOOR), 8,
                      depth=1.0, block=0.3, fade=0.4)
    paint.stone_wall(canvas, (x0, LINTEL, x1 - x0, CELL_FLOOR - LINTEL), block=(58, 34))
    L.flagstones(canvas, (0, FENCE_FOOT), (W, FENCE_FOOT), (x1, CELL_FLOOR), (x0, CELL_FLOOR), across=5, depth=1.5)
    # darker inside than out in the corridor
    paint.vertical_gradient(ctx, 0, LINTEL, W, FENCE_FOOT - LINTEL, colour("night", 0.55), colour("night", 0.2))
    extra(canvas, boxes)
    corridor_front(canvas, boxes)


def plank_bed(ctx, rng, x, y, w, h):
    paint.fill_rect(ctx, x, y, w, 12, colour("wood"))
    paint.fill_rect(ctx, x, y + 12, w, h - 12, L.shade(colour("wood"), -0.1))
    for k in range(1, 5):
        paint.fill_rect(ctx, x + k * w / 5, y, 1.5, 12, colour("night", 0.5))
    for lx in (x + 8, x + w - 16):
        paint.fill_rect(ctx, lx, y + h, 8, 26, colour("night", 0.8))


def corridor_front(canvas, boxes):
    """The corridor side: the wall over the bars with the pipe and its closed spout, the floor in front."""
    ctx = canvas.ctx
    paint.stone_wall(canvas, (0, 0, W, LINTEL), block=(70, 36))
    paint.vertical_gradient(ctx, 0, LINTEL - 14, W, 14, colour("stone_light"), colour("night"))
    L.pipe(ctx, [(0, PIPE_Y), (W, PIPE_Y)], thickness=18)
    spout_closed(ctx, boxes["jyaguti"])
    L.flagstones(canvas, (-200, H), (W + 200, H), (W, FENCE_FOOT), (0, FENCE_FOOT), across=8, depth=2.0,
                 tone="stone", fade=0.3, wet=0.1)
    paint.fill_rect(ctx, 0, FENCE_FOOT - 4, W, 8, colour("night", 0.6))


def spout_closed(ctx, box):
    x, y, w, h = box
    cx = x + w * 0.45
    paint.fill_rect(ctx, cx - 14, PIPE_Y - 14, 28, 28, colour("steel"))           # the collar on the pipe
    paint.fill_rect(ctx, cx - 7, PIPE_Y + 10, 14, h * 0.45, colour("steel"))      # the spout, pointing down
    paint.fill_rect(ctx, cx - 7, PIPE_Y + 10, 4, h * 0.45, colour("steel_light", 0.6))
    paint.fill_rect(ctx, cx - 11, PIPE_Y + 6 + h * 0.45, 22, 8, colour("rust"))   # its rusted cap
    ctx.arc(cx, PIPE_Y - 20, 10, 0, 2 * math.pi)                                   # the valve wheel, seized
    ctx.set_source_rgba(*colour("rust"))
    ctx.set_line_width(3)
    ctx.stroke()


def tally_wall(canvas, boxes):
    """View 14, Yūko's cell: bare and tidy; the blanket folded square; a long tally; the vent high up."""
    ctx, rng = canvas.ctx, canvas.random
    plank_bed(ctx, rng, 60, 430, 190, 34)
    paint.fill_rect(ctx, 140, 412, 80, 20, L.mix(colour("paper"), colour("stone"), 0.6))   # the folded blanket
    paint.fill_rect(ctx, 140, 412, 80, 4, L.mix(colour("paper"), colour("stone"), 0.4))
    paint.fill_rect(ctx, 140, 420, 80, 1.5, colour("night", 0.4))
    L.tally(ctx, rng, 360, 230, 9, rows=5, size=13, alpha=0.4)
    vent(ctx, (150, 190, 80, 44))
    L.seated_figure(ctx, 300, CELL_FLOOR + 6, 210)
    paint.lit(ctx, boxes["bg14"], 0.1)


def vent(ctx, box):
    x, y, w, h = box
    paint.fill_rect(ctx, x - 5, y - 5, w + 10, h + 10, colour("stone_light", 0.6))
    L.grating(ctx, box, bars=8, thickness=4)


def map_wall(canvas, boxes):
    """View 15, Natsumi's cell: untidy; the canal's map scratched into the wall with her spoon."""
    ctx, rng = canvas.ctx, canvas.random
    plank_bed(ctx, rng, 420, 436, 170, 32)
    ctx.move_to(430, 440)   # the blanket thrown anyhow, half on the floor
    ctx.curve_to(480, 420, 520, 460, 560, 436)
    ctx.curve_to(590, 480, 560, 520, 500, 505)
    ctx.curve_to(460, 520, 420, 500, 430, 440)
    ctx.set_source_rgba(*L.mix(colour("paper"), colour("stone"), 0.6))
    ctx.fill()
    for _ in range(5):  # a bowl, the spoon, crusts
        L.ellipse(ctx, rng.uniform(120, 260), rng.uniform(500, 560), rng.uniform(6, 14), rng.uniform(3, 6))
        ctx.set_source_rgba(*colour("steel", 0.6))
        ctx.fill()
    # the map: the canal winding from the cells to an arch and out to the river
    ctx.save()
    ctx.set_source_rgba(*colour("mist", 0.45))
    ctx.set_line_width(1.6)
    paint.wobbly_line(ctx, [(110, 250), (150, 230), (190, 262), (240, 240), (270, 280), (330, 270), (380, 300)], rng)
    ctx.stroke()
    paint.wobbly_line(ctx, [(110, 262), (150, 244), (190, 276), (240, 254), (268, 294), (330, 284), (380, 314)], rng)
    ctx.stroke()
    L.arch_path(ctx, 380, 288, 26, 34)
    ctx.stroke()
    for k in range(4):
        ctx.move_to(385 + k * 5, 296)
        ctx.line_to(385 + k * 5, 322)
    ctx.stroke()
    for sx, sy in ((140, 300), (200, 206), (300, 312)):
        ctx.move_to(sx - 5, sy - 5)
        ctx.line_to(sx + 5, sy + 5)
        ctx.move_to(sx + 5, sy - 5)
        ctx.line_to(sx - 5, sy + 5)
    ctx.stroke()
    ctx.restore()
    L.seated_figure(ctx, 330, CELL_FLOOR + 6, 200)
    paint.lit(ctx, boxes["bg15"], 0.1)


def flower_wall(canvas, boxes):
    """View 16, Cattleya's cell: the window slit with a dried flower; she sits under it."""
    ctx, rng = canvas.ctx, canvas.random
    slit = (250, 186, 26, 80)
    paint.light_pool(ctx, slit[0] + 13, slit[1] + 40, 120, colour("moon"), 0.2)
    paint.fill_rect(ctx, slit[0] - 6, slit[1] - 6, slit[2] + 12, slit[3] + 12, colour("stone_light", 0.6))
    paint.vertical_gradient(ctx, *slit, colour("steel_light"), colour("stone"))
    # the dried flower on the sill
    ctx.set_source_rgba(*L.mix(colour("paper"), colour("wood"), 0.4))
    ctx.set_line_width(1.5)
    ctx.move_to(slit[0] + 12, slit[1] + slit[3] + 4)
    ctx.curve_to(slit[0] + 8, slit[1] + 50, slit[0] + 18, slit[1] + 40, slit[0] + 14, slit[1] + 34)
    ctx.stroke()
    for k in range(5):
        angle = k * 2 * math.pi / 5
        L.ellipse(ctx, slit[0] + 14 + math.cos(angle) * 5, slit[1] + 32 + math.sin(angle) * 4, 4, 3)
        ctx.set_source_rgba(*L.mix(colour("paper"), colour("blood"), 0.25))
        ctx.fill()
    plank_bed(ctx, rng, 50, 440, 150, 30)
    L.seated_figure(ctx, 262, CELL_FLOOR + 6, 200)
    paint.lit(ctx, boxes["bg16"], 0.1)
    # on the right the corridor runs on to the great double door
    door = boxes["Bg12-1"]
    passage(canvas, door)


def passage(canvas, door):
    ctx = canvas.ctx
    dx, dy, dw, dh = door
    mouth = (440, LINTEL, W, FENCE_FOOT)
    far = (dx - 14, dy - 14, dx + dw + 14, dy + dh)
    paint.fill_rect(ctx, mouth[0], mouth[1], mouth[2] - mouth[0], mouth[3] - mouth[1], colour("night"))
    L.receding_blocks(canvas, (mouth[0], mouth[3]), (mouth[0], mouth[1]), (far[0], far[1]), (far[0], far[3]), 10,
                      depth=4.0, block=0.6, fade=0.6)
    L.receding_blocks(canvas, (mouth[2], mouth[3]), (mouth[2], mouth[1]), (far[2], far[1]), (far[2], far[3]), 10,
                      depth=4.0, block=0.6, fade=0.6)
    L.flagstones(canvas, (mouth[0], mouth[3]), (mouth[2], mouth[3]), (far[2], far[3]), (far[0], far[3]), across=4,
                 depth=4.0, wet=0.1)
    paint.fill_rect(ctx, far[0], far[1], far[2] - far[0], far[3] - far[1], colour("stone_dark"))
    dawn_beyond(ctx, door)
    paint.fill_rect(ctx, mouth[0] - 16, mouth[1], 18, mouth[3] - mouth[1], colour("stone"))   # the jamb by the bars


def dawn_beyond(ctx, box):
    """The great door open: a stone ramp climbing to grey dawn."""
    x, y, w, h = box
    paint.fill_rect(ctx, x - 6, y - 6, w + 12, h + 6, colour("night"))
    paint.vertical_gradient(ctx, x, y, w, h * 0.55, colour("mist"), colour("moon"))
    L.polygon(ctx, [(x, y + h), (x + w, y + h), (x + w * 0.68, y + h * 0.5), (x + w * 0.32, y + h * 0.5)])
    ctx.set_source_rgba(*colour("stone"))
    ctx.fill()
    for k in range(1, 6):
        yy = y + h * 0.5 + h * 0.5 * (k / 6) ** 1.3
        ctx.move_to(x + w * 0.3 - k * 4, yy)
        ctx.line_to(x + w * 0.7 + k * 4, yy)
    ctx.set_source_rgba(*colour("night", 0.4))
    ctx.set_line_width(1.5)
    ctx.stroke()


def cell(extra, wall):
    def draw(canvas, boxes):
        cell_room(canvas, boxes, wall, extra)
        L.finish(canvas, (320, 140), 460, 0.22, vignette=0.8, centre=(320, 360))
    return draw


# --- laid over the cells ----------------------------------------------------------

def fence(canvas, span, offset):
    """The cell front: iron bars from the lintel to the floor, the cell door among them."""
    ctx, rng = canvas.ctx, canvas.random
    left, right, door_x = span
    top, foot = LINTEL - offset[1] - 10, FENCE_FOOT - offset[1]
    width = right - left
    # pillars of stone at each end of the front
    for px in (left, right - 28):
        paint.vertical_gradient(ctx, px, top, 28, foot - top, colour("stone_light"), colour("stone_dark"))
    inner = (left + 28, top, width - 56, foot - top)
    paint.bars(ctx, inner, int(inner[2] / 34), thickness=11, cross=0)
    for ry in (top + 6, foot - 26, top + (foot - top) * 0.5):
        paint.vertical_gradient(ctx, inner[0], ry, inner[2], 12, colour("steel"), colour("night"))
    # the door: its frame, its hinges and the lock box
    ctx.set_source_rgba(*colour("steel_light", 0.8))
    ctx.set_line_width(4)
    ctx.rectangle(door_x, top + 20, 132, foot - top - 24)
    ctx.stroke()
    paint.fill_rect(ctx, door_x + 104, top + (foot - top) * 0.5 - 22, 28, 44, colour("stone_dark"))
    L.iron_plate(ctx, (door_x + 104, top + (foot - top) * 0.5 - 22, 28, 44), rivets=False, rust=0.4, rng=rng)
    ctx.rectangle(door_x + 114, top + (foot - top) * 0.5 - 6, 6, 12)
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    for hy in (top + 50, foot - 60):
        paint.fill_rect(ctx, door_x - 6, hy, 12, 20, colour("steel"))
    paint.grain(canvas, 0.03)


def spout_open(canvas):
    """The rusted spout kicked open: water gushing out and down."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    top = PIPE_Y - 80   # the picture's top is the box's top (y 80 in the view)
    cx = w * 0.45
    paint.fill_rect(ctx, cx - 14, top - 14, 28, 28, colour("steel"))
    ctx.save()
    ctx.translate(cx, top + 10)
    ctx.rotate(0.5)     # bent aside by the kick
    paint.fill_rect(ctx, -7, 0, 14, 22, colour("steel"))
    ctx.restore()
    for k in range(26):
        x0 = cx + 8 + rng.uniform(-4, 4)
        spread = rng.uniform(-30, 36)
        ctx.move_to(x0, top + 26)
        ctx.curve_to(x0 + spread * 0.4, top + 40, x0 + spread * 0.8, h * 0.7, x0 + spread, h)
        ctx.set_line_width(rng.uniform(1.0, 3.5))
        ctx.set_source_rgba(*colour(rng.choice(("moon", "mist", "steel_light")), rng.uniform(0.35, 0.8)))
        ctx.stroke()
    for _ in range(24):
        ctx.arc(cx + rng.uniform(-30, 40), rng.uniform(top + 20, h), rng.uniform(0.8, 2.2), 0, 2 * math.pi)
        ctx.set_source_rgba(*colour("mist", 0.7))
        ctx.fill()


def flood(canvas):
    """The corridor and the cell flooding: a sheet of dark water over both floors, the bars mirrored in it."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    ctx.push_group()
    L.water_surface(canvas, (0, 0, w, h), tone="shadow", ripples=110, shine=0.5)
    for k in range(18):   # the bars' reflections, broken by ripples
        x = 40 + k * (w - 80) / 17
        for j in range(6):
            y = h * 0.2 + j * h * 0.1 + rng.uniform(-4, 4)
            paint.fill_rect(ctx, x + rng.uniform(-3, 3), y, 4, h * 0.06, colour("steel_light", 0.18))
    ctx.pop_group_to_source()
    mask = cairo.LinearGradient(0, 0, 0, h)
    mask.add_color_stop_rgba(0, 0, 0, 0, 0)
    mask.add_color_stop_rgba(0.2, 0, 0, 0, 0.8)
    mask.add_color_stop_rgba(0.85, 0, 0, 0, 0.85)
    mask.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.mask(mask)
    paint.grain(canvas, 0.03)


def beast_in_sparks(canvas):
    """The beast rearing in the water, caught by the current: pincers high, blue light crawling over it."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    cx = w / 2
    paint.light_pool(ctx, cx, h * 0.5, w * 0.65, colour("moon"), 0.4)
    body = L.mix(colour("night"), colour("stone_dark"), 0.5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # six jointed legs, thrashing
    for side in (-1, 1):
        for ky, knee, foot in ((0.5, (0.36, 0.4), (0.47, 0.56)), (0.6, (0.42, 0.56), (0.48, 0.74)),
                               (0.7, (0.38, 0.74), (0.46, 0.92))):
            polyline = [(cx + side * w * 0.12, h * ky), (cx + side * w * knee[0], h * knee[1]),
                        (cx + side * w * foot[0], h * foot[1])]
            L.polyline(ctx, polyline)
            ctx.set_line_width(10)
            ctx.set_source_rgba(*body)
            ctx.stroke()
            L.polyline(ctx, polyline)
            ctx.set_line_width(2)
            ctx.set_source_rgba(*colour("steel", 0.5))
            ctx.stroke()
    # the wing cases, split down the middle
    L.ellipse(ctx, cx, h * 0.72, w * 0.27, h * 0.2)
    ctx.set_source(L.cylinder_gradient(cx - w * 0.27, w * 0.54, "night", "stone_light", 0.3))
    ctx.fill()
    paint.fill_rect(ctx, cx - 1.5, h * 0.53, 3, h * 0.38, colour("night"))
    # the thorax and the broad head
    L.ellipse(ctx, cx, h * 0.5, w * 0.22, h * 0.07)
    ctx.set_source(L.cylinder_gradient(cx - w * 0.22, w * 0.44, "night", "steel", 0.3))
    ctx.fill()
    L.ellipse(ctx, cx, h * 0.42, w * 0.19, h * 0.05)
    ctx.set_source(L.cylinder_gradient(cx - w * 0.19, w * 0.38, "night", "stone_light", 0.35))
    ctx.fill()
    # the pincers: long, raised, curving in at the tips, toothed along the inside
    for side in (-1, 1):
        base = (cx + side * w * 0.1, h * 0.4)
        ctx.move_to(*base)
        ctx.curve_to(cx + side * w * 0.34, h * 0.3, cx + side * w * 0.36, h * 0.1, cx + side * w * 0.12, h * 0.02)
        ctx.curve_to(cx + side * w * 0.26, h * 0.1, cx + side * w * 0.24, h * 0.27, cx + side * w * 0.04, h * 0.38)
        ctx.close_path()
        ctx.set_source(L.cylinder_gradient(cx - w * 0.36, w * 0.72, "night", "stone_light", 0.5 - side * 0.25))
        ctx.fill()
        inner = [(0.12, 0.02), (0.26, 0.1), (0.24, 0.27), (0.04, 0.38)]   # tip to base, along the inside
        for t in (0.3, 0.5, 0.7):
            u = 1 - t
            px = sum(c * p[0] for c, p in zip((u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3), inner))
            py = sum(c * p[1] for c, p in zip((u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3), inner))
            tx, ty = cx + side * w * px, h * py
            L.polygon(ctx, [(tx, ty - 6), (tx - side * 12, ty + 1), (tx + side * 2, ty + 6)])
            ctx.set_source(L.cylinder_gradient(cx - w * 0.36, w * 0.72, "night", "stone_light", 0.5 - side * 0.25))
            ctx.fill()
    for side in (-1, 1):
        ctx.arc(cx + side * w * 0.12, h * 0.42, 4.5, 0, 2 * math.pi)
        ctx.set_source_rgba(*colour("blood_light", 0.9))
        ctx.fill()
    # the water it stands in, thrown up round it
    paint.vertical_gradient(ctx, 0, h * 0.86, w, h * 0.14, colour("shadow", 0), colour("shadow", 0.9))
    # the current
    for _ in range(7):
        a = (rng.uniform(w * 0.05, w * 0.95), rng.uniform(h * 0.05, h * 0.55))
        b = (rng.uniform(w * 0.05, w * 0.95), rng.uniform(h * 0.6, h * 0.98))
        L.lightning(ctx, rng, a, b, width=rng.uniform(1.5, 3.0), branches=4, jag=22)
    paint.grain(canvas, 0.03)


def mask_padlock(canvas):
    """The close look at the butler's mask: at its jaw a padlock, four bolts at the corners."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    paint.rounded_rect(ctx, 2, 2, w - 4, h - 4, 14)
    ctx.set_source_rgba(*colour("mist", 0.9))
    ctx.fill()
    paint.rounded_rect(ctx, 6, 6, w - 12, h - 12, 11)
    ctx.clip()
    L.iron_plate(ctx, (6, 6, w - 12, h - 12), "steel", rivets=False, rust=0.2, rng=rng)
    paint.vertical_gradient(ctx, 6, h * 0.3, w - 12, 10, colour("night", 0.8), colour("steel", 0.4))  # the jaw seam
    for bx, by in ((22, 24), (w - 22, 24), (22, h - 22), (w - 22, h - 22)):
        hexagon(ctx, bx, by, 9)
    L.padlock(ctx, w / 2, h * 0.22, w * 0.34)
    paint.light_pool(ctx, w * 0.35, h * 0.3, w * 0.6, colour("moon"), 0.25)
    paint.grain(canvas, 0.03)


def hexagon(ctx, x, y, r):
    L.polygon(ctx, [(x + r * math.cos(a * math.pi / 3), y + r * math.sin(a * math.pi / 3)) for a in range(6)])
    ctx.set_source_rgba(*colour("steel_light"))
    ctx.fill()
    ctx.arc(x, y, r * 0.4, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("stone_dark"))
    ctx.fill()


def doorway(canvas):
    """The great door's opening at the end of the corridor, as it shows between its sliding wings."""
    dawn_beyond(canvas.ctx, (6, 6, canvas.width - 12, canvas.height - 6))
    paint.grain(canvas, 0.04)


def wing(canvas):
    w, h = canvas.width, canvas.height
    paint.fill_rect(canvas.ctx, 0, 0, w, h, colour("night"))
    L.door_wing(canvas, (2, 0, w - 4, h), canvas.random)
    L.lit_shape(canvas.ctx, (0, 0, w, h), 0.08)
    paint.vertical_gradient(canvas.ctx, 0, 0, w, h, colour("night", 0.35), colour("night", 0.55))
    paint.grain(canvas, 0.04)


CELLS = {14: (tally_wall, (80, 560)), 15: (map_wall, (80, 560)), 16: (flower_wall, (60, 440))}


def pictures(assets):
    listed = []
    for number, (extra, wall) in CELLS.items():
        view = f"Bg/Bg{number:02d}"
        _, boxes = paint.view_boxes(assets, view)
        draw = cell(extra, wall)
        listed.append(paint.Picture(view, W, H, lambda canvas, d=draw, b=boxes: d(canvas, b),
                                    inputs=L.own_inputs(assets, view + ".json")))
    _, b14 = paint.view_boxes(assets, "Bg/Bg14")
    _, b16 = paint.view_boxes(assets, "Bg/Bg16")
    inputs14 = L.own_inputs(assets, "Bg/Bg14.json")
    inputs16 = L.own_inputs(assets, "Bg/Bg16.json")

    def sized(path, boxes, name, draw, inputs):
        return paint.Picture(path, boxes[name][2], boxes[name][3], draw, inputs=inputs)

    listed += [
        sized("Bg/saku", b14, "saku", lambda c: fence(c, (0, 600, 360), b14["saku"][:2]), inputs14),
        sized("Bg/Bg16saku", b16, "saku", lambda c: fence(c, (0, 420, 60), b16["saku"][:2]), inputs16),
        sized("Bg/jyaguti", b14, "jyaguti", spout_open, inputs14),
        sized("Bg/mizutamari", b14, "mizutamari", flood, inputs14),
        sized("Bg/kuwagatabiribiri", b14, "kuwagatabiribiri", beast_in_sparks, inputs14),
        sized("Bg/nankin", b16, "nankin", mask_padlock, inputs16),
        sized("Bg/Bg12-1", b16, "Bg12-1", doorway, inputs16),
        sized("Bg/doorhidari", b16, "doorhidari", wing, inputs16),
        sized("Bg/doormigi", b16, "doormigi", wing, inputs16),
    ]
    return listed
