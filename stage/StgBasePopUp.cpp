/*
 * Opens and closes the stage's panels: game over, help, menu with its vibration switch, consent,
 * privacy and questions. Most panels are created in the middle layer and kept in a member
 * reference, through which they are destroyed; some closers look the panel up by object name
 * instead. Where a panel has to wait, a routine does the waiting while the touch guard is up, so
 * each path has to lower the guard or hand over to something that goes on from there.
 */
#include "core/MyMethod.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::destroyObject;
using support::playSound;
using support::setShown;

namespace {

using Target = MyLib::MyMethod::Target;

constexpr double gameOverPopUpSeconds = 2.0;
constexpr double helpCloseSeconds = 0.5;
constexpr int lastHelpPage = 4;

// Null covers all three cases: no panel, no such child, or a child without a sprite. The vibration
// functions take it to mean that there is nothing to update.
engine::Sprite* childSprite(const ObjRef& parent, std::string_view child) {
    if (!parent) return nullptr;
    engine::GameObject* found = parent->findChild(child);
    return found != nullptr ? found->getComponent<engine::Sprite>() : nullptr;
}

void showGuard(const StgBase& stage, bool shown) {
    if (GameManager* manager = stage.gameManager.get()) setShown(manager->touchGuard, shown);
}

void bindChild(const ObjRef& popUp, std::string_view child, const std::string& method, Target target,
               const Args& args) {
    if (!popUp) return;
    MyLib::MyMethod::setBm(popUp->findChild(child), method, target, args, false);
}

void destroyNamed(std::string_view name) {
    engine::Engine& engine = engine::Engine::current();
    engine.destroy(engine.find(name));
}

}  // namespace

// setPopUp and scCloseHelpPopUp are registered as routines because they wait; the other entries
// finish within the call.
std::vector<engine::MethodDef> StgBase::popUpMethods() {
    return {
        engine::routine("setPopUp", &StgBase::setPopUp),
        engine::method("closeGameOverPop", &StgBase::closeGameOverPop),
        engine::method("resetPopUp", &StgBase::resetPopUp),
        support::argsMethod("closePopUp", &StgBase::closePopUp),
        engine::method("resetPopUpContinue", &StgBase::resetPopUpContinue),
        support::textMethod("setPopUpBtnAddFunc", &StgBase::setPopUpBtnAddFunc),
        engine::method("showHelpPopUp", &StgBase::showHelpPopUp),
        engine::method("showHelp", &StgBase::showHelp),
        engine::method("setNextHelp", &StgBase::setNextHelp),
        engine::method("closeHelp", &StgBase::closeHelp),
        engine::method("closeHelpPopUp", &StgBase::closeHelpPopUp),
        engine::method("closeHelpPopUpSetting", &StgBase::closeHelpPopUpSetting),
        engine::routine("scCloseHelpPopUp", &StgBase::scCloseHelpPopUp),
        engine::method("setMenuOpen", &StgBase::setMenuOpen),
        engine::method("closeMenuPopUp", &StgBase::closeMenuPopUp),
        engine::method("chkVibe", &StgBase::chkVibe),
        engine::method("setVibeOn", &StgBase::setVibeOn),
        engine::method("startVibe", &StgBase::startVibe),
        engine::method("openKojinDouiPopUp", &StgBase::openKojinDouiPopUp),
        engine::method("resetKojinDouiPopUp", &StgBase::resetKojinDouiPopUp),
        engine::method("openPrivacy", &StgBase::openPrivacy),
        engine::method("closePrivacy", &StgBase::closePrivacy),
        support::textMethod("setQuiestion", &StgBase::setQuiestion),
    };
}

// Only a known kind raises the guard: an unknown one would leave it up for good.
Routine StgBase::setPopUp(std::string kind) {
    // The kind is held by value because the routine goes on after its caller has returned.
    if (kind == "continue") {
        showGuard(*this, true);
        setMiddleObj("Common/PopUpGameOver", popUpObj);
        co_await engine::waitSeconds(gameOverPopUpSeconds);
        showGuard(*this, false);
        // The panel may have been closed during the wait, so the reference is tested again before
        // its buttons are shown.
        if (popUpObj) setShown(popUpObj->findChild("PopSet"), true);
    } else if (kind == "GameOver") {
        showGuard(*this, true);
        playSound("damage");
        setMiddleObj("Common/PopUpGameOver", popUpObj);
        co_await engine::waitSeconds(gameOverPopUpSeconds);
        // The guard is still up at this point; scGoToGameOver starts with it raised.
        startRoutine(scGoToGameOver());
    }
}

void StgBase::closeGameOverPop() {
    // The old panel goes first, because setPopUp puts the new one into the same reference.
    destroyObject(popUpObj);
    startRoutine(setPopUp("GameOver"));
}

void StgBase::resetPopUp() {
    playSound("cancel");
    destroyObject(popUpObj);
}

// The argument names a button, and the button's parent is what gets destroyed, so the button has
// to be a direct child of the panel it closes.
void StgBase::closePopUp(const Args& args) {
    const std::string& name = argAt(args, 0);
    if (name.empty()) return;
    engine::GameObject* button = engine::Engine::current().find(name);
    if (button != nullptr) engine::Engine::current().destroy(button->parent());
}

