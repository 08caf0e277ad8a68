#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/BtnMng.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/HitTest.h"
#include "stage/GameManager.h"
#include "stage/StgBase.h"
#include "tests/menus/MenuSceneTest.h"

// The whole game over its real assets with a fresh store, played headless the
// way a player does: taps on named objects and the clock.
class ChapterPlayTest : public MenuSceneTest {
protected:
    // An empty file keeps the store in memory.
    explicit ChapterPlayTest(std::string prefsFile = {}) : MenuSceneTest(std::move(prefsFile)) {}

    // From the start-up scene to the title with its buttons up, then "StartBtn".
    void startFromTitle() {
        launch();
        at(0.5);
        ASSERT_EQ(driver().tap("GoBg"), "") << "skipping the intro";
        at(1.6);
        ASSERT_EQ(driver().tap("StartBtn"), "");
        ASSERT_TRUE(waitForScene("Game", 4.0));
    }

    stage::StgBase* stage() {
        engine::GameObject* host = sceneManager();
        return host ? host->getComponent<stage::StgBase>() : nullptr;
    }
    stage::GameManager& manager() { return *sceneManager()->getComponent<stage::GameManager>(); }

    bool talkShown() { return shown("TalkWindow"); }
    // The talk on screen, as the window's tap area is bound to go on with it; 0 when none.
    int talkNum() {
        engine::GameObject* tapArea = engine().find("TalkWindow/Tap");
        const BtnMng* button = tapArea ? tapArea->getComponent<BtnMng>() : nullptr;
        if (!talkShown() || button == nullptr || button->args.empty()) return 0;
        return engine::parseInt(button->args[0]).value_or(0);
    }

    // Waits until talk `talk` is on screen.
    bool waitForTalk(int talk, double within) {
        return driver().advanceUntil([&] { return talkShown() && talkNum() == talk; }, within);
    }

    // Taps the window through every line of the talk on screen until it ends.
    void readTalk(int talk) {
        ASSERT_TRUE(waitForTalk(talk, 10.0)) << "talk " << talk << " never showed; on screen: " << talkNum();
        for (int taps = 0; taps < 200 && talkShown() && talkNum() == talk; ++taps) {
            driver().advance(0.3);
            if (!talkShown() || talkNum() != talk) break;
            ASSERT_EQ(driver().tap("TalkWindow/Tap"), "") << "in talk " << talk;
        }
        ASSERT_FALSE(talkShown() && talkNum() == talk) << "talk " << talk << " does not end";
    }

    // Taps the object, which must be the one on top where the tap lands.
    void tap(const std::string& name) {
        engine::GameObject* object = engine().find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        const auto* collider = object->getComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << name << " has no collider";
        const engine::GameObject* hit = engine::topColliderAt(engine(), engine::colliderRect(*collider)->center());
        ASSERT_EQ(hit, object) << "a tap on " << name << " lands on " << (hit ? hit->name() : "nothing");
        ASSERT_EQ(driver().tap(name), "") << "tapping " << name;
    }

    // Taps the window on through talk `talk` until its line `line` (not its last) is on screen.
    void readUpToLine(int talk, int line) {
        ASSERT_TRUE(waitForTalk(talk, 10.0));
        for (int taps = 0; taps < 100; ++taps) {
            if (talkNum() != talk || lineShown() >= line) break;
            driver().advance(0.3);
            tap("TalkWindow/Tap");
        }
        ASSERT_EQ(talkNum(), talk);
        ASSERT_EQ(lineShown(), line);
    }

    // The line of the talk on screen, the tap area going on with the next one;
    // -1 on a talk's last line.
    int lineShown() {
        const BtnMng* button = engine().find("TalkWindow/Tap")->getComponent<BtnMng>();
        if (button->sMethod != "setNextTalk" || button->args.size() < 2) return -1;
        return engine::parseInt(button->args[1]).value_or(0) - 1;
    }

    std::string iconOf(int item) { return "Item" + std::to_string(item) + "icon(Clone)"; }
    std::string pickupOf(int item) { return "pick_item" + std::to_string(item); }
};
