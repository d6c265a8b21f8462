// The text form of the preference store: one JSON object with a format tag and a section per
// value type. Kept apart from the store so the file reader can be driven alone (fuzzing).
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Prefs.h"

namespace vo {

namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kFormatName = "velvet-orchard-prefs";

// Notes the first way in which a file differs from what this game writes; the rest is read on.
void Note(std::string& flaw, std::string what) {
    if (flaw.empty()) flaw = std::move(what);
}

std::string Quoted(const std::string& key) {
    // Keys come from the file: cut long ones, and keep the line a single printable line.
    std::string out;
    for (const char ch : key.substr(0, 40)) {
        const auto c = static_cast<unsigned char>(ch);
        out += c < 0x20 || c == 0x7f ? '?' : ch;
    }
    return "\"" + out + (key.size() > 40 ? "...\"" : "\"");
}

}  // namespace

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
    nlohmann::json doc = {{"format", kFormatName},
                          {"version", kFormatVersion},
                          {"int", ints},
                          {"float", floats},
                          {"string", strings}};
    // Invalid UTF-8 in a stored string is replaced rather than refused: a save must always succeed.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<PrefMap> DecodePrefs(std::string_view text, std::string& problem) {
    problem.clear();
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "the file is not a valid preference file";
        return std::nullopt;
    }
    // Looked at by hand: value() would throw on a "format" that is not a string.
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kFormatName) {
        problem = "the file is not a Velvet Orchard preference file";
        return std::nullopt;
    }

    // From here on the file is ours. Whatever in it the game would not have written is noted, and
    // everything that can be read is kept: the caller keeps a copy of the file before the next
    // save replaces it, so nothing a later version or a hand edit put there is lost.
    std::string flaw;
    const auto version = doc.find("version");
    if (version == doc.end())
        Note(flaw, "it has no format version");
    else if (!version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
        Note(flaw, "its format version is " + version->dump() + ", not " +
                       std::to_string(kFormatVersion));
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "version" && key != "int" && key != "float" &&
            key != "string")
            Note(flaw, "it has an unknown section " + Quoted(key));

    PrefMap out;
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = doc.find(name);
        if (it == doc.end()) return nullptr;
        if (!it->is_object()) {
            Note(flaw, std::string("its \"") + name + "\" section is " + it->type_name() +
                           ", not an object");
            return nullptr;
        }
        return &*it;
    };
    auto keep = [&](const std::string& key, PrefValue value, const char* name) {
        if (!out.emplace(key, std::move(value)).second)
            Note(flaw, "the key " + Quoted(key) + " is in the \"" + name +
                           "\" section and in another one");
    };
    auto wrong = [&](const std::string& key, const char* name, const char* expected) {
        Note(flaw,
             "the value of " + Quoted(key) + " in the \"" + name + "\" section is not " + expected);
    };
    if (auto* s = section("int"))
        for (const auto& [k, v] : s->items()) {
            // A huge unsigned number must not wrap into a small signed one.
            if (v.is_number_unsigned() && v.get<uint64_t>() <= INT32_MAX)
                keep(k, static_cast<int>(v.get<uint64_t>()), "int");
            else if (v.is_number_integer() && !v.is_number_unsigned() &&
                     v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
                keep(k, static_cast<int>(v.get<int64_t>()), "int");
            else
                wrong(k, "int", "a whole number that fits");
        }
    if (auto* s = section("float"))
        for (const auto& [k, v] : s->items()) {
            // A value past the float range would not convert; it is dropped like a wrong type.
            if (v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
                keep(k, static_cast<float>(v.get<double>()), "float");
            else
                wrong(k, "float", "a number that fits");
        }
    if (auto* s = section("string"))
        for (const auto& [k, v] : s->items()) {
            if (v.is_string())
                keep(k, v.get<std::string>(), "string");
            else
                wrong(k, "string", "a text");
        }
    problem = std::move(flaw);
    return out;
}

}  // namespace vo
