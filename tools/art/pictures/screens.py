"""The screens around the chapters: title, chapter cards, result, game over, completion and the gallery.

Each picture takes its size from the scene that shows it; buttons whose scene
sets a label over them carry no words of their own.
"""

import json
import math
import os
import random

import cairo

import paint
from pictures import _screens as kit

# picture: (scene file, tone of the plate, corner radius)
BUTTONS = {
    "Title/btn_start": ("Scenes/Title.json", "iron", 12),
    "Title/btn_stageselect": ("Scenes/Title.json", "iron", 12),
    "Title/btn_gallery": ("Scenes/Title.json", "iron", 12),
    "Title/btn_omake": ("Scenes/Title.json", "rust", 12),
    "Title/btn_menu": ("Scenes/Title.json", "iron", 10),
    "Title/btn_sannin": ("Scenes/Title.json", "iron", 10),
    "Title/btn_menu_item": ("Scenes/Title.json", "iron", 8),
    "Title/btn_popup": ("Scenes/Title.json", "iron", 8),
    "Result/btn_next": ("Scenes/Result.json", "iron", 12),
    "Result/btn_title": ("Scenes/Result.json", "iron", 12),
    "GameOver/btn_retry": ("Scenes/GameOver.json", "blood", 12),
    "GameOver/btn_title": ("Scenes/GameOver.json", "iron", 12),
    "Comp/btn_back": ("Scenes/Completion.json", "iron", 10),
    "Gallery/btn_back": ("Scenes/Gallery.json", "iron", 10),
}

# The three archive tickets: each is two pieces of one prisoner's writing, torn apart.
TICKETS = {
    1: ("悠子の日記", "diary"),
    2: ("菜摘のメモ", "notes"),
    3: ("カトレアの手紙", "letter"),
}

# The chapter cards, prologue first.
CHAPTERS = [
    ("序章", "終電のあと"),
    ("第一章", "独房"),
    ("第二章", "ネジと鉄格子"),
    ("第三章", "檻の外へ"),
    ("第四章", "三つの独房"),
    ("第五章", "三人の話"),
    ("第六章", "鍵と電線"),
    ("第七章", "最後の夜"),
]


def sprite_sizes(assets, scene):
    """Every picture a scene or template file shows, with the size its Sprite gives it."""
    with open(os.path.join(assets, scene), encoding="utf-8") as source:
        doc = json.load(source)
    sizes = {}

    def walk(node):
        if isinstance(node, dict):
            for component in node.get("components", []):
                if component.get("type") == "Sprite" and component.get("picture") and "size" in component:
                    sizes[component["picture"]] = tuple(component["size"][:2])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(doc)
    return sizes


def helper_files(assets):
    """The drawing code besides a module's own file, as inputs: a change to it redraws the pictures too."""
    return [os.path.relpath(os.path.abspath(file), assets) for file in (kit.__file__, __file__)]


def pictures(assets):
    helpers = helper_files(assets)
    shown = {}
    for scene in ("Scenes/Title.json", "Scenes/Result.json", "Scenes/GameOver.json", "Scenes/Completion.json",
                  "Scenes/Gallery.json"):
        for picture, size in sprite_sizes(assets, scene).items():
            shown[picture] = (scene, size)

    def picture(path, draw):
        scene, (w, h) = shown[path]
        return paint.Picture(path, w, h, draw, inputs=[scene] + helpers)

    made = [picture(path, _button_drawer(tone, radius)) for path, (_, tone, radius) in BUTTONS.items()]
    made += [
        picture("Title/title_bg", lambda canvas: kit.cell_wall(canvas)),
        paint.Atlas("Title/TitleComplete", lambda canvas, name, w, h: kit.cell_wall(canvas, dawn=True), assets,
                    helpers),
        picture("Title/stage_lock", _stage_lock),
        paint.Atlas("UI/StageTitle", _chapter_card, assets, helpers),
        picture("Result/result_bg", _result_bg),
        picture("GameOver/gameover_bg", _gameover_bg),
        picture("Comp/comp_bg", _comp_bg),
        picture("Comp/ticket_frame", _ticket_frame),
        picture("Gallery/gallery_bg", _gallery_bg),
        picture("Gallery/arrow_back", _arrow_plate),
        picture("Gallery/arrow_next", _arrow_plate),
        paint.Atlas("Gallery/GalleryParts", _gallery_part, assets, helpers),
    ]
    for number in TICKETS:
        for side in ("left", "right"):
            made.append(picture(f"Comp/ticket{number}_{side}", _ticket_drawer(number, side)))
    for number in range(1, 5):
        made.append(picture(f"Gallery/gallery_button{number}", _gallery_button_drawer(number)))
    return made


