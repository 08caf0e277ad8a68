"""The items: an icon for the item box and a close-up for each row of the item table,
the selection glow, the close-up's buttons and the archive pieces' pages.

Icon and close-up of an item come from the same drawing; a row the table
gains later is drawn as a cloth bundle until it has a drawing of its own.
"""

import json
import math
import os

import paint
from pictures import _things as t
from pictures._things import tone

TABLE = "Data/Items.json"
ICON = 100          # the item box's icon
SELECT = 108        # the glow over a chosen icon
CLOSE_UP = 520      # the close-up panel
BUTTON = (160, 70)  # the close-up's buttons
SCREEN = (640, 1136)


# --- the things ---------------------------------------------------------------

def screw(ctx, rng, worn):
    metal = t.mix(tone("steel"), tone("rust"), 0.35)
    with t.turned(ctx, -0.7):
        def shank(c):
            t.polygon(c, [(45, 30), (55, 30), (55, 74), (50, 93), (45, 74)])
        t.linear(ctx, 44, 0, 56, 0, [(0, t.shade(metal, -0.4)), (0.4, t.shade(metal, 0.35)), (1, t.shade(metal, -0.5))])
        shank(ctx)
        ctx.fill()
        with t.clipped(ctx, shank):
            for k in range(9):
                yy = 32 + k * 5.2
                t.stroke_line(ctx, [(43, yy + 2.5), (57, yy - 1)], tone("night", 0.75), 1.6)
                t.stroke_line(ctx, [(43, yy + 3.6), (57, yy + 0.1)], t.shade(metal, 0.3, 0.5), 0.7)
            if worn:
                t.specks(ctx, rng, (43, 30, 14, 62), 40, t.shade(tone("rust"), 0.1, 0.8), (0.3, 1.1))
        t.radial(ctx, 47, 20, 1, 17, [(0, t.shade(metal, 0.45)), (0.6, metal), (1, t.shade(metal, -0.5))])
        t.ellipse(ctx, 50, 26, 16, 6)
        ctx.fill()
        t.ellipse(ctx, 50, 23, 15.5, 7.5)
        ctx.fill()
        t.stroke_line(ctx, [(37, 23.5), (63, 22.5)], tone("night", 0.9), 2.4)
        if worn:
            with t.clipped(ctx, lambda c: t.ellipse(c, 50, 23, 15.5, 7.5)):
                t.specks(ctx, rng, (34, 15, 32, 16), 30, t.shade(tone("rust"), 0.15, 0.9), (0.4, 1.6))
                t.scratches(ctx, rng, (36, 17, 28, 12), 10, tone("mist", 0.35), 0.25, (2, 6))


def _tin_strip(ctx):
    ctx.move_to(8, 44)
    ctx.curve_to(30, 36, 60, 34, 92, 40)
    ctx.line_to(92, 58)
    ctx.curve_to(60, 52, 30, 54, 8, 62)
    ctx.close_path()


def _tin_face(ctx, rng, worn, outline):
    tin = tone("steel_light")
    t.linear(ctx, 0, 34, 0, 62, [(0, t.shade(tin, 0.35)), (0.45, tin), (0.55, t.shade(tin, -0.2)),
                                 (1, t.shade(tin, -0.45))])
    outline(ctx)
    ctx.fill()
    with t.clipped(ctx, outline):
        for k in range(3):  # soft bands where the tin was bent
            xx = 26 + k * 22 + rng.uniform(-4, 4)
            t.linear(ctx, xx - 5, 0, xx + 5, 0, [(0, tone("mist", 0)), (0.5, tone("mist", 0.3)), (1, tone("mist", 0))])
            ctx.rectangle(xx - 5, 30, 10, 36)
            ctx.fill()
        if worn:
            t.scratches(ctx, rng, (8, 34, 84, 28), 60, tone("night", 0.5), 0.22, (2, 9))
            t.scratches(ctx, rng, (8, 34, 84, 28), 30, tone("mist", 0.5), 0.2, (2, 7))
            t.blotches(ctx, rng, (8, 36, 84, 24), 8, tone("rust", 0.35), (2, 6))


def tin_plate(ctx, rng, worn):
    with t.turned(ctx, -0.25):
        def outline(c):
            _tin_strip(c)
            t.ellipse(c, 16, 52, 2.6, 2.6)  # the hole the screw held
            t.ellipse(c, 84, 48, 2.6, 2.6)
        ctx.set_fill_rule(1)  # even-odd: the holes stay open
        _tin_face(ctx, rng, worn, outline)


def _saw(ctx, rng, worn, teeth_height, greasy):
    teeth, x = [], 92.0
    while x > 30:  # cut by hand with the screw's point: uneven once worn
        step = 4.4 + (rng.uniform(-0.6, 0.6) if worn else 0)
        teeth += [(x - step / 2, 54 + teeth_height * (rng.uniform(0.6, 1.0) if worn else 1)), (x - step, 54)]
        x -= step

    def outline(c):
        c.move_to(8, 40)
        c.curve_to(35, 37, 65, 37, 92, 40)
        c.line_to(92, 54)
        for point in teeth:
            c.line_to(*point)
        c.line_to(8, 56)
        c.close_path()
    with t.turned(ctx, -0.35):
        _tin_face(ctx, rng, worn, outline)
        # the handle end, wrapped in a strip of cloth
        t.cloth_wrap(ctx, rng, (6, 35, 24, 25), t.mix(tone("paper"), tone("stone"), 0.55), worn, turns=3)
        if greasy:
            grease = t.mix(tone("paper"), tone("mist"), 0.3)
            with t.clipped(ctx, outline):
                for k in range(7):
                    gx = 36 + k * 8 + rng.uniform(-3, 3)
                    t.radial(ctx, gx, 50, 0, 7, [(0, t.shade(grease, 0.2, 0.75)), (1, t.shade(grease, 0, 0))])
                    t.ellipse(ctx, gx, 50, 8, 5)
                    ctx.fill()
            for k in range(5):  # water from the tank
                dx, dy = rng.uniform(34, 88), rng.uniform(40, 60)
                t.source(ctx, tone("night", 0.35))
                t.ellipse(ctx, dx + 0.4, dy + 0.6, 1.6, 1.3)
                ctx.fill()
                t.source(ctx, tone("mist", 0.7))
                t.ellipse(ctx, dx - 0.4, dy - 0.4, 0.7, 0.6)
                ctx.fill()


