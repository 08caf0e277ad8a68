#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenes/ChapterPlayTest.h"

// A chapter played from the title's start button after the one before it was
// cleared: the walking, the item bar and the close-ups every chapter shares.
template <class Stg, int number>
class ChapterTest : public ChapterPlayTest {
protected:
    using Items = std::vector<std::string>;

    // A store past its first launch, so the title keeps the progress.
    void enterChapter() {
        prefs().setInt("FirstKidou", 1);
        prefs().setInt("ClearStgNum", number - 1);
        startFromTitle();
        ASSERT_NE(stage(), nullptr);
        ASSERT_EQ(stage()->typeName(), "Stg" + std::to_string(number));
    }

    Stg& chapter() { return *sceneManager()->template getComponent<Stg>(); }
    const Items& items() { return stage()->itemList; }
    bool holds(const std::string& id) { return std::find(items().begin(), items().end(), id) != items().end(); }

    // One tap on the icon selects the item; a second opens its close-up and talk.
    void select(int item) { tap(iconOf(item)); }
    std::string closeUpOf(int item) { return "ZmItem_item" + std::to_string(item) + "(Clone)"; }
    void closeUp(int item) {
        tap(iconOf(item));
        tap(iconOf(item));
        ASSERT_TRUE(shown(closeUpOf(item)));
    }

    bool settledIn(int view) { return stage()->viewNum == view && !shown("TouchGuard"); }
    void moveBy(const char* footerButton, int view) {
        tap(std::string("UI/FooterBtns/") + footerButton);
        arrive(view);
    }
    // Waits out a move's fade; a chapter with scares on the way sits them out here.
    virtual void arrive(int view) {
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(view); }, 4.0)) << "to view " << view;
        driver().advance(pauseAfterMove);
    }
    // A way out of the room, faded; a talk the arrival brings waits for the reader.
    void walkThrough(const std::string& exit, int view) {
        tap(exit);
        ASSERT_TRUE(driver().advanceUntil([&] { return stage()->viewNum == view; }, 1.0));
        ASSERT_TRUE(driver().advanceUntil([&] { return settledIn(view) || talkShown(); }, 4.0));
        driver().advance(0.3);
    }
    // From the cell to the corridor's view 9.
    void walkToTheCorridor() {
        moveBy("FooterBtnA", 2);
        walkThrough("toBg04", 4);
        moveBy("FooterBtnB", 7);
        walkThrough("toBg08", 8);
        moveBy("FooterBtnB", 9);
    }

    static constexpr const char* mirror = "Zm_kagami(Clone)";
    void openMirror() {
        tap("kagami");
        ASSERT_TRUE(shown(mirror));
    }
    void closeZoom() {
        tap("UI/BgZoomBackBtn");
        driver().stepFrame();
    }

    double pauseAfterMove = 0.5;
};