# --- buttons ------------------------------------------------------------------

def _button_drawer(tone, radius):
    def draw(canvas):
        w, h = canvas.width, canvas.height
        kit.plate(canvas, (0, 0, w, h), tone, radius, rivets=w > 150)
        paint.grain(canvas, 0.03)
        kit.require_dark_under_label(canvas, (w * 0.1, h * 0.25, w * 0.8, h * 0.5), f"button {w}x{h}")
    return draw


def _arrow_plate(canvas):
    """A round iron boss for the page arrows; the arrow itself is the scene's label."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    r = min(w, h) / 2 - 3
    ctx.set_source_rgba(*paint.colour("night"))
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    ctx.fill()
    gradient = cairo.RadialGradient(w * 0.4, h * 0.3, 0, w / 2, h / 2, r)
    gradient.add_color_stop_rgba(0, *paint.colour("stone_light"))
    gradient.add_color_stop_rgba(0.5, *paint.colour("stone"))
    gradient.add_color_stop_rgba(1, *paint.colour("shadow"))
    ctx.set_source(gradient)
    ctx.arc(w / 2, h / 2, r - 4, 0, 2 * math.pi)
    ctx.fill()
    for k in range(6):
        angle = k * math.pi / 3 + math.pi / 6
        kit.rivet(ctx, w / 2 + (r - 10) * math.cos(angle), h / 2 + (r - 10) * math.sin(angle), 3)
    paint.grain(canvas, 0.03)
    kit.require_dark_under_label(canvas, (w * 0.3, h * 0.3, w * 0.4, h * 0.4), "gallery arrow")


def _stage_lock(canvas):
    w, h = canvas.width, canvas.height
    kit.padlock(canvas.ctx, w / 2, h * 0.6, w * 0.6)
    paint.grain(canvas, 0.03)


# --- chapter cards --------------------------------------------------------------

def _chapter_card(canvas, name, w, h):
    """A card per chapter, over the black of the chapter's opening: its number, then its name."""
    ctx, rng = canvas.ctx, canvas.random
    number, title = CHAPTERS[int(name[len("stagetitle"):])]
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w * 0.55, h * 0.5)
    glow = paint.colour("moon")
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    gradient.add_color_stop_rgba(0, glow[0], glow[1], glow[2], 0.10)
    gradient.add_color_stop_rgba(1, glow[0], glow[1], glow[2], 0)
    ctx.set_source(gradient)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    kit.require_contrast(paint.colour("text_dim"), paint.colour("stone_dark"), "chapter number")
    kit.require_contrast(paint.colour("text"), paint.colour("stone_dark"), "chapter name")
    kit.lettering(canvas, number, w / 2, h * 0.34, 26, paint.colour("text_dim"), paint.colour("steel_light"),
                  spacing=10)
    ctx.set_source_rgba(*paint.colour("blood_light", 0.8))
    ctx.set_line_width(2)
    paint.wobbly_line(ctx, [(w * 0.3, h * 0.46), (w * 0.5, h * 0.45), (w * 0.7, h * 0.47)], rng, 1.5)
    ctx.stroke()
    kit.lettering(canvas, title, w / 2, h * 0.86, 46, paint.colour("text"), paint.colour("mist"),
                  outline=paint.colour("night"), wear=0.5, spacing=4)


# --- backgrounds ----------------------------------------------------------------

