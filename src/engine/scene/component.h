#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <string>

namespace ff {

class Object;
class World;
class Collider;
struct Contact;
class DebugDraw;
struct TypeInfo;

/// A behaviour attached to a scene object. The world calls the hooks; a component never frees anything
/// itself.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *owner; }
    World& GetWorld() const;
    Handle SlotHandle() const { return handle; }
    const TypeInfo* Type() const { return type; }
    std::string TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Calls the operation of that name after `delay` seconds of game time; it fires even while the object is
    /// inactive and is dropped when the object is removed.
    void Invoke(const std::string& operation, float delay);
    /// Calls the operation after `delay` seconds and then every `repeatRate` seconds until cancelled.
    void InvokeRepeating(const std::string& operation, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking(const std::string& operation) const;

    /// Runs the routine's first step now; the rest follows frame by frame. Returns an id for StopRoutine.
    uint32_t StartRoutine(Routine routine);
    void StopRoutine(uint32_t id);
    void StopAllRoutines();

    // Hooks, in the order the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate(float /*dt*/) {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnAreaEntered(Collider& /*other*/) {}
    virtual void OnAreaStay(Collider& /*other*/) {}
    virtual void OnAreaExited(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    /// What `--outlines` shows for this component.
    virtual void DrawOutlines(DebugDraw& /*draw*/) const {}

private:
    friend class Object;
    friend class World;
    Object* owner = nullptr;
    Handle handle;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool started = false;
    bool awake = false;
};

} // namespace ff
