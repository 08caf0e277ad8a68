#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace stage {

// The stage's families of near-identical templates, made from one table each
// instead of one file each: the fades "Common/FadeInOut" + seconds, and the item
// icons "Item/item<N>icon" and close-ups "ZmItem/ZmItem_item<N>" from the item
// table (the rooms are files of their own, "Bg/Bg01" .. "Bg/Bg25").
void addStageTemplates(engine::Resources& resources);

// Every path the families answer to, for tools that check the assets (a fade
// answers to any length of seconds; the ones listed are those the stage uses).
std::vector<std::string> stageTemplatePaths();

}  // namespace stage
