// The play-script condition "playing SOUND": some sound source plays the clip
// "Audio/SOUND" (or the resource path given whole).
#include <string>

#include "engine/backend/headless/PlayScript.h"
#include "engine/media/AudioSource.h"

namespace engine {

namespace {

// The walk does not stop at a match, and a source that is stopped or has no clip counts for
// nothing. When nothing matches, seen lists what plays instead: with Audio/a and Audio/b on and c
// asked for, it reads "playing: Audio/a, Audio/b".
bool clipIsPlaying(Driver& driver, std::string_view sound, std::string& seen) {
    const std::string asAudio = "Audio/" + std::string(sound);
    bool playing = false;
    std::string others;
    driver.engine().forEachObject([&](GameObject& object) {
        for (AudioSource* source : object.getComponents<AudioSource>()) {
            if (!source->isPlaying() || !source->clip) continue;
            const std::string& path = source->clip->resourcePath;
            if (path == asAudio || path == sound) {
                playing = true;
            } else {
                others += (others.empty() ? "" : ", ") + path;
            }
        }
    });
    seen = playing ? "playing " + std::string(sound) : "playing: " + (others.empty() ? "nothing" : others);
    return playing;
}

// The initialiser runs with the program's static objects, so the condition is added without a call
// from elsewhere.
[[maybe_unused]] const bool registered = [] {
    PlayScript::addCondition("playing", clipIsPlaying);
    return true;
}();

}  // namespace

}  // namespace engine
