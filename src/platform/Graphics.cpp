/*
 * Keeps sprites in a table where an id is the index into both infos_ and versions_, and byName_
 * leads from a name to that id. Create fills or replaces a slot, the lookups read it, and
 * SizeInUnits goes through the renderer's own World to turn pixels into units.
 */
#include "platform/Graphics.h"

#include "platform/World.h"

namespace vo {

Sprite SpriteStore::Create(std::string name, int width, int height,
                           std::function<void(Bitmap&)> painter, float pixelsPerUnit) {
    SpriteInfo info{name, width > 0 ? width : 1, height > 0 ? height : 1, pixelsPerUnit,
                    std::move(painter)};
    // Replacing keeps the id, so handles already given out lead to the new picture.
    if (auto it = byName_.find(name); it != byName_.end()) {
        infos_[static_cast<size_t>(it->second)] = std::move(info);
        ++versions_[static_cast<size_t>(it->second)];
        return {it->second};
    }
    const int id = static_cast<int>(infos_.size());
    infos_.push_back(std::move(info));
    versions_.push_back(1);
    byName_[std::move(name)] = id;
    return {id};
}

Sprite SpriteStore::Find(std::string_view name) const {
    if (auto it = byName_.find(std::string(name)); it != byName_.end()) return {it->second};
    return {};
}

// The pointer aims into infos_, so it must not be kept across a Create, which may move the
// entries.
const SpriteInfo* SpriteStore::Info(Sprite s) const {
    if (s.id < 0 || static_cast<size_t>(s.id) >= infos_.size()) return nullptr;
    return &infos_[static_cast<size_t>(s.id)];
}

uint64_t SpriteStore::version(Sprite s) const {
    if (s.id < 0 || static_cast<size_t>(s.id) >= versions_.size()) return 0;
    return versions_[static_cast<size_t>(s.id)];
}

void SpriteRenderer::Awake() {}
void SpriteRenderer::OnDestroy() {}

Vec2 SpriteRenderer::SizeInUnits() const {
    const SpriteInfo* info = world().sprites.Info(sprite);
    if (!info) return {};
    return {info->width / info->pixelsPerUnit, info->height / info->pixelsPerUnit};
}

Sprite Sprites::Find(std::string_view name) {
    return World::Current().sprites.Find(name);
}

}  // namespace vo
