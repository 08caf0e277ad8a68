"""Every sound the game registers, by name: what makes it and how long it is.

Effects keep the lengths the game was written against (some scenes wait for
a sound to end). Music loops are whole beats at their tempo, 20 to 40 s.
Add a row for each new name.

    music(bpm, beats, recipe)   a loop made by music.compose; the recipe keys:
        root      Hz of the melody's key note (the drone sits an octave lower)
        scale     a name of music.SCALES; chord: the drone's scale degrees
        pulse     (kind, every beats, level, degree): heart, thud or toll
        melody    (instrument, motif, octave, level); a motif is scale degrees on an
                  even grid over the loop, "-" holds the note, "." rests
        wind, drips, tremolo, room, shimmer, breath, drone, damping: textures and space
    effect(seconds, function, **options)       a one-shot made by effects.<function>
    looped(seconds, function, **options)       the same, but it loops without a seam
"""

from music import loop_seconds


def music(bpm, beats, recipe):
    return {"kind": "music", "seconds": loop_seconds(bpm, beats), "loop": True, "recipe": dict(recipe, bpm=bpm)}


def effect(seconds, function, **options):
    return {"kind": "effect", "seconds": seconds, "loop": False, "function": function, "options": options}


def looped(seconds, function, **options):
    return dict(effect(seconds, function, **options), loop=True)


# The lament Cattleya's sister sang; the title, Cattleya and Sharifa share it.
SISTERS_SONG = "4 - 3 2 1 - . . 2 - 1 0 -1 - . . 4 - 5 4 3 - 2 . 1 - 2 1 0 - . ."
SISTERS_SONG_HELD = "4 - - 3 2 - 1 - - - . . 2 - 1 0 -1 - - - . . . . 4 - 5 4 3 - 2 - 1 2 1 - 0 - - - . . . . . . . ."

