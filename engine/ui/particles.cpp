/*
 * Simulates short-lived particles. Restart puts the burst into `owed`, and OnUpdate turns each
 * whole unit of it into a particle through Emit, then moves, ages and removes particles. Updating
 * stops once none are left and no steady stream is set, until Restart turns it on again.
 */
#include "engine/ui/particles.h"

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/host/random.h"

Particles::Particles(const Placement& placement, ParticleStyle style)
    : Node(placement), style(std::move(style)) {
    Restart();
}

void Particles::Restart() {
    // This may re-enter Restart through OnActivate; since the steps below set rather than add,
    // there is still one burst.
    SetActive(true);
    particles.clear();
    owed = static_cast<float>(style.burst);
    SetUpdating(true);
}

void Particles::Emit() {
    Random& random = EffectRandom();
    const auto halfToAll = [&random](float value) { return random.Real(value / 2, value); };

    const Rect area = LocalRect();
    const Vec2 birthplace{random.Real(area.x, area.Right()), random.Real(area.y, area.Top())};
    const float heading = style.directionDegrees + style.spreadDegrees * random.Real(-0.5F, 0.5F);
    // With staysInWorld the position is stored in world space, and Draw converts it back to the
    // node's space.
    particles.push_back({
        .position = style.staysInWorld ? LocalToWorld(birthplace) : birthplace,
        .velocity = Vec2::FromDegrees(heading) * halfToAll(style.speed),
        .color = random.Pick(style.colors),
        .scale = halfToAll(1),
        .degrees = style.spinDegreesPerSecond == 0 ? 0 : random.Real(0, 360),
        .spin = random.Real(-1, 1) * style.spinDegreesPerSecond,
        .lifetime = halfToAll(style.seconds),
    });
}

void Particles::OnUpdate() {
    const float seconds = Engine::Current().DeltaTime();
    // The fraction carries over: at 30 a second and frames of 0.02 s, 0.6 is owed after one frame
    // and 1.2 after two, which yields one particle and leaves 0.2.
    owed += style.perSecond * seconds;
    while (owed >= 1) {
        Emit();
        owed -= 1;
    }

    // Exponential decay gives the same loss at any frame rate: a drag of 2 leaves about 13.5% of
    // the speed after a second.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept - Vec2{0, style.gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    RequestRedraw();
    if (particles.empty() && style.perSecond == 0) SetUpdating(false);
}

void Particles::Draw(Painter& painter) const {
    const Transform toWorld = style.staysInWorld ? WorldTransform() : Transform{};
    for (const Particle& particle : particles) {
        const float spent = particle.age / particle.lifetime;
        // Halfway through life the strength is still 0.875; at the end it is 0, with the scale at
        // half.
        const float strength = 1 - spent * spent * spent;
        const float scale = particle.scale * (1 + strength) / 2;
        const Rgba color = particle.color.WithAlpha(particle.color.a * strength);
        painter.Stamp(style.sprite, style.size, color,
                      Transform::From(toWorld.Unapply(particle.position), particle.degrees, {scale, scale}));
    }
}
