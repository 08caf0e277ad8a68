/*
 * Runs the power gauge: it rises with play and with scares, falls through recovery or a rewarded
 * video, and leads to game over when full. Changes are made in whole units and written back to the
 * gauge sprite, which holds the only copy of the value. chkPower is the step that acts on the
 * level, starting or stopping the heartbeat and announcing game over, so code that moves the gauge
 * calls it when the new level should take effect. The video path keeps a waiting state beside a
 * timer, so that either a close report or the time-out gives the reward, but not both.
 */
#include <algorithm>
#include <cmath>

#include "ads/AdsViewSeting.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::destroyObject;
using support::isShown;
using support::playSound;
using support::setShown;

namespace {

// The gauge is held in whole ten-thousandths, so that its sums are exact:
// fifty rises of 0.02 make exactly 1.
constexpr int fullGauge = 10000;
// Equal to a fill of 0.9; the two amounts below are 0.3 of the gauge each.
constexpr int heartBeatFrom = 9000;
constexpr int scareRise = 3000;
constexpr int videoRecovery = 3000;
constexpr float heartBeatSeconds = 0.2f;
constexpr int restSteps = 5;
constexpr double restStepSeconds = 0.02;

constexpr int recoveryOfferOdds = 10;
constexpr int noScareChapter = 6;
constexpr double videoNoticeSeconds = 3.0;
// Game time does not pass while a video covers the game, so this is only
// reached when a video never reports that it closed.
constexpr double videoCloseTimeOut = 30.0;

constexpr const char* rewardUtilityName = "AdfurikunMovieRewardUtility";
constexpr const char* rewardUtilityTemplate = "Common/AdfurikunMovieRewardUtility";
constexpr const char* playRewardVideoMethod = "playRewardVideo";

// Rounds to the nearest unit instead of cutting off. The float nearest 0.02 lies slightly below it
// and would give 199 when cut, but gives 200 here.
int toUnits(double value) { return static_cast<int>(std::nearbyint(value * fullGauge)); }

engine::Sprite* gaugeSprite(const StgBase& stage) {
    GameManager* manager = stage.gameManager.get();
    return manager != nullptr ? manager->powerGaugeSprite.get() : nullptr;
}

int gaugeUnits(const StgBase& stage) {
    const engine::Sprite* gauge = gaugeSprite(stage);
    // A missing gauge counts as empty.
    return gauge != nullptr ? toUnits(gauge->fillAmount()) : 0;
}

void setGaugeUnits(const StgBase& stage, int units) {
    if (engine::Sprite* gauge = gaugeSprite(stage)) {
        // Sums may run past either end and are cut here: 9000 plus a scare of 3000 is stored as
        // 10000, and 2000 minus 3000 as 0.
        gauge->setFillAmount(static_cast<float>(std::clamp(units, 0, fullGauge)) / fullGauge);
    }
}

float gaugeFill(const StgBase& stage) {
    const engine::Sprite* gauge = gaugeSprite(stage);
    return gauge != nullptr ? gauge->fillAmount() : 0.0f;
}

engine::GameObject* gaugeChild(const StgBase& stage, std::string_view name) {
    GameManager* manager = stage.gameManager.get();
    if (manager == nullptr || !manager->powerGaugeObj) return nullptr;
    return manager->powerGaugeObj->findChild(name);
}

void showGaugeChild(const StgBase& stage, std::string_view name, bool shown) {
    if (engine::GameObject* child = gaugeChild(stage, name)) child->setActive(shown);
}

engine::TweenScale* heartTween(const StgBase& stage) {
    engine::GameObject* heart = gaugeChild(stage, "PowerGaugeHart");
    return heart != nullptr ? heart->getComponent<engine::TweenScale>() : nullptr;
}

int chapterNumber() {
    const AppManager* app = AppManager::instance();
    return app != nullptr ? app->iStgNum : 0;
}

bool isEarlyChapter() {
    const int chapter = chapterNumber();
    return chapter >= 1 && chapter <= 3;
}

int randomBelow(int bound) { return engine::Engine::current().random().range(0, bound); }

void showGaugeMessage(const ObjRef& panel, const char* message) {
    if (!panel) return;
    engine::GameObject* moji = panel->findChild("moji");
    if (auto* sprite = moji != nullptr ? moji->getComponent<engine::Sprite>() : nullptr) sprite->setSpriteName(message);
}

void hideFirstShown(const ObjRef& first, const ObjRef& second) {
    // At most one of the two is hidden, the first taking precedence.
    if (isShown(first)) {
        setShown(first, false);
    } else if (isShown(second)) {
        setShown(second, false);
    }
}

// The object of the rewarded-video network, kept for the run; made from its
// template the first time a stage needs it.
engine::GameObject* rewardUtility() {
    engine::Engine& engine = engine::Engine::current();
    if (engine::GameObject* found = engine.find(rewardUtilityName)) return found;
    engine::GameObject* made = engine.instantiate(rewardUtilityTemplate);
    // The lookup above goes by name, so the new object must carry exactly this name or the next
    // call would make another.
    if (made != nullptr) made->setName(rewardUtilityName);
    return made;
}

}  // namespace

