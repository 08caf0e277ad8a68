/*
 * Picks the first non-empty address by precedence, then checks and normalises it for the caller.
 */
#include "ads/AdsConfigAddress.h"

#include <cstdlib>

#include "engine/platform/Http.h"
#include "engine/platform/Log.h"

namespace {

std::string& commandLineAddress() {
    // A function-local static is built on first use, so the setter works however early it is
    // called.
    static std::string address;
    return address;
}

std::string_view chosenAddress(std::string_view sceneValue) {
    if (!commandLineAddress().empty()) return commandLineAddress();
    const char* fromEnvironment = std::getenv(AdsConfigAddress::environmentVariable);
    // A variable that is set but empty counts as unset, and the scene value applies.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return sceneValue;
}

}  // namespace

void AdsConfigAddress::setFromCommandLine(std::string address) {
    commandLineAddress() = std::move(address);
}

std::string AdsConfigAddress::resolve(std::string_view sceneValue) {
    std::string address(chosenAddress(sceneValue));
    if (address.empty()) return {};
    // A refused address ends the search: a lower-ranking source is not tried in its place.
    if (!engine::HttpClient::isAllowedAddress(address)) {
        engine::logWarning(
            "the ad configuration address is not http or https; using the built-in ad values");
        return {};
    }
    if (address.back() != '/') address += '/';
    return address;
}
