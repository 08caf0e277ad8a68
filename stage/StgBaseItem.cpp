/*
 * Keeps the stage's item box: taking an item in, drawing its icon, selecting icons, and opening or
 * closing an item's close-up together with its talk. The list of held ids decides what the box
 * shows; icons are thrown away and drawn again from it. The selection is spread over flags in
 * GameManager, selectItemIcon and selectItemNum, which have to change together. A close-up talk
 * also hides parts of the frame, so closing it has to give them back, unless a story talk has
 * taken over the window meanwhile.
 */
#include <algorithm>
#include <string>
#include <optional>

#include "core/MyMethod.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/ItemTable.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

using support::componentOf;
using support::setShown;

namespace {

// Upper bound for accepted item numbers. ctrlGetItem uses the number as an index into isGetItem,
// so raising this needs a place there for the new highest number too.
constexpr int highestItem = 19;

// The tag of the room objects a got item disappears from; "" for none.
std::string pickupTagOf(int item) {
    const ItemTable table = ItemTable::load(engine::Engine::current().resources());
    const ItemEntry* entry = table.find(item);
    return entry ? entry->pickupTag : std::string();
}

// The number of an item written exactly as the game writes it ("7"), or none.
std::optional<int> itemNumberText(const std::string& text) {
    const auto number = engine::parseInt(text);
    // Writing the number back and comparing rejects other spellings: "07" would come back as "7"
    // and so counts as no item, as do "0" and "20".
    if (!number || *number < 1 || *number > highestItem || std::to_string(*number) != text)
        return std::nullopt;
    return number;
}

// The number of an item id "item1" .. "item19", or none.
std::optional<int> itemNumberOf(const std::string& id) {
    // "item12" leaves "12" and gives 12; "item20" leaves a number above highestItem and gives
    // none.
    constexpr std::string_view prefix = "item";
    if (!id.starts_with(prefix)) return std::nullopt;
    return itemNumberText(id.substr(prefix.size()));
}

// An empty reference is accepted because callers pass selectItemIcon even when no icon has been
// selected yet.
void showSelectFrame(const ObjRef& icon, bool shown) {
    if (!icon) return;
    if (engine::GameObject* frame = icon->findChild("select")) frame->setActive(shown);
}

// Hidden icons too: an icon left under a hidden layer would be drawn twice
// once the layer shows again.
void destroyItemIcons() {
    engine::Engine& engine = engine::Engine::current();
    // The icons are collected first and destroyed afterwards, so the scene does not change while
    // forEachObject is still walking through it.
    std::vector<engine::GameObject*> icons;
    engine.forEachObject([&icons](engine::GameObject& object) {
        if (object.compareTag("ItemIcon")) icons.push_back(&object);
    });
    for (engine::GameObject* icon : icons) engine.destroy(icon);
    engine.resources().unloadUnused();
}

void setTapButtonSprite(GameManager& gm, const std::string& name) {
    if (auto* sprite = componentOf<engine::Sprite>(gm.tapBtn)) sprite->setSpriteName(name);
}

}  // namespace

// The strings are the names by which buttons and other callers reach these handlers, so renaming
// one means changing those callers as well. The argsMethod entries receive the call's arguments,
// the others ignore them.
std::vector<engine::MethodDef> StgBase::itemMethods() {
    return {
        support::argsMethod("ctrlGetItem", &StgBase::ctrlGetItem),
        support::argsMethod("selectItem", &StgBase::selectItem),
        support::argsMethod("destroyZmItemTalk", &StgBase::destroyZmItemTalk),
        support::argsMethod("setItemGousei", &StgBase::setItemGousei),
        support::argsMethod("setItemAction", &StgBase::setItemAction),
        support::argsMethod("setItemChange", &StgBase::setItemChange),
        support::argsMethod("setItemFind", &StgBase::setItemFind),
        support::argsMethod("ctrlGetCard", &StgBase::ctrlGetCard),
        engine::method("clickKey", &StgBase::clickKey),
        engine::method("setItemBox", &StgBase::setItemBox),
        engine::method("resetItemUse", &StgBase::resetItemUse),
        engine::method("destroyZmItem", &StgBase::destroyZmItem),
        engine::method("initItemStatus", &StgBase::initItemStatus),
        engine::method("setRemoveItemBox", &StgBase::setRemoveItemBox),
        engine::method("chkOffSelectItemHide", &StgBase::chkOffSelectItemHide),
        engine::method("InitDaiyaruCounter", &StgBase::InitDaiyaruCounter),
    };
}

// Takes in an item by id, for example "item7": its talk starts, its close-up is set, the id joins
// the list, isGetItem[7] is raised and the room objects with its tag go off. An id that is no
// numbered item still gets the sound and the talk, but is not held.
void StgBase::ctrlGetItem(const Args& args) {
    const std::string& id = argAt(args, 0);
    // Holding an item twice would draw its icon twice and overfill the box.
    if (id.empty() || std::find(itemList.begin(), itemList.end(), id) != itemList.end()) return;
    support::playSound("item");
    playItemTalk(id);
    if (const auto number = itemNumberOf(id)) {
        if (ItemManager* items = itemManager.get()) items->setZmItem(id);
        itemList.push_back(id);
        isGetItem[static_cast<std::size_t>(*number)] = true;
        if (const std::string tag = pickupTagOf(*number); !tag.empty()) MyLib::MyMethod::setOffTag(tag);
    }
    // The box is drawn from itemList, so this has to come after the new id was added.
    setItemBox();
    tmpNull();
}

