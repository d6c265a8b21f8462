// How the simulated ad networks behave: whether the device is online, and per network the share
// of requests that fill, the seconds a load takes and a script of outcomes that is used up
// before the fill rate is drawn (tests replay exact sequences with it).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vo {

enum class SimOutcome {
    Fill,    // the ad loads (and a video plays to its end when watched)
    NoFill,  // the network has no ad for this request
    Error,   // the request fails with an error code
    Broken,  // the ad loads, but a video stops half-way with an error
    Throw,   // the client library raises an error inside the call (AdMob only)
};

std::string_view SimOutcomeName(SimOutcome o);

struct SimNetworkBehaviour {
    std::string name;
    double fillRate = 1;   // 0..1
    double latency = 0.5;  // seconds from a request to its answer
    std::deque<SimOutcome> script;
};

struct SimAdsConfig {
    bool reachable = true;
    uint64_t seed = 1;
    double closeDelay = 2;    // seconds before an interstitial's close button appears
    double videoSeconds = 5;  // length of a rewarded video
    SimNetworkBehaviour admob{"AdMob"}, facebook{"Facebook"}, chartboost{"Chartboost"},
        applovin{"AppLovin"};
};

// Reads the "simulation" object of the ad settings. Anything of the wrong shape keeps its default
// and adds one sentence to `problems`.
SimAdsConfig ParseSimAdsConfig(const nlohmann::json& simulation,
                               std::vector<std::string>& problems);
// The same from the ad settings file (its "simulation" object); a missing or unreadable file
// gives the defaults and a sentence in `problems`.
SimAdsConfig LoadSimAdsConfig(const std::filesystem::path& file,
                              std::vector<std::string>& problems);

}  // namespace vo
