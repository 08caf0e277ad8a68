#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/SoundDevice.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace engine {

// A loaded sound: its resource path, its length, and whatever the sound
// device made of it.
struct AudioClip {
    std::string resourcePath;
    std::string file;
    double lengthSeconds = 0;
    std::shared_ptr<void> deviceData;
};

// Clips by resource path ("Audio/button"): OGG or WAV files; none when missing
// (said once in the debug log). A clip is shared while any source holds it.
std::shared_ptr<AudioClip> loadAudioClip(std::string_view resourcePath);

// Plays one clip at a time. Without a sound device (headless) it keeps its
// play state by the clip's length, so tests see what a player would hear.
class AudioSource : public Component {
    NC_COMPONENT(AudioSource, Component)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;

    // From the start.
    void play();
    void stop();
    bool isPlaying() const;
    void setVolume(float value);
    float clipLength() const { return clip ? static_cast<float>(clip->lengthSeconds) : 0.0f; }

    void readFields(Fields& fields) override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool playing_ = false;
    Micros startedAt_ = 0;
    SoundDevice::Playing channel_;
    float deviceVolume_ = -1.0f;
};

}  // namespace engine