// Slot i shows the i-th id of the list, so the order of getting items is the order on screen. With
// 5 ids and 4 slots the fifth stays held but has no icon; without an ItemManager the box ends up
// empty.
void StgBase::setItemBox() {
    destroyItemIcons();
    const ItemManager* items = itemManager.get();
    const std::size_t slots = items ? items->slotPositions.size() : 0;
    for (std::size_t i = 0; i < itemList.size() && i < slots; ++i)
        setItem(itemList[i], static_cast<int>(i));
}

void StgBase::setItem(const std::string& id, int index) {
    const ItemManager* items = itemManager.get();
    const GameManager* gm = gameManager.get();
    if (items == nullptr || gm == nullptr) return;
    if (index < 0 || static_cast<std::size_t>(index) >= items->slotPositions.size()) {
        engine::logDebug("no item slot ", index, " for ", id);
        return;
    }
    itemIconObj = MyLib::MyMethod::setInstantiate("Item/" + id + "icon");
    if (!itemIconObj) return;
    // The parent is set before position and scale, because both are measured against it.
    itemIconObj->setParent(gm->topObj.get());
    itemIconObj->setLocalPosition(items->slotPositions[static_cast<std::size_t>(index)]);
    itemIconObj->setLocalScale({1, 1, 1});
}

// The argument is the bare number ("7"), not the id. From an empty selection, tapping 3 marks it,
// tapping 5 moves the mark, and tapping 5 again opens its close-up. With a close-up open, a tap
// first marks an icon, and the next one either switches to the tapped item or, if it is the one
// already shown, only takes the mark away.
void StgBase::selectItem(const Args& args) {
    const auto number = itemNumberText(argAt(args, 0));
    GameManager* gm = gameManager.get();
    ItemManager* items = itemManager.get();
    if (!number || gm == nullptr || items == nullptr) return;
    tmpNull();
    // While a talk holds isTalking, taps on icons do nothing and make no sound.
    if (isTalking) return;
    const std::string n = std::to_string(*number);
    const ObjRef icon = engine::Engine::current().find("Item" + n + "icon(Clone)");
    if (!icon) return;
    const std::string item = "item" + n;
    if (!gm->bItemSelected) {
        // First click, with or without a close-up open: mark the icon.
        showSelectFrame(icon, true);
        selectItemIcon = icon;
        selectItemNum = n;
        gm->bItemSelected = true;
    } else if (!gm->bZmItemShown && n != selectItemNum) {
        // The old frame goes off before selectItemIcon is overwritten, since that reference is the
        // way to reach it.
        showSelectFrame(selectItemIcon, false);
        showSelectFrame(icon, true);
        selectItemIcon = icon;
        selectItemNum = n;
    } else if (!gm->bZmItemShown) {
        // The same icon twice opens its close-up.
        showSelectFrame(icon, false);
        playItemTalk(item);
        items->setZmItem(item);
        selectItemIcon = icon;
        // The mark is used up by opening the close-up, so the next tap on an icon counts as a
        // first click again.
        gm->bItemSelected = false;
        selectItemNum.clear();
        setTapButtonSprite(*gm, "play_zoomback");
    } else if (item != items->sZmItemId) {
        // Another item than the one in the close-up: the close-up switches to it.
        showSelectFrame(selectItemIcon, false);
        playItemTalk(item);
        // The old close-up, its mask and its flags are cleared before setZmItem is called below,
        // so that the clearing cannot undo what the new close-up sets up.
        support::destroyObject(items->goZmItem);
        MyLib::MyMethod::setOffTag("ItemSelect");
        setShown(gm->maskObj, false);
        gm->bItemSelected = false;
        gm->bZmItemShown = false;
        gm->bZmFlag = false;
        selectItemNum.clear();
        items->setZmItem(item);
        selectItemIcon = icon;
        setTapButtonSprite(*gm, "play_zoomback");
    } else {
        // The tapped item is already the one in the close-up, which stays open. selectItemNum
        // keeps its value here; the next first click overwrites it.
        showSelectFrame(selectItemIcon, false);
        gm->bItemSelected = false;
    }
    support::playSound("itemselect");
}

// Takes back the selection only; an open close-up and its flags are left as they are. The frame is
// hidden before the reference is dropped.
void StgBase::resetItemUse() {
    showSelectFrame(selectItemIcon, false);
    selectItemIcon.reset();
    if (GameManager* gm = gameManager.get()) gm->bItemSelected = false;
    selectItemNum.clear();
}

