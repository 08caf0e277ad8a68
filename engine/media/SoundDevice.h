#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The sound output (SDL_mixer) of a windowed run. While it is closed, as in
// headless runs, sound sources keep their play state by the clips' lengths.
class SoundDevice {
public:
    static SoundDevice& instance();

    // False, with the reason in the log, when there is no usable output.
    bool open();
    void close();
    bool isOpen() const { return open_; }

    // Decodes a sound file for the device; none when it is closed or the file
    // cannot be decoded.
    std::shared_ptr<void> decode(const std::string& file);

    struct Playing {
        int channel = -1;
        std::uint64_t serial = 0;
    };
    // Starts decoded data on a free channel; channel -1 when none could play it.
    Playing play(const std::shared_ptr<void>& decoded, bool loop, float volume);
    void stop(const Playing& playing);
    bool isPlaying(const Playing& playing) const;
    void setVolume(const Playing& playing, float volume);
    void pauseAll();
    void resumeAll();

private:
    SoundDevice() = default;
    bool owns(const Playing& playing) const;

    bool open_ = false;
    std::uint64_t nextSerial_ = 1;
    // Which play a channel is on, so that a source never stops a channel that
    // has since been given to another.
    std::vector<std::uint64_t> channelSerial_;
};

}  // namespace engine
