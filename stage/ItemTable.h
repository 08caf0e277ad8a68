#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace stage {

// One row of the item table: what item N is in the rooms and in its close-up.
struct ItemEntry {
    int number = 0;
    std::string pickupTag;       // getting the item hides every object with this tag; "" for none
    std::string closeUpPicture;  // the close-up's picture
    bool gousei = false;         // the close-up offers combining
    bool use = false;            // the close-up offers using the item
};

// The item table, a data file ("Data/Items") listing items 1..19 once each.
class ItemTable {
public:
    static constexpr int highestItem = 19;
    static constexpr const char* resourcePath = "Data/Items";

    // Reads the table text; on any fault, none and `error` says what is wrong.
    static std::optional<ItemTable> parse(const std::string& text, std::string& error);
    // The table of the assets the resources read; an empty one (logged) when it is missing or broken.
    static ItemTable load(engine::Resources& resources);

    const ItemEntry* find(int number) const;
    const std::vector<ItemEntry>& entries() const { return entries_; }

private:
    std::vector<ItemEntry> entries_;
};

}  // namespace stage
