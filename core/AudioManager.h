#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/SoundKind.h"
#include "core/SoundSlot.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/Component.h"

// The game's sounds: 48 named slots, each with its own sound source on this
// object, loaded from "Audio/" plus the name. A scene registers what it needs,
// then plays, stops, fades and frees by name, by kind or all at once. Lookups
// by a name that no slot holds do nothing and answer false or 0.
//
// Two fade routines can run at once; each remembers the slot it fades, and a
// stop or free of a slot cancels the fade of that slot only.
class AudioManager : public engine::Component {
    NC_COMPONENT(AudioManager, engine::Component)
public:
    static constexpr int slotCount = 48;
    static constexpr int noSlot = slotCount;

    static AudioManager* instance();

    std::vector<SoundSlot> soundSlots;
    int iFadeSlot = noSlot;   // the slot fade routine 1 works on
    int iFadeSlot2 = noSlot;  // the slot fade routine 2 works on
    engine::RoutineHandle fadeRoutine;
    engine::RoutineHandle fadeRoutine2;

    void onCreate() override;
    void onQuit() override;

    // The first registration of a name wins; nothing plays yet.
    void SetSoundData(std::string_view name, SoundKind kind, bool keep, float volume, bool loop);
    void _SetData(std::string_view name, SoundKind kind, bool keep, float volume, bool loop);

    // From the start, also when it is playing already.
    void PlaySound(std::string_view name);
    void _Play(std::string_view name);
    bool isPlaySound(std::string_view name) const;
    void chageVolume(std::string_view name, float volume);
    float ReturnSoundVolume(std::string_view name) const;
    float _ReturnSoundVolume(std::string_view name) const;
    float ReturnSoundLength(std::string_view name) const;
    float _ReturnSoundLength(std::string_view name) const;

    // Names given: those sounds. Else a kind other than None: the playing
    // sounds of that kind. Else every playing sound, kept ones only when forced.
    void StopSound(const engine::Args& names, SoundKind kind, bool force);
    void _Stop(const engine::Args& names);
    void _Stop(bool force);
    void _Stop(SoundKind kind, bool force);
    void _Stop(const char*) = delete;  // a lone name would silently become _Stop(true)
    void _ALLSoundStop();

    // Chooses slots as StopSound does, but frees them (playing or not), then
    // unloads what nothing holds any more.
    void DestroySound(const engine::Args& names, SoundKind kind, bool force);
    void _Destroy(const engine::Args& names);
    void _Destroy(bool force);
    void _Destroy(SoundKind kind, bool force);
    void _Destroy(const char*) = delete;
    void _ALLSoundDestroy();

    // Fades a playing sound out and stops it, then puts its volume back.
    void StopSoundEffect(std::string_view name, float seconds);
    void _StopEffect(std::string_view name, float seconds);
    // The same on the second routine, so two fade-outs can run together.
    void StopSoundEffect2(std::string_view name, float seconds);
    void _StopEffect2(std::string_view name, float seconds);
    // Restarts the sound and fades it in on routine 1.
    void PlaySoundVolume(std::string_view name, float from, float to, float seconds, bool keepVolume);
    void _PlayVolume(std::string_view name, float from, float to, float seconds, bool keepVolume);
    // A cancelled fade leaves the volume where it had brought it.
    void CancelFade();
    void _CancelFade();
    void CancelFade2();
    void _CancelFade2();

    // Only logs: loop flags are fixed at registration.
    void ChgSELoopFlg(std::string_view name, bool loop);
    void _ChgLoopFlg(std::string_view name, bool loop);

    // Frees the slot at the index; an index outside the slots does nothing.
    void RefreshAudioSource(int index);
    std::shared_ptr<engine::AudioClip> AudioClipLoadRetrun(std::string_view name) const;

private:
    int slotOf(std::string_view name) const;
    int clipSlotOf(std::string_view name) const;
    engine::AudioSource* clipSourceOf(std::string_view name) const;
    bool hasClip(const SoundSlot& slot) const;
    bool isPlaying(const SoundSlot& slot) const;

    void startFadeOut(std::string_view name, float seconds, engine::RoutineHandle& routine, int& fadeSlot);
    void cancelFade(engine::RoutineHandle& routine, int& fadeSlot);
    void cancelFadesOn(int index);
    void stopSlot(int index);

    // Which slots a stop or a free acts on, by the first rule that applies.
    bool chosenToStop(const SoundSlot& slot, const engine::Args& names, SoundKind kind, bool force) const;
    bool chosenToFree(const SoundSlot& slot, const engine::Args& names, SoundKind kind, bool force) const;
};