def tin_saw(ctx, rng, worn):
    _saw(ctx, rng, worn, teeth_height=6, greasy=False)


def greased_saw(ctx, rng, worn):
    _saw(ctx, rng, True, teeth_height=3, greasy=True)


def margarine(ctx, rng, worn):
    foil = t.mix(tone("paper"), tone("steel_light"), 0.35)

    def outline(c):
        # torn open at one corner
        t.polygon(c, [(20, 24), (68, 20.8), (71, 24), (74, 22.5), (77, 27), (80, 26), (83, 31), (84, 78), (18, 82)])
    with t.turned(ctx, 0.12):
        t.radial(ctx, 45, 40, 4, 52, [(0, t.shade(foil, 0.3)), (0.6, foil), (1, t.shade(foil, -0.45))])
        outline(ctx)
        ctx.fill()
        with t.clipped(ctx, outline):
            for edge in ((20, 24, 80, 20), (18, 82, 84, 78)):  # the crimped seals
                x0, y0, x1, y1 = edge
                for k in range(16):
                    u = k / 16
                    xx, yy = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
                    t.stroke_line(ctx, [(xx, yy - 5), (xx + 0.8, yy + 5)], tone("night", 0.35), 0.9)
            t.source(ctx, tone("stone_dark", 0.85))  # the printed band
            t.polygon(ctx, [(20, 45), (82, 42), (82, 54), (20, 57)])
            ctx.fill()
            if worn:
                with t.turned(ctx, -0.045, (51, 50)):
                    paint.text(ctx, "マーガリン", 51, 52.6, 7, tone("mist"))
            else:
                t.source(ctx, tone("mist", 0.45))
                t.ellipse(ctx, 50, 49.5, 10, 4)
                ctx.fill()
            if worn:
                t.scratches(ctx, rng, (20, 28, 62, 48), 24, tone("night", 0.35), 0.3, (4, 14))
                t.blotches(ctx, rng, (22, 30, 58, 44), 5, tone("stone", 0.35), (3, 8))
        t.stroke_line(ctx, [(68, 20.8), (71, 24), (74, 22.5), (77, 27), (80, 26), (83, 31)], tone("mist", 0.7), 0.9)


def folded_paper(ctx, rng, worn):
    paper = tone("paper")
    with t.turned(ctx, -0.2):
        for k, offset in enumerate((3.0, 1.5, 0.0)):
            t.source(ctx, t.shade(paper, -0.18 + k * 0.08))
            t.polygon(ctx, [(22 + offset, 28 + offset), (78 + offset, 24 + offset), (80, 76), (24, 80)])
            ctx.fill()

        def face(c):
            t.polygon(c, [(22, 28), (78, 24), (80, 76), (24, 80)])
        t.linear(ctx, 0, 24, 0, 80, [(0, t.shade(paper, 0.1)), (1, t.shade(paper, -0.25))])
        face(ctx)
        ctx.fill()
        with t.clipped(ctx, face):
            t.polygon(ctx, [(22, 28), (78, 24), (51, 52)])  # the flap folded over
            t.source(ctx, t.shade(paper, 0.15))
            ctx.fill()
            t.stroke_line(ctx, [(22, 28), (51, 52), (78, 24)], tone("night", 0.4), 1.0)
            t.stroke_line(ctx, [(51, 52), (52, 78)], tone("night", 0.25), 0.8)
            if worn:
                t.blotches(ctx, rng, (22, 26, 58, 54), 6, tone("stone", 0.3), (4, 10))
                t.scratches(ctx, rng, (22, 26, 58, 54), 14, tone("night", 0.2), 0.3, (3, 8))


def note(ctx, rng, worn):
    paper = tone("paper")
    box = (14, 18, 72, 64)

    edge = t.torn_outline(rng, box, ("right",), step=4, depth=2.5)

    def sheet(c):
        t.polygon(c, edge)
    with t.turned(ctx, 0.05):
        t.linear(ctx, 0, 18, 0, 82, [(0, t.shade(paper, 0.08)), (1, t.shade(paper, -0.18))])
        sheet(ctx)
        ctx.fill()
        with t.clipped(ctx, sheet):
            t.creases(ctx, rng, box, 1, 1)
            if worn:
                t.blotches(ctx, rng, box, 6, tone("stone", 0.25), (4, 12))
                ink = tone("night")
                paint.text(ctx, "答えは　いつも", 50, 44, 7.2, ink, bold=False)
                paint.text(ctx, "あなた自身が", 50, 56, 7.2, ink, bold=False)
                paint.text(ctx, "持っている", 50, 68, 7.2, ink, bold=False)
            else:
                for k, (x0, x1) in enumerate(((26, 72), (24, 76), (30, 68))):
                    yy = 38 + k * 12
                    t.stroke_line(ctx, t.wavy((x0, yy), (x1, yy), 6, 1.2), tone("night", 0.85), 2.6)


