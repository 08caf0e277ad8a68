/*
 * Prepares the banners of one slot and switches between them by weight. AwakeBanner comes first:
 * it selects the Android ids and gives a network its banner, or strikes it out by clearing its
 * weight and flags. After that setDispersion draws a network, setShowExec swaps the visible banner
 * if the draw changed it, and a delayed call by name starts the next draw. strPrevAdn and
 * strNowAdn carry the choice between these steps, and the iDispNum counters hold the progress of
 * the cycle. setHide ends the rotation until setDispersion is called again.
 */
#include "ads/AdsManagerBanner.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

// By name, for the rotation's delayed call.
NC_METHODS(AdsManagerBanner, engine::method("setDispersion", &AdsManagerBanner::setDispersion))
NC_REGISTER_COMPONENT(AdsManagerBanner)

namespace {

using BannerData = AdsDataClass::AdsDataBanner;
using BannerType = AdsDataClass::enumBannerType;

constexpr float canvasWidth = 640;
// iPinchNum counts steps of this size: 2 means a pinch of 100 margin units.
constexpr float pinchUnit = 50;

// The networks' size classes; only Nend's rectangle is narrower than the banners.
AdsManagerBanner::SizeDp bannerSize(BannerType type, int rectangleWidth) {
    switch (type) {
        case BannerType::Rectangle:
            return {rectangleWidth, 250};
        case BannerType::BannerW:
            return {320, 100};
        case BannerType::Banner:
            break;
    }
    return {320, 50};
}

AdsManagerBanner::SizeDp nendSize(BannerType type) { return bannerSize(type, 300); }
AdsManagerBanner::SizeDp zucksSize(BannerType type) { return bannerSize(type, 320); }

// The weight has to go along with the flags: setDispersion adds up the weights without looking at
// the flags, so a leftover weight would give turns to a network that has no banner.
void leaveOut(bool& prepared, int& rate, bool& inUse) {
    prepared = false;
    rate = 0;
    inUse = false;
}

void showOrHide(const engine::Ref<BannerAd>& banner, bool show) {
    if (!banner) return;
    if (show) {
        banner->show();
    } else {
        banner->hide();
    }
}

}  // namespace

void AdsManagerBanner::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    C_DataBanner.readFields(fields);
}

void AdsManagerBanner::onCreate() {
    engine::Engine::current().keepAcrossLoads(gameObject());
}

// With a bottom margin of 150, iPinchNum 1 and scale 1.5, the pinch is 50 and the 100 beyond it
// grows to 150, so the result is 200. Just the margin on the slot's own edge is kept; the opposite
// one comes out as 0, and so does a zero or negative one.
AdsManagerBanner::Margins AdsManagerBanner::scaledMargins(const BannerData& data, float scale) {
    float bottom = static_cast<float>(data.iMarginBottom);
    float top = static_cast<float>(data.iMarginTop);
    if (scale != 1.0f) {
        // Only the part of a margin beyond the pinch grows with the screen.
        const float pinch = pinchUnit * static_cast<float>(data.iPinchNum);
        auto grow = [&](float m) { return m > 0 ? m + ((m - pinch) * scale - (m - pinch)) : m; };
        bottom = grow(bottom);
        top = grow(top);
    }
    const bool atTop = data.E_AdsPosH == AdsDataClass::enumAdsPosH::TOP;
    return Margins{bottom > 0 && !atTop ? bottom : 0.0f, top > 0 && atTop ? top : 0.0f};
}

void AdsManagerBanner::AwakeBanner(const AdsDataClass::AdsDeviceInfo& device) {
    // A second pass would make another set of banner objects, so later calls are ignored, whatever
    // device facts they bring.
    if (awake_) return;
    awake_ = true;
    // Must be stored before the Prepara calls, because baseSetup takes the scale and the width
    // from here.
    device_ = device;
    BannerData& d = C_DataBanner;
    d.NendApiKey = d.NendApiKey_Android;
    d.NendSpotId = d.NendSpotId_Android;
    d.ZucksMediaID = d.ZucksMediaID_Android;
    d.AdfuriAppID = d.AdfuriAppID_Android;

    // A spot id of 0 counts as missing, like an empty key or template path.
    if (!d.goNend.empty() && !d.NendApiKey.empty() && d.NendSpotId != 0) {
        NendPrepara();
    } else {
        leaveOut(d.bPreparaNend, d.iRateNend, d.bUseNend);
    }
    if (!d.goZucks.empty() && !d.ZucksMediaID.empty()) {
        ZucksPrepara();
    } else {
        leaveOut(d.bPreparaZucks, d.iRateZucks, d.bUseZucks);
    }
    if (d.goAdfuri) {
        AdfuriPrepara();
    } else {
        leaveOut(d.bPreparaAdfuri, d.iRateAdfuri, d.bUseAdfuri);
    }
}

