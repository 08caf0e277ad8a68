#include "engine/media/AudioSource.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

NC_METHODS(AudioSource, method("play", &AudioSource::play), method("stop", &AudioSource::stop))
NC_REGISTER_COMPONENT(AudioSource)

namespace {

// The length of a PCM WAV file from its header; 0 when it is not one.
double wavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        const std::string id = bytes.substr(at, 4);
        if (id == "fmt " && at + 16 <= bytes.size()) std::memcpy(&byteRate, bytes.data() + at + 16, 4);
        if (id == "data") return byteRate == 0 ? 0 : static_cast<double>(size) / byteRate;
        at += 8 + size + (size & 1u);
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> loadAudioClip(std::string_view resourcePath) {
    auto file = Engine::current().resources().locate(resourcePath, {".wav", ".ogg"});
    if (!file) {
        logDebug("no sound clip \"", resourcePath, "\"");
        return nullptr;
    }
    bool ok = false;
    const std::string bytes = readFileBytes(*file, ok);
    if (!ok) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->resourcePath = std::string(resourcePath);
    clip->lengthSeconds = wavLength(bytes);
    return clip;
}

void AudioSource::readFields(Fields& fields) {
    Component::readFields(fields);
    std::string path;
    fields.read("clip", path);
    if (!path.empty()) clip = loadAudioClip(path);
    fields.read("volume", volume);
    fields.read("loop", loop);
}

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = Engine::current().clock().now();
}

void AudioSource::stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    return Engine::current().clock().now() - startedAt_ < secondsToMicros(clip->lengthSeconds);
}

void AudioSource::setVolume(float value) { volume = value; }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
