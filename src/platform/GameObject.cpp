/*
 * Keeps the tree of display objects consistent and works out where each one stands. Activity is
 * pushed down the tree at once by PropagateActive, while world transforms are pulled on demand:
 * WorldCached climbs to the root and recomputes just the levels that are out of date. Attach
 * brings a component to life through Awake, OnEnable and a queued start, and the World hears of
 * activations, new components and orphaned tasks. The World has to outlive its objects, because a
 * destructor may still report to its scheduler.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cstring>

#include "platform/World.h"

namespace vo {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    transform.owner = this;
}

// The destructor does not take the object off its parent's list, which keeps the loop over
// children_ valid; whoever deletes a single object has to unlink it from a surviving parent.
GameObject::~GameObject() {
    Invalidate();
    for (auto* c : children_)
        delete c;
    children_.clear();
    for (auto& c : components_) {
        // Its tasks outlive it until they are stopped: count them as orphans.
        if (c->tasks_ > 0) world_->scheduler.NoteOrphans(c->tasks_);
        c->tasks_ = 0;
        // Cut before components_.clear(), so a component's own destructor finds no half-destroyed
        // object behind it.
        c->go_ = nullptr;
    }
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases) {
    Component* raw = c.get();
    raw->go_ = this;
    raw->objectActive_ = activeInHierarchy_;
    raw->phases_ = phases;
    components_.push_back(std::move(c));
    // An earlier GetComponent may have stored null for this type, and that answer would hide the
    // new component.
    ForgetLookups();
    world_->Register(raw);
    if (!activeInHierarchy_) return;  // Awake waits for the first activation
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have destroyed the component or switched the object off, so both are checked again
    // before OnEnable.
    if (raw->destroyed_ || !activeInHierarchy_) return;
    if (raw->enabled_ && !raw->enabledState_) {
        raw->enabledState_ = true;
        raw->OnEnable();
        world_->QueueStart(raw);
    }
}

// Changes flags alone. The callers tell the World once, about the top object, when the whole
// subtree already agrees.
void GameObject::PropagateActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : components_)
        c->objectActive_ = activeInHierarchy_;
    for (auto* ch : children_)
        ch->PropagateActive(activeInHierarchy_);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    const bool before = activeInHierarchy_;
    activeSelf_ = on;
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
    // Under an inactive parent just activeSelf_ changes, so there is nothing to announce.
    if (before == activeInHierarchy_) return;
    if (activeInHierarchy_)
        world_->OnActivated(this);
    else
        world_->OnDeactivated(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent) newParent = world_->sceneRoot();
    if (newParent == parent_ || newParent == this) return;
    // A loop in the tree would make WorldCached and PropagateActive recurse without end.
    for (auto* p = newParent; p; p = p->parent_)
        if (p == this) {
            world_->log.Write("SetParent refused: \"" + name +
                              "\" cannot become a child of its own child");
            return;
        }
    // Read before relinking, since these answers depend on the old parent.
    Affine before = WorldMatrix();
    float z = WorldZ();
    float rot = transform.rotation();
    Vec3 scale = transform.lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    parent_->children_.push_back(this);
    // Undoes the new parent's transform: world rotation 30 under a parent at 20 becomes local 10,
    // and x scale 2 under 4 becomes 0.5. A parent scale of zero cannot be divided out, so the
    // world value is kept. Without the flag the local numbers stay and the object moves with its
    // new parent.
    if (worldPositionStays) {
        Affine inv = parent_->WorldMatrix().Inverse();
        Vec2 local = inv.Apply({before.tx, before.ty});
        transform.localPosition = {local.x, local.y, z - parent_->WorldZ()};
        transform.localRotation = rot - parent_->transform.rotation();
        Vec3 ps = parent_->transform.lossyScale();
        transform.localScale = {ps.x != 0 ? scale.x / ps.x : scale.x,
                                ps.y != 0 ? scale.y / ps.y : scale.y, scale.z};
    }
    const bool before_active = activeInHierarchy_;
    PropagateActive(parent_->activeInHierarchy_);
    if (before_active != activeInHierarchy_) {
        if (activeInHierarchy_)
            world_->OnActivated(this);
        else
            world_->OnDeactivated(this);
    }
}

bool GameObject::SendMessage(std::string_view message) {
    bool handled = false;
    // Goes by index and reads the size afresh, because a handler may add components and reallocate
    // the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_ && c->OnMessage(message)) handled = true;
    }
    return handled;
}

namespace {

// Unlike ==, this finds an unchanged NaN equal to itself and tells 0 from -0.
bool SameBits(const void* a, const void* b, size_t n) {
    return std::memcmp(a, b, n) == 0;
}

}  // namespace

// The parent answers first, so its stamp is current. If a moved parent goes from stamp 4 to 7, a
// child still holding parentStamp 4 recomputes and takes 8, which in turn outdates its own
// children. The counter is raised before use, so stamp 0 is left to mean "never worked out" or "no
// parent".
const GameObject::WorldCache& GameObject::WorldCached() const {
    const WorldCache* up = parent_ ? &parent_->WorldCached() : nullptr;
    WorldCache& c = worldCache_;
    const uint64_t upStamp = up ? up->stamp : 0;
    if (c.stamp != 0 && c.parent == parent_ && c.parentStamp == upStamp &&
        SameBits(&c.position, &transform.localPosition, sizeof(Vec3)) &&
        SameBits(&c.rotation, &transform.localRotation, sizeof(float)) &&
        SameBits(&c.scale, &transform.localScale, sizeof(Vec3)))
        return c;
    c.position = transform.localPosition;
    c.rotation = transform.localRotation;
    c.scale = transform.localScale;
    c.parent = parent_;
    c.parentStamp = upStamp;
    c.stamp = ++world_->transformStamps_;
    // The same sums in the same order as walking up the tree each time: the answers are
    // identical to the bit.
    const Affine local = Affine::TRS(c.position.xy(), c.rotation, c.scale.xy());
    c.matrix = up ? up->matrix * local : local;
    c.z = c.position.z + (up ? up->z : 0.f);
    c.worldRotation = c.rotation + (up ? up->worldRotation : 0.f);
    c.lossyScale = c.scale;
    if (up) {
        const Vec3 p = up->lossyScale;
        c.lossyScale = {c.scale.x * p.x, c.scale.y * p.y, c.scale.z * p.z};
    }
    return c;
}

Affine GameObject::WorldMatrix() const {
    return WorldCached().matrix;
}

float GameObject::WorldZ() const {
    return WorldCached().z;
}

// ---- Transform ----

Vec3 Transform::position() const {
    const GameObject::WorldCache& c = owner->WorldCached();
    return {c.matrix.tx, c.matrix.ty, c.z};
}

void Transform::SetPosition(Vec3 p) {
    GameObject* par = owner->parent_;
    if (!par) {
        localPosition = p;
        return;
    }
    // Depth is a plain sum up the tree, so it is subtracted apart from the matrix: z 5 under a
    // parent at 2 gives local 3.
    const GameObject::WorldCache& up = par->WorldCached();
    Vec2 local = up.matrix.Inverse().Apply(p.xy());
    localPosition = {local.x, local.y, p.z - up.z};
}

float Transform::rotation() const {
    return owner->WorldCached().worldRotation;
}

Vec3 Transform::lossyScale() const {
    return owner->WorldCached().lossyScale;
}

GameObject* Transform::parent() const {
    return owner->parent_;
}

// "Image/Sound" takes the first live child named Image, then looks for Sound under that one alone,
// without trying a second Image. An empty path gives the owner itself.
GameObject* Transform::Find(std::string_view path) const {
    const GameObject* cur = owner;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* ch : cur->children_)
            if (ch->name == part && !ch->destroyPending_) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

int Transform::childCount() const {
    return static_cast<int>(owner->children_.size());
}

void Transform::SetAsLastSibling() {
    owner->world_->MoveLast(owner);
}

GameObject* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return owner->children_[static_cast<size_t>(i)];
}

}  // namespace vo
