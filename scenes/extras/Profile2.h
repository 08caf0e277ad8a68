#pragma once

#include "scenes/extras/ProfileBase.h"

namespace scenes {

// Profile 2, Natsumi's: the boathouse.
class Profile2 : public ProfileBase {
    NC_COMPONENT(Profile2, ProfileBase)
public:
    Profile2();
};

}  // namespace scenes
