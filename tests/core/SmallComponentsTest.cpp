/*
 * Drives small game components on bare objects, by sending messages or by moving the driver's
 * clock, and looks at what they leave behind: destroyed objects, draw queues, log text, banner
 * requests, sounds. Lifetime is watched through engine::Ref, which turns false once its object is
 * destroyed, where a raw pointer would dangle. The ArgReader test at the end stands apart and
 * needs no engine.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/ArgReader.h"
#include "core/AudioManager.h"
#include "core/DestoryObj.h"
#include "core/LogUtil.h"
#include "core/RenderFrontThanTesk.h"
#include "engine/platform/Log.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

class SmallComponentsTest : public CoreFixtureTest {};

TEST_F(SmallComponentsTest, DestroyReceiverRemovesItsOwnObjectOrTheNamedOne) {
    engine::GameObject* holder = make("Holder");
    holder->addComponent<DestoryObj>();
    const engine::Ref<engine::GameObject> victim = make("Victim");
    engine::send(holder, "destoryObj", engine::Args{"Victim"});
    EXPECT_FALSE(victim);
    // A name that matches nothing and an empty argument list both leave the holder alone. Only the
    // send without any argument list, further down, removes the holder itself.
    engine::send(holder, "destoryObj", engine::Args{"Nobody"});
    engine::send(holder, "destoryObj", engine::Args{});
    const engine::Ref<engine::GameObject> holderRef = holder;
    EXPECT_TRUE(holderRef);
    engine::send(holder, "destoryObj");
    EXPECT_FALSE(holderRef);
}

TEST_F(SmallComponentsTest, AFinishedTweenCanRemoveItsObjectThroughTheReceiver) {
    engine::GameObject* fx = make("Fx");
    fx->addComponent<engine::Sprite>();
    auto* fade = fx->addComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.5f;
    // The tween sends this to its own object when it ends, so the receiver has to sit on the same
    // object. With 0.5 s to run, the object is alive at 0.4 s and gone at 0.6 s.
    fade->onFinishedMethod = "destoryObj";
    fx->addComponent<DestoryObj>();
    const engine::Ref<engine::GameObject> fxRef = fx;
    driver().advance(0.4);
    EXPECT_TRUE(fxRef);
    driver().advance(0.2);
    EXPECT_FALSE(fxRef);
}

TEST_F(SmallComponentsTest, LogUtilWritesTheMessageToTheDebugLog) {
    engine::GameObject* object = make("Logger");
    object->addComponent<LogUtil>();
    engine::Log::startCapture();
    // The arguments are joined by a space into one line; the direct call below logs its text as it
    // is.
    engine::send(object, "Log", engine::Args{"door", "opened"});
    object->getComponent<LogUtil>()->Log("plain");
    EXPECT_EQ(engine::Log::stopCapture(), "door opened\nplain\n");
}

TEST_F(SmallComponentsTest, TheFrontEffectDrawsAfterThePanelsFromItsFirstFrame) {
    engine::GameObject* own = make("Own");
    auto* ownSprite = own->addComponent<engine::Sprite>();
    own->addComponent<RenderFrontThanTesk>();

    engine::GameObject* particles = make("Particles");
    auto* childSprite = make("Spark", particles)->addComponent<engine::Sprite>();
    // This object has no sprite of its own, so the queue must reach the child's. It is set before
    // the first frame, which is when the component applies it; left unset, as on "Own", it comes
    // out as 4000.
    particles->addComponent<RenderFrontThanTesk>()->_RenderQueue = 3500;

    EXPECT_EQ(ownSprite->drawQueue(), engine::Widget::panelQueue);
    driver().stepFrame();
    EXPECT_EQ(ownSprite->drawQueue(), 4000);
    EXPECT_EQ(childSprite->drawQueue(), 3500);
}

// setAdRec in a game whose assets lack the pop-up template (as these fixtures do).
TEST_F(SmallComponentsTest, WithoutItsTemplateThePopUpLeavesTheBannersAlone) {
    ASSERT_TRUE(engine().loadSceneNow("Buttons"));
    AdsManager* ads = make("AdsManager")->addComponent<AdsManager>();
    make("BottomObj");
    AppManager::instance()->setAdRec();
    // No pop-up was made, so the reference stays empty, and the ads manager, present to record any
    // request, must have received none.
    EXPECT_FALSE(AppManager::instance()->goAdRect);
    EXPECT_TRUE(ads->bannerRequests().empty());
}

TEST_F(SmallComponentsTest, ClosingThePopUpWithoutTheBannerSwapPlaysTheCancelSound) {
    ASSERT_TRUE(engine().loadSceneNow("Buttons"));
    AudioManager* audio = make("AudioManager")->addComponent<AudioManager>();
    audio->SetSoundData("cancel", SoundKind::SE, false, 1, false);
    const engine::Ref<engine::GameObject> popUp = make("PopUp");
    // Put in place by hand, as the template is absent here; closing has to destroy whatever this
    // reference holds.
    AppManager::instance()->goAdRect = popUp;
    engine::send(engine().findWithTag("AppManager"), "closePopUpObj");
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(audio->isPlaySound("cancel"));
}

TEST(ArgReader, MissingElementsReadAsEmptyAndNumbersParseStrictly) {
    const engine::Args args{"12", "0.5", "12a", " 3", "1,5", "-4", "nan"};
    const ArgReader reader(args);
    EXPECT_EQ(reader.text(1), "0.5");
    EXPECT_EQ(reader.text(7), "");
    EXPECT_EQ(reader.integer(0), 12);
    EXPECT_EQ(reader.integer(5), -4);
    EXPECT_EQ(reader.real(1), 0.5f);
    // The whole element must be an integer: "12a" is not cut to 12, " 3" is not trimmed, and index
    // 7 is one past the last element.
    for (std::size_t bad : {1u, 2u, 3u, 4u, 7u}) EXPECT_EQ(reader.integer(bad), std::nullopt) << bad;
    // A comma is no decimal point, and "nan" is refused although common float parsers take it.
    for (std::size_t bad : {2u, 4u, 6u, 9u}) EXPECT_EQ(reader.real(bad), std::nullopt) << bad;
}
