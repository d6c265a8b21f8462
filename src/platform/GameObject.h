// A display object: name, active flag, parent and children, local transform, drawing order and
// sorting layer, and the components that give it behaviour. Objects are created and destroyed
// through their world; Destroy is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class World;
class GameObject;

namespace detail {
// One address per type: the key under which a GameObject keeps what GetComponent found. Not const,
// so the linker can never fold two of them into one.
template <class T>
inline char kTypeKey = 0;
}  // namespace detail

struct Transform {
    Vec3 localPosition;
    float localRotation = 0;  // degrees about the axis facing the viewer
    Vec3 localScale = Vec3::One();

    GameObject& gameObject() const { return *owner; }
    // World-space position (z is carried through untouched by rotation and scale).
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;
    Vec3 lossyScale() const;
    GameObject* parent() const;
    // Child by name or slash path ("Image/Sound/SoundOff"); inactive children included.
    GameObject* Find(std::string_view path) const;
    int childCount() const;
    GameObject* GetChild(int i) const;
    // Moves the object after its siblings, so it is drawn over them and takes the pointer first.
    // Asked while its parent's children are being shown, it waits until that walk is over.
    void SetAsLastSibling();

    GameObject* owner = nullptr;
};

class GameObject : public Object {
  public:
    std::string name;
    Transform transform;
    int sortingOrder = 0;
    int sortingLayer = 0;
    std::string tag;

    ~GameObject() override;

    World& world() const { return *world_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = false);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool isDestroying() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), detail::PhasesOf<T>());
        return raw;
    }
    // The first live component that is a T, or null. Asked every frame by many behaviours, so
    // the answer is kept per type until the object's components change.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::kTypeKey<std::remove_cv_t<T>>;
        for (const Lookup& l : lookups_)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        lookups_.push_back({key, const_cast<std::remove_cv_t<T>*>(found)});
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf_)
                ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(name) on every component; true when one handled it.
    bool SendMessage(std::string_view message);

    // World transform of this object (parents applied).
    Affine WorldMatrix() const;
    // Sum of local z offsets up the tree: the depth used to order drawing within an order.
    float WorldZ() const;

  private:
    friend class World;
    friend struct Transform;
    GameObject(World& world, std::string n);
    void Attach(std::unique_ptr<Component> c, uint8_t phases);
    void PropagateActive(bool parentActive);
    // Called whenever a component joins, leaves or is marked destroyed.
    void ForgetLookups() { lookups_.clear(); }

    // What the object's world transform was last worked out to be, and from what: its local
    // transform, bit for bit, and its parent with the stamp of the parent's own answer. Asked
    // again with all of that unchanged, the answer is read back instead of made afresh, so a
    // board of resting items costs a comparison per object and level, not a matrix each. A
    // changed answer takes a new stamp from the world, which tells the children theirs is old.
    struct WorldCache {
        Vec3 position;
        float rotation = 0;
        Vec3 scale;
        const GameObject* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;  // 0: never worked out
        Affine matrix;
        float z = 0;
        float worldRotation = 0;
        Vec3 lossyScale;
    };
    const WorldCache& WorldCached() const;
    mutable WorldCache worldCache_;

    World* world_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const void* type;  // detail::kTypeKey of the type asked for
        void* found;       // the T* found, or null
    };
    mutable std::vector<Lookup> lookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

}  // namespace vo
