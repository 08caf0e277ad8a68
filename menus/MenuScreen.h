#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundKind.h"
#include "engine/scene/GameObject.h"
#include "engine/script/Routine.h"

// What the menu screens have in common: each starts by freeing the sounds of
// the screen before and registering its own, and leaves through a two-second
// fade and the transit scene.
namespace MenuScreen {

inline constexpr double fadeSeconds = 2.0;

struct Sound {
    std::string_view name;
    SoundKind kind;
    float volume = 1.0f;
    bool loop = false;
};

// Frees every music and effect slot (kept ones too), then registers these, not kept.
void setSounds(std::span<const Sound> sounds);
std::vector<std::string_view> namesOf(std::span<const Sound> sounds);
void play(std::string_view name);
void fadeOut(std::string_view name, float seconds);

// Asks for an interstitial, counted against the configured frequency.
void requestInterstitial();

void setShown(const engine::Ref<engine::GameObject>& object, bool shown);

// The gallery's screens share its music: leaving blocks touches, plays the
// button and fades the music when the way leads back to the title. False, and
// nothing done, while already leaving or with no scene named.
bool startLeavingGallery(bool& leaving, const engine::Ref<engine::GameObject>& touchBlock,
                         const std::string& sceneName);

// Shows the fade overlay, waits, then names the scene to the transit scene and goes there.
engine::Routine leaveThroughFade(engine::Ref<engine::GameObject> fadeOverlay, std::string sceneName);
// The same; leaving for the game plays the chapter after the highest cleared.
engine::Routine leaveThroughFadeForChapter(engine::Ref<engine::GameObject> fadeOverlay, std::string sceneName);

}  // namespace MenuScreen
