#include "platform/Particles.h"

#include <cmath>

#include "platform/World.h"

namespace vo {

void ParticleSystem::Emit(int count) {
    // Only a world that draws needs the sparks; headless ones skip the work (and the draws, so
    // gameplay randomness stays the same with and without a window).
    if (!world().renderer) return;
    const Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        const float a =
            6.2831853f * static_cast<float>(i) / static_cast<float>(count > 0 ? count : 1) +
            0.37f * static_cast<float>(i % 3);
        const float sp = startSpeed * (0.6f + 0.4f * static_cast<float>((i * 7) % 5) / 4.f);
        Particle p;
        p.pos = origin.xy();
        p.vel = {std::cos(a) * sp, std::sin(a) * sp};
        p.maxLife = startLifetime * (0.7f + 0.3f * static_cast<float>((i * 3) % 4) / 3.f);
        p.life = p.maxLife;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (particles_.empty()) return;
    const float dt = world().time.deltaTime;
    size_t w = 0;
    for (auto& p : particles_) {
        p.life -= dt;
        if (p.life <= 0) continue;
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
        p.color.a = startColor.a * (p.life / p.maxLife);
        particles_[w++] = p;
    }
    particles_.resize(w);
}

}  // namespace vo
