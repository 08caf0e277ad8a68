/*
 * Moves the stage between numbered views: it builds the background and objects of a view, rebinds
 * the footer buttons and opens or closes zoomed backgrounds. A footer button calls moveView by
 * name with a view number as text; moveView rebuilds at once and leaves the footer to
 * scFooterBtnLag, while fadeMoveView leaves the rebuild to scMoveView. viewNum ties these together
 * and must be set before setObjBg or setFooterBtnParamOpt, which both read it. The touch guard and
 * the hidden footer hold off input while a move is under way.
 */
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "core/MyMethod.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::isShown;
using support::setShown;

namespace {

// View numbers start at 1 and double as indexes into the hook tables. Raising lastView without
// adding a hook to both tables leaves a null entry, which setObjBg would then call.
constexpr int firstView = 1;
constexpr int lastView = 25;
// Views up to this one show their group's location sprite on the footer.
constexpr int lastLocatedView = 16;
// How long the footer stays hidden after a plain move, and how long a fading move waits before it
// rebuilds the view.
constexpr double footerLagSeconds = 0.3;
constexpr double fadeMoveSeconds = 1.0;

using ViewHook = void (StgBase::*)();

// Indexed directly by view number, so slot 0 is a null filler and the order of the entries must
// not change.
constexpr std::array<ViewHook, lastView + 1> baseBgHooks{
    nullptr,
    &StgBase::setObjBaseBg1,
    &StgBase::setObjBaseBg2,
    &StgBase::setObjBaseBg3,
    &StgBase::setObjBaseBg4,
    &StgBase::setObjBaseBg5,
    &StgBase::setObjBaseBg6,
    &StgBase::setObjBaseBg7,
    &StgBase::setObjBaseBg8,
    &StgBase::setObjBaseBg9,
    &StgBase::setObjBaseBg10,
    &StgBase::setObjBaseBg11,
    &StgBase::setObjBaseBg12,
    &StgBase::setObjBaseBg13,
    &StgBase::setObjBaseBg14,
    &StgBase::setObjBaseBg15,
    &StgBase::setObjBaseBg16,
    &StgBase::setObjBaseBg17,
    &StgBase::setObjBaseBg18,
    &StgBase::setObjBaseBg19,
    &StgBase::setObjBaseBg20,
    &StgBase::setObjBaseBg21,
    &StgBase::setObjBaseBg22,
    &StgBase::setObjBaseBg23,
    &StgBase::setObjBaseBg24,
    &StgBase::setObjBaseBg25,
};

// Indexed like baseBgHooks; setObjBg runs the entry of the view after its base hook, once the
// background is in place.
constexpr std::array<ViewHook, lastView + 1> viewObjectHooks{
    nullptr,
    &StgBase::setObjOpteBg1,
    &StgBase::setObjOpteBg2,
    &StgBase::setObjOpteBg3,
    &StgBase::setObjOpteBg4,
    &StgBase::setObjOpteBg5,
    &StgBase::setObjOpteBg6,
    &StgBase::setObjOpteBg7,
    &StgBase::setObjOpteBg8,
    &StgBase::setObjOpteBg9,
    &StgBase::setObjOpteBg10,
    &StgBase::setObjOpteBg11,
    &StgBase::setObjOpteBg12,
    &StgBase::setObjOpteBg13,
    &StgBase::setObjOpteBg14,
    &StgBase::setObjOpteBg15,
    &StgBase::setObjOpteBg16,
    &StgBase::setObjOpteBg17,
    &StgBase::setObjOpteBg18,
    &StgBase::setObjOpteBg19,
    &StgBase::setObjOpteBg20,
    &StgBase::setObjOpteBg21,
    &StgBase::setObjOpteBg22,
    &StgBase::setObjOpteBg23,
    &StgBase::setObjOpteBg24,
    &StgBase::setObjOpteBg25,
};

// The location sprite names the group of rooms a view belongs to.
const char* locationSpriteOf(int view) {
    // Rooms of one group repeat the same name: views 9, 10 and 11 all give "spot09_10_11".
    static constexpr std::array<const char*, lastLocatedView + 1> names{
        nullptr,  "spot01_02", "spot01_02",    "spot03_04",    "spot03_04",    "spot05",
        "spot06", "spot07",    "spot08",       "spot09_10_11", "spot09_10_11", "spot09_10_11",
        "spot12", "spot13",    "spot14_15_16", "spot14_15_16", "spot14_15_16",
    };
    // The range is checked before the cast, since a negative view would turn into a huge index.
    // View 17 gives null, which buildBaseBg takes as no change of sprite.
    return view >= firstView && view <= lastLocatedView ? names[static_cast<std::size_t>(view)]
                                                        : nullptr;
}

// Where the previous (A) and next (B) footer buttons lead from a view. Views
// 1-2 are a pair, 3-4-7 a ring of three, 8..13 a ring of six; views missing
// here keep whatever the buttons were bound to.
const std::map<int, std::pair<const char*, const char*>>& footerTargets() {
    // Each pair is {A, B}, kept as text because it becomes the argument of moveView. At view 8, A
    // wraps back to 13 and B goes on to 9; at view 13, B closes the ring at 8.
    static const std::map<int, std::pair<const char*, const char*>> targets{
        {1, {"2", "2"}},    {2, {"1", "1"}},    {3, {"7", "4"}},   {4, {"3", "7"}},
        {7, {"4", "3"}},    {8, {"13", "9"}},   {9, {"8", "10"}},  {10, {"9", "11"}},
        {11, {"10", "12"}}, {12, {"11", "13"}}, {13, {"12", "8"}},
    };
    return targets;
}

// Pads views below 10 to two digits: 7 gives "Bg/Bg07" and 12 gives "Bg/Bg12".
std::string baseBgPath(int view) {
    return (view < 10 ? "Bg/Bg0" : "Bg/Bg") + std::to_string(view);
}

// Places the background first, then renames the location sprite. Views 17 to 25 have no location,
// so for them the sprite keeps the name it had.
void buildBaseBg(StgBase& stage, int view) {
    stage.setBottomObj(baseBgPath(view), stage.bgObj);
    const char* location = locationSpriteOf(view);
    GameManager* gm = stage.gameManager.get();
    if (location == nullptr || gm == nullptr) return;
    if (engine::Sprite* sprite = gm->baseBgSprite.get()) sprite->setSpriteName(location);
}

// The button will call moveView on the scene manager with the view as its one argument, which
// viewArgument parses back into a number.
void bindFooterButton(const ObjRef& button, const char* view) {
    MyLib::MyMethod::setBm(button.get(), "moveView", MyLib::MyDT::EnumBtnTarget::SceneManager,
                           Args{view}, false);
}

// A move's view number must be a whole decimal number; anything else moves nowhere.
std::optional<int> viewArgument(const Args& args) {
    return engine::parseInt(argAt(args, 0));
}

}  // namespace

