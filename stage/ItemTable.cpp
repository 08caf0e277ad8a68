/*
 * Turns the JSON text of the item table into checked rows, or rejects it as a whole with one
 * message that names the fault. load fetches the text and hands it to parse, which reads each row
 * through readEntry and then checks that the set of items is complete. Callers look items up with
 * find, which gives null for an item that is not there.
 */
#include "stage/ItemTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/media/Resources.h"
#include "engine/platform/Log.h"

namespace stage {

namespace {

using Json = nlohmann::json;

// A key outside this list fails the row, so a slip such as "closeup" is reported instead of being
// silently ignored.
const char* const entryKeys[] = {"item", "pickupTag", "closeUp", "gousei", "use"};

// Counts from 1 for the reader of the message: index 0 is "row 1".
std::string rowName(std::size_t index) {
    return "row " + std::to_string(index + 1);
}

// One row, or none with the reason it is no item.
std::optional<ItemEntry> readEntry(const Json& row, std::size_t index, std::string& error) {
    const std::string where = rowName(index);
    if (!row.is_object()) {
        error = where + ": a row is an object { \"item\": N, ... }";
        return std::nullopt;
    }
    for (const auto& [key, value] : row.items()) {
        if (std::find(std::begin(entryKeys), std::end(entryKeys), key) == std::end(entryKeys)) {
            error = where + ": unknown key \"" + key + "\"";
            return std::nullopt;
        }
    }
    ItemEntry entry;
    // The type is tested before the value is read, because get throws on a text or an object. 1.5
    // and "3" are both refused.
    if (!row.contains("item") || !row["item"].is_number_integer() || row["item"].get<int>() < 1 ||
        row["item"].get<int>() > ItemTable::highestItem) {
        error = where + ": \"item\" must be a number from 1 to " + std::to_string(ItemTable::highestItem);
        return std::nullopt;
    }
    entry.number = row["item"].get<int>();
    if (!row.contains("closeUp") || !row["closeUp"].is_string() || row["closeUp"].get<std::string>().empty()) {
        error = where + ": \"closeUp\" must name the close-up's picture";
        return std::nullopt;
    }
    entry.closeUpPicture = row["closeUp"].get<std::string>();
    if (row.contains("pickupTag")) {
        if (!row["pickupTag"].is_string()) {
            error = where + ": \"pickupTag\" must be a text";
            return std::nullopt;
        }
        entry.pickupTag = row["pickupTag"].get<std::string>();
    }
    // Pairs each key with the field it fills. A key left out keeps the field's default, false.
    for (auto [key, flag] : {std::pair{"gousei", &entry.gousei}, std::pair{"use", &entry.use}}) {
        if (!row.contains(key)) continue;
        if (!row[key].is_boolean()) {
            error = where + ": \"" + key + "\" must be true or false";
            return std::nullopt;
        }
        *flag = row[key].get<bool>();
    }
    return entry;
}

}  // namespace

std::optional<ItemTable> ItemTable::parse(const std::string& text, std::string& error) {
    // The false argument makes broken JSON come back as a discarded value instead of an exception.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) {
        error = "the table is { \"items\": [ rows ] }";
        return std::nullopt;
    }
    ItemTable table;
    const Json& rows = doc["items"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto entry = readEntry(rows[i], i, error);
        if (!entry) return std::nullopt;
        // Checked before the row is added, so find sees only the earlier rows and the message
        // names the second of the two.
        if (table.find(entry->number) != nullptr) {
            error = rowName(i) + ": item " + std::to_string(entry->number) + " is listed twice";
            return std::nullopt;
        }
        table.entries_.push_back(std::move(*entry));
    }
    // Every row is in range and none repeats, so passing this loop means the table has exactly one
    // row for each number from 1 to highestItem.
    for (int n = 1; n <= highestItem; ++n) {
        if (table.find(n) == nullptr) {
            error = "item " + std::to_string(n) + " is missing";
            return std::nullopt;
        }
    }
    return table;
}

// A missing or broken table gives an empty one, never a partly filled one, so find then returns
// null for every number.
ItemTable ItemTable::load(engine::Resources& resources) {
    const auto text = resources.loadText(resourcePath);
    if (!text) {
        engine::logDebug("no item table \"", resourcePath, "\"");
        return {};
    }
    std::string error;
    auto table = parse(*text, error);
    if (!table) {
        engine::logDebug("item table \"", resourcePath, "\": ", error);
        return {};
    }
    return std::move(*table);
}

// The pointer leads into entries_, so it must not outlive the table.
const ItemEntry* ItemTable::find(int number) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [number](const ItemEntry& e) { return e.number == number; });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace stage