SOUNDS = {
    # menus
    "bgm_title": music(60, 32, {"root": 220.0, "scale": "harmonic", "chord": [0, 4], "drone": 0.7,
                                "melody": ("music_box", SISTERS_SONG, 1, 0.55), "wind": (350.0, 1.0, 0.25, 2),
                                "room": (3.0, 0.45)}),
    "bgm_stageselect": music(60, 24, {"root": 261.6, "scale": "minor", "chord": [0, 2, 4], "drone": 0.8,
                                      "pulse": ("toll", 8, 0.35, 0),
                                      "melody": ("music_box", "4 . . . 2 . . . 3 . . 1 0 . . . . . . . "
                                                              "4 . . . 5 . . 4 2 . . . . . . .", 1, 0.4),
                                      "room": (2.5, 0.4)}),
    "bgm_gallery": music(66, 32, {"root": 329.6, "scale": "minor", "chord": [0, 2, 4], "drone": 0.6,
                                  "melody": ("music_box", "0 2 4 . 7 . 6 4 5 . . . 4 2 3 . 1 . . . "
                                                          "0 2 4 . 6 . 4 2 0 . . . . . . .", 0, 0.5),
                                  "room": (2.8, 0.45)}),
    "gameover": effect(3.0, "game_over"),
    "start": effect(1.2, "start_gate"),
    "button": effect(0.12, "ui_click"),
    "cancel": effect(0.15, "ui_back"),
    "message": effect(0.6, "glass_notes", notes=[784.0, 1046.5], gap=0.11, tau=0.5),
    "clear": effect(1.5, "clear_stinger"),
    "kagi": effect(0.35, "key_turn"),
    # epilogue and profiles
    "bgm_true": music(60, 36, {"root": 293.7, "scale": "major", "chord": [0, 2, 4], "shimmer": 0.2, "drone": 0.8,
                               "melody": ("bell", "0 . . 2 4 . . . 5 . 4 . 2 . . . 3 . . 4 2 . 1 . "
                                                  "0 . . . . . . . . . . .", 0, 0.45),
                               "room": (3.5, 0.5)}),
    "bgm_gojitu": music(72, 40, {"root": 392.0, "scale": "lydian", "chord": [0, 4, 9], "drone": 0.6, "shimmer": 0.1,
                                 "melody": ("piano", "0 . 2 . 4 . 3 . 2 . . . 4 . 6 . 7 . . . 6 . 4 . "
                                                     "2 . 3 . 1 . . . 0 . . . . . . .", 0, 0.5),
                                 "room": (2.5, 0.35)}),
    "bgm_chara1": music(54, 32, {"root": 349.2, "scale": "dorian", "chord": [0, 4, 9], "drone": 0.8,
                                 "melody": ("piano", "4 - 2 . 3 - 1 . 2 - 0 . . . . . "
                                                     "4 - 5 . 6 - 4 . 3 - 2 . 1 . . .", -1, 0.55),
                                 "room": (3.0, 0.45)}),
    "bgm_chara2": music(96, 48, {"root": 220.0, "scale": "dorian", "chord": [0, 4], "drone": 0.6,
                                 "pulse": ("thud", 2, 0.5, 0),
                                 "melody": ("pluck", " ".join(["0 . 0 2 0 . 4 3"] * 8 + ["0 . 0 2 0 . 5 4"] * 4),
                                            0, 0.45),
                                 "room": (1.6, 0.3)}),
    "bgm_chara3": music(50, 32, {"root": 196.0, "scale": "harmonic", "chord": [0, 4], "drone": 0.6,
                                 "melody": ("hum", SISTERS_SONG_HELD, 1, 0.5), "drips": (5, 0.25),
                                 "room": (3.2, 0.5)}),
    # prologue
    "bgm_op": music(40, 16, {"root": 246.9, "scale": "phrygian", "chord": [0, 1], "drone": 1.0,
                             "pulse": ("toll", 8, 0.4, 0), "wind": (300.0, 1.2, 0.5, 3), "drips": (4, 0.3),
                             "melody": ("bowed", "0 - - - 1 - - - 0 - - - -1 - - -", -1, 0.35),
                             "room": (3.5, 0.5), "damping": 1800.0}),
    "bgm_main": music(50, 32, {"root": 293.7, "scale": "phrygian", "chord": [0, 4], "drone": 1.0, "breath": 3,
                               "pulse": ("thud", 4, 0.45, 0), "wind": (420.0, 1.0, 0.35, 4), "drips": (7, 0.35),
                               "melody": ("piano", "0 . . . . . . . 1 . . . . . . . "
                                                   "-1 . . . 0 . . . . . . . . . . .", -1, 0.35),
                               "room": (3.0, 0.45)}),
    # chapter 1
    "bgm_danger": music(100, 48, {"root": 329.6, "scale": "phrygian", "chord": [0, 1], "drone": 0.7,
                                  "pulse": ("heart", 1, 0.7, 0), "tremolo": ([0, 1, 4], 6.0, 0.25),
                                  "melody": ("pluck", " ".join(["0 . 0 1 0 . 0 4"] * 6 + ["0 . 0 1 0 . 3 1"] * 6),
                                             -1, 0.5),
                                  "room": (1.8, 0.3)}),
    "bgm_shikou": music(56, 32, {"root": 349.2, "scale": "dorian", "chord": [0, 2, 4], "drone": 0.6, "breath": 1,
                                 "melody": ("piano", "0 . 2 . 4 . . . 3 . . . 2 . . . "
                                                     "0 . 2 . 4 . 6 . 5 . . . 4 . . .", 0, 0.45),
                                 "room": (3.0, 0.45)}),
    "ashi": effect(0.9, "footsteps"),
    "chain": effect(0.7, "chain"),
    "tobira": effect(1.1, "iron_door"),
    "naguru": effect(0.4, "blow"),
    # every stage
    "view": effect(0.25, "whoosh"),
    "itemselect": effect(0.15, "tick"),
    "subtitle": effect(1.5, "toll", hz=98.0, second=1.5, tau=0.9),
    "item": effect(0.8, "glass_notes", notes=[659.3, 987.8, 1318.5], gap=0.08, tau=0.6),
    "damage": effect(0.6, "damage"),
    "jyousyou": effect(0.8, "rise"),
    "kaifuku": effect(1.0, "relief"),
    "clock": looped(1.0, "heartbeat", beats=2),  # the heart the fear gauge sets beating
    "monster_surprise": effect(1.2, "scare"),
    # chapter 2
    "supon": effect(0.4, "suction"),
    "katya": effect(0.2, "latch"),
    "tokasu": effect(1.0, "sizzle"),
    "wire": effect(2.0, "twist_wire"),
    "setudan": effect(0.5, "cut"),
    "keru": effect(0.3, "kick_metal"),
    "neji": effect(0.8, "screw"),
    "buriki": effect(2.5, "saw_metal"),
    "charin": effect(0.5, "coins"),
    "gasa": effect(0.4, "rustle"),
    "saku": effect(0.35, "stab"),
    "pakin": effect(0.25, "snap"),
    # chapter 4
    "dota": effect(0.5, "drop"),
    "futa": effect(0.45, "lid"),
    # chapter 5
    "chain2": effect(1.2, "chain", links=14, span=1.0, weight=1.6, drag=0.2),
    # chapter 6
    "buchi": effect(0.3, "spark"),
    "yuka": effect(0.5, "stone_slab"),
    # chapter 7 (its sounds the endings share too)
    "kick": effect(0.3, "kick_metal"),
    "biribiri": effect(1.5, "electric"),
    "spotlight": effect(0.8, "searchlight"),
    "down": effect(0.7, "fall"),
    "stone": effect(0.6, "stone_step"),
    "boat": looped(2.0, "motor", hz=22.0, roughness=0.3),  # endings 4 and 6 loop it
    "boat2": effect(2.0, "motor", hz=30.0, roughness=0.5),
    "water": effect(2.0, "water_flow"),
    "nankin": effect(0.4, "padlock"),
    # endings
    "bgm_bad": music(45, 18, {"root": 261.6, "scale": "phrygian", "chord": [0, 1, 4], "drone": 1.0,
                              "pulse": ("thud", 3, 0.5, 0), "tremolo": ([0, 1], 3.0, 0.12),
                              "wind": (250.0, 1.5, 0.4, 2), "room": (4.0, 0.5), "damping": 1500.0}),
    "bgm_another": music(60, 32, {"root": 329.6, "scale": "major", "chord": [0, 4, 9], "drone": 0.7, "shimmer": 0.15,
                                  "melody": ("piano", "4 . 2 . 0 . . . 1 . 2 . 4 . . . "
                                                      "5 . 4 . 2 . 1 . 2 . . . . . . .", 0, 0.5),
                                  "wind": (1500.0, 1.0, 0.12, 2), "room": (3.0, 0.45)}),
    "machinegun": effect(1.5, "burst"),
    "dobon": effect(0.8, "splash"),
    "rifle": effect(0.9, "shot", boom=50.0, tail=0.8),
    "gun": effect(0.6, "shot"),
    # true ending
    "bgm_chara4": music(52, 32, {"root": 138.6, "scale": "harmonic", "chord": [0, 4], "drone": 0.7,
                                 "melody": ("bowed", SISTERS_SONG, 1, 0.4), "room": (3.5, 0.5)}),
    "bgm_kanasii": music(48, 24, {"root": 246.9, "scale": "minor", "chord": [0, 2, 4], "drone": 0.7, "breath": 1,
                                  "melody": ("piano", "4 - 3 . 2 - 1 . 0 - - . 2 - 1 . 0 - -1 . -3 - - .", 0, 0.5),
                                  "room": (3.5, 0.5)}),
    "bachun": effect(0.3, "ricochet"),
    "gun2": effect(0.5, "shot", crack=1.2, boom=80.0, tail=0.4),
    "goton": effect(0.6, "heavy_drop"),
    "gogogo": effect(2.5, "rumble"),
    # the game scene plays it when the game-over film closes
    "bgm": music(60, 24, {"root": 220.0, "scale": "minor", "chord": [0, 4], "drone": 0.8, "breath": 1,
                          "wind": (380.0, 1.0, 0.3, 2), "drips": (4, 0.25), "room": (3.0, 0.45)}),
}
