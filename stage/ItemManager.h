/*
 * Declares the state of the item box: what each slot holds, which slots are chosen, which items
 * were ever picked up and which close-up is open. heldItems, slotObjs and slotChoice share one
 * index and must keep the same length.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "stage/StageTypes.h"

namespace stage {

class GameManager;

// The item box's slot positions and the open item close-up, on "SceneManager".
class ItemManager : public engine::Component {
    NC_COMPONENT(ItemManager, engine::Component)
public:
    ItemManager();

    engine::Ref<GameManager> gameManager;
    ObjRef goZmItem;
    // Index 0 is slot 1; an empty string means the slot is free.
    std::vector<std::string> heldItems;
    std::vector<ObjRef> slotObjs;
    // 1 for a chosen slot, 0 otherwise.
    std::vector<int> slotChoice;
    // Fixed at twenty entries, and unfilled ones are empty strings.
    std::array<std::string, 20> gotItems;
    std::string sZmItemId;
    std::array<engine::Vec3, 4> slotPositions;

    void onCreate() override;

    void setZmItem(const std::string& id);
    void execZmItemOut();
    bool chkTargetItemHave(const std::string& id) const;
    bool chkTargetItemGet(const std::string& id) const;
    bool chkTargetItemUse(const std::string& id) const;
    int chkTargetItemNum(const std::string& id) const;
    bool chkTargetItemChoice(const std::string& id) const;
    bool chkAllItemChoice() const;
    int getItemNo() const;
    void setItemChoiceOnOff(const Args& args, bool on);
    void setOtherItemChoiceoff(const std::string& id);
};

}  // namespace stage
