/*
 * Carries an interstitial request from the call to the ad. AwakeInters settles which networks are
 * in use, so it has to run before requests are made. setDispersion hands a request to choose,
 * which counts it, draws a network and starts scSetShow; that routine waits, then lets showOn
 * bring up the ad or goes back to choose for a redraw. bOnDisp marks a request as under way from
 * choose until the wait is over, and requests reaching choose in between are dropped. The iDispNum
 * counters hold the turns used up in the current cycle.
 */
#include "ads/AdsManagerInters.h"

#include "ads/AdsViewSeting.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

// Calls by name depend on these strings. The three Nend methods have empty bodies, so of these
// only the Adfurikun close has an effect.
NC_METHODS(AdsManagerInters,
           engine::method("AdfurikunIntersAdClose", &AdsManagerInters::AdfurikunIntersAdClose),
           engine::method("OnFinishLoadInterstitialAdNend",
                          &AdsManagerInters::OnFinishLoadInterstitialAdNend),
           engine::method("OnShowInterstitialAdNend", &AdsManagerInters::OnShowInterstitialAdNend),
           engine::method("OnClickInterstitialAdNend", &AdsManagerInters::OnClickInterstitialAdNend))
NC_REGISTER_COMPONENT(AdsManagerInters)

namespace {

using IntersData = AdsDataClass::AdsDataInters;

constexpr float callerDefaultDelay = 9999;
constexpr const char* blockerParent = "UI Root/Camera";

const char* pick(int& count, const char* network) {
    ++count;
    return network;
}

void leaveOut(bool& inUse, int& rate) {
    inUse = false;
    rate = 0;
}

}  // namespace

void AdsManagerInters::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    C_DataInters.readFields(fields);
}

void AdsManagerInters::onCreate() { engine::Engine::current().keepAcrossLoads(gameObject()); }

void AdsManagerInters::AwakeInters() {
    // Running the setup twice would create a second object for each usable network.
    if (awake_) return;
    awake_ = true;
    IntersData& d = C_DataInters;
    d.NendApiKey = d.NendApiKey_Android;
    d.NendSpotId = d.NendSpotId_Android;
    d.ZucksMediaID = d.ZucksMediaID_Android;
    d.ImMediaId = d.ImMediaId_Android;
    d.ImSpotId = d.ImSpotId_Android;
    d.AdfuriAppID = d.AdfuriAppID_Android;

    // The Nend spot id is text here, so a missing one is empty, not 0 as in the banner slot.
    if (!d.goNend.empty() && !d.NendApiKey.empty() && !d.NendSpotId.empty()) {
        NendPrepara();
    } else {
        leaveOut(d.bUseNend, d.iRateNend);
    }
    if (!d.goZucks.empty() && !d.ZucksMediaID.empty()) {
        ZucksPrepara();
    } else {
        leaveOut(d.bUseZucks, d.iRateZucks);
    }
    // Empty ids can show nothing, so they count as missing.
    if (!d.ImPublisherId.empty() && !d.ImMediaId.empty() && !d.ImSpotId.empty()) {
        ImPrepara();
    } else {
        leaveOut(d.bUseIm, d.iRateIm);
    }
    // A missing Adfurikun weighs nothing, or draws would keep landing on it.
    if (!d.goAdfuri.empty() && !d.AdfuriAppID.empty()) {
        AdfuriPrepara();
    } else {
        leaveOut(d.bUseAdfuri, d.iRateAdfuri);
    }
}

// Returns null when nothing usable could be made, and the Prepara methods then leave the network
// out. An object without the component is destroyed, so it does not linger under the controller.
InterstitialAd* AdsManagerInters::createNetwork(const std::string& templatePath, const char* name,
                                                const InterstitialAdSetup& setup) {
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject* object = engine.instantiate(templatePath, gameObject());
    if (object == nullptr) return nullptr;
    object->setName(name);
    auto* network = object->getComponent<InterstitialAd>();
    if (network == nullptr) {
        engine::logWarning("interstitial template ", templatePath, " has no interstitial component");
        engine.destroy(object);
        return nullptr;
    }
    network->setUp(setup);
    return network;
}

void AdsManagerInters::NendPrepara() {
    IntersData& d = C_DataInters;
    InterstitialAdSetup setup{"Nend", "", d.NendApiKey_Android, d.NendApiKey_iOS,
                              d.NendSpotId_Android, d.NendSpotId_iOS, gameObject()};
    d.gcNend = createNetwork(d.goNend, "NendAdInterstitial", setup);
    if (!d.gcNend) {
        leaveOut(d.bUseNend, d.iRateNend);
        return;
    }
    // In use even with weight 0: such a network gets no turns in a weighted draw, but draw can
    // fall back on it when the weights add up to nothing.
    d.bUseNend = true;
}

