// The remote ad configuration's settings parser over any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/AdsDataClass.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once, so logging is silenced on the first input and not again for
    // later ones.
    static const bool quiet = (engine::Log::setLevel(engine::LogLevel::Silent), true);
    (void)quiet;
    std::string problem;
    // The result and the problem text are ignored: the run looks for crashes, not for right
    // answers.
    AdsDataClass::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    return 0;
}
