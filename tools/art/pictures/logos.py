"""The lettered logos: the game's title, the result's and the game over's, and one per ending.

A bad ending's logo is black, set on the black that follows the blow; a good
ending's is white, set over its gallery picture on a soft dark cloud so that
it reads over the brightest dawn.
"""

import paint
from pictures import _screens as kit
from pictures.screens import helper_files, sprite_sizes

TITLE = "夜の独房"
TITLE_LATIN = "NIGHTCELL"

# ending number: (kind, name); 11 is the epilogue's
ENDINGS = {
    1: ("bad", "硝子の陳列棚"),
    2: ("bad", "逆光の男"),
    3: ("good", "夜明けの舟"),
    4: ("bad", "探照灯"),
    5: ("bad", "閉ざされた格子"),
    6: ("good", "囮の舟"),
    7: ("bad", "最後の一段"),
    8: ("bad", "暗がりの声"),
    9: ("good", "獣の通り道"),
    10: ("true", "鉄仮面の下"),
    11: ("epilogue", "春の川辺"),
}

KIND_LINES = {"bad": "BAD END {n}", "good": "GOOD END {n}", "true": "TRUE END", "epilogue": "EPILOGUE"}

# what shows through a white logo's cloud where it lies over pure white
CLOUD = 0.72


def pictures(assets):
    title = sprite_sizes(assets, "Scenes/Title.json")["Title/title_logo"]
    clear = sprite_sizes(assets, "Scenes/Result.json")["Result/stageclear"]
    over = sprite_sizes(assets, "Scenes/GameOver.json")["GameOver/gameover_logo"]
    helpers = helper_files(assets)
    return [
        paint.Picture("Title/title_logo", *title, _title_logo, inputs=["Scenes/Title.json"] + helpers),
        paint.Picture("Result/stageclear", *clear, _stage_clear, inputs=["Scenes/Result.json"] + helpers),
        paint.Picture("GameOver/gameover_logo", *over, _game_over, inputs=["Scenes/GameOver.json"] + helpers),
        paint.Atlas("Common/EndingLogo", _ending_sprite, assets, helpers),
    ]


def _bone():
    return paint.colour("mist"), paint.colour("paper")


def _title_logo(canvas):
    """The title behind bars, a stroke of blood under it running down."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    kit.soft_backing(ctx, w / 2, h * 0.5, w * 0.52, h * 0.55, 0.85)
    for x in (w * 0.2, w * 0.4, w * 0.6, w * 0.8):
        paint.bars(ctx, (x - 30, h * 0.06, 60, h * 0.84), 1, thickness=9, tone="stone", cross=0)
    top, bottom = _bone()
    kit.require_contrast(bottom, paint.colour("stone"), "title")
    kit.lettering(canvas, TITLE, w / 2, h * 0.6, 108, top, bottom, outline=paint.colour("night"), wear=0.9,
                  glow=paint.colour("blood"), spacing=10)
    stroke_y = h * 0.69
    kit.smear(ctx, rng, w * 0.16, stroke_y, w * 0.68, 14, paint.colour("blood_light"), 0.9)
    kit.drips(ctx, rng, w * 0.22, w * 0.78, stroke_y + 4, 9, h * 0.12, paint.colour("blood"))
    kit.require_contrast(paint.colour("text_dim"), paint.colour("night"), "title in Latin letters")
    kit.lettering(canvas, TITLE_LATIN, w / 2, h * 0.93, 26, paint.colour("text_dim"), paint.colour("steel_light"),
                  spacing=14)


def _stage_clear(canvas):
    """A night survived: cold letters with a new mark scratched under them."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    kit.soft_backing(ctx, w / 2, h * 0.5, w * 0.52, h * 0.5, 0.8)
    top, bottom = _bone()
    kit.require_contrast(bottom, paint.colour("stone"), "stage clear")
    kit.lettering(canvas, "STAGE CLEAR", w / 2, h * 0.55, 66, top, bottom, outline=paint.colour("night"),
                  wear=0.6, spacing=4)
    ctx.set_source_rgba(*paint.colour("steel_light", 0.8))
    ctx.set_line_width(2.5)
    paint.wobbly_line(ctx, [(w * 0.2, h * 0.66), (w * 0.5, h * 0.645), (w * 0.8, h * 0.665)], rng, 2)
    ctx.stroke()
    kit.require_contrast(paint.colour("text_dim"), paint.colour("stone"), "stage clear's second line")
    kit.lettering(canvas, "今夜を、越えた", w / 2, h * 0.84, 26, paint.colour("text_dim"), paint.colour("text_dim"),
                  spacing=6)


