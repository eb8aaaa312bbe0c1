/*
 * Simulates and draws short-lived sprites. Play throws the burst and starts the timed emission;
 * each LateUpdate of ParticleWorld then calls Advance on the registered systems, which spawns,
 * moves and finally removes particles, and Emit draws what is left without changing it. Particles
 * are kept in world coordinates, so those already flying do not follow the object when it moves.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/sprite_atlas.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace ff {

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field("sprite", &ParticleSystem::sprite)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("spinSpeed", &ParticleSystem::spinSpeed)
        .Field("emitBox", &ParticleSystem::emitBox)
        .Field("colour", &ParticleSystem::colour)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("order", &ParticleSystem::order)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleWorld::Register(ParticleSystem& system) {
    // Removing it first keeps a system registered twice from being advanced twice a frame.
    Unregister(system);
    systems.push_back(&system);
}

void ParticleWorld::LateUpdate(float dt, float /*realDt*/) {
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Advance(dt);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    // Two registrations are needed: the base class enters the system for drawing, ParticleWorld
    // for movement.
    Drawable::OnEnable();
    if (auto* world = GetWorld().FindSystem<ParticleWorld>()) world->Register(*this);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    if (auto* world = GetWorld().FindSystem<ParticleWorld>()) world->Unregister(*this);
    // A disabled system forgets its particles and its emission, so enabling it again resumes
    // nothing.
    particles.clear();
    emitting = false;
}

// Playing again adds a new burst to the particles still alive and restarts the emission time.
void ParticleSystem::Play() {
    for (int i = 0; i < burst; ++i) Spawn();
    // With a rate or duration of 0 the burst is all there is.
    emitting = rate > 0 && duration > 0;
    emitLeft = duration;
    emitCarry = 0;
}

void ParticleSystem::Spawn() {
    Random& random = GetWorld().GetRandom();
    // A direction of 90 with a spread of 60 gives angles from 30 to 150 degrees.
    float angle = (direction + random.Range(-spread, spread)) * DegToRad;
    // Facing left throws the dust the other way, as the drawing does.
    float facing = GetObject().WorldMirrored() ? -1.0f : 1.0f;
    // emitBox holds full sizes: a width of 0.4 starts particles up to 0.2 either side of the
    // object.
    Vec2 offset{random.Range(-emitBox.x, emitBox.x) * 0.5f, random.Range(-emitBox.y, emitBox.y) * 0.5f};
    Particle p;
    p.position = GetObject().Position() + offset;
    p.velocity = Vec2(std::cos(angle) * facing, std::sin(angle)) * random.Range(speed.x, speed.y);
    p.age = 0;
    // The floor keeps Emit from dividing by a zero lifetime.
    p.lifetime = std::max(random.Range(lifetime.x, lifetime.y), 0.01f);
    p.size = random.Range(startSize.x, startSize.y);
    p.spin = random.Range(spinSpeed.x, spinSpeed.y);
    p.angle = random.Range(0.0f, 360.0f);
    particles.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    if (emitting) {
        // The carry keeps fractions of a particle between frames: at 10 a second and steps of
        // 0.016 s each frame adds 0.16, so the seventh reaches 1.12, spawns one and keeps 0.12.
        // The last step counts only the time left, so a long frame does not emit beyond the
        // duration.
        emitCarry += rate * std::min(dt, emitLeft);
        for (; emitCarry >= 1; emitCarry -= 1) Spawn();
        emitLeft -= dt;
        emitting = emitLeft > 0;
    }
    // A drag of 2 over 0.016 s keeps 0.968 of the speed. The floor makes a very long step stop the
    // particle instead of throwing it backwards.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Runs after the ageing, so Emit only meets particles whose age is below their lifetime.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(DrawContext& context) const {
    const SpriteFrame* frame = context.atlas.Find(sprite.name);
    if (!frame) return;
    for (const Particle& p : particles) {
        float t = p.age / p.lifetime;
        float size = p.size * Lerp(1, endSize, t);
        Colour tint = colour;
        // Half way through its life a particle still has 0.75 of its opacity, at nine tenths only
        // 0.19.
        tint.a *= 1 - t * t; // holds, then fades out quickly at the end of its life
        context.Frame(*frame, Affine::Compose(p.position, false, p.angle, {size, size}), tint);
    }
}

} // namespace ff
