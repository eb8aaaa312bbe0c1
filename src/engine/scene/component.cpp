/*
 * Passes a component's requests on to its world. Delayed calls and routines sit in lists that the
 * World holds, tagged with the component's handle, and cancelling or stopping looks them up there
 * by that handle or by routine id. GetWorld() goes through `owner`, so these calls need a
 * component that is already attached to an object.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace ff {

Component::~Component() { Slots::Release(handle); }

World& Component::GetWorld() const { return owner->GetWorld(); }

std::string Component::TypeName() const { return type ? type->name : typeid(*this).name(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // On an inactive object the change is recorded in the flag alone; the world is not told.
    if (!owner->ActiveInHierarchy()) return;
    if (enabled)
        GetWorld().EnableComponent(*this);
    else
        GetWorld().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

void Component::Invoke(const std::string& operation, float delay) {
    World& world = GetWorld();
    world.delayedCalls.push_back(
        {handle, owner->SlotHandle(), operation, world.Time() + std::max(delay, 0.0f)});
}

void Component::InvokeRepeating(const std::string& operation, float delay, float repeatRate) {
    World& world = GetWorld();
    world.delayedCalls.push_back({handle, owner->SlotHandle(), operation,
                                  world.Time() + std::max(delay, 0.0f), std::max(repeatRate, 0.0f)});
}

void Component::CancelInvoke() {
    std::erase_if(GetWorld().delayedCalls, [&](auto& c) { return c.component == handle; });
}

void Component::CancelInvoke(const std::string& operation) {
    std::erase_if(GetWorld().delayedCalls,
                  [&](auto& c) { return c.component == handle && c.operation == operation; });
}

bool Component::IsInvoking(const std::string& operation) const {
    for (auto& call : GetWorld().delayedCalls)
        if (call.component == handle && call.operation == operation) return true;
    return false;
}

uint32_t Component::StartRoutine(Routine routine) {
    World& world = GetWorld();
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return 0;
    // Release() has given up the coroutine, so a refused one must be destroyed by hand here. The
    // returned 0 means that nothing was started.
    if (!owner->ActiveInHierarchy()) {
        coroutine.destroy();
        return 0;
    }
    uint32_t id = world.nextRoutineId++;
    world.routines.push_back({id, handle, owner->SlotHandle(), coroutine});
    // The entry has to be in the list first, because Resume() takes its index.
    world.Resume(world.routines.size() - 1);
    return id;
}

void Component::StopRoutine(uint32_t id) {
    // Marks the entry instead of erasing it, so stopping a routine does not shift the indices of
    // the others.
    for (auto& routine : GetWorld().routines)
        if (routine.id == id) routine.stopped = true;
}

void Component::StopAllRoutines() {
    for (auto& routine : GetWorld().routines)
        if (routine.component == handle) routine.stopped = true;
}

} // namespace ff
