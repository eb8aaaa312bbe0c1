#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

#include <vector>

namespace ff {

/// Sprites thrown out in a burst and over the system's duration, each living its own short life: they fly,
/// fall, grow or shrink and fade. Random values come from the world's own source, so a replay looks the same.
class ParticleSystem : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    void Play();
    void Stop() { emitting = false; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    float Duration() const { return duration; }
    float LargestStartLifetime() const { return lifetime.y; }
    size_t Count() const { return particles.size(); }

    /// Moves every particle on; the particle system's world pass calls it once a frame.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Emit(DrawContext& context) const override;
    int SortingLayer() const override { return sortingLayer; }
    int Order() const override { return order; }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, spin, angle;
    };
    void Spawn();

    SpriteName sprite;
    float duration = 0.3f; // seconds of emission after Play
    float rate = 0;        // particles a second while emitting
    int burst = 6;         // particles at once when played
    bool playOnAwake = false;
    Vec2 lifetime{0.3f, 0.5f};  // seconds, from..to
    Vec2 speed{1, 2};           // units a second
    float direction = 90;       // degrees; 90 is straight up
    float spread = 60;          // degrees either side of the direction
    Vec2 startSize{0.3f, 0.5f}; // factor on the sprite's own size
    float endSize = 1.4f;       // factor on the start size at the end of a life
    float gravity = 0;          // units a second squared, downward
    float drag = 2;             // share of the speed lost a second
    Vec2 spinSpeed{-90, 90};    // degrees a second
    Vec2 emitBox{0.4f, 0};      // particles start anywhere in this box around the object
    Colour colour;
    int sortingLayer = 12;
    int order = 0;

    std::vector<Particle> particles;
    float emitLeft = 0;
    float emitCarry = 0;
    bool emitting = false;
};

/// Advances every enabled particle system after the frame's timers.
class ParticleWorld : public WorldSystem {
public:
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system) { std::erase(systems, &system); }
    void LateUpdate(float dt, float realDt) override;

private:
    std::vector<ParticleSystem*> systems;
};

} // namespace ff
