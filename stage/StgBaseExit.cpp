/*
 * Takes the player out of a stage: to the result, game over, an ending, the title or a scene named
 * by a button, and plays the closing logo sequence of an ending. The exits share one pattern:
 * cover the screen, wait for the fade, then pass the target to AppManager and move through the
 * "Load" scene. Ending and archive flags are kept in the preferences as strings with one position
 * per item. The logo sequences read them to decide whether an unlock notice is due, so an ending
 * has to be stored before its logo is shown.
 */
#include "core/AppManager.h"
#include "core/FlagString.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::componentOf;
using support::playSound;
using support::setShown;

namespace {

// Every exit fades for this long before the scene changes.
constexpr double exitFadeSeconds = 4.0;

// Endings whose flags the unlock checks need, counted from 1.
constexpr int firstUnlockEndings[] = {1, 2, 4, 5, 7, 8};
// Together with the list above this covers endings 1 to 9; ending 10 is tested on its own in
// chkTrueEnd.
constexpr int secondUnlockEndings[] = {3, 6, 9};
constexpr int trueEnding = 10;
// "gojitudanPanel" once the title has shown the epilogue notice.
constexpr int epilogueNoticeShown = 2;

engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

std::string endingFlags() { return FlagString::read(prefs(), SaveKeys::ClearEndingNum, FlagString::endingCount); }

template <std::size_t N>
bool allEndingsReached(const int (&endings)[N]) {
    // Read once, so that the whole list is checked against the same state.
    const std::string flags = endingFlags();
    for (int ending : endings) {
        if (!FlagString::isOn(flags, ending)) return false;
    }
    return true;
}

// The first piece of the pair that a piece "1".."6" belongs to; 0 for any other text.
int firstPieceOfPair(const std::string& piece) {
    if (piece.size() != 1 || piece[0] < '1' || piece[0] > '6') return 0;
    const int number = piece[0] - '0';
    // Pieces 3 and 4 both give 3, so the partner is found at the result plus one.
    return number % 2 == 1 ? number : number - 1;
}

void hideBannerFrame(const StgBase& stage) {
    if (GameManager* manager = stage.gameManager.get()) setShown(manager->bannerFrame, false);
}

// The go-to exits block every tap and cover the screen while they fade.
void showExitCover(const StgBase& stage) {
    if (GameManager* manager = stage.gameManager.get()) {
        setShown(manager->touchGuard, true);
        setShown(manager->fadePanel, true);
    }
}

void recordClearedChapter() {
    AppManager* app = AppManager::instance();
    PPManager* pp = PPManager::instance();
    if (app == nullptr || pp == nullptr) return;
    // Progress only moves forward: with 2 stored, clearing chapter 3 writes 3, while replaying
    // chapter 1 writes nothing.
    if (pp->iClearStgNum < app->iStgNum) {
        pp->setPP(SaveKeys::ClearStgNum, app->iStgNum);
    } else if (pp->iClearStgNum == 0) {
        // Chapter 0 gets here when 0 is stored, because 0 is not below 0. The number alone cannot
        // tell "nothing cleared" from "chapter 0 cleared", so a flag is set as well.
        pp->setPP(SaveKeys::ClearStgNum, app->iStgNum);
        app->bStg0ClearFlg = true;
    }
}

void showEndingLogo(const StgBase& stage) {
    if (!stage.endingObj) return;
    if (engine::GameObject* logo = stage.endingObj->findChild("EndingLog")) {
        logo->setActive(true);
        if (auto* sprite = logo->getComponent<engine::Sprite>()) sprite->setSpriteName(stage.setEndingLogoName());
    }
}

void showTitleButton(const StgBase& stage) {
    if (!stage.endingObj) return;
    if (engine::GameObject* button = stage.endingObj->findChild("titlebtn")) button->setActive(true);
}

void goThroughLoadTo(const std::string& scene) {
    AppManager* app = AppManager::instance();
    if (app == nullptr) return;
    // The destination is noted before the move starts, since the move itself goes only to "Load".
    app->sNextScene = scene;
    app->setMoveScene("Load");
}

}  // namespace

