// Particle bursts: small coloured sparks thrown from an object's position. Simulated only where
// something draws them.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo {

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vec2 pos, vel;
        float life = 0, maxLife = 1, size = 0.1f;
        Color color;
    };
    Color startColor;
    int sortingOrder = 5;
    int burstCount = 14;
    float startSpeed = 3;
    float startLifetime = 0.6f;
    float startSize = 0.18f;
    float gravity = -6;

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Stop() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Update() override;

  private:
    std::vector<Particle> particles_;
};

}  // namespace vo
