"""The event stills laid over a view, the gallery stills and the full-screen effects."""

import math

import cairo

import paint
from pictures import _figures as fig

VIEW = (640, 740)
SCREEN = (640, 1136)


# --- grounds ------------------------------------------------------------------------

def night_sky(canvas, top="night", bottom="stone_dark", box=None):
    x, y, w, h = box or (0, 0, canvas.width, canvas.height)
    paint.vertical_gradient(canvas.ctx, x, y, w, h, paint.colour(top), paint.colour(bottom))


def dawn_sky(canvas, horizon):
    """A cold grey dawn: pale at the horizon, still night above."""
    ctx, w = canvas.ctx, canvas.width
    paint.fill_rect(ctx, 0, 0, w, canvas.height, paint.colour("shadow"))
    gradient = cairo.LinearGradient(0, 0, 0, horizon)
    gradient.add_color_stop_rgba(0, *paint.colour("stone_dark"))
    gradient.add_color_stop_rgba(0.6, *paint.colour("steel"))
    gradient.add_color_stop_rgba(1, *paint.colour("mist"))
    ctx.set_source(gradient)
    ctx.rectangle(0, 0, w, horizon)
    ctx.fill()


def water(canvas, top, tone="stone_dark", glints=60, light=None):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    paint.vertical_gradient(ctx, 0, top, w, h - top, paint.colour(tone), paint.colour("night"))
    for _ in range(glints):
        y = top + (h - top) * rng.random() ** 1.7
        x = rng.uniform(0, w)
        length = rng.uniform(10, 60) * (1 + (y - top) / 300)
        c = light or paint.colour("moon")
        ctx.move_to(x, y)
        ctx.line_to(x + length, y)
        fig.stroke(ctx, (c[0], c[1], c[2], rng.uniform(0.08, 0.3)), rng.uniform(1, 3))