def _locket_half(ctx, rng, worn, side, open_face):
    """One half of a heart split down the middle by a jagged line; side -1 is the left half."""
    silver = tone("steel_light")

    def split(c):
        points = [(50, 8), (46, 26), (55, 38), (45, 52), (55, 64), (47, 78), (50, 96)]
        far = 0 if side < 0 else 100
        t.polygon(c, points + [(far, 96), (far, 8)])
    ctx.save()
    ctx.new_path()
    split(ctx)
    ctx.clip()
    t.radial(ctx, 38, 34, 3, 56, [(0, t.shade(silver, 0.4)), (0.5, silver), (1, t.shade(silver, -0.55))])
    t.heart(ctx, 50, 52, 78)
    ctx.fill()
    if open_face:  # the inside: the photograph of two girls
        t.source(ctx, tone("shadow"))
        t.heart(ctx, 50, 54, 62)
        ctx.fill()
        photo = t.mix(tone("paper"), tone("stone_light"), 0.35)
        t.source(ctx, photo)
        t.heart(ctx, 50, 54, 56)
        ctx.fill()
        with t.clipped(ctx, lambda c: t.heart(c, 50, 54, 56)):
            for k, (fx, head) in enumerate(((28, 38), (40, 42))):  # the elder and the younger
                fx = fx if side < 0 else 100 - fx
                figure = tone("stone_dark", 0.8)
                t.source(ctx, figure)
                t.ellipse(ctx, fx, head - 1, 5.4 - k * 0.6, 5.2 - k * 0.5)  # hair
                ctx.fill()
                t.polygon(ctx, [(fx - 8, head + 26), (fx - 5, head + 7), (fx + 5, head + 7), (fx + 8, head + 26)])
                ctx.fill()
                t.source(ctx, t.mix(tone("skin"), tone("paper"), 0.4, ))
                t.ellipse(ctx, fx, head + 1, 3.4 - k * 0.4, 3.8 - k * 0.4)  # face
                ctx.fill()
            if worn:
                t.blotches(ctx, rng, (20, 30, 60, 40), 5, tone("paper", 0.3), (3, 8))
                paint.text(ctx, "S&C", 50 + side * 13, 67, 5.5, tone("night", 0.9), bold=False)
    else:  # the lid, with a beaded rim
        t.linear(ctx, 0, 20, 0, 90, [(0, tone("mist", 0.25)), (1, tone("night", 0.3))])
        t.heart(ctx, 50, 52, 60)
        ctx.fill()
        if worn:
            for k in range(36):
                u = k / 36 * 2 * math.pi
                bx, by = 50 + 33 * math.sin(u), 50 - 30 * math.cos(u) + (6 if math.cos(u) < 0 else 0)
                t.source(ctx, tone("night", 0.4))
                ctx.arc(bx, by, 0.8, 0, 2 * math.pi)
                ctx.fill()
            for cx, cy, r in ((62, 40, 7), (70, 56, 5), (60, 62, 4)):  # an engraved scroll
                t.source(ctx, tone("night", 0.2))
                ctx.arc(cx, cy, r, 0.3, 4.8)
                ctx.set_line_width(0.9)
                ctx.stroke()
            with t.clipped(ctx, lambda c: t.heart(c, 50, 52, 78)):
                t.specks(ctx, rng, (12, 14, 76, 80), 70, tone("night", 0.5), (0.3, 1.2))
                t.scratches(ctx, rng, (14, 16, 72, 74), 30, tone("mist", 0.4), 0.25, (2, 8))
    ctx.restore()


def chain(ctx, points, worn):
    """Small links along the points, each turned along the chain."""
    for k, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        ctx.save()
        ctx.translate((x0 + x1) / 2, (y0 + y1) / 2)
        ctx.rotate(math.atan2(y1 - y0, x1 - x0))
        t.ellipse(ctx, 0, 0, math.hypot(x1 - x0, y1 - y0) * 0.62, 1.0 if k % 2 else 1.7)
        ctx.restore()
        t.source(ctx, tone("steel_light"))
        ctx.set_line_width(0.8 if worn else 1.5)
        ctx.stroke()


def locket(ctx, rng, worn):
    ctx.save()
    ctx.translate(-6, 6)
    _locket_half(ctx, rng, worn, 1, False)
    t.source(ctx, tone("steel_light"))
    ctx.arc(67, 16.5, 3.6, 0, 2 * math.pi)  # the bail on its lobe
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.restore()
    # the chain, going up out of the picture
    count = 12
    chain(ctx, [(61 - 30 * (u / count) ** 1.3, 19 - 27 * u / count) for u in range(count + 1)], worn)


def half_locket(ctx, rng, worn):
    ctx.save()
    ctx.translate(8, 2)
    _locket_half(ctx, rng, worn, -1, True)
    ctx.restore()


def hairpin(ctx, rng, worn):
    pin = t.mix(tone("steel_light"), tone("steel"), 0.5)
    width = 3.4 if worn else 4.4
    with t.turned(ctx, -0.75):
        straight = [(50 + 3.5, 10), (50 + 3.5, 88)]
        bent = t.wavy((50 - 3.5, 16), (50 - 3.5, 86), 4.5, 2.4, 60)
        bend = [(50 - 3.5, 86)] + [(50 + 3.5 * math.cos(math.pi - a), 86 + 4 * math.sin(a))
                                  for a in [i * math.pi / 10 for i in range(11)]] + [(50 + 3.5, 86)]
        for points in (straight, bent, bend):
            t.stroke_line(ctx, points, t.shade(pin, -0.4), width)
            t.stroke_line(ctx, [(x - width * 0.18, y) for x, y in points], t.shade(pin, 0.3), width * 0.35)
        for tip in ((53.5, 10), (46.5, 16)):  # the tips, worn flat
            t.source(ctx, t.shade(pin, -0.3))
            t.ellipse(ctx, tip[0], tip[1], width * 0.7, width * 0.45)
            ctx.fill()
        if worn:
            t.specks(ctx, rng, (45, 12, 12, 76), 18, tone("rust", 0.8), (0.2, 0.6))


def wire(ctx, rng, worn):
    metal = tone("steel_light")
    width = 1.5 if worn else 2.8
    loops = []
    for k in range(5):
        cx, cy = 50 + rng.uniform(-5, 5), 52 + rng.uniform(-4, 4)
        rx, ry = rng.uniform(24, 32), rng.uniform(17, 24)
        phase = rng.uniform(0, math.pi)
        loops.append([(cx + rx * math.cos(a + phase), cy + ry * math.sin(a + phase) * 0.9 + math.sin(a * 3) * (1.5 if worn else 0))
                      for a in [i * 2 * math.pi / 48 for i in range(49)]])
    loops.append([(22, 60), (12, 74), (8, 86)])
    loops.append([(74, 38), (86, 28), (90, 14)])
    for points in loops:
        t.stroke_line(ctx, points, t.shade(metal, -0.55), width)
        t.stroke_line(ctx, [(x, y - width * 0.25) for x, y in points], t.shade(metal, 0.2), width * 0.4)


