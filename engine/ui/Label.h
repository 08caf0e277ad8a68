#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class TextVerticalAlign { Top = 0, Middle = 1, Bottom = 2 };
enum class TextEffect { None = 0, Shadow = 1, Outline = 2 };

// UTF-8 text; '\n' breaks lines. The lines are placed in the widget's box:
// `align` across it, `verticalAlign` up and down.
class Label : public Widget {
    NC_COMPONENT(Label, Widget)
public:
    std::string text;
    int fontSize = 28;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 1};
    // Zero draws each line unbroken.
    float wrapWidth = 0;
    // Room added between lines, in canvas pixels: the font's own line height
    // leaves Japanese lines nearly touching.
    float spacingY = 0;

    void readFields(Fields& fields) override;
    void setText(const Args& args);
};

}  // namespace engine
