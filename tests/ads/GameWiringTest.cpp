// How the game carries its ad manager: the shared object in the scene data
// and the command-line option for the configuration's address.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/CommandLine.h"

namespace {

using Json = nlohmann::json;

// The object named "AdsManager" at the top of a shipped scene; null when none.
Json adsObjectOf(const std::string& scene) {
    std::ifstream in(std::string(NIGHTCELL_SOURCE_ASSETS) + "/Scenes/" + scene + ".json");
    // A missing or malformed file gives a discarded value instead of an exception, and so ends up
    // as null below.
    const Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("objects")) return nullptr;
    for (const Json& object : doc["objects"]) {
        if (object.value("name", "") == "AdsManager") return object;
    }
    return nullptr;
}

// Compares the whole JSON object, so a change to the copy in Init has to be made in the five other
// scenes as well.
TEST(ShippedAdsObject, everySceneThatCanStartAloneCarriesTheSameCopy) {
    const Json kept = adsObjectOf("Init");
    // Without this check, a name missing from all the scenes would compare null with null and
    // pass.
    ASSERT_TRUE(kept.is_object());
    const Json& components = kept["components"];
    ASSERT_EQ(components.size(), 4u);
    // Components are checked by position, so their order in the scene data matters too.
    EXPECT_EQ(components[0]["type"], "AdsManager");
    EXPECT_EQ(components[1]["type"], "AdsWWW");
    EXPECT_EQ(components[2]["type"], "VideoReward") << "the video's receiver";
    EXPECT_EQ(components[3]["type"], "AdsViewSeting") << "so that its instance is always there";
    const Json& manager = components[0];
    EXPECT_EQ(manager["iBannerNum"], manager["goAdsBanner"].size());
    EXPECT_EQ(manager["URL"], "") << "without an address given, no request is made";
    for (const char* scene : {"Load", "Title", "Result", "GameOver", "Game"}) {
        EXPECT_EQ(adsObjectOf(scene), kept) << scene;
    }
}

// parse() returns an error text, empty on success. The game's options are passed in as a list, and
// their values come back in gameValues under the full option name.
TEST(AdsCommandLine, theGameNamesItsOwnOptionsWithAValueEach) {
    const std::vector<std::string> gameOptions{"--ads-url"};
    engine::CommandLine options;
    ASSERT_EQ(engine::CommandLine::parse({"--headless", "--ads-url", "http://127.0.0.1:8/cfg/"},
                                         options, gameOptions),
              "");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.gameValues.at("--ads-url"), "http://127.0.0.1:8/cfg/");

    // Three refusals: an option without its value, one the caller did not list, and a longer name
    // that merely begins like a listed one.
    engine::CommandLine unset;
    EXPECT_NE(engine::CommandLine::parse({"--ads-url"}, unset, gameOptions), "");
    EXPECT_NE(engine::CommandLine::parse({"--ads-url", "x"}, unset), "")
        << "unknown unless the game names it";
    EXPECT_NE(engine::CommandLine::parse({"--ads-urls", "x"}, unset, gameOptions), "");
}

}  // namespace