def small_key(ctx, rng, worn):
    brass = t.BRASS
    with t.turned(ctx, -0.6):
        def outline(c):
            t.ellipse(c, 50, 26, 13, 13)
            c.rectangle(47, 36, 6, 46)
            t.polygon(c, [(53, 64), (62, 64), (62, 69), (58, 69), (58, 73), (62, 73), (62, 80), (53, 80)])
        ctx.set_fill_rule(1)
        t.linear(ctx, 36, 0, 64, 0, [(0, t.shade(brass, -0.35)), (0.4, t.shade(brass, 0.3)), (1, t.shade(brass, -0.45))])
        outline(ctx)
        t.ellipse(ctx, 50, 26, 6, 6)
        ctx.fill()
        ctx.set_fill_rule(0)
        t.source(ctx, t.shade(brass, -0.3))
        t.ellipse(ctx, 50, 26, 6.2, 6.2)
        ctx.set_line_width(1.2)
        ctx.stroke()
        # what is left of the wax seal
        for wx, wy, r in ((40, 32, 3.5), (56, 18, 2.4), (50, 46, 2.0)):
            t.radial(ctx, wx - r / 3, wy - r / 3, 0, r * 1.2, [(0, t.shade(t.WAX, 0.25)), (1, t.WAX)])
            t.ellipse(ctx, wx, wy, r, r * 0.8)
            ctx.fill()
        if worn:
            with t.clipped(ctx, outline):
                t.specks(ctx, rng, (36, 12, 28, 70), 30, tone("night", 0.45), (0.3, 0.9))
                t.scratches(ctx, rng, (36, 12, 28, 70), 16, tone("mist", 0.4), 0.2, (2, 5))


def bread(ctx, rng, worn):
    crust = t.CRUST

    def outline(c):
        t.ellipse(c, 50, 54, 36, 24)
    with t.turned(ctx, -0.15):
        t.radial(ctx, 42, 40, 4, 44, [(0, t.shade(crust, 0.35)), (0.6, crust), (1, t.shade(crust, -0.55))])
        outline(ctx)
        ctx.fill()
        with t.clipped(ctx, outline):
            for k in range(3):  # the baker's cuts, gone hard
                cx = 34 + k * 16
                t.stroke_line(ctx, [(cx - 5, 44), (cx + 5, 62)], t.shade(crust, -0.6), 3.0)
                t.stroke_line(ctx, [(cx - 4, 43), (cx + 6, 61)], t.shade(crust, 0.3, 0.6), 1.0)
            if worn:
                for _ in range(10):  # cracks in the dry crust
                    x0, y0 = rng.uniform(20, 80), rng.uniform(36, 72)
                    points = [(x0, y0)]
                    for _ in range(4):
                        points.append((points[-1][0] + rng.uniform(-4, 4), points[-1][1] + rng.uniform(-3, 3)))
                    t.stroke_line(ctx, points, tone("night", 0.6), 0.5)
                t.specks(ctx, rng, (16, 32, 68, 44), 50, t.shade(crust, 0.4, 0.6), (0.3, 0.9))
        for _ in range(6 if worn else 0):  # crumbs
            t.source(ctx, t.shade(crust, 0.1))
            t.ellipse(ctx, rng.uniform(20, 84), rng.uniform(80, 88), rng.uniform(0.8, 2), rng.uniform(0.6, 1.4))
            ctx.fill()


def bread_head(ctx, rng, worn):
    dough = t.DOUGH

    def outline(c):
        t.ellipse(c, 50, 54, 30, 33)
    t.radial(ctx, 42, 40, 3, 40, [(0, t.shade(dough, 0.25)), (0.65, dough), (1, t.shade(dough, -0.5))])
    outline(ctx)
    ctx.fill()
    with t.clipped(ctx, outline):
        for px, py in ((40, 58), (58, 52), (50, 72)):  # pressed by thumbs
            t.radial(ctx, px, py, 0, 7, [(0, tone("night", 0.22)), (1, tone("night", 0))])
            ctx.arc(px, py, 7, 0, 2 * math.pi)
            ctx.fill()
        if worn:
            t.source(ctx, tone("mist", 0.35))  # still damp
            t.ellipse(ctx, 40, 36, 8, 4)
            ctx.fill()
            t.scratches(ctx, rng, (24, 26, 52, 56), 20, tone("night", 0.25), 0.35, (3, 8))
    # dark hair laid over the crown, so that in the dark it is someone asleep
    hair = tone("shadow")

    def cap(c):
        c.move_to(20, 50)
        c.curve_to(18, 22, 40, 14, 52, 18)
        c.curve_to(72, 20, 84, 34, 80, 52)
        c.curve_to(72, 40, 60, 46, 50, 38)
        c.curve_to(40, 44, 28, 38, 20, 50)
        c.close_path()
    t.radial(ctx, 44, 22, 2, 36, [(0, t.shade(hair, 0.25)), (1, hair)])
    cap(ctx)
    ctx.fill()
    for k in range(14 if worn else 0):  # loose hairs over the edge
        x0 = 24 + k * 3.8
        y0 = 44 - 8 * math.sin((x0 - 20) / 60 * math.pi)
        t.stroke_line(ctx, [(x0, y0 - 3), (x0 + rng.uniform(-2, 2), y0 + rng.uniform(2, 6))], hair, 0.5, rng, 0.8)
    if worn:
        with t.clipped(ctx, cap):
            for k in range(24):
                x0 = 20 + k * 2.6
                t.stroke_line(ctx, [(x0, 18), (x0 + rng.uniform(-4, 4), 36), (x0 + rng.uniform(-6, 6), 52)],
                              tone("stone_light", 0.25), 0.35, rng, 1.0)


