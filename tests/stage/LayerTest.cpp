/*
 * Checks what the stage puts into the scene around the play: still pictures, loose objects in the
 * layers, music and the camera shake. The stills and the music each follow a current name, so the
 * tests call the same setter several times and look at what a repeated, empty or new name does.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "core/AudioManager.h"
#include "engine/ui/CameraShake.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

class LayerTest : public GameSceneTest {
protected:
    void SetUp() override {
        // Still pictures like the talk tables' ones.
        engine().resources().addTemplateGenerator(
            "Event/", [](std::string_view path) -> std::optional<nlohmann::json> {
                // Drops the six characters of "Event/", so "Event/flash" yields an object named
                // "flash".
                return nlohmann::json{{"name", std::string(path.substr(6))}};
            });
        playChapterOneOn(1);
    }
    std::string still() {
        return stage()->stillObj ? stage()->stillObj->name() : std::string("(none)");
    }
};

TEST_F(LayerTest, AStillIsKeptForTheSameNameAndReplacedOrRemovedOtherwise) {
    stage()->setStill("a");
    // This reference turns false once its object is destroyed, which is how the replacement by "b"
    // is noticed below.
    const engine::Ref<engine::GameObject> first = stage()->stillObj;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), engine().find("MiddleObj"));
    stage()->setStill("a");
    EXPECT_EQ(stage()->stillObj, first);
    // The same reference alone would not show a second copy left in the layer, so the copies are
    // counted.
    int copies = 0;
    engine().forEachObject(
        [&copies](engine::GameObject& o) { copies += o.name() == "a(Clone)" ? 1 : 0; });
    EXPECT_EQ(copies, 1);

    stage()->setStill("b");
    EXPECT_FALSE(first);
    EXPECT_EQ(still(), "b(Clone)");

    engine().findIncludingInactive("MiddleObj/ZmItemBack")->setActive(true);
    stage()->setStill("");
    EXPECT_EQ(still(), "(none)");
    EXPECT_FALSE(shown("MiddleObj/ZmItemBack")) << "removing the still lifts the close-up backdrop";
    stage()->setStill("a");
    EXPECT_EQ(still(), "a(Clone)");
}

TEST_F(LayerTest, ObjectsMadeWithoutASlotStayInTheirLayerUnreferenced) {
    stage()->setBottomObj("Event/flash");
    engine::GameObject* made = engine().find("flash(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), engine().find("BottomObj"));
    EXPECT_FALSE(stage()->tmpObj[1]);
    stage()->setMiddleObj("Event/missing/../x");
    EXPECT_FALSE(stage()->tmpObj[1]) << "a path leaving the assets creates nothing";
}

TEST_F(LayerTest, MusicIsSwitchedByOneRememberedName) {
    AudioManager& audio = *AudioManager::instance();
    audio._SetData("bgm_title", SoundKind::BGM, false, 1.0f, true);
    audio._SetData("bgm_stageselect", SoundKind::BGM, false, 1.0f, true);

    stage()->setBGM("bgm_title");
    EXPECT_TRUE(audio.isPlaySound("bgm_title"));
    stage()->setBGM("bgm_stageselect");
    EXPECT_FALSE(audio.isPlaySound("bgm_title"));
    EXPECT_TRUE(audio.isPlaySound("bgm_stageselect"));
    // "no" stops the music and is remembered like a name, while the empty string further down
    // leaves the remembered name alone.
    stage()->setBGM("no");
    EXPECT_FALSE(audio.isPlaySound("bgm_stageselect"));
    EXPECT_EQ(stage()->bgmName, "no");
    stage()->setBGM("no");
    stage()->setBGM("");
    EXPECT_EQ(stage()->bgmName, "no");
    stage()->setBGM("bgm_stageselect");
    EXPECT_TRUE(audio.isPlaySound("bgm_stageselect")) << "after \"no\" the same music plays again";
}

TEST_F(LayerTest, OnlyEffectOneShakesTheCameraForHalfASecond) {
    engine::GameObject* camera = engine().find("Camera");
    stage()->setEffect("2");
    // The shake component is absent until effect 1 is set, so its absence shows that effect 2 did
    // nothing to the camera.
    EXPECT_EQ(camera->getComponent<engine::CameraShake>(), nullptr);
    stage()->setEffect("1");
    auto* shake = camera->getComponent<engine::CameraShake>();
    ASSERT_NE(shake, nullptr);
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver().stepFrame();
        // Keeps the largest sideways offset of the 20 frames, as a single frame may lie near zero;
        // height must not move at all.
        widest = std::max(widest, std::abs(camera->localPosition().x));
        EXPECT_EQ(camera->localPosition().y, 0.0f);
    }
    EXPECT_GT(widest, 0.0f);
    EXPECT_LE(widest, 0.02f * engine::CameraShake::pixelsPerUnit + 0.001f);
    // By now the shake must have ended and put the camera back exactly at its origin.
    driver().advance(0.3);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(camera->localPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace stage_tests
