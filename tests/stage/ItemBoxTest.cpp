/*
 * Drives the item box of the loaded game scene: items are given by message, their icons are
 * tapped, and the outcome is read back from the stage, the item manager and the game manager.
 * Giving an item leaves its close-up open, and an open close-up changes what the next gift or tap
 * does, so tests about the icons start with the close-ups closed. A selection lives in several
 * places at once, the frame on the icon, bItemSelected and selectItemNum, and the tests check them
 * side by side because they do not always change together.
 */
#include <string>
#include <vector>

#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

class ItemBoxTest : public GameSceneTest {
protected:
    void SetUp() override { playChapterOneOn(1); }

    void give(const std::string& id) {
        engine::send(sceneManager(), "ctrlGetItem", engine::Args{id});
    }

    // Gives the items with their close-ups closed again, as after their talks.
    void hold(std::initializer_list<const char*> ids) {
        // Each close-up is closed before the next gift, because one that is still open stays and
        // the next item would not get its own.
        for (const char* id : ids) {
            give(id);
            stage()->destroyZmItem();
        }
    }

    static std::string iconName(int n) { return "Item" + std::to_string(n) + "icon(Clone)"; }
    engine::GameObject* icon(int n) { return engine().find(iconName(n)); }
    // A missing icon counts as unframed, so a false result alone does not prove that the icon is
    // still in the box.
    bool framed(int n) { return icon(n) != nullptr && icon(n)->findChild("select")->activeSelf(); }
    std::string closeUp() {
        return items().goZmItem ? items().goZmItem->name() : std::string("(none)");
    }
    std::size_t iconCount() {
        std::size_t count = 0;
        // Counts by tag over the scene's objects rather than by name, so icons left behind by an
        // earlier drawing are counted too.
        engine().forEachObject(
            [&count](engine::GameObject& o) { count += o.compareTag("ItemIcon") ? 1 : 0; });
        return count;
    }
};

