/*
 * Turns the JSON settings of the simulated ad networks into a SimAdsConfig without letting bad
 * input stop the program. LoadSimAdsConfig reads the file and passes its "simulation" value to
 * ParseSimAdsConfig, which starts from the defaults and overwrites them field by field through
 * ReadNetwork and ReadNumber. Each field is judged alone, so one bad value costs only itself, and
 * the complaints gather in the caller's `problems` list.
 */
#include "platform/ads/SimAdsConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace vo {

namespace {

// Compares with the names from SimOutcomeName, so both directions share one spelling. The match is
// case-sensitive, and `out` is left alone when nothing matches.
bool ParseOutcome(std::string_view text, SimOutcome& out) {
    for (SimOutcome o : {SimOutcome::Fill, SimOutcome::NoFill, SimOutcome::Error,
                         SimOutcome::Broken, SimOutcome::Throw})
        if (text == SimOutcomeName(o)) {
            out = o;
            return true;
        }
    return false;
}

void ReadNumber(const nlohmann::json& obj, const char* key, double lo, double hi, double& out,
                const std::string& where, std::vector<std::string>& problems) {
    // A missing key is no problem: the default stays without a message.
    if (!obj.contains(key)) return;
    const nlohmann::json& v = obj.at(key);
    // The type is tested first because get<double> throws on a value such as a string. Both limits
    // are allowed, and a value outside them is refused, not clamped: a fillRate of 1.5 leaves the
    // default 1.
    if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
        problems.push_back(where + "." + key + " must be a number from " + std::to_string(lo) +
                           " to " + std::to_string(hi) + "; the default is used");
        return;
    }
    out = v.get<double>();
}

void ReadNetwork(const nlohmann::json& networks, const char* key, SimNetworkBehaviour& n,
                 std::vector<std::string>& problems) {
    if (!networks.contains(key)) return;
    const nlohmann::json& obj = networks.at(key);
    const std::string where = std::string("simulation.networks.") + key;
    if (!obj.is_object()) {
        problems.push_back(where + " must be an object; the defaults are used");
        return;
    }
    ReadNumber(obj, "fillRate", 0, 1, n.fillRate, where, problems);
    ReadNumber(obj, "latency", 0, 60, n.latency, where, problems);
    // A bad fillRate or latency does not stop the script from being read.
    if (!obj.contains("script")) return;
    const nlohmann::json& script = obj.at("script");
    if (!script.is_array()) {
        problems.push_back(where + ".script must be a list of outcomes");
        return;
    }
    // Good steps keep their order around bad ones: ["fill", "oops", "broken"] queues Fill and
    // Broken and adds one problem.
    for (const nlohmann::json& step : script) {
        SimOutcome o{};
        if (step.is_string() && ParseOutcome(step.get<std::string>(), o))
            n.script.push_back(o);
        else
            problems.push_back(where + ".script: " + step.dump() +
                               " is not one of fill, nofill, error, broken, throw; skipped");
    }
}

}  // namespace

std::string_view SimOutcomeName(SimOutcome o) {
    switch (o) {
        case SimOutcome::Fill:
            return "fill";
        case SimOutcome::NoFill:
            return "nofill";
        case SimOutcome::Error:
            return "error";
        case SimOutcome::Broken:
            return "broken";
        case SimOutcome::Throw:
            return "throw";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn when a new outcome lacks a name.
    return "?";
}

SimAdsConfig ParseSimAdsConfig(const nlohmann::json& sim, std::vector<std::string>& problems) {
    SimAdsConfig c;
    if (!sim.is_object()) {
        // Null means that the settings have no such section, which is allowed and stays silent;
        // any other non-object is reported.
        if (!sim.is_null()) problems.push_back("simulation must be an object; defaults are used");
        return c;
    }
    if (sim.contains("reachable")) {
        if (sim.at("reachable").is_boolean())
            c.reachable = sim.at("reachable").get<bool>();
        else
            problems.push_back("simulation.reachable must be true or false");
    }
    if (sim.contains("seed")) {
        // The parser stores whole numbers of 0 or more as unsigned, so 7 passes while -1 and 7.0
        // are reported and the default seed stays.
        if (sim.at("seed").is_number_unsigned())
            c.seed = sim.at("seed").get<uint64_t>();
        else
            problems.push_back("simulation.seed must be a whole number of 0 or more");
    }
    ReadNumber(sim, "closeDelay", 0, 60, c.closeDelay, "simulation", problems);
    // The lower limit keeps a configured video longer than zero, so it cannot complete in the Step
    // that Build makes.
    ReadNumber(sim, "videoSeconds", 0.1, 120, c.videoSeconds, "simulation", problems);
    if (sim.contains("networks")) {
        const nlohmann::json& n = sim.at("networks");
        if (!n.is_object()) {
            problems.push_back("simulation.networks must be an object");
        } else {
            ReadNetwork(n, "admob", c.admob, problems);
            ReadNetwork(n, "facebook", c.facebook, problems);
            ReadNetwork(n, "chartboost", c.chartboost, problems);
            ReadNetwork(n, "applovin", c.applovin, problems);
        }
    }
    return c;
}

SimAdsConfig LoadSimAdsConfig(const std::filesystem::path& file,
                              std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() +
                           " could not be read; the simulated networks use their defaults");
        return {};
    }
    // The last argument turns exceptions off: malformed or empty text gives a discarded value,
    // which the next test catches.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(file.string() +
                           " is not a JSON object; the simulated networks use their defaults");
        return {};
    }
    // A file without a "simulation" key passes null on and so gets the defaults with no problem
    // reported.
    return ParseSimAdsConfig(root.contains("simulation") ? root.at("simulation") : nlohmann::json(),
                             problems);
}

}  // namespace vo
