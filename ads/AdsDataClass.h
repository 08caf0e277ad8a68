#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/BannerAd.h"
#include "ads/InterstitialAd.h"
#include "engine/scene/Object.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine

// The ad records: settings from scene data, values from the remote
// configuration, and the device facts the layout uses.
class AdsDataClass {
public:
    // Larger weights are clamped, so that the rotation's sums cannot overflow.
    static constexpr int maxWeight = 1'000'000;

    enum class enumBannerType { Banner = 0, Rectangle = 1, BannerW = 2 };
    enum class enumAdsPosH { BOTTOM = 0, TOP = 1 };
    enum class enumLanguage {
        Japanese = 0,
        English = 1,
        Chinese = 2,
        Chinese_Simplified = 3,
        Chinese_Traditional = 4,
        Korean = 5,
        French = 6,
        German = 7,
        Italian = 8,
        Spanish = 9,
        Unknown = 10,
    };

    // Where the remote configuration lives. An empty URL means there is none.
    struct AdsWWWInfo {
        bool bUseWWW = false;
        bool bModeDev = false;
        float fTimeOut = 30;
        std::string URL;
        std::string Ver_Android = "Android_Ver.txt";
        std::string Ver_iOS = "iOS_Ver.txt";
        std::string Ver;
        std::string Setting_Android = "Android_Setting.json";
        std::string Setting_iOS = "iOS_Setting.json";
        std::string Setting;

        void readFields(engine::Fields& fields);
    };

    struct AdsDeviceInfo {
        int iWidthDp = 0;
        int iHeightDp = 0;
        float fDensityW = 0;
        float fDensityH = 0;
        float fScale = 1;
        enumLanguage E_Language = enumLanguage::English;
        double dInch = 0;
    };

    // One banner slot: its layout and networks from scene data, its weights
    // from the remote configuration, and the rotation's counts.
    struct AdsDataBanner {
        enumBannerType E_BannerType = enumBannerType::Banner;
        int iNumber = 0;
        int iPinchNum = 0;
        float fSwitchTime = 20;
        int iRateNend = 0;
        int iRateZucks = 0;
        int iRateAdfuri = 0;
        bool bAdjust = false;
        int iDispNumNend = 0;
        int iDispNumZucks = 0;
        int iDispNumAdfuri = 0;
        enumAdsPosH E_AdsPosH = enumAdsPosH::BOTTOM;
        int iMarginBottom = 0;
        int iMarginTop = 0;
        bool bPreparaNend = false;
        bool bPreparaZucks = false;
        bool bPreparaAdfuri = false;
        bool bUseNend = false;
        bool bUseZucks = false;
        bool bUseAdfuri = false;
        std::string strNowAdn;
        std::string strPrevAdn;

        // Nend and Zucks banners are made from templates; the Adfurikun banner
        // is an object of the slot itself.
        std::string goNend;
        engine::Ref<BannerAd> gcNend;
        std::string NendApiKey_Android;
        int NendSpotId_Android = 0;
        std::string NendApiKey_iOS;
        int NendSpotId_iOS = 0;
        std::string NendApiKey;
        int NendSpotId = 0;

        std::string goZucks;
        engine::Ref<BannerAd> gcZucks;
        std::string ZucksMediaID_Android;
        std::string ZucksMediaID_iOS;
        std::string ZucksMediaID;

        engine::Ref<engine::GameObject> goAdfuri;
        engine::Ref<BannerAd> auAdfuri;
        std::string AdfuriAppID_Android;
        std::string AdfuriAppID_iOS;
        std::string AdfuriAppID;

        void readFields(engine::Fields& fields);
    };

    // The interstitial controller's settings from scene data, its values
    // from the remote configuration, and the draw's counts.
    struct AdsDataInters {
        std::string goDummyCollider;
        int iFrequency = 1;
        int iCountFrequency = 0;
        float fInterval = 1.4f;
        int iRateNend = 1;
        int iRateIm = 0;
        int iRateZucks = 0;
        int iRateAdfuri = 0;
        int iDispNumNend = 0;
        int iDispNumIm = 0;
        int iDispNumZucks = 0;
        int iDispNumAdfuri = 0;
        bool bOnDisp = false;
        bool bUseNend = false;
        bool bUseIm = false;
        bool bUseZucks = false;
        bool bUseAdfuri = false;

        std::string goNend;
        engine::Ref<InterstitialAd> gcNend;
        std::string NendApiKey_Android;
        std::string NendSpotId_Android;
        std::string NendApiKey_iOS;
        std::string NendSpotId_iOS;
        std::string NendApiKey;
        std::string NendSpotId;

        // i-mobile registers by ids alone; on the desktop its stand-in comes
        // from this template.
        std::string goIm;
        engine::Ref<InterstitialAd> gcIm;
        std::string ImPublisherId;
        std::string ImMediaId_Android;
        std::string ImMediaId_iOS;
        std::string ImSpotId_Android;
        std::string ImSpotId_iOS;
        std::string ImMediaId;
        std::string ImSpotId;

        std::string goZucks;
        engine::Ref<InterstitialAd> gcZucks;
        std::string ZucksMediaID_Android;
        std::string ZucksMediaID_iOS;
        std::string ZucksMediaID;

        std::string goAdfuri;
        engine::Ref<InterstitialAd> auAdfuri;
        std::string AdfuriAppID_Android;
        std::string AdfuriAppID_iOS;
        std::string AdfuriAppID;

        void readFields(engine::Fields& fields);
    };

    // One element of the downloaded settings array. Absent members keep zero.
    struct AdsSettingItem {
        std::string type;
        int number = 0;
        double switchTime = 0;
        int rateNend = 0;
        int rateZucks = 0;
        int rateAdfuri = 0;
        int spareInt1 = 0;
        int rateIm = 0;
        int spareInt2 = 0;
        int frequency = 0;
        double interval = 0;
        std::string spareText;
        std::string url;
    };

    // The settings text as items; none when it is not an array of objects
    // whose known members have the right kinds. `problem` says what is wrong.
    static std::optional<std::vector<AdsSettingItem>> parseSettings(std::string_view text,
                                                                    std::string& problem);
};
