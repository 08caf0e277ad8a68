/*
 * Runs an ending from the EndingPlan that its subclass passes in. StartStg stops the sound,
 * registers the plan's sounds, shows the first picture, loads the talk table and starts
 * scFirstAction, which opens talk 1 after two seconds. setEndTalkOption then takes the row of an
 * ended talk, and the talk whose number equals triggerTalk goes through close() to a logo. The
 * plan is held by reference, so it has to outlive the scene, as the namespace-scope plans of the
 * subclasses do.
 */
#include "scenes/endings/EndingBase.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::Routine;
using stage::support::isShown;
using stage::support::setShown;

namespace {

// The backlit figure of ending 2 shows only its clearest picture.
constexpr const char* figurePictures[] = {"gyakkou_2", "gyakkou_3a", "gyakkou_3b"};
constexpr const char* clearestFigure = "gyakkou_4";

}  // namespace

NC_METHODS(EndingBase, engine::routine("scFirstAction", &EndingBase::scFirstAction),
           engine::routine("scBloodEffect", &EndingBase::scBloodEffect),
           engine::method("setMaskOn", &EndingBase::setMaskOn))

EndingBase::EndingBase(const EndingPlan& plan) : plan_(plan) {}

void EndingBase::StartStg() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(true);
    registerSounds();
    showStartPicture();
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, false);
    setEDCsvData();
    startRoutine(scFirstAction());
}

std::vector<std::string_view> EndingBase::registeredSounds() const {
    std::vector<std::string_view> names = StgBase::registeredSounds();
    for (const EndingSound& sound : plan_.sounds) names.push_back(sound.name);
    return names;
}

void EndingBase::registerSounds() const {
    AudioManager* audio = AudioManager::instance();
    if (audio == nullptr) return;
    for (const EndingSound& sound : plan_.sounds) {
        // The old registration is dropped first so that the new loop flag takes effect: ED4 and
        // ED6 do this to make the boat loop, while ED5 and ED7 leave an earlier one in place.
        if (sound.registerAnew) audio->DestroySound({std::string(sound.name)}, SoundKind::None, false);
        audio->SetSoundData(sound.name, sound.kind, false, 1.0f, sound.loop);
    }
}

void EndingBase::showStartPicture() {
    if (plan_.view != 0) {
        // setObjBg takes no argument, so the view number has to be in viewNum before the call.
        viewNum = plan_.view;
        setObjBg();
        return;
    }
    engine::GameObject* figure = setBottomObj("Common/gyakkou", eventObj);
    if (figure == nullptr) return;
    for (const char* name : figurePictures) {
        if (engine::GameObject* picture = figure->findChild(name)) picture->setActive(false);
    }
    if (engine::GameObject* picture = figure->findChild(clearestFigure)) picture->setActive(true);
}

Routine EndingBase::scFirstAction() {
    co_await engine::waitSeconds(openingSeconds);
    setBGM("bgm_bad");
    ctrlTalk(1, 0, true, true);
}

void EndingBase::setEndTalkOption(const Args& endRow) {
    startRoutine(scAutoFadeMoveTalk(endRow));
    // The row holds the talk number as text, so a triggerTalk of 2 matches exactly "2". Other
    // talks just move on through the fade routine started above.
    if (argAt(endRow, 0) == std::to_string(plan_.triggerTalk)) close();
    stage::support::destroyObject(stillObj);
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && isShown(gm->standCharaObj)) setShown(gm->standCharaObj, false);
}

// Each case leads to one logo routine, the blood case by way of scBloodEffect. A new EndingClose
// value needs its own case here, or its trigger talk ends without a logo.
void EndingBase::close() {
    switch (plan_.close) {
        case EndingClose::Blood:
            startRoutine(scBloodEffect());
            break;
        case EndingClose::StopBoatThenBlack:
            if (AudioManager* audio = AudioManager::instance()) audio->StopSound({"boat"}, SoundKind::None, false);
            startRoutine(showLogoTitle());
            break;
        case EndingClose::RifleThenBlack:
            stage::support::playSound("rifle");
            startRoutine(showLogoTitle());
            break;
        case EndingClose::BlackLogo:
            startRoutine(showLogoTitle());
            break;
        case EndingClose::WhiteLogo:
            startRoutine(showLogoTitleWhite(std::string(plan_.galleryPicture)));
            break;
    }
}

Routine EndingBase::scBloodEffect() {
    stage::support::playSound("damage");
    if (engine::GameObject* effect = setBottomObj("Effect/bloodEffect", effectObj)) {
        if (engine::GameObject* blood = effect->findChild("bloodEffect")) blood->setActive(true);
    }
    co_await engine::waitSeconds(bloodSeconds);
    startRoutine(showLogoTitle());
}

void EndingBase::scAutoFadeMoveTalkOpt(int nextTalk) {
    AudioManager* audio = AudioManager::instance();
    if (audio == nullptr) return;
    for (const EndingFade& fade : plan_.fades) {
        // With ED6's entry {3, "boat", "bgm_bad"}, moving into talk 2 changes nothing, while
        // moving into talk 3 fades both. An empty name, as in ED3's second slot, is skipped.
        if (fade.nextTalk != nextTalk) continue;
        if (!fade.first.empty()) audio->StopSoundEffect(fade.first, 1.0f);
        if (!fade.second.empty()) audio->StopSoundEffect2(fade.second, 1.0f);
    }
}

void EndingBase::setObjOpteBg17() {
    if (plan_.hidesBoat) hideViewChild("boat");
}

void EndingBase::hideViewChild(const std::string& name) const {
    // A missing view or child is passed over, so callers need not check what is on screen.
    if (!bgObj) return;
    if (engine::GameObject* child = bgObj->findChild(name)) child->setActive(false);
}

void EndingBase::setMaskOn() {
    stage::GameManager* gm = gameManager.get();
    // Takes the mask off, but leaves it alone while an event is playing.
    if (gm != nullptr && !isEventPlay) setShown(gm->maskObj, false);
}

}  // namespace scenes