def _result_bg(canvas):
    """Another night survived: the wall where the days are scratched, in the window's light."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    paint.stone_wall(canvas, (0, 0, w, h), block=(70, 40), tone="stone")
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.5))
    for row in range(4):
        kit.tally(ctx, rng, 60 + row * 18, 560 + row * 72, 3)
        kit.tally(ctx, rng, 430 - row * 10, 980 + (row % 2) * 40 - row * 6, 1)
    # the bars of the window fall as shadows across the wall
    ctx.save()
    ctx.set_source_rgba(*paint.colour("night", 0.35))
    for i in range(5):
        x = 120 + i * 95
        ctx.move_to(x, 0)
        ctx.line_to(x + 26, 0)
        ctx.line_to(x + 26 + 240, h)
        ctx.line_to(x + 240, h)
        ctx.close_path()
        ctx.fill()
    ctx.restore()
    paint.light_pool(ctx, w * 0.55, h * 0.28, w * 0.8, paint.colour("moon"), 0.22)
    paint.vignette(canvas, strength=0.9, centre=(w * 0.55, h * 0.32), reach=0.85)
    paint.grain(canvas, 0.045)


def _gameover_bg(canvas):
    """The cell floor after it is over: bars' shadows and the blood spreading under them."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    paint.stone_floor(canvas, (0, 0, w, h), tone="stone")
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.45))
    _blood_pool(ctx, rng, w * 0.56, h * 0.56, 260)
    for _ in range(26):
        x, y = rng.uniform(0, w), rng.uniform(h * 0.55, h)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.0, 0.55)
        ctx.set_source_rgba(*paint.colour("blood", rng.uniform(0.4, 0.8)))
        ctx.arc(0, 0, rng.uniform(2, 7), 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()
    ctx.save()
    ctx.set_source_rgba(*paint.colour("night", 0.4))
    for i in range(7):
        x = -200 + i * 120
        ctx.move_to(x, 0)
        ctx.line_to(x + 34, 0)
        ctx.line_to(x + 34 + 300, h)
        ctx.line_to(x + 300, h)
        ctx.close_path()
        ctx.fill()
    ctx.restore()
    paint.vignette(canvas, strength=0.95, centre=(w / 2, h * 0.6), reach=0.85)
    paint.grain(canvas, 0.03)


def _blood_pool(ctx, rng, cx, cy, radius):
    """A pool on the flagstones, seen at a slant: spills and runs, near black where it is deep."""
    blood = paint.colour("blood")
    ctx.save()
    ctx.push_group()
    ctx.set_source_rgba(1, 1, 1, 1)
    for _ in range(22):
        bx = cx + rng.gauss(0, 0.3) * radius
        by = cy + rng.gauss(0, 0.07) * radius
        r = radius * rng.uniform(0.08, 0.3)
        _ellipse(ctx, bx, by, r, r * 0.42, rng.uniform(-0.15, 0.15))
    mask = ctx.pop_group()
    deep = cairo.RadialGradient(cx, cy, 0, cx, cy, radius)
    deep.add_color_stop_rgba(0, blood[0] * 0.35, blood[1] * 0.3, blood[2] * 0.3, 0.97)
    deep.add_color_stop_rgba(0.5, blood[0] * 0.55, blood[1] * 0.5, blood[2] * 0.5, 0.95)
    deep.add_color_stop_rgba(1, blood[0] * 0.8, blood[1] * 0.7, blood[2] * 0.7, 0.9)
    ctx.set_source(deep)
    ctx.mask(mask)
    # the one cold light caught on its wet surface
    moon = paint.colour("moon")
    sx, sy = cx - radius * 0.2, cy - radius * 0.06
    ctx.translate(sx, sy)
    ctx.scale(1.0, 0.3)
    shine = cairo.RadialGradient(0, 0, 0, 0, 0, radius * 0.25)
    shine.add_color_stop_rgba(0, moon[0], moon[1], moon[2], 0.14)
    shine.add_color_stop_rgba(1, moon[0], moon[1], moon[2], 0)
    ctx.set_source(shine)
    ctx.arc(0, 0, radius * 0.25, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def _ellipse(ctx, x, y, rx, ry, angle):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()


def _between(a, b):
    return (a[0] + b[0]) / 2, (a[1] + b[1]) / 2


def _comp_bg(canvas):
    """The board the mementos are pinned to: old planks in the dark."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    planks = 6
    for i in range(planks):
        shade = rng.uniform(-0.025, 0.02)
        wood = paint.colour("wood")
        ctx.set_source_rgba(wood[0] * 0.7 + shade, wood[1] * 0.7 + shade, wood[2] * 0.75 + shade, 1)
        ctx.rectangle(i * w / planks + 1, 0, w / planks - 2, h)
        ctx.fill()
        for _ in range(18):
            y = rng.uniform(0, h)
            ctx.set_source_rgba(*paint.colour("night", rng.uniform(0.15, 0.35)))
            ctx.set_line_width(rng.uniform(0.6, 1.4))
            ctx.move_to(i * w / planks + 4, y)
            ctx.curve_to(i * w / planks + w / planks * 0.3, y + rng.uniform(-8, 8),
                         i * w / planks + w / planks * 0.6, y + rng.uniform(-8, 8), (i + 1) * w / planks - 4, y)
            ctx.stroke()
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.35))
    # the top stays dark under the counters
    paint.vertical_gradient(ctx, 0, 0, w, h * 0.25, paint.colour("night", 0.7), paint.colour("night", 0.0))
    paint.grime(canvas, (0, 0, w, h), stains=30, darkness=0.35)
    paint.light_pool(ctx, w * 0.5, h * 0.55, w * 0.9, paint.colour("moon"), 0.12)
    paint.vignette(canvas, strength=0.9, centre=(w / 2, h * 0.55), reach=0.8)
    paint.grain(canvas, 0.045)
    kit.require_dark_under_label(canvas, (80, 90, 480, 160), "the completion counters")


def _gallery_bg(canvas):
    """A dark vault with an arch on either side, lit from above the pages."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    paint.stone_wall(canvas, (0, 0, w, h), block=(90, 48), tone="stone_dark")
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.55))
    for x in (-40, w - 60):
        paint.fill_rect(ctx, x, h * 0.15, 100, h * 0.75, paint.colour("night", 0.8))
        ctx.set_source_rgba(*paint.colour("night", 0.8))
        ctx.arc(x + 50, h * 0.15, 50, math.pi, 2 * math.pi)
        ctx.fill()
    paint.light_pool(ctx, w / 2, h * 0.2, w * 0.8, paint.colour("moon"), 0.12)
    paint.vignette(canvas, strength=0.9, centre=(w / 2, h * 0.4), reach=0.8)
    paint.grain(canvas, 0.045)
    kit.require_dark_under_label(canvas, (40, 148, 560, 80), "the gallery's names")


