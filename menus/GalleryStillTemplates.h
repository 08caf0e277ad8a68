#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

// The gallery's stills "Gallery/still<page>-<n>", made from one table: each
// shows the picture "Gallery/chara<page>-<n>" over the whole screen with a
// close button. The endings show some of the same pictures under their own
// names, without the button.
void addGalleryStillTemplates(engine::Resources& resources);

// Every still the gallery can open, for tools that check the assets.
std::vector<std::string> galleryStillTemplatePaths();
