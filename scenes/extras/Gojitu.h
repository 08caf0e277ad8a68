#pragma once

#include <string>

#include "scenes/extras/ExtraScene.h"

namespace scenes {

// The epilogue: two talks over the riverside park, the sisters' picture fading
// in during the second, then a logo whose button leads back to the gallery.
// Reaching the logo records that the epilogue was seen.
class Gojitu : public ExtraScene {
    NC_COMPONENT(Gojitu, ExtraScene)
public:
    static constexpr double logoDelaySeconds = 3.0;
    static constexpr double backButtonDelaySeconds = 1.0;
    static constexpr double returnFadeSeconds = 4.0;

    Gojitu();

    void scAutoFadeMoveTalkOpt(int nextTalk) override;
    void setNextTalkOpt(const stage::Args& args) override;
    stage::Routine showLogoTitle() override;
    // args[0] names the scene the back button returns to.
    void setFadeInGallery(const stage::Args& args);
    stage::Routine scFadeInGallery(std::string scene);

protected:
    void loadTalkTable() override;
    void runEndCase(const std::string& talk) override;

private:
    void showSistersFadingIn();
    void closeTheStory();
};

}  // namespace scenes
