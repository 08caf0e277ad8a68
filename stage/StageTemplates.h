#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace stage {

// The stage's families of near-identical templates, made from one table each
// instead of one file each: the room pictures "Bg/Bg01" .. "Bg/Bg25", the fades
// "Common/FadeInOut" + seconds, the item icons "Item/item<N>icon" and the item
// close-ups "ZmItem/ZmItem_item<N>".
void addStageTemplates(engine::Resources& resources);

// Every path the families answer to, for tools that check the assets (a fade
// answers to any length of seconds; the ones listed are those the stage uses).
std::vector<std::string> stageTemplatePaths();

}  // namespace stage
