// The stored-preferences reader: whatever it keeps, the store can write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::Prefs::Reading reading = engine::Prefs::read(bytes);
    // Bytes that cannot be read as a store have nothing to write back. Refused entries do not stop
    // the check; what was kept must still survive.
    if (!reading.unreadable.empty()) return 0;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : reading.values) {
        std::visit([&](const auto& v) { doc[key] = v; }, value);
    }
    const engine::Prefs::Reading again = engine::Prefs::read(doc.dump(1));
    // Aborting is how a mismatch reaches the fuzzer. The second reading must refuse nothing and
    // hold equal values.
    if (!again.unreadable.empty() || !again.refused.empty() || again.values != reading.values) std::abort();
    return 0;
}
