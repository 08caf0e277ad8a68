/*
 * Fills the ad records from two sources. The readFields methods copy scene data through
 * engine::Fields and report values out of range with fail. parseSettings turns the downloaded JSON
 * text into AdsSettingItem values, and readItem checks each object by way of the typed readers.
 * Those readers leave the default in place when a member is absent or null, and return false only
 * for a value of the wrong kind. No state is kept between calls.
 */
#include "ads/AdsDataClass.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace {

using Json = nlohmann::json;

template <class E>
void readEnum(engine::Fields& fields, std::string_view key, E& out, int last) {
    // The number is range-checked after the read, so `last` must be the enum's highest value and
    // the values must run from 0 without gaps.
    fields.read(key, out);
    const int value = static_cast<int>(out);
    if (value < 0 || value > last) fields.fail(key, engine::concat("expected 0 to ", last));
}

void readWeight(engine::Fields& fields, std::string_view key, int& out) {
    fields.read(key, out);
    // Scene weights out of range are reported here, whereas weights from the downloaded settings
    // pass through readInt, which limits them only to the range of int.
    if (out < 0 || out > AdsDataClass::maxWeight)
        fields.fail(key, engine::concat("a weight is 0 to ", AdsDataClass::maxWeight));
}

// Whole numbers beyond int saturate, so that a huge weight is clamped later
// instead of wrapping round.
bool readInt(const Json& item, const char* key, int& out) {
    // Absent and null both count as success and leave `out` as it was, so the item keeps its
    // default.
    if (!item.contains(key) || item[key].is_null()) return true;
    const Json& value = item[key];
    // The unsigned case comes first because the library also calls such a number an integer, and
    // one above the signed 64-bit range would not survive the int64 read below. For example,
    // 3000000000 becomes 2147483647.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        out = wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                  ? std::numeric_limits<int>::max()
                  : static_cast<int>(wide);
        return true;
    }
    // Floating-point numbers are refused even when they are whole: 5.0 fails where 5 passes.
    if (!value.is_number_integer()) return false;
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min()) {
        out = std::numeric_limits<int>::min();
    } else if (wide > std::numeric_limits<int>::max()) {
        out = std::numeric_limits<int>::max();
    } else {
        out = static_cast<int>(wide);
    }
    return true;
}

bool readDouble(const Json& item, const char* key, double& out) {
    if (!item.contains(key) || item[key].is_null()) return true;
    // Integers are accepted as well, so a switchTime written as 20 reads as 20.0.
    if (!item[key].is_number()) return false;
    out = item[key].get<double>();
    return true;
}

bool readString(const Json& item, const char* key, std::string& out) {
    if (!item.contains(key) || item[key].is_null()) return true;
    if (!item[key].is_string()) return false;
    out = item[key].get<std::string>();
    return true;
}

// Names the first member of the wrong kind; empty when the item is sound.
std::string readItem(const Json& item, AdsDataClass::AdsSettingItem& out) {
    // Building the array runs every reader in the order listed, so `out` is filled even past a
    // failure. The loop below then returns the first key that failed. A new member of
    // AdsSettingItem needs a row here or it keeps its default.
    const struct {
        const char* key;
        bool ok;
    } checks[] = {
        {"type", readString(item, "type", out.type)},
        {"number", readInt(item, "number", out.number)},
        {"switchTime", readDouble(item, "switchTime", out.switchTime)},
        {"rateNend", readInt(item, "rateNend", out.rateNend)},
        {"rateZucks", readInt(item, "rateZucks", out.rateZucks)},
        {"rateAdfuri", readInt(item, "rateAdfuri", out.rateAdfuri)},
        {"spareInt1", readInt(item, "spareInt1", out.spareInt1)},
        {"rateIm", readInt(item, "rateIm", out.rateIm)},
        {"spareInt2", readInt(item, "spareInt2", out.spareInt2)},
        {"frequency", readInt(item, "frequency", out.frequency)},
        {"interval", readDouble(item, "interval", out.interval)},
        {"spareText", readString(item, "spareText", out.spareText)},
        {"url", readString(item, "url", out.url)},
    };
    for (const auto& check : checks) {
        if (!check.ok) return check.key;
    }
    return {};
}

}  // namespace

// Ver and Setting are not read from scene data; only their Android and iOS variants are.
void AdsDataClass::AdsWWWInfo::readFields(engine::Fields& fields) {
    fields.read("bUseWWW", bUseWWW);
    fields.read("bModeDev", bModeDev);
    fields.read("fTimeOut", fTimeOut);
    if (fTimeOut <= 0) fields.fail("fTimeOut", "a time-out is above 0 seconds");
    fields.read("URL", URL);
    fields.read("Ver_Android", Ver_Android);
    fields.read("Ver_iOS", Ver_iOS);
    fields.read("Setting_Android", Setting_Android);
    fields.read("Setting_iOS", Setting_iOS);
}

