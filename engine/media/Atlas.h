#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named rectangle of an atlas picture, in picture pixels from its top left.
struct AtlasEntry {
    int x = 0, y = 0, width = 0, height = 0;
};

// An atlas: one picture and a table of named rectangles on it. On disk the
// atlas "UI/Chara1" is the table "UI/Chara1.atlas.json":
//   { "picture": "UI/Chara1", "sprites": { "name": [x, y, width, height], ... } }
// "picture" may be left out: the picture then has the atlas's own path.
class Atlas {
public:
    const std::string& picture() const { return picture_; }
    const AtlasEntry* find(std::string_view name) const;
    // Entry names with the prefix, numbers within them in numeric order
    // ("eye_2" before "eye_10").
    std::vector<std::string> namesStartingWith(std::string_view prefix) const;
    std::size_t size() const { return entries_.size(); }

    // Empty error on success.
    static std::shared_ptr<const Atlas> parse(std::string_view text, std::string_view atlasPath, std::string& error);

private:
    std::string picture_;
    std::map<std::string, AtlasEntry, std::less<>> entries_;
};

// The atlas at a resource path, shared while anyone holds it; none when its
// table is missing or broken (said once in the log).
std::shared_ptr<const Atlas> loadAtlas(std::string_view atlasPath);

// Text order with runs of digits compared as numbers.
bool naturalLess(std::string_view a, std::string_view b);

}  // namespace engine
