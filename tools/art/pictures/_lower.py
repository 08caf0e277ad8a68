"""Shapes of the lower floor: stone seen in depth, water, iron, and the things the rooms hold.

Every room of the lower floor is a vault of wet stone seen from standing
height; its walls, floor and ceiling are quads mapped in perspective so that
blocks shrink towards the back. The pictures modules compose rooms from these.
"""

import math
import os

import cairo

import paint
from paint import colour, rgb

HERE = os.path.abspath(__file__)


def own_inputs(assets, *files):
    """Asset files a picture reads, and this helper file, so a change here redraws it too."""
    return list(files) + [os.path.relpath(HERE, os.path.abspath(assets))]


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(c, amount):
    return (max(0, min(1, c[0] + amount)), max(0, min(1, c[1] + amount)),
            max(0, min(1, c[2] + amount * 1.1)), c[3])


def lerp2(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def depth_fraction(z, far, near_scale=1.2):
    """Where depth z (0 near .. far) falls between the near and far edge of a receding quad."""
    return (z / (z + near_scale)) / (far / (far + near_scale))


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


# --- surfaces in depth -----------------------------------------------------------

def receding_blocks(canvas, near_a, near_b, far_b, far_a, courses, depth=6.0, block=0.8,
                    tone="stone", fade=0.55):
    """Stone blocks on a plane running from its near edge (a-b) to its far edge.

    Courses run from near to far; joints are spaced evenly in depth, so they
    crowd towards the back. The far end is darker by `fade`.
    """
    ctx, rng = canvas.ctx, canvas.random
    base = rgb(paint.PALETTE[tone])
    dark = colour("night")
    polygon(ctx, [near_a, near_b, far_b, far_a])
    ctx.set_source_rgba(*colour("shadow"))
    ctx.fill()

    def point(u, v):
        return lerp2(lerp2(near_a, near_b, v), lerp2(far_a, far_b, v), u)

    for c in range(courses):
        v0, v1 = c / courses, (c + 1) / courses
        z = -rng.uniform(0, block) if c % 2 else 0.0
        while z < depth:
            z1 = min(depth, z + block * rng.uniform(0.8, 1.25))
            u0, u1 = depth_fraction(max(z, 0.0), depth), depth_fraction(z1, depth)
            tint = mix(shade(base, rng.uniform(-0.045, 0.035)), dark, fade * (u0 + u1) / 2)
            inset = 0.06
            quad = [point(u0 + (u1 - u0) * inset, v0 + inset / courses), point(u1, v0 + inset / courses),
                    point(u1, v1 - inset / courses), point(u0 + (u1 - u0) * inset, v1 - inset / courses)]
            polygon(ctx, quad)
            ctx.set_source_rgba(*tint)
            ctx.fill()
            z = z1


def flagstones(canvas, near_a, near_b, far_b, far_a, across=6, depth=6.0, tone="stone_dark", fade=0.6, wet=0.0):
    """A floor of slabs, running back to its far edge; a wet floor shines where the light falls."""
    receding_blocks(canvas, near_a, near_b, far_b, far_a, across, depth, 1.1, tone, fade)
    if wet:
        ctx = canvas.ctx
        cx = (near_a[0] + near_b[0] + far_a[0] + far_b[0]) / 4
        cy = (far_a[1] + near_a[1]) / 2
        ctx.save()
        polygon(ctx, [near_a, near_b, far_b, far_a])
        ctx.clip()
        ctx.translate(cx, cy)
        ctx.scale(2.2, 0.45)
        gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 140)
        m = colour("moon")
        gradient.add_color_stop_rgba(0, m[0], m[1], m[2], wet)
        gradient.add_color_stop_rgba(1, m[0], m[1], m[2], 0)
        ctx.set_source(gradient)
        ctx.arc(0, 0, 140, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()


def vault_ribs(canvas, near_left, near_right, far_left, far_right, rise, ribs=5, depth=6.0):
    """A barrel vault over a corridor: a dark curved ceiling with stone ribs shrinking into the dark."""
    ctx = canvas.ctx
    for i in range(ribs, -1, -1):
        u = depth_fraction(depth * i / ribs, depth)
        left, right = lerp2(near_left, far_left, u), lerp2(near_right, far_right, u)
        height = rise * (1 - u * 0.85)
        mid = ((left[0] + right[0]) / 2, (left[1] + right[1]) / 2 - height)
        ctx.move_to(*left)
        ctx.curve_to(left[0], left[1] - height * 0.9, mid[0] - (right[0] - left[0]) * 0.35, mid[1], mid[0], mid[1])
        ctx.curve_to(mid[0] + (right[0] - left[0]) * 0.35, mid[1], right[0], right[1] - height * 0.9, *right)
        ctx.set_line_width(max(2.0, 14 * (1 - u)))
        ctx.set_source_rgba(*mix(colour("stone"), colour("night"), 0.3 + 0.6 * u))
        ctx.stroke()


def far_darkness(ctx, box, strength=1.0):
    """The end of a passage the lamp does not reach: black at its heart, soft at its rim."""
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(w / 2, h / 2)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    n = colour("night")
    gradient.add_color_stop_rgba(0, n[0], n[1], n[2], strength)
    gradient.add_color_stop_rgba(0.55, n[0], n[1], n[2], strength * 0.9)
    gradient.add_color_stop_rgba(1, n[0], n[1], n[2], 0)
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def arch_path(ctx, x, y, w, h, spring=0.35):
    """A round-headed opening: straight jambs, a half-round head."""
    r = w / 2
    top = y + min(r, h * spring * 2)
    ctx.move_to(x, y + h)
    ctx.line_to(x, top)
    ctx.save()
    ctx.translate(x + r, top)
    ctx.scale(1, (top - y) / r if r else 1)
    ctx.arc(0, 0, r, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.line_to(x + w, y + h)
    ctx.close_path()


def dark_opening(canvas, x, y, w, h, tone="night", rim=True):
    """An opening in a wall: its stone rim, and black beyond."""
    ctx = canvas.ctx
    if rim:
        arch_path(ctx, x - 10, y - 10, w + 20, h + 10)
        ctx.set_source_rgba(*colour("stone_light", 0.55))
        ctx.fill()
    arch_path(ctx, x, y, w, h)
    gradient = cairo.LinearGradient(x, y, x + w, y)
    gradient.add_color_stop_rgba(0, *colour("shadow"))
    gradient.add_color_stop_rgba(0.5, *colour(tone))
    gradient.add_color_stop_rgba(1, *colour("shadow"))
    ctx.set_source(gradient)
    ctx.fill()


def side_opening(canvas, near_top, near_bottom, far_top, far_bottom, inner=0.35, glimpse=True):
    """A doorway in a side wall seen at a slant: its stone jambs, the reveal, and a glimpse beyond."""
    ctx = canvas.ctx
    grow = 12
    frame = [(near_top[0] - grow, near_top[1] - grow), (far_top[0] + grow * 0.5, far_top[1] - grow * 0.6),
             (far_bottom[0] + grow * 0.5, far_bottom[1]), (near_bottom[0] - grow, near_bottom[1])]
    polygon(ctx, frame)
    ctx.set_source_rgba(*colour("stone_light", 0.8))
    ctx.fill()
    polygon(ctx, [near_top, far_top, far_bottom, near_bottom])
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    if glimpse:
        # far inside, bars catch a little light
        ctx.save()
        polygon(ctx, [near_top, far_top, far_bottom, near_bottom])
        ctx.clip()
        x0, x1 = near_top[0] + (far_top[0] - near_top[0]) * 0.25, far_top[0] - (far_top[0] - near_top[0]) * 0.3
        top, bottom = max(near_top[1], far_top[1]) + 10, min(near_bottom[1], far_bottom[1]) - 6
        paint.light_pool(ctx, (x0 + x1) / 2, (top + bottom) / 2, (bottom - top) * 0.6, colour("moon"), 0.16)
        count = 5
        for k in range(count):
            bx = x0 + (x1 - x0) * k / (count - 1)
            paint.fill_rect(ctx, bx - 2, top, 4, bottom - top, colour("steel", 0.55))
        paint.fill_rect(ctx, x0 - 4, top + (bottom - top) * 0.45, x1 - x0 + 8, 4, colour("steel", 0.5))
        ctx.restore()
    reveal_top = lerp2(far_top, near_top, inner)
    reveal_bottom = lerp2(far_bottom, near_bottom, inner)
    polygon(ctx, [far_top, reveal_top, reveal_bottom, far_bottom])
    gradient = cairo.LinearGradient(far_top[0], 0, reveal_top[0], 0)
    gradient.add_color_stop_rgba(0, *colour("stone_light", 0.9))
    gradient.add_color_stop_rgba(1, *colour("stone_dark", 0.5))
    ctx.set_source(gradient)
    ctx.fill()


def wet_streaks(canvas, box, count=10, alpha=0.25):
    """Water running down a wall: thin pale streaks."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    for _ in range(count):
        sx = x + rng.uniform(0, w)
        length = h * rng.uniform(0.2, 0.8)
        sy = y + rng.uniform(0, h - length)
        gradient = cairo.LinearGradient(0, sy, 0, sy + length)
        gradient.add_color_stop_rgba(0, *colour("moon", 0))
        gradient.add_color_stop_rgba(0.3, *colour("moon", alpha))
        gradient.add_color_stop_rgba(1, *colour("moon", 0))
        ctx.set_source(gradient)
        ctx.rectangle(sx, sy, rng.uniform(1.0, 2.5), length)
        ctx.fill()


def corridor(canvas, back, near_spring=70, far_spring=None, depth=6.0, wall_courses=12, wet=0.12,
             floor_tone="stone_dark", wall_tone="stone"):
    """A vaulted passage running straight away: walls, floor and vault meeting the back rectangle.

    back is (x0, y0, x1, y1), the far end of the passage; near_spring is the
    height on the picture's edges where the walls stop and the vault begins.
    Returns the far end's rectangle for whatever ends the passage.
    """
    w, h = canvas.width, canvas.height
    x0, y0, x1, y1 = back
    far_spring = y0 + (y1 - y0) * 0.25 if far_spring is None else far_spring
    paint.fill_rect(canvas.ctx, 0, 0, w, h, colour("night"))
    vertical = depth
    receding_blocks(canvas, (0, h), (0, near_spring), (x0, far_spring), (x0, y1), wall_courses, vertical,
                    tone=wall_tone)
    receding_blocks(canvas, (w, h), (w, near_spring), (x1, far_spring), (x1, y1), wall_courses, vertical,
                    tone=wall_tone)
    flagstones(canvas, (0, h), (w, h), (x1, y1), (x0, y1), depth=depth, tone=floor_tone, wet=wet)
    ctx = canvas.ctx
    polygon(ctx, [(0, near_spring), (0, 0), (w, 0), (w, near_spring), (x1, far_spring), (x1, y0), (x0, y0),
                  (x0, far_spring)])
    gradient = cairo.LinearGradient(0, 0, 0, far_spring)
    gradient.add_color_stop_rgba(0, *colour("night"))
    gradient.add_color_stop_rgba(1, *colour("shadow"))
    ctx.set_source(gradient)
    ctx.fill()
    vault_ribs(canvas, (0, near_spring), (w, near_spring), (x0, far_spring), (x1, far_spring),
               rise=near_spring + 40, depth=depth)
    return back


def finish(canvas, light=None, radius=420, strength=0.28, vignette=0.85, grain=0.05, centre=None):
    """One cold light, the heavy vignette and the grain every room ends with."""
    if light:
        paint.light_pool(canvas.ctx, light[0], light[1], radius, colour("moon"), strength)
    paint.vignette(canvas, vignette, centre)
    paint.grain(canvas, grain)


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def cylinder_gradient(x, w, dark="night", mid="steel", light_at=0.35):
    gradient = cairo.LinearGradient(x, 0, x + w, 0)
    gradient.add_color_stop_rgba(0, *colour(dark))
    gradient.add_color_stop_rgba(light_at, *colour(mid))
    gradient.add_color_stop_rgba(1, *colour(dark))
    return gradient


# --- things of the lower floor -------------------------------------------------

def pipe(ctx, points, thickness=14, tone="steel"):
    """A run of iron pipe, lit from above, with collars at its joints."""
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    polyline(ctx, points)
    ctx.set_source_rgba(*colour("night"))
    ctx.set_line_width(thickness + 4)
    ctx.stroke()
    polyline(ctx, points)
    ctx.set_source_rgba(*rgb(paint.PALETTE[tone]))
    ctx.set_line_width(thickness)
    ctx.stroke()
    polyline(ctx, [(x, y - thickness * 0.22) for x, y in points])
    ctx.set_source_rgba(*colour("steel_light", 0.45))
    ctx.set_line_width(thickness * 0.22)
    ctx.stroke()
    ctx.restore()


def polyline(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)


def barrel(canvas, x, y, w, h, lying=False):
    """An old barrel, its staves dark and swollen, two iron hoops."""
    ctx, rng = canvas.ctx, canvas.random
    bulge = w * 0.08
    ctx.save()
    ctx.move_to(x + bulge, y)
    ctx.curve_to(x - bulge * 0.5, y + h * 0.3, x - bulge * 0.5, y + h * 0.7, x + bulge, y + h)
    ctx.line_to(x + w - bulge, y + h)
    ctx.curve_to(x + w + bulge * 0.5, y + h * 0.7, x + w + bulge * 0.5, y + h * 0.3, x + w - bulge, y)
    ctx.close_path()
    ctx.clip_preserve()
    gradient = cairo.LinearGradient(x, 0, x + w, 0)
    wood = colour("wood")
    gradient.add_color_stop_rgba(0, *shade(wood, -0.12))
    gradient.add_color_stop_rgba(0.38, *shade(wood, 0.05))
    gradient.add_color_stop_rgba(1, *shade(wood, -0.15))
    ctx.set_source(gradient)
    ctx.fill()
    staves = 7
    for i in range(1, staves):
        sx = x + w * i / staves + rng.uniform(-1.5, 1.5)
        ctx.move_to(sx, y)
        ctx.curve_to(sx + (sx - x - w / 2) * 0.1, y + h / 3, sx + (sx - x - w / 2) * 0.1, y + 2 * h / 3, sx, y + h)
    ctx.set_source_rgba(*colour("night", 0.5))
    ctx.set_line_width(1.4)
    ctx.stroke()
    for band in (0.18, 0.82):
        paint.fill_rect(ctx, x - bulge, y + h * band - 5, w + 2 * bulge, 9, colour("stone_dark"))
        paint.fill_rect(ctx, x - bulge, y + h * band - 5, w + 2 * bulge, 2, colour("steel", 0.5))
    paint.grime(canvas, (x, y, w, h), stains=6, darkness=0.4)
    ctx.restore()
    # the top rim
    ellipse(ctx, x + w / 2, y + 2, w / 2 - bulge, 6)
    ctx.set_source_rgba(*shade(colour("wood"), -0.06))
    ctx.fill()


def iron_plate(ctx, box, tone="steel", rivets=True, rust=0.3, rng=None):
    """A plate of iron, darker below, riveted round its edge."""
    x, y, w, h = box
    paint.vertical_gradient(ctx, x, y, w, h, rgb(paint.PALETTE[tone]), colour("stone_dark"))
    if rust and rng:
        for _ in range(int(w * h / 1500) + 2):
            rx, ry = x + rng.uniform(0, w), y + rng.uniform(h * 0.3, h)
            ellipse(ctx, rx, ry, rng.uniform(2, 8), rng.uniform(4, 14))
            ctx.set_source_rgba(*colour("rust", rust * rng.uniform(0.4, 1)))
            ctx.fill()
    if rivets:
        step = 22
        for rx in _steps(x + 7, x + w - 7, step):
            for ry in (y + 7, y + h - 7):
                rivet(ctx, rx, ry)
        for ry in _steps(y + 7, y + h - 7, step):
            for rx in (x + 7, x + w - 7):
                rivet(ctx, rx, ry)


def _steps(a, b, step):
    count = max(1, int((b - a) / step))
    return [a + (b - a) * i / count for i in range(count + 1)]


def rivet(ctx, x, y, r=2.6):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("night", 0.7))
    ctx.fill()
    ctx.arc(x - r * 0.3, y - r * 0.3, r * 0.45, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("steel_light", 0.5))
    ctx.fill()


def grating(ctx, box, bars=8, thickness=6, tone="steel", frame=8):
    """A flat iron grating in the floor, seen from above: a frame and slots of black."""
    x, y, w, h = box
    paint.fill_rect(ctx, x, y, w, h, colour("night"))
    paint.fill_rect(ctx, x, y, w, frame, rgb(paint.PALETTE[tone]))
    paint.fill_rect(ctx, x, y + h - frame, w, frame, colour("stone_dark"))
    paint.fill_rect(ctx, x, y, frame, h, colour("stone_dark"))
    paint.fill_rect(ctx, x + w - frame, y, frame, h, colour("stone_dark"))
    for i in range(1, bars):
        bx = x + w * i / bars - thickness / 2
        paint.vertical_gradient(ctx, bx, y, thickness, h, rgb(paint.PALETTE[tone]), colour("stone_dark"))


def padlock(ctx, cx, top, size, tone="steel_light", shackle_open=False):
    """A padlock hanging from its shackle: the body below, the shackle above."""
    body_w, body_h = size, size * 0.8
    body_y = top + size * 0.55
    ctx.save()
    ctx.set_line_width(size * 0.14)
    ctx.set_source_rgba(*colour("steel"))
    lift = size * 0.25 if shackle_open else 0
    ctx.arc(cx, body_y - lift, size * 0.3, math.pi, 2 * math.pi)
    ctx.stroke()
    paint.rounded_rect(ctx, cx - body_w / 2, body_y, body_w, body_h, size * 0.12)
    gradient = cairo.LinearGradient(cx - body_w / 2, 0, cx + body_w / 2, 0)
    gradient.add_color_stop_rgba(0, *colour("steel"))
    gradient.add_color_stop_rgba(0.35, *colour(tone))
    gradient.add_color_stop_rgba(1, *colour("stone_dark"))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.arc(cx, body_y + body_h * 0.42, size * 0.09, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    ctx.rectangle(cx - size * 0.03, body_y + body_h * 0.45, size * 0.06, body_h * 0.25)
    ctx.fill()
    ctx.restore()


def lightning(ctx, rng, start, end, width=2.5, branches=3, alpha=0.95, jag=18):
    """A crackling arc of blue-white current from start to end, with side sparks."""
    points = [start]
    steps = 9
    for i in range(1, steps):
        t = i / steps
        points.append((start[0] + (end[0] - start[0]) * t + rng.uniform(-jag, jag),
                       start[1] + (end[1] - start[1]) * t + rng.uniform(-jag, jag)))
    points.append(end)
    for line_width, c in ((width * 4, colour("moon", alpha * 0.25)), (width * 2, colour("moon", alpha * 0.6)),
                          (width, colour("text", alpha))):
        polyline(ctx, points)
        ctx.set_line_width(line_width)
        ctx.set_source_rgba(*c)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    for _ in range(branches):
        p = points[rng.randrange(1, len(points) - 1)]
        angle = rng.uniform(0, 2 * math.pi)
        length = rng.uniform(15, 45)
        q = (p[0] + math.cos(angle) * length, p[1] + math.sin(angle) * length)
        polyline(ctx, [p, ((p[0] + q[0]) / 2 + rng.uniform(-6, 6), (p[1] + q[1]) / 2 + rng.uniform(-6, 6)), q])
        ctx.set_line_width(width * 0.7)
        ctx.set_source_rgba(*colour("mist", alpha * 0.8))
        ctx.stroke()


def water_surface(canvas, box, tone="night", ripples=30, shine=0.18):
    """Black water with faint ripple lines catching the light."""
    ctx, rng = canvas.ctx, canvas.random
    x, y, w, h = box
    paint.vertical_gradient(ctx, x, y, w, h, colour("shadow"), colour(tone))
    for _ in range(ripples):
        ry = y + h * rng.random() ** 1.3
        rx = x + rng.uniform(0, w)
        length = rng.uniform(20, 90) * (0.4 + (ry - y) / max(h, 1))
        ctx.move_to(rx - length / 2, ry)
        ctx.curve_to(rx - length / 4, ry - 2, rx + length / 4, ry + 2, rx + length / 2, ry)
        ctx.set_line_width(rng.uniform(0.8, 2.0))
        ctx.set_source_rgba(*colour("moon", shine * rng.uniform(0.4, 1.0)))
        ctx.stroke()


def seated_figure(ctx, cx, floor, height, alpha=0.9):
    """A prisoner sitting against the back wall, knees drawn up: a dim grey shape in the dark."""
    h = height
    ctx.save()
    paint.light_pool(ctx, cx, floor - h * 0.5, h * 0.7, colour("moon"), 0.08)
    dress = mix(colour("stone_light"), colour("stone"), 0.4)
    ctx.set_source_rgba(*dress[:3], alpha)
    ctx.move_to(cx - h * 0.24, floor)
    ctx.curve_to(cx - h * 0.28, floor - h * 0.45, cx - h * 0.2, floor - h * 0.72, cx, floor - h * 0.72)
    ctx.curve_to(cx + h * 0.2, floor - h * 0.72, cx + h * 0.3, floor - h * 0.45, cx + h * 0.3, floor)
    ctx.close_path()
    ctx.fill()
    ctx.set_source_rgba(*colour("steel", alpha * 0.8))      # knees drawn up, arms round them
    ellipse(ctx, cx + h * 0.04, floor - h * 0.34, h * 0.21, h * 0.13)
    ctx.fill()
    ctx.set_source_rgba(*colour("skin_shadow", alpha * 0.8))
    ellipse(ctx, cx, floor - h * 0.83, h * 0.1, h * 0.12)   # the face, bowed
    ctx.fill()
    ctx.set_source_rgba(*colour("night", alpha))            # hair falling forward
    ctx.move_to(cx - h * 0.12, floor - h * 0.8)
    ctx.curve_to(cx - h * 0.13, floor - h * 1.0, cx + h * 0.13, floor - h * 1.0, cx + h * 0.12, floor - h * 0.8)
    ctx.curve_to(cx + h * 0.14, floor - h * 0.66, cx + h * 0.06, floor - h * 0.62, cx + h * 0.05, floor - h * 0.74)
    ctx.curve_to(cx, floor - h * 0.9, cx - h * 0.06, floor - h * 0.8, cx - h * 0.12, floor - h * 0.66)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def tally(ctx, rng, x, y, groups, rows=1, size=14, alpha=0.45):
    """Tally marks scratched in fives."""
    ctx.save()
    ctx.set_source_rgba(*colour("mist", alpha))
    ctx.set_line_width(1.4)
    for r in range(rows):
        for g in range(groups):
            gx, gy = x + g * size * 1.2, y + r * size * 1.5
            for i in range(4):
                ctx.move_to(gx + i * size * 0.22 + rng.uniform(-0.6, 0.6), gy)
                ctx.line_to(gx + i * size * 0.22 + rng.uniform(-0.6, 0.6), gy + size)
            ctx.move_to(gx - size * 0.1, gy + size * 0.8)
            ctx.line_to(gx + size * 0.8, gy + size * 0.2)
    ctx.stroke()
    ctx.restore()


def lit_shape(ctx, box, strength=0.18):
    """`paint.lit` for a picture with a transparent ground: the light falls only on what is drawn."""
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h / 2, max(w, h) * 0.75
    m = colour("moon")
    gradient = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    gradient.add_color_stop_rgba(0, m[0], m[1], m[2], strength)
    gradient.add_color_stop_rgba(1, m[0], m[1], m[2], 0)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    ctx.set_source(gradient)
    ctx.paint()
    ctx.restore()


def door_wing(canvas, box, rng):
    """One wing of the great door: dark planks, iron bands studded with rivets."""
    ctx = canvas.ctx
    x, y, w, h = box
    planks = 4
    for i in range(planks):
        tone = shade(colour("wood"), rng.uniform(-0.04, 0.02))
        paint.vertical_gradient(ctx, x + i * w / planks + 1, y, w / planks - 2, h, tone, shade(tone, -0.08))
    for band in (0.12, 0.42, 0.72, 0.92):
        by = y + h * band
        paint.vertical_gradient(ctx, x, by - 9, w, 18, colour("steel"), colour("stone_dark"))
        for k in range(5):
            rivet(ctx, x + 8 + k * (w - 16) / 4, by, 3.2)
    paint.grime(canvas, box, stains=10, darkness=0.4)