// The display counts, the bPrepara and bUse flags and the current and previous network names are
// not scene data, so they keep their defaults here. So do the ids without a platform suffix.
void AdsDataClass::AdsDataBanner::readFields(engine::Fields& fields) {
    // BannerW is the highest banner type, so 0 to 2 pass. A type added after it must replace it as
    // the limit.
    readEnum(fields, "E_BannerType", E_BannerType, static_cast<int>(enumBannerType::BannerW));
    fields.read("iNumber", iNumber);
    fields.read("iPinchNum", iPinchNum);
    fields.read("fSwitchTime", fSwitchTime);
    if (fSwitchTime <= 0) fields.fail("fSwitchTime", "a rotation period is above 0 seconds");
    readWeight(fields, "iRateNend", iRateNend);
    readWeight(fields, "iRateZucks", iRateZucks);
    readWeight(fields, "iRateAdfuri", iRateAdfuri);
    fields.read("bAdjust", bAdjust);
    readEnum(fields, "E_AdsPosH", E_AdsPosH, static_cast<int>(enumAdsPosH::TOP));
    fields.read("iMarginBottom", iMarginBottom);
    fields.read("iMarginTop", iMarginTop);
    fields.read("goNend", goNend);
    fields.read("NendApiKey_Android", NendApiKey_Android);
    fields.read("NendSpotId_Android", NendSpotId_Android);
    fields.read("NendApiKey_iOS", NendApiKey_iOS);
    fields.read("NendSpotId_iOS", NendSpotId_iOS);
    fields.read("goZucks", goZucks);
    fields.read("ZucksMediaID_Android", ZucksMediaID_Android);
    fields.read("ZucksMediaID_iOS", ZucksMediaID_iOS);
    // This is a reference to an object, unlike goNend and goZucks, which are strings.
    fields.read("goAdfuri", goAdfuri);
    fields.read("AdfuriAppID_Android", AdfuriAppID_Android);
    fields.read("AdfuriAppID_iOS", AdfuriAppID_iOS);
}

void AdsDataClass::AdsDataInters::readFields(engine::Fields& fields) {
    fields.read("goDummyCollider", goDummyCollider);
    fields.read("iFrequency", iFrequency);
    if (iFrequency < 1) fields.fail("iFrequency", "a frequency is 1 or more");
    fields.read("fInterval", fInterval);
    // Written as a negation so that NaN is refused along with negative delays; 0 is allowed.
    if (!(fInterval >= 0)) fields.fail("fInterval", "a delay is 0 seconds or more");
    readWeight(fields, "iRateNend", iRateNend);
    readWeight(fields, "iRateIm", iRateIm);
    readWeight(fields, "iRateZucks", iRateZucks);
    readWeight(fields, "iRateAdfuri", iRateAdfuri);
    fields.read("goNend", goNend);
    fields.read("NendApiKey_Android", NendApiKey_Android);
    // The Nend spot ids are strings for the interstitial, while the banner record holds them as
    // int.
    fields.read("NendSpotId_Android", NendSpotId_Android);
    fields.read("NendApiKey_iOS", NendApiKey_iOS);
    fields.read("NendSpotId_iOS", NendSpotId_iOS);
    fields.read("goIm", goIm);
    fields.read("ImPublisherId", ImPublisherId);
    fields.read("ImMediaId_Android", ImMediaId_Android);
    fields.read("ImMediaId_iOS", ImMediaId_iOS);
    fields.read("ImSpotId_Android", ImSpotId_Android);
    fields.read("ImSpotId_iOS", ImSpotId_iOS);
    fields.read("goZucks", goZucks);
    fields.read("ZucksMediaID_Android", ZucksMediaID_Android);
    fields.read("ZucksMediaID_iOS", ZucksMediaID_iOS);
    fields.read("goAdfuri", goAdfuri);
    fields.read("AdfuriAppID_Android", AdfuriAppID_Android);
    fields.read("AdfuriAppID_iOS", AdfuriAppID_iOS);
}

std::optional<std::vector<AdsDataClass::AdsSettingItem>> AdsDataClass::parseSettings(
    std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        problem = "the settings are not JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        problem = "the settings are not an array";
        return std::nullopt;
    }
    std::vector<AdsSettingItem> items;
    items.reserve(doc.size());
    // The result is all or nothing, since one bad item drops the whole list. An empty array is
    // valid and gives an empty list, which differs from the nullopt of a failure.
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (!doc[i].is_object()) {
            problem = engine::concat("settings item ", i, " is not an object");
            return std::nullopt;
        }
        AdsSettingItem item;
        // The item is local to each pass, so values left by a failed read never reach the list. A
        // text value for rateNend in the first object gives: settings item 0: "rateNend" has the
        // wrong kind of value.
        if (const std::string wrong = readItem(doc[i], item); !wrong.empty()) {
            problem = engine::concat("settings item ", i, ": \"", wrong,
                                     "\" has the wrong kind of value");
            return std::nullopt;
        }
        items.push_back(std::move(item));
    }
    return items;
}
