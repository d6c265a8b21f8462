#include "platform/Prefs.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/World.h"

namespace vo {

bool MemoryPrefsBackend::Store(const PrefMap& v, std::string& problem) {
    if (failWrites) {
        problem = "the preference store is not writable";
        return false;
    }
    stored = v;
    ++writes;
    return true;
}

std::string EncodePrefs(const PrefMap& values) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v)) floats[k] = std::isfinite(*f) ? *f : 0.f;
        else strings[k] = std::get<std::string>(v);
    }
    nlohmann::json doc = {{"format", "velvet-orchard-prefs"}, {"version", 1},
                          {"int", ints}, {"float", floats}, {"string", strings}};
    // Invalid UTF-8 in a stored string is replaced rather than refused: a save must always succeed.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<PrefMap> DecodePrefs(std::string_view text, std::string& problem) {
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "the file is not a valid preference file";
        return std::nullopt;
    }
    if (doc.value("format", std::string()) != "velvet-orchard-prefs") {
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
            if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
                out[k] = static_cast<int>(v.get<int64_t>());
        }
    if (auto* s = section("float"))
        for (auto& [k, v] : s->items())
            if (v.is_number()) out[k] = v.get<float>();
    if (auto* s = section("string"))
        for (auto& [k, v] : s->items())
            if (v.is_string()) out[k] = v.get<std::string>();
    return out;
}

void PreferenceStore::Attach(std::shared_ptr<PrefsBackend> backend) {
    backend_ = std::move(backend);
    std::string problem;
    values_ = backend_ ? backend_->Load(problem) : PrefMap{};
    lastProblem_ = problem;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::SetFloat(std::string_view key, float v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::SetString(std::string_view key, std::string_view v) {
    values_.insert_or_assign(std::string(key), std::string(v));
}
bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Save() {
    if (!backend_) return true;
    std::string problem;
    if (backend_->Store(values_, problem)) {
        lastProblem_.clear();
        return true;
    }
    if (problem != lastProblem_) {
        // Said once per kind of failure: the game plays on with its progress in memory.
        if (World* w = World::CurrentOrNull())
            w->log.Write("Progress could not be saved (" + problem + "); it is kept in memory and saved again at the next change");
    }
    lastProblem_ = problem;
    return false;
}

static PreferenceStore& P() { return World::Current().prefs; }
int PlayerPrefs::GetInt(std::string_view key, int def) { return P().GetInt(key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return P().GetFloat(key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) { return P().GetString(key, def); }
void PlayerPrefs::SetInt(std::string_view key, int v) { P().SetInt(key, v); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { P().SetFloat(key, v); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) { P().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return P().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { P().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { P().DeleteAll(); }
bool PlayerPrefs::Save() { return P().Save(); }

}  // namespace vo
