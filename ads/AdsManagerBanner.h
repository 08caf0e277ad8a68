#pragma once

#include <string>
#include <string_view>

#include "ads/AdsDataClass.h"
#include "ads/BannerAd.h"
#include "engine/scene/Component.h"

// One banner slot, filled by one of three networks. On Japanese devices it
// rotates among them by weight, drawing without replacement: over a cycle
// each network shows exactly as often as its weight says. Elsewhere only the
// Adfurikun banner is shown (Nend's on a rectangle slot). The slot object
// lives for the whole run.
class AdsManagerBanner : public engine::Component {
    NC_COMPONENT(AdsManagerBanner, engine::Component)
public:
    // Bottom and top margins after scaling and the slot's position.
    struct Margins {
        float bottom = 0;
        float top = 0;
    };
    // A banner's size in density-independent pixels.
    struct SizeDp {
        int width;
        int height;
    };

    AdsDataClass::AdsDataBanner C_DataBanner;
    bool bFirstShown = false;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    // Sets the three networks up, once, after the remote configuration is in.
    void AwakeBanner(const AdsDataClass::AdsDeviceInfo& device);
    // Set when a prepared Nend banner sizes itself; the layout shifts then stay off.
    bool adjustsBannerSize() const { return C_DataBanner.bPreparaNend && C_DataBanner.bAdjust; }

    void setDispersion();
    void setShow(std::string_view network, bool show);
    void setShowExec();
    void setHide();
    // Whether some network's banner is on screen.
    bool isShowing() const;

    void NendPrepara();
    void ZucksPrepara();
    void AdfuriPrepara();

    static Margins scaledMargins(const AdsDataClass::AdsDataBanner& data, float scale);

private:
    BannerAdSetup baseSetup(std::string network, SizeDp size, bool withMargins) const;
    BannerAd* createBanner(const std::string& templatePath) const;
    void pick(const char* network, int& count);
    void pickFirstInUse();
    void showFirstPrepared();

    AdsDataClass::AdsDeviceInfo device_;
    bool awake_ = false;
};
