#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The rewarded-video network, on the kept object
// "AdfurikunMovieRewardUtility": set up with an app id, asked whether a video
// is ready, and played. It reports progress through MovieRewardCallback with
// a status message; the close gives the reward, and every known status is
// passed on to the one registered callback object.
class RewardedVideoAd : public engine::Component {
    NC_COMPONENT(RewardedVideoAd, engine::Component)
public:
    static constexpr const char* objectName = "AdfurikunMovieRewardUtility";

    virtual void initialize(const std::string& appId) = 0;
    virtual bool isPrepared(const std::string& appId) const = 0;
    virtual void play(const std::string& appId) = 0;

    // The app id the network was set up with, from its scene data.
    std::string appIdAndroid;

    // Registering replaces the previous object.
    void setCallbackObject(engine::GameObject* object) { callbackObject_ = object; }
    engine::GameObject* callbackObject() const { return callbackObject_.get(); }

    void readFields(engine::Fields& fields) override;

    // The stage's recovery video: plays for the id it was set up with.
    void playRewardVideo() { play(initializedAppId_); }
    // The network's progress report.
    void MovieRewardCallback(const engine::Args& args);
    void MovieRewardCallback(std::string_view message);

protected:
    void rememberInitialized(const std::string& appId) { initializedAppId_ = appId; }
    const std::string& initializedAppId() const { return initializedAppId_; }

private:
    engine::Ref<engine::GameObject> callbackObject_;
    std::string initializedAppId_;
};
