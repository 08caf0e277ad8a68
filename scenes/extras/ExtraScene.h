#pragma once

#include <span>
#include <string>
#include <string_view>

#include "stage/StgBase.h"

namespace scenes {

// What the epilogue and the profiles share: the gallery's music stops, the
// scene registers its own music and builds its one view with the play controls
// hidden, and 2 s later its first talk starts with its music. A scene says how
// each talk ends in its own case.
class ExtraScene : public stage::StgBase {
    NC_COMPONENT(ExtraScene, stage::StgBase)
public:
    static constexpr double openingSeconds = 2.0;

    ExtraScene(int view, std::span<const std::string_view> music, std::string_view openingMusic);

    void AwakeStg() override {}
    void StartStg() override;
    std::vector<std::string_view> registeredSounds() const override;
    stage::Routine scFirstAction();
    void setEndTalkOption(const stage::Args& endRow) override;
    void setMaskOn();

protected:
    virtual void loadTalkTable() {}
    virtual void runEndCase(const std::string&) {}

private:
    void tidyUpAfterTalk();

    int view_;
    std::span<const std::string_view> music_;
    std::string_view openingMusic_;
};

}  // namespace scenes