std::vector<engine::MethodDef> StgBase::gaugeMethods() {
    return {
        engine::method("showVideo", &StgBase::showVideo),
        engine::method("showVideoAfter", &StgBase::showVideoAfter),
        support::argsMethod("setPowerRecovery", &StgBase::setPowerRecovery),
        engine::routine("scAdViewPanel", &StgBase::scAdViewPanel),
        engine::routine("scOdokasiGimikStart", &StgBase::scOdokasiGimikStart),
        engine::routine("scOdokasiGimikEnd", &StgBase::scOdokasiGimikEnd),
        engine::routine("scPowerRecovery", &StgBase::scPowerRecovery),
    };
}

void StgBase::chkGaugeUp() {
    // Views 1 and 2 do not raise the gauge.
    if (viewNum == 1 || viewNum == 2) return;
    const float rise = isEarlyChapter() ? gaugeUpHigh : gaugeUpLow;
    // Only moves the gauge. The heartbeat and game over are left to chkPower.
    setGaugeUnits(*this, gaugeUnits(*this) + toUnits(rise));
}

void StgBase::chkPower(float fill) {
    const int units = std::clamp(toUnits(fill), 0, fullGauge);
    setGaugeUnits(*this, units);
    engine::TweenScale* heart = heartTween(*this);
    AudioManager* audio = AudioManager::instance();
    // isHeartBeat makes the sound and the tween start once on reaching 9000, not on each call
    // above it. It is cleared below when the level drops under the mark, so 8999 stops them.
    if (units >= heartBeatFrom && !isHeartBeat) {
        if (audio != nullptr) audio->_Play("clock");
        if (heart != nullptr) {
            heart->resetToBeginning();
            // The tween is rewound and given its duration before it is enabled, so that it beats
            // from the start at the set pace.
            heart->duration = heartBeatSeconds;
            heart->setEnabled(true);
        }
        isHeartBeat = true;
    } else if (units < heartBeatFrom && isHeartBeat) {
        if (audio != nullptr) audio->_Stop(Args{"clock"});
        if (heart != nullptr) heart->setEnabled(false);
        isHeartBeat = false;
    }
    // The exact comparison is reliable because units is a clamped whole number.
    if (units == fullGauge) {
        // Set before the talk begins; from here on chkAdPanel keeps the footer hidden, until
        // showVideo clears the flag.
        bGameOverVideo = true;
        setGameOverTalk();
        isEventPlay = true;
    }
    tmpNull();
}

float StgBase::setValueRounding(float value) const {
    return static_cast<float>(toUnits(value)) / fullGauge;
}

void StgBase::chkKaifukuBtn() {
    GameManager* manager = gameManager.get();
    if (manager == nullptr) return;
    // View 2 offers the rest button instead of the video, except in chapters 1, 2 and 6. It also
    // withdraws a pending offer, so a new one can be drawn in another view.
    if (viewNum == 2) {
        setShown(manager->adRecoverBtn, false);
        const int chapter = chapterNumber();
        setShown(manager->restBtn, chapter != 1 && chapter != 2 && chapter != 6);
        isAdBtnShow = false;
        return;
    }
    // These views drop the video offer too, but leave the rest button as it is.
    if (viewNum == 14 || viewNum == 15 || viewNum == 16) {
        setShown(manager->adRecoverBtn, false);
        isAdBtnShow = false;
        return;
    }
    setShown(manager->restBtn, false);
    // An offer already made stays and is not drawn again, so the random number is used only when a
    // new offer is possible.
    if (viewNum != 1 && !isAdBtnShow && randomBelow(recoveryOfferOdds) == 1) {
        setShown(manager->adRecoverBtn, true);
        isAdBtnShow = true;
    }
}

void StgBase::ctrlAdButtonShow(bool show) {
    if (GameManager* manager = gameManager.get()) setShown(manager->adRecoverBtn, show);
}

