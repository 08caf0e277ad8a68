#pragma once

#include "ads/RewardedVideoAd.h"

// The desktop has no video network: a labelled screen stands in for the
// video. Once set up it has a video ready; playing it takes the game into the
// background, shows for fPlaySeconds, then reports the video finished, brings
// the game back and reports the close, the way the network does. Asked to
// play with no video ready, it reports the failure and then the close, so the
// player is never left waiting. Kept for the run; a later copy removes itself.
class DesktopRewardedVideoAd : public RewardedVideoAd {
    NC_COMPONENT(DesktopRewardedVideoAd, RewardedVideoAd)
public:
    float fPlaySeconds = 4.0f;
    // The placeholder screen, hidden while no video plays.
    engine::Ref<engine::GameObject> videoScreen;

    static DesktopRewardedVideoAd* instance();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    void initialize(const std::string& appId) override;
    bool isPrepared(const std::string& appId) const override;
    // A request while a video plays is one request: it closes once.
    void play(const std::string& appId) override;
    bool isPlaying() const { return playing_; }

private:
    engine::Routine scPlayVideo(std::string appId);
    void report(std::string_view state, const std::string& appId);

    bool playing_ = false;
    bool prepared_ = false;
};
