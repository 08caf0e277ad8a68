#pragma once

#include <span>
#include <string>
#include <string_view>

#include "scenes/extras/ExtraScene.h"

namespace scenes {

// A character profile: one talk over one picture with the character's music,
// then straight back to the gallery.
class ProfileBase : public ExtraScene {
    NC_COMPONENT(ProfileBase, ExtraScene)
public:
    // `music` holds the one theme of the character.
    ProfileBase(int view, std::span<const std::string_view, 1> music);

protected:
    void loadTalkTable() override;
    void runEndCase(const std::string& talk) override;

private:
    void backToGallery();
};

}  // namespace scenes