std::vector<engine::MethodDef> StgBase::exitMethods() {
    return {
        engine::routine("scGoToResult", &StgBase::scGoToResult),
        engine::routine("scGoToGameOver", &StgBase::scGoToGameOver),
        engine::routine("scGoToEnding", &StgBase::scGoToEnding),
        engine::routine("scGoToTitle", &StgBase::scGoToTitle),
        engine::routine("scFadeIn", &StgBase::scFadeIn),
        engine::routine("showLogoTitle", &StgBase::showLogoTitle),
        engine::routine("showLogoTitleWhite", &StgBase::showLogoTitleWhite),
        support::argsMethod("nextScene", &StgBase::nextScene),
        support::argsMethod("nextSceneNoSound", &StgBase::nextSceneNoSound),
        engine::method("setGoTitle", &StgBase::setGoTitle),
    };
}

Routine StgBase::scGoToResult() {
    // Raised before the wait, so that it can already be seen during the four seconds of fading.
    isGoResult = true;
    showExitCover(*this);
    co_await engine::waitSeconds(exitFadeSeconds);
    hideBannerFrame(*this);
    // Uses the current chapter number, so it runs before the scene change is requested.
    recordClearedChapter();
    goThroughLoadTo("Result");
}



Routine StgBase::scGoToGameOver() {
    showExitCover(*this);
    co_await engine::waitSeconds(exitFadeSeconds);
    hideBannerFrame(*this);
    goThroughLoadTo("GameOver");
}

Routine StgBase::scGoToTitle() {
    showExitCover(*this);
    co_await engine::waitSeconds(exitFadeSeconds);
    hideBannerFrame(*this);
    goThroughLoadTo("Title");
}

Routine StgBase::scGoToEnding(int n) {
    if (GameManager* manager = gameManager.get()) setShown(manager->touchGuard, true);
    setBottomObj("Common/FadeOut");
    // Stored before the wait, so the ending already counts while the screen fades. n counts from
    // 1, as the unlock lists do.
    prefs().setString(SaveKeys::ClearEndingNum, setStatusChage(prefs().getString(SaveKeys::ClearEndingNum), n));
    co_await engine::waitSeconds(exitFadeSeconds);
    hideBannerFrame(*this);
    if (AppManager* app = AppManager::instance()) {
        app->iEndingNum = n;
        // The ending is played in the same "Game" scene as a chapter; this mode and the ending
        // number have to be set before the move.
        app->bEndingMode = true;
    }
    goThroughLoadTo("Game");
}

// The scene name is a copy, because it is needed again after the wait, when the caller's arguments
// may be gone.
Routine StgBase::scFadeIn(std::string scene) {
    if (GameManager* manager = gameManager.get()) setShown(manager->fadePanel, true);
    co_await engine::waitSeconds(exitFadeSeconds);
    goThroughLoadTo(scene);
}

// A button with no scene would leave the player in the transit scene.
void StgBase::nextScene(const Args& args) {
    if (argAt(args, 0).empty()) return;
    playSound("button");
    startRoutine(scFadeIn(args.front()));
}

void StgBase::nextSceneNoSound(const Args& args) {
    if (argAt(args, 0).empty()) return;
    startRoutine(scFadeIn(args.front()));
}

void StgBase::setGoTitle() {
    if (AppManager* app = AppManager::instance()) {
        // Both modes are switched off at once rather than after the fade, so neither is carried to
        // the title.
        app->bEndingMode = false;
        app->bProfileMode = false;
    }
    playSound("button");
    startRoutine(scGoToTitle());
}

Routine StgBase::showLogoTitle() {
    setBottomObj("Common/FadeInOut2");
    co_await engine::waitSeconds(2);
    setBottomObj("Common/Ending", endingObj);
    co_await engine::waitSeconds(2);
    co_await engine::waitSeconds(1);
    // Five seconds after the start (2 + 2 + 1) the logo appears, and one second later the unlock
    // is checked.
    showEndingLogo(*this);
    co_await engine::waitSeconds(1);
    // The stored value makes this notice appear once; later endings go straight to the title
    // button.
    if (chkFirstKaihou() && prefs().getInt(SaveKeys::EDKaihouShow) == 0) {
        co_await engine::waitSeconds(2);
        showTitleButton(*this);
        playSound("message");
        setBottomObj("Common/kaihouED", popUpObj);
        setPopUpBtnAddFunc("setTitlePop");
        // Marked as shown only after the pop-up has been requested.
        prefs().setInt(SaveKeys::EDKaihouShow, 1);
    } else {
        showTitleButton(*this);
    }
}

