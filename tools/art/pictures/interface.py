"""The in-game interface: talk window, footer, item box, gauge, pop-ups, buttons and messages.

Pictures the game puts a label over (every pop-up button, the pop-up frames)
carry no text of their own; the ones it shows alone (skip, rest, the messages,
the help pages, the location plates) carry theirs, set in the game's font.
"""

import math

import cairo

import paint
from paint import colour
from pictures import _frames as frames

TEXT = colour("text")
DIM = colour("text_dim")
OUTLINE = colour("night", 0.9)


# --- UI/Common -------------------------------------------------------------------

def draw_tap(canvas, w, h):
    """The "go on" mark at the foot of the talk window: a small pale arrowhead."""
    ctx = canvas.ctx
    frames.glow(ctx, w * 0.72, h / 2, h / 2 - 1, colour("moon"), 0.3)
    ctx.move_to(w * 0.72 - 13, h / 2 - 8)
    ctx.line_to(w * 0.72 + 13, h / 2 - 8)
    ctx.line_to(w * 0.72, h / 2 + 10)
    ctx.close_path()
    ctx.set_source_rgba(*colour("mist"))
    ctx.fill()


def draw_play_zoomback(canvas, w, h):
    """The same place during a close-up's talk: a small turn-back arrow."""
    ctx = canvas.ctx
    cx, cy = w * 0.72, h / 2
    frames.glow(ctx, cx, cy, h / 2 - 1, colour("moon"), 0.3)
    ctx.set_source_rgba(*colour("mist"))
    ctx.set_line_width(4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(cx, cy + 2, 10, math.pi * 1.05, math.pi * 2.2)
    ctx.stroke()
    ctx.move_to(cx - 17, cy - 2)
    ctx.line_to(cx - 8, cy - 9)
    ctx.line_to(cx - 5, cy + 3)
    ctx.close_path()
    ctx.fill()


def draw_skip(canvas, w, h):
    ctx = canvas.ctx
    frames.button_plate(canvas, (0, 0, w, h), radius=10)
    frames.label_text(ctx, "スキップ", (6, 0, w - 30, h - 4), 19, TEXT)
    frames.chevron(ctx, w - 17, (h - 4) / 2, 12, "right", colour("moon"), 3)


def draw_key(canvas, w, h, armed):
    ctx = canvas.ctx
    if armed:
        frames.glow(ctx, w / 2, h / 2, w * 0.5, colour("moon"), 0.8)
    frames.plate(ctx, (6, 6, w - 12, h - 12), 14, colour("stone", 0.85), colour("night", 0.9),
                 edge=colour("moon" if armed else "steel", 0.9), edge_width=3 if armed else 2)
    frames.key_path(ctx, w / 2, h / 2, w * 0.66, canvas.random)
    gradient = cairo.LinearGradient(0, h * 0.25, 0, h * 0.75)
    gradient.add_color_stop_rgba(0, *colour("mist" if armed else "steel_light"))
    gradient.add_color_stop_rgba(1, *colour("steel" if armed else "stone_light"))
    ctx.set_source(gradient)
    ctx.fill()
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_window_back(canvas, w, h):
    """Behind the text when the frame is off: a dark veil, denser in the middle."""
    ctx = canvas.ctx
    paint.rounded_rect(ctx, 0, 0, w, h, 14)
    ctx.set_source_rgba(*colour("night", 0.86))
    ctx.fill()


def draw_window_frame(canvas, w, h):
    """The talk window: riveted iron round a plain dark centre for the lines."""
    frames.iron_panel(canvas, (0, 0, w, h), radius=14, fill_alpha=0.94)
    frames.grain_box(canvas, (0, 0, w, h), 0.025)


def draw_name_back(canvas, w, h):
    """The name plate on the window's top edge."""
    ctx = canvas.ctx
    frames.plate(ctx, (0, 0, w, h), 8, colour("stone"), colour("shadow"), edge=colour("steel_light", 0.8),
                 edge_width=2, highlight=0.12)
    for x in (12, w - 12):
        frames.rivet(ctx, x, h / 2, 3)
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_footer(canvas, w, h):
    """The bar under the room: a heavy iron beam with a lit top edge."""
    ctx = canvas.ctx
    paint.vertical_gradient(ctx, 0, 0, w, h, colour("stone_dark"), colour("night"))
    paint.fill_rect(ctx, 0, 0, w, 3, colour("steel", 0.9))
    paint.fill_rect(ctx, 0, 3, w, 2, colour("night", 0.9))
    paint.fill_rect(ctx, 0, h - 3, w, 3, colour("night"))
    for x in range(20, w, 100):
        frames.rivet(ctx, x, 14, 3)
    frames.scratches(ctx, canvas.random, (0, 8, w, h - 10), 30, colour("steel_light"))
    canvas.random.random()
    frames.grain_box(canvas, (0, 0, w, h), 0.035)


def draw_footer_arrow(canvas, w, h, direction):
    """A round iron boss with a pale arrowhead: the way to the next room."""
    ctx = canvas.ctx
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 6
    ctx.arc(cx, cy + 3, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("night", 0.8))
    ctx.fill()
    gradient = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r)
    gradient.add_color_stop_rgba(0, *colour("stone_light"))
    gradient.add_color_stop_rgba(1, *colour("stone_dark"))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour("steel_light", 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    frames.chevron(ctx, cx + (-3 if direction == "left" else 3), cy, r * 0.9, direction, colour("mist"), 7)
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_zoom_back(canvas, w, h):
    """Leaves a close-up of the room: a plate with a down arrow and its word."""
    ctx = canvas.ctx
    frames.button_plate(canvas, (10, 12, w - 20, h - 24), radius=14)
    frames.chevron(ctx, 58, h / 2 - 2, 22, "down", colour("moon"), 5)
    frames.label_text(ctx, "もどる", (80, 12, w - 110, h - 28), 30, TEXT)


def draw_rest(canvas, w, h):
    """Lie low: closed eyes over the word."""
    ctx = canvas.ctx
    frames.button_plate(canvas, (0, 0, w, h), radius=12)
    ctx.set_source_rgba(*colour("moon"))
    ctx.set_line_width(3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for cx in (w / 2 - 14, w / 2 + 14):
        ctx.arc_negative(cx, 18, 9, math.pi * 0.95, math.pi * 0.05)
        ctx.stroke()
    frames.label_text(ctx, "やり過ごす", (4, 34, w - 8, h - 40), 20, TEXT)


def draw_video(canvas, w, h):
    """Calm down by watching a video: a play mark over the word."""
    ctx = canvas.ctx
    frames.button_plate(canvas, (0, 0, w, h), radius=12)
    frames.plate(ctx, (w / 2 - 20, 8, 40, 26), 5, colour("stone_light"), colour("stone_dark"), highlight=0)
    ctx.move_to(w / 2 - 6, 13)
    ctx.line_to(w / 2 + 9, 21)
    ctx.line_to(w / 2 - 6, 29)
    ctx.close_path()
    ctx.set_source_rgba(*colour("mist"))
    ctx.fill()
    frames.label_text(ctx, "動画で回復", (4, 34, w - 8, h - 40), 20, TEXT)


def draw_gauge_frame(canvas, w, h):
    ctx = canvas.ctx
    frames.plate(ctx, (0, 0, w, h), h / 2, colour("steel"), colour("stone_dark"), highlight=0.15)
    paint.rounded_rect(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2)
    ctx.set_source_rgba(*colour("night"))
    ctx.fill()
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_gauge_fill(canvas, w, h):
    """Fear: blood red, brightest along its top; it is cut off from the right as it drains."""
    ctx = canvas.ctx
    paint.rounded_rect(ctx, 0, 0, w, h, h / 2)
    gradient = cairo.LinearGradient(0, 0, 0, h)
    gradient.add_color_stop_rgba(0, *colour("blood_light"))
    gradient.add_color_stop_rgba(0.55, *colour("blood"))
    gradient.add_color_stop_rgba(1, 0.3, 0.03, 0.03, 1)
    ctx.set_source(gradient)
    ctx.fill()
    paint.fill_rect(ctx, h / 2, 4, w - h, 2, (1, 0.55, 0.5, 0.35))
    frames.grain_box(canvas, (0, 0, w, h), 0.04)


def draw_heart(canvas, w, h):
    ctx = canvas.ctx
    frames.glow(ctx, w / 2, h / 2, w * 0.5, colour("blood_light"), 0.3)
    frames.heart_path(ctx, w / 2, h / 2 + 2, w * 0.78)
    gradient = cairo.RadialGradient(w * 0.38, h * 0.35, 1, w / 2, h / 2, w * 0.5)
    gradient.add_color_stop_rgba(0, *colour("blood_light"))
    gradient.add_color_stop_rgba(1, *colour("blood"))
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour("night", 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.arc(w * 0.36, h * 0.36, 4, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 0.7, 0.65, 0.45)
    ctx.fill()


def draw_exp_tika(canvas, w, h):
    """A fright: a jagged burst with an exclamation mark."""
    ctx, rng = canvas.ctx, canvas.random
    cx, cy = w / 2, h / 2
    points = 12
    for i in range(points * 2):
        r = (w * 0.48 if i % 2 == 0 else w * 0.3) * rng.uniform(0.9, 1.0)
        angle = math.pi * i / points - math.pi / 2
        (ctx.move_to if i == 0 else ctx.line_to)(cx + math.cos(angle) * r, cy + math.sin(angle) * r)
    ctx.close_path()
    ctx.set_source_rgba(*colour("blood"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour("blood_light"))
    ctx.set_line_width(2)
    ctx.stroke()
    frames.label_text(ctx, "！", (0, 0, w, h), 30, colour("text"), outline=colour("night", 0.8))


def draw_slot(canvas, w, h):
    """A hollow in the stone where an item rests."""
    ctx = canvas.ctx
    frames.plate(ctx, (0, 0, w, h), 10, colour("night"), colour("stone_dark"), edge=colour("steel", 0.7),
                 edge_width=2, highlight=0)
    inner = cairo.LinearGradient(0, 4, 0, 24)
    inner.add_color_stop_rgba(0, *colour("night", 0.9))
    inner.add_color_stop_rgba(1, *colour("night", 0))
    ctx.set_source(inner)
    ctx.rectangle(4, 4, w - 8, 20)
    ctx.fill()
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_choice_mark(canvas, w, h):
    """The chosen item: a pale glowing ring at the slot's edge, the icon left clear."""
    ctx = canvas.ctx
    moon = colour("mist")
    # the icon covers all but the outer few pixels: the ring lives there
    for inset, width, alpha in ((2, 4, 0.45), (3.5, 3, 1.0)):
        paint.rounded_rect(ctx, inset, inset, w - 2 * inset, h - 2 * inset, 12)
        ctx.set_source_rgba(moon[0], moon[1], moon[2], alpha)
        ctx.set_line_width(width)
        ctx.stroke()


def draw_banner_frame(canvas, w, h):
    """Round the banner at the foot of the screen: plain night with an iron edge."""
    ctx = canvas.ctx
    paint.fill_rect(ctx, 0, 0, w, h, colour("night"))
    paint.fill_rect(ctx, 0, 0, w, 4, colour("stone"))
    paint.fill_rect(ctx, 0, 4, w, 2, colour("shadow"))
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


def draw_mask(canvas, w, h):
    paint.fill_rect(canvas.ctx, 0, 0, w, h, colour("night", 0.6))


COMMON_SPRITES = {
    "tap": draw_tap,
    "play_zoomback": draw_play_zoomback,
    "skip": draw_skip,
    "key1": lambda c, w, h: draw_key(c, w, h, False),
    "key2": lambda c, w, h: draw_key(c, w, h, True),
    "window_back": draw_window_back,
    "window_frame": draw_window_frame,
    "name_back": draw_name_back,
    "footer": draw_footer,
    "footer_prev": lambda c, w, h: draw_footer_arrow(c, w, h, "left"),
    "footer_next": lambda c, w, h: draw_footer_arrow(c, w, h, "right"),
    "zoom_back": draw_zoom_back,
    "rest": draw_rest,
    "video": draw_video,
    "gauge_frame": draw_gauge_frame,
    "gauge_fill": draw_gauge_fill,
    "heart": draw_heart,
    "exp_tika": draw_exp_tika,
    "slot": draw_slot,
    "choice_mark": draw_choice_mark,
    "banner_frame": draw_banner_frame,
    "mask": draw_mask,
}


def draw_common(canvas, name, w, h):
    COMMON_SPRITES[name](canvas, w, h)


# --- UI/Spot: the name of the place, in the middle of the footer ------------------

PLACES = {
    "spot01_02": "独房",
    "spot03_04": "階段下の通路",
    "spot05": "番犬の寝床",
    "spot06": "鉄の扉",
    "spot07": "灯火の通路",
    "spot08": "下層の広間",
    "spot09_10_11": "下層の回廊",
    "spot12": "大扉",
    "spot13": "焼却炉",
    "spot14_15_16": "囚われの牢",
}


def draw_spot(canvas, name, w, h):
    """An engraved iron plate with the place's name."""
    ctx = canvas.ctx
    frames.plate(ctx, (6, 10, w - 12, h - 20), 8, colour("stone"), colour("shadow"),
                 edge=colour("steel", 0.9), edge_width=2, highlight=0.1)
    for x in (20, w - 20):
        frames.rivet(ctx, x, h / 2, 3.5)
    frames.label_text(ctx, PLACES[name], (34, 10, w - 68, h - 20), 28, TEXT, outline=OUTLINE)
    frames.grain_box(canvas, (0, 0, w, h), 0.03)


# --- Common/: pop-up frames and buttons (the game sets their labels) ---------------

def draw_popup_frame(canvas):
    """Every pop-up's window, and the question answers' plates: plain centre, detail at the edges."""
    w, h = canvas.width, canvas.height
    frames.iron_panel(canvas, (0, 0, w, h), radius=16, fill_alpha=0.96)
    paint.vignette(canvas, strength=0.25, centre=(w / 2, h / 2), reach=0.4)
    frames.grain_box(canvas, (0, 0, w, h), 0.025)


def draw_menu_frame(canvas):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    frames.iron_panel(canvas, (0, 0, w, h), radius=18, fill_alpha=0.97)
    # a rule under the menu's title
    ctx.set_source_rgba(*colour("steel", 0.7))
    ctx.set_line_width(2)
    paint.wobbly_line(ctx, [(60, 110), (w / 2, 111), (w - 60, 110)], canvas.random, 0.6)
    ctx.stroke()
    frames.grain_box(canvas, (0, 0, w, h), 0.025)


def button(tone="steel", edge="steel_light"):
    def draw(canvas):
        frames.button_plate(canvas, (0, 0, canvas.width, canvas.height), tone=tone, edge=edge)
    return draw


def draw_btn_batu(canvas):
    """The round close button; the game sets its "×" over it."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    cx, cy, r = w / 2, h / 2, w / 2 - 4
    ctx.arc(cx, cy + 2, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("night", 0.8))
    ctx.fill()
    gradient = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r)
    gradient.add_color_stop_rgba(0, *colour("stone"))
    gradient.add_color_stop_rgba(1, *colour("night"))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgba(*colour("steel_light", 0.85))
    ctx.set_line_width(2.5)
    ctx.stroke()


# --- Common/Messages: short notices shown alone -----------------------------------

MESSAGES = {
    "message_1": ["動画を見て、少し落ち着いた。", "恐怖が和らいだ。"],
    "message_2": ["物音に驚いて、息が止まった。", "恐怖が高まった……"],
    "message_3": ["じっと息をひそめて、やり過ごした。", "恐怖が和らいだ。"],
    "message_4": ["悠子の日記の切れ端を見つけた。"],
    "message_5": ["菜摘のメモの切れ端を見つけた。"],
    "message_6": ["カトレアの手紙の切れ端を見つけた。"],
    "message_7": ["悠子の日記がそろった。", "新たな結末への道が開けた。"],
    "message_8": ["菜摘のメモがそろった。", "新たな結末への道が開けた。"],
    "message_9": ["カトレアの手紙がそろった。", "新たな結末への道が開けた。"],
    "message_10": ["ご視聴ありがとうございました。"],
    "archive": ["誰かの書き残したものを見つけた。"],
}

WARNINGS = {"message_2"}


def draw_message(canvas, name, w, h):
    ctx = canvas.ctx
    frames.iron_panel(canvas, (0, 0, w, h), radius=14, fill_alpha=0.96)
    if name in WARNINGS:
        paint.rounded_rect(ctx, 6, 6, w - 12, h - 12, 10)
        ctx.set_source_rgba(*colour("blood", 0.9))
        ctx.set_line_width(3)
        ctx.stroke()
    lines = MESSAGES[name]
    frames.text_lines(ctx, lines, (24, 10, w - 48, h - 20), 30, TEXT, spacing=1.6)
    frames.grain_box(canvas, (0, 0, w, h), 0.025)


# --- Common/MenuParts: the vibration switch -----------------------------------------

def draw_vibe(canvas, name, w, h):
    ctx = canvas.ctx
    on = name == "vibe_on"
    frames.plate(ctx, (4, 6, w - 8, h - 12), (h - 12) / 2, colour("stone_dark"), colour("night"),
                 edge=colour("moon" if on else "steel", 0.9), edge_width=2, highlight=0.08)
    knob_x = w - 4 - (h - 12) / 2 if on else 4 + (h - 12) / 2
    frames.glow(ctx, knob_x, h / 2, (h - 12) / 2, colour("moon"), 0.35 if on else 0.0)
    ctx.arc(knob_x, h / 2, (h - 12) / 2 - 6, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour("mist" if on else "steel"))
    ctx.fill()
    text_box = (12, 6, w * 0.55, h - 12) if on else (w * 0.45 - 12, 6, w * 0.55, h - 12)
    frames.label_text(ctx, "ON" if on else "OFF", text_box, 26, TEXT if on else DIM)


# --- Common/HelpPages: how to play, one page at a time ----------------------------

HELP = {
    "help1": ("調べる", ["気になるところをタップすると、", "調べることができます。", "",
                         "画面下の矢印で、", "となりの場所へ移動します。"]),
    "help2": ("アイテム", ["手に入れたアイテムは", "画面上のボックスに入ります。", "",
                          "一度タップで選択、もう一度で", "詳しく見ることができます。", "",
                          "選んだアイテムを場所にタップして", "使ってみましょう。"]),
    "help3": ("恐怖ゲージ", ["動き回るほど、恐怖がたまります。", "ゲージがいっぱいになると", "その夜は終わりです。", "",
                            "見回りの足音が聞こえたら", "「やり過ごす」で息をひそめ、", "恐怖を和らげましょう。"]),
    "help4": ("会話", ["会話はタップで進みます。", "「スキップ」で残りを飛ばせます。", "",
                      "閉じこめられた女たちの声に", "耳をすませてください。", "", "ここから、生きて出るために。"]),
}


def draw_help_page(canvas, name, w, h):
    """Dark stone with one cold light; the page's text in the middle, its foot kept dark for "tap to go on"."""
    ctx = canvas.ctx
    paint.vertical_gradient(ctx, 0, 0, w, h, colour("shadow"), colour("night"))
    ctx.save()
    ctx.rectangle(0, 0, w, h)
    ctx.clip()
    paint.light_pool(ctx, w / 2, h * 0.3, w * 0.9, colour("moon"), 0.12)
    ctx.restore()
    title, lines = HELP[name]
    number = int(name[-1])
    frames.plate(ctx, (60, 170, w - 120, 860), 18, colour("stone_dark", 0.94), colour("night", 0.96),
                 edge=colour("steel", 0.8), edge_width=3, highlight=0.06)
    frames.label_text(ctx, title, (60, 210, w - 120, 70), 44, TEXT, outline=OUTLINE)
    ctx.set_source_rgba(*colour("steel", 0.7))
    ctx.set_line_width(2)
    paint.wobbly_line(ctx, [(110, 300), (w / 2, 301), (w - 110, 300)], canvas.random, 0.6)
    ctx.stroke()
    for i, words in enumerate(lines):
        if words:
            frames.label_text(ctx, words, (70, 340 + i * 52, w - 140, 52), 28, TEXT)
    frames.label_text(ctx, f"{number} / {len(HELP)}", (60, 960, w - 120, 40), 24, DIM)
    frames.vignette_box(ctx, (0, 0, w, h), 0.7)
    frames.grain_box(canvas, (0, 0, w, h), 0.025)


# --- Common/gyakkou: the backlit figure in the tunnel's opening -----------------------

def tunnel(canvas, light):
    """The tunnel climbing to its opening; `light` 0..1 is how much grey night comes in."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    paint.fill_rect(ctx, 0, 0, w, h, colour("night"))
    # the walls close in towards the opening, high in the middle
    ox, oy, ow, oh = w / 2 - 130, 80, 260, 400
    for side in (-1, 1):
        ctx.move_to(w / 2 + side * w / 2, 0)
        ctx.line_to(w / 2 + side * ow / 2, oy)
        ctx.line_to(w / 2 + side * ow / 2, oy + oh)
        ctx.line_to(w / 2 + side * w / 2, h)
        ctx.close_path()
        gradient = cairo.LinearGradient(w / 2 + side * w / 2, 0, w / 2 + side * ow / 2, 0)
        gradient.add_color_stop_rgba(0, *colour("night"))
        gradient.add_color_stop_rgba(1, *frames.mix(colour("stone_dark"), colour("stone_light"), light * 0.6))
        ctx.set_source(gradient)
        ctx.fill()
    # wet steps rising to the opening
    steps = 14
    for i in range(steps):
        t = i / steps
        y = h - (h - oy - oh) * (1 - (1 - t) ** 1.6)
        half = w / 2 - (w / 2 - ow / 2) * t
        tone = frames.mix(colour("shadow"), colour("stone_light"), light * (0.2 + 0.6 * t))
        paint.fill_rect(ctx, w / 2 - half, y - 3, half * 2, 3, tone)
    # stone courses along the walls, running to the opening
    ctx.set_line_width(1.5)
    for side in (-1, 1):
        for k in range(1, 9):
            t = k / 9
            ctx.move_to(w / 2 + side * w / 2, h * t * 1.1 - 40)
            ctx.line_to(w / 2 + side * ow / 2, oy + oh * t)
        ctx.set_source_rgba(*colour("night", 0.55))
        ctx.stroke()
    # the opening itself: an arch of grey night light
    gradient = cairo.LinearGradient(0, oy, 0, oy + oh)
    gradient.add_color_stop_rgba(0, *frames.mix(colour("shadow"), colour("mist"), light))
    gradient.add_color_stop_rgba(1, *frames.mix(colour("night"), colour("moon"), light * 0.8))
    ctx.move_to(ox, oy + oh)
    ctx.line_to(ox, oy + ow / 2)
    ctx.arc(ox + ow / 2, oy + ow / 2, ow / 2, math.pi, 2 * math.pi)
    ctx.line_to(ox + ow, oy + oh)
    ctx.close_path()
    ctx.set_source(gradient)
    ctx.fill()
    rng.random()
    paint.grime(canvas, (0, 0, w, h), stains=18, darkness=0.35)
    return ox, oy, ow, oh


def draw_gyakkou_1(canvas):
    tunnel(canvas, 0.25)
    paint.vignette(canvas, 0.85, centre=(canvas.width / 2, 250))
    paint.grain(canvas, 0.05)


def light_layer(canvas, spread):
    """Light pouring from the opening down the steps (laid over the tunnel, faded in by the game)."""
    ctx = canvas.ctx
    w = canvas.width
    cx, cy = w / 2, 260
    gradient = cairo.RadialGradient(cx, cy, 20, cx, cy, 300 + 250 * spread)
    mist = colour("mist")
    gradient.add_color_stop_rgba(0, mist[0], mist[1], mist[2], 0.75)
    gradient.add_color_stop_rgba(0.35, mist[0], mist[1], mist[2], 0.25 + 0.1 * spread)
    gradient.add_color_stop_rgba(1, mist[0], mist[1], mist[2], 0)
    ctx.set_source(gradient)
    ctx.paint()
    # a wedge of light down the steps
    ctx.move_to(cx - 130, 480)
    ctx.line_to(cx - 200 - 120 * spread, canvas.height)
    ctx.line_to(cx + 200 + 120 * spread, canvas.height)
    ctx.line_to(cx + 130, 480)
    ctx.close_path()
    wedge = cairo.LinearGradient(0, 480, 0, canvas.height)
    wedge.add_color_stop_rgba(0, mist[0], mist[1], mist[2], 0.3 + 0.15 * spread)
    wedge.add_color_stop_rgba(1, mist[0], mist[1], mist[2], 0)
    ctx.set_source(wedge)
    ctx.fill()


def draw_gyakkou_2(canvas):
    """The tall figure standing in the light: black against it, no face."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    night = colour("night")
    cx = w / 2
    ctx.set_source_rgba(*night)
    ctx.arc(cx, 62, 30, 0, 2 * math.pi)             # the head
    ctx.fill()
    ctx.move_to(cx - 14, 86)                         # neck, square shoulders, a long coat
    ctx.line_to(cx - 62, 104)
    ctx.curve_to(cx - 74, 110, cx - 76, 130, cx - 76, 150)
    ctx.line_to(cx - 84, h - 40)
    ctx.line_to(cx - 30, h - 30)
    ctx.line_to(cx - 22, h)
    ctx.line_to(cx + 22, h)
    ctx.line_to(cx + 30, h - 30)
    ctx.line_to(cx + 84, h - 40)
    ctx.line_to(cx + 76, 150)
    ctx.curve_to(cx + 76, 130, cx + 74, 110, cx + 62, 104)
    ctx.line_to(cx + 14, 86)
    ctx.close_path()
    ctx.fill()
    # the light bleeding round the edges of the figure
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    edge = cairo.LinearGradient(cx - 92, 0, cx + 92, 0)
    mist = colour("mist")
    edge.add_color_stop_rgba(0, mist[0], mist[1], mist[2], 0.35)
    edge.add_color_stop_rgba(0.12, mist[0], mist[1], mist[2], 0)
    edge.add_color_stop_rgba(0.88, mist[0], mist[1], mist[2], 0)
    edge.add_color_stop_rgba(1, mist[0], mist[1], mist[2], 0.35)
    ctx.set_source(edge)
    ctx.paint()
    ctx.restore()


def draw_gyakkou_4(canvas):
    """The whole scene at its clearest: the tunnel, the light and the figure in it."""
    ctx = canvas.ctx
    tunnel(canvas, 0.7)
    light_layer(canvas, 1.0)
    figure = paint.Canvas(240, 520, "Common/gyakkou_2")
    draw_gyakkou_2(figure)
    # where the template places the figure: its centre over the middle of the picture
    ctx.set_source_surface(figure.surface, canvas.width / 2 - 120, canvas.height / 2 - 260)
    ctx.paint()
    paint.vignette(canvas, 0.8, centre=(canvas.width / 2, 260))
    paint.grain(canvas, 0.05)


def pictures(assets):
    common = [
        paint.Picture("Common/popup_frame", 560, 400, draw_popup_frame),
        paint.Picture("Common/menu_frame", 560, 760, draw_menu_frame),
        paint.Picture("Common/btn_batu", 72, 72, draw_btn_batu),
        paint.Picture("Common/btn_close", 260, 84, button()),
        paint.Picture("Common/btn_giveup", 420, 90, button("stone", "blood_light")),
        paint.Picture("Common/btn_menu", 420, 84, button()),
        paint.Picture("Common/btn_no", 220, 84, button("stone")),
        paint.Picture("Common/btn_review", 300, 84, button()),
        paint.Picture("Common/btn_video", 420, 90, button("steel", "moon")),
        paint.Picture("Common/btn_yes", 220, 84, button()),
        paint.Picture("Common/gyakkou_1", 640, 740, draw_gyakkou_1),
        paint.Picture("Common/gyakkou_2", 240, 520, draw_gyakkou_2),
        paint.Picture("Common/gyakkou_3a", 640, 740, lambda c: light_layer(c, 0.3)),
        paint.Picture("Common/gyakkou_3b", 640, 740, lambda c: light_layer(c, 0.8)),
        paint.Picture("Common/gyakkou_4", 640, 740, draw_gyakkou_4),
    ]
    atlases = [
        paint.Atlas("UI/Common", draw_common, assets),
        paint.Atlas("UI/Spot", draw_spot, assets),
        paint.Atlas("Common/Messages", draw_message, assets),
        paint.Atlas("Common/MenuParts", draw_vibe, assets),
        paint.Atlas("Common/HelpPages", draw_help_page, assets),
    ]
    return common + atlases
