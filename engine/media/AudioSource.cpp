/*
 * Plays sound clips for a scene component and keeps track of whether they still sound.
 * loadAudioClip finds and measures a file and shares the clip through a weak cache; play decodes
 * it on first use and starts a channel on the sound device. When there is no channel, isPlaying
 * works from the start time and the clip's length instead.
 */
#include "engine/media/AudioSource.h"

#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/media/ClipLength.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(AudioSource, method("play", &AudioSource::play), method("stop", &AudioSource::stop))
NC_REGISTER_COMPONENT(AudioSource)

namespace {

// Files that do not end in exactly ".ogg" are read as WAV. Bytes the reader does not recognise
// give length 0, and the clip is still made.
double clipLength(const std::filesystem::path& file, const std::string& bytes) {
    return file.extension() == ".ogg" ? oggLength(bytes) : wavLength(bytes);
}

void reportMissing(std::string_view resourcePath) {
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(resourcePath).second) logDebug("no sound clip \"", resourcePath, "\"");
}

}  // namespace

std::shared_ptr<AudioClip> loadAudioClip(std::string_view resourcePath) {
    static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> loaded;
    auto file = Engine::current().resources().locate(resourcePath, {".ogg", ".wav"});
    if (!file) {
        reportMissing(resourcePath);
        return nullptr;
    }
    const std::string key = file->string();
    if (auto it = loaded.find(key); it != loaded.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    bool ok = false;
    const std::string bytes = readFileBytes(*file, ok);
    if (!ok) {
        logWarning("cannot read sound clip ", key);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->resourcePath = std::string(resourcePath);
    clip->file = key;
    clip->lengthSeconds = clipLength(*file, bytes);
    loaded[key] = clip;
    return clip;
}

void AudioSource::readFields(Fields& fields) {
    Component::readFields(fields);
    std::string path;
    fields.read("clip", path);
    // An empty path leaves the present clip alone; a path that cannot be loaded sets it to null.
    if (!path.empty()) clip = loadAudioClip(path);
    fields.read("volume", volume);
    fields.read("loop", loop);
}

void AudioSource::play() {
    // Stopping first ends the previous sound, so a source never holds two channels, and a source
    // without a clip ends up stopped.
    stop();
    if (!clip) return;
    // Set before the device is looked at, so the play state also holds when no device is open.
    playing_ = true;
    startedAt_ = Engine::current().clock().now();
    SoundDevice& device = SoundDevice::instance();
    if (!device.isOpen()) return;
    // Decoded data stays on the shared clip, so other sources with the same clip reuse it.
    if (!clip->deviceData) clip->deviceData = device.decode(clip->file);
    channel_ = device.play(clip->deviceData, loop, volume);
    deviceVolume_ = volume;
}

void AudioSource::stop() {
    playing_ = false;
    SoundDevice::instance().stop(channel_);
    channel_ = {};
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (channel_.channel >= 0) return SoundDevice::instance().isPlaying(channel_);
    if (loop) return true;
    // A 1.5 second clip counts as playing until 1.5 seconds have passed on the engine clock, and
    // no longer at exactly that moment.
    return Engine::current().clock().now() - startedAt_ < secondsToMicros(clip->lengthSeconds);
}

void AudioSource::setVolume(float value) {
    volume = value;
    onUpdate();
}

// Whoever wrote the volume field directly is heard from the next frame.
void AudioSource::onUpdate() {
    // deviceVolume_ is the volume last sent, so the device is called only on a change. setVolume
    // comes through here too and is heard at once.
    if (channel_.channel < 0 || deviceVolume_ == volume) return;
    SoundDevice::instance().setVolume(channel_, volume);
    deviceVolume_ = volume;
}

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
