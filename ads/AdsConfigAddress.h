#pragma once

#include <string>
#include <string_view>

// The base address of the remote ad configuration. The command line wins over
// the environment ("NIGHTCELL_ADS_URL"), which wins over the scene data. With
// none of them set there is no address, and the game keeps its built-in ad values.
class AdsConfigAddress {
public:
    static constexpr const char* environmentVariable = "NIGHTCELL_ADS_URL";

    // The value of the game's command-line option; empty clears it.
    static void setFromCommandLine(std::string address);

    // The address in force, ending in '/', or empty when there is none or it
    // is not an http or https address.
    static std::string resolve(std::string_view sceneValue);
};
