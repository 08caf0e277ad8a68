#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "stage/StageTypes.h"

namespace stage {

class GameManager;

// Types the talk text one character (one code point) per run of "textshow".
class TypingText : public engine::Component {
    NC_COMPONENT(TypingText, engine::Component)
public:
    float fElapsed = 0;
    float fInterval = 0;
    float fSpeedA = 0;
    float fSpeedHigh = 0;
    float fSpeedB = 0;
    float fSpeedLow = 0;
    int iCharIndex = 0;
    std::string sFullText;
    std::string sShownText;
    bool bTyping = false;
    bool bTypingBusy = false;
    bool bStop = false;
    engine::Ref<GameManager> gameManager;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    void textshow();
    // Back to idle: no text, no flags.
    void clear();
};

}  // namespace stage
