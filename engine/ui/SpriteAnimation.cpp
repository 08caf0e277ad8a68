/*
 * Picks a frame name from the elapsed time and writes it to the Sprite on the same object. The
 * names come from the explicit list or from a cached atlas search, and both rewind() and
 * onUpdate() show them through show().
 */
#include "engine/ui/SpriteAnimation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/media/Atlas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"

namespace engine {

NC_METHODS(SpriteAnimation, method("play", &SpriteAnimation::play), method("pause", &SpriteAnimation::pause),
           method("rewind", &SpriteAnimation::rewind))
NC_REGISTER_COMPONENT(SpriteAnimation)

void SpriteAnimation::readFields(Fields& fields) {
    Component::readFields(fields);
    Args names;
    fields.read("frames", names);
    frames = names;
    fields.read("namePrefix", namePrefix);
    fields.read("framesPerSecond", framesPerSecond);
    fields.read("loop", loop);
}

// Goes on from the elapsed time. After a run that ended without looping, call rewind() as well, or
// the next update lands past the end and stops again.
void SpriteAnimation::play() {
    playing_ = true;
    setEnabled(true);
}

void SpriteAnimation::pause() { playing_ = false; }

void SpriteAnimation::rewind() {
    elapsed_ = 0;
    show(0);
}

void SpriteAnimation::setNamePrefix(const std::string& prefix) { namePrefix = prefix; }

const std::vector<std::string>& SpriteAnimation::currentFrames() {
    if (!frames.empty()) return frames;
    const Sprite* sprite = gameObject()->getComponent<Sprite>();
    const std::string atlasPath = sprite ? sprite->atlas : std::string();
    // The line break keeps the two parts apart, so "ab" with "c" and "a" with "bc" give different
    // keys. It also makes the key differ from the initial empty foundFor_, so the first call does
    // search.
    const std::string key = atlasPath + '\n' + namePrefix;
    if (key != foundFor_) {
        // Stored before loading, so a search that finds nothing is not repeated every frame but
        // only when the atlas path or prefix changes.
        foundFor_ = key;
        atlas_ = namePrefix.empty() ? nullptr : loadAtlas(atlasPath);
        found_ = atlas_ ? atlas_->namesStartingWith(namePrefix) : std::vector<std::string>{};
    }
    return found_;
}

void SpriteAnimation::show(int index) {
    const auto& names = currentFrames();
    if (names.empty()) return;
    frameIndex_ = std::clamp(index, 0, static_cast<int>(names.size()) - 1);
    if (Sprite* sprite = gameObject()->getComponent<Sprite>()) sprite->spriteName = names[frameIndex_];
}

void SpriteAnimation::onUpdate() {
    if (!playing_ || framesPerSecond <= 0) return;
    const auto& names = currentFrames();
    const int count = static_cast<int>(names.size());
    if (count == 0) return;
    elapsed_ += Engine::current().clock().delta();
    // The step comes from the total time, so a slow update skips pictures instead of lagging. The
    // small addend keeps a product just under a whole number, through rounding, from showing the
    // previous frame.
    const auto step = static_cast<std::int64_t>(std::floor(microsToSeconds(elapsed_) * framesPerSecond + 1e-9));
    if (step >= count && !loop) {
        playing_ = false;
        show(count - 1);
        return;
    }
    // With 10 frames at 30 per second, 0.5 seconds is step 15: a loop shows index 5, while a
    // single run has already stopped on index 9.
    show(static_cast<int>(step % count));
}

}  // namespace engine
