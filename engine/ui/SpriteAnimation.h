#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

namespace engine {

class Atlas;
class Sprite;

// Plays frames on the Sprite of its object: the entry names in `frames`, or,
// when none are listed, every entry of the sprite's atlas whose name starts
// with `namePrefix` (numbers in numeric order). It plays while enabled; a run
// that does not loop stops on its last frame.
class SpriteAnimation : public Component {
    NC_COMPONENT(SpriteAnimation, Component)
public:
    std::vector<std::string> frames;
    std::string namePrefix;
    float framesPerSecond = 30.0f;
    bool loop = true;

    void play();
    void pause();
    // Back to the first frame, shown at once.
    void rewind();
    bool isPlaying() const { return playing_ && enabled(); }
    void setNamePrefix(const std::string& prefix);
    int frameIndex() const { return frameIndex_; }

    void readFields(Fields& fields) override;
    void onUpdate() override;

private:
    const std::vector<std::string>& currentFrames();
    void show(int index);

    bool playing_ = true;
    Micros elapsed_ = 0;
    int frameIndex_ = 0;
    // Frames found by prefix, for the atlas and prefix they were found with.
    std::shared_ptr<const Atlas> atlas_;
    std::string foundFor_;
    std::vector<std::string> found_;
};

}  // namespace engine
