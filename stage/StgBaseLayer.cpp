/*
 * Creates objects in the stage's bottom, middle and top layers and carries out the stills,
 * effects, music and sounds that talk lines ask for by short strings. Layer objects go through one
 * helper that leaves the new object in a slot given by the caller, through which it can be
 * destroyed later. An empty string leaves music and sound as they are, but removes the still. The
 * tmp members are scratch references shared across the class, and tmpNull has to clear them before
 * they can take up a new object.
 */
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/ui/CameraShake.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::setShown;

namespace {

constexpr float quakeStrength = 0.02f;
constexpr float quakeSeconds = 0.5f;
constexpr std::string_view quakeEffect = "1";
constexpr std::string_view stopMusic = "no";

// Fade lengths of the automatic fade that once had a move sound; none has one now.
constexpr std::string_view silentMoveFades[] = {"2.7", "2.8", "2.9"};

// The member pointer picks which layer of GameManager is meant. Without a GameManager the result
// is null, and createInLayer is then called with no layer.
engine::GameObject* layerRoot(const StgBase& stage, ObjRef GameManager::*layer) {
    const GameManager* gm = stage.gameManager.get();
    return gm ? (gm->*layer).get() : nullptr;
}

engine::GameObject* createInLayer(const std::string& path, engine::GameObject* layer,
                                  ObjRef& slot) {
    engine::GameObject* object = MyLib::MyMethod::setInstantiate(path);
    // The slot is simply overwritten. What it referred to before is not destroyed here, so a
    // caller replacing a panel destroys the old one first, as setQuiestion does.
    slot = object;
    MyLib::MyMethod::setParrent(object, layer);
    return object;
}

}  // namespace

// Nothing of this area is reached by name.
std::vector<engine::MethodDef> StgBase::layerMethods() {
    return {};
}

engine::GameObject* StgBase::setBottomObj(const std::string& path, ObjRef& slot) {
    return createInLayer(path, layerRoot(*this, &GameManager::bottomObj), slot);
}

engine::GameObject* StgBase::setMiddleObj(const std::string& path, ObjRef& slot) {
    return createInLayer(path, layerRoot(*this, &GameManager::middleObj), slot);
}

void StgBase::setTopObj(const std::string& path, ObjRef& slot) {
    createInLayer(path, layerRoot(*this, &GameManager::topObj), slot);
    // A slot taken from the tmp members would be empty again after this call.
    tmpNull();
}

void StgBase::setBottomObj(const std::string& path) {
    // tmpObj[1] holds the object only for the length of the call; afterwards it has to be reached
    // by name or tag.
    setBottomObj(path, tmpObj[1]);
    tmpNull();
}

void StgBase::setMiddleObj(const std::string& path) {
    setMiddleObj(path, tmpObj[1]);
    tmpNull();
}

// Drops the references; the objects themselves stay in the scene.
void StgBase::tmpNull() {
    for (ObjRef& object : tmpObj) object.reset();
    tmpCollider.reset();
    tmpTweenPos1.reset();
    tmpTweenPos2.reset();
    tmpTweenScale.reset();
    tmpTweenAlpha.reset();
    tmpSprite.reset();
}

void StgBase::endPhoneEffectOpt() {
    tmpNull();
}

// A still stays up while lines repeat its name. "a", "a", "b", "" creates a, keeps it, replaces it
// with b and then removes b.
void StgBase::setStill(const std::string& name) {
    if (name.empty()) {
        resetStill();
        stillName = name;
        return;
    }
    if (name != stillName) resetStill();
    // This also brings back a still of the same name whose object has been destroyed in the
    // meantime, as scAutoFadeMoveTalk does.
    if (!stillObj) setMiddleObj("Event/" + name, stillObj);
    stillName = name;
}

// Runs for each talk line with an empty still cell, so the item backdrop is hidden then as well.
void StgBase::resetStill() {
    support::destroyObject(stillObj);
    if (GameManager* gm = gameManager.get()) setShown(gm->zmItemBack, false);
}

void StgBase::setEffect(const std::string& code) {
    if (code == quakeEffect) startQuake();
}

void StgBase::startQuake() {
    engine::shakeCamera(quakeStrength, quakeSeconds);
}

void StgBase::startFlash(const std::string& name) {
    setMiddleObj("Effect/" + name, effectObj);
}

void StgBase::startFadeOut() {
    if (auto* fade = support::componentOf<engine::TweenAlpha>(fadeOutObj)) fade->setEnabled(true);
}

// One remembered name: the same music is never started twice in a row.
void StgBase::setBGM(const std::string& name) {
    if (name.empty() || name == bgmName) return;
    AudioManager* audio = AudioManager::instance();
    if (audio != nullptr && !bgmName.empty()) audio->_Stop(Args{bgmName});
    if (audio != nullptr && name != stopMusic) audio->_Play(name);
    // "no" is remembered like a name although nothing is played for it, so the music that was
    // stopped can be started again by its own name.
    bgmName = name;
}

void StgBase::setSE(const std::string& name) {
    if (!name.empty()) support::playSound(name);
}

void StgBase::setMoveSE(const std::string& seconds) {
    for (std::string_view fade : silentMoveFades) {
        if (seconds == fade) support::playSound("");
    }
}

// The volume is left alone during a talk.
void StgBase::setWaterVolume(float volume) {
    AudioManager* audio = AudioManager::instance();
    if (audio != nullptr && audio->isPlaySound("water") && !isTalking)
        audio->chageVolume("water", volume);
}

// The first object's tween is kept in tmpTweenScale and restarted on later calls, whatever object
// they pass. Calling with A and then B restarts A's tween, unless tmpNull ran in between.
void StgBase::setTws(engine::GameObject* object) {
    if (!tmpTweenScale && object != nullptr) {
        tmpTweenScale = object->getComponent<engine::TweenScale>();
        if (tmpTweenScale) tmpTweenScale->setEnabled(true);
    }
    if (engine::TweenScale* tween = tmpTweenScale.get()) {
        tween->resetToBeginning();
        tween->setEnabled(true);
    }
}

void StgBase::setTwaItemTag(engine::GameObject* object, const std::string& tag) {
    engine::GameObject* title = object ? object->findChild(tag + "Title") : nullptr;
    if (title != nullptr) title->setActive(true);
    // The tween is kept between calls here too: a second title is shown, but brings its own tween
    // only after tmpNull.
    if (!tmpTweenAlpha && title != nullptr)
        tmpTweenAlpha = title->getComponent<engine::TweenAlpha>();
    if (engine::TweenAlpha* tween = tmpTweenAlpha.get()) {
        tween->resetToBeginning();
        tween->setEnabled(true);
    }
}

}  // namespace stage
