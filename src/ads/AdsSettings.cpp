/*
 * Turns the account JSON into the fields of GameCodes in one pass. LoadAdsSettings fetches the
 * text and hands it to ApplyAdsSettings, which reads the on/off flags, checks each network's ids
 * against their shapes, and then fills in links, share texts, the rating interval and the test
 * devices. Unusable JSON does not stop the pass: the account is then an empty object, so its keys
 * count as missing, networks that were on go off, and AppLinks supplies the links.
 */
#include "ads/AdsSettings.h"

#include <cctype>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/GameCodes.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/AppLinks.h"

namespace vo {

namespace {

// A rating prompt every million levels is as good as never.
constexpr long long kMostRateEvery = 1000000;

// An empty text does not count as digits, which is why "_5" and "5_" both fail as placement ids.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool AdmobShape(std::string_view s, char separator) {
    constexpr std::string_view kPrefix = "ca-app-pub-";
    if (s.substr(0, kPrefix.size()) != kPrefix) return false;
    s.remove_prefix(kPrefix.size());
    // 27 is 16 digits, the separator and 10 digits. The size is tested first because s[16] and
    // substr(17) need a text that long; on a shorter one substr would throw.
    return s.size() == 27 && AllDigits(s.substr(0, 16)) && s[16] == separator &&
           AllDigits(s.substr(17));
}

// One network's settings: a value of the wrong shape or missing switches it off.
struct NetworkCheck {
    const char* network;
    // Points at the flag inside GameCodes, so clearing it through this pointer switches the
    // network off there.
    bool* enabled;
    std::string problem;  // the first one only: one line per network
    void Fail(const std::string& why) {
        if (problem.empty()) problem = why;
    }
};

std::string ReadFile(const World& world, const std::string& path, bool& found) {
    // The resources are asked first; the file under dataDir is read only when they have no text
    // for the path.
    if (auto text = world.resources.LoadText(path)) {
        found = true;
        return *text;
    }
    const std::optional<std::string> text = ReadWholeFile(world.resources.dataDir / path);
    found = text.has_value();
    return text.value_or("");
}

}  // namespace

bool IsAdmobAppId(std::string_view s) {
    return AdmobShape(s, '~');
}

bool IsAdmobUnitId(std::string_view s) {
    return AdmobShape(s, '/');
}

// Splits at the first underscore, so "12_34" passes, while "1_2_3" fails because its second part,
// "2_3", is not all digits.
bool IsPlacementId(std::string_view s) {
    const size_t u = s.find('_');
    return u != std::string_view::npos && AllDigits(s.substr(0, u)) && AllDigits(s.substr(u + 1));
}