TEST_F(ItemBoxTest, GettingAnItemOpensItsCloseUpAndDrawsItInTheNextSlot) {
    give("item1");
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item1"}));
    // The flags are indexed by the item's own number, so "item1" sets entry 1.
    EXPECT_TRUE(stage()->isGetItem[1]);
    EXPECT_EQ(closeUp(), "ZmItem_item1(Clone)");
    EXPECT_EQ(items().goZmItem->parent(), engine().find("MiddleObj"));
    EXPECT_TRUE(manager().bZmItemShown);
    EXPECT_TRUE(shown("MiddleObj/ZmItemBack"));

    give("item4");
    EXPECT_EQ(closeUp(), "ZmItem_item1(Clone)") << "an open close-up stays open";
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item1", "item4"}));
    ASSERT_NE(icon(1), nullptr);
    ASSERT_NE(icon(4), nullptr);
    EXPECT_EQ(icon(1)->parent(), engine().find("TopObj"));
    EXPECT_EQ(icon(1)->localPosition(), (engine::Vec3{-228.68f, 462, 0}));
    // The slot follows the order of getting, not the item's number: item4 is the second one held
    // and sits in the second slot.
    EXPECT_EQ(icon(4)->localPosition(), (engine::Vec3{-112.66f, 462, 0}));
    EXPECT_EQ(icon(4)->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(ItemBoxTest, AGotItemLeavesTheRoomByItsTag) {
    const auto pickup = [this](const char* tag) {
        engine::GameObject* object = make(std::string("pickup ") + tag);
        object->setTag(tag);
        return engine::Ref<engine::GameObject>(object);
    };
    const auto key = pickup("Item2");
    // This object carries the item's id itself as its tag and still stays, so the id is not what
    // the room is searched for.
    const auto other = pickup("item3");
    hold({"item11", "item3"});
    EXPECT_FALSE(key->activeSelf()) << "item11 lies in the room as the object tagged Item2";
    EXPECT_TRUE(other->activeSelf()) << "item3 has no pickup object";
}

TEST_F(ItemBoxTest, TheBoxDrawsFourIconsAndAnItemIsHeldOnce) {
    hold({"item1", "item2", "item3", "item4", "item5"});
    EXPECT_EQ(stage()->itemList.size(), 5u);
    // The fifth item stays in the list but gets no icon.
    EXPECT_EQ(iconCount(), 4u) << "four slots";
    EXPECT_EQ(icon(5), nullptr);
    // The slots are not evenly spaced: the first two are 116.02 apart, which would put the fourth
    // at 119.38, so its position is compared with its own number.
    EXPECT_EQ(icon(4)->localPosition(), (engine::Vec3{118.04f, 462, 0}));

    // Writing the list does not touch the icons; setItemBox has to follow to bring the four drawn
    // ones down to one.
    stage()->itemList = {"item1"};
    stage()->setItemBox();
    give("item1");
    EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item1"}));
    EXPECT_EQ(iconCount(), 1u);
    EXPECT_EQ(closeUp(), "(none)") << "nothing at all happens for an item already held";
}

TEST_F(ItemBoxTest, AnIdOutsideTheTableOnlyRedrawsTheBox) {
    hold({"item2"});
    // One number too high, one with a leading zero and one without a number: none may join the
    // list or open a close-up.
    for (const char* odd : {"item20", "item02", "key"}) {
        give(odd);
        EXPECT_EQ(stage()->itemList, (std::vector<std::string>{"item2"})) << odd;
        EXPECT_EQ(closeUp(), "(none)") << odd;
        EXPECT_EQ(iconCount(), 1u) << odd;
    }
}

TEST_F(ItemBoxTest, TheBoxIsRedrawnWholeEvenUnderAHiddenTopLayer) {
    hold({"item1", "item2"});
    // The redraw must clear the old icons although their layer is inactive. If it missed them, the
    // two old and two new icons would make 4.
    engine().find("TopObj")->setActive(false);
    stage()->setItemBox();
    engine().findIncludingInactive("TopObj")->setActive(true);
    EXPECT_EQ(iconCount(), 2u);
}

TEST_F(ItemBoxTest, SelectingMovingAndOpeningByTappingTheIcons) {
    hold({"item1", "item2"});
    tap(iconName(1));
    EXPECT_TRUE(framed(1));
    EXPECT_TRUE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "1");

    tap(iconName(2));
    EXPECT_FALSE(framed(1));
    EXPECT_TRUE(framed(2)) << "another icon only moves the frame";
    EXPECT_EQ(stage()->selectItemNum, "2");
    EXPECT_EQ(closeUp(), "(none)");

    // Opening the close-up also ends the selection: the frame, the flag and the number are all
    // cleared by this one tap.
    tap(iconName(2));
    EXPECT_FALSE(framed(2));
    EXPECT_EQ(closeUp(), "ZmItem_item2(Clone)") << "the same icon twice opens its close-up";
    EXPECT_EQ(items().sZmItemId, "item2");
    EXPECT_FALSE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "");
    EXPECT_EQ(engine()
                  .findIncludingInactive("TalkWindow/Tap")
                  ->getComponent<engine::Sprite>()
                  ->spriteName,
              "play_zoomback");

    tap("ZmItem_item2(Clone)/Batu");
    EXPECT_EQ(closeUp(), "(none)");
    EXPECT_FALSE(manager().bZmItemShown);
}

TEST_F(ItemBoxTest, WithACloseUpOpenAnotherItemTappedTwiceTakesItsPlace) {
    hold({"item1", "item2", "item3"});
    items().setZmItem("item1");
    tap(iconName(2));
    EXPECT_TRUE(framed(2));
    // Icon 2 is framed and icon 3 is tapped. Without a close-up this would only move the frame;
    // with one open, the second tap opens the tapped item whichever icon was framed.
    tap(iconName(3));
    EXPECT_EQ(closeUp(), "ZmItem_item3(Clone)");
    EXPECT_TRUE(manager().bZmItemShown);
    EXPECT_FALSE(framed(2));
    EXPECT_FALSE(framed(3));
    EXPECT_FALSE(manager().bItemSelected);
    // Counted by tag, since goZmItem names just the current close-up and would not reveal an old
    // one left in the scene.
    EXPECT_EQ(engine().findAllWithTag("ZmItem").size(), 1u) << "the old close-up is gone";
}

TEST_F(ItemBoxTest, WithACloseUpOpenItsOwnItemTappedTwiceOnlyFramesAndUnframes) {
    hold({"item1", "item2"});
    items().setZmItem("item1");
    tap(iconName(1));
    EXPECT_TRUE(framed(1));
    tap(iconName(1));
    EXPECT_FALSE(framed(1));
    EXPECT_FALSE(manager().bItemSelected);
    // The number outlives the selection here, so a filled selectItemNum does not mean that an item
    // is selected; bItemSelected tells.
    EXPECT_EQ(stage()->selectItemNum, "1") << "the number stays";
    EXPECT_EQ(closeUp(), "ZmItem_item1(Clone)");
}

