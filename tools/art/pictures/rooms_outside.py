"""Beyond the lower floor: the canal, the tunnel, the master's hall and the places of the endings (views 17 to 25)."""

import math

import cairo

import paint
from paint import colour
from pictures import _lower as L

W, H = 640, 740
WATERLINE = 330     # where the canal's water meets the arch


def _boxes(assets, number):
    return paint.view_boxes(assets, f"Bg/Bg{number:02d}")[1]


# --- view 17: the canal ---------------------------------------------------------------

def canal(canvas, boxes):
    ctx, rng = canvas.ctx, canvas.random
    paint.fill_rect(ctx, 0, 0, W, H, colour("night"))
    paint.stone_wall(canvas, (0, 0, W, WATERLINE + 20), block=(72, 40))
    L.wet_streaks(canvas, (0, 0, W, WATERLINE), 30, 0.18)
    # the low arch the current runs off through, to the river
    grate = boxes["Bg17kousi"]
    ax, aw = grate[0] - 10, grate[2] + 20
    L.arch_path(ctx, ax - 18, grate[1] - 26, aw + 36, WATERLINE - grate[1] + 26)
    ctx.set_source_rgba(*colour("stone_light", 0.7))
    ctx.fill()
    L.arch_path(ctx, ax, grate[1] - 10, aw, WATERLINE - grate[1] + 10)
    gradient = cairo.RadialGradient(W / 2, WATERLINE - 40, 10, W / 2, WATERLINE - 40, aw * 0.6)
    gradient.add_color_stop_rgba(0, *colour("stone"))
    gradient.add_color_stop_rgba(1, *colour("night"))
    ctx.set_source(gradient)
    ctx.fill()
    # the water, black, its current drawn in long ripples towards the arch
    L.water_surface(canvas, (0, WATERLINE, W, H - WATERLINE), ripples=90, shine=0.22)
    paint.light_pool(ctx, W / 2, WATERLINE + 10, 200, colour("moon"), 0.18)
    for k in range(6):   # the arch reflected, broken by the current
        y = WATERLINE + 8 + k * 12
        paint.fill_rect(ctx, ax + 20 + rng.uniform(-8, 8), y, aw - 40 + rng.uniform(-20, 20), 2,
                        colour("moon", 0.12))
    L.finish(canvas, (W / 2, 200), 460, 0.22, centre=(320, 330))


def grating_raised(canvas):
    """The rusted grating hanging half-raised in the arch: bars ending in spikes above the water."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.save()
    L.arch_path(ctx, 0, 0, w, h + 60)
    ctx.clip()
    bottom = h * 0.78
    for i in range(11):
        bx = 8 + i * (w - 16) / 10
        ctx.set_source(L.cylinder_gradient(bx - 6, 12, "night", "rust", 0.4))
        ctx.rectangle(bx - 6, 0, 12, bottom)
        ctx.fill()
        L.polygon(ctx, [(bx - 6, bottom), (bx + 6, bottom), (bx, bottom + 16)])
        ctx.set_source_rgba(*colour("rust"))
        ctx.fill()
    for ry in (h * 0.2, h * 0.55):
        paint.vertical_gradient(ctx, 0, ry, w, 12, colour("rust"), colour("night"))
    ctx.restore()
    # the chains it hangs by
    ctx.set_source_rgba(*colour("steel", 0.7))
    ctx.set_line_width(3)
    for cx in (w * 0.12, w * 0.88):
        ctx.move_to(cx, 0)
        ctx.line_to(cx, h * 0.2)
    ctx.stroke()
    paint.grain(canvas, 0.04)


def landing(canvas):
    """The stone landing in the bottom-left corner: a quay of slabs, its wet edge, steps into the water."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    top, edge = 30, h * 0.5
    # the quay's top: slabs seen from above
    L.receding_blocks(canvas, (0, edge), (w * 0.92, edge), (w * 0.8, top), (0, top), 4, depth=2.0, block=0.7,
                      tone="stone_light", fade=0.45)
    # its face down to the water, in blocks
    L.polygon(ctx, [(0, edge), (w * 0.92, edge), (w * 0.92, h), (0, h)])
    ctx.set_source_rgba(*colour("stone_dark"))
    ctx.fill()
    paint.stone_wall(canvas, (0, edge + 4, w * 0.92, h - edge), block=(60, 30), tone="stone")
    paint.vertical_gradient(ctx, 0, h * 0.8, w, h * 0.2, colour("night", 0), colour("night", 0.8))
    # the steps down into the water at its end
    for k in range(4):
        x = w * 0.92 - k * 4
        y = edge + k * 22
        L.polygon(ctx, [(x, y), (w, y + 6), (w, y + 20), (x, y + 18)])
        ctx.set_source_rgba(*L.mix(colour("stone_light"), colour("night"), k * 0.22))
        ctx.fill()
    paint.fill_rect(ctx, 0, edge - 3, w * 0.92, 4, colour("moon", 0.35))   # the wet edge catching the light
    paint.fill_rect(ctx, w * 0.7, top - 22, 16, 44, colour("wood"))          # a mooring post
    paint.fill_rect(ctx, w * 0.7, top - 22, 16, 4, colour("steel_light", 0.5))
    paint.grain(canvas, 0.04)