bool IsHex(std::string_view s, size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool IsWebLink(std::string_view s) {
    for (std::string_view scheme : {"https://", "http://"})
        if (s.substr(0, scheme.size()) == scheme) {
            const std::string_view rest = s.substr(scheme.size());
            if (rest.empty() || rest.front() == '/') return false;
            for (char c : rest)
                if (std::isspace(static_cast<unsigned char>(c)) ||
                    std::iscntrl(static_cast<unsigned char>(c)))
                    return false;
            return true;
        }
    return false;
}

void LoadAdsSettings(GameCodes& codes) {
    bool found = false;
    const std::string text = ReadFile(codes.world(), codes.settingsPath, found);
    if (!found) {
        // An empty text stands for a missing file, so a file that exists but is empty is logged as
        // missing too.
        ApplyAdsSettings(codes, "", codes.settingsPath);
        return;
    }
    ApplyAdsSettings(codes, text, codes.settingsPath);
}

void ApplyAdsSettings(GameCodes& codes, const std::string& text, const std::string& source) {
    World& world = codes.world();
    // The last argument turns exceptions off: malformed JSON gives a discarded value, which is
    // tested below.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json account = nlohmann::json::object();
    // Tested before the parse result, because an empty text is discarded as well and would
    // otherwise get the message about a JSON object.
    if (text.empty()) {
        Debug::Log("Ads: " + source + " is missing; the ad networks are switched off");
    } else if (root.is_discarded() || !root.is_object()) {
        Debug::Log("Ads: " + source + " is not a JSON object; the ad networks are switched off");
    } else if (root.contains("account") && root.at("account").is_object()) {
        account = root.at("account");
    } else {
        Debug::Log("Ads: " + source + " has no \"account\" object");
    }

    // Writes to out only when the key holds a string, so on false the caller's earlier value is
    // still there.
    auto text_of = [&](const char* key, std::string& out) -> bool {
        if (!account.contains(key) || !account.at(key).is_string()) return false;
        out = account.at(key).get<std::string>();
        return true;
    };
    // The signature is hidden from every log line before anything could mention it.
    if (text_of("AppSignature", codes.AppSignature)) world.log.AddSecret(codes.AppSignature);

    // A flag that is missing or not a boolean keeps the value codes already had.
    auto flag = [&](const char* key, bool& out) {
        if (account.contains(key) && account.at(key).is_boolean())
            out = account.at(key).get<bool>();
    };
    flag("enableAdmob", codes.enableAdmob);
    flag("enableFB", codes.enableFB);
    flag("enableCB", codes.enableCB);
    flag("enableApplovin", codes.enableApplovin);
    flag("showRewardedVideo", codes.showRewardedVideo);

    NetworkCheck admob{"AdMob", &codes.enableAdmob, {}};
    NetworkCheck fb{"Facebook Audience Network", &codes.enableFB, {}};
    NetworkCheck cb{"Chartboost", &codes.enableCB, {}};
    // Records a missing or misshapen id in the network's check but switches nothing off yet. A
    // misshapen value is also cleared, while a missing one leaves the field as it was.
    auto need = [&](NetworkCheck& n, const char* key, std::string& out,
                    bool (*ok)(std::string_view), const char* shape) {
        if (!text_of(key, out)) {
            n.Fail(std::string(key) + " is missing");
        } else if (!ok(out)) {
            n.Fail(std::string(key) + " is not " + shape);
            out.clear();
        }
    };
    need(admob, "AdmobAppId", codes.AdmobAppId, IsAdmobAppId,
         "an AdMob app id (ca-app-pub-<16 digits>~<10 digits>)");
    const char* unit = "an AdMob ad unit id (ca-app-pub-<16 digits>/<10 digits>)";
    need(admob, "AdmobInGameBanner", codes.AdmobInGameBanner, IsAdmobUnitId, unit);
    need(admob, "AdmobInGameInterstitial", codes.AdmobInGameInterstitial, IsAdmobUnitId, unit);
    need(admob, "AdmobRewardedVideo", codes.AdmobRewardedVideo, IsAdmobUnitId, unit);
    const char* placement = "a placement id (<digits>_<digits>)";
    need(fb, "FBMainMenuInterstitial", codes.FBMainMenuInterstitial, IsPlacementId, placement);
    need(fb, "FBInGameBanner", codes.FBInGameBanner, IsPlacementId, placement);
    need(fb, "FBInGameInterstitial", codes.FBInGameInterstitial, IsPlacementId, placement);
    need(fb, "FBRewardVideo", codes.FBRewardVideo, IsPlacementId, placement);
    // IsHex also needs a length, so a lambda fixes it at 24; having no captures, it still converts
    // to the plain function pointer that need takes.
    need(
        cb, "AppID", codes.AppID, [](std::string_view s) { return IsHex(s, 24); },
        "24 hexadecimal characters");
    // The signature is read a second time here, only to check its shape. A misshapen one is
    // cleared, but the log has already been given it as a secret.
    need(
        cb, "AppSignature", codes.AppSignature, [](std::string_view s) { return IsHex(s, 40); },
        "40 hexadecimal characters");
    // One bad id is enough: with enableFB true and FBInGameBanner set to "12", the whole network
    // goes off and the line names that key. A network that was already off gets no line, whatever
    // its ids look like.
    for (NetworkCheck* n : {&admob, &fb, &cb})
        if (*n->enabled && !n->problem.empty()) {
            *n->enabled = false;
            Debug::Log(std::string("Ads: ") + n->network + " is switched off: " + n->problem +
                       " in " + source);
        }

    // The links and share texts live with the other account links; an entry here overrides one.
    const AppLinks links = AppLinks::Load(world);
    if (!text_of("ShareUrl", codes.ShareUrl)) codes.ShareUrl = links.ShareUrl;
    if (!text_of("ShareText", codes.ShareText)) codes.ShareText = links.ShareText;
    // Links are opened on the device: only web links, anything else is left empty.
    for (auto [key, out, fallback] : {std::tuple<const char*, std::string*, const std::string*>{
                                          "moreApps", &codes.moreApps, &links.moreApps},
                                      {"RateUrl", &codes.RateUrl, &links.RateUrl}}) {
        // The fallback from AppLinks goes through the same tests as an entry of this file, so a
        // link that is not a web link is cleared whichever of the two it came from.
        if (!text_of(key, *out)) *out = *fallback;
        if (out->empty()) {
            Debug::Log(std::string("Ads: ") + key + " is missing in the account settings");
        } else if (!IsWebLink(*out)) {
            Debug::Log(std::string("Ads: ") + key +
                       " is not an http or https link; it is left out");
            out->clear();
        }
    }
    if (account.contains("showRateEvery")) {
        // 0 and 1000000 are both accepted. 5.0 is refused although it is whole, because the JSON
        // library holds it as a floating-point number, and so is "5" in quotes.
        const nlohmann::json& v = account.at("showRateEvery");
        // Read wide before the bound, so 2^40 is refused rather than cut to an int.
        if (v.is_number_integer() && v.get<long long>() >= 0 &&
            v.get<long long>() <= kMostRateEvery)
            codes.showRateEvery = v.get<int>();
        else
            Debug::Log("Ads: showRateEvery must be a whole number from 0 to " +
                       std::to_string(kMostRateEvery) + "; it stays " +
                       std::to_string(codes.showRateEvery));
    }
    // Entries are added to what the list already holds rather than replacing it, and one that is
    // not a string is skipped without a log line.
    if (account.contains("testDevices") && account.at("testDevices").is_array())
        for (const nlohmann::json& d : account.at("testDevices"))
            if (d.is_string()) codes.testDevices.push_back(d.get<std::string>());
}

}  // namespace vo
