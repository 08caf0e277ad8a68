#include "engine/backend/sdl/WindowRunner.h"

#include "engine/platform/Log.h"

namespace engine {

int runWindowed(Engine&, const WindowOptions&) {
    logError("the window backend is not built yet; run with --headless");
    return 2;
}

}  // namespace engine