def _game_over(canvas):
    """Bone letters, cracked, over the red that rises behind them."""
    ctx, rng = canvas.ctx, canvas.random
    w, h = canvas.width, canvas.height
    kit.soft_backing(ctx, w / 2, h * 0.5, w * 0.5, h * 0.42, 0.5)
    top, bottom = _bone()
    band = (120 / 255, 0, 0, 1)  # the scene's red band behind the logo
    kit.require_contrast(bottom, band, "game over")
    kit.lettering(canvas, "GAME OVER", w / 2, h * 0.62, 78, top, bottom, outline=paint.colour("night"), wear=1.2,
                  spacing=6)
    kit.drips(ctx, rng, w * 0.14, w * 0.86, h * 0.60, 7, h * 0.22, paint.colour("night", 0.85))


def _ending_sprite(canvas, name, w, h):
    if name.startswith("end_logo"):
        _ending_logo(canvas, int(name[len("end_logo"):]), w, h)
    else:
        kit.plate(canvas, (0, 0, w, h), "iron", 10)
        kit.require_dark_under_label(canvas, (w * 0.1, h * 0.25, w * 0.8, h * 0.5), name)
        if name == "button_back":
            # shown without the title button's label: the picture says where it goes
            kit.lettering(canvas, "もどる", w / 2, h / 2 + 12, 34, paint.colour("text"), paint.colour("text"))


def _ending_logo(canvas, number, w, h):
    kind, title = ENDINGS[number]
    line = KIND_LINES[kind].format(n=number)
    if kind == "bad":
        _black_logo(canvas, line, title, w, h)
    else:
        _white_logo(canvas, line, title, w, h)


def _black_logo(canvas, line, title, w, h):
    ctx, rng = canvas.ctx, canvas.random
    _band(ctx, w, h, paint.colour("night"), 0.95)
    top, bottom = _bone()
    kit.require_contrast(paint.colour("text_dim"), paint.colour("night"), line)
    kit.require_contrast(bottom, paint.colour("night"), title)
    kit.lettering(canvas, line, w / 2, h * 0.3, 24, paint.colour("text_dim"), paint.colour("text_dim"), spacing=6)
    size = min(60, (w - 60) / len(title))
    kit.lettering(canvas, title, w / 2, h * 0.66, size, top, bottom, outline=paint.colour("shadow"), wear=0.7,
                  spacing=4)
    kit.smear(ctx, rng, w * 0.2, h * 0.74, w * 0.6, 10, paint.colour("blood_light"), 0.9)
    kit.drips(ctx, rng, w * 0.25, w * 0.75, h * 0.76, 6, h * 0.16, paint.colour("blood"))


def _white_logo(canvas, line, title, w, h):
    ctx, rng = canvas.ctx, canvas.random
    _band(ctx, w, h, paint.colour("night"), CLOUD)
    behind = tuple((1 - CLOUD) + CLOUD * part for part in paint.colour("night")[:3]) + (1,)
    kit.require_contrast(paint.colour("mist"), behind, title)
    kit.require_contrast(paint.colour("mist"), behind, line)
    kit.lettering(canvas, line, w / 2, h * 0.3, 24, paint.colour("mist"), paint.colour("mist"), spacing=6)
    size = min(60, (w - 60) / len(title))
    kit.lettering(canvas, title, w / 2, h * 0.66, size, paint.colour("text"), paint.colour("mist"),
                  outline=paint.colour("shadow"), spacing=4)
    ctx.set_source_rgba(*paint.colour("moon", 0.8))
    ctx.set_line_width(2)
    paint.wobbly_line(ctx, [(w * 0.25, h * 0.76), (w * 0.5, h * 0.75), (w * 0.75, h * 0.765)], rng, 1.5)
    ctx.stroke()


def _band(ctx, w, h, c, alpha):
    """A band of dark with feathered edges, reaching `alpha` where the letters sit."""
    steps = 24
    each = 1 - (1 - alpha) ** (1 / steps)
    for i in range(steps):
        inset_x, inset_y = 2 + i * 1.2, 4 + i * 1.2
        ctx.set_source_rgba(c[0], c[1], c[2], each)
        paint.rounded_rect(ctx, inset_x, inset_y, w - 2 * inset_x, h - 2 * inset_y, h * 0.25)
        ctx.fill()
