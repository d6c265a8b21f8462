// The persistent preference store: integers, floats and strings by key. Changes stay in memory
// until Save(); the back end decides where the bytes go (a file on desktop, memory headless).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vo {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Where a store's contents are kept between runs.
class PrefsBackend {
  public:
    virtual ~PrefsBackend() = default;
    // Reads the stored values. A store that cannot be read gives the empty map and explains why
    // in `problem` (once); it must not throw.
    virtual PrefMap Load(std::string& problem) = 0;
    // Writes all values; false with a reason when that failed (the values stay in memory).
    virtual bool Store(const PrefMap& values, std::string& problem) = 0;
};

class MemoryPrefsBackend : public PrefsBackend {
  public:
    PrefMap Load(std::string&) override { return stored; }
    bool Store(const PrefMap& v, std::string& problem) override;
    PrefMap stored;
    bool failWrites = false;
    int writes = 0;
};

// The text form of a store, used by the file back end: one JSON object of typed entries.
std::string EncodePrefs(const PrefMap& values);
// Parses the text form; nullopt with a reason when the text is not a store of this game. A store
// that holds anything the game would not have written (a section or value of the wrong type, an
// unknown format version or section) gives the values that can be read and says what is wrong in
// `problem`; `problem` is empty only for a store exactly as the game writes it.
std::optional<PrefMap> DecodePrefs(std::string_view text, std::string& problem);

class PreferenceStore {
  public:
    void Attach(std::shared_ptr<PrefsBackend> backend);  // loads at once
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string_view v);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes through the back end. On failure the values stay in memory and the reason is kept.
    bool Save();
    const std::string& lastProblem() const { return lastProblem_; }
    const PrefMap& values() const { return values_; }
    // Goes up with every change of a value: a reader that shows a stored value every frame reads
    // it again only when this has moved.
    uint64_t revision() const { return revision_; }

  private:
    PrefMap values_;
    std::shared_ptr<PrefsBackend> backend_;
    std::string lastProblem_;
    uint64_t revision_ = 0;
};

// The current world's store.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, int v);
    static void SetFloat(std::string_view key, float v);
    static void SetString(std::string_view key, std::string_view v);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace vo