def boat(canvas):
    """Sebastian's boat, seen from the landing above: a small wooden motor boat, bow to the right."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    stern, bow = w * 0.1, w * 0.97
    far_y, near_y, water_y = h * 0.3, h * 0.52, h * 0.74

    def gunwale():
        ctx.move_to(stern, far_y + 4)
        ctx.curve_to(w * 0.45, far_y - 10, w * 0.8, far_y - 4, bow, h * 0.36)
        ctx.curve_to(w * 0.8, near_y + 4, w * 0.45, near_y + 8, stern, near_y)
        ctx.close_path()

    # the near side of the hull, from the gunwale down into the water
    ctx.move_to(stern, near_y)
    ctx.curve_to(w * 0.45, near_y + 8, w * 0.8, near_y + 4, bow, h * 0.36)
    ctx.curve_to(w * 0.9, h * 0.55, w * 0.8, water_y, w * 0.66, water_y + 4)
    ctx.line_to(stern + 4, water_y)
    ctx.close_path()
    paint.vertical_gradient(ctx, 0, h * 0.36, w, water_y - h * 0.36, L.shade(colour("wood"), 0.1), colour("night"))
    for k in range(1, 4):
        d = k * (water_y - near_y) / 4
        ctx.move_to(stern, near_y + d)
        ctx.curve_to(w * 0.45, near_y + 8 + d, w * 0.75, near_y + 4 + d * 0.8, w * 0.9 - k * 14, h * 0.42 + d)
    ctx.set_source_rgba(*colour("night", 0.5))
    ctx.set_line_width(1.4)
    ctx.stroke()
    # the transom, square, at the stern
    L.polygon(ctx, [(stern - 10, far_y + 2), (stern, far_y + 4), (stern, near_y), (stern + 4, water_y),
                    (stern - 8, water_y - 6)])
    ctx.set_source_rgba(*L.shade(colour("wood"), -0.1))
    ctx.fill()
    # inside: the bottom boards and two thwarts across
    gunwale()
    ctx.set_source_rgba(*L.shade(colour("wood"), -0.14))
    ctx.fill()
    ctx.save()
    gunwale()
    ctx.clip()
    for k in range(5):
        y = far_y + 6 + k * (near_y - far_y) / 5
        ctx.move_to(stern, y)
        ctx.line_to(bow, y - 4)
    ctx.set_source_rgba(*colour("night", 0.4))
    ctx.set_line_width(1)
    ctx.stroke()
    for tx in (w * 0.32, w * 0.6):
        L.polygon(ctx, [(tx, far_y - 6), (tx + 22, far_y - 6), (tx + 26, near_y + 8), (tx + 4, near_y + 8)])
        ctx.set_source_rgba(*L.shade(colour("wood"), 0.06))
        ctx.fill()
    ctx.restore()
    gunwale()
    ctx.set_source_rgba(*colour("paper", 0.5))
    ctx.set_line_width(3)
    ctx.stroke()
    # the outboard motor clamped to the stern, its tiller reaching in
    paint.rounded_rect(ctx, stern - 40, far_y - 30, 38, 44, 8)
    ctx.set_source(L.cylinder_gradient(stern - 40, 38, "night", "steel", 0.4))
    ctx.fill()
    paint.fill_rect(ctx, stern - 27, far_y + 12, 9, water_y - far_y, colour("stone_dark"))
    ctx.move_to(stern - 4, far_y - 10)
    ctx.line_to(stern + 50, far_y + 14)
    ctx.set_source_rgba(*colour("steel"))
    ctx.set_line_width(4)
    ctx.stroke()
    # the mooring rope, slack, to the landing on the left
    ctx.move_to(stern + 8, near_y)
    ctx.curve_to(stern - 10, h * 0.8, w * 0.03, h * 0.85, 0, h * 0.98)
    ctx.set_source_rgba(*colour("paper", 0.5))
    ctx.set_line_width(2)
    ctx.stroke()
    for k in range(4):   # ripples round it
        L.ellipse(ctx, w * 0.52, water_y + 4 + k * 6, w * (0.46 + k * 0.03), 3 + k)
        ctx.set_source_rgba(*colour("moon", 0.16 - k * 0.035))
        ctx.set_line_width(1.2)
        ctx.stroke()
    L.lit_shape(ctx, (0, 0, w, h), 0.12)
    paint.grain(canvas, 0.04)


# --- view 18: beyond the iron door ---------------------------------------------------------

def tunnel(canvas, boxes):
    ctx = canvas.ctx
    top = boxes["Bg18deguti"]
    far = (top[0] - 20, top[1] - 20, top[0] + top[2] + 20, top[1] + top[3] + 10)
    L.corridor(canvas, far, near_spring=30, far_spring=far[1] + 20, depth=9.0, wall_courses=16, wet=0.16)
    L.wet_streaks(canvas, (0, 40, W, 600), 30, 0.16)
    # grey night light from the top, far away
    paint.light_pool(ctx, top[0] + top[2] / 2, top[1] + top[3] / 2, 320, colour("moon"), 0.28)
    L.finish(canvas, None, vignette=0.85, centre=(320, 200))


def tunnel_opening(canvas):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    L.arch_path(ctx, 6, 6, w - 12, h - 6)
    paint.vertical_gradient(ctx, 0, 0, w, h, colour("mist"), colour("steel"))
    ctx.save()
    L.arch_path(ctx, 6, 6, w - 12, h - 6)
    ctx.clip()
    L.polygon(ctx, [(0, h * 0.72), (w * 0.35, h * 0.6), (w * 0.7, h * 0.66), (w, h * 0.58), (w, h), (0, h)])
    ctx.set_source_rgba(*colour("stone_dark", 0.9))   # the hillside against the night sky
    ctx.fill()
    for _ in range(8):
        ctx.arc(canvas.random.uniform(10, w - 10), canvas.random.uniform(10, h * 0.5), 0.9, 0, 2 * math.pi)
        ctx.set_source_rgba(*colour("text", 0.8))
        ctx.fill()
    ctx.restore()
    paint.light_pool(ctx, w / 2, h / 2, w, colour("mist"), 0.2)
    paint.grain(canvas, 0.03)


def tunnel_steps(canvas):
    """Wet steps climbing away from the iron door: wide at the bottom, narrowing up the tunnel."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    steps = 9
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        y0, y1 = h * (1 - t0 ** 0.8), h * (1 - t1 ** 0.8)
        inset0, inset1 = w * 0.32 * t0, w * 0.32 * t1
        riser = (y0 - y1) * 0.45
        L.polygon(ctx, [(inset0, y0), (w - inset0, y0), (w - inset1, y1), (inset1, y1)])
        paint.vertical_gradient(ctx, 0, y1, w, y0 - y1, L.mix(colour("stone"), colour("night"), t0 * 0.6),
                                L.mix(colour("stone_dark"), colour("night"), t0 * 0.6))
        L.polygon(ctx, [(inset0, y0), (w - inset0, y0), (w - inset0, y0 - riser), (inset0, y0 - riser)])
        ctx.set_source_rgba(*L.mix(colour("stone_light"), colour("night"), t0 * 0.7))
        ctx.fill()
        paint.fill_rect(ctx, inset0 + 6, y0 - riser, w - 2 * inset0 - 12, 2, colour("moon", 0.3 * (1 - t0)))
    paint.grime(canvas, (0, 0, w, h), stains=12, darkness=0.3)
    paint.grain(canvas, 0.04)