// The quoted names are what callers use: bindFooterButton, for one, asks for "moveView" by text,
// so a name changed here must change there too.
std::vector<engine::MethodDef> StgBase::viewMethods() {
    return {
        support::argsMethod("moveView", &StgBase::moveView),
        support::argsMethod("fadeMoveView", &StgBase::fadeMoveView),
        support::argsMethod("setBgCollider", &StgBase::setBgCollider),
        support::argsMethod("setPlayCameraTap", &StgBase::setPlayCameraTap),
        support::textMethod("setBgZm", &StgBase::setBgZm),
        support::textMethod("setBg", &StgBase::setBg),
        engine::method("setObjBg", &StgBase::setObjBg),
        engine::method("resetBg", &StgBase::resetBg),
        engine::method("closeBgZoom", &StgBase::closeBgZoom),
        engine::method("closeBgZoomSecond", &StgBase::closeBgZoomSecond),
        engine::method("resetBgZm", &StgBase::resetBgZm),
        engine::method("setFooterBtnParamOpt", &StgBase::setFooterBtnParamOpt),
        engine::method("setFooterBtnOn", &StgBase::setFooterBtnOn),
        engine::method("setMovePossiblePlace", &StgBase::setMovePossiblePlace),
        engine::method("resetSerchOpt", &StgBase::resetSerchOpt),
        engine::routine("scFooterBtnLag", &StgBase::scFooterBtnLag),
        engine::routine("scMoveView", &StgBase::scMoveView),
    };
}

