/*
 * Runs the result screen: registers its sounds, plays the clear sound, asks for an interstitial,
 * and reveals the logo and then the buttons on a timed routine while goAllNonActive blocks
 * touches. Both ways out, startScene and startStg, end in scFadeIn, which hands over to the shared
 * fade and transit. AppManager's iStgNum carries the chapter to the game scene, so it has to be
 * set before the fade is started.
 */
#include "menus/ResultManager.h"

#include "core/AppManager.h"
#include "core/ArgReader.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "menus/ChapterNumber.h"
#include "menus/MenuScreen.h"

// The strings are the names these methods are called by from outside the class, so renaming a
// method here means renaming it wherever its name is used as text.
NC_METHODS(ResultManager, engine::methodArgs("startScene", &ResultManager::startScene),
           engine::methodArgs("startStg", &ResultManager::startStg),
           engine::routine("scFadeIn", &ResultManager::scFadeIn),
           engine::method("finishAllEffect", &ResultManager::finishAllEffect),
           engine::method("touchAvailable", &ResultManager::touchAvailable))
NC_REGISTER_COMPONENT(ResultManager)

namespace {

constexpr MenuScreen::Sound resultSounds[] = {
    {"start", SoundKind::BGM},
    {"clear", SoundKind::SE},
    {"button", SoundKind::SE},
};

}  // namespace

void ResultManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("bottomObj", bottomObj);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goStageClearLogo", goStageClearLogo);
    fields.read("goBtn", goBtn);
    fields.read("goFadeOut", goFadeOut);
}

std::vector<std::string_view> ResultManager::registeredSounds() const { return MenuScreen::namesOf(resultSounds); }

// Sounds are registered first, since play looks them up by name.
void ResultManager::onStart() {
    MenuScreen::setSounds(resultSounds);
    MenuScreen::play("clear");
    MenuScreen::requestInterstitial();
    startRoutine(scLogoEffect(logoDelaySeconds));
}

// With the default delay the logo appears after one second and the buttons after two; only then
// does the touch block go away.
engine::Routine ResultManager::scLogoEffect(float seconds) {
    MenuScreen::setShown(goAllNonActive, true);
    co_await engine::waitSeconds(seconds);
    MenuScreen::setShown(goStageClearLogo, true);
    co_await engine::waitSeconds(logoToButtonsSeconds);
    MenuScreen::setShown(goBtn, true);
    MenuScreen::setShown(goAllNonActive, false);
}

void ResultManager::startScene(const engine::Args& args) {
    const std::string& sceneName = ArgReader(args).text(0);
    // Once an exit has begun a further tap does nothing; for "Game" it would otherwise raise
    // iStgNum a second time and skip a chapter.
    if (bMoveSceneFlg || sceneName.empty()) return;
    if (sceneName == "Game") {
        MenuScreen::play("start");
        if (PPManager* saved = PPManager::instance()) saved->getPP(SaveKeys::ClearStgNum);
        // Still the chapter just cleared.
        if (AppManager* app = AppManager::instance()) app->iStgNum = ChapterNumber::clamp(app->iStgNum + 1);
    } else {
        MenuScreen::play("button");
    }
    bMoveSceneFlg = true;
    MenuScreen::setShown(goAllNonActive, true);
    startRoutine(scFadeIn(sceneName));
}

// Here the argument alone picks the chapter; text that does not parse as one, or a missing
// AppManager, leaves iStgNum and the screen as they were.
void ResultManager::startStg(const engine::Args& args) {
    const auto chapter = ChapterNumber::parse(ArgReader(args).text(0));
    AppManager* app = AppManager::instance();
    if (!chapter || app == nullptr) return;
    app->iStgNum = *chapter;
    startRoutine(scFadeIn("Game"));
}

engine::Routine ResultManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFade(goFadeOut, std::move(sceneName));
}

// Jumps to the state scLogoEffect works towards. If that routine is still waiting, its later calls
// only show again what is already shown.
void ResultManager::finishAllEffect() {
    MenuScreen::setShown(goStageClearLogo, true);
    MenuScreen::setShown(goBtn, true);
}

// A scene exit keeps the screen blocked until the next scene.
void ResultManager::touchAvailable() {
    if (!bMoveSceneFlg) MenuScreen::setShown(goAllNonActive, false);
}

void ResultManager::setBottomObj(std::string_view path) {
    setBottomObj(path, tmpObj1);
    tmpNull();
}

// The slot is overwritten, and what it referred to before is not destroyed here. The returned
// pointer is the one the slot now holds.
engine::GameObject* ResultManager::setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot) {
    slot = MyLib::MyMethod::setInstantiate(path);
    MyLib::MyMethod::setParrent(slot.get(), bottomObj.get());
    return slot.get();
}

void ResultManager::tmpNull() { tmpObj1.reset(); }
