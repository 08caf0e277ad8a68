#pragma once

#include "scenes/extras/ProfileBase.h"

namespace scenes {

// Profile 1, Yūko's: her hospital ward.
class Profile1 : public ProfileBase {
    NC_COMPONENT(Profile1, ProfileBase)
public:
    Profile1();
};

}  // namespace scenes