// The table entries take no arguments, so each view has its own hook that supplies its fixed
// number to buildBaseBg.
void StgBase::setObjBaseBg1() {
    buildBaseBg(*this, 1);
}
void StgBase::setObjBaseBg2() {
    buildBaseBg(*this, 2);
}
void StgBase::setObjBaseBg3() {
    buildBaseBg(*this, 3);
}
void StgBase::setObjBaseBg4() {
    buildBaseBg(*this, 4);
}
void StgBase::setObjBaseBg5() {
    buildBaseBg(*this, 5);
}
void StgBase::setObjBaseBg6() {
    buildBaseBg(*this, 6);
}
void StgBase::setObjBaseBg7() {
    buildBaseBg(*this, 7);
}
void StgBase::setObjBaseBg8() {
    buildBaseBg(*this, 8);
}
void StgBase::setObjBaseBg9() {
    buildBaseBg(*this, 9);
}
void StgBase::setObjBaseBg10() {
    buildBaseBg(*this, 10);
}
void StgBase::setObjBaseBg11() {
    buildBaseBg(*this, 11);
}
void StgBase::setObjBaseBg12() {
    buildBaseBg(*this, 12);
}
void StgBase::setObjBaseBg13() {
    buildBaseBg(*this, 13);
}
void StgBase::setObjBaseBg14() {
    buildBaseBg(*this, 14);
}
void StgBase::setObjBaseBg15() {
    buildBaseBg(*this, 15);
}
void StgBase::setObjBaseBg16() {
    buildBaseBg(*this, 16);
}
void StgBase::setObjBaseBg17() {
    buildBaseBg(*this, 17);
}
void StgBase::setObjBaseBg18() {
    buildBaseBg(*this, 18);
}
void StgBase::setObjBaseBg19() {
    buildBaseBg(*this, 19);
}
void StgBase::setObjBaseBg20() {
    buildBaseBg(*this, 20);
}
void StgBase::setObjBaseBg21() {
    buildBaseBg(*this, 21);
}
void StgBase::setObjBaseBg22() {
    buildBaseBg(*this, 22);
}
void StgBase::setObjBaseBg23() {
    buildBaseBg(*this, 23);
}
void StgBase::setObjBaseBg24() {
    buildBaseBg(*this, 24);
}
void StgBase::setObjBaseBg25() {
    buildBaseBg(*this, 25);
}

// Rebuilds the view in viewNum. The old background goes before the range check, so a number
// outside 1 to 25 leaves the stage without one.
void StgBase::setObjBg() {
    support::destroyObject(bgObj);
    if (viewNum < firstView || viewNum > lastView) return;
    const auto view = static_cast<std::size_t>(viewNum);
    (this->*baseBgHooks[view])();
    (this->*viewObjectHooks[view])();
    // Marked after both hooks, so the mark is not yet made by this build while they run.
    isSetView[view] = true;
}

// Shows a named background. Asking again for the name already up does nothing, but if the object
// is gone it is built anew. An empty name just removes the background.
void StgBase::setBg(const std::string& name) {
    if (name.empty() || name != bgName) resetBg();
    if (!name.empty() && !bgObj) setBottomObj("Bg/" + name, bgObj);
    bgName = name;
}

// bgName stays as it was, which is why setBg also tests bgObj and not the name alone.
void StgBase::resetBg() {
    support::destroyObject(bgObj);
}

// An argument that is not a number returns before the sound and changes nothing. viewNum has to be
// set first, because setObjBg and the footer routine work from it.
void StgBase::moveView(const Args& args) {
    const auto view = viewArgument(args);
    if (!view) return;
    support::playSound("view");
    viewNum = *view;
    chkKaifukuBtn();
    setObjBg();
    startRoutine(scFooterBtnLag());
}

// Refused during a talk or while a zoomed item is shown. viewNum changes at once, yet the old view
// stays up until scMoveView rebuilds, so code running in between already reads the new number.
void StgBase::fadeMoveView(const Args& args) {
    const GameManager* gm = gameManager.get();
    if (isTalking || (gm != nullptr && gm->bZmItemShown)) return;
    const auto view = viewArgument(args);
    if (!view) return;
    support::playSound("view");
    viewNum = *view;
    startRoutine(scMoveView());
    support::unloadUnusedAssets();
}

// Looks up the targets of the current view. Views 5 and 6, for example, have none, so the buttons
// keep their earlier targets.
void StgBase::setFooterBtnParamOpt() {
    const GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    const auto found = footerTargets().find(viewNum);
    if (found == footerTargets().end()) return;
    bindFooterButton(gm->footerBtnA, found->second.first);
    bindFooterButton(gm->footerBtnB, found->second.second);
}

void StgBase::setFooterBtnParam(int /*unused*/) {
    setFooterBtnParamOpt();
}

// True shows the touch guard and false hides it; the objects beneath are not changed.
void StgBase::setAllNotActive(bool on) {
    if (GameManager* gm = gameManager.get()) setShown(gm->touchGuard, on);
}