def cup(ctx, rng, worn):
    enamel = t.mix(tone("mist"), tone("stone_light"), 0.45)

    def body(c):
        c.move_to(24, 36)
        c.line_to(30, 80)
        c.curve_to(36, 88, 64, 88, 70, 80)
        c.line_to(76, 36)
        c.close_path()
    t.source(ctx, t.shade(enamel, -0.3))  # the handle
    t.ellipse(ctx, 80, 56, 10, 13)
    ctx.set_line_width(5)
    ctx.stroke()
    t.linear(ctx, 24, 0, 76, 0, [(0, t.shade(enamel, -0.45)), (0.35, t.shade(enamel, 0.2)), (1, t.shade(enamel, -0.55))])
    body(ctx)
    ctx.fill()
    with t.clipped(ctx, body):
        if worn:  # chips in the enamel show the iron under it
            for _ in range(9):
                cx, cy, r = rng.uniform(28, 72), rng.uniform(40, 82), rng.uniform(0.6, 1.8)
                t.source(ctx, tone("stone_dark", 0.9))
                t.polygon(ctx, [(cx + math.cos(a) * r * rng.uniform(0.5, 1.6), cy + math.sin(a) * r * rng.uniform(0.5, 1.3))
                                for a in [k * 2 * math.pi / 7 for k in range(7)]])
                ctx.fill()
            t.blotches(ctx, rng, (26, 60, 48, 24), 5, tone("rust", 0.35), (3, 7))
    t.source(ctx, t.shade(enamel, 0.25))  # the rim
    t.ellipse(ctx, 50, 36, 26, 8)
    ctx.fill()
    water = t.mix(tone("stone"), tone("steel_light"), 0.45)
    t.radial(ctx, 44, 35, 1, 24, [(0, t.shade(water, 0.2)), (1, t.shade(water, -0.45))])
    t.ellipse(ctx, 50, 37, 23, 6.2)
    ctx.fill()
    with t.clipped(ctx, lambda c: t.ellipse(c, 50, 37, 23, 6.2)):
        t.blotches(ctx, rng, (30, 33, 40, 8), 7 if worn else 3, tone("mist", 0.3), (3, 7))  # cloudy
        t.stroke_line(ctx, [(34, 36), (46, 34), (58, 34.5)], tone("moon", 0.55), 1.0 if worn else 1.6)  # the light on it
    t.source(ctx, tone("stone_dark"))  # the chip out of the rim
    t.polygon(ctx, [(62, 29.5), (67, 30), (65.5, 33.5), (63, 32.5)])
    ctx.fill()


def cell_key(ctx, rng, worn):
    iron = tone("steel")
    with t.turned(ctx, -0.75):
        def outline(c):
            t.ellipse(c, 50, 20, 13, 13)
            c.rectangle(46, 30, 8, 58)
            t.polygon(c, [(54, 66), (70, 66), (70, 72), (64, 72), (64, 77), (70, 77), (70, 86), (54, 86)])
        ctx.set_fill_rule(1)
        t.linear(ctx, 36, 0, 70, 0, [(0, t.shade(iron, -0.5)), (0.3, t.shade(iron, 0.3)), (1, t.shade(iron, -0.6))])
        outline(ctx)
        t.ellipse(ctx, 50, 20, 7.5, 7.5)
        ctx.fill()
        ctx.set_fill_rule(0)
        t.source(ctx, t.shade(iron, -0.45))
        ctx.rectangle(44, 30, 12, 4)  # the collar under the bow
        ctx.fill()
        if worn:
            with t.clipped(ctx, outline):
                t.specks(ctx, rng, (36, 6, 34, 82), 60, t.shade(tone("rust"), 0.05, 0.7), (0.3, 1.3))
                t.scratches(ctx, rng, (36, 6, 34, 82), 30, tone("mist", 0.35), 0.25, (2, 6))
                for k in range(8):  # file marks on the bit
                    t.stroke_line(ctx, [(55, 67 + k * 2.4), (69, 67.5 + k * 2.4)], tone("night", 0.35), 0.3)


def _wick_points(curl):
    return [(12 + i * 3.8, 56 + math.sin(i * 0.3) * curl - i * 0.6) for i in range(21)]


def _wick(ctx, rng, worn, wet):
    cotton = t.mix(tone("paper"), tone("stone_light"), 0.55 if wet else 0.15)
    if wet:
        cotton = t.shade(cotton, -0.3)
    points = _wick_points(5)
    t.linear(ctx, 0, 30, 0, 80, [(0, t.shade(cotton, 0.2)), (1, t.shade(cotton, -0.4))])
    t.band(ctx, points, 17)
    ctx.fill()
    with t.clipped(ctx, lambda c: t.band(c, points, 17)):
        if worn:  # the weave
            for k in range(-3, 4):
                t.stroke_line(ctx, [(x, y + k * 2.4) for x, y in points], tone("night", 0.2), 0.35)
            for x, y in points[::1]:
                t.stroke_line(ctx, [(x, y - 7), (x + 1, y + 7)], tone("mist", 0.15), 0.3)
        if wet:
            t.source(ctx, tone("mist", 0.3))
            for x, y in points[2::4]:
                t.ellipse(ctx, x, y - 3, 3, 1)
                ctx.fill()
        else:  # the burnt end
            end = points[-1]
            t.radial(ctx, end[0], end[1], 0, 16, [(0, tone("night")), (0.6, tone("night", 0.8)), (1, tone("night", 0))])
            ctx.arc(end[0], end[1], 16, 0, 2 * math.pi)
            ctx.fill()
    end = points[0]
    for k in range(7 if worn else 4):  # frayed threads
        angle = math.pi + rng.uniform(-0.8, 0.8)
        t.stroke_line(ctx, [(end[0], end[1] + (k - 3) * 1.6),
                            (end[0] + math.cos(angle) * 7, end[1] + (k - 3) * 2 + math.sin(angle) * 5)],
                      cotton, 0.5 if worn else 1.2)
    if wet:  # dripping
        for k, (x, y) in enumerate(points[3::5]):
            drop_y = y + 12 + k % 2 * 6
            t.source(ctx, t.mix(tone("steel_light"), tone("mist"), 0.5))
            ctx.move_to(x, drop_y - 4)
            ctx.curve_to(x + 2.4, drop_y, x + 2.4, drop_y + 3, x, drop_y + 3)
            ctx.curve_to(x - 2.4, drop_y + 3, x - 2.4, drop_y, x, drop_y - 4)
            ctx.fill()


def wick(ctx, rng, worn):
    _wick(ctx, rng, worn, wet=False)


def wet_wick(ctx, rng, worn):
    _wick(ctx, rng, worn, wet=True)