TEST_F(ItemBoxTest, IconsIgnoreTapsDuringATypedTalkAndBadNumbers) {
    hold({"item1", "item3"});
    stage()->isTalking = true;
    tap(iconName(1));
    EXPECT_FALSE(manager().bItemSelected);
    stage()->isTalking = false;
    // Sent directly, as no icon carries such arguments. "03" must not pass for the held item 3,
    // and "7" is a proper number whose item is not held.
    for (const engine::Args& bad : {engine::Args{}, engine::Args{"x"}, engine::Args{"03"},
                                    engine::Args{"0"}, engine::Args{"20"}, engine::Args{"7"}}) {
        engine::send(sceneManager(), "selectItem", bad);
        EXPECT_FALSE(manager().bItemSelected) << (bad.empty() ? "(none)" : bad[0]);
        EXPECT_EQ(stage()->selectItemNum, "");
    }
}

TEST_F(ItemBoxTest, ResetItemUseDropsTheSelection) {
    hold({"item6"});
    tap(iconName(6));
    stage()->resetItemUse();
    EXPECT_FALSE(framed(6));
    // The stage's reference to the framed icon is dropped along with the frame, the flag and the
    // number.
    EXPECT_FALSE(stage()->selectItemIcon);
    EXPECT_FALSE(manager().bItemSelected);
    EXPECT_EQ(stage()->selectItemNum, "");
}

// Raised over the zoom and left there, the backdrop would swallow every later close-up's buttons.
TEST_F(ItemBoxTest, ClosingACloseUpOverAZoomLiftsItsBackdropWithoutRaisingIt) {
    give("item8");
    manager().bBgZoom = true;
    // Read while the backdrop is still up. After the close it is hidden, so the second reading has
    // to search the inactive objects too.
    const int depth = engine().find("MiddleObj/ZmItemBack")->getComponent<engine::Sprite>()->depth;
    tap("ZmItem_item8(Clone)/Batu");
    EXPECT_EQ(closeUp(), "(none)");
    EXPECT_FALSE(shown("MiddleObj/ZmItemBack"));
    EXPECT_EQ(engine().findIncludingInactive("ZmItemBack")->getComponent<engine::Sprite>()->depth, depth);
    EXPECT_FALSE(shown("TalkWindow"));
    EXPECT_FALSE(manager().bZmItemShown);
}

TEST_F(ItemBoxTest, ClosingACloseUpWithItsButtonLiftsTheBackdrop) {
    give("item8");
    ASSERT_TRUE(shown("MiddleObj/ZmItemBack"));
    tap("ZmItem_item8(Clone)/Batu");
    EXPECT_FALSE(shown("MiddleObj/ZmItemBack")) << "a backdrop left up would swallow every tap on the room";
    EXPECT_FALSE(manager().bZmItemShown);
}

TEST_F(ItemBoxTest, TheKeyIconToggles) {
    const auto keySprite = [this] {
        return engine().find("UI/KeyIcon")->getComponent<engine::Sprite>()->spriteName;
    };
    engine().findIncludingInactive("UI/KeyIcon")->setActive(true);
    tap("UI/KeyIcon");
    // The flag and the picture change together: key2 while on, key1 while off.
    EXPECT_TRUE(stage()->isKeyOn);
    EXPECT_EQ(keySprite(), "key2");
    tap("UI/KeyIcon");
    EXPECT_FALSE(stage()->isKeyOn);
    EXPECT_EQ(keySprite(), "key1");
}

TEST_F(ItemBoxTest, SlotMarksFollowTheirChoice) {
    // The four slots are filled by hand, with an empty string for a free one.
    items().heldItems = {"item1", "item2", "", ""};
    // Slots are numbered from 1, so "2" marks item2.
    items().setItemChoiceOnOff({"2"}, true);
    EXPECT_TRUE(items().chkTargetItemChoice("item2"));
    EXPECT_TRUE(shown("UI/ItemBox/ItemChoiceMarks/Mark2"));
    items().setItemChoiceOnOff({"5"}, true);
    items().setItemChoiceOnOff({"x"}, true);
    // With slots 1 and 2 taken the answer is 3, and the two bad slot names before it change
    // nothing.
    EXPECT_EQ(items().getItemNo(), 3);
    // Sparing item1 clears the mark on item2. As item1 was never marked, no choice is left at all.
    items().setOtherItemChoiceoff("item1");
    EXPECT_FALSE(items().chkAllItemChoice());
    EXPECT_FALSE(shown("UI/ItemBox/ItemChoiceMarks/Mark2"));
}

}  // namespace
}  // namespace stage_tests
