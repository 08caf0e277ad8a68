/*
 * Keeps a few stored preferences in memory and writes changes through to the store. The first
 * object created claims the shared instance and fills three cache fields; getPP and the integer
 * setPP find the field for a key through cacheFieldOf. The audio setting has its own pair of
 * methods and is not loaded at creation, so iAudio stays 0 until one of them runs.
 */
#include "core/PPManager.h"

#include <map>

#include "core/SaveKeys.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

// Empty until the first PPManager is created, so callers of instance() must expect null before
// that.
engine::Ref<PPManager> sharedPPManager;

engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

}  // namespace

NC_METHODS(PPManager)
NC_REGISTER_COMPONENT(PPManager)

PPManager* PPManager::instance() { return sharedPPManager.get(); }

void PPManager::onCreate() {
    // A later copy stops here, since its object is already being destroyed.
    if (!claimSharedInstance(*this, sharedPPManager)) return;
    getPP(SaveKeys::ClearFlg);
    getPP(SaveKeys::ClearStgNum);
    getPP(SaveKeys::Review);
}

// Maps a key to a member of this object, or to null for a key that has no cache field. "Audio" is
// not in the map, so getPP and setPP leave iAudio alone.
int* PPManager::cacheFieldOf(std::string_view key) {
    static const std::map<std::string_view, int PPManager::*> cached{
        {SaveKeys::ClearFlg, &PPManager::iClearFlg},
        {SaveKeys::ClearStgNum, &PPManager::iClearStgNum},
        {SaveKeys::Review, &PPManager::iReview},
    };
    const auto it = cached.find(key);
    return it != cached.end() ? &(this->*(it->second)) : nullptr;
}

void PPManager::getPP(std::string_view key) {
    int* field = cacheFieldOf(key);
    if (field == nullptr) return;
    *field = prefs().getInt(key);
    // No play records a chapter past the last; reading such a value as the last
    // keeps "cleared + 1" from overflowing.
    if (key == SaveKeys::ClearStgNum && *field > SaveKeys::ClearStgNumMax) {
        // Logged before the field is lowered, so the message shows the stored number. Only the
        // cache changes: a stored 9 reads as 7 and remains 9 in the store.
        engine::logWarning("stored \"", key, "\" of ", *field, " is past the last chapter; it reads as ",
                           SaveKeys::ClearStgNumMax);
        *field = SaveKeys::ClearStgNumMax;
    }
}

void PPManager::setPP(std::string_view key, int value) {
    prefs().setInt(key, value);
    if (int* field = cacheFieldOf(key)) *field = value;
    prefs().save();
}

void PPManager::setPP(std::string_view key, std::string_view value) {
    prefs().setString(key, value);
    prefs().save();
}

void PPManager::setPPAudioSetting(int value) {
    prefs().setInt(SaveKeys::Audio, value);
    iAudio = value;
    prefs().save();
}

// The explicit default makes a missing key read as 1 instead of 0.
void PPManager::getPPAudioSetting() { iAudio = prefs().getInt(SaveKeys::Audio, SaveKeys::AudioDefault); }

void PPManager::debugAllKaihou() {
    prefs().setString(SaveKeys::ClearEndingNum, "1111111111");
    prefs().save();
}

void PPManager::debugAllReset() {
    engine::Prefs& store = prefs();
    // These two strings are written out as zeros, one per position, while the keys below are
    // removed and then read as absent. One save at the end covers both.
    store.setString(SaveKeys::ItemGeted, "000000");
    store.setString(SaveKeys::ClearEndingNum, "0000000000");
    for (std::string_view key : {SaveKeys::ClearFlg, SaveKeys::ClearStgNum, SaveKeys::Review, SaveKeys::gojitudan}) {
        store.deleteKey(key);
    }
    store.save();
}
