#pragma once

#include "scenes/extras/ProfileBase.h"

namespace scenes {

// Profile 4, Sharifa's: the riverside park, with the epilogue's music.
class Profile4 : public ProfileBase {
    NC_COMPONENT(Profile4, ProfileBase)
public:
    Profile4();
};

}  // namespace scenes