def loose_slab(canvas):
    """One slab of the right-hand wall, seen at the wall's slant, its joints a little more open than the rest."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    quad = [(6, 22), (w - 2, 4), (w - 2, h - 4), (6, h - 18)]
    L.polygon(ctx, quad)
    gradient = cairo.LinearGradient(0, 0, w, 0)
    gradient.add_color_stop_rgba(0, *L.mix(colour("stone"), colour("night"), 0.5))
    gradient.add_color_stop_rgba(1, *L.mix(colour("stone"), colour("night"), 0.2))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.save()
    L.polygon(ctx, quad)
    ctx.clip()
    paint.grime(canvas, (6, 4, w - 8, h - 8), stains=6, darkness=0.35)
    L.wet_streaks(canvas, (10, 10, w - 16, h - 20), 4, 0.14)
    ctx.restore()
    L.polygon(ctx, quad)
    ctx.set_source_rgba(*colour("night", 0.85))       # the open joint all round
    ctx.set_line_width(3)
    ctx.stroke()
    L.polygon(ctx, [(6, 22), (10, 21), (10, h - 19), (6, h - 18)])   # its proud edge catches the light
    ctx.set_source_rgba(*colour("stone_light", 0.6))
    ctx.fill()
    paint.grain(canvas, 0.04)


# --- views 19, 22, 25: kept only so the numbering is whole ------------------------------------

def plain_dark(canvas, boxes):
    paint.fill_rect(canvas.ctx, 0, 0, W, H, colour("shadow"))
    L.finish(canvas, None, vignette=0.9)


# --- view 20: the master's hall --------------------------------------------------------------

def masters_hall(canvas, boxes):
    """The master's hall upstairs: candles everywhere, a sweeping stair, glass cases along the walls."""
    ctx = canvas.ctx
    paint.vertical_gradient(ctx, 0, 0, W, H, colour("stone"), colour("stone_dark"))
    # panelled walls with pilasters
    for x in range(0, W, 106):
        paint.vertical_gradient(ctx, x + 8, 60, 90, 420, colour("stone_light", 0.5), colour("stone", 0.4))
        paint.fill_rect(ctx, x, 40, 8, 460, colour("shadow", 0.7))
    # the stair sweeping up the back wall, its balustrade lit
    landing_y, foot_y = 250, 520
    for k in range(14):
        t = k / 13
        y = foot_y - (foot_y - landing_y) * t
        half = 170 - 90 * t
        paint.fill_rect(ctx, W / 2 - half, y - 8, half * 2, 8, L.mix(colour("mist"), colour("stone"), 0.3 + t * 0.4))
        paint.fill_rect(ctx, W / 2 - half, y, half * 2, 12, colour("stone_dark"))
    L.polygon(ctx, [(W / 2 - 60, foot_y + 12), (W / 2 + 60, foot_y + 12), (W / 2 + 30, landing_y),
                    (W / 2 - 30, landing_y)])
    ctx.set_source_rgba(*colour("blood", 0.75))      # the runner up the middle
    ctx.fill()
    for side in (-1, 1):
        ctx.move_to(W / 2 + side * 175, foot_y - 40)
        ctx.curve_to(W / 2 + side * 150, 380, W / 2 + side * 110, 300, W / 2 + side * 82, landing_y - 40)
        ctx.set_source_rgba(*colour("paper", 0.8))
        ctx.set_line_width(4)
        ctx.stroke()
    paint.fill_rect(ctx, W / 2 - 80, landing_y - 130, 160, 122, colour("shadow"))   # the doorway above
    paint.fill_rect(ctx, W / 2 - 70, landing_y - 120, 140, 112, colour("night"))
    # a polished floor and a long carpet towards us
    paint.vertical_gradient(ctx, 0, foot_y + 12, W, H - foot_y, colour("stone_light"), colour("stone_dark"))
    L.polygon(ctx, [(W / 2 - 60, foot_y + 12), (W / 2 + 60, foot_y + 12), (W / 2 + 150, H), (W / 2 - 150, H)])
    ctx.set_source_rgba(*colour("blood", 0.8))
    ctx.fill()
    for cx, kind in ((62, "dress"), (162, "doll"), (478, "shoes"), (578, "dress")):
        glass_case(canvas, cx, 330, kind)
    # candelabra on the walls, and the great chandelier, all burning
    for x in (50, 160, 270, 370, 480, 590):
        for k in range(3):
            candle(ctx, x - 16 + k * 16, 110, 0.9)
        paint.fill_rect(ctx, x - 20, 122, 40, 4, colour("paper", 0.6))
    chandelier_lit(ctx, W / 2, 70)
    L.finish(canvas, (W / 2, 160), 520, 0.35, vignette=0.7)


