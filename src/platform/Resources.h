// Resources by path: text files under the data folder ("Levels/27" is data/Levels/27.txt) and
// templates ("Prefabs/Item"), which are factory functions registered by the screens code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vo {

class GameObject;
class World;

// The most bytes of one text resource. The texts are the level files, the largest of which is a
// few KiB: past this a file is refused unread, so a mistaken file of gigabytes costs nothing.
inline constexpr std::uintmax_t kMostTextBytes = 4u << 20;

class ResourceStore {
  public:
    using Factory = std::function<GameObject*(World&, GameObject* parent)>;

    std::filesystem::path dataDir = "data";
    // In-memory texts take precedence over files (tests and tools feed levels this way).
    void SetText(std::string path, std::string text) { texts_[std::move(path)] = std::move(text); }
    // None for a text that is not there or cannot be read; `problem`, when given, then says why
    // as ReadWholeFile does ("is 3.0 GiB, over the limit of 4.0 MiB for this kind of file").
    std::optional<std::string> LoadText(std::string_view path,
                                        std::string* problem = nullptr) const;
    // An account settings file, data/settings/<name>.json ("shop" reads settings/shop.json); an
    // in-memory text "settings/<name>" takes precedence, as for LoadText.
    std::optional<std::string> LoadSettings(std::string_view name) const;

    void RegisterTemplate(std::string path, Factory f) {
        templates_[std::move(path)] = std::move(f);
    }
    bool HasTemplate(std::string_view path) const;
    // A new copy of the template, or null (with a log line) when no template has that path.
    GameObject* Instantiate(World& world, std::string_view path,
                            GameObject* parent = nullptr) const;

  private:
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<std::string, Factory> templates_;
};

class Resources {
  public:
    static std::optional<std::string> LoadText(std::string_view path);
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
};

}  // namespace vo
