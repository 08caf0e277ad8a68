#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The completion screen: how many archive pieces and endings the player has
// found, in percent, and three tickets whose halves appear with the pieces.
// It reads the stored progress once at the start and writes nothing.
class CompManager : public engine::Component, public SoundUser {
    NC_COMPONENT(CompManager, engine::Component)
public:
    static constexpr int ticketCount = 3;

    engine::Ref<engine::GameObject> goAllNonActive;
    bool bMoveSceneFlg = false;
    engine::Ref<engine::GameObject> goFadeOut;
    // goTicket1 .. goTicket3 at [1] .. [3].
    std::array<engine::Ref<engine::GameObject>, ticketCount + 1> goTicket;
    engine::Ref<engine::GameObject> goArchivePercent;
    engine::Ref<engine::GameObject> goEndingPercent;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    void setAnotherTic();
    void setAnotherTicImage(const std::string& pieces);
    void setAnotherTicImageDetail(int index);
    void setEdNum();
    // The share of '1' characters, as a whole percentage rounded half away from zero.
    static std::string calcPercent(std::string_view flags);

    // args[0] names the scene to go to.
    void startScene(const engine::Args& args);
    engine::Routine scFadeIn(std::string sceneName);
    void touchAvailable();

private:
    static void setLabel(const engine::Ref<engine::GameObject>& object, const std::string& text);
};