def candle(ctx, x, y, s):
    paint.fill_rect(ctx, x - 2 * s, y, 4 * s, 12 * s, colour("paper", 0.9))
    L.ellipse(ctx, x, y - 4 * s, 2.4 * s, 5.5 * s)
    ctx.set_source_rgba(*colour("text", 0.95))
    ctx.fill()
    paint.light_pool(ctx, x, y - 4 * s, 30 * s, colour("paper"), 0.3)


def chandelier_lit(ctx, cx, cy):
    for radius, count in ((130, 14), (80, 9)):
        L.ellipse(ctx, cx, cy + radius * 0.2, radius, radius * 0.16)
        ctx.set_source_rgba(*colour("paper", 0.7))
        ctx.set_line_width(3)
        ctx.stroke()
        for k in range(count):
            angle = 2 * math.pi * k / count
            candle(ctx, cx + math.cos(angle) * radius, cy + radius * 0.2 + math.sin(angle) * radius * 0.16 - 12, 1.0)
    paint.light_pool(ctx, cx, cy + 20, 260, colour("paper"), 0.3)


def glass_case(canvas, cx, floor, kind):
    ctx = canvas.ctx
    x, y, w, h = cx - 40, floor - 60, 80, 220
    paint.fill_rect(ctx, x - 4, y + h, w + 8, 30, colour("wood"))
    if kind == "dress":
        L.polygon(ctx, [(cx - 12, y + 40), (cx + 12, y + 40), (cx + 30, y + h - 10), (cx - 30, y + h - 10)])
        ctx.set_source_rgba(*colour("blood", 0.85))
        ctx.fill()
        L.ellipse(ctx, cx, y + 32, 10, 12)
        ctx.set_source_rgba(*colour("stone_light"))
        ctx.fill()
    elif kind == "doll":
        L.ellipse(ctx, cx, y + 120, 16, 18)
        ctx.set_source_rgba(*colour("skin"))
        ctx.fill()
        L.polygon(ctx, [(cx - 20, y + 138), (cx + 20, y + 138), (cx + 28, y + 200), (cx - 28, y + 200)])
        ctx.set_source_rgba(*colour("paper"))
        ctx.fill()
    else:
        for dx in (-14, 10):
            L.polygon(ctx, [(cx + dx - 10, y + h - 12), (cx + dx + 14, y + h - 12), (cx + dx + 12, y + h - 30)])
            ctx.set_source_rgba(*colour("blood_light", 0.85))
            ctx.fill()
    paint.rounded_rect(ctx, x, y, w, h, 4)
    ctx.set_source_rgba(*colour("mist", 0.12))
    ctx.fill()
    ctx.rectangle(x, y, w, h)
    ctx.set_source_rgba(*colour("mist", 0.45))
    ctx.set_line_width(1.5)
    ctx.stroke()
    paint.fill_rect(ctx, x + 6, y + 4, 5, h - 8, colour("text", 0.25))   # a glint down the glass
    paint.fill_rect(ctx, cx - 16, y + h + 10, 32, 10, colour("paper", 0.9))  # the brass label


