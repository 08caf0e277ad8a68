/*
 * Covers loading of templates, scenes, texts and images, mostly from the side of refusal. Bad
 * content has to end in a message naming the file and the place, a null or false result, no
 * objects left alive and the current scene untouched. The nesting tests build their documents in
 * memory, while the last test lays out its own folders under the temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Probes.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/support/EngineTest.h"

class LoaderTest : public testing_support::EngineTest {};

TEST_F(LoaderTest, BrokenFilesFailWithFileAndPlaceAndLeaveNothingBehind) {
    struct Case {
        const char* path;
        const char* mustMention;
    };
    // Each path fails for a different reason: the JSON itself, a component type, a reference, a
    // field name, templates that nest without end, and a file that is not there.
    const Case cases[] = {
        {"Broken/Syntax", "Syntax.json:2:"},
        {"Broken/UnknownType", "unknown component type \"NoSuchThing\""},
        {"Broken/MissingRef", "no object at path \"Bad/Missing\""},
        {"Broken/UnknownField", "unknown field \"lable\""},
        {"Broken/Loop", "nest too deep"},
        {"Fixture/Absent", "no template \"Fixture/Absent\""},
    };
    for (const Case& c : cases) {
        const std::string problem = engine::SceneBuilder::check(engine(), c.path, false);
        EXPECT_NE(problem.find(c.mustMention), std::string::npos) << c.path << ": " << problem;
        // The same failure is expected again from instantiate; capturing the log keeps it out of
        // the test's output.
        engine::Log::startCapture();
        EXPECT_EQ(engine().instantiate(c.path), nullptr) << c.path;
        engine::Log::stopCapture();
    }
    // A frame is stepped before counting, so that any removal put off until then is done.
    driver().stepFrame();
    EXPECT_EQ(engine().liveObjectCount(), 0u);
}

TEST_F(LoaderTest, ABrokenSceneIsRefusedAndTheCurrentSceneStays) {
    ASSERT_TRUE(engine().loadSceneNow("Other"));
    engine::Log::startCapture();
    EXPECT_FALSE(engine().loadSceneNow("BrokenScene"));
    const std::string log = engine::Log::stopCapture();
    // The log must name both the scene file and the entry in its object list that is at fault.
    EXPECT_NE(log.find("Scenes/BrokenScene"), std::string::npos) << log;
    EXPECT_NE(log.find("objects[0]"), std::string::npos) << log;
    EXPECT_EQ(engine().sceneName(), "Other");
    EXPECT_NE(engine().find("Plain"), nullptr);
}

TEST_F(LoaderTest, TextAssetsAreReadByteForByteLessTheByteOrderMark) {
    auto text = engine().resources().loadText("Text/crlf");
    ASSERT_NE(text, nullptr);
    // The line ends stay CR LF, and the three escaped bytes are one UTF-8 character that must come
    // through whole.
    EXPECT_EQ(*text, "a,b\r\n\xE3\x81\x82,c\r\n");
    EXPECT_EQ(engine().resources().loadText("Text/crlf").get(), text.get()) << "cached";
    // While this pointer is held the text is in use. Letting go leaves the cache as the last
    // holder, and only then may unloadUnused drop it.
    text.reset();
    engine().resources().unloadUnused();
    EXPECT_EQ(engine().resources().cachedCount(), 0u);
    EXPECT_EQ(engine().resources().loadText("../outside"), nullptr);
    EXPECT_EQ(engine().resources().loadText("/etc/passwd"), nullptr);
}

TEST_F(LoaderTest, UnloadingNeverDropsWhatALiveObjectHolds) {
    engine::GameObject* box = engine().instantiate("Fixture/Box");
    ASSERT_NE(box, nullptr);
    engine().resources().unloadUnused();
    // Copying the live box needs the data it was built from, so that must have outlived the
    // unload. The suffix is added once per copy, hence twice.
    EXPECT_EQ(engine().instantiate(box)->name(), "Box(Clone)(Clone)") << "the copy still has its source";
}

namespace {

// An object with `levels` objects in one line below it; built by moves, as a
// deep document copied would overflow the test's own stack.
nlohmann::json nestedObject(int levels) {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = "Leaf";
    // Wraps from the inside out: the leaf becomes the child of a new parent on each turn. levels =
    // 2 gives Level, Level, Leaf, so the line is levels + 1 objects long.
    for (int i = 0; i < levels; ++i) {
        nlohmann::json parent = nlohmann::json::object();
        parent["name"] = "Level";
        parent["children"] = nlohmann::json::array();
        parent["children"].push_back(std::move(node));
        node = std::move(parent);
    }
    return node;
}

std::shared_ptr<const nlohmann::json> nestedObjects(int levels) {
    return std::make_shared<const nlohmann::json>(nestedObject(levels));
}

std::shared_ptr<const nlohmann::json> nestedScene(int levels) {
    nlohmann::json scene = nlohmann::json::object();
    scene["objects"] = nlohmann::json::array();
    scene["objects"].push_back(nestedObject(levels));
    return std::make_shared<const nlohmann::json>(std::move(scene));
}

}  // namespace

// Deep files once overflowed the stack while building; past the limit they are an error with file and place.
TEST_F(LoaderTest, ObjectsNestingPastTheLimitAreRefusedWithFileAndPlace) {
    engine::SceneBuilder builder(engine());
    // 255 levels and the leaf make 256 objects in one line, just at the limit; 256 levels, the
    // first count refused below, make 257.
    engine::GameObject* deepest = builder.buildTemplate(nestedObjects(255), "Deep/Fits", nullptr);
    ASSERT_NE(deepest, nullptr);
    engine().destroy(deepest);
    for (int levels : {256, 5000, 10000}) {
        try {
            builder.buildTemplate(nestedObjects(levels), "Deep/TooDeep", nullptr);
            ADD_FAILURE() << levels << " levels were built";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            // The place is spelled out from the root down and grows with the depth, so only its
            // start is compared, and at most 200 characters are printed on failure.
            EXPECT_TRUE(message.starts_with("Deep/TooDeep (Level)/children[0]")) << message.substr(0, 200);
            EXPECT_NE(message.find("nest deeper than 256 levels"), std::string::npos) << levels;
        }
        // Scenes come in through another entry point, which has to keep the same limit.
        EXPECT_THROW(builder.buildScene(nestedScene(levels), "Scenes/Deep"), engine::LoadError) << levels;
    }
    driver().stepFrame();
    EXPECT_EQ(engine().liveObjectCount(), 0u);
}

// What the build drew is found after the assets: a file kept in the assets wins,
// and neither folder can be left through the path.
TEST(DrawnFolderTest, AssetsComeFirstThenTheDrawnFolderAndNeitherCanBeLeft) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "nightcell-drawn-root";
    fs::remove_all(root);
    // kept.png is in both folders, to show which one wins. secret.png lies outside Bg, so that the
    // paths with ".." below have a real file to aim at.
    for (const char* file : {"assets/Bg/kept.png", "drawn/Bg/kept.png", "drawn/Bg/drawn.png", "drawn/secret.png"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << file;
    }
    engine::Resources resources(root / "assets", root / "drawn");
    EXPECT_EQ(resources.locate("Bg/kept", {".png"}), root / "assets/Bg/kept.png");
    EXPECT_EQ(resources.locate("Bg/drawn", {".png"}), root / "drawn/Bg/drawn.png");
    EXPECT_EQ(resources.locate("Bg/none", {".png"}), std::nullopt);
    // This would still end inside the drawn folder, at a file that exists, yet it is refused like
    // the next one, which climbs out of the assets.
    EXPECT_EQ(resources.locate("Bg/../secret", {".png"}), std::nullopt);
    EXPECT_EQ(resources.locate("../drawn/secret", {".png"}), std::nullopt);
    EXPECT_EQ(engine::Resources(root / "assets").locate("Bg/drawn", {".png"}), std::nullopt) << "no drawn folder";
    fs::remove_all(root);
}