# --- the completion tickets -----------------------------------------------------

def _ticket_frame(canvas):
    """The empty place of a ticket: a recess in the board with four pins waiting."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    paint.rounded_rect(ctx, 2, 2, w - 4, h - 4, 8)
    ctx.set_source_rgba(*paint.colour("night", 0.75))
    ctx.fill()
    paint.rounded_rect(ctx, 8, 8, w - 16, h - 16, 6)
    ctx.set_source_rgba(*paint.colour("shadow", 0.9))
    ctx.fill()
    ctx.set_source_rgba(*paint.colour("stone", 0.8))
    ctx.set_line_width(2)
    paint.wobbly_line(ctx, [(w / 2, 14), (w / 2 + 4, h / 2), (w / 2 - 3, h - 14)], canvas.random, 3)
    ctx.stroke()
    for x in (24, w - 24):
        for y in (22, h - 22):
            kit.rivet(ctx, x, y, 4)
    paint.grain(canvas, 0.03)


def _ticket_drawer(number, side):
    def draw(canvas):
        _ticket_half(canvas, number, side)
    return draw


def _ticket_half(canvas, number, side):
    """Half of a prisoner's paper, torn down the middle: the tear of the left half meets the right's."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    title, kind = TICKETS[number]
    tear = _tear(number, h)
    ctx.save()
    if side == "left":
        ctx.move_to(4, 6)
        for y, dx in tear:
            ctx.line_to(w - 6 - dx, y)
        ctx.line_to(4, h - 6)
    else:
        ctx.move_to(w - 4, 6)
        for y, dx in tear:
            ctx.line_to(6 - dx + 8, y)
        ctx.line_to(w - 4, h - 6)
    ctx.close_path()
    path = ctx.copy_path()
    ctx.set_source_rgba(*paint.colour("night", 0.6))
    ctx.save()
    ctx.translate(3, 4)
    ctx.append_path(path)
    ctx.fill()
    ctx.restore()
    ctx.append_path(path)
    ctx.clip()
    paper = paint.colour("paper")
    paint.vertical_gradient(ctx, 0, 0, w, h, paper, (paper[0] * 0.82, paper[1] * 0.8, paper[2] * 0.74, 1))
    _paper_marks(ctx, canvas.random, w, h, kind)
    paint.grime(canvas, (0, 0, w, h), stains=10, darkness=0.18)
    ink = paint.colour("stone_dark")
    kit.require_contrast(ink, (paper[0] * 0.82, paper[1] * 0.8, paper[2] * 0.74, 1), "ticket writing")
    margin = 22
    x = margin if side == "left" else w - margin
    align = "left" if side == "left" else "right"
    paint.text(ctx, title, x, 40, 22, ink, align=align)
    paint.text(ctx, "その一" if side == "left" else "その二", x, h - 22, 20, ink, align=align, bold=False)
    ctx.restore()
    paint.grain(canvas, 0.03)


