/*
 * Keeps sounds in a fixed set of slots and runs the fades on them. SetSoundData fills the first
 * slot without a live source; after that a name is resolved by slotOf, or by clipSlotOf where a
 * clip is needed, and the work goes to that slot's source. Stopping and freeing each test the
 * slots with a predicate and pass the chosen ones on by index. The same index ties a fade to its
 * slot, so stopSlot and RefreshAudioSource cancel fades before they touch the source.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <string>

#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

engine::Ref<AudioManager> sharedAudioManager;

float frameSeconds() { return engine::Engine::current().clock().deltaSeconds(); }

bool listed(const engine::Args& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Lowers the volume linearly to 0 over `seconds`, stops the sound and puts the
// volume back for its next play. Ends quietly once the source is gone.
engine::Routine scFadeOut(engine::Ref<engine::AudioSource> source, float seconds) {
    if (!source) co_return;
    const float startVolume = source->volume;
    float remaining = seconds;
    while (source) {
        remaining -= frameSeconds();
        // Tested before the division below, so a fade over 0 seconds ends at once instead of
        // dividing by zero.
        if (remaining <= 0) {
            source->setVolume(0);
            co_await engine::nextFrame();
            // The source may have been freed during the frame just waited, so the reference is
            // checked again before use.
            if (!source) co_return;
            source->stop();
            source->setVolume(startVolume);
            co_return;
        }
        // Scales from the volume at the start, not from 1: a sound at 0.8 fading over 2 s is at
        // 0.8 * 1.5 / 2 = 0.6 after half a second.
        source->setVolume(startVolume * remaining / seconds);
        co_await engine::nextFrame();
    }
}

// Restarts the sound and moves its volume linearly to `to`, which may also lie below `from`. From
// 0.2 to 1.0 over 4 s, the volume after 1 s is 0.2 + 0.8 * 1 / 4 = 0.4. A duration of 0 goes
// straight to `to`, because the end is tested before the division.
engine::Routine scFadeIn(engine::Ref<engine::AudioSource> source, float from, float to, float seconds,
                         bool keepVolume) {
    if (!source) co_return;
    source->stop();
    if (!keepVolume) source->setVolume(from);
    source->play();
    float elapsed = 0;
    while (source) {
        elapsed += frameSeconds();
        if (elapsed >= seconds) {
            source->setVolume(to);
            co_await engine::nextFrame();
            co_return;
        }
        source->setVolume(from + (to - from) * elapsed / seconds);
        co_await engine::nextFrame();
    }
}

}  // namespace

NC_METHODS(AudioManager)
NC_REGISTER_COMPONENT(AudioManager)

AudioManager* AudioManager::instance() { return sharedAudioManager.get(); }

void AudioManager::onCreate() {
    // An instance that fails the claim keeps an empty slot list, so its lookups find nothing and
    // its registrations are dropped.
    if (!claimSharedInstance(*this, sharedAudioManager)) return;
    soundSlots.assign(slotCount, SoundSlot{});
}

void AudioManager::onQuit() {
    // Must come before the clear: freeing finds each source through its slot.
    _ALLSoundDestroy();
    soundSlots.clear();
}

// Lookups.

int AudioManager::slotOf(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(soundSlots.size()); ++i) {
        // A slot whose source is gone counts as empty, whatever name it still holds. Callers may
        // therefore use the source of a slot found here without another check.
        if (soundSlots[i].source && soundSlots[i].name == name) return i;
    }
    return -1;
}

bool AudioManager::hasClip(const SoundSlot& slot) const { return slot.source && slot.source->clip != nullptr; }

bool AudioManager::isPlaying(const SoundSlot& slot) const { return slot.source && slot.source->isPlaying(); }

// Stricter than slotOf: a name registered with a source but no clip gives -1 here, so play, fades
// and the volume and length queries skip it, while chageVolume still reaches it.
int AudioManager::clipSlotOf(std::string_view name) const {
    const int index = slotOf(name);
    return index >= 0 && hasClip(soundSlots[index]) ? index : -1;
}

engine::AudioSource* AudioManager::clipSourceOf(std::string_view name) const {
    const int index = clipSlotOf(name);
    return index >= 0 ? soundSlots[index].source.get() : nullptr;
}

// Registration, play and queries.

void AudioManager::SetSoundData(std::string_view name, SoundKind kind, bool keep, float volume, bool loop) {
    if (slotOf(name) >= 0) return;
    const auto free = std::find_if(soundSlots.begin(), soundSlots.end(), [](const SoundSlot& s) { return !s.source; });
    // With all slots taken the registration is dropped without a message, and later calls with
    // that name find nothing.
    if (free == soundSlots.end()) return;
    free->name = std::string(name);
    free->bKeep = keep;
    free->kind = kind;
    // The source is a component of this object and the slot only refers to it, so
    // RefreshAudioSource has to remove it from the object as well as reset the slot.
    auto* source = gameObject()->addComponent<engine::AudioSource>();
    free->source = source;
    source->stop();
    source->clip = AudioClipLoadRetrun(name);
    source->setVolume(volume);
    source->loop = loop;
}

void AudioManager::_SetData(std::string_view name, SoundKind kind, bool keep, float volume, bool loop) {
    SetSoundData(name, kind, keep, volume, loop);
}

void AudioManager::PlaySound(std::string_view name) {
    engine::AudioSource* source = clipSourceOf(name);
    if (source == nullptr) return;
    source->stop();
    source->play();
}

void AudioManager::_Play(std::string_view name) { PlaySound(name); }

bool AudioManager::isPlaySound(std::string_view name) const {
    const int index = slotOf(name);
    return index >= 0 && isPlaying(soundSlots[index]);
}

void AudioManager::chageVolume(std::string_view name, float volume) {
    if (const int index = slotOf(name); index >= 0) soundSlots[index].source->setVolume(volume);
}

float AudioManager::ReturnSoundVolume(std::string_view name) const {
    const engine::AudioSource* source = name.empty() ? nullptr : clipSourceOf(name);
    return source != nullptr ? source->volume : 0.0f;
}

float AudioManager::_ReturnSoundVolume(std::string_view name) const { return ReturnSoundVolume(name); }

float AudioManager::ReturnSoundLength(std::string_view name) const {
    const engine::AudioSource* source = name.empty() ? nullptr : clipSourceOf(name);
    return source != nullptr ? source->clipLength() : 0.0f;
}

float AudioManager::_ReturnSoundLength(std::string_view name) const { return ReturnSoundLength(name); }

// Stopping.

bool AudioManager::chosenToStop(const SoundSlot& slot, const engine::Args& names, SoundKind kind, bool force) const {
    if (!slot.source) return false;
    if (!names.empty()) return hasClip(slot) && listed(names, slot.name);
    if (kind != SoundKind::None) return slot.kind == kind && isPlaying(slot);
    return isPlaying(slot) && (force || !slot.bKeep);
}

void AudioManager::stopSlot(int index) {
    // A fade left running would go on changing the volume and would later stop the sound even if
    // it had been played again meanwhile.
    cancelFadesOn(index);
    soundSlots[index].source->stop();
}

void AudioManager::StopSound(const engine::Args& names, SoundKind kind, bool force) {
    for (int i = 0; i < static_cast<int>(soundSlots.size()); ++i) {
        if (chosenToStop(soundSlots[i], names, kind, force)) stopSlot(i);
    }
}

// An empty array names nothing and falls through to the last rule, so it stops every playing sound
// that is not kept.
void AudioManager::_Stop(const engine::Args& names) { StopSound(names, SoundKind::None, false); }
void AudioManager::_Stop(bool force) { StopSound({}, SoundKind::None, force); }
void AudioManager::_Stop(SoundKind kind, bool force) { StopSound({}, kind, force); }
void AudioManager::_ALLSoundStop() { _Stop(true); }

// Freeing.

bool AudioManager::chosenToFree(const SoundSlot& slot, const engine::Args& names, SoundKind kind, bool force) const {
    // Has the same order of rules as chosenToStop, but silent sounds count too. By name or kind a
    // slot needs a clip; the last rule also frees slots without one.
    if (!slot.source) return false;
    if (!names.empty()) return hasClip(slot) && listed(names, slot.name);
    if (kind != SoundKind::None) return slot.kind == kind && hasClip(slot);
    return force || !slot.bKeep;
}

void AudioManager::DestroySound(const engine::Args& names, SoundKind kind, bool force) {
    for (int i = 0; i < static_cast<int>(soundSlots.size()); ++i) {
        if (chosenToFree(soundSlots[i], names, kind, force)) RefreshAudioSource(i);
    }
    engine::Engine::current().resources().unloadUnused();
}

// As with _Stop, an empty array selects every sound that is not kept.
void AudioManager::_Destroy(const engine::Args& names) { DestroySound(names, SoundKind::None, false); }
void AudioManager::_Destroy(bool force) { DestroySound({}, SoundKind::None, force); }
void AudioManager::_Destroy(SoundKind kind, bool force) { DestroySound({}, kind, force); }
void AudioManager::_ALLSoundDestroy() { _Destroy(true); }

void AudioManager::RefreshAudioSource(int index) {
    if (index < 0 || index >= static_cast<int>(soundSlots.size())) return;
    // Done while the index still means this sound; otherwise the fade would stay tied to whatever
    // is registered in the slot next.
    cancelFadesOn(index);
    SoundSlot& slot = soundSlots[index];
    if (engine::AudioSource* source = slot.source.get()) {
        source->stop();
        gameObject()->removeComponent(source);
    }
    // bKeep may stay as it was, since SetSoundData overwrites it when the slot is used again.
    slot.name.clear();
    slot.kind = SoundKind::None;
    slot.source.reset();
}

std::shared_ptr<engine::AudioClip> AudioManager::AudioClipLoadRetrun(std::string_view name) const {
    return engine::loadAudioClip("Audio/" + std::string(name));
}

// Fades.

void AudioManager::startFadeOut(std::string_view name, float seconds, engine::RoutineHandle& routine, int& fadeSlot) {
    const int index = clipSlotOf(name);
    // Checked before the cancel, so a request for an unknown or silent sound leaves the fade
    // already on this routine running.
    if (index < 0 || !isPlaying(soundSlots[index])) return;
    cancelFade(routine, fadeSlot);
    routine = startRoutine(scFadeOut(soundSlots[index].source, seconds));
    // Set after cancelFade, which resets it. It is not reset when a fade ends by itself, so it
    // names the last slot faded, not necessarily one still fading.
    fadeSlot = index;
}

void AudioManager::StopSoundEffect(std::string_view name, float seconds) {
    startFadeOut(name, seconds, fadeRoutine, iFadeSlot);
}

void AudioManager::_StopEffect(std::string_view name, float seconds) { StopSoundEffect(name, seconds); }

void AudioManager::StopSoundEffect2(std::string_view name, float seconds) {
    startFadeOut(name, seconds, fadeRoutine2, iFadeSlot2);
}

void AudioManager::_StopEffect2(std::string_view name, float seconds) { StopSoundEffect2(name, seconds); }

// Shares routine 1 with StopSoundEffect, and whichever comes later cancels the other. To
// cross-fade, fade the old sound out with StopSoundEffect2 and the new one in here. The sound need
// not be playing.
void AudioManager::PlaySoundVolume(std::string_view name, float from, float to, float seconds, bool keepVolume) {
    const int index = clipSlotOf(name);
    if (index < 0) return;
    cancelFade(fadeRoutine, iFadeSlot);
    fadeRoutine = startRoutine(scFadeIn(soundSlots[index].source, from, to, seconds, keepVolume));
    iFadeSlot = index;
}

void AudioManager::_PlayVolume(std::string_view name, float from, float to, float seconds, bool keepVolume) {
    PlaySoundVolume(name, from, to, seconds, keepVolume);
}

void AudioManager::cancelFade(engine::RoutineHandle& routine, int& fadeSlot) {
    stopRoutine(routine);
    fadeSlot = noSlot;
}

// Both routines are checked because both may be tied to this slot. noSlot equals slotCount, one
// past the last index, so an idle routine never matches a real slot.
void AudioManager::cancelFadesOn(int index) {
    if (iFadeSlot == index) CancelFade();
    if (iFadeSlot2 == index) CancelFade2();
}

void AudioManager::CancelFade() { cancelFade(fadeRoutine, iFadeSlot); }
void AudioManager::_CancelFade() { CancelFade(); }
void AudioManager::CancelFade2() { cancelFade(fadeRoutine2, iFadeSlot2); }
void AudioManager::_CancelFade2() { CancelFade2(); }

void AudioManager::ChgSELoopFlg(std::string_view name, bool /*loop*/) { engine::logDebug("ChgSELoopFlg => ", name); }

void AudioManager::_ChgLoopFlg(std::string_view name, bool loop) { ChgSELoopFlg(name, loop); }
