#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The stored preferences with a cache of the three integer keys the menus read
// most. A cache field changes only through getPP, the integer setPP and the
// creation of the object: a direct write to the store leaves it as it was.
class PPManager : public engine::Component {
    NC_COMPONENT(PPManager, engine::Component)
public:
    static PPManager* instance();

    int iClearFlg = 0;
    int iClearStgNum = 0;
    int iReview = 0;
    int iAudio = 0;

    void onCreate() override;

    // Reloads the cache field of "ClearFlg", "ClearStgNum" or "Review"; any
    // other key changes nothing.
    void getPP(std::string_view key);
    // Stores, updates the matching cache field, and saves at once.
    void setPP(std::string_view key, int value);
    void setPP(std::string_view key, std::string_view value);

    void setPPAudioSetting(int value);
    void getPPAudioSetting();

    void debugAllKaihou();
    void debugAllReset();

private:
    int* cacheFieldOf(std::string_view key);
};
