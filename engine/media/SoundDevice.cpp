/*
 * Plays decoded sounds on a fixed set of SDL_mixer channels. Until open() succeeds, decode() and
 * play() return empty results and the other calls do nothing. Each play takes a new serial, stored
 * both in its channel's slot and in the caller's handle, and stop(), isPlaying() and setVolume()
 * act only while the two agree.
 */
#include "engine/media/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int channelCount = 48;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. NaN is caught first because std::clamp
// would pass it through to the rounding.
int mixerVolume(float volume) {
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

SoundDevice& SoundDevice::instance() {
    static SoundDevice device;
    return device;
}

bool SoundDevice::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("no sound: ", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo("no sound: ", Mix_GetError());
        // Undoes the earlier steps in reverse, so a later open() starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    channelSerial_.assign(channelCount, 0);
    open_ = true;
    return true;
}

void SoundDevice::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // nextSerial_ is not reset, so handles from before the close cannot match a play after
    // reopening.
    channelSerial_.clear();
    open_ = false;
}

std::shared_ptr<void> SoundDevice::decode(const std::string& file) {
    if (!open_) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        logWarning("cannot decode sound ", file, ": ", Mix_GetError());
        return nullptr;
    }
    // Freeing a chunk stops the channels that play it, even after the device closed.
    return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

SoundDevice::Playing SoundDevice::play(const std::shared_ptr<void>& decoded, bool loop, float volume) {
    if (!open_ || !decoded) return {};
    Mix_Chunk* chunk = static_cast<Mix_Chunk*>(decoded.get());
    // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0
    // plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelSerial_.size())) return {};
    // A channel keeps the volume of its last sound, so it is set for each play.
    Mix_Volume(channel, mixerVolume(volume));
    const Playing playing{channel, nextSerial_++};
    channelSerial_[channel] = playing.serial;
    return playing;
}

bool SoundDevice::owns(const Playing& playing) const {
    return open_ && playing.channel >= 0 && playing.channel < static_cast<int>(channelSerial_.size()) &&
           channelSerial_[playing.channel] == playing.serial;
}

void SoundDevice::stop(const Playing& playing) {
    if (owns(playing)) Mix_HaltChannel(playing.channel);
}

bool SoundDevice::isPlaying(const Playing& playing) const {
    // SDL_mixer counts a paused channel as playing, so this stays true after pauseAll().
    return owns(playing) && Mix_Playing(playing.channel) != 0;
}

void SoundDevice::setVolume(const Playing& playing, float volume) {
    if (owns(playing)) Mix_Volume(playing.channel, mixerVolume(volume));
}

void SoundDevice::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void SoundDevice::resumeAll() {
    if (open_) Mix_Resume(-1);
}

}  // namespace engine
