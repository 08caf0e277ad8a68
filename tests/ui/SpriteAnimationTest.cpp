/*
 * Checks the natural ordering of names and the parsing of atlas tables, then the component that
 * animates a Sprite by writing one frame name after another into spriteName. A SpriteAnimation
 * takes its frames from its own list or from the atlas names that begin with its prefix, so the
 * atlas tests cover what the animation tests build on. The animation tests call eyes(), advance
 * the driver's clock and read the sprite's current name back.
 */
#include <gtest/gtest.h>

#include "engine/media/Atlas.h"
#include "engine/platform/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

class SpriteAnimationTest : public testing_support::EngineTest {
protected:
    // At ten frames a second each frame lasts 0.1 s, and the "eye_" names in the fixture atlas
    // play as 1, 2, 3, 10.
    engine::SpriteAnimation* eyes(bool loop) {
        engine::GameObject* object = make("Eyes");
        sprite = object->addComponent<engine::Sprite>();
        sprite->atlas = "UiFixture/Eyes";
        sprite->spriteName = "eye_1";
        auto* animation = object->addComponent<engine::SpriteAnimation>();
        animation->namePrefix = "eye_";
        animation->framesPerSecond = 10;
        animation->loop = loop;
        return animation;
    }
    // Stays null until eyes() has run, so a test calls that before it reads the sprite.
    engine::Sprite* sprite = nullptr;
};

TEST(AtlasTest, NamesByPrefixComeInNumericOrder) {
    // Runs of digits compare as numbers. Plain string order would put "eye_10" before "eye_2",
    // because '1' sorts before '2'.
    EXPECT_TRUE(engine::naturalLess("eye_2", "eye_10"));
    EXPECT_FALSE(engine::naturalLess("eye_10", "eye_2"));
    EXPECT_TRUE(engine::naturalLess("eye_02", "eye_3"));
    EXPECT_TRUE(engine::naturalLess("a", "b"));
    EXPECT_TRUE(engine::naturalLess("eye", "eye_1"));

    std::string error;
    auto atlas = engine::Atlas::parse(R"({"sprites": {"b_10": [0,0,1,1], "b_9": [0,0,1,1], "a": [0,0,1,1]}})",
                                      "UI/Set", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->picture(), "UI/Set") << "the picture defaults to the atlas's own path";
    // The table lists b_10 before b_9, so the result shows sorting as well as filtering.
    EXPECT_EQ(atlas->namesStartingWith("b_"), (std::vector<std::string>{"b_9", "b_10"}));
    EXPECT_EQ(atlas->find("zzz"), nullptr);
}

TEST(AtlasTest, ABrokenTableIsRefusedWithTheReason) {
    // In turn: a table that is no object, a rectangle of zero extent, one with three numbers, a
    // picture that is no string, a negative position, and text that breaks off.
    const char* broken[] = {"[1, 2]", R"({"sprites": {"a": [0, 0, 0, 4]}})", R"({"sprites": {"a": [0, 0, 4]}})",
                            R"({"picture": 3, "sprites": {}})", R"({"sprites": {"a": [-1, 0, 4, 4]}})", "{"};
    for (const char* text : broken) {
        std::string error;
        EXPECT_EQ(engine::Atlas::parse(text, "UI/Bad", error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(SpriteAnimationTest, FramesByPrefixPlayAtTheirRateAndLoop) {
    eyes(true);
    // Half a frame of offset keeps the samples at 0.15, 0.25, 0.35 and 0.45 s, in the middle of a
    // frame, where rounding of the clock cannot change the name. The last one is past the 0.4 s
    // run and has wrapped to eye_1.
    driver().advance(0.05);
    EXPECT_EQ(sprite->spriteName, "eye_1");
    for (const char* name : {"eye_2", "eye_3", "eye_10", "eye_1"}) {
        driver().advance(0.1);
        EXPECT_EQ(sprite->spriteName, name);
    }
}

TEST_F(SpriteAnimationTest, ARunThatDoesNotLoopStopsOnItsLastFrameAndCanBeRewound) {
    engine::SpriteAnimation* blink = eyes(false);
    driver().advance(1.0);
    EXPECT_EQ(sprite->spriteName, "eye_10");
    EXPECT_FALSE(blink->isPlaying());

    blink->rewind();
    EXPECT_EQ(sprite->spriteName, "eye_1") << "rewinding shows the first frame at once";
    // The run had stopped at its end, so it is started again after the rewind; 0.2 s later it is
    // two frames on, at eye_3.
    blink->play();
    driver().advance(0.2);
    EXPECT_EQ(sprite->spriteName, "eye_3");
    EXPECT_TRUE(blink->isPlaying());
}

TEST_F(SpriteAnimationTest, ChangingThePrefixOrTheAtlasFindsOtherFrames) {
    engine::SpriteAnimation* animation = eyes(true);
    driver().advance(0.1);
    animation->setNamePrefix("mouth_");
    animation->rewind();
    EXPECT_EQ(sprite->spriteName, "mouth_1");

    sprite->atlas.clear();  // no atlas: no frames, and no harm
    animation->setNamePrefix("eye_");
    // With no frames to choose from, the sprite keeps the last name it was given.
    driver().advance(0.5);
    EXPECT_EQ(sprite->spriteName, "mouth_1");
}

TEST_F(SpriteAnimationTest, ListedFramesNeedNoAtlasAndADisabledAnimationHolds) {
    engine::SpriteAnimation* animation = eyes(true);
    // eyes() has also set an atlas and a prefix, so showing "x" means that the list wins over
    // both.
    animation->frames = {"x", "y"};
    driver().advance(0.05);
    EXPECT_EQ(sprite->spriteName, "x");
    animation->setEnabled(false);
    // Had it kept running, 0.55 s would be five and a half frames into a loop of two, which shows
    // "y".
    driver().advance(0.5);
    EXPECT_EQ(sprite->spriteName, "x");
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(SpriteAnimationTest, AMissingOrBrokenAtlasIsNoAtlas) {
    // The log is captured so that the message about the broken atlas can be checked for its path.
    engine::Log::startCapture();
    EXPECT_EQ(engine::loadAtlas("UiFixture/Broken"), nullptr);
    EXPECT_EQ(engine::loadAtlas("UiFixture/Absent"), nullptr);
    const std::string log = engine::Log::stopCapture();
    EXPECT_NE(log.find("UiFixture/Broken"), std::string::npos) << log;
    EXPECT_NE(engine::loadAtlas("UiFixture/Eyes"), nullptr);
}

}  // namespace
