/*
 * Plays the game over screen: music, an interstitial request and a logo followed by a camera
 * shake, while the retry button is given the chapter that was lost. Both ways out, to the title or
 * back into a chapter, end in scFadeIn, which hands the scene name to MenuScreen.
 */
#include "menus/GameOverManager.h"

#include <string>

#include "core/AppManager.h"
#include "core/ArgReader.h"
#include "core/BtnMng.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CameraShake.h"
#include "menus/ChapterNumber.h"
#include "menus/MenuScreen.h"

NC_METHODS(GameOverManager, engine::methodArgs("startTitle", &GameOverManager::startTitle),
           engine::methodArgs("startStg", &GameOverManager::startStg),
           engine::routine("scFadeIn", &GameOverManager::scFadeIn),
           engine::method("startQuake", &GameOverManager::startQuake),
           engine::method("touchAvailable", &GameOverManager::touchAvailable))
NC_REGISTER_COMPONENT(GameOverManager)

namespace {

constexpr MenuScreen::Sound gameOverSounds[] = {
    {"gameover", SoundKind::BGM},
    {"button", SoundKind::SE},
    {"kagi", SoundKind::SE, 0.5f},
};

}  // namespace

void GameOverManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goGameOverLogo", goGameOverLogo);
    fields.read("goGameOverLogoBack", goGameOverLogoBack);
    fields.read("goFadeOut", goFadeOut);
    fields.read("retryBtn", retryBtn);
}

std::vector<std::string_view> GameOverManager::registeredSounds() const { return MenuScreen::namesOf(gameOverSounds); }

void GameOverManager::onStart() {
    MenuScreen::setSounds(gameOverSounds);
    MenuScreen::play("gameover");
    MenuScreen::requestInterstitial();
    bindRetryToLostChapter();
    startRoutine(scStartLogoEffect());
}

// Passes the chapter on as text in the button's first argument, the form startStg parses: chapter
// 3 becomes "3". Without an AppManager or a BtnMng the button keeps the args it has.
void GameOverManager::bindRetryToLostChapter() {
    const AppManager* app = AppManager::instance();
    BtnMng* button = retryBtn ? retryBtn->getComponent<BtnMng>() : nullptr;
    if (app == nullptr || button == nullptr) return;
    button->args = {std::to_string(app->iStgNum)};
}

engine::Routine GameOverManager::scStartLogoEffect() {
    MenuScreen::setShown(goGameOverLogo, true);
    MenuScreen::setShown(goGameOverLogoBack, true);
    // The logo is shown before the wait, so the shake and its sound land on a logo already in
    // view.
    co_await engine::waitSeconds(quakeDelaySeconds);
    startQuake();
    MenuScreen::play("kagi");
}

void GameOverManager::startQuake() { engine::shakeCamera(quakeStrength, quakeSeconds); }

void GameOverManager::startTitle(const engine::Args& args) {
    const std::string& sceneName = ArgReader(args).text(0);
    // The flag makes a second tap during the fade do nothing; an empty name is refused before the
    // flag is set, so it can't lock the screen.
    if (bMoveSceneFlg || sceneName.empty()) return;
    bMoveSceneFlg = true;
    MenuScreen::setShown(goAllNonActive, true);
    MenuScreen::play("button");
    startRoutine(scFadeIn(sceneName));
}

void GameOverManager::startStg(const engine::Args& args) {
    const auto chapter = ChapterNumber::parse(ArgReader(args).text(0));
    AppManager* app = AppManager::instance();
    // Text that is no chapter, such as "8", changes nothing: iStgNum keeps its value and no fade
    // starts.
    if (!chapter || app == nullptr) return;
    MenuScreen::play("start");
    // Stored before the fade starts, so the chapter is settled by the time the game scene loads.
    app->iStgNum = *chapter;
    startRoutine(scFadeIn("Game"));
}

engine::Routine GameOverManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFade(goFadeOut, std::move(sceneName));
}

void GameOverManager::touchAvailable() { MenuScreen::setShown(goAllNonActive, false); }
