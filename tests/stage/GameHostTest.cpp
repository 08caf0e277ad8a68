/*
 * Checks how the game scene sets itself up from the modes in AppManager and how it leaves them on
 * quitting. Tests give loadGame a small function that sets the mode fields, then look at the
 * result: the story script on the scene manager, its talk table, the registered sounds, the banner
 * requests and the stored preferences. A table of cases covers the choice of script. The remaining
 * tests send method names to the running scene and look at guards, typing speed and the pop-ups
 * around a movie ad.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "stage/TypingText.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

// One row: what mode sets in AppManager, and the script and talk table that must follow. Rows
// without a script leave both pointers null. The label becomes part of the test's name, so it must
// be unique and use only letters and digits.
struct ModeCase {
    const char* label;
    std::function<void(AppManager&)> mode;
    const char* script;  // none: the scene stays without a story script
    const char* talkTable;
};

class StoryScriptChoice : public GameSceneTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StoryScriptChoice, AddsTheScriptOfTheModeAndLoadsItsTalkTable) {
    const ModeCase& c = GetParam();
    loadGame(c.mode);
    const auto scripts = sceneManager()->getComponents<stage::StgBase>();
    // Leaves early, as there is no scripts[0] to look at and talkTable is null as well.
    if (c.script == nullptr) {
        EXPECT_TRUE(scripts.empty());
        return;
    }
    // Stops before the indexing below if nothing was added, and also catches a second script on
    // the same object.
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0]->typeName(), c.script);
    EXPECT_EQ(scripts[0]->gameManager.get(), &manager()) << "cached at creation";
    EXPECT_EQ(scripts[0]->itemManager.get(), &items());
    // Same pointer as a fresh load of the expected path: that path is the one loaded.
    EXPECT_EQ(scripts[0]->csvAsset, engine().resources().loadText(c.talkTable));
}

// Rows with two modes set pin the precedence: ending, then profile, then epilogue, then plain
// chapter. In the first row ending 3 and profile 2 are both set, and ED3 must come out.
const ModeCase modeCases[] = {
    {"EndingBeatsProfile",
     [](AppManager& a) {
         a.bEndingMode = a.bProfileMode = true;
         a.iEndingNum = 3;
         a.iProfileNum = 2;
     },
     "ED3", "CSV/ED3"},
    {"TrueEnding",
     [](AppManager& a) {
         a.bEndingMode = true;
         a.iEndingNum = 10;
     },
     "ED10", "CSV/ED10"},
    {"ProfileBeatsEpilogue",
     [](AppManager& a) {
         a.bProfileMode = a.bGojituMode = true;
         a.iProfileNum = 4;
     },
     "Profile4", "CSV/Profile4"},
    {"Epilogue",
     [](AppManager& a) {
         a.bGojituMode = true;
         // The chapter is set to show that the epilogue ignores it: the result is Gojitu, not
         // Stg5.
         a.iStgNum = 5;
     },
     "Gojitu", "CSV/Gojitu"},
    {"Prologue", [](AppManager&) {}, "Stg0", "CSV/stg0"},
    {"ChapterThree", [](AppManager& a) { a.iStgNum = 3; }, "Stg3", "CSV/stg3"},
    {"ChapterSeven", [](AppManager& a) { a.iStgNum = 7; }, "Stg7", "CSV/stg7"},
    {"ChapterEightIsNone", [](AppManager& a) { a.iStgNum = 8; }, nullptr, nullptr},
    {"EndingZeroIsNone",
     [](AppManager& a) {
         // A number outside the mode's range must not fall through to the next mode. The chapter
         // is left at its start value, which the Prologue row shows to mean Stg0, so a
         // fall-through would add a script here.
         a.bEndingMode = true;
         a.iEndingNum = 0;
     },
     nullptr, nullptr},
    {"ProfileFiveIsNone",
     [](AppManager& a) {
         a.bProfileMode = true;
         a.iProfileNum = 5;
     },
     nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Modes, StoryScriptChoice, ::testing::ValuesIn(modeCases),
                         [](const auto& info) { return std::string(info.param.label); });

using GameHostTest = GameSceneTest;

// Creates each script by its name alone, without loading the game: 8 chapters, 10 endings, 4
// profiles and the epilogue, 23 in all. The cast makes sure that the name leads to a story script
// and not to some other component.
TEST_F(GameHostTest, EveryStoryScriptIsRegisteredByName) {
    std::vector<std::string> names;
    for (int n = 0; n <= 7; ++n) names.push_back("Stg" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) names.push_back("ED" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) names.push_back("Profile" + std::to_string(n));
    names.push_back("Gojitu");
    engine::GameObject* host = make("Host");
    for (const std::string& name : names) {
        engine::Component* script = host->addComponent(name);
        ASSERT_NE(script, nullptr) << name;
        EXPECT_NE(dynamic_cast<stage::StgBase*>(script), nullptr) << name;
    }
}

TEST_F(GameHostTest, StartRegistersTheStageSoundsHidesTheRectangleBannerAndFillsTheTalkParts) {
    loadGame([](AppManager& a) { a.iStgNum = 1; });
    // The order counts too, since the list is compared as a whole with the first 13 used slots.
    const std::vector<std::string> expected = {
        "button", "cancel",   "view",    "itemselect", "subtitle",         "item",   "damage",
        "ashi",   "jyousyou", "kaifuku", "clock",      "monster_surprise", "message"};
    std::vector<std::string> registered;
    for (const SoundSlot& slot : AudioManager::instance()->soundSlots) {
        if (!slot.name.empty()) registered.push_back(slot.name);
    }
    // Needed before the resize, which would otherwise fill a short list with empty names. The
    // resize itself drops whatever was registered later.
    ASSERT_GE(registered.size(), expected.size());
    registered.resize(expected.size());
    EXPECT_EQ(registered, expected);
    // Of the stage's own sounds only the clock loops (the chapter's music comes after them).
    for (const SoundSlot& slot : AudioManager::instance()->soundSlots) {
        // Empty slots may have no source, so this is tested before the loop flag is read.
        if (slot.source && std::find(expected.begin(), expected.end(), slot.name) != expected.end()) {
            EXPECT_EQ(slot.source->loop, slot.name == "clock") << slot.name;
        }
    }
    const auto& banners = AdsManager::instance()->bannerRequests();
    EXPECT_NE(std::find(banners.begin(), banners.end(), AdsManager::BannerRequest{2, false}),
              banners.end());
    EXPECT_EQ(manager().talkParts.talkWindow.get(), engine().findIncludingInactive("TalkWindow"));
    EXPECT_EQ(manager().talkParts.fullLabel.get(),
              engine().findIncludingInactive("TalkWindow/FullLabel"));
}

TEST_F(GameHostTest, AllEndingsFlagNeedsTwelveOnes) {
    for (const auto& [stored, expected] :
         {std::pair{"111111111111", true}, std::pair{"11111111111", false}}) {
        // Stored before the load, because the stage must already have read it when loadGame
        // returns. The second value is one digit short.
        engine().prefs().setString("EndingFlg", stored);
        loadGame([](AppManager& a) { a.iStgNum = 2; });
        EXPECT_EQ(stage()->isAllEnding, expected) << stored;
    }
}

TEST_F(GameHostTest, QuittingInAnEndingStoresOneHundredAndClearsBothModes) {
    loadGame([](AppManager& a) {
        a.bEndingMode = a.bProfileMode = true;
        a.iEndingNum = 4;
        // Set so that the two possible results differ: the ending must store 100 and not chapter
        // 7.
        a.iStgNum = 7;
    });
    engine().quit();
    EXPECT_EQ(driver().prefText("PlayingGame"), "100");
    EXPECT_FALSE(AppManager::instance()->bEndingMode);
    EXPECT_FALSE(AppManager::instance()->bProfileMode);
}

TEST_F(GameHostTest, QuittingInTheEpilogueStoresTheChapterAndKeepsItsMode) {
    loadGame([](AppManager& a) {
        a.bGojituMode = true;
        a.iStgNum = 3;
    });
    engine().quit();
    EXPECT_EQ(driver().prefText("PlayingGame"), "3");
    EXPECT_TRUE(AppManager::instance()->bGojituMode);
}

TEST_F(GameHostTest, GuardsAndTypingSpeedByName) {
    loadGame([](AppManager& a) { a.iStgNum = 1; });
    // Without this the checks after touchAvailable could pass although it did nothing. The second
    // guard is switched on by hand for the same reason.
    ASSERT_TRUE(shown("TouchGuard")) << "the scene starts guarded";
    engine().findIncludingInactive("TouchGuard2")->setActive(true);
    engine::send(sceneManager(), "touchAvailable");
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_FALSE(shown("TouchGuard2"));

    engine::send(sceneManager(), "setTextSpeedUp");
    EXPECT_FLOAT_EQ(engine()
                        .findIncludingInactive("TyperManager")
                        ->getComponent<stage::TypingText>()
                        ->fInterval,
                    0.01f);

    engine::send(sceneManager(), "moveTitleScene");
    driver().advance(1);
    EXPECT_TRUE(shown("TouchGuard")) << "only a guard, no scene change";
    EXPECT_EQ(engine().sceneName(), "Game");
}

// A copy of a movie-ad pop-up as its template would make it.
engine::GameObject* makeAdPopUp(engine::Engine& engine, const std::string& name,
                                bool withAllChildren) {
    // The name is used as given, so callers add the "(Clone)" ending themselves. The sprite and
    // the visible children start out different from what the tests expect afterwards, and ok
    // starts hidden, so that each check can fail. Without withAllChildren there is no viewbtn,
    // which tests that a missing child is tolerated.
    engine::GameObject* popUp = engine.createObject(name);
    engine.createObject("moji", popUp)->addComponent<engine::Sprite>()->spriteName = "message_1";
    engine.createObject("batu", popUp);
    if (withAllChildren) engine.createObject("viewbtn", popUp);
    engine.createObject("ok", popUp)->setActive(false);
    return popUp;
}

TEST_F(GameHostTest, AfterAMovieThePopUpOffersOnlyItsOkButton) {
    loadGame([](AppManager& a) { a.iStgNum = 1; });
    engine::GameObject* popUp = makeAdPopUp(engine(), "ZanthAdsPopUp(Clone)", true);
    engine::send(sceneManager(), "ctrlPopUpAfterMovieCM");
    EXPECT_EQ(popUp->findChild("moji")->getComponent<engine::Sprite>()->spriteName, "message_10");
    EXPECT_FALSE(popUp->findChild("batu")->activeSelf());
    EXPECT_FALSE(popUp->findChild("viewbtn")->activeSelf());
    EXPECT_TRUE(popUp->findChild("ok")->activeSelf());
}

TEST_F(GameHostTest, AfterAGameOverMovieTheGameOverPopUpGoesAndTheMusicReturns) {
    loadGame([](AppManager& a) { a.iStgNum = 1; });
    engine::GameObject* popUp = makeAdPopUp(engine(), "ZanthAdsPopUpGameOver(Clone)", false);
    // Held by a Ref because the call destroys the object: the Ref then tests as false, where a
    // plain pointer would be left dangling.
    const engine::Ref<engine::GameObject> gameOver = make("GameOverPop(Clone)");
    // The scene is put into the state during a game-over movie, with the top objects hidden, the
    // backdrop shown and the flag raised, so that the checks below see each of these undone or
    // adjusted.
    engine().findIncludingInactive("TopObj")->setActive(false);
    engine().findIncludingInactive("AdPopUpBack")->setActive(true);
    manager().bGameOverVideo = true;

    engine::send(sceneManager(), "ctrlPopUpAfterMovieCM");

    EXPECT_TRUE(popUp->findChild("ok")->activeSelf()) << "a missing child does not stop the rest";
    EXPECT_FALSE(popUp->findChild("batu")->activeSelf());
    EXPECT_FALSE(gameOver);
    EXPECT_TRUE(shown("TopObj"));
    EXPECT_EQ(engine().find("AdPopUpBack")->getComponent<engine::Sprite>()->depth, 40);
    EXPECT_FALSE(manager().bGameOverVideo);
    const auto& slots = AudioManager::instance()->soundSlots;
    const auto bgm = std::find_if(slots.begin(), slots.end(),
                                  [](const SoundSlot& s) { return s.name == "bgm"; });
    // Must hold before bgm is dereferenced, as end() points at no slot.
    ASSERT_NE(bgm, slots.end());
    EXPECT_EQ(bgm->kind, SoundKind::None);
    EXPECT_TRUE(bgm->source->loop);
}

}  // namespace
}  // namespace stage_tests
