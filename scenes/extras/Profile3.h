#pragma once

#include "scenes/extras/ProfileBase.h"

namespace scenes {

// Profile 3, Cattleya's: her cell, without the way out.
class Profile3 : public ProfileBase {
    NC_COMPONENT(Profile3, ProfileBase)
public:
    Profile3();
    void setObjOpteBg16() override;
};

}  // namespace scenes
