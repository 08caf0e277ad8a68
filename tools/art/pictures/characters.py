"""The five people with pictures: full bodies with their faces and blinking eyes, the talk-window
icons, and the two who are drawn standing inside rooms."""

import re

import cairo

import paint
from pictures import _figures as fig

SPRITE = re.compile(r"^(w_)?chara(\d)(?:_(body|face|eye)_(\d+))?$")


def draw_sprite(canvas, name, w, h):
    icon, who, part, number = SPRITE.match(name).groups()
    who, number = int(who), int(number) if number else 0
    look = fig.LOOKS[who]
    rng = canvas.random
    if icon:
        fig.layer(canvas.ctx, w, h, rng, lambda ctx: icon_part(ctx, part, who, number, look, rng),
                  grain=0.035 if part is None else 0.0)
    else:
        fig.layer(canvas.ctx, w, h, rng, lambda ctx: body_part(ctx, part, who, number, look, rng),
                  grain=0.035 if part == "body" else 0.0)


def body_part(ctx, part, who, number, look, rng):
    if part == "body":
        ctx.translate(*fig.EYE_CENTRE)
        ctx.push_group()
        fig.body(ctx, who, number, rng)
        fig.lit_from_above(ctx)
        fade_out_below(ctx, 470, 600)
        ctx.pop_group_to_source()
        ctx.paint()
    elif part == "face":
        ctx.translate(-fig.FACE_BOX[0], -fig.FACE_BOX[1])
        shaded(ctx, lambda: fig.face(ctx, number, look, rng))
    else:
        ctx.translate(-fig.EYE_BOX[0], -fig.EYE_BOX[1])
        shaded(ctx, lambda: fig.eyes(ctx, number, look))


def icon_part(ctx, part, who, number, look, rng):
    size = fig.ICON
    if part is None:
        portrait_back(ctx, size, look)
    ctx.translate(size / 2, size / 2 if part != "eye" else 30)
    ctx.scale(fig.ICON_SCALE, fig.ICON_SCALE)
    if part is None:
        ctx.push_group()
        fig.body(ctx, who, 1, rng)
        fig.lit_from_above(ctx)
        ctx.pop_group_to_source()
        ctx.paint()
    elif part == "face":
        shaded(ctx, lambda: fig.face(ctx, number, look, rng))
    else:
        shaded(ctx, lambda: fig.eyes(ctx, number, look))


def portrait_back(ctx, size, look):
    """The icon's own dark ground, with a trace of the person's colour."""
    paint.fill_rect(ctx, 0, 0, size, size, paint.colour("shadow"))
    c = fig.hex_rgb(look["colour"])
    gradient = cairo.RadialGradient(size * 0.4, size * 0.3, 4, size * 0.5, size * 0.5, size * 0.75)
    gradient.add_color_stop_rgba(0, c[0], c[1], c[2], 0.35)
    gradient.add_color_stop_rgba(1, *paint.colour("night", 1))
    ctx.set_source(gradient)
    ctx.paint()


def shaded(ctx, draw):
    ctx.push_group()
    draw()
    fig.lit_from_above(ctx)
    ctx.pop_group_to_source()
    ctx.paint()


def fade_out_below(ctx, start, end):
    """The body melts into the dark towards its bottom edge, where the talk window covers it."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    gradient = cairo.LinearGradient(0, start, 0, end)
    gradient.add_color_stop_rgba(0, 0, 0, 0, 0)
    gradient.add_color_stop_rgba(1, 0, 0, 0, 1)
    ctx.set_source(gradient)
    ctx.paint()
    ctx.restore()


def standing(who, code, lamp=False):
    """A whole person standing in a room, feet on the bottom edge, on a transparent ground."""
    def draw(canvas):
        ctx, w, h = canvas.ctx, canvas.width, canvas.height
        scale = h / 1040
        x, y = w / 2, 128 * scale
        fig.person(ctx, who, code, canvas.random, x, y, scale, face_number=1, eye_frame=1, darkness=0.6)
        if lamp:
            fig.hold_lamp(ctx, x + 116 * scale, y + 452 * scale, scale)
        fig.grain_surface(canvas.surface, canvas.random, 0.04)
    return draw


def pictures(assets):
    figures = [fig.source_input(assets)]
    atlases = []
    for n in range(1, 6):
        atlases.append(paint.Atlas(f"Chara/Chara{n}", draw_sprite, assets, inputs=figures))
        atlases.append(paint.Atlas(f"Chara/Icon{n}", draw_sprite, assets, inputs=figures))
    return atlases + [
        paint.Picture("Bg/kansyu", 220, 420, standing(5, 1, lamp=True), inputs=["Bg/Bg01.json"] + figures),
        paint.Picture("Bg/katorea", 160, 300, standing(3, 2), inputs=["Bg/Bg16.json"] + figures),
    ]