void AdsManagerInters::ZucksPrepara() {
    IntersData& d = C_DataInters;
    InterstitialAdSetup setup{"Zucks", "", d.ZucksMediaID, d.ZucksMediaID_iOS, "", "", {}};
    d.gcZucks = createNetwork(d.goZucks, "ZucksAdInters", setup);
    if (!d.gcZucks) {
        leaveOut(d.bUseZucks, d.iRateZucks);
        return;
    }
    d.bUseZucks = true;
}

void AdsManagerInters::ImPrepara() {
    IntersData& d = C_DataInters;
    InterstitialAdSetup setup{"imobile", d.ImPublisherId, d.ImMediaId, d.ImMediaId_iOS,
                              d.ImSpotId, d.ImSpotId_iOS, {}};
    d.gcIm = d.goIm.empty() ? nullptr : createNetwork(d.goIm, "ImobileAdInters", setup);
    if (!d.gcIm) {
        leaveOut(d.bUseIm, d.iRateIm);
        return;
    }
    d.bUseIm = true;
}

void AdsManagerInters::AdfuriPrepara() {
    IntersData& d = C_DataInters;
    InterstitialAdSetup setup{"Adfuri", "", d.AdfuriAppID_Android, d.AdfuriAppID_iOS, "", "", {}};
    d.auAdfuri = createNetwork(d.goAdfuri, "AdfurikunUtility", setup);
    if (!d.auAdfuri) {
        leaveOut(d.bUseAdfuri, d.iRateAdfuri);
        return;
    }
    // Stricter than the other three: with weight 0 Adfurikun is out of use altogether, so showOn
    // refuses it even when setShow names it.
    d.bUseAdfuri = d.iRateAdfuri > 0;
}

bool AdsManagerInters::anyInUse() const {
    const IntersData& d = C_DataInters;
    return d.bUseNend || d.bUseIm || d.bUseZucks || d.bUseAdfuri;
}

// A network out of use weighs 0 whatever its rate says, and so does an unknown name.
int AdsManagerInters::weightInUse(std::string_view network) const {
    const IntersData& d = C_DataInters;
    if (network == "Nend") return d.bUseNend ? d.iRateNend : 0;
    if (network == "imobile") return d.bUseIm ? d.iRateIm : 0;
    if (network == "Adfuri") return d.bUseAdfuri ? d.iRateAdfuri : 0;
    if (network == "Zucks") return d.bUseZucks ? d.iRateZucks : 0;
    return 0;
}

void AdsManagerInters::setDispersion(bool countFrequency, float delay) {
    choose(countFrequency, delay, false);
}

void AdsManagerInters::choose(bool countFrequency, float delay, bool redraw) {
    IntersData& d = C_DataInters;
    // A request dropped here is not counted towards iFrequency either.
    if (d.bOnDisp || !anyInUse()) return;
    d.bOnDisp = true;
    if (countFrequency) {
        ++d.iCountFrequency;
        // With iFrequency 3 the first two counted requests end here, and the third resets the
        // count and goes on. With 0 or 1 no counted request is held back. Uncounted requests skip
        // this block and leave the count as it is.
        if (d.iCountFrequency < d.iFrequency) {
            d.bOnDisp = false;
            return;
        }
        d.iCountFrequency = 0;
    }
    if (delay == callerDefaultDelay) delay = d.fInterval;
    const char* network = draw();
    if (network == nullptr) {
        // The mark must be taken back on this path, since no routine will do it; otherwise later
        // requests would be dropped.
        d.bOnDisp = false;
        return;
    }
    startRoutine(scSetShow(network, delay, redraw));
}

