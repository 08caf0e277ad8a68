#pragma once

#include "scenes/endings/EndingBase.h"

namespace scenes {

// Ending 9: Cattleya leads the way back past the empty lair and out.
class ED9 : public EndingBase {
    NC_COMPONENT(ED9, EndingBase)
public:
    ED9();
    // The way back passes the lair with its beast gone and her cell left behind.
    void setObjOpteBg5() override;
    void setObjOpteBg16() override;
};

}  // namespace scenes
