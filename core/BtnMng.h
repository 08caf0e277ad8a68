#pragma once

#include <optional>
#include <string>

#include "core/MyDT.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// A button: a tap restarts the idle count, then sends a method name (with the
// argument array when it has elements) to the target, at once or after
// fWaitSecond. Bound in scene data or at run time through MyMethod::setBm.
class BtnMng : public engine::Component {
    NC_COMPONENT(BtnMng, engine::Component)
public:
    MyLib::MyDT::EnumBtnTarget target = MyLib::MyDT::EnumBtnTarget::AppManager;
    std::string sTargetName;  // for target Other
    std::string sMethod;      // empty: the button sends nothing
    engine::Args args;
    bool bDelaySend = false;
    float fWaitSecond = 0.5f;
    bool bBlocked = false;
    engine::Ref<engine::GameObject> goTarget;  // found by the last tap

    void readFields(engine::Fields& fields) override;
    void onClick() override;

    // A delayed send: waits, then sends with the target and arguments held then.
    engine::Routine scOnClick();

private:
    // None when the target kind is not one of the known values.
    std::optional<engine::GameObject*> findTarget() const;
    void sendToTarget();
};
