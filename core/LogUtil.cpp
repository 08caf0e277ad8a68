/*
 * Joins the parts of a sent message into one line and writes it to the debug log.
 */
#include "core/LogUtil.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(LogUtil, engine::methodArgs("Log", &LogUtil::Log))
NC_REGISTER_COMPONENT(LogUtil)

void LogUtil::Log(std::string_view message) { engine::logDebug(message); }

void LogUtil::Log(const engine::Args& message) {
    std::string line;
    for (const std::string& part : message) {
        // Leading empty parts add no space: "", "a", "b" gives "a b".
        if (!line.empty()) line += ' ';
        line += part;
    }
    Log(std::string_view(line));
}
