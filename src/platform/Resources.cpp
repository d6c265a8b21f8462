/*
 * Finds texts, settings and object templates by path. Texts set in memory are looked up first and
 * files under dataDir only after that, while templates come only from what was registered.
 * Instantiate runs the factory stored for a path, and the static calls pass on to the current
 * world's store.
 */
#include "platform/Resources.h"

#include "platform/Text.h"
#include "platform/World.h"

namespace vo {

std::optional<std::string> ResourceStore::LoadText(std::string_view path,
                                                   std::string* problem) const {
    // Comes before the path check, so an in-memory text may have a path that would be refused for
    // a file.
    if (auto it = texts_.find(std::string(path)); it != texts_.end()) return it->second;
    // Resource paths are the game's own, but refuse anything that would leave the data folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) {
        if (problem) *problem = "is no resource path";
        return std::nullopt;
    }
    return ReadWholeFile(dataDir / (std::string(path) + ".txt"), problem, kMostTextBytes);
}

std::optional<std::string> ResourceStore::LoadSettings(std::string_view name) const {
    const std::string path = "settings/" + std::string(name);
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    // A settings name is a single file name: "shop" passes, while "a/b" or an empty name gives
    // none before the disk is touched.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return std::nullopt;
    return ReadWholeFile(dataDir / "settings" / (std::string(name) + ".json"));
}

bool ResourceStore::HasTemplate(std::string_view path) const {
    return templates_.count(std::string(path)) != 0;
}

GameObject* ResourceStore::Instantiate(World& world, std::string_view path,
                                       GameObject* parent) const {
    auto it = templates_.find(std::string(path));
    if (it == templates_.end()) {
        world.log.Write("Template not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second(world, parent);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return World::Current().resources.LoadText(path);
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    World& w = World::Current();
    return w.resources.Instantiate(w, path, parent);
}

}  // namespace vo