# --- view 21: Yūko's ward ----------------------------------------------------------------

def ward(canvas, boxes):
    """A hospital corridor at night: pale walls, a shining floor, ward doors, the nurses' station lit."""
    ctx = canvas.ctx
    x0, y0, x1, y1 = 250, 250, 390, 400

    def face(points, top, bottom, y_from, y_to):
        L.polygon(ctx, points)
        gradient = cairo.LinearGradient(0, y_from, 0, y_to)
        gradient.add_color_stop_rgba(0, *top)
        gradient.add_color_stop_rgba(1, *bottom)
        ctx.set_source(gradient)
        ctx.fill()

    face([(0, 0), (W, 0), (x1, y0), (x0, y0)], colour("stone"), colour("steel"), 0, y0)
    face([(0, 0), (x0, y0), (x0, y1), (0, H)], colour("steel"), colour("stone"), 0, H)
    face([(W, 0), (x1, y0), (x1, y1), (W, H)], colour("steel"), colour("stone"), 0, H)
    face([(0, H), (W, H), (x1, y1), (x0, y1)], colour("stone_dark"), colour("steel"), y1, H)
    paint.fill_rect(ctx, x0, y0, x1 - x0, y1 - y0, colour("shadow"))
    # ceiling lights down the corridor, all off
    for k in range(6):
        t = 1 - 0.7 ** (k + 1)
        y, half = y0 * t * 0.98, (W / 2) * (1 - t) * 0.3 + 10 * (1 - t) + 3
        paint.fill_rect(ctx, W / 2 - half, y, half * 2, max(2, 12 * (1 - t)), colour("steel_light", 0.5))
    # ward doors along the right wall, closing in towards the back
    for k in range(5):
        t0, t1 = 1 - 0.72 ** (k + 0.3), 1 - 0.72 ** (k + 0.75)
        xa, xb = W + (x1 - W) * t0, W + (x1 - W) * t1
        top_a, top_b = 110 * (1 - t0) + (y0 + 30) * t0, 110 * (1 - t1) + (y0 + 30) * t1
        bottom_a, bottom_b = H * (1 - t0) + y1 * t0, H * (1 - t1) + y1 * t1
        L.polygon(ctx, [(xa, top_a), (xb, top_b), (xb, bottom_b), (xa, bottom_a)])
        ctx.set_source_rgba(*colour("stone_dark", 0.85))
        ctx.fill()
        paint.fill_rect(ctx, xb + (xa - xb) * 0.7, (top_a + bottom_a) / 2, 3, 10 * (1 - t0) + 2, colour("steel_light"))
    # reflections in the polished floor
    paint.fill_rect(ctx, W / 2 - 3, y1, 6, H - y1, colour("moon", 0.08))
    # the nurses' station on the left: a counter, a lamp with its one warm-white pool
    L.polygon(ctx, [(0, 470), (170, 432), (170, 452), (0, 500)])
    ctx.set_source_rgba(*colour("mist"))
    ctx.fill()
    L.polygon(ctx, [(0, 500), (170, 452), (170, 520), (0, 610)])
    ctx.set_source_rgba(*colour("stone"))
    ctx.fill()
    paint.fill_rect(ctx, 40, 420, 40, 28, colour("paper", 0.7))     # a chart left open
    paint.fill_rect(ctx, 110, 360, 4, 80, colour("steel_light"))
    L.polygon(ctx, [(92, 362), (132, 362), (124, 338), (100, 338)])
    ctx.set_source_rgba(*colour("mist"))
    ctx.fill()
    paint.light_pool(ctx, 112, 400, 230, colour("paper"), 0.5)
    paint.light_pool(ctx, 112, 372, 40, colour("text"), 0.6)
    L.finish(canvas, None, vignette=0.85, centre=(200, 400))


