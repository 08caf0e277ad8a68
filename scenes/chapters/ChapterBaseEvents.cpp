// The events chapters 3 to 7 share: the delayed talk of a view hook, the
// view-5 trap, the rest with the passing guard, and the question answers.

#include "engine/Engine.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Tween.h"
#include "scenes/chapters/ChapterBase.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::Routine;
using stage::support::setShown;

namespace {

constexpr double timeLagSeconds = 2.0;
constexpr double trapSeconds = 1.0;
constexpr int trapView = 5;
constexpr int trapReturnView = 3;
constexpr const char* trapExit = "toBg03";
constexpr int highestEnding = 10;

constexpr double guardArrivesSeconds = 1.0;
constexpr double guardLooksSeconds = 2.0;
constexpr double guardLeavesSeconds = 2.0;
constexpr const char* passingGuard = "kansyu";

}  // namespace

Routine ChapterBase::scTimeLagTalk(int talk) {
    isOdokasiStop = true;
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->maskObj, true);
    // No tap may start another talk before this one; the footer move that
    // built the view lifts the guard on its own, so it is held every frame.
    const engine::Clock& clock = engine::Engine::current().clock();
    const double due = clock.nowSeconds() + timeLagSeconds;
    while (clock.nowSeconds() < due) {
        // A gauge filled meanwhile has its game-over talk on screen; it keeps
        // the screen and this talk is not told.
        if (bGameOverVideo) {
            isOdokasiStop = false;
            co_return;
        }
        if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
        co_await engine::nextFrame();
    }
    isOdokasiStop = false;
    if (bGameOverVideo) co_return;
    startTalk(talk);
    isEventPlay = false;
}

// Taps stay blocked from the arrival until the trap talk is on screen, so no
// other talk can swallow it and its end always leads back.
void ChapterBase::fadeMoveViewOpt() {
    if (viewNum != trapView || trapTalk() == 0) return;
    isEventPlay = true;
    if (stage::GameManager* gm = gameManager.get()) {
        setShown(gm->touchGuard, true);
        setShown(gm->footerBtns, false);
    }
    startRoutine(scFadeMoveViewOpt());
}

Routine ChapterBase::scFadeMoveViewOpt() {
    co_await engine::waitSeconds(trapSeconds);
    showViewChild(trapExit, false);
    closeTalkOnScreen();
    startTalk(trapTalk());
}

bool ChapterBase::runTrapEndCase(int talk) {
    if (trapTalk() == 0 || talk != trapTalk()) return false;
    fadeMoveView({std::to_string(trapReturnView)});
    return true;
}

// Ends a talk left on screen without its end case.
void ChapterBase::closeTalkOnScreen() {
    stage::GameManager* gm = gameManager.get();
    if (gm == nullptr || !stage::support::isShown(gm->talkWindow)) return;
    resetAllTalk();
    if (gm->bZmItemShown) destroyZmItem();
    setInitTalk();
    setShown(gm->talkTextObj, false);
    typingText.reset();
}

void ChapterBase::setYarisugosu() {
    startRoutine(scYarisugosu());
}

Routine ChapterBase::scYarisugosu() {
    stage::GameManager* gm = gameManager.get();
    if (gm == nullptr) co_return;
    setSE("ashi");
    setShown(gm->touchGuard, true);
    setShown(gm->footerBtns, false);
    setShown(gm->restBtn, false);
    co_await engine::waitSeconds(guardArrivesSeconds);

    engine::Ref<engine::TweenColor> tint;
    if (engine::GameObject* guard = viewChild(passingGuard)) {
        guard->setActive(true);
        if (auto* tween = guard->getComponent<engine::TweenColor>()) {
            tween->resetToBeginning();
            tween->setEnabled(true);
            tint = engine::Ref<engine::TweenColor>(tween);
        }
    }
    co_await engine::waitSeconds(guardLooksSeconds);
    if (engine::TweenColor* tween = tint.get()) tween->playReverse();
    co_await engine::waitSeconds(guardLeavesSeconds);

    if ((gm = gameManager.get()) == nullptr) co_return;
    showViewChild(passingGuard, false);
    setShown(gm->footerBtns, true);
    setShown(gm->touchGuard, false);
    isYarisugosu = true;
    setPowerRecovery({"1.0"});
}

// ---- Questions. ----

Routine ChapterBase::clickAns(Args args) {
    const auto talk = engine::parseInt(argAt(args, 0));
    if (!talk || !takesAnswer(*talk)) co_return;
    stage::support::playSound("button");
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    for (const std::string& answer : answersFadedFor(*talk)) {
        engine::GameObject* button = questionObj ? questionObj->findChild(answer) : nullptr;
        if (auto* fade = button ? button->getComponent<engine::TweenAlpha>() : nullptr) {
            fade->resetToBeginning();
            fade->setEnabled(true);
        }
    }
    if (answerSeconds() > 0) co_await engine::waitSeconds(answerSeconds());
    stage::support::destroyObject(questionObj);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, false);
    startTalk(*talk);
}

void ChapterBase::cancelQuestion() {
    stage::support::destroyObject(questionObj);
    cancelQuestionOpt();
}

// An answer that carries no ending number leaves the panel open.
void ChapterBase::setGoToEnding(const Args& args) {
    const auto ending = engine::parseInt(argAt(args, 0));
    if (!ending || *ending < 1 || *ending > highestEnding || std::to_string(*ending) != argAt(args, 0)) return;
    stage::support::destroyObject(questionObj);
    startRoutine(scGoToEnding(*ending));
}

}  // namespace scenes