def _tear(number, h):
    """The same ragged line for both halves of a ticket."""
    rng = random.Random(f"ticket{number}")
    points, y = [], 6.0
    while y < h - 6:
        points.append((y, rng.uniform(0, 10)))
        y += rng.uniform(6, 14)
    points.append((h - 6, rng.uniform(0, 10)))
    return points


def _paper_marks(ctx, rng, w, h, kind):
    """What is on the paper besides its title: ruled lines, a squared grid, or a letter's lines."""
    ink = paint.colour("stone", 0.55)
    if kind == "notes":
        ctx.set_source_rgba(*paint.colour("steel", 0.25))
        ctx.set_line_width(1)
        for x in range(0, int(w), 14):
            ctx.move_to(x, 0)
            ctx.line_to(x, h)
        for y in range(0, int(h), 14):
            ctx.move_to(0, y)
            ctx.line_to(w, y)
        ctx.stroke()
    elif kind == "diary":
        ctx.set_source_rgba(*paint.colour("steel", 0.35))
        ctx.set_line_width(1)
        for y in range(56, int(h) - 30, 18):
            ctx.move_to(0, y)
            ctx.line_to(w, y)
        ctx.stroke()
    ctx.set_source_rgba(*ink)
    ctx.set_line_width(1.3)
    for y in range(64, int(h) - 40, 18):
        x = rng.uniform(18, 30)
        while x < w - 30:
            step = rng.uniform(8, 22)
            points = [(x, y), (x + step * 0.5, y - rng.uniform(1, 5)), (x + step, y + rng.uniform(-1, 2))]
            paint.wobbly_line(ctx, points, rng, 1.5)
            x += step + rng.uniform(3, 8)
        ctx.stroke()


# --- the gallery's buttons and locks ------------------------------------------

GALLERY_MOTIFS = {1: "bars", 2: "flame", 3: "window", 4: "figure"}
# the page's name label reaches this far into the top of its lock
PAGE_NAME_CLEAR = 44


def _gallery_button_drawer(number):
    def draw(canvas):
        w, h = canvas.width, canvas.height
        _frame(canvas, w, h)
        _motif(canvas, GALLERY_MOTIFS[number], w, h)
        paint.grain(canvas, 0.035)
        kit.require_dark_under_label(canvas, (10, h * 0.38, w - 20, h * 0.24), f"gallery button {number}")
    return draw


def _frame(canvas, w, h):
    """A picture frame of dark wood round a black canvas."""
    ctx = canvas.ctx
    paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night"))
    border = 16
    paint.vertical_gradient(ctx, 2, 2, w - 4, h - 4, paint.colour("wood"), paint.colour("shadow"))
    paint.fill_rect(ctx, border, border, w - 2 * border, h - 2 * border, paint.colour("night"))
    paint.vertical_gradient(ctx, border + 4, border + 4, w - 2 * border - 8, h - 2 * border - 8,
                            paint.colour("shadow"), paint.colour("night"))
    ctx.set_source_rgba(*paint.colour("steel_light", 0.25))
    ctx.set_line_width(1.5)
    ctx.move_to(3, 3)
    ctx.line_to(w - 3, 3)
    ctx.stroke()