Routine StgBase::showLogoTitleWhite(std::string picture) {
    setBottomObj("Common/FadeInOut3.1");
    co_await engine::waitSeconds(3.1);
    setBottomObj("Common/Ending", endingObj);
    // The stage background is removed before the gallery picture takes its place.
    support::destroyObject(bgObj);
    setBottomObj("Gallery/" + picture);
    co_await engine::waitSeconds(3.1);
    co_await engine::waitSeconds(1);
    showEndingLogo(*this);
    co_await engine::waitSeconds(1);
    // The unlock notice goes before the true-ending branch. If both apply, only the notice is
    // shown this time, and the review request and the epilogue flag wait for a later showing.
    if (chkSecondKaihou() && prefs().getInt(SaveKeys::EDSecondKaihouShow) == 0) {
        co_await engine::waitSeconds(2);
        showTitleButton(*this);
        playSound("message");
        setBottomObj("Common/kaihouSecondED", popUpObj);
        setPopUpBtnAddFunc("setTitlePop");
        prefs().setInt(SaveKeys::EDSecondKaihouShow, 1);
    } else if (chkTrueEnd()) {
        co_await engine::waitSeconds(2);
        showTitleButton(*this);
        if (prefs().getInt(SaveKeys::Review) == 0) {
            playSound("message");
            setBottomObj("Common/Review", popUpObj);
            setPopUpBtnAddFunc("setReview");
            prefs().setInt(SaveKeys::Review, 1);
        }
        // Set to 1 on each pass through here. chkTrueEnd no longer holds once the value is 2, so a
        // notice already shown is not set back to 1.
        prefs().setInt(SaveKeys::gojitudanPanel, 1);
    } else {
        showTitleButton(*this);
    }
}



std::string StgBase::setEndingLogoName() const {
    const AppManager* app = AppManager::instance();
    // Ending 3 gives "end_logo3"; without an AppManager the name is "end_logo0".
    return "end_logo" + std::to_string(app != nullptr ? app->iEndingNum : 0);
}

bool StgBase::chkFirstKaihou() const { return allEndingsReached(firstUnlockEndings); }

bool StgBase::chkSecondKaihou() const { return allEndingsReached(secondUnlockEndings); }

bool StgBase::chkTrueEnd() const {
    return FlagString::isOn(endingFlags(), trueEnding) &&
           prefs().getInt(SaveKeys::gojitudanPanel) != epilogueNoticeShown;
}

bool StgBase::chkCharaED(const std::string& piece) const {
    const int first = firstPieceOfPair(piece);
    if (first == 0) return false;
    const std::string flags = FlagString::read(prefs(), SaveKeys::ArchiveItem, FlagString::archiveCount);
    // For piece "4" this tests 3 and 4. It is true whichever of the two was found last, provided
    // that one has been stored already.
    return FlagString::isOn(flags, first) && FlagString::isOn(flags, first + 1);
}

std::string StgBase::setStatusChage(const std::string& flags, int n) {
    // Padding comes first so that a short or empty string has a position n to switch on. The
    // result is only returned; storing it is up to the caller.
    return FlagString::withOn(FlagString::padded(flags, FlagString::endingCount), n);
}

// A missing key is created all '0' first: a found piece must never be
// announced as kept and then be lost.
void StgBase::upDateStringPrefs(const std::string& key, int index, int length) {
    engine::Prefs& store = prefs();
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    // The index counts from 0 and withOn from 1, hence the plus one: index 2 switches on the third
    // flag.
    store.setString(key, FlagString::withOn(FlagString::padded(store.getString(key), size), index + 1));
    store.save();
}

}  // namespace stage
