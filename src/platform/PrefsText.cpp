// The text form of the preference store: one JSON object with a format tag and a section per
// value type. Kept apart from the store so the file reader can be driven alone (fuzzing).
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Prefs.h"

namespace vo {

std::string EncodePrefs(const PrefMap& values) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v))
            floats[k] = std::isfinite(*f) ? *f : 0.f;
        else
            strings[k] = std::get<std::string>(v);
    }
    nlohmann::json doc = {{"format", "velvet-orchard-prefs"},
                          {"version", 1},
                          {"int", ints},
                          {"float", floats},
                          {"string", strings}};
    // Invalid UTF-8 in a stored string is replaced rather than refused: a save must always succeed.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<PrefMap> DecodePrefs(std::string_view text, std::string& problem) {
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "the file is not a valid preference file";
        return std::nullopt;
    }
    // Looked at by hand: value() would throw on a "format" that is not a string.
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != "velvet-orchard-prefs") {
        problem = "the file is not a Velvet Orchard preference file";
        return std::nullopt;
    }
    PrefMap out;
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = doc.find(name);
        if (it == doc.end()) return nullptr;
        return it->is_object() ? &*it : nullptr;
    };
    if (auto* s = section("int"))
        for (auto& [k, v] : s->items()) {
            // A huge unsigned number must not wrap into a small signed one.
            if (v.is_number_unsigned() && v.get<uint64_t>() <= INT32_MAX)
                out[k] = static_cast<int>(v.get<uint64_t>());
            else if (v.is_number_integer() && !v.is_number_unsigned() &&
                     v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
                out[k] = static_cast<int>(v.get<int64_t>());
        }
    if (auto* s = section("float"))
        for (auto& [k, v] : s->items())
            // A value past the float range would not convert; it is dropped like a wrong type.
            if (v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
                out[k] = static_cast<float>(v.get<double>());
    if (auto* s = section("string"))
        for (auto& [k, v] : s->items())
            if (v.is_string()) out[k] = v.get<std::string>();
    return out;
}

}  // namespace vo
