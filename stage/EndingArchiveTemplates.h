#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace stage {

// Two more families of near-identical templates, made from one table each: the
// archive close-ups "Archive/ZmArchiveItem1" .. "6" and the ending pictures
// "Gallery/chara1-3", "Gallery/chara2-3", "Gallery/chara3-3", "Gallery/chara4-2".
// Adding them again is harmless.
void addEndingAndArchiveTemplates(engine::Resources& resources);

// Every path the two families answer to, for tools that check the assets.
std::vector<std::string> endingAndArchiveTemplatePaths();

}  // namespace stage
