/*
 * Reads the game scene's object references from scene data, prepares the stage templates and then
 * attaches one story script chosen from the mode flags and numbers in AppManager. The script is a
 * component added by name to this same game object, so a mode is started by building a name such
 * as "Stg3". After that the class only answers calls: it lowers the touch guards, speeds up the
 * typing text and tidies the pop-ups once a movie ad has closed. bGameOverVideo links the last of
 * these to the kind of movie that was shown.
 */
#include "stage/GameManager.h"

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/StageSupport.h"
#include "stage/StageTemplates.h"
#include "stage/TypingText.h"

namespace stage {

using support::componentOf;
using support::setShown;

NC_METHODS(GameManager, engine::method("touchAvailable", &GameManager::touchAvailable),
           engine::method("setTextSpeedUp", &GameManager::setTextSpeedUp),
           engine::method("ctrlPopUpAfterMovieCM", &GameManager::ctrlPopUpAfterMovieCM),
           engine::method("moveTitleScene", &GameManager::moveTitleScene))
NC_REGISTER_COMPONENT(GameManager)

namespace {

constexpr float fastTypingInterval = 0.01f;
constexpr int adPopUpBackDepthAfterMovie = 40;
// The music that comes back when the game-over film closes.
constexpr std::string_view afterMovieMusic = "bgm";

// The type is looked up by its text, so a misspelt or unregistered name shows up only at run time,
// as this log line; the scene then runs on without a story script.
void addScript(engine::GameObject& host, const std::string& type) {
    if (host.addComponent(type) == nullptr)
        engine::logError("story script ", type, " is not registered");
}

// Adds the story script `prefix` + number when the number is one that exists.
void addScript(engine::GameObject& host, const std::string& prefix, int number, int lowest,
               int highest) {
    // Both bounds are included. With 0 to 7, number 7 adds the script and number 8 only writes a
    // debug line, so a bad number never reaches the error log.
    if (number < lowest || number > highest) {
        engine::logDebug("no story script ", prefix, number, ": the game scene stays as built");
        return;
    }
    addScript(host, prefix + std::to_string(number));
}

// After a movie ad the pop-up offers only its "ok" button and the thank-you text.
void showMovieClosed(std::string_view popUpName) {
    // Does nothing when the pop-up is not in the scene, and each child is checked on its own, so a
    // pop-up lacking one of them still gets the other changes.
    engine::GameObject* popUp = engine::Engine::current().find(popUpName);
    if (popUp == nullptr) return;
    if (engine::GameObject* moji = popUp->findChild("moji")) {
        if (auto* sprite = moji->getComponent<engine::Sprite>())
            sprite->setSpriteName("message_10");
    }
    for (std::string_view hidden : {"batu", "viewbtn"}) {
        if (engine::GameObject* child = popUp->findChild(hidden)) child->setActive(false);
    }
    if (engine::GameObject* ok = popUp->findChild("ok")) ok->setActive(true);
}

}  // namespace

void GameManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("itemSlotCount", itemSlotCount);
    fields.read("talkTextLabel", talkTextLabel);
    fields.read("topObj", topObj);
    fields.read("bottomObj", bottomObj);
    fields.read("middleObj", middleObj);
    fields.read("touchGuard", touchGuard);
    fields.read("maskObj", maskObj);
    fields.read("footerBtns", footerBtns);
    fields.read("talkWindow", talkWindow);
    fields.read("zmItemBack", zmItemBack);
    fields.read("stageStartObj", stageStartObj);
    fields.read("standCharaObj", standCharaObj);
    fields.read("faceSprite", faceSprite);
    fields.read("iconFaceSprite", iconFaceSprite);
    fields.read("iconObj", iconObj);
    fields.read("eyeSprite", eyeSprite);
    fields.read("iconEyeSprite", iconEyeSprite);
    // Starts at 1 so that the index equals the number in the field name: "charaAtlas1" fills
    // charaAtlas[1]. Entry 0 is not read.
    for (std::size_t n = 1; n < charaAtlas.size(); ++n) {
        fields.read("charaAtlas" + std::to_string(n), charaAtlas[n]);
        fields.read("iconAtlas" + std::to_string(n), iconAtlas[n]);
    }
    fields.read("talkTextObj", talkTextObj);
    fields.read("nameLabel", nameLabel);
    fields.read("baseBgSprite", baseBgSprite);
    fields.read("bZmItemOutFlg", bZmItemOutFlg);
    fields.read("zmItemOutObj", zmItemOutObj);
    fields.read("itemChoiceMarks", itemChoiceMarks);
    fields.read("adRecoverBtn", adRecoverBtn);
    fields.read("restBtn", restBtn);
    fields.read("chapterTitleSprite", chapterTitleSprite);
    fields.read("chapterTitleObj", chapterTitleObj);
    fields.read("bItemSelected", bItemSelected);
    fields.read("bZmItemShown", bZmItemShown);
    fields.read("bBgZoom", bBgZoom);
    fields.read("bZmFlag", bZmFlag);
    fields.read("nameBack", nameBack);
    fields.read("touchGuard2", touchGuard2);
    fields.read("fadePanel", fadePanel);
    fields.read("skipBtn", skipBtn);
    fields.read("tapBtn", tapBtn);
    fields.read("adPopUpBack", adPopUpBack);
    fields.read("bGameOverVideo", bGameOverVideo);
    fields.read("bgZoomBackBtn", bgZoomBackBtn);
    fields.read("bannerFrame", bannerFrame);
    fields.read("footerBtnA", footerBtnA);
    fields.read("footerBtnB", footerBtnB);
    fields.read("powerGaugeSprite", powerGaugeSprite);
    fields.read("powerGaugeObj", powerGaugeObj);
    fields.read("keyIcon", keyIcon);
}