# --- view 23: the boathouse -----------------------------------------------------------------

def boathouse(canvas, boxes):
    """The rowing club's boathouse in the morning: racing shells racked down both walls, the river beyond."""
    ctx, rng = canvas.ctx, canvas.random
    door = (200, 200, 440, 520)       # the open doors at the far end, onto the river
    paint.vertical_gradient(ctx, 0, 0, W, H, L.shade(colour("wood"), -0.06), colour("shadow"))
    # the far end: doors open on the river, morning mist over the water
    paint.vertical_gradient(ctx, door[0], door[1], door[2] - door[0], 170, colour("mist"), colour("moon"))
    paint.fill_rect(ctx, door[0], 350, door[2] - door[0], 26, colour("stone", 0.8))      # the far bank
    paint.vertical_gradient(ctx, door[0], 376, door[2] - door[0], door[3] - 376, colour("steel_light"), colour("moon"))
    for k in range(12):
        paint.fill_rect(ctx, door[0] + rng.uniform(0, 200), 386 + k * 11, rng.uniform(20, 50), 2, colour("text", 0.6))
    for x in (door[0] - 14, door[2]):
        paint.fill_rect(ctx, x, door[1] - 14, 14, door[3] - door[1] + 14, L.shade(colour("wood"), -0.1))
    paint.fill_rect(ctx, door[0] - 14, door[1] - 14, door[2] - door[0] + 28, 14, L.shade(colour("wood"), -0.1))
    # the side walls and the floor running to the doors
    for side in (0, 1):
        near_x, far_x = (0, door[0] - 14) if side == 0 else (W, door[2] + 14)
        L.polygon(ctx, [(near_x, 0), (far_x, door[1] - 14), (far_x, door[3]), (near_x, H)])
        ctx.set_source_rgba(*L.shade(colour("wood"), -0.1 + side * 0.03))
        ctx.fill()
        # racing shells on their racks: long, slim, pointed, shrinking towards the doors
        for k in range(4):
            near_y = 90 + k * 120
            far_y = door[1] + (door[3] - door[1]) * (near_y / H) * 0.9
            thick_near, thick_far = 18, 5
            L.polygon(ctx, [(near_x, near_y - thick_near), (far_x, far_y - thick_far / 2), (far_x, far_y + thick_far / 2),
                            (near_x, near_y + thick_near * 0.6)])
            ctx.set_source_rgba(*colour("paper", 0.85 - k * 0.08))
            ctx.fill()
            ctx.move_to(near_x, near_y + thick_near * 0.6 + 6)
            ctx.line_to(far_x, far_y + thick_far)
            ctx.set_source_rgba(*colour("night", 0.5))
            ctx.set_line_width(3)
            ctx.stroke()
    L.polygon(ctx, [(0, H), (W, H), (door[2], door[3]), (door[0], door[3])])
    paint.vertical_gradient(ctx, 0, door[3], W, H - door[3], L.shade(colour("wood"), 0.02), colour("wood"))
    for k in range(1, 8):   # the floorboards
        ctx.move_to(door[0] + (door[2] - door[0]) * k / 8, door[3])
        ctx.line_to(W * k / 8 * 1.6 - W * 0.3, H)
    ctx.set_source_rgba(*colour("night", 0.35))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # oars leaning against the left wall
    for k in range(5):
        x = 60 + k * 20
        ctx.move_to(x, 720)
        ctx.line_to(x + 24, 470)
        ctx.set_source_rgba(*colour("paper", 0.8))
        ctx.set_line_width(3)
        ctx.stroke()
        L.ellipse(ctx, x + 26, 452, 7, 22)
        ctx.set_source_rgba(*colour("blood_light", 0.8))
        ctx.fill()
    paint.light_pool(ctx, 320, 420, 320, colour("mist"), 0.35)
    L.finish(canvas, None, vignette=0.65, grain=0.04, centre=(320, 380))


