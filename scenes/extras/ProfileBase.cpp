/*
 * Loads the profile talks and, when talk 1 ends, clears bProfileMode before moving to the gallery;
 * the one-element span guarantees that music.front() exists.
 */
#include "scenes/extras/ProfileBase.h"

#include "core/AppManager.h"

namespace scenes {

NC_METHODS(ProfileBase)

ProfileBase::ProfileBase(int view, std::span<const std::string_view, 1> music)
    : ExtraScene(view, music, music.front()) {}

void ProfileBase::loadTalkTable() {
    setProfileCsvData();
}

void ProfileBase::runEndCase(const std::string& talk) {
    if (talk == "1") backToGallery();
}

void ProfileBase::backToGallery() {
    if (AppManager* app = AppManager::instance()) app->bProfileMode = false;
    nextSceneNoSound({"Gallery"});
}

}  // namespace scenes