// ctrlTalk reads startingItemTalk and stores the talk's number in itemTalk. The flag is up only
// during this call, so a talk started later does not count as the item's own.
void StgBase::playItemTalk(const std::string& itemId) {
    startingItemTalk = true;
    setItemTalkCommon(itemId);
    startingItemTalk = false;
}

// If the item's talk was 12 and an event has since started talk 30, talkOnScreen is 30 while
// itemTalk is still 12, so the window belongs to the story.
bool StgBase::isStoryTalkOnScreen() const {
    const GameManager* gm = gameManager.get();
    return gm != nullptr && support::isShown(gm->talkWindow) && talkOnScreen != itemTalk;
}

// Leaves the talk text and isTalking alone, so it can be used while a story talk is still running.
void StgBase::forgetZmItemSelection(GameManager& gm) {
    gm.bItemSelected = false;
    gm.bZmItemShown = false;
    gm.bZmFlag = false;
    selectItemNum.clear();
}

// What closing any item close-up forgets: the selection, the close-up state and the talk text.
void StgBase::forgetZmItemState(GameManager& gm) {
    forgetZmItemSelection(gm);
    setShown(gm.talkTextObj, false);
    // initTalk shows the text object again only when typingText is empty, so hiding the text and
    // dropping this reference belong together.
    typingText.reset();
    isTalking = false;
}

// Closes the close-up without a sound and without touching the talk window. setEndTalk uses it
// when a talk ends over an open close-up.
void StgBase::destroyZmItem() {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    if (ItemManager* items = itemManager.get()) support::destroyObject(items->goZmItem);
    MyLib::MyMethod::setOffTag("ItemSelect");
    // Has to be tested before forgetZmItemState, which lowers bZmItemShown.
    if (gm->bZmItemShown) setShown(gm->zmItemBack, false);
    setShown(gm->maskObj, false);
    forgetZmItemState(*gm);
}

void StgBase::destroyZmItemTalk(const Args& args) {
    GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    support::playSound("cancel");
    if (ItemManager* items = itemManager.get()) support::destroyObject(items->goZmItem);
    MyLib::MyMethod::setOffTag("ItemSelect");
    // The backdrop swallows every tap, in a zoom too.
    setShown(gm->zmItemBack, false);
    if (isStoryTalkOnScreen()) {
        // A story talk took the window from the item's talk (an event going on
        // after a wait): it must reach its end, or the event never goes on.
        forgetZmItemSelection(*gm);
    } else {
        // The close-up goes with its talk: the footer, the zoom's back button
        // and the mask return to how the talk found them.
        setShown(gm->talkWindow, false);
        giveBackFrameTakenByTalk(*gm);
        forgetZmItemState(*gm);
    }
    // This hook runs in both cases, after the state has been settled.
    destroyZmItemTalkOpt(args);
}

// Shows or hides only what ctrlTalk recorded as changed by the talk. The zoom's back button
// returns only if the zoom is still on, and emptying the record makes a second call do nothing.
void StgBase::giveBackFrameTakenByTalk(GameManager& gm) {
    if (frameTakenByTalk.footer) setShown(gm.footerBtns, true);
    if (frameTakenByTalk.zoomBack && gm.bBgZoom) setShown(gm.bgZoomBackBtn, true);
    if (frameTakenByTalk.mask) setShown(gm.maskObj, false);
    frameTakenByTalk = {};
}

void StgBase::clickKey() {
    support::playSound("button");
    GameManager* gm = gameManager.get();
    auto* key = gm ? componentOf<engine::Sprite>(gm->keyIcon) : nullptr;
    // The picture is chosen from the state before the flip: with isKeyOn false the icon becomes
    // "key2" and the flag then turns true. The flag flips even when there is no icon to change.
    if (key != nullptr) key->setSpriteName(isKeyOn ? "key1" : "key2");
    isKeyOn = !isKeyOn;
}

// Clears icons and selection but not itemList, so setItemBox can draw the held items again.
void StgBase::initItemStatus() {
    destroyItemIcons();
    if (GameManager* gm = gameManager.get()) gm->bItemSelected = false;
    selectItemNum.clear();
    support::destroyObject(selectItemIcon);
}

// Drops the id added last. isGetItem still remembers that the item was got, and the icons follow
// at the next setItemBox.
void StgBase::setRemoveItemBox() {
    if (!itemList.empty()) itemList.pop_back();
}

// Goes through all held items, not just the selected one, and switches off the sprite while its
// object stays active.
void StgBase::chkOffSelectItemHide() {
    const GameManager* gm = gameManager.get();
    if (gm == nullptr || !gm->bItemSelected) return;
    for (const std::string& id : itemList) {
        const auto number = itemNumberOf(id);
        if (!number) continue;
        engine::GameObject* frame =
            engine::Engine::current().find("select" + std::to_string(*number));
        if (auto* sprite = frame ? frame->getComponent<engine::Sprite>() : nullptr)
            sprite->setEnabled(false);
    }
}

void StgBase::InitDaiyaruCounter() {
    dialCount1 = 0;
    dialCount2 = 0;
    dialCount3 = 0;
}

}  // namespace stage