# --- view 24: the riverside park ---------------------------------------------------------------

def park(canvas, boxes):
    """The riverside park on a spring morning: a bench under blossoming trees, the water bright."""
    ctx, rng = canvas.ctx, canvas.random
    paint.vertical_gradient(ctx, 0, 0, W, 330, colour("mist"), colour("moon"))
    paint.fill_rect(ctx, 0, 290, W, 30, colour("steel", 0.8))                         # the far bank
    for k in range(9):
        paint.fill_rect(ctx, 20 + k * 70, 262 + rng.uniform(0, 20), 26, 40, colour("steel_light", 0.6))   # the city
    paint.vertical_gradient(ctx, 0, 320, W, 110, colour("text"), colour("steel_light"))   # the bright water
    for k in range(18):
        paint.fill_rect(ctx, rng.uniform(0, W), 330 + rng.uniform(0, 90), rng.uniform(20, 80), 2, colour("text", 0.9))
    paint.fill_rect(ctx, 0, 428, W, 6, colour("stone_light"))                          # the embankment's edge
    paint.vertical_gradient(ctx, 0, 434, W, H - 434, colour("steel_light"), colour("steel"))   # the lawn
    ctx.move_to(250, H)                                                                  # a path curving away
    ctx.curve_to(300, 600, 520, 560, 560, 434)
    ctx.line_to(600, 434)
    ctx.curve_to(580, 580, 420, 640, 470, H)
    ctx.close_path()
    ctx.set_source_rgba(*colour("paper", 0.75))
    ctx.fill()
    # trees in blossom
    for tx, base, scale in ((110, 520, 1.25), (560, 480, 0.9)):
        top = base - 230 * scale
        paint.fill_rect(ctx, tx - 9 * scale, top, 18 * scale, base - top, colour("wood"))
        for angle in (-0.7, 0.6):
            ctx.move_to(tx, top + 40 * scale)
            ctx.line_to(tx + math.sin(angle) * 90 * scale, top - 20 * scale)
            ctx.set_source_rgba(*colour("wood"))
            ctx.set_line_width(6 * scale)
            ctx.stroke()
        for _ in range(int(120 * scale)):
            bx = tx + rng.gauss(0, 85 * scale)
            by = top + rng.gauss(-20, 40 * scale)
            ctx.arc(bx, by, rng.uniform(6, 16) * scale, 0, 2 * math.pi)
            blossom = L.mix(colour("text"), colour("blood_light"), rng.uniform(0.04, 0.14))
            ctx.set_source_rgba(*blossom[:3], 0.55)
            ctx.fill()
    for _ in range(60):   # petals on the grass
        L.ellipse(ctx, rng.uniform(0, W), rng.uniform(450, H), 3, 1.5)
        ctx.set_source_rgba(*colour("text", 0.75))
        ctx.fill()
    # the bench under the big tree
    paint.fill_rect(ctx, 150, 560, 170, 12, colour("wood"))
    for k in range(3):
        paint.fill_rect(ctx, 150, 512 + k * 12, 170, 8, colour("wood"))
    for lx in (158, 304):
        paint.fill_rect(ctx, lx, 572, 8, 44, colour("night", 0.8))
        paint.fill_rect(ctx, lx, 508, 8, 60, colour("night", 0.8))
    paint.fill_rect(ctx, 146, 616, 180, 8, colour("stone", 0.4))    # its shadow
    paint.light_pool(ctx, 400, 120, 460, colour("text"), 0.3)
    L.finish(canvas, None, vignette=0.5, grain=0.035, centre=(320, 350))