void StgBase::chkAdPanel() {
    GameManager* manager = gameManager.get();
    // During a talk the footer and its buttons are left alone.
    if (manager == nullptr || isTalking) return;
    if (bGameOverVideo) {
        setShown(manager->footerBtns, false);
        return;
    }
    setShown(manager->footerBtns, true);
    // The rest button goes before the video offer; only one of the two is shown here.
    if (isYarisugosu) {
        setShown(manager->restBtn, true);
    } else if (isAdBtnShow) {
        setShown(manager->adRecoverBtn, true);
    }
}

void StgBase::setPowerRecovery(const Args& args) {
    const auto amount = engine::parseFloat(argAt(args, 0));
    // Text that is not a number changes nothing, and the touches have not been blocked yet at this
    // point.
    if (!amount) return;
    isAdBtnShow = false;
    if (GameManager* manager = gameManager.get()) {
        // Stays on through the recovery steps and the message; scAdViewPanel takes it off at the
        // end.
        setShown(manager->touchGuard, true);
        hideFirstShown(manager->adRecoverBtn, manager->restBtn);
    }
    startRoutine(scPowerRecovery(*amount));
}

Routine StgBase::scPowerRecovery(float amount) {
    if (GameManager* manager = gameManager.get()) {
        setShown(manager->footerBtns, false);
        setShown(manager->adRecoverBtn, false);
    }
    // The whole gauge in five equal steps, or a fifth of the amount each.
    const int step = amount == 1.0f ? static_cast<int>(std::nearbyint(gaugeUnits(*this) / double(restSteps)))
                                    : toUnits(double(amount) / restSteps);
    // With the gauge at 7300, an amount of 1 gives steps of 1460 and ends at 0. An amount of 0.3
    // gives steps of 600, 3000 in all, and stops at 0 if less was left.
    for (int i = 0; i < restSteps; ++i) {
        co_await engine::waitSeconds(restStepSeconds);
        setGaugeUnits(*this, gaugeUnits(*this) - step);
    }
    // Evaluated once after the last step, so a heartbeat ends here if the level has fallen below
    // its mark.
    chkPower(gaugeFill(*this));
    startRoutine(scAdViewPanel());
}

Routine StgBase::scAdViewPanel() {
    setMiddleObj("Common/MessagePanel", messagePanel);
    // The same panel serves a scare and a recovery. A scare adds 3000 and evaluates the gauge one
    // second later; from 7000 upwards that fills it and starts game over.
    if (isOdokasi) {
        playSound("jyousyou");
        showGaugeMessage(messagePanel, "message_2");
        showGaugeChild(*this, "ExpTika", true);
        setGaugeUnits(*this, gaugeUnits(*this) + scareRise);
        co_await engine::waitSeconds(1);
        chkPower(gaugeFill(*this));
        co_await engine::waitSeconds(2);
    } else {
        playSound("kaifuku");
        co_await engine::waitSeconds(2);
    }
    destroyObject(messagePanel);
    co_await engine::waitSeconds(1);
    // Must run before the flags are cleared, because it reads isYarisugosu to decide on the rest
    // button.
    chkAdPanel();
    isOdokasi = false;
    isYarisugosu = false;
    isEventPlay = false;
    adPanelFlg = false;
    if (GameManager* manager = gameManager.get()) {
        setShown(manager->maskObj, false);
        setShown(manager->touchGuard, false);
    }
    showGaugeChild(*this, "ExpTika", false);
}

void StgBase::showVideo() {
    // Choosing the video takes back the game-over state, so that the footer may be shown again.
    bGameOverVideo = false;
    destroyObject(popUpObj);
    if (GameManager* manager = gameManager.get(); manager && isShown(manager->adRecoverBtn)) {
        setShown(manager->adRecoverBtn, false);
    }
    startRoutine(scBeforeVideo());
}

// A video that ends without a close report, or a close that came after the
// time-out had already given the reward, must not leave the player stuck nor
// reward twice.
void StgBase::showVideoAfter() {
    // The time-out has already given the reward. This late report only returns the state to None,
    // so that the next video starts afresh.
    if (videoWait == VideoWait::TimedOut) {
        videoWait = VideoWait::None;
        engine::logDebug("rewarded video closed after its time-out: already rewarded");
        return;
    }
    videoWait = VideoWait::None;
    // The timer is stopped before the reward starts; otherwise it would run on into the next
    // video's wait.
    stopRoutine(videoTimeOut);
    videoTimeOut = {};
    startRoutine(scShowVideoAfter());
}

