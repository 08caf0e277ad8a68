#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/MyMethod.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/GameSceneTest.h"

// The talk window and the pop-up buttons as a player reads them, drawn with
// the game's own pictures: the lines clear of the icon, the name plate and the
// marks, room between the lines, and every text colour readable on what is
// drawn behind it.
namespace stage_tests {
namespace {

// A colour as light, each channel 0..1.
struct Light {
    double r, g, b;
};

double channelLight(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(Light c) {
    return 0.2126 * channelLight(c.r) + 0.7152 * channelLight(c.g) + 0.0722 * channelLight(c.b);
}

double contrast(Light a, Light b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text colour as it lands on a backdrop: its alpha lets the backdrop through.
Light over(engine::Color text, Light backdrop) {
    return {text.r * text.a + backdrop.r * (1 - text.a), text.g * text.a + backdrop.g * (1 - text.a),
            text.b * text.a + backdrop.b * (1 - text.a)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

std::string describe(const engine::Rect& r) {
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.bottom) + " .. " + std::to_string(r.right) +
           ", " + std::to_string(r.top) + "]";
}

class TalkWindowLayoutTest : public GameSceneTest {
protected:
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = engine().findIncludingInactive(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::Label& textLabel() { return *manager().talkTextLabel; }
    engine::Rect textBox() { return engine::canvasRect(*textLabel().gameObject(), {}, textLabel().size); }
    engine::Rect spriteBox(const std::string& path) {
        engine::GameObject& o = object(path);
        return engine::canvasRect(o, {}, o.getComponent<engine::Sprite>()->size);
    }
    bool iconShows() {
        return shown("TalkWindow/IconObj") && !object("TalkWindow/IconObj").getComponent<engine::Sprite>()->atlas.empty();
    }
    // A line of chapter 1 shown whole, at once.
    void showLine(int talk, int line) {
        stage()->ctrlTalk(talk, line, false, true);
        driver().stepFrame();
    }

    // The colours drawn inside a canvas box, one per pixel.
    std::vector<Light> drawnIn(const engine::Rect& box) {
        canvas_.draw(engine());
        std::vector<Light> seen;
        for (int y = static_cast<int>(568 - box.top); y < static_cast<int>(568 - box.bottom); ++y) {
            for (int x = static_cast<int>(box.left + 320); x < static_cast<int>(box.right + 320); ++x) {
                const std::uint32_t p = canvas_.pixel(x, y);
                seen.push_back({(p >> 24) / 255.0, ((p >> 16) & 0xff) / 255.0, ((p >> 8) & 0xff) / 255.0});
            }
        }
        return seen;
    }
    // The weakest contrast of a text colour over any pixel of the box as drawn without the text.
    double worstContrast(engine::Label& label, const engine::Rect& box) {
        const std::string text = label.text;
        label.text.clear();
        double worst = 21;
        for (const Light& backdrop : drawnIn(box)) worst = std::min(worst, contrast(over(label.color, backdrop), backdrop));
        label.text = text;
        return worst;
    }
    // The pixels of a box (row by row) that change when the label's text is drawn.
    std::vector<bool> inked(engine::Label& label, const engine::Rect& box) {
        const std::string text = label.text;
        label.text.clear();
        const std::vector<Light> bare = drawnIn(box);
        label.text = text;
        const std::vector<Light> written = drawnIn(box);
        std::vector<bool> ink(written.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            ink[i] = std::abs(luminance(written[i]) - luminance(bare[i])) > 0.1;
        }
        return ink;
    }
    // Where the label's text puts ink within a box.
    std::optional<engine::Rect> inkBox(engine::Label& label, const engine::Rect& box) {
        const std::vector<bool> ink = inked(label, box);
        const auto width = static_cast<std::size_t>(box.right - box.left);
        std::optional<engine::Rect> bounds;
        for (std::size_t i = 0; i < ink.size(); ++i) {
            if (!ink[i]) continue;
            const float x = box.left + static_cast<float>(i % width), y = box.top - static_cast<float>(i / width);
            if (!bounds) bounds = engine::Rect{x, y - 1, x + 1, y};
            bounds->left = std::min(bounds->left, x);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = std::min(bounds->bottom, y - 1);
            bounds->top = std::max(bounds->top, y);
        }
        return bounds;
    }
    // The canvas rows of a box (top to bottom) where the label's text puts ink.
    std::vector<bool> inkRows(engine::Label& label, const engine::Rect& box) {
        const std::vector<bool> ink = inked(label, box);
        const auto width = static_cast<std::size_t>(box.right - box.left);
        std::vector<bool> rows(ink.size() / width, false);
        for (std::size_t i = 0; i < ink.size(); ++i) rows[i / width] = rows[i / width] || ink[i];
        return rows;
    }

    engine::OffscreenCanvas canvas_;
};

TEST_F(TalkWindowLayoutTest, TheLinesKeepClearOfTheIconTheNamePlateAndTheMarks) {
    playChapterOneOn(1);
    const engine::Rect frame = spriteBox("TalkWindow/Window");
    struct Case {
        int talk, line;
        bool icon;
        const char* what;
    };
    // Narration, Yuko's voice with her icon, the heroine answering under it,
    // and Sebastian standing in full: the icon leaves with him.
    const Case cases[] = {{7, 0, false, "narration"},
                          {7, 3, true, "a voice through the vent"},
                          {7, 6, true, "her answer, the icon still up"},
                          {3, 0, false, "a full-body line"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showLine(c.talk, c.line);
        ASSERT_EQ(iconShows(), c.icon);
        const engine::Rect text = textBox();
        EXPECT_TRUE(inside(text, frame)) << describe(text) << " in " << describe(frame);
        if (c.icon) {
            EXPECT_FALSE(overlap(text, spriteBox("TalkWindow/IconObj"))) << describe(text);
            EXPECT_GE(textLabel().wrapWidth, 400) << "room for a line of about 16 characters";
        } else {
            EXPECT_FLOAT_EQ(textLabel().wrapWidth, 580) << "the whole width";
        }
        for (const char* mark : {"TalkWindow/NameBack", "TalkWindow/Tap", "TalkWindow/SkipBtn"}) {
            EXPECT_FALSE(overlap(text, spriteBox(mark))) << mark << " " << describe(spriteBox(mark));
        }
        const engine::GameObject& name = object("TalkWindow/NameLabel");
        const engine::Rect nameBox = engine::canvasRect(name, {}, name.getComponent<engine::Label>()->size);
        EXPECT_TRUE(inside(nameBox, spriteBox("TalkWindow/NameBack"))) << "the name sits on its plate";
        EXPECT_FALSE(overlap(text, nameBox));
    }
}

TEST_F(TalkWindowLayoutTest, EveryTextColourOfTheWindowReadsOnTheFrameAsDrawn) {
    ASSERT_TRUE(canvas_.valid());
    playChapterOneOn(1);
    const std::pair<int, int> lines[] = {{7, 0}, {7, 1}, {7, 3}};  // white, tinted thought, tinted voice
    for (auto [talk, line] : lines) {
        SCOPED_TRACE("talk " + std::to_string(talk) + " line " + std::to_string(line));
        showLine(talk, line);
        EXPECT_GE(worstContrast(textLabel(), textBox()), 4.5);
        engine::Label& name = *manager().nameLabel;
        if (name.enabled()) {
            const auto ink = inkBox(name, spriteBox("TalkWindow/NameBack"));
            ASSERT_TRUE(ink) << "the name is drawn on its plate";
            EXPECT_GE(worstContrast(name, *ink), 4.5);
        }
    }
}

TEST_F(TalkWindowLayoutTest, LinesOfATalkHaveRoomBetweenThem) {
    ASSERT_TRUE(canvas_.valid());
    playChapterOneOn(1);
    showLine(7, 3);  // three lines beside the icon
    const std::vector<bool> rows = inkRows(textLabel(), textBox());
    std::vector<int> gaps;
    int blank = 0;
    bool seenInk = false;
    for (bool ink : rows) {
        if (ink && seenInk && blank > 0) gaps.push_back(blank);
        if (ink) {
            seenInk = true;
            blank = 0;
        } else {
            ++blank;
        }
    }
    ASSERT_EQ(gaps.size(), 2u) << "three lines, two gaps";
    for (int gap : gaps) EXPECT_GE(gap, textLabel().fontSize / 3) << "lines nearly touch";
}

// Every label the game sets over a button picture: on the button, and readable on it.
TEST_F(TalkWindowLayoutTest, ButtonLabelsSitOnTheirButtonsAndReadOnThem) {
    ASSERT_TRUE(canvas_.valid());
    playChapterOneOn(1);
    const char* popUps[] = {"Common/NoticeFrame",   "Common/menuPopUp",     "Common/Review",
                            "Common/KojinDoui",     "Common/PrivacyPolicy", "Common/kinaiGard",
                            "Common/gojitudanKaihou", "Common/PopUpGameOver", "Common/Help",
                            "Question/Question1-1", "Question/Question1-2", "Question/Question1-3",
                            "Question/Question1-4", "Question/Question1-5", "Question/Question1-6",
                            "Question/Question1-7"};
    for (const char* path : popUps) {
        SCOPED_TRACE(path);
        engine::GameObject* popUp = MyLib::MyMethod::setInstantiate(path);
        ASSERT_NE(popUp, nullptr);
        // Every choice it can offer, the ones shown only now and then too.
        std::vector<engine::GameObject*> hidden{popUp};
        while (!hidden.empty()) {
            engine::GameObject* o = hidden.back();
            hidden.pop_back();
            o->setActive(true);
            for (engine::GameObject* child : o->children()) hidden.push_back(child);
        }
        int buttons = 0;
        std::vector<engine::GameObject*> pending{popUp};
        while (!pending.empty()) {
            engine::GameObject* o = pending.back();
            pending.pop_back();
            for (engine::GameObject* child : o->children()) pending.push_back(child);
            auto* picture = o->getComponent<engine::Sprite>();
            if (picture == nullptr || o->getComponent<engine::BoxCollider>() == nullptr) continue;
            for (engine::GameObject* child : o->children()) {
                auto* label = child->getComponent<engine::Label>();
                if (label == nullptr || label->text.empty()) continue;
                ++buttons;
                SCOPED_TRACE(label->text);
                const engine::Rect button = engine::canvasRect(*o, {}, picture->size);
                const engine::Rect around{button.left - 40, button.bottom - 40, button.right + 40, button.top + 40};
                const auto ink = inkBox(*label, around);
                ASSERT_TRUE(ink) << "the label is drawn";
                EXPECT_GE(worstContrast(*label, *ink), 4.5) << "behind the text";
                if (picture->size.y >= engine::canvasHeight) continue;  // a page that is tapped as a whole
                EXPECT_TRUE(inside(*ink, button)) << describe(*ink) << " on " << describe(button);
                // Centred up and down: the margins above and below the ink differ by little.
                const float above = button.top - ink->top, below = ink->bottom - button.bottom;
                EXPECT_LE(std::abs(above - below), (button.top - button.bottom) / 4) << above << " / " << below;
            }
        }
        EXPECT_GT(buttons, 0);
        engine().destroy(popUp);
        driver().stepFrame();
    }
}

}  // namespace
}  // namespace stage_tests
