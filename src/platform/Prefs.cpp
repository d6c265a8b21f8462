/*
 * Holds typed values in one map in memory and exchanges that map as a whole with a back end.
 * Attach fills it, getters and setters touch memory only, and Save hands over the full map. The
 * static PlayerPrefs calls forward to the store of whichever world is current.
 */
#include "platform/Prefs.h"

#include "platform/World.h"

namespace vo {

bool MemoryPrefsBackend::Store(const PrefMap& v, std::string& problem) {
    // Tested before anything is assigned, so a failed write leaves the earlier contents and the
    // write count as they were.
    if (failWrites) {
        problem = "the preference store is not writable";
        return false;
    }
    stored = v;
    ++writes;
    return true;
}

void PreferenceStore::Attach(std::shared_ptr<PrefsBackend> backend) {
    backend_ = std::move(backend);
    std::string problem;
    // Replaces the map rather than merging: unsaved changes are dropped, and a null back end
    // leaves the store empty.
    values_ = backend_ ? backend_->Load(problem) : PrefMap{};
    ++revision_;
    lastProblem_ = problem;
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // No conversion between types: a key saved as the float 3 gives the default here. The other
    // getters follow the same rule.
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

void PreferenceStore::SetInt(std::string_view key, int v) {
    // Goes up even when the new value equals the old one. The write below replaces the type too,
    // so a key that held text becomes an int.
    ++revision_;
    values_.insert_or_assign(std::string(key), v);
}
void PreferenceStore::SetFloat(std::string_view key, float v) {
    ++revision_;
    values_.insert_or_assign(std::string(key), v);
}
void PreferenceStore::SetString(std::string_view key, std::string_view v) {
    ++revision_;
    values_.insert_or_assign(std::string(key), std::string(v));
}
bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
void PreferenceStore::DeleteKey(std::string_view key) {
    ++revision_;
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void PreferenceStore::DeleteAll() {
    ++revision_;
    values_.clear();
}

bool PreferenceStore::Save() {
    // With no back end there is nothing to write, and that counts as success.
    if (!backend_) return true;
    std::string problem;
    if (backend_->Store(values_, problem)) {
        // Forgetting the old reason lets the same failure be logged again if it returns after a
        // good save.
        lastProblem_.clear();
        return true;
    }
    if (problem != lastProblem_) {
        // Said once per kind of failure: the game plays on with its progress in memory.
        if (World* w = World::CurrentOrNull())
            w->log.Write("Progress could not be saved (" + problem +
                         "); it is kept in memory and saved again at the next change");
    }
    lastProblem_ = problem;
    return false;
}

// Looked up on each call and not cached, so a change of current world takes effect at once.
static PreferenceStore& P() {
    return World::Current().prefs;
}
int PlayerPrefs::GetInt(std::string_view key, int def) {
    return P().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return P().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return P().GetString(key, def);
}
void PlayerPrefs::SetInt(std::string_view key, int v) {
    P().SetInt(key, v);
}
void PlayerPrefs::SetFloat(std::string_view key, float v) {
    P().SetFloat(key, v);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view v) {
    P().SetString(key, v);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return P().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    P().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    P().DeleteAll();
}
bool PlayerPrefs::Save() {
    return P().Save();
}

}  // namespace vo
