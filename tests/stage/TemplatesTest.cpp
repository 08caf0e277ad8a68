/*
 * Checks which resource paths resolve to templates, what the objects built from them carry, and
 * how the item table parser answers good and bad text. The fixture loads a game and puts a
 * RecordingStage on its scene manager, so a tap on a close-up button can be read back as a list of
 * argument lists. The table test at the end uses no engine: a helper writes the JSON rows, and
 * each faulty text is matched against a fragment of the parser's message.
 */
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "stage/ItemTable.h"
#include "tests/stage/GameSceneTest.h"
#include "tests/stage/RecordingStage.h"

namespace stage_tests {
namespace {

class TemplatesTest : public GameSceneTest {
protected:
    // loadGame must come first, because the recorder is attached to the scene manager of the
    // loaded game.
    void SetUp() override {
        loadGame([](AppManager& a) { a.iStgNum = 8; });
        recorder_ = sceneManager()->addComponent<RecordingStage>();
        driver().stepFrame();
        manager().touchAvailable();
    }

    bool exists(const std::string& path) { return engine().resources().hasTemplate(path); }

    RecordingStage* recorder_ = nullptr;
};

TEST_F(TemplatesTest, EachFamilyAnswersToItsPathsOnly) {
    for (const char* path : {"Bg/Bg01", "Bg/Bg25", "Common/FadeInOut1", "Common/FadeInOut2.5",
                             "Item/item1icon", "Item/item19icon", "ZmItem/ZmItem_item19"}) {
        EXPECT_TRUE(exists(path)) << path;
    }
    // These are near misses: numbers just outside a range (Bg00 and Bg26, item0 and item20), wrong
    // zero padding (Bg1, item05) and durations in a refused form. FadeInOut2.5 is accepted above,
    // yet 1.0 is not.
    for (const char* path :
         {"Bg/Bg1", "Bg/Bg00", "Bg/Bg26", "Common/FadeInOut1.0", "Common/FadeInOut0",
          "Common/FadeInOut-1", "Item/item0icon", "Item/item20icon", "Item/item05icon",
          "ZmItem/ZmItem_item20", "ZmItem/ZmItem_item"}) {
        EXPECT_FALSE(exists(path)) << path;
    }
}

TEST_F(TemplatesTest, AnIconIsNamedTaggedAndBoundForItsItem) {
    engine::GameObject* icon = engine().instantiate("Item/item12icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "Item12icon(Clone)");
    EXPECT_EQ(icon->tag(), "ItemIcon");
    const BtnMng* button = icon->getComponent<BtnMng>();
    EXPECT_EQ(button->sMethod, "selectItem");
    EXPECT_EQ(button->args, engine::Args{"12"});
    engine::GameObject* frame = icon->findChild("select");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->tag(), "ItemSelect");
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(TemplatesTest, CloseUpsCarryTheButtonsTheirItemsNeed) {
    struct Case {
        int item;
        bool combines, uses;
    };
    // Items 1 and 16 expect Gousei, 6 and 8 expect Use, and 4 expects neither, while Batu is
    // required on all five.
    for (const Case& c : {Case{1, true, false}, Case{6, false, true}, Case{8, false, true},
                          Case{16, true, false}, Case{4, false, false}}) {
        engine::GameObject* closeUp =
            engine().instantiate("ZmItem/ZmItem_item" + std::to_string(c.item));
        ASSERT_NE(closeUp, nullptr);
        EXPECT_EQ(closeUp->tag(), "ZmItem");
        EXPECT_NE(closeUp->findChild("Batu"), nullptr) << c.item;
        EXPECT_EQ(closeUp->findChild("Gousei") != nullptr, c.combines) << c.item;
        EXPECT_EQ(closeUp->findChild("Use") != nullptr, c.uses) << c.item;
        engine().destroy(closeUp);
    }
}

TEST_F(TemplatesTest, CloseUpButtonsSendTheirItemNumberToTheStage) {
    engine::GameObject* closeUp = engine().instantiate("ZmItem/ZmItem_item8");
    tap("ZmItem_item8(Clone)/Use");
    // Comparing the whole list also checks the count: one call, with the single argument "8".
    EXPECT_EQ(recorder_->uses, (std::vector<engine::Args>{{"8"}}));
    engine().destroy(closeUp);
    engine().instantiate("ZmItem/ZmItem_item14");
    tap("ZmItem_item14(Clone)/Gousei");
    EXPECT_EQ(recorder_->combines, (std::vector<engine::Args>{{"14"}}));
}

}  // namespace
}  // namespace stage_tests

namespace stage_tests {
namespace {

// Writes rows 1 to highest, then extra inside the same array, so extra must bring its own leading
// comma. After rowsFor(19, ...) the added row is row 20, the number the expected messages name.
std::string rowsFor(int highest, const std::string& extra = "") {
    std::string rows;
    for (int n = 1; n <= highest; ++n)
        rows += (n > 1 ? ", " : "") + std::string("{ \"item\": ") + std::to_string(n) + ", \"closeUp\": \"p\" }";
    return "{ \"items\": [" + rows + extra + "] }";
}

TEST(ItemTableTest, AFaultyTableSaysWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "the table is"},
        {rowsFor(18), "item 19 is missing"},
        {rowsFor(19, ", { \"item\": 3, \"closeUp\": \"p\" }"), "row 20: item 3 is listed twice"},
        {rowsFor(19, ", { \"item\": 20, \"closeUp\": \"p\" }"), "row 20: \"item\" must be a number from 1 to 19"},
        {rowsFor(19, ", { \"item\": 0, \"closeUp\": \"p\" }"), "row 20: \"item\" must be"},
        {rowsFor(19, ", { \"item\": 4 }"), "row 20: \"closeUp\" must name"},
        {rowsFor(19, ", { \"item\": 4, \"closeUp\": \"p\", \"gousei\": 1 }"), "row 20: \"gousei\" must be true or false"},
        {rowsFor(19, ", { \"item\": 4, \"closeUp\": \"p\", \"Use\": true }"), "row 20: unknown key \"Use\""},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(stage::ItemTable::parse(text, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    std::string error;
    const auto table = stage::ItemTable::parse(rowsFor(19), error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->find(19)->closeUpPicture, "p");
    // An item number without a row gives null, not an empty entry.
    EXPECT_EQ(table->find(20), nullptr);
}

}  // namespace
}  // namespace stage_tests