BannerAdSetup AdsManagerBanner::baseSetup(std::string network, SizeDp size, bool withMargins) const {
    const BannerData& d = C_DataBanner;
    BannerAdSetup setup;
    setup.network = std::move(network);
    setup.widthDp = size.width;
    setup.heightDp = size.height;
    if (withMargins) {
        const Margins margins = scaledMargins(d, device_.fScale);
        setup.marginBottom = margins.bottom;
        setup.marginTop = margins.top;
    }
    const bool atTop = d.E_AdsPosH == AdsDataClass::enumAdsPosH::TOP;
    setup.gravity = (atTop ? BannerAd::gravityTop : BannerAd::gravityBottom) |
                    BannerAd::gravityCenterHorizontal;
    // On a screen 320 dp wide, one dp is 640 / 320 = 2 canvas units. A width of 0 would divide by
    // zero, so the setup then keeps its default ratio.
    if (device_.iWidthDp > 0)
        setup.canvasPerDp = canvasWidth / static_cast<float>(device_.iWidthDp);
    return setup;
}

// Null tells the Prepara methods to leave the network out. An object without a BannerAd is
// destroyed before that, so no stray child stays under the slot.
BannerAd* AdsManagerBanner::createBanner(const std::string& templatePath) const {
    engine::GameObject* object = engine::Engine::current().instantiate(templatePath, gameObject());
    if (object == nullptr) return nullptr;
    auto* banner = object->getComponent<BannerAd>();
    if (banner == nullptr) {
        engine::logWarning("banner template ", templatePath, " has no banner component");
        engine::Engine::current().destroy(object);
    }
    return banner;
}

void AdsManagerBanner::NendPrepara() {
    BannerData& d = C_DataBanner;
    BannerAd* banner = createBanner(d.goNend);
    if (banner == nullptr) {
        leaveOut(d.bPreparaNend, d.iRateNend, d.bUseNend);
        return;
    }
    BannerAdSetup setup = baseSetup("Nend", nendSize(d.E_BannerType), true);
    setup.idAndroid = d.NendApiKey_Android;
    setup.idIOS = d.NendApiKey_iOS;
    setup.spotAndroid = d.NendSpotId_Android;
    setup.spotIOS = d.NendSpotId_iOS;
    setup.adjustSize = d.bAdjust;
    banner->setUp(setup);
    d.gcNend = banner;
    d.bPreparaNend = true;
    // Prepared and in use are separate: with weight 0 the banner exists but takes no turns.
    // setShow tests the prepared flag, so it can still bring this banner up, for example as the
    // rectangle shown for Adfurikun.
    d.bUseNend = d.iRateNend > 0;
}

void AdsManagerBanner::ZucksPrepara() {
    BannerData& d = C_DataBanner;
    BannerAd* banner = createBanner(d.goZucks);
    if (banner == nullptr) {
        leaveOut(d.bPreparaZucks, d.iRateZucks, d.bUseZucks);
        return;
    }
    BannerAdSetup setup = baseSetup("Zucks", zucksSize(d.E_BannerType), true);
    setup.idAndroid = d.ZucksMediaID;
    setup.idIOS = d.ZucksMediaID_iOS;
    banner->setUp(setup);
    d.gcZucks = banner;
    d.bPreparaZucks = true;
    d.bUseZucks = d.iRateZucks > 0;
}

void AdsManagerBanner::AdfuriPrepara() {
    BannerData& d = C_DataBanner;
    // No template is instantiated here: goAdfuri is an object that already exists, so it is not
    // destroyed when it lacks the component.
    BannerAd* banner = d.goAdfuri ? d.goAdfuri->getComponent<BannerAd>() : nullptr;
    if (banner == nullptr) {
        leaveOut(d.bPreparaAdfuri, d.iRateAdfuri, d.bUseAdfuri);
        return;
    }
    // Adfurikun's banner has Zucks's sizes and places itself without margins.
    BannerAdSetup setup = baseSetup("Adfuri", zucksSize(d.E_BannerType), false);
    setup.idAndroid = d.AdfuriAppID_Android;
    setup.idIOS = d.AdfuriAppID_iOS;
    banner->setUp(setup);
    d.auAdfuri = banner;
    d.bPreparaAdfuri = true;
    d.bUseAdfuri = d.iRateAdfuri >= 1;
}

void AdsManagerBanner::pick(const char* network, int& count) {
    C_DataBanner.strNowAdn = network;
    ++count;
}

// Fallback for a draw that lands on no usable network. With none in use strNowAdn keeps its value,
// which setDispersion has just copied to strPrevAdn, so setShowExec sees no change and shows
// nothing.
void AdsManagerBanner::pickFirstInUse() {
    BannerData& d = C_DataBanner;
    if (d.bUseNend) {
        d.strNowAdn = "Nend";
    } else if (d.bUseAdfuri) {
        d.strNowAdn = "Adfuri";
    } else if (d.bUseZucks) {
        d.strNowAdn = "Zucks";
    }
    d.iDispNumNend = d.iDispNumZucks = d.iDispNumAdfuri = 0;
}

