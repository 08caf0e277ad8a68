/*
 * Keeps the item box as parallel lists, one entry per slot, and answers questions about which
 * items are held, were picked up or are chosen. An empty string marks a free slot. Slot numbers
 * given out or taken in count from 1, with 0 for "none", while the lists count from 0. The open
 * close-up and the choice marks are shown through the objects that GameManager holds, so onCreate
 * must find it first.
 */
#include "stage/ItemManager.h"

#include <algorithm>

#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/platform/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace stage {

using support::setShown;

NC_METHODS(ItemManager)
NC_REGISTER_COMPONENT(ItemManager)

ItemManager::ItemManager()
    : slotPositions{{{-228.68f, 462, 0}, {-112.66f, 462, 0}, {-0.3f, 462, 0}, {118.04f, 462, 0}}} {}

void ItemManager::onCreate() {
    gameManager = gameObject()->getComponent<GameManager>();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. Without a GameManager the box has no slots.
    const std::size_t slots =
        gameManager ? static_cast<std::size_t>(std::max(0, gameManager->itemSlotCount)) : 0;
    heldItems.assign(slots, std::string());
    slotObjs.assign(slots, ObjRef());
    slotChoice.assign(slots, 0);
}

void ItemManager::setZmItem(const std::string& id) {
    GameManager* gm = gameManager.get();
    // Only one close-up can be open, so a request made while one is shown is dropped.
    if (gm == nullptr || gm->bZmItemShown) return;
    setShown(gm->zmItemBack, true);
    sZmItemId = id;
    gm->bZmItemShown = true;
    goZmItem = MyLib::MyMethod::setInstantiate("ZmItem/ZmItem_" + id);
    MyLib::MyMethod::setParrent(goZmItem.get(), gm->middleObj.get());
}

void ItemManager::execZmItemOut() {
    if (GameManager* gm = gameManager.get()) {
        setShown(gm->zmItemOutObj, false);
        gm->bZmItemOutFlg = false;
    }
    sZmItemId.clear();
    MyLib::MyMethod::setDestroyTag("ZmItem");
}

bool ItemManager::chkTargetItemHave(const std::string& id) const {
    // The empty id is refused because free slots hold empty strings and would match it.
    return !id.empty() && std::find(heldItems.begin(), heldItems.end(), id) != heldItems.end();
}

bool ItemManager::chkTargetItemGet(const std::string& id) const {
    return !id.empty() && std::find(gotItems.begin(), gotItems.end(), id) != gotItems.end();
}

// An item counts as used once it has been picked up and is no longer in a slot.
bool ItemManager::chkTargetItemUse(const std::string& id) const {
    return chkTargetItemGet(id) && !chkTargetItemHave(id);
}

// With "3" and "7" in the first two slots, "7" gives 2. An item held twice gives its lowest slot.
int ItemManager::chkTargetItemNum(const std::string& id) const {
    if (id.empty()) return 0;
    const auto found = std::find(heldItems.begin(), heldItems.end(), id);
    return found == heldItems.end() ? 0 : static_cast<int>(found - heldItems.begin()) + 1;
}

bool ItemManager::chkTargetItemChoice(const std::string& id) const {
    const int slot = chkTargetItemNum(id);
    return slot > 0 && static_cast<std::size_t>(slot) <= slotChoice.size() &&
           slotChoice[slot - 1] == 1;
}

bool ItemManager::chkAllItemChoice() const {
    return std::find(slotChoice.begin(), slotChoice.end(), 1) != slotChoice.end();
}

// The first free slot, or 0 when the box is full or has no slots.
int ItemManager::getItemNo() const {
    const auto empty = std::find(heldItems.begin(), heldItems.end(), std::string());
    return empty == heldItems.end() ? 0 : static_cast<int>(empty - heldItems.begin()) + 1;
}

void ItemManager::setItemChoiceOnOff(const Args& args, bool on) {
    const auto slot = engine::parseInt(argAt(args, 0));
    // Text that is no number and slots outside the box are ignored. "2" addresses index 1.
    if (!slot || *slot < 1 || static_cast<std::size_t>(*slot) > slotChoice.size()) return;
    const std::size_t index = static_cast<std::size_t>(*slot - 1);
    slotChoice[index] = on ? 1 : 0;
    if (GameManager* gm = gameManager.get(); gm && index < gm->itemChoiceMarks.size()) {
        setShown(gm->itemChoiceMarks[index], on);
    }
}

void ItemManager::setOtherItemChoiceoff(const std::string& id) {
    for (std::size_t i = 0; i < slotChoice.size() && i < heldItems.size(); ++i) {
        if (slotChoice[i] != 1 || heldItems[i] == id) continue;
        // Adds 1 because setItemChoiceOnOff expects the slot number as text, counted from 1.
        setItemChoiceOnOff({std::to_string(i + 1)}, false);
    }
}

}  // namespace stage
