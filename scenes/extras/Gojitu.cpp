#include "scenes/extras/Gojitu.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/SaveKeys.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::Routine;

namespace {

constexpr std::string_view music[] = {"bgm_true", "bgm_gojitu"};
constexpr std::string_view openingMusic = "bgm_true";
constexpr int parkView = 24;
constexpr int sistersTalk = 2;
constexpr float openingMusicFadeSeconds = 1.0f;
constexpr const char* sistersPicture = "Gallery/chara4-3";
constexpr const char* endingPanel = "Common/Ending";
constexpr const char* epilogueLogo = "end_logo11";
constexpr const char* backButtonPicture = "button_back";

void setSprite(engine::GameObject* object, const std::string& name) {
    // A null object or one without a Sprite is ignored, so showLogoTitle can pass on a logo that
    // findChild did not find.
    if (auto* sprite = object ? object->getComponent<engine::Sprite>() : nullptr) sprite->setSpriteName(name);
}

}  // namespace

NC_METHODS(Gojitu, stage::support::argsMethod("setFadeInGallery", &Gojitu::setFadeInGallery),
           engine::routine("scFadeInGallery", &Gojitu::scFadeInGallery))
NC_REGISTER_COMPONENT(Gojitu)

Gojitu::Gojitu() : ExtraScene(parkView, music, openingMusic) {}

void Gojitu::loadTalkTable() {
    setGojituCsvData();
}

void Gojitu::scAutoFadeMoveTalkOpt(int nextTalk) {
    if (nextTalk != sistersTalk) return;
    if (AudioManager* audio = AudioManager::instance()) audio->_StopEffect(openingMusic, openingMusicFadeSeconds);
}

void Gojitu::setNextTalkOpt(const Args& args) {
    // Both values are compared as text: talk "2" with line "5" shows the picture, and other pairs
    // change nothing.
    if (argAt(args, 0) == "2" && argAt(args, 1) == "5") showSistersFadingIn();
}

void Gojitu::showSistersFadingIn() {
    setBottomObj(sistersPicture, eventObj);
    if (auto* fadeIn = stage::support::componentOf<engine::TweenAlpha>(eventObj)) {
        // Rewinding before enabling makes the fade run from its first value.
        fadeIn->resetToBeginning();
        fadeIn->setEnabled(true);
    }
}

void Gojitu::runEndCase(const std::string& talk) {
    if (talk == "2") closeTheStory();
}

// A talk skipped before its line 5 still leaves the sisters on screen, at once.
void Gojitu::closeTheStory() {
    if (!eventObj) setBottomObj(sistersPicture, eventObj);
    startRoutine(showLogoTitle());
}

// The ending panel without its black, so the sisters stay in view; its button
// leads back to the gallery instead of the title.
Routine Gojitu::showLogoTitle() {
    setBottomObj(endingPanel, endingObj);
    if (engine::GameObject* back = endingObj ? endingObj->findChild("Bg") : nullptr) back->setActive(false);
    co_await engine::waitSeconds(logoDelaySeconds);
    // The panel may have been destroyed during the wait, so the handle is tested again before it
    // is used, here and after the second wait.
    if (!endingObj) co_return;

    engine::GameObject* logo = endingObj->findChild("EndingLog");
    if (logo != nullptr) logo->setActive(true);
    setSprite(logo, epilogueLogo);
    co_await engine::waitSeconds(backButtonDelaySeconds);
    if (!endingObj) co_return;

    // Kept in tmpObj rather than in a local, so the button stays reachable after this routine
    // ends.
    tmpObj[1] = endingObj->findChild("titlebtn");
    if (engine::GameObject* button = tmpObj[1].get()) {
        button->setActive(true);
        setSprite(button, backButtonPicture);
        // The title button's caption; the back picture carries its own.
        if (engine::GameObject* caption = button->findChild("titlebtnLabel")) caption->setActive(false);
        // The button finds its handler by this name, which must match the entry in NC_METHODS.
        // "Gallery" arrives there as args[0].
        MyLib::MyMethod::setBmExec(button, "setFadeInGallery", MyLib::MyDT::EnumBtnTarget::SceneManager,
                                   Args{"Gallery"}, false);
    }
    // Written after both waits, 3 s and then 1 s, so an epilogue left before the button's turn
    // does not count as seen.
    engine::Engine::current().prefs().setString(SaveKeys::gojitudan, "1");
}

void Gojitu::setFadeInGallery(const Args& args) {
    // Without a scene name there is nowhere to go. The test also comes before args.front(), which
    // needs a non-empty list.
    if (argAt(args, 0).empty()) return;
    startRoutine(scFadeInGallery(args.front()));
}

// The name is taken by value because the routine still needs it after the four-second wait, when
// the caller's arguments may be gone.
Routine Gojitu::scFadeInGallery(std::string scene) {
    if (AppManager* app = AppManager::instance()) app->bGojituMode = false;
    stage::support::playSound("button");
    setBottomObj("Common/FadeOut");
    co_await engine::waitSeconds(returnFadeSeconds);
    if (AppManager* app = AppManager::instance()) {
        // The real target goes into sNextScene first, since the move itself names only "Load".
        app->sNextScene = scene;
        app->setMoveScene("Load");
    }
}

}  // namespace scenes