// Only networks in use take part, so a draw never lands on one that cannot show.
const char* AdsManagerInters::draw() {
    IntersData& d = C_DataInters;
    const int nend = weightInUse("Nend"), im = weightInUse("imobile");
    const int adfuri = weightInUse("Adfuri"), zucks = weightInUse("Zucks");
    const int total = nend + im + adfuri + zucks;
    // Turns left in the cycle. The fallback below also counts a turn, so with weights of 0 this
    // becomes -1 on the next draw and the counters are cleared again.
    int rem = total - (d.iDispNumNend + d.iDispNumIm + d.iDispNumAdfuri + d.iDispNumZucks);
    if (rem < 1) {
        d.iDispNumNend = d.iDispNumIm = d.iDispNumAdfuri = d.iDispNumZucks = 0;
        rem = total;
    }
    const int r = engine::Engine::current().random().range(1, rem + 1);
    const int nendLeft = nend - d.iDispNumNend;
    const int imLeft = im - d.iDispNumIm;
    const int adfuriLeft = adfuri - d.iDispNumAdfuri;
    // The numbers are shared out in the order Nend, imobile, Adfuri, Zucks. With weights 3, 1, 0
    // and 2 at the start of a cycle, 1 to 3 mean Nend, 4 imobile, and 5 and 6 Zucks. After two
    // Nend turns rem is 4: 1 means Nend, 2 imobile, 3 and 4 Zucks.
    if (r <= nendLeft) return pick(d.iDispNumNend, "Nend");
    if (r <= nendLeft + imLeft) return pick(d.iDispNumIm, "imobile");
    if (r <= nendLeft + imLeft + adfuriLeft) return pick(d.iDispNumAdfuri, "Adfuri");
    if (r <= rem) return pick(d.iDispNumZucks, "Zucks");
    // Every weight is 0: the first network in use.
    if (d.bUseNend) return pick(d.iDispNumNend, "Nend");
    if (d.bUseAdfuri) return pick(d.iDispNumAdfuri, "Adfuri");
    if (d.bUseIm) return pick(d.iDispNumIm, "imobile");
    if (d.bUseZucks) return pick(d.iDispNumZucks, "Zucks");
    return nullptr;
}

void AdsManagerInters::setShow(std::string_view network, float delay) {
    // An unknown name has to stop here: showOn would refuse it, and scSetShow would then draw
    // another network in its place. A valid one skips the frequency count and the draw, and its
    // delay is used as given.
    if (network != "Nend" && network != "Zucks" && network != "imobile" && network != "Adfuri") return;
    startRoutine(scSetShow(std::string(network), delay, false));
}

// The name is taken as a string by value because the routine outlives its caller: a view could
// point to text that is gone after the wait.
engine::Routine AdsManagerInters::scSetShow(std::string network, float delay, bool redraw) {
    co_await engine::waitSeconds(delay);
    // Must be cleared before the redraw below, or choose would take this request for one still
    // under way and return at once.
    C_DataInters.bOnDisp = false;
    if (showOn(network)) co_return;
    if (redraw) {
        engine::logDebug("interstitial: the redraw found no network that can show; dropped");
        co_return;
    }
    // The retry is not counted, waits 0 seconds and carries the redraw mark, so a second failure
    // ends the request instead of looping.
    choose(false, 0, true);
}

// False means that the network is out of use or has no object, and nothing has been shown;
// scSetShow relies on that to decide on a redraw.
bool AdsManagerInters::showOn(std::string_view network) {
    IntersData& d = C_DataInters;
    if (network == "Nend" && d.bUseNend && d.gcNend) {
        d.gcNend->show(d.NendSpotId, gameObject());
    } else if (network == "imobile" && d.bUseIm && d.gcIm) {
        d.gcIm->show(d.ImSpotId, gameObject());
    } else if (network == "Adfuri" && d.bUseAdfuri && d.auAdfuri) {
        d.auAdfuri->show("0", gameObject());
        raiseTouchBlocker();
    } else if (network == "Zucks" && d.bUseZucks && d.gcZucks) {
        // This trip to the background is the game's own: no resume ad after it.
        if (AdsViewSeting* view = AdsViewSeting::Instance()) view->bVideoShown = true;
        d.gcZucks->show(d.ZucksMediaID, gameObject());
    } else {
        return false;
    }
    return true;
}

// The blocker lives in the scene it was made in; after a scene change it is
// made again under the new scene's camera.
void AdsManagerInters::raiseTouchBlocker() {
    if (goTouchBlocker) {
        goTouchBlocker->setActive(true);
        return;
    }
    // Without a collider template the ad is shown with no blocker over the game.
    if (C_DataInters.goDummyCollider.empty()) return;
    engine::Engine& engine = engine::Engine::current();
    goTouchBlocker = engine.instantiate(C_DataInters.goDummyCollider, engine.findPath(blockerParent));
}

// The blocker is switched off, not destroyed, so raiseTouchBlocker can switch the same object on
// again for the next ad.
void AdsManagerInters::AdfurikunIntersAdClose() {
    if (goTouchBlocker) goTouchBlocker->setActive(false);
}