def spanner(ctx, rng, worn):
    steel = tone("steel")
    with t.turned(ctx, -0.75):
        def outline(c):
            c.rectangle(45, 18, 10, 64)
            t.ellipse(c, 50, 16, 11, 11)
            t.ellipse(c, 50, 86, 9, 9)
        ctx.save()
        ctx.new_path()
        ctx.rectangle(0, 0, 100, 100)
        t.polygon(ctx, [(44.5, 2), (55.5, 2), (55.5, 14), (44.5, 14)])  # the jaws' openings
        t.polygon(ctx, [(45.5, 98), (54.5, 98), (54.5, 88), (45.5, 88)])
        ctx.set_fill_rule(1)
        ctx.clip()
        t.linear(ctx, 38, 0, 62, 0, [(0, t.shade(steel, -0.5)), (0.35, t.shade(steel, 0.35)), (1, t.shade(steel, -0.6))])
        outline(ctx)
        ctx.set_fill_rule(0)
        ctx.fill()
        if worn:
            with t.clipped(ctx, outline):
                t.specks(ctx, rng, (38, 4, 24, 92), 40, tone("rust", 0.6), (0.3, 1.0))
                t.scratches(ctx, rng, (40, 6, 20, 88), 24, tone("mist", 0.35), 0.25, (3, 9))
        ctx.restore()
        # the oiled cloth wound round the middle, its loose end hanging off
        cloth = t.mix(tone("stone_light"), tone("wood"), 0.5)
        t.linear(ctx, 56, 0, 76, 0, [(0, t.shade(cloth, -0.05)), (1, t.shade(cloth, -0.45))])
        ctx.move_to(56, 42)
        ctx.curve_to(66, 44, 74, 50, 76, 60)
        ctx.curve_to(72, 64, 66, 66, 58, 62)
        ctx.close_path()
        ctx.fill()
        with t.turned(ctx, math.pi / 2, (50, 52)):
            t.cloth_wrap(ctx, rng, (36, 41, 30, 22), cloth, worn, turns=4)
        if worn:
            t.source(ctx, tone("mist", 0.3))  # the oil's sheen
            t.ellipse(ctx, 47, 46, 1.2, 7)
            ctx.fill()


def bundle(ctx, rng, worn):
    """A thing the drawings do not know yet: something wrapped in cloth."""
    cloth = t.mix(tone("paper"), tone("stone"), 0.5)
    t.radial(ctx, 42, 40, 4, 44, [(0, t.shade(cloth, 0.25)), (0.6, cloth), (1, t.shade(cloth, -0.5))])
    t.ellipse(ctx, 50, 58, 32, 24)
    ctx.fill()
    t.radial(ctx, 46, 24, 1, 16, [(0, t.shade(cloth, 0.25)), (1, t.shade(cloth, -0.3))])
    ctx.move_to(43, 39)  # the gathered neck, flaring above the tie
    ctx.curve_to(36, 30, 36, 20, 44, 19)
    ctx.curve_to(48, 23, 52, 23, 56, 19)
    ctx.curve_to(64, 20, 64, 30, 57, 39)
    ctx.close_path()
    ctx.fill()
    t.stroke_line(ctx, [(42, 38), (58, 38)], tone("stone_dark"), 3)
    if worn:
        t.blotches(ctx, rng, (22, 40, 56, 40), 6, tone("stone", 0.3), (4, 10))


# The drawing of each item of the table, with how it lies.
THINGS = {
    1: screw, 2: tin_plate, 3: tin_saw, 4: greased_saw, 5: margarine, 6: folded_paper, 7: note,
    8: locket, 9: hairpin, 10: wire, 11: small_key, 12: bread, 13: bread_head, 14: cup, 15: cell_key,
    16: wick, 17: wet_wick, 18: half_locket, 19: spanner,
}


# --- the two sizes of an item -------------------------------------------------

def draw_icon(thing):
    def draw(canvas):
        # a little cold light from above lifts the thing off the dark slot
        t.radial(canvas.ctx, ICON / 2, ICON * 0.3, 2, ICON * 0.55,
                 [(0, tone("moon", 0.16)), (1, tone("moon", 0))])
        canvas.ctx.paint()
        t.place_thing(canvas, thing, (5, 5, ICON - 10), shadow=(0.02, 0.05, 0.05, 0.8), rim=0.7)
        paint.grain(canvas, 0.035)
    return draw


def draw_close_up(thing):
    def draw(canvas):
        ctx, rng, size = canvas.ctx, canvas.random, CLOSE_UP
        paint.rounded_rect(ctx, 0, 0, size, size, 18)
        ctx.clip()
        paint.vertical_gradient(ctx, 0, 0, size, size, tone("stone"), tone("shadow"))
        for _ in range(14):  # the worn slab the thing lies on
            x0, y0 = rng.uniform(0, size), rng.uniform(0, size)
            points = [(x0, y0)]
            for _ in range(5):
                points.append((points[-1][0] + rng.uniform(-40, 40), points[-1][1] + rng.uniform(-30, 30)))
            t.stroke_line(ctx, points, tone("night", 0.25), 1.2, rng, 4)
        paint.grime(canvas, stains=24, darkness=0.35)
        paint.light_pool(ctx, size * 0.5, size * 0.3, size * 0.6, tone("moon"), 0.28)
        t.place_thing(canvas, thing, (55, 30, 410), worn=True, shadow=(0.025, 0.05, 0.05, 0.8), rim=0.5)
        paint.vignette(canvas, 0.85, centre=(size / 2, size * 0.4), reach=0.7)
        paint.grain(canvas, 0.05)
        paint.rounded_rect(ctx, 1.5, 1.5, size - 3, size - 3, 17)
        t.source(ctx, tone("steel", 0.45))
        ctx.set_line_width(3)
        ctx.stroke()
    return draw


def item_rows(assets):
    with open(os.path.join(assets, TABLE), encoding="utf-8") as table:
        return json.load(table)["items"]


# --- the selection glow and the close-up's buttons ----------------------------------