// The stage's generated templates (views, fades, item icons and close-ups) must
// be loadable before the story script builds its first view.
void GameManager::onCreate() {
    // Holds the list at one mark per slot whatever its length was: a list of two gains two empty
    // references, and one of six loses its last two.
    itemChoiceMarks.resize(itemChoiceMarkCount);
    addStageTemplates(engine::Engine::current().resources());
}

// Lists the track that ctrlPopUpAfterMovieCM starts on AudioManager. The button sound goes through
// support::playSound and is not listed here.
std::vector<std::string_view> GameManager::registeredSounds() const { return {afterMovieMusic}; }

void GameManager::onStart() {
    // talkParts is filled before a story script is added, so the script finds it ready from its
    // first call.
    getTalkObj();
    const AppManager* app = AppManager::instance();
    if (app == nullptr) {
        engine::logDebug("no AppManager: the game scene has no story script");
        return;
    }
    // The flags are tested in order and the first one set wins: with both bEndingMode and
    // bProfileMode on, the ending script is added. The stage script is the fallback when none is
    // set.
    if (app->bEndingMode) {
        addEDScript();
    } else if (app->bProfileMode) {
        addProfileScript();
    } else if (app->bGojituMode) {
        addGojituScript();
    } else {
        addStgScript();
    }
}

void GameManager::getTalkObj() {
    talkParts.talkWindow = talkWindow;
    // Without a talk window the full label is null, so users of talkParts must check it.
    talkParts.fullLabel = talkWindow ? talkWindow->findChild("FullLabel") : nullptr;
    // Records the label's position, size and wrap width as they stand when the scene starts,
    // before a story script can alter them.
    if (engine::Label* label = talkTextLabel.get()) {
        talkParts.fullText = {label->gameObject()->localPosition(), label->size, label->wrapWidth};
    }
}

// Stage numbers start at 0, unlike endings and profiles, which start at 1. iStgNum 0 therefore
// adds "Stg0", while iEndingNum 0 adds nothing.
void GameManager::addStgScript() {
    if (const AppManager* app = AppManager::instance())
        addScript(*gameObject(), "Stg", app->iStgNum, 0, 7);
}

void GameManager::addEDScript() {
    if (const AppManager* app = AppManager::instance())
        addScript(*gameObject(), "ED", app->iEndingNum, 1, 10);
}

void GameManager::addProfileScript() {
    if (const AppManager* app = AppManager::instance()) {
        addScript(*gameObject(), "Profile", app->iProfileNum, 1, 4);
    }
}

// There is a single script of this kind, so the name carries no number and needs no range check.
void GameManager::addGojituScript() {
    addScript(*gameObject(), "Gojitu");
}

// Lowers both guards, so one call frees the screen whichever of them was up; moveTitleScene raises
// only the first.
void GameManager::touchAvailable() {
    setShown(touchGuard, false);
    setShown(touchGuard2, false);
}

// Changes the interval of the typing component on talkTextObj and of nothing else; without that
// component the call has no effect.
void GameManager::setTextSpeedUp() {
    if (auto* typer = componentOf<TypingText>(talkTextObj)) typer->fInterval = fastTypingInterval;
}

void GameManager::ctrlPopUpAfterMovieCM() {
    // An ordinary movie only changes its own pop-up. The steps further down belong to a movie
    // shown from the game-over pop-up.
    if (!bGameOverVideo) {
        showMovieClosed("ZanthAdsPopUp(Clone)");
        return;
    }
    showMovieClosed("ZanthAdsPopUpGameOver(Clone)");
    AudioManager* audio = AudioManager::instance();
    // The track is set up here and started by _Play below, once the game-over pop-up has been told
    // to go. Both calls are skipped without an AudioManager, but the rest of the screen is still
    // restored.
    if (audio != nullptr) audio->_SetData(afterMovieMusic, SoundKind::None, false, 1.0f, true);
    engine::Engine& engine = engine::Engine::current();
    engine.destroy(engine.find("GameOverPop(Clone)"));
    if (audio != nullptr) audio->_Play(afterMovieMusic);
    setShown(topObj, true);
    if (auto* back = componentOf<engine::Sprite>(adPopUpBack))
        back->setDepth(adPopUpBackDepthAfterMovie);
    // Cleared last so that the next movie counts as an ordinary one unless the flag is set again.
    bGameOverVideo = false;
}

// Bound nowhere on purpose: it raises the guard and changes no scene.
void GameManager::moveTitleScene() {
    setShown(touchGuard, true);
    support::playSound("button");
}

void GameManager::changeAfterMovieFlg(int /*flag*/) {}

}  // namespace stage
