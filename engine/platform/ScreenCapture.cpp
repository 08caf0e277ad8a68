/*
 * Passes the request to the current engine's screenshotHook and returns its answer, or fails with
 * a message when there is none.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/Engine.h"

namespace engine {

bool ScreenCapture::toFile(const std::string& file, std::string& error) {
    if (!Engine::hasCurrent() || !Engine::current().screenshotHook) {
        error = "drawing is not built";
        return false;
    }
    return Engine::current().screenshotHook(file, error);
}

}  // namespace engine
