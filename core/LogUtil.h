#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// Writes a message to the debug log; scene data can send "Log" to it.
class LogUtil : public engine::Component {
    NC_COMPONENT(LogUtil, engine::Component)
public:
    void Log(std::string_view message);
    // The elements joined by spaces.
    void Log(const engine::Args& message);
};