def draw_select(canvas):
    ctx, size = canvas.ctx, SELECT
    for k in range(10):  # soft from the edge inwards, strongest just inside it
        inset = 1 + k * 1.6
        paint.rounded_rect(ctx, inset, inset, size - 2 * inset, size - 2 * inset, 14 - k * 0.8)
        t.source(ctx, tone("moon", 0.26 * (1 - k / 10) ** 1.5))
        ctx.set_line_width(3.2)
        ctx.stroke()
    paint.rounded_rect(ctx, 3, 3, size - 6, size - 6, 12)
    t.source(ctx, tone("mist", 0.16))
    ctx.set_line_width(3)
    ctx.stroke()


def button_plate(canvas):
    ctx = canvas.ctx
    w, h = BUTTON
    paint.rounded_rect(ctx, 3, 5, w - 6, h - 8, 12)
    t.source(ctx, tone("night", 0.7))
    ctx.fill()
    paint.rounded_rect(ctx, 4, 3, w - 8, h - 9, 11)
    t.linear(ctx, 0, 3, 0, h - 6, [(0, tone("stone")), (1, tone("shadow"))])
    ctx.fill_preserve()
    t.source(ctx, tone("steel_light", 0.7))
    ctx.set_line_width(1.5)
    ctx.stroke()
    t.stroke_line(ctx, [(16, 5.5), (w - 16, 5.5)], tone("mist", 0.35), 1.2)


LABEL_SIZE = 24


def draw_button(words):
    def draw(canvas):
        button_plate(canvas)
        w, h = BUTTON
        size = fitted_size(canvas.ctx, [words], w - 32, LABEL_SIZE)
        paint.text(canvas.ctx, words, w / 2, h / 2 + size * 0.35, size, tone("text"), outline=tone("night", 0.6))
    return draw