def half_size(canvas, draw):
    """Draws a big, rough surface at half size and lays it on doubled: the stone hides the softening."""
    small = paint.Canvas(canvas.width // 2, canvas.height // 2, "")
    small.random = canvas.random
    draw(small)
    ctx = canvas.ctx
    ctx.save()
    ctx.scale(2, 2)
    ctx.set_source_surface(small.surface, 0, 0)
    ctx.paint()
    ctx.restore()


def cell_wall(canvas):
    half_size(canvas, lambda small: paint.stone_wall(small, (0, 0, small.width, small.height), block=(40, 22)))


def floor(canvas, top):
    half_size(canvas, lambda small: paint.stone_floor(small, (0, top / 2, small.width, small.height - top / 2)))


def tally(ctx, rng, x, y, groups):
    """Days scratched in fives."""
    for g in range(groups):
        gx = x + (g % 6) * 46
        gy = y + (g // 6) * 56
        for i in range(4):
            ctx.move_to(gx + i * 8, gy)
            ctx.line_to(gx + i * 8 + rng.uniform(-2, 2), gy + 36)
        ctx.move_to(gx - 4, gy + 30)
        ctx.line_to(gx + 30, gy + 6)
    fig.stroke(ctx, paint.colour("mist", 0.35), 2)


def bars_over(canvas, box, count=6, thickness=16):
    paint.bars(canvas.ctx, box, count, thickness=thickness, cross=2)


def finish(canvas, light=None, vignette=0.85, grain=0.05):
    if light:
        x, y, r = light
        paint.light_pool(canvas.ctx, x, y, r, paint.colour("moon"), 0.25)
    paint.vignette(canvas, vignette)
    paint.grain(canvas, grain)


def fade_bottom(canvas, start, c="night"):
    paint.vertical_gradient(canvas.ctx, 0, start, canvas.width, canvas.height - start, paint.colour(c, 0),
                            paint.colour(c, 1))


def heart(ctx, x, y, size):
    ctx.move_to(x, y + size * 0.9)
    ctx.curve_to(x - size * 1.4, y - size * 0.1, x - size * 0.6, y - size * 1.1, x, y - size * 0.35)
    ctx.curve_to(x + size * 0.6, y - size * 1.1, x + size * 1.4, y - size * 0.1, x, y + size * 0.9)
    ctx.close_path()


def locket_at(ctx, x, y, size, whole=True):
    """The heart locket hanging on its chain: whole, or the one half."""
    ctx.move_to(x - size * 2.2, y - size * 3)
    ctx.curve_to(x - size, y - size * 1.2, x + size, y - size * 1.2, x + size * 2.2, y - size * 3)
    fig.stroke(ctx, paint.colour("steel_light", 0.8), max(1.0, size * 0.12))
    heart(ctx, x, y, size)
    gradient = cairo.LinearGradient(x - size, y - size, x + size, y + size)
    gradient.add_color_stop_rgba(0, *paint.colour("mist"))
    gradient.add_color_stop_rgba(1, *paint.colour("steel"))
    ctx.set_source(gradient)
    ctx.fill()
    if whole:
        ctx.move_to(x, y - size * 0.35)
        ctx.line_to(x, y + size * 0.9)
        fig.stroke(ctx, paint.colour("night", 0.6), max(1.0, size * 0.1))


def tree_blossom(ctx, rng, x, y, spread):
    """A blossoming tree, the blossom drained of colour by the morning haze."""
    ctx.move_to(x, y + spread * 1.6)
    ctx.curve_to(x - 10, y + spread, x + 14, y + spread * 0.5, x, y)
    fig.stroke(ctx, paint.rgb("#2c2a2c"), spread * 0.12)
    for _ in range(70):
        a = rng.uniform(0, 2 * math.pi)
        r = spread * math.sqrt(rng.random())
        fig.ellipse(ctx, x + r * math.cos(a) * 1.3, y + r * math.sin(a) * 0.7, rng.uniform(8, 22), rng.uniform(6, 16))
        fig.fill(ctx, paint.rgb("#cdbfc4", rng.uniform(0.25, 0.6)))


# --- event stills (640 x 740, over the view) --------------------------------------------

def ev00_street(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    night_sky(canvas, "night", "shadow")
    # houses along the slope, their windows dark
    for i in range(9):
        x = i * 80 - 20
        top = 250 - i * 16 + rng.uniform(-20, 20)
        paint.fill_rect(ctx, x, top, 84, 420, paint.colour("stone_dark"))
        fig.poly(ctx, [(x - 6, top), (x + 42, top - 36), (x + 90, top)])
        fig.fill(ctx, paint.colour("stone_dark"))
    # the road climbing away to the right
    fig.poly(ctx, [(0, h), (w, h), (w, 380), (420, 430), (0, 600)])
    fig.fill(ctx, paint.colour("stone"))
    ctx.move_to(80, 700)
    ctx.line_to(w, 420)
    fig.stroke(ctx, paint.colour("steel", 0.4), 3)
    # sparse street lamps, each a cold pool
    for lx, ly, r in ((120, 250, 170), (470, 190, 130)):
        ctx.move_to(lx, ly)
        ctx.line_to(lx, ly + 330)
        fig.stroke(ctx, paint.colour("night"), 6)
        paint.light_pool(ctx, lx, ly + 300, r * 1.6, paint.colour("moon"), 0.3)
        paint.light_pool(ctx, lx, ly, 50, paint.colour("mist"), 0.8)
    fig.heroine(ctx, rng, 330, 420, 0.19)
    # a second shadow, long across the road behind her
    ctx.save()
    ctx.translate(250, 700)
    ctx.rotate(-0.55)
    fig.ellipse(ctx, 0, 0, 170, 16)
    ctx.restore()
    fig.fill(ctx, paint.colour("night", 0.7))
    finish(canvas)


def ev00_hand(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    night_sky(canvas, "shadow", "night")
    # the street ahead, out of focus, its lamps swimming
    fig.poly(ctx, [(0, h), (w, h), (w, 470), (0, 520)])
    fig.fill(ctx, paint.colour("stone_dark"))
    for _ in range(7):
        paint.light_pool(ctx, rng.uniform(60, 600), rng.uniform(80, 360), rng.uniform(40, 100),
                         paint.colour("moon"), 0.28)
    ctx.save()
    ctx.translate(0, -130)  # above the talk window
    glove = paint.rgb("#0c0f13")
    rim = paint.colour("steel_light", 0.55)
    # the arm reaching round from behind her, over her shoulder
    ctx.move_to(-60, -40)
    ctx.line_to(240, 330)
    fig.stroke(ctx, paint.rgb("#090b0e"), 170)
    # the cloth, pressed to her mouth below the edge of sight
    fig.poly(ctx, [(200, 450), (450, 440), (500, h + 130), (160, h + 130)])
    fig.fill(ctx, paint.colour("paper", 0.92))
    for x in (230, 300, 370, 430):
        ctx.move_to(x, 470)
        ctx.curve_to(x - 10, 560, x + 20, 640, x + 10, h + 130)
        fig.stroke(ctx, paint.colour("skin_shadow", 0.6), 3)
    # the gloved hand over it, fingers pressing down
    fig.ellipse(ctx, 320, 410, 130, 105)
    fig.fill(ctx, glove)
    ctx.arc(320, 410, 126, math.pi * 1.05, math.pi * 1.7)
    fig.stroke(ctx, rim, 4)
    for i, (x0, x1) in enumerate(((250, 230), (300, 292), (350, 356), (400, 420))):
        ctx.move_to(x0, 470)
        ctx.line_to(x1, 640 - abs(i - 1.5) * 30)
        fig.stroke(ctx, glove, 50)
        ctx.move_to(x0 - 16, 480)
        ctx.line_to(x1 - 16, 620 - abs(i - 1.5) * 30)
        fig.stroke(ctx, rim, 2.5)
    ctx.move_to(200, 380)
    ctx.line_to(150, 520)
    fig.stroke(ctx, glove, 52)
    ctx.restore()
    paint.vignette(canvas, 0.95, reach=0.9)
    paint.grain(canvas, 0.06)


def ev00_car(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night"))
    # the side window: lamps smeared into streaks by the speed
    paint.rounded_rect(ctx, 30, 120, 300, 240, 30)
    ctx.save()
    ctx.clip_preserve()
    fig.fill(ctx, paint.colour("shadow"))
    for _ in range(26):
        y = rng.uniform(130, 350)
        x = rng.uniform(0, 300)
        ctx.move_to(x, y)
        ctx.line_to(x + rng.uniform(60, 200), y + rng.uniform(-4, 4))
        fig.stroke(ctx, paint.colour("moon", rng.uniform(0.1, 0.5)), rng.uniform(1, 4))
    ctx.restore()
    # the front seats and the driver's shoulder
    for sx, tone in ((170, "stone_dark"), (470, "stone_dark")):
        paint.rounded_rect(ctx, sx - 120, 360, 240, 420, 60)
        fig.fill(ctx, paint.colour(tone))
        paint.rounded_rect(ctx, sx - 60, 300, 120, 90, 24)
        fig.fill(ctx, paint.colour(tone))
    fig.smooth(ctx, [(380, 400), (470, 350), (600, 380), (640, 460), (640, 560), (380, 560)])
    fig.fill(ctx, paint.rgb("#12171d"))
    # the rear-view mirror, and in it the iron mask
    paint.rounded_rect(ctx, 370, 60, 200, 90, 14)
    fig.fill(ctx, paint.colour("night"))
    paint.rounded_rect(ctx, 378, 68, 184, 74, 10)
    ctx.save()
    ctx.clip()
    paint.fill_rect(ctx, 370, 60, 200, 90, paint.colour("shadow"))
    ctx.translate(470, 110)
    ctx.scale(0.42, 0.42)
    fig.iron_mask(ctx, rng)
    fig.mask_expression(ctx, "menace")
    ctx.restore()
    # a passing lamp sweeps the roof
    paint.light_pool(ctx, 180, 80, 260, paint.colour("moon"), 0.12)
    paint.vignette(canvas, 0.9)
    paint.grain(canvas, 0.07)


def ev00_stairs(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    cell_wall(canvas)
    # the stairs going down away from us, narrowing
    steps = 12
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        y0, y1 = h - (h - 220) * (t0 ** 0.8), h - (h - 220) * (t1 ** 0.8)
        half0, half1 = 300 - 200 * t0, 300 - 200 * t1
        fig.poly(ctx, [(w / 2 - half0, y0), (w / 2 + half0, y0), (w / 2 + half1, y1), (w / 2 - half1, y1)])
        tone = 0.16 + 0.1 * (1 - t0)
        fig.fill(ctx, paint.rgb("#2a343f") if i % 2 == 0 else (tone, tone * 1.1, tone * 1.25, 1))
        ctx.move_to(w / 2 - half1, y1)
        ctx.line_to(w / 2 + half1, y1)
        fig.stroke(ctx, paint.colour("night", 0.8), 3)
    # at the bottom, the heavy door standing open on the dark
    paint.fill_rect(ctx, w / 2 - 90, 60, 180, 170, paint.colour("night"))
    fig.poly(ctx, [(w / 2 + 90, 60), (w / 2 + 130, 40), (w / 2 + 130, 250), (w / 2 + 90, 230)])
    fig.fill(ctx, paint.colour("wood"))
    # the lamp on the wall and, cast on the stone, the one who carries her
    paint.light_pool(ctx, 120, 200, 320, paint.colour("moon"), 0.3)
    ctx.save()
    ctx.translate(500, 250)
    ctx.rotate(0.12)
    fig.person(ctx, 5, 1, rng, 0, 0, 0.42, silhouette=1.0)
    ctx.restore()
    ctx.save()
    ctx.translate(470, 420)
    ctx.rotate(-1.35)
    fig.ellipse(ctx, 0, 0, 110, 34)
    ctx.restore()
    fig.fill(ctx, paint.colour("night", 0.85))
    paint.vignette(canvas, 0.9)
    paint.grain(canvas, 0.06)


def ev02_locket(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    # open on the grey wool of the blanket
    paint.fill_rect(ctx, 0, 0, w, h, paint.rgb("#2c3034"))
    for _ in range(900):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        a = rng.uniform(0, math.pi)
        ctx.move_to(x, y)
        ctx.line_to(x + 14 * math.cos(a), y + 14 * math.sin(a))
        fig.stroke(ctx, paint.rgb("#4a5056", rng.uniform(0.2, 0.6)), 1.5)
    # the chain, coiled
    for i in range(60):
        t = i / 59
        x = 320 - 380 * t + 60 * math.sin(t * 5)
        y = 330 - 280 * t + 90 * math.sin(t * 3.1) * t
        fig.ellipse(ctx, x, y, 5, 3.5)
        fig.stroke(ctx, paint.colour("steel_light", 0.75), 2)
    # the two halves, hinged, open like a book
    for cx, inside in ((200, "photo"), (440, "paper")):
        heart(ctx, cx, 440, 150)
        gradient = cairo.LinearGradient(cx - 150, 300, cx + 150, 600)
        gradient.add_color_stop_rgba(0, *paint.colour("mist"))
        gradient.add_color_stop_rgba(1, *paint.colour("stone"))
        ctx.set_source(gradient)
        ctx.fill()
        heart(ctx, cx, 446, 126)
        ctx.save()
        ctx.clip()
        paint.fill_rect(ctx, cx - 170, 280, 340, 340, paint.colour("stone_dark"))
        if inside == "photo":
            paint.fill_rect(ctx, cx - 170, 280, 340, 340, paint.rgb("#6f6c67"))
            # two girls, cheek to cheek: the younger and the elder sister
            fig.person(ctx, 3, 1, rng, cx - 44, 430, 0.42, face_number=2, legs=False, darkness=0.2)
            fig.person(ctx, 4, 1, rng, cx + 46, 412, 0.42, face_number=2, legs=False, darkness=0.2)
            paint.vertical_gradient(ctx, cx - 170, 280, 340, 340, paint.rgb("#b0a290", 0.15),
                                    paint.rgb("#3a3026", 0.55))
        else:
            # the folded paper pressed inside the lid
            fig.poly(ctx, [(cx - 70, 380), (cx + 60, 360), (cx + 76, 480), (cx - 54, 500)])
            fig.fill(ctx, paint.colour("paper"))
            ctx.move_to(cx - 62, 440)
            ctx.line_to(cx + 68, 420)
            fig.stroke(ctx, paint.colour("skin_shadow", 0.7), 2)
        ctx.restore()
    paint.fill_rect(ctx, 312, 380, 16, 50, paint.colour("steel"))
    paint.light_pool(ctx, 320, 400, 320, paint.colour("moon"), 0.2)
    paint.vignette(canvas, 0.85)
    paint.grain(canvas, 0.05)


MEMO_LINES = ("答えは　いつも", "あなた自身が持っている")


def ev02_memo(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    night_sky(canvas, "shadow", "night")
    paper = paint.colour("paper")
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-0.05)
    fig.poly(ctx, [(-250, -170), (244, -182), (256, 170), (-244, 182)])
    fig.fill(ctx, paper)
    # the creases of its folding
    for a, b in (((-250, 0), (256, -6)), ((0, -176), (6, 176))):
        ctx.move_to(*a)
        ctx.line_to(*b)
        fig.stroke(ctx, paint.colour("skin_shadow", 0.5), 2)
    ink = paint.colour("shadow")
    paint.text(ctx, MEMO_LINES[0], -170, -40, 38, ink, align="left", bold=False)
    paint.text(ctx, MEMO_LINES[1], -170, 40, 38, ink, align="left", bold=False)
    ctx.restore()
    paint.grime(canvas, (w / 2 - 250, h / 2 - 180, 500, 360), stains=10, darkness=0.15)
    paint.light_pool(ctx, w / 2, h / 2, 320, paint.colour("moon"), 0.12)
    paint.vignette(canvas, 0.8)
    paint.grain(canvas, 0.04)


def pincers(ctx, x, y, scale, c):
    """The beast's two serrated jaws, curving in."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    for sx in (-1, 1):
        points = [(sx * 30, 0), (sx * 90, -80), (sx * 120, -200), (sx * 90, -330), (sx * 20, -390),
                  (sx * 50, -320), (sx * 70, -220)]
        for i in range(5):
            points.append((sx * (56 - i * 4), -190 + i * 34))
            points.append((sx * (40 - i * 3), -176 + i * 34))
        points.append((sx * 10, -10))
        fig.poly(ctx, points)
        fig.fill(ctx, c)
    ctx.restore()


def ev02_shadow(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    cell_wall(canvas)
    floor(canvas, 430)
    # the passage running away: its walls close in on a far dark end
    near, far = (0, 740), (230, 430)
    for side in (1, -1):
        x0, x1 = (0, 230) if side == 1 else (w, w - 230)
        fig.poly(ctx, [(x0, 0), (x1, 170), (x1, 430), (x0, 740)])
        fig.fill(ctx, paint.colour("night", 0.45))
    paint.fill_rect(ctx, 230, 170, 180, 260, paint.colour("night", 0.35))
    paint.light_pool(ctx, 320, 300, 160, paint.colour("moon"), 0.25)
    paint.light_pool(ctx, 320, 620, 300, paint.colour("moon"), 0.25)
    # the shadow thrown up the far end, bigger than the passage: jaws like shears
    pincers(ctx, 320, 520, 0.95, paint.colour("night", 0.97))
    # claw marks scored into the floor
    for _ in range(7):
        x = rng.uniform(200, 440)
        ctx.move_to(x, 470)
        ctx.line_to(x + rng.uniform(-60, 60), rng.uniform(560, 680))
    fig.stroke(ctx, paint.colour("mist", 0.18), 2)
    paint.vignette(canvas, 0.95)
    paint.grain(canvas, 0.06)


def kuwagata1(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    night_sky(canvas, "shadow", "night")
    # the lair's lamp behind it, so that its shape stands out black
    paint.light_pool(ctx, w / 2, 220, 420, paint.colour("moon"), 0.4)
    # straw underfoot
    for _ in range(180):
        x, y = rng.uniform(0, w), rng.uniform(520, h)
        a = rng.uniform(-0.6, 0.6)
        ctx.move_to(x, y)
        ctx.line_to(x + 40 * math.cos(a), y + 40 * math.sin(a))
        fig.stroke(ctx, paint.rgb("#4a4436", rng.uniform(0.2, 0.5)), 2)
    black = paint.rgb("#07090c")
    # legs scraping the stone
    for sx in (-1, 1):
        for i, (kx, ky) in enumerate(((160, 470), (230, 560), (250, 660))):
            ctx.move_to(sx * 60 + w / 2, 420 + i * 40)
            ctx.line_to(w / 2 + sx * kx, ky - 90)
            ctx.line_to(w / 2 + sx * (kx + 60), ky)
            fig.stroke(ctx, black, 18 - i * 2)
    # the armoured body, a man's size, and its head
    fig.ellipse(ctx, w / 2, 560, 190, 200)
    gradient = cairo.RadialGradient(w / 2 - 60, 450, 10, w / 2, 560, 220)
    gradient.add_color_stop_rgba(0, *paint.colour("stone_light"))
    gradient.add_color_stop_rgba(0.25, *paint.colour("shadow"))
    gradient.add_color_stop_rgba(1, *black)
    ctx.set_source(gradient)
    ctx.fill()
    fig.ellipse(ctx, w / 2, 420, 140, 80)
    fig.fill(ctx, black)
    ctx.move_to(w / 2, 480)
    ctx.line_to(w / 2, 760)
    fig.stroke(ctx, paint.colour("steel", 0.3), 3)
    pincers(ctx, w / 2, 400, 0.85, black)
    # a thin sheen along the jaws
    for sx in (-1, 1):
        ctx.move_to(w / 2 + sx * 70, 360)
        ctx.curve_to(w / 2 + sx * 110, 250, w / 2 + sx * 90, 160, w / 2 + sx * 40, 90)
        fig.stroke(ctx, paint.colour("steel_light", 0.6), 4)
        # its eyes, the only warm thing in the dark: danger
        gradient = cairo.RadialGradient(w / 2 + sx * 90, 410, 0, w / 2 + sx * 90, 410, 22)
        gradient.add_color_stop_rgba(0, *paint.colour("blood_light", 0.95))
        gradient.add_color_stop_rgba(1, *paint.colour("blood", 0))
        ctx.set_source(gradient)
        fig.ellipse(ctx, w / 2 + sx * 90, 410, 22, 16)
        ctx.fill()
    paint.vignette(canvas, 0.9, reach=0.85)
    paint.grain(canvas, 0.07)


def chara4open(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    cell_wall(canvas)
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.55))
    # his shoulders in the tailcoat, and where the mask was, only dark
    ctx.save()
    ctx.translate(w / 2, 330)  # where the face behind it ("chara5") has its eyes
    ctx.scale(1.7, 1.7)
    fig.tailcoat(ctx, fig.LOOKS[5], legs=False)
    ctx.restore()
    paint.fill_rect(ctx, 0, 500, w, h - 500, paint.colour("night", 0.45))
    fig.ellipse(ctx, w / 2, 320, 170, 230)
    fig.fill(ctx, paint.colour("night"))
    # the mask, swung open on its hinge at the left, seen edge-on
    ctx.save()
    ctx.translate(150, 320)
    ctx.scale(0.55 * 1.9, 1.9)
    ctx.translate(-60, 0)
    fig.iron_mask(ctx, rng, bolted=False)
    ctx.restore()
    paint.fill_rect(ctx, 140, 100, 20, 440, paint.colour("steel_light", 0.25))
    # the padlock, fallen
    ctx.save()
    ctx.translate(420, 660)
    ctx.rotate(0.5)
    ctx.arc(0, 0, 22, math.pi, 2 * math.pi)
    fig.stroke(ctx, paint.colour("steel_light"), 6)
    paint.rounded_rect(ctx, -28, -2, 56, 44, 6)
    fig.fill(ctx, paint.colour("steel"))
    ctx.restore()
    paint.light_pool(ctx, w / 2, 200, 400, paint.colour("moon"), 0.2)
    paint.vignette(canvas, 0.85)
    paint.grain(canvas, 0.05)


def chara5(canvas):
    """Sharifa's face, as the mask leaves it: a soft-edged portrait laid over the open mask."""
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    ctx.push_group()
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night"))
    paint.light_pool(ctx, w / 2, h * 0.3, 300, paint.colour("moon"), 0.3)
    fig.person(ctx, 4, 2, rng, w / 2, 220, 1.7, face_number=3, legs=False, darkness=0.7)
    # the marks the mask left on her skin
    for sx in (-1, 1):
        ctx.move_to(w / 2 + sx * 100, 360)
        ctx.line_to(w / 2 + sx * 60, 395)
        fig.stroke(ctx, paint.colour("blood", 0.35), 4)
    ctx.pop_group_to_source()
    # an oval that fades out before the sprite's edge
    gradient = cairo.RadialGradient(0, 0, 0.62, 0, 0, 1.0)
    gradient.add_color_stop_rgba(0, 0, 0, 0, 1)
    gradient.add_color_stop_rgba(1, 0, 0, 0, 0)
    gradient.set_matrix(cairo.Matrix(xx=2 / w, yy=2 / h, x0=-1, y0=-0.9))
    ctx.mask(gradient)
    fig.grain_surface(canvas.surface, rng, 0.05)


# --- gallery stills (640 x 1136) ------------------------------------------------------

def still_in_cell(who, code, face_number, eye_frame=1, extra=None):
    def draw(canvas):
        ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
        cell_wall(canvas)
        floor(canvas, 860)
        if extra:
            extra(canvas, "back")
        fig.person(ctx, who, code, rng, w / 2, 420, 1.0, face_number=face_number, eye_frame=eye_frame, legs=False,
                   darkness=0.65)
        if extra:
            extra(canvas, "front")
        fade_bottom(canvas, 880)
        finish(canvas, light=(w * 0.35, 260, 520))
    return draw


def yuko_vent(canvas, layer):
    ctx, rng = canvas.ctx, canvas.random
    if layer == "back":
        paint.fill_rect(ctx, 60, 90, 170, 110, paint.colour("night"))
        for i in range(7):
            paint.fill_rect(ctx, 66 + i * 24, 90, 8, 110, paint.colour("steel"))
        tally(ctx, rng, 380, 130, 14)


def natsumi_map(canvas, layer):
    ctx, rng, w = canvas.ctx, canvas.random, canvas.width
    if layer == "back":
        # the canal scratched on the wall with the stone of her spoon
        points = [(380, 120), (430, 200), (410, 300), (470, 380), (600, 420)]
        fig.smooth(ctx, points, close=False)
        fig.stroke(ctx, paint.colour("mist", 0.4), 3)
        ctx.move_to(590, 400)
        ctx.line_to(615, 440)
        ctx.move_to(615, 400)
        ctx.line_to(590, 440)
        fig.stroke(ctx, paint.colour("mist", 0.4), 3)
    else:
        bars_over(canvas, (0, 0, w, 880), count=5, thickness=22)


def cattleya_flower(canvas, layer):
    ctx, rng = canvas.ctx, canvas.random
    if layer == "back":
        paint.fill_rect(ctx, 430, 80, 40, 200, paint.colour("night"))
        paint.light_pool(ctx, 450, 180, 200, paint.colour("moon"), 0.3)
        ctx.move_to(450, 120)
        ctx.line_to(462, 250)
        fig.stroke(ctx, paint.rgb("#3f3d33"), 3)
        for a in range(0, 360, 60):
            fig.ellipse(ctx, 450 + 10 * math.cos(math.radians(a)), 120 + 10 * math.sin(math.radians(a)), 8, 5)
            fig.fill(ctx, paint.rgb("#6e6276"))


def cattleya_locket(canvas, layer):
    if layer == "front":
        locket_at(canvas.ctx, canvas.width / 2, 420 + 420, 34, whole=True)


def sebastian_lamp(canvas, layer):
    ctx, w = canvas.ctx, canvas.width
    if layer == "front":
        fig.hold_lamp(ctx, w / 2 + 116, 420 + 452, 1.0)
        bars_over(canvas, (0, 0, w, 1136), count=4, thickness=26)


def yuko_tunnel(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    cell_wall(canvas)
    fig.smooth(ctx, [(120, 400), (320, 160), (520, 400), (520, 1136), (120, 1136)])
    fig.fill(ctx, paint.colour("night", 0.6))
    paint.light_pool(ctx, 320, 200, 420, paint.colour("mist"), 0.45)
    fig.person(ctx, 1, 2, rng, 330, 520, 0.72, face_number=2, darkness=0.6)
    fig.heroine(ctx, rng, 190, 780, 0.9, silhouette=0.45, coat=False)
    water(canvas, 1010, glints=30)
    finish(canvas)


def yuko_boat(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    dawn_sky(canvas, 560)
    paint.fill_rect(ctx, 0, 520, w, 60, paint.colour("stone_dark", 0.8))
    water(canvas, 560, tone="steel", glints=120, light=paint.colour("mist"))
    fig.person(ctx, 1, 2, rng, 330, 560, 0.8, face_number=9, darkness=0.45)
    # the little boat
    fig.poly(ctx, [(60, 860), (580, 860), (520, 960), (120, 960)])
    fig.fill(ctx, paint.colour("wood"))
    paint.fill_rect(ctx, 60, 852, 520, 14, paint.rgb("#4d4036"))
    water(canvas, 960, tone="steel", glints=40, light=paint.colour("mist"))
    paint.light_pool(ctx, 320, 540, 500, paint.colour("mist"), 0.3)
    finish(canvas, vignette=0.6)


def natsumi_tiller(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    night_sky(canvas, "night", "shadow")
    fig.smooth(ctx, [(0, 500), (160, 200), (480, 200), (640, 500), (640, 0), (0, 0)])
    fig.fill(ctx, paint.colour("stone_dark"))
    water(canvas, 760, glints=80)
    # the searchlight sweeping over the water
    fig.poly(ctx, [(600, 60), (200, 1136), (640, 1136), (640, 80)])
    fig.fill(ctx, paint.colour("mist", 0.12))
    fig.person(ctx, 2, 2, rng, 300, 480, 0.85, face_number=5, darkness=0.65)
    fig.poly(ctx, [(40, 900), (600, 900), (540, 1010), (100, 1010)])
    fig.fill(ctx, paint.colour("wood"))
    water(canvas, 1010, glints=20)
    ctx.move_to(460, 760)
    ctx.line_to(560, 900)
    fig.stroke(ctx, paint.colour("stone_light"), 10)
    finish(canvas)


def natsumi_steps(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    dawn_sky(canvas, 700)
    # the bridge's arch above, and its stone steps
    fig.smooth(ctx, [(0, 0), (640, 0), (640, 420), (320, 200), (0, 420)])
    fig.fill(ctx, paint.colour("stone_dark"))
    for i in range(6):
        paint.fill_rect(ctx, 0, 760 + i * 60, w, 60, paint.colour("stone" if i % 2 else "stone_light"))
    water(canvas, 1080, tone="steel", glints=20, light=paint.colour("mist"))
    fig.person(ctx, 2, 2, rng, 320, 440, 0.85, face_number=2, eye_frame=3, darkness=0.5)
    finish(canvas, vignette=0.65)


def cattleya_hillside(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    dawn_sky(canvas, 640)
    fig.smooth(ctx, [(0, 700), (200, 640), (460, 660), (640, 620), (640, 1136), (0, 1136)])
    fig.fill(ctx, paint.colour("stone_dark"))
    for _ in range(260):
        x, y = rng.uniform(0, w), rng.uniform(660, h)
        ctx.move_to(x, y)
        ctx.line_to(x + rng.uniform(-6, 6), y - rng.uniform(10, 30))
        fig.stroke(ctx, paint.rgb("#3c4640", rng.uniform(0.3, 0.8)), 2)
    fig.person(ctx, 3, 2, rng, 320, 440, 0.85, face_number=9, darkness=0.5)
    # the dried flower in her hands
    cattleya_flower_at(ctx, 320, 440 + 405 * 0.85)
    finish(canvas, vignette=0.6)


def cattleya_flower_at(ctx, x, y):
    ctx.move_to(x, y + 10)
    ctx.line_to(x + 8, y - 60)
    fig.stroke(ctx, paint.rgb("#4a4836"), 3)
    for a in range(0, 360, 60):
        fig.ellipse(ctx, x + 8 + 12 * math.cos(math.radians(a)), y - 64 + 12 * math.sin(math.radians(a)), 9, 6)
        fig.fill(ctx, paint.rgb("#7a6e84"))


def walking_out(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    cell_wall(canvas)
    # the great door thrown open on the dawn
    paint.fill_rect(ctx, 110, 160, 420, 760, paint.colour("mist"))
    paint.vertical_gradient(ctx, 110, 160, 420, 520, paint.colour("moon"), paint.colour("mist"))
    fig.poly(ctx, [(110, 760), (530, 760), (530, 920), (110, 920)])
    fig.fill(ctx, paint.colour("steel_light"))
    for x in (60, 530):
        paint.fill_rect(ctx, x, 120, 50, 820, paint.colour("night"))
    paint.light_pool(ctx, 320, 600, 600, paint.colour("mist"), 0.35)
    # three of them walking out, dark against the light
    fig.person(ctx, 3, 2, rng, 210, 560, 0.42, silhouette=0.9)
    fig.heroine(ctx, rng, 320, 580, 0.4, silhouette=0.9, coat=False)
    fig.person(ctx, 4, 2, rng, 430, 550, 0.44, silhouette=0.9)
    floor(canvas, 940)
    finish(canvas, vignette=0.75)


def sisters_bench(canvas):
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    dawn_sky(canvas, 620)
    water(canvas, 620, tone="steel_light", glints=90, light=paint.colour("mist"))
    tree_blossom(ctx, rng, 90, 180, 200)
    tree_blossom(ctx, rng, 560, 140, 180)
    fig.person(ctx, 3, 1, rng, 220, 470, 0.78, face_number=2, legs=False, darkness=0.4)
    fig.person(ctx, 4, 1, rng, 440, 450, 0.8, face_number=2, legs=False, darkness=0.4)
    locket_at(ctx, 220, 470 + 182 * 0.78, 16)
    # the bench in front of them
    paint.fill_rect(ctx, 20, 840, 600, 40, paint.colour("wood"))
    paint.fill_rect(ctx, 20, 900, 600, 26, paint.rgb("#2e261f"))
    for x in (60, 560):
        paint.fill_rect(ctx, x, 880, 20, 256, paint.colour("night"))
    fade_bottom(canvas, 960, "shadow")
    paint.light_pool(ctx, 320, 300, 600, paint.colour("mist"), 0.25)
    finish(canvas, vignette=0.55, grain=0.04)


# --- effects (640 x 1136, tinted by their sprites) ---------------------------------------

def blood_effect(canvas):
    """Splashes and runs in white; the sprite's colour turns them to blood."""
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    for _ in range(11):
        x, y, r = rng.uniform(-20, w + 20), rng.uniform(-60, h * 0.65), rng.uniform(50, 150)
        alpha = rng.uniform(0.8, 1)
        fig.smooth(ctx, [(x + r * rng.uniform(0.7, 1.1) * math.cos(a), y + r * rng.uniform(0.7, 1.1) * math.sin(a))
                         for a in (i / 16 * 2 * math.pi for i in range(16))])
        fig.fill(ctx, (1, 1, 1, alpha))
        # thrown spikes, each ending in drops
        for _ in range(rng.randint(3, 7)):
            a, reach = rng.uniform(0, 2 * math.pi), r * rng.uniform(1.4, 2.6)
            side = r * 0.18
            fig.poly(ctx, [(x - side * math.sin(a), y + side * math.cos(a)),
                           (x + reach * math.cos(a), y + reach * math.sin(a)),
                           (x + side * math.sin(a), y - side * math.cos(a))])
            fig.fill(ctx, (1, 1, 1, alpha))
            for k in range(rng.randint(1, 4)):
                d = reach * (1.1 + k * 0.18)
                fig.ellipse(ctx, x + d * math.cos(a), y + d * math.sin(a), rng.uniform(3, 9), rng.uniform(3, 9))
                fig.fill(ctx, (1, 1, 1, alpha))
        # runs down from the bottom of the splash
        for _ in range(rng.randint(1, 4)):
            dx = x + rng.uniform(-r * 0.6, r * 0.6)
            length = rng.uniform(120, 560)
            ctx.move_to(dx, y)
            ctx.line_to(dx + rng.uniform(-4, 4), y + length)
            fig.stroke(ctx, (1, 1, 1, alpha), rng.uniform(6, 14))
            fig.ellipse(ctx, dx, y + length, 9, 12)
            fig.fill(ctx, (1, 1, 1, alpha))
    # darker clots where it is thickest
    for _ in range(30):
        fig.ellipse(ctx, rng.uniform(0, w), rng.uniform(0, h * 0.7), rng.uniform(10, 40), rng.uniform(8, 30))
        ctx.set_operator(cairo.OPERATOR_ATOP)
        fig.fill(ctx, (0.55, 0.55, 0.55, 0.5))
        ctx.set_operator(cairo.OPERATOR_OVER)
    paint.grain(canvas, 0.06)


def near_death(canvas):
    """The edge of sight closing in: clear in the middle, thick at the rim, with veins reaching in."""
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    gradient = cairo.RadialGradient(w / 2, h / 2, h * 0.18, w / 2, h / 2, h * 0.62)
    gradient.add_color_stop_rgba(0, 1, 1, 1, 0)
    gradient.add_color_stop_rgba(0.6, 1, 1, 1, 0.55)
    gradient.add_color_stop_rgba(1, 1, 1, 1, 1)
    ctx.set_source(gradient)
    ctx.paint()
    for _ in range(26):
        a = rng.uniform(0, 2 * math.pi)
        x, y = w / 2 + math.cos(a) * w * 0.8, h / 2 + math.sin(a) * h * 0.6
        ctx.move_to(x, y)
        for _ in range(6):
            x += -math.cos(a) * rng.uniform(20, 50) + rng.uniform(-20, 20)
            y += -math.sin(a) * rng.uniform(20, 50) + rng.uniform(-20, 20)
            ctx.line_to(x, y)
        fig.stroke(ctx, (1, 1, 1, 0.7), rng.uniform(2, 6))


def open_effect(canvas):
    """Light and dust pouring through the great door as it opens."""
    ctx, rng, w, h = canvas.ctx, canvas.random, canvas.width, canvas.height
    source = (w / 2, h * 0.3)
    for _ in range(14):
        a = rng.uniform(0.35, math.pi - 0.35)
        spread = rng.uniform(0.03, 0.09)
        reach = h * 1.2
        ctx.move_to(*source)
        ctx.line_to(source[0] + reach * math.cos(a - spread), source[1] + reach * math.sin(a - spread))
        ctx.line_to(source[0] + reach * math.cos(a + spread), source[1] + reach * math.sin(a + spread))
        ctx.close_path()
        gradient = cairo.RadialGradient(*source, 0, *source, reach)
        gradient.add_color_stop_rgba(0, 1, 1, 1, rng.uniform(0.4, 0.7))
        gradient.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(gradient)
        ctx.fill()
    paint.light_pool(ctx, *source, h * 0.4, (1, 1, 1, 1), 0.9)
    for _ in range(240):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        fig.ellipse(ctx, x, y, rng.uniform(1, 3.5), rng.uniform(1, 3.5))
        fig.fill(ctx, (1, 1, 1, rng.uniform(0.3, 0.9)))


GALLERY = {
    "chara1-1": still_in_cell(1, 1, 1, extra=yuko_vent),
    "chara1-2": yuko_tunnel,
    "chara1-3": yuko_boat,
    "chara2-1": still_in_cell(2, 1, 8, extra=natsumi_map),
    "chara2-2": natsumi_tiller,
    "chara2-3": natsumi_steps,
    "chara3-1": still_in_cell(3, 1, 1, eye_frame=3, extra=cattleya_flower),
    "chara3-2": still_in_cell(3, 1, 7, extra=cattleya_locket),
    "chara3-3": cattleya_hillside,
    "chara4-1": still_in_cell(5, 1, 2, extra=sebastian_lamp),
    "chara4-2": walking_out,
    "chara4-3": sisters_bench,
}

EVENTS = {
    "ev00_street": ev00_street, "ev00_hand": ev00_hand, "ev00_car": ev00_car, "ev00_stairs": ev00_stairs,
    "ev02_locket": ev02_locket, "ev02_memo": ev02_memo, "ev02_shadow": ev02_shadow, "kuwagata1": kuwagata1,
    "chara4open": chara4open,
}


def pictures(assets):
    figures = [fig.source_input(assets)]
    listed = [paint.Picture(f"Event/{name}", *VIEW, draw, inputs=[f"Event/{name}.json"] + figures)
              for name, draw in EVENTS.items()]
    listed.append(paint.Picture("Event/chara5", 400, 520, chara5, inputs=["Event/chara4open.json"] + figures))
    listed += [paint.Picture(f"Gallery/{name}", *SCREEN, draw, inputs=figures) for name, draw in GALLERY.items()]
    listed += [
        paint.Picture("Effect/bloodEffect", *SCREEN, blood_effect, inputs=["Effect/bloodEffect.json"]),
        paint.Picture("Effect/hinsi", *SCREEN, near_death, inputs=["Effect/bloodEffect.json"]),
        paint.Picture("Effect/openEffect", *SCREEN, open_effect, inputs=["Effect/openEffect.json"]),
    ]
    return listed