void AdsManagerBanner::setDispersion() {
    // A direct call may come while a delayed one is pending; without the cancel, two chains of
    // draws would run side by side.
    cancelInvoke("setDispersion");
    BannerData& d = C_DataBanner;
    const int nend = d.iRateNend, zucks = d.iRateZucks, adfuri = d.iRateAdfuri;
    int rem = (nend + zucks + adfuri) - (d.iDispNumNend + d.iDispNumZucks + d.iDispNumAdfuri);
    if (rem < 1) {
        d.iDispNumNend = d.iDispNumZucks = d.iDispNumAdfuri = 0;
        rem = nend + zucks + adfuri;
    }
    // Has to happen before the draw overwrites strNowAdn, since setShowExec compares the two
    // names.
    d.strPrevAdn = d.strNowAdn;
    if (!bFirstShown && d.bUseNend) {
        // The very first banner of the run is Nend's, when Nend takes part.
        bFirstShown = true;
        pick("Nend", d.iDispNumNend);
    } else {
        // A network owns as many numbers as it has turns left, in the order Nend, Adfuri, Zucks.
        // With weights 2, 1 and 1 at the start of a cycle, 1 and 2 mean Nend, 3 Adfuri and 4
        // Zucks. After one Nend turn rem is 3 and only 1 still means Nend.
        const int r = engine::Engine::current().random().range(1, rem + 1);
        const int nendLeft = nend - d.iDispNumNend;
        const int adfuriLeft = adfuri - d.iDispNumAdfuri;
        if (r <= nendLeft && d.bUseNend) {
            pick("Nend", d.iDispNumNend);
        } else if (r <= nendLeft + adfuriLeft) {
            pick("Adfuri", d.iDispNumAdfuri);
        } else if (r <= rem && d.bUseZucks) {
            pick("Zucks", d.iDispNumZucks);
        } else {
            pickFirstInUse();
        }
    }
    setShowExec();
    invoke("setDispersion", d.fSwitchTime);
}

void AdsManagerBanner::setShowExec() {
    const BannerData& d = C_DataBanner;
    // Drawing the same network again leaves its banner up untouched.
    if (d.strNowAdn == d.strPrevAdn) return;
    if (!d.strPrevAdn.empty()) {
        if (d.bUseNend) setShow("Nend", false);
        if (d.bUseZucks) setShow("Zucks", false);
        if (d.bUseAdfuri) setShow("Adfuri", false);
    }
    // Showing must come last: on a rectangle slot, hiding Adfuri hides Nend's banner, which may be
    // the very one wanted now.
    setShow(d.strNowAdn, true);
}

// A name other than the three, the empty one included, acts on the whole slot: hiding goes through
// setHide and so stops the rotation, showing takes the first prepared banner.
void AdsManagerBanner::setShow(std::string_view network, bool show) {
    const BannerData& d = C_DataBanner;
    if (network == "Nend") {
        if (d.bPreparaNend) showOrHide(d.gcNend, show);
    } else if (network == "Zucks") {
        if (d.bPreparaZucks) showOrHide(d.gcZucks, show);
    } else if (network == "Adfuri") {
        if (!d.bPreparaAdfuri) return;
        // The Adfurikun banner has no rectangle size; Nend's rectangle stands in.
        if (d.E_BannerType == BannerType::Rectangle) {
            setShow("Nend", show);
        } else {
            showOrHide(d.auAdfuri, show);
        }
    } else if (!show) {
        setHide();
    } else {
        showFirstPrepared();
    }
}

void AdsManagerBanner::showFirstPrepared() {
    const BannerData& d = C_DataBanner;
    if (d.bPreparaNend) {
        showOrHide(d.gcNend, true);
    } else if (d.bPreparaZucks) {
        showOrHide(d.gcZucks, true);
    } else if (d.bPreparaAdfuri) {
        showOrHide(d.auAdfuri, true);
    }
}

// Goes by the prepared flags, not the in-use ones, because setShow can bring up a banner of weight
// 0. The turn counters are kept, so the cycle later resumes where it stopped.
void AdsManagerBanner::setHide() {
    cancelInvoke("setDispersion");
    BannerData& d = C_DataBanner;
    if (d.bPreparaNend) showOrHide(d.gcNend, false);
    if (d.bPreparaZucks) showOrHide(d.gcZucks, false);
    if (d.bPreparaAdfuri) showOrHide(d.auAdfuri, false);
    // If the names stayed, a later draw of the same network would look unchanged to setShowExec
    // and its banner would stay hidden.
    d.strNowAdn.clear();
    d.strPrevAdn.clear();
}

// Asks the banners themselves instead of strNowAdn, so one shown directly through setShow counts
// too.
bool AdsManagerBanner::isShowing() const {
    const BannerData& d = C_DataBanner;
    for (const engine::Ref<BannerAd>* banner : {&d.gcNend, &d.gcZucks, &d.auAdfuri}) {
        if (*banner && (*banner)->isShowing()) return true;
    }
    return false;
}