def draw_close_button(canvas):
    ctx = canvas.ctx
    w, h = BUTTON
    cx, cy, r = w / 2, h / 2, h / 2 - 5
    t.source(ctx, tone("night", 0.7))
    ctx.arc(cx, cy + 2, r + 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    t.linear(ctx, 0, cy - r, 0, cy + r, [(0, tone("stone")), (1, tone("shadow"))])
    ctx.fill_preserve()
    t.source(ctx, tone("steel_light", 0.7))
    ctx.set_line_width(1.5)
    ctx.stroke()
    arm = r * 0.48
    for (x0, y0), (x1, y1) in (((-arm, -arm), (arm, arm)), ((arm, -arm), (-arm, arm))):
        t.stroke_line(ctx, [(cx + x0, cy + y0), (cx + x1, cy + y1)], tone("text"), 5.5, canvas.random, 0.6)


# --- the archive pieces -------------------------------------------------------

# Pieces: whose they are, what paper they are on, the words on it.
ARCHIVE = {
    1: ("diary", ["ここに来て、十日目。", "夜になると、床の下から", "水の流れる音がする。",
                  "ずっと、途切れない。", "川……？", "この屋敷の下に？"]),
    2: ("diary", ["ここへ運ばれた夜のこと。", "舟から抱え上げられて、", "狭い階段を上った。",
                  "トンネルの七段目。", "壁の石がひとつ、緩んでいた。", "忘れないように、書いておく。"]),
    3: ("notes", ["水路は丘の下を抜けて、", "川まで続いてる。", "出口に格子。",
                  "見張り台に、サーチライトと銃。"]),
    4: ("notes", ["撃つなら、狙うのはボート。", "水の中が一番安全。", "息なら一分は止められる。",
                  "下流、橋の下に石段。"]),
    5: ("letter", ["シャリファ姉さんへ", "姉さんは、いつも", "言っていましたね。",
                   "『簡単すぎる道は、罠だ』と。", "この手紙は、出せません。"]),
    6: ("letter", ["姉さんへ", "夜になると、番犬の寝床から", "風の音が聞こえます。",
                   "まるで、外へ通じる扉が", "あるみたいに。"]),
}

# What the writer marked so as not to miss it again.
UNDERLINED = {"トンネルの七段目。", "下流、橋の下に石段。"}
PAGE = (80, 150, 480, 720)
INK_ON_PAPER = tone("stone_dark")
LINE_SIZE = 28
LINE_GAP = 62
MARGIN = {"diary": 56, "notes": 36, "letter": 44}


def _page_surface(ctx, rng, kind, box, outline):
    x, y, w, h = box
    if kind == "diary":
        for k in range(int(h / LINE_GAP)):
            yy = y + 90 + k * LINE_GAP
            t.stroke_line(ctx, [(x + 10, yy), (x + w - 10, yy)], tone("steel", 0.5), 1.4)
        t.stroke_line(ctx, [(x + 44, y), (x + 44, y + h)], tone("steel", 0.45), 1.2)  # the margin rule
        for k in range(6):  # where it was torn from the binding
            ctx.arc(x + 20, y + 60 + k * (h - 120) / 5, 5, 0, 2 * math.pi)
            t.source(ctx, tone("stone_dark", 0.7))
            ctx.fill()
    elif kind == "notes":
        step = 31
        for k in range(int(w / step) + 1):
            t.stroke_line(ctx, [(x + k * step, y), (x + k * step, y + h)], tone("steel", 0.22), 1)
        for k in range(int(h / step) + 1):
            t.stroke_line(ctx, [(x, y + k * step), (x + w, y + k * step)], tone("steel", 0.22), 1)
    else:  # letter paper: a thin printed border
        paint.rounded_rect(ctx, x + 18, y + 18, w - 36, h - 36, 6)
        t.source(ctx, tone("steel", 0.35))
        ctx.set_line_width(1.5)
        ctx.stroke()
    t.creases(ctx, rng, box, 1, 2)
    # old water stains, and the edges gone dark with handling
    t.blotches(ctx, rng, (x, y + h * 0.45, w, h * 0.55), 3, t.mix(t.mix(tone("rust"), tone("stone"), 0.5), tone("paper"), 0.55), (60, 120))
    for width, alpha in ((60, 0.12), (30, 0.16), (10, 0.2)):
        t.polygon(ctx, outline)
        t.source(ctx, t.mix(tone("rust"), tone("stone_dark"), 0.5)[:3] + (alpha,))
        ctx.set_line_width(width)
        ctx.stroke()


def _canal_sketch(ctx, rng, box):
    """Natsumi's map: the canal out under the hill to the river, the grating, the post with its light."""
    x, y, w, h = box
    ink = tone("stone_dark", 0.9)
    mid = y + h * 0.62
    t.stroke_line(ctx, [(x + 10, mid - 30), (x + w * 0.2, y + 30), (x + w * 0.45, y + 20), (x + w * 0.65, mid - 34)],
                  ink, 2.0, rng, 3)  # the hill
    river = x + w - 40
    for side in (-1, 1):  # the canal's banks
        t.stroke_line(ctx, [(x + 20 + i * (river - x - 40) / 5, mid + side * 14 + rng.uniform(-3, 3)) for i in range(6)],
                      ink, 2.2, rng, 2)
    for edge in (-14, 14):  # the river, across
        t.stroke_line(ctx, [(river + edge + rng.uniform(-4, 4), y + 10 + i * (h - 20) / 4) for i in range(5)], ink, 2.0,
                      rng, 3)
    gx = river - 30
    for k in range(4):  # the grating
        t.stroke_line(ctx, [(gx + k * 5, mid - 16), (gx + k * 5, mid + 16)], ink, 2)
    t.stroke_line(ctx, [(gx - 6, mid - 18), (gx - 6, mid - 70)], ink, 2.4)  # the post
    t.source(ctx, ink)
    t.polygon(ctx, [(gx - 12, mid - 76), (gx, mid - 76), (gx, mid - 66), (gx - 12, mid - 66)])
    ctx.fill()
    for spread in (-20, 4):  # its light on the water
        t.stroke_line(ctx, [(gx - 12, mid - 70), (gx - 80, mid + spread)], tone("stone_dark", 0.6), 1.2)
    t.stroke_line(ctx, [(x + 40, mid), (gx - 24, mid)], ink, 1.4, rng, 1)  # the way
    t.stroke_line(ctx, [(gx - 36, mid - 7), (gx - 24, mid), (gx - 36, mid + 7)], ink, 1.4)
    paint.text(ctx, "川", river, y + h - 4, 22, ink, bold=False)


def fitted_size(ctx, lines, width, size):
    """The largest size up to size at which every line fits the width."""
    ctx.save()
    ctx.select_font_face(paint.FONT)
    ctx.set_font_size(size)
    widest = max(ctx.text_extents(words).x_advance for words in lines)
    ctx.restore()
    return size if widest <= width else size * width / widest


def draw_archive(piece):
    kind, lines = ARCHIVE[piece]

    def draw(canvas):
        ctx, rng = canvas.ctx, canvas.random
        w, h = SCREEN
        paint.fill_rect(ctx, 0, 0, w, h, tone("night", 0.9))
        paint.light_pool(ctx, w / 2, h * 0.38, h * 0.55, tone("moon"), 0.16)
        torn = {"diary": ("left", "bottom"), "notes": ("top", "right"), "letter": ("bottom",)}[kind]
        outline = t.torn_outline(rng, PAGE, torn, step=12, depth=14)
        angle = rng.uniform(-0.04, 0.04)
        with t.turned(ctx, angle, (w / 2, h / 2)):
            t.source(ctx, tone("night", 0.6))
            ctx.save()
            ctx.translate(8, 12)
            t.polygon(ctx, outline)
            ctx.fill()
            ctx.restore()
            x, y, pw, ph = PAGE
            t.linear(ctx, 0, y, 0, y + ph, [(0, t.shade(tone("paper"), -0.04)), (1, t.shade(tone("paper"), -0.2))])
            t.polygon(ctx, outline)
            ctx.fill()
            with t.clipped(ctx, lambda c: t.polygon(c, outline)):
                _page_surface(ctx, rng, kind, PAGE, outline)
                if piece == 3:
                    _canal_sketch(ctx, rng, (x + 30, y + ph - 290, pw - 60, 230))
                left = x + MARGIN[kind]
                size = fitted_size(ctx, lines, pw - MARGIN[kind] - 56, LINE_SIZE)
                for k, words in enumerate(lines):  # by hand: no two lines quite level
                    baseline = y + 80 + k * LINE_GAP + rng.uniform(-2, 2)
                    start = left + rng.uniform(-3, 3)
                    with t.turned(ctx, rng.uniform(-0.012, 0.012), (start, baseline)):
                        width = paint.text(ctx, words, start, baseline, size, INK_ON_PAPER, align="left", bold=False)
                    if words in UNDERLINED:
                        t.stroke_line(ctx, [(start, baseline + 8), (start + width * 0.5, baseline + 9),
                                            (start + width, baseline + 7)], INK_ON_PAPER, 2, rng, 1.5)
                if kind == "letter":
                    paint.text(ctx, "カトレア", x + pw - 60, y + 80 + (len(lines) + 1) * LINE_GAP, size,
                               INK_ON_PAPER, align="right", bold=False)
        paint.vignette(canvas, 0.7, reach=0.6)
        paint.grain(canvas, 0.045)
    return draw


# --- the list -------------------------------------------------------------------

def pictures(assets):
    listed = []
    for row in item_rows(assets):
        number = int(row["item"])
        thing = THINGS.get(number, bundle)
        listed.append(paint.Picture(f"Item/item{number}", ICON, ICON, draw_icon(thing), inputs=[TABLE]))
        if row.get("closeUp"):
            listed.append(paint.Picture(row["closeUp"], CLOSE_UP, CLOSE_UP, draw_close_up(thing), inputs=[TABLE]))
    listed.append(paint.Picture("Item/select", SELECT, SELECT, draw_select))
    listed.append(paint.Picture("ZmItem/Gousei", *BUTTON, draw_button("組み合わせる")))
    listed.append(paint.Picture("ZmItem/Use", *BUTTON, draw_button("使う")))
    listed.append(paint.Picture("ZmItem/Batu", *BUTTON, draw_close_button))
    for piece in sorted(ARCHIVE):
        listed.append(paint.Picture(f"Archive/ZmArchiveItem{piece}", *SCREEN, draw_archive(piece)))
    return listed
