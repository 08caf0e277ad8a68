#pragma once

#include "engine/scene/Component.h"

namespace MyLib {

// Holds the target kinds of a button; it has no members of its own.
class MyDT : public engine::Component {
    NC_COMPONENT(MyDT, engine::Component)
public:
    // Scene data writes the number.
    enum class EnumBtnTarget {
        AppManager = 0,     // the object tagged "AppManager"
        SceneManager = 1,   // the object tagged "SceneManager"
        SocialManager = 2,  // the object tagged "SocialManager"
        Other = 3,          // the object named by the button's sTargetName
        Self = 4,           // the button's own object
        Parrent = 5,        // the parent of the button's object
        BgScript = 6,       // the object tagged "BgScript"
    };
};

}  // namespace MyLib