Routine StgBase::scFooterBtnLag() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) co_return;
    setShown(gm->touchGuard, true);
    setShown(gm->footerBtns, false);
    co_await engine::waitSeconds(footerLagSeconds);
    // The scare and its panel lift the guard and bring the footer back.
    if (drawOdokasi()) {
        startRoutine(scOdokasiGimikStart());
        co_return;
    }
    // The gauge is read after chkGaugeUp, so chkPower gets the fill as that call leaves it, or 0
    // without a sprite.
    chkGaugeUp();
    const engine::Sprite* gauge = gm->powerGaugeSprite.get();
    chkPower(gauge ? gauge->fillAmount() : 0.0f);
    setFooterBtnParamOpt();
    setFooterBtnOn();
    if (!isEventPlay) setShown(gm->footerBtns, true);
    setShown(gm->touchGuard, false);
}

// The fading counterpart of scFooterBtnLag, which also does the rebuild that moveView does itself.
Routine StgBase::scMoveView() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) co_return;
    setShown(gm->touchGuard, true);
    setBottomObj("Common/FadeInOut1", fadeObj);
    setShown(gm->footerBtns, false);
    co_await engine::waitSeconds(fadeMoveSeconds);
    // Rebuilding after the wait keeps the old view in place while the fade object starts its work.
    chkKaifukuBtn();
    setObjBg();
    if (drawOdokasi()) {
        startRoutine(scOdokasiGimikStart());
        co_return;
    }
    // An event (a full gauge, say) keeps the screen until it ends.
    if (!isEventPlay) {
        setShown(gm->footerBtns, true);
        setShown(gm->touchGuard, false);
    }
    setFooterBtnParamOpt();
    setFooterBtnOn();
    fadeMoveViewOpt();
    // Cleared only after drawOdokasi has run, so the flag still holds during that draw. When a
    // scare starts, the early return leaves it set.
    isOdokasiSkipOnce = false;
}

// Opens a zoomed background over the view. While one is open bBgZoom turns further calls away, so
// bgZoomObj and the remembered button belong to a single zoom.
void StgBase::setBgZm(const std::string& name) {
    GameManager* gm = gameManager.get();
    if (gm == nullptr || gm->bBgZoom) return;
    setMiddleObj("ZmBg/" + name, bgZoomObj);
    // Remembers the one recovery button that was on screen, restBtn first, so that closing shows
    // that one again and not both.
    if (isShown(gm->restBtn)) {
        recoveryHiddenByZoom = gm->restBtn;
    } else if (isShown(gm->adRecoverBtn)) {
        recoveryHiddenByZoom = gm->adRecoverBtn;
    }
    setShown(recoveryHiddenByZoom, false);
    setShown(gm->bgZoomBackBtn, true);
    gm->bBgZoom = true;
    setShown(gm->footerBtns, false);
}

// Undoes setBgZm and brings the footer back. closeBgZoomOpt runs after the state is restored, so
// it sees the zoom as closed.
void StgBase::closeBgZoom() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    support::playSound("cancel");
    support::destroyObject(bgZoomObj);
    gm->bBgZoom = false;
    setShown(gm->zmItemBack, false);
    setShown(gm->bgZoomBackBtn, false);
    setShown(gm->footerBtns, true);
    giveBackRecoveryHiddenByZoom();
    closeBgZoomOpt();
    support::unloadUnusedAssets();
}

// Takes the zoom down like closeBgZoom, but leaves the footer as it is and ends in its own hook,
// resetBgZmOpt.
void StgBase::resetBgZm() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    support::playSound("cancel");
    support::destroyObject(bgZoomObj);
    setShown(gm->bgZoomBackBtn, false);
    setShown(gm->zmItemBack, false);
    gm->bBgZoom = false;
    giveBackRecoveryHiddenByZoom();
    resetBgZmOpt();
}

// Forgetting the button afterwards keeps a second close from showing one that was hidden since for
// another reason.
void StgBase::giveBackRecoveryHiddenByZoom() {
    setShown(recoveryHiddenByZoom, true);
    recoveryHiddenByZoom.reset();
}

// Closes only the second zoom and its mask; bBgZoom and the footer stay untouched, so a first zoom
// remains open.
void StgBase::closeBgZoomSecond() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    support::playSound("cancel");
    support::destroyObject(bgZoomSecondObj);
    setShown(gm->maskObj, false);
    closeBgZoomSecondOpt();
    support::unloadUnusedAssets();
}

void StgBase::setMovePossiblePlace() {
    for (const ObjRef& place : movePossibleList) setShown(place, true);
}

}  // namespace stage