Routine StgBase::scBeforeVideo() {
    setMiddleObj("Common/videoBefore", videoBeforePanel);
    co_await engine::waitSeconds(videoNoticeSeconds);
    destroyObject(videoBeforePanel);
    // State and timer are both set before the video is requested, because the fallback below calls
    // showVideoAfter at once and expects to find them.
    videoWait = VideoWait::Waiting;
    // A timer left from an earlier request must not end this one early.
    stopRoutine(videoTimeOut);
    videoTimeOut = startRoutine(scVideoTimeOut());
    // The video's pause is the game's own, not a trip away from it.
    if (AdsViewSeting* view = AdsViewSeting::Instance()) view->bWatchPause = false;
    // If the request is not taken, the reward is given directly, and showVideoAfter also stops the
    // timer just started.
    if (!engine::send(rewardUtility(), playRewardVideoMethod)) {
        engine::logDebug("no rewarded video can play: the reward comes without it");
        showVideoAfter();
    }
}

Routine StgBase::scVideoTimeOut() {
    co_await engine::waitSeconds(videoCloseTimeOut);
    // A close report that came in time has already changed the state, so there is nothing left to
    // do.
    if (videoWait != VideoWait::Waiting) co_return;
    engine::logDebug("rewarded video never reported its close: the reward comes without it");
    // Set before the reward starts, so that a close report arriving later is recognised and gives
    // no second one.
    videoWait = VideoWait::TimedOut;
    startRoutine(scShowVideoAfter());
}

Routine StgBase::scShowVideoAfter() {
    GameManager* manager = gameManager.get();
    playSound("kaifuku");
    if (manager != nullptr) setShown(manager->touchGuard, true);
    setMiddleObj("Common/MessagePanel", messagePanel);
    showGaugeMessage(messagePanel, "message_1");
    // Takes off 3000 units, so a full gauge drops to 0.7, and one below 0.3 is emptied.
    setGaugeUnits(*this, gaugeUnits(*this) - videoRecovery);
    co_await engine::waitSeconds(2);
    destroyObject(messagePanel);
    co_await engine::waitSeconds(1);
    isOdokasi = false;
    isYarisugosu = false;
    isEventPlay = false;
    adPanelFlg = false;
    showGaugeChild(*this, "ExpTika", false);
    // The gauge is not evaluated here: a heartbeat goes on until the next move.
    if (GameManager* shown = gameManager.get()) {
        setShown(shown->touchGuard, false);
        setShown(shown->adRecoverBtn, false);
        setShown(shown->maskObj, false);
        if (!isShown(shown->footerBtns)) setShown(shown->footerBtns, true);
    }
}

Routine StgBase::scOdokasiGimikStart() {
    // Makes scAdViewPanel take its scare branch; the flag is cleared there or after a video.
    isOdokasi = true;
    playSound("ashi");
    if (GameManager* manager = gameManager.get()) setShown(manager->adRecoverBtn, false);
    co_await engine::waitSeconds(2);
    // Each scare brings a fresh picture; the faded one of the last scare goes.
    destroyObject(effectObj);
    setBottomObj("Event/kuwagata1", effectObj);
    isEventPlay = false;
    // The stage's own continuation is skipped once game over has been announced.
    if (!bGameOverVideo) scOdokasiGimikOpt();
}

Routine StgBase::scOdokasiGimikEnd() {
    playSound("ashi");
    isEventPlay = true;
    // Runs the fade of the scare picture backwards. The object itself stays until the next scare
    // replaces it.
    if (auto* fade = support::componentOf<engine::TweenAlpha>(effectObj)) fade->playReverse();
    co_await engine::waitSeconds(2);
    scOdokasiGimikEndOpt();
}

bool StgBase::chkOdokasiGimik() const {
    switch (viewNum) {
        case 1:
        case 2:
        case 5:
        case 14:
        case 15:
        case 16:
            return false;
        default:
            return true;
    }
}

int StgBase::scLotteryGimmik(int n) { return randomBelow(n); }

bool StgBase::drawOdokasi() {
    // Chapter 6 is ruled out before a number is drawn. isOdokasiSkipOnce is only read here, so
    // this call does not use it up.
    return chapterNumber() != noScareChapter && randomBelow(odokasiRate) == 1 && chkOdokasiGimik() &&
           !isOdokasiStop && !isOdokasiSkipOnce;
}

}  // namespace stage