def _motif(canvas, motif, w, h):
    """A dim hint of what each button opens, kept well under the label."""
    ctx = canvas.ctx
    cx, cy = w / 2, h / 2
    dim = paint.colour("stone_dark")
    ctx.save()
    ctx.rectangle(22, 22, w - 44, h - 44)
    ctx.clip()
    if motif == "bars":
        paint.bars(ctx, (30, 22, w - 60, h - 44), 5, thickness=9, tone="stone", cross=1)
    elif motif == "flame":
        ctx.set_source_rgba(*dim)
        ctx.rectangle(cx - 40, cy + 30, 80, 14)
        ctx.fill()
        paint.light_pool(ctx, cx, cy + 10, 70, paint.colour("stone_light"), 0.35)
        ctx.set_source_rgba(*paint.colour("stone", 0.9))
        ctx.move_to(cx, cy - 50)
        ctx.curve_to(cx + 26, cy - 10, cx + 20, cy + 28, cx, cy + 30)
        ctx.curve_to(cx - 20, cy + 28, cx - 26, cy - 10, cx, cy - 50)
        ctx.fill()
    elif motif == "window":
        paint.fill_rect(ctx, cx - 40, 40, 80, 60, paint.colour("stone"))
        paint.bars(ctx, (cx - 40, 40, 80, 60), 3, thickness=7, tone="stone_dark", cross=0)
        ctx.move_to(cx - 40, 100)
        ctx.line_to(cx + 40, 100)
        ctx.line_to(cx + 80, h - 22)
        ctx.line_to(cx - 60, h - 22)
        ctx.close_path()
        ctx.set_source_rgba(*paint.colour("stone", 0.35))
        ctx.fill()
    else:
        ctx.set_source_rgba(*paint.colour("stone", 0.9))
        ctx.arc(cx, cy - 42, 30, 0, 2 * math.pi)
        ctx.fill()
        ctx.move_to(cx - 70, h - 22)
        ctx.curve_to(cx - 60, cy + 10, cx - 30, cy - 10, cx, cy - 10)
        ctx.curve_to(cx + 30, cy - 10, cx + 60, cy + 10, cx + 70, h - 22)
        ctx.close_path()
        ctx.fill()
    ctx.restore()


def _gallery_part(canvas, name, w, h):
    """The locks laid over what is not open yet; the scene writes "LOCK" over their middle."""
    ctx = canvas.ctx
    ctx.set_source_rgba(*paint.colour("night", 0.93))
    paint.rounded_rect(ctx, 0, 0, w, h, 12)
    ctx.fill()
    if name == "gallery_page_rock":
        paint.stone_wall(canvas, (0, 0, w, h), block=(80, 44), tone="stone_dark")
        paint.fill_rect(ctx, 0, 0, w, h, paint.colour("night", 0.7))
        kit.chain(ctx, 20, 40, w - 20, h * 0.55, 26)
        kit.chain(ctx, w - 20, 40, 20, h * 0.55, 26)
        kit.padlock(ctx, w / 2, h * 0.27, 110)
        kit.dark_edges(ctx, w, h, 0.8, 0.6)
        # the page's name, above the middle of its top edge, stays readable
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        fade = cairo.LinearGradient(0, 0, 0, PAGE_NAME_CLEAR + 30)
        fade.add_color_stop_rgba(0, 0, 0, 0, 1)
        fade.add_color_stop_rgba(PAGE_NAME_CLEAR / (PAGE_NAME_CLEAR + 30), 0, 0, 0, 1)
        fade.add_color_stop_rgba(1, 0, 0, 0, 0)
        ctx.set_source(fade)
        ctx.rectangle(0, 0, w, PAGE_NAME_CLEAR + 30)
        ctx.fill()
        ctx.restore()
    else:
        ctx.set_source_rgba(*paint.colour("shadow"))
        paint.rounded_rect(ctx, 16, 16, w - 32, h - 32, 6)
        ctx.fill()
        kit.padlock(ctx, w / 2, h * 0.25, 64, shackle_open=name.endswith("rock2"))
        if name.endswith("rock2"):
            _small_key(ctx, w * 0.5, h * 0.78)
        kit.dark_edges(ctx, w, h, 0.6, 0.5)
    kit.require_dark_under_label(canvas, (w * 0.2, h / 2 - 22, w * 0.6, 44), name)


def _small_key(ctx, cx, cy):
    """The key that is still to be found: drawn dim below the lock."""
    ctx.save()
    ctx.set_source_rgba(*paint.colour("steel", 0.8))
    ctx.set_line_width(5)
    ctx.arc(cx - 30, cy, 12, 0, 2 * math.pi)
    ctx.stroke()
    ctx.rectangle(cx - 18, cy - 3, 56, 6)
    ctx.fill()
    ctx.rectangle(cx + 26, cy, 6, 12)
    ctx.rectangle(cx + 34, cy, 5, 9)
    ctx.fill()
    ctx.restore()
