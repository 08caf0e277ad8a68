#pragma once

#include <string_view>
#include <vector>

// A component that registers sounds with the AudioManager names them here, so
// that the asset checker finds a clip for each one without playing the game.
class SoundUser {
public:
    virtual ~SoundUser() = default;
    virtual std::vector<std::string_view> registeredSounds() const = 0;
};
