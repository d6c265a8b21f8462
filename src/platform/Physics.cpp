/*
 * Hit-tests points against colliders and moves bodies that were pushed. Awake puts a collider into
 * the world's list and OnDestroy takes it out, which keeps dead pointers out of the search in
 * Physics2D. That search passes over inactive and dying objects and keeps the topmost hit. A body
 * stands still until its first push, then moves one fixed step at a time.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace vo {

void Collider2D::Awake() {
    world().colliders.push_back(this);
}

void Collider2D::OnDestroy() {
    auto& list = world().colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    const Affine m = gameObject()->WorldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f)
        return false;  // shrunk to nothing: covers no point
    const Affine inv = m.Inverse();
    // Testing in the object's own space makes scale and rotation count: at scale 2, a point 0.8
    // from the centre becomes 0.4 and hits radius 0.5.
    const Vec2 local = inv.Apply(p) - offset;
    if (shape == Shape::Circle) return local.x * local.x + local.y * local.y <= radius * radius;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p) {
    Collider2D* best = nullptr;
    for (Collider2D* c : World::Current().colliders) {
        if (!c->isActiveAndEnabled() || c->gameObject()->isDestroying() || !c->OverlapPoint(p))
            continue;
        if (!best) {
            best = c;
            continue;
        }
        const GameObject* a = c->gameObject();
        const GameObject* b = best->gameObject();
        if (a->sortingLayer != b->sortingLayer
                ? a->sortingLayer > b->sortingLayer
                : (a->sortingOrder != b->sortingOrder ? a->sortingOrder > b->sortingOrder
                                                      : a->WorldZ() < b->WorldZ()))
            best = c;
    }
    return best;
}

void Rigidbody2D::AddForce(Vec2 impulse) {
    velocity += impulse;
    simulated = true;
}

void Rigidbody2D::FixedUpdate() {
    if (!simulated) return;
    const float dt = world().time.fixedDeltaTime;
    // Speed changes before position, so this step already moves at the new speed.
    velocity.y += -9.81f * gravityScale * dt;
    Vec3 p = transform().localPosition;
    transform().localPosition = {p.x + velocity.x * dt, p.y + velocity.y * dt, p.z};
    transform().localRotation += angularVelocity * dt;
}

}  // namespace vo
