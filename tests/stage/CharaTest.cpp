/*
 * Tests how the stage shows characters: body, face and eye pictures, the small icon in the talk
 * window, the name plate, the text colour, taps on a standing character and the blinking eyes. The
 * fixture adds a RecordingStage to the scene manager, whose charaTaps and comments lists tell the
 * tests what the stage was called with. The helpers replay the calls of one talk line in a fixed
 * order, and the tests then read sprites, labels and tweens by their path. Who was shown last is
 * kept in the stage between lines, so the order of lines within a test matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Tween.h"
#include "stage/EyeBlink.h"
#include "tests/stage/GameSceneTest.h"
#include "tests/stage/RecordingStage.h"

namespace stage_tests {
namespace {

class CharaTest : public GameSceneTest {
protected:
    // Chapter 8 adds no story script, so the recorder is the only stage on the scene manager and
    // sent names are not answered by a second one. The scene starts guarded; touchAvailable lifts
    // the guard so that taps get through.
    void SetUp() override {
        loadGame([](AppManager& a) { a.iStgNum = 8; });
        recorder_ = sceneManager()->addComponent<RecordingStage>();
        driver().stepFrame();
        manager().touchAvailable();
    }

    RecordingStage& stage() { return *recorder_; }

    // What the talk window does with a line's picture cells.
    void fullBodyLine(const std::string& chara, const std::string& body, const std::string& face) {
        // Full-body and icon lines exclude each other, so each helper first hides the other's
        // picture. Mind the arguments: setBody takes the character first, setFace takes it last,
        // and as all are strings a swap would still compile.
        engine().findIncludingInactive("TalkWindow/IconObj")->setActive(false);
        stage().resetChara(chara);
        stage().setFullBody(chara);
        stage().setBody(chara, body);
        stage().setFace(face, chara);
    }
    void iconLine(const std::string& chara, const std::string& face) {
        engine().findIncludingInactive("StandCharaObj")->setActive(false);
        stage().resetCharaIcon(chara);
        stage().setFullBodyicon(chara);
        stage().setBodyicon(chara, "");
        stage().setFaceicon(face, chara);
    }

    // Returns the live component, also of a hidden object. There is no null check, so the path
    // must exist in the scene and carry a Sprite. A reference kept by a test shows later changes,
    // as the fade and label references below rely on.
    const engine::Sprite& sprite(const std::string& path) {
        return *engine().findIncludingInactive(path)->getComponent<engine::Sprite>();
    }
    engine::TweenAlpha& fadeOf(const std::string& path) {
        return *engine().findIncludingInactive(path)->getComponent<engine::TweenAlpha>();
    }
    const engine::Label& nameLabel() {
        return *engine()
                    .findIncludingInactive("TalkWindow/NameLabel")
                    ->getComponent<engine::Label>();
    }

private:
    RecordingStage* recorder_ = nullptr;
};

TEST_F(CharaTest, AFullBodyLineShowsTheCharactersPictures) {
    fullBodyLine("2", "1", "3");
    EXPECT_TRUE(shown("StandCharaObj"));
    EXPECT_FALSE(shown("TalkWindow/IconObj"));
    EXPECT_EQ(sprite("StandCharaObj").atlas, "Chara/Chara2");
    EXPECT_EQ(sprite("StandCharaObj").spriteName, "chara2_body_1");
    EXPECT_EQ(sprite("StandCharaObj/FaceSprite").atlas, "Chara/Chara2");
    // Face numbers are padded to two digits, so 3 becomes 03, while the body number goes in as it
    // is.
    EXPECT_EQ(sprite("StandCharaObj/FaceSprite").spriteName, "chara2_face_03");
    EXPECT_EQ(sprite("StandCharaObj/EyeSprite").spriteName, "chara2_eye_1");
    // The animation's prefix has to change along with the sprite name, or the blink would not
    // belong to this character.
    EXPECT_EQ(engine()
                  .find("StandCharaObj/EyeSprite")
                  ->getComponent<engine::SpriteAnimation>()
                  ->namePrefix,
              "chara2_eye_");

    // A face of two digits is not padded further, and an empty face clears the sprite name instead
    // of becoming 00 or keeping the last face.
    for (const auto& [face, expected] : {std::pair{"12", "chara2_face_12"}, std::pair{"", ""}}) {
        fullBodyLine("2", "1", face);
        EXPECT_EQ(sprite("StandCharaObj/FaceSprite").spriteName, expected)
            << "face \"" << face << "\"";
    }
}

TEST_F(CharaTest, AnIconLineShowsTheSmallPictureInstead) {
    // A line of another character goes first, so that leftovers of character 1 in the icon would
    // show.
    fullBodyLine("1", "2", "1");
    iconLine("4", "7");
    EXPECT_FALSE(shown("StandCharaObj"));
    EXPECT_TRUE(shown("TalkWindow/IconObj"));
    EXPECT_EQ(sprite("TalkWindow/IconObj").atlas, "Chara/Icon4");
    EXPECT_EQ(sprite("TalkWindow/IconObj").spriteName, "w_chara4");
    EXPECT_EQ(sprite("TalkWindow/IconObj/IconFaceSprite").spriteName, "w_chara4_face_07");
    EXPECT_EQ(sprite("TalkWindow/IconObj/IconEyeSprite").spriteName, "w_chara4_eye_1");
}

TEST_F(CharaTest, ACharacterWithoutPicturesDrawsNothingButIsStillNamed) {
    stage().setNameLabelandColor("6");
    fullBodyLine("6", "1", "1");
    EXPECT_TRUE(shown("StandCharaObj"));
    EXPECT_EQ(sprite("StandCharaObj").atlas, "");
    EXPECT_EQ(sprite("StandCharaObj/FaceSprite").atlas, "");
    EXPECT_EQ(nameLabel().text, "アッサラーム");
}

TEST_F(CharaTest, ThePictureFadesInOnlyWhenTheCharacterChanges) {
    engine::TweenAlpha& fade = fadeOf("StandCharaObj");
    // A fresh fade is enabled and still at factor 0 right after the line. The half second
    // afterwards lets it end, so that the next call cannot take a running fade for a new one.
    const auto fadesIn = [&](const char* chara) {
        fullBodyLine(chara, "1", "1");
        const bool restarted = fade.enabled() && fade.factor() == 0.0f;
        driver().advance(0.5);
        return restarted;
    };
    EXPECT_TRUE(fadesIn("1"));
    EXPECT_FALSE(fadesIn("1")) << "the same character again does not fade";
    EXPECT_TRUE(fadesIn("3"));
    // Only the last character is compared, so 1 fades in again after 3 although it was shown
    // before.
    EXPECT_TRUE(fadesIn("1"));
    stage().lastCharaId.clear();  // as at the end of a talk
    EXPECT_TRUE(fadesIn("1"));

    // The icon sits inside the talk window, which is opened here so that its fade can run; the
    // last check needs that fade to have ended.
    engine().findIncludingInactive("TalkWindow")->setActive(true);
    engine::TweenAlpha& iconFade = fadeOf("TalkWindow/IconObj");
    iconLine("2", "1");
    EXPECT_TRUE(iconFade.enabled());
    driver().advance(0.5);
    iconLine("2", "1");
    EXPECT_FALSE(iconFade.enabled());
}

TEST_F(CharaTest, TheNamePlateShowsTheSpeaker) {
    stage().setNameLabelandColor("3");
    EXPECT_TRUE(shown("TalkWindow/NameBack"));
    EXPECT_TRUE(nameLabel().enabled());
    EXPECT_EQ(nameLabel().text, "カトレア");
    stage().setNameLabelandColor("7");
    EXPECT_EQ(nameLabel().text, "カトレア") << "an unknown speaker keeps the last name";
    stage().setNameLabelandColor("1");
    EXPECT_EQ(nameLabel().text, "山野井 悠子");

    // An empty speaker hides plate and label, unlike an unknown one such as 7, which leaves them
    // alone.
    stage().setNameLabelandColor("");
    fullBodyLine("2", "1", "1");
    EXPECT_FALSE(shown("TalkWindow/NameBack"));
    EXPECT_FALSE(nameLabel().enabled());
    EXPECT_EQ(sprite("StandCharaObj").atlas, "Chara/Chara2")
        << "a line without speaker still shows its character";
}

TEST_F(CharaTest, TextColours) {
    const auto& label =
        *engine().findIncludingInactive("TyperManager")->getComponent<engine::Label>();
    const engine::Color white = engine::Color::fromBytes(255, 255, 255, 255);
    const engine::Color tint = engine::Color::fromBytes(255, 222, 198, 187);
    stage().setColor("1");
    EXPECT_EQ(label.color, tint);
    // Tried while the tint is on, so that a wrong reset to white would be noticed.
    stage().setColor("2");
    EXPECT_EQ(label.color, tint) << "other codes change nothing";
    stage().setColor("");
    EXPECT_EQ(label.color, white);
}

TEST_F(CharaTest, AStandingCharacterCanBeTapped) {
    engine::GameObject* cheer = make("Cheer");
    cheer->setTag("CharaSet");
    auto* cheerFade = cheer->addComponent<engine::TweenAlpha>();
    // Switched off beforehand, so that finding it enabled later proves that setStandChara started
    // it through the tag.
    cheerFade->setEnabled(false);

    engine::send(sceneManager(), "setStandChara", engine::Args{"3"});
    EXPECT_TRUE(stage().standCharaFlg);
    EXPECT_EQ(stage().standCharaId, "3");
    EXPECT_TRUE(shown("TalkWindow"));
    EXPECT_EQ(sprite("StandCharaObj/FaceSprite").spriteName, "chara3_face_01");
    EXPECT_TRUE(cheerFade->enabled()) << "the CharaSet tweens play";
    EXPECT_EQ(stage().comments, (std::vector<std::string>{""}))
        << "told the previous standing character";

    tap("StandCharaObj");
    EXPECT_EQ(stage().charaTaps, (std::vector<engine::Args>{{"3"}}));

    // The form without an id ends the tapping: it turns the collider off and brings up the full
    // label.
    stage().setStandChara();
    EXPECT_FALSE(engine().find("StandCharaObj")->getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(shown("TalkWindow/FullLabel"));
}

TEST_F(CharaTest, ResetAndEndOfAStandingCharacter) {
    stage().setCharaAllProcess("2");
    // The empty entry is for the previous standing character, as nobody stood there before;
    // setCharaAllProcess adds a second one with the new id.
    EXPECT_EQ(stage().comments, (std::vector<std::string>{"", "2"}));
    stage().resetStandChara();
    EXPECT_FALSE(shown("StandCharaObj"));
    EXPECT_FALSE(shown("TalkWindow/Window"));
    EXPECT_FALSE(shown("TalkWindow/Tap"));
    EXPECT_EQ(sprite("StandCharaObj").atlas, "");

    // resetStandChara has hidden the picture, so it is shown again by hand to see whether
    // chkEndStandChara hides it. The flag decides: while it is true the picture stays.
    engine().findIncludingInactive("StandCharaObj")->setActive(true);
    stage().chkEndStandChara();
    EXPECT_TRUE(shown("StandCharaObj")) << "still set up by setStandChara";
    stage().standCharaFlg = false;
    stage().chkEndStandChara();
    EXPECT_FALSE(shown("StandCharaObj"));
}

TEST_F(CharaTest, TappingTheCharacterNeedsPermissionAndNoQuestion) {
    // The conditions are met one at a time: no permission, then permission with an empty id, then
    // both in order, which gives the one recorded tap.
    stage().chkCharaTap("2");
    EXPECT_TRUE(stage().charaTaps.empty());
    stage().isCharaTap = true;
    stage().chkCharaTap("");
    EXPECT_TRUE(stage().charaTaps.empty());
    stage().chkCharaTap("2");
    EXPECT_EQ(stage().charaTaps.size(), 1u);
    stage().questionObj = make("Question(Clone)");
    // Raised as well, so that the question has to win even over this flag.
    stage().charaTapAlwaysFlg = true;
    stage().chkCharaTap("2");
    EXPECT_EQ(stage().charaTaps.size(), 1u) << "an open question blocks it";
    EXPECT_FALSE(stage().chkTalkChara("1"));
    // The id is used as the index: "4" reads entry 4.
    stage().isTalkChara[4] = true;
    EXPECT_TRUE(stage().chkTalkChara("4"));
}

TEST_F(CharaTest, TheEyesBlinkEveryOneToFiveSeconds) {
    fullBodyLine("1", "1", "1");
    auto* eyes = engine().find("StandCharaObj/EyeSprite")->getComponent<engine::SpriteAnimation>();
    std::vector<double> starts;
    // Starts as true so that a blink already under way in the first frame is not counted, since
    // its real start is unknown.
    bool wasPlaying = true;
    for (int frame = 0; frame < 120 * engine::Driver::framesPerSecond; ++frame) {
        driver().stepFrame();
        if (eyes->isPlaying() && !wasPlaying) starts.push_back(engine().clock().nowSeconds());
        wasPlaying = eyes->isPlaying();
    }
    // Even the longest wait of 5 s gives about 24 blinks in 120 s, so 20 leaves some slack. It
    // also ensures that there are gaps for min_element and max_element to point at.
    ASSERT_GE(starts.size(), 20u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
    const double frame = 1.0 / engine::Driver::framesPerSecond;
    // Starts are only noticed once per frame, so a gap may be measured up to one frame short or
    // long.
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 1.0 - frame);
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 5.0 + frame);
    // If waits are spread evenly from 1 to 5 s, some 40 blinks fit in, and the chance that none
    // waits under 2 s is about 0.75 to the 39th, roughly 1 in 75000.
    EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 2.0) << "drawn at random, not fixed";
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()), 4.0);

    engine().find("StandCharaObj")->setActive(false);
    auto* blink =
        engine().findIncludingInactive("StandCharaObj/EyeSprite")->getComponent<stage::EyeBlink>();
    // Six seconds is longer than the longest wait, so a blink has come due while hidden, and the
    // pending call shows that the next one was set up.
    driver().advance(6);
    EXPECT_TRUE(blink->isInvoking("blinkEye")) << "the blink goes on while the picture is hidden";
}

}  // namespace
}  // namespace stage_tests
