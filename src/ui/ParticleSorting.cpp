/*
 * At start, copies the chosen order to the object and also to its particle system, if it has one.
 */
#include "ui/ParticleSorting.h"

#include "platform/GameObject.h"
#include "platform/Particles.h"

namespace vo {

void ParticleSorting::Start() {
    gameObject()->sortingLayer = 0;
    gameObject()->sortingOrder = sortingOrder;
    if (auto* particles = gameObject()->GetComponent<ParticleSystem>())
        particles->sortingOrder = sortingOrder;
}

}  // namespace vo