def _view(assets, number, draw):
    path = f"Bg/Bg{number:02d}"
    boxes = _boxes(assets, number)
    return paint.Picture(path, W, H, lambda canvas: draw(canvas, boxes), inputs=L.own_inputs(assets, path + ".json"))


def _child(assets, number, name, draw):
    path = f"Bg/Bg{number:02d}"
    _, _, w, h = _boxes(assets, number)[name]
    return paint.Picture(f"Bg/{name}", w, h, draw, inputs=L.own_inputs(assets, path + ".json"))


def pictures(assets):
    return [
        _view(assets, 17, canal),
        _child(assets, 17, "Bg17kousi", grating_raised),
        _child(assets, 17, "Bg17funatukiba", landing),
        _child(assets, 17, "boat", boat),
        _view(assets, 18, tunnel),
        _child(assets, 18, "Bg18deguti", tunnel_opening),
        _child(assets, 18, "Bg18kaidan", tunnel_steps),
        _child(assets, 18, "Bg18isi", loose_slab),
        _view(assets, 19, plain_dark),
        _view(assets, 20, masters_hall),
        _view(assets, 21, ward),
        _view(assets, 22, plain_dark),
        _view(assets, 23, boathouse),
        _view(assets, 24, park),
        _view(assets, 25, plain_dark),
    ]