// Binds the buttons of the panel already held in popUpObj, so it has to be called after the panel
// was created. Other kinds change nothing.
void StgBase::setPopUpBtnAddFunc(const std::string& kind) {
    if (kind == "setTitlePop") {
        bindChild(popUpObj, "yes", "setGoTitle", Target::SceneManager, {});
        bindChild(popUpObj, "no", "resetPopUp", Target::SceneManager, {""});
    } else if (kind == "setReview") {
        bindChild(popUpObj, "review", "call_ReviewURL", Target::SocialManager, {""});
        if (popUpObj) setShown(popUpObj->findChild("batu"), true);
    }
}

// The help always opens on its first page, however it was closed before.
void StgBase::showHelpPopUp() {
    setMiddleObj("Common/Help", helpPopUp);
    helpPage = 1;
}

void StgBase::showHelp() {
    playSound("button");
    setBottomObj("Common/Help", helpPopUp);
    helpPage = 1;
}

// The panel is created on page 1, so the first call shows "help2". On page 4 the counter reaches
// 5, which is past lastHelpPage: the panel is destroyed and the counter returns to 1. The page
// picture sits on the panel's own sprite, not on a child.
void StgBase::setNextHelp() {
    ++helpPage;
    if (helpPage > lastHelpPage) {
        destroyObject(helpPopUp);
        support::unloadUnusedAssets();
        helpPage = 1;
        return;
    }
    if (auto* page = support::componentOf<engine::Sprite>(helpPopUp)) {
        page->setSpriteName("help" + std::to_string(helpPage));
    }
}

void StgBase::closeHelp() {
    playSound("cancel");
    destroyObject(helpPopUp);
    helpPage = 1;
}

// Finds the help by its object name rather than through helpPopUp. The guard goes up before the
// routine starts and stays up for the half second until scCloseHelpPopUp lowers it.
void StgBase::closeHelpPopUp() {
    playSound("cancel");
    destroyNamed("help(Clone)");
    showGuard(*this, true);
    startRoutine(scCloseHelpPopUp(static_cast<float>(helpCloseSeconds)));
}

Routine StgBase::scCloseHelpPopUp(float seconds) {
    co_await engine::waitSeconds(seconds);
    showGuard(*this, false);
    // The hook runs last, when the guard is already down.
    closePopUpOpt();
}

void StgBase::closeHelpPopUpSetting() {
    playSound("cancel");
    destroyNamed("helpSetting(Clone)");
}

void StgBase::setMenuOpen() {
    playSound("button");
    showGuard(*this, true);
    setMiddleObj("Common/menuPopUp", menuPopUp);
    // Needs menuPopUp to hold the new panel, because it looks for the switch inside it.
    chkVibe();
    showGuard(*this, false);
}

void StgBase::closeMenuPopUp() {
    playSound("cancel");
    destroyObject(menuPopUp);
}

// Brings the switch picture in line with the stored setting. If neither "ON" nor "OFF" is stored,
// the picture the panel came with stays.
void StgBase::chkVibe() {
    engine::Sprite* vibe = childSprite(menuPopUp, "Vibe");
    if (vibe == nullptr) return;
    const std::string stored = engine::Engine::current().prefs().getString(SaveKeys::Vibe);
    if (stored == "ON") {
        vibe->setSpriteName("vibe_on");
    } else if (stored == "OFF") {
        vibe->setSpriteName("vibe_off");
    }
}

// The picture's name serves as the current state of the switch, so chkVibe has to have run on a
// newly created menu; otherwise the first tap would flip from the panel's own picture instead of
// the stored setting. The new picture and the stored value are changed together, and any other
// picture name is left alone.
void StgBase::setVibeOn() {
    engine::Sprite* vibe = childSprite(menuPopUp, "Vibe");
    if (vibe == nullptr) return;
    engine::Prefs& prefs = engine::Engine::current().prefs();
    if (vibe->spriteName == "vibe_on") {
        playSound("cancel");
        vibe->setSpriteName("vibe_off");
        prefs.setString(SaveKeys::Vibe, "OFF");
    } else if (vibe->spriteName == "vibe_off") {
        playSound("button");
        vibe->setSpriteName("vibe_on");
        prefs.setString(SaveKeys::Vibe, "ON");
    }
}

// The game has no vibration: the switch is only remembered.
void StgBase::startVibe() {}

// The menu makes way for the consent panel; resetKojinDouiPopUp brings one back.
void StgBase::openKojinDouiPopUp() {
    destroyObject(menuPopUp);
    setMiddleObj("Common/KojinDoui", kojinDouiPopUp);
}

void StgBase::resetKojinDouiPopUp() {
    destroyObject(kojinDouiPopUp);
    setMiddleObj("Common/Menu", menuPopUp);
    // The menu is a new object here, so its switch has to be set from the stored value again.
    chkVibe();
}

void StgBase::openPrivacy() {
    playSound("button");
    setMiddleObj("Common/PrivacyPolicy", privacyPopUp);
}

void StgBase::closePrivacy() {
    playSound("cancel");
    destroyObject(privacyPopUp);
}

// One question at a time: an open panel goes before the next one comes.
void StgBase::setQuiestion(const std::string& name) {
    destroyObject(questionObj);
    setMiddleObj("Question/" + name, questionObj);
    // The new panel is already in questionObj at this point, and the scratch references are
    // cleared only afterwards.
    setAnswerBtn();
    tmpNull();
}

}  // namespace stage
