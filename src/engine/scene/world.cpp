/*
 * Runs the simulation in frames of fixed length and governs the lifetime of objects, components,
 * routines and scenes. Step passes control through input, physics, component updates, delayed
 * calls, routines, late updates and removals in that order, and loads a requested scene last.
 * Activation creates and enables components and queues their start, which RunPendingStarts makes
 * before the next update. Delayed calls, routines and removals refer to their targets by handle,
 * so one destroyed meanwhile no longer resolves. Remove only queues an object; Destroy takes it
 * apart at the end of the frame, before its memory goes.
 */
#include "engine/scene/world.h"

#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/schema.h"

#include <algorithm>
#include <sstream>

namespace ff {

namespace {
// The list is built on first use, so a registration made during static initialisation finds it
// ready whatever the order of the source files.
std::vector<std::function<void()>>& ClassWideResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void ClassWide::OnReset(std::function<void()> reset) { ClassWideResets().push_back(std::move(reset)); }
void ClassWide::ResetAll() {
    for (auto& reset : ClassWideResets()) reset();
}

World::World(AssetReader assets, Store& records, uint64_t seed)
    : reader(std::move(assets)), store(records), random(seed) {
    // Clears what an earlier world may have left in class-wide values. The registrations
    // themselves stay, so each later world resets the same values.
    ClassWide::ResetAll();
}

World::~World() {
    // Routines go first, while the objects and systems that their local variables may refer to
    // still exist.
    for (auto& routine : routines)
        if (routine.coroutine) routine.coroutine.destroy();
    routines.clear();
    // Every callback is made before any object is freed, so a component can still reach others
    // from OnDestroy. The systems outlive the objects for the same reason.
    for (auto& object : objects)
        for (auto& component : object->components) component->OnDestroy();
    objects.clear();
    systems.clear();
    ClassWide::ResetAll();
}

// ---------------------------------------------------------------------------------------------------------------
// The frame

void World::Step() {
    stepping = true;
    float realDt = FrameTime;
    // At a time scale of 0.5 a frame adds 1/120 s of game time. At 0 it adds none: the physics
    // step is skipped, but updates still run with a zero step and waits in real seconds go on.
    deltaTime = FrameTime * timeScale;

    for (auto& [type, system] : systems) system->Input();

    if (timeScale > 0) {
        RunPendingStarts();
        // Goes by index and reads the size afresh each turn, so the list may grow during a
        // callback. A destroyed component leaves a null behind until the end of the frame.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i];
            if (c && c->started && c->IsActiveAndEnabled())
                Guard("physics step", c, [&] { c->FixedUpdate(deltaTime); });
        }
        for (auto& [type, system] : systems) system->PhysicsStep(deltaTime);
    }

    // Starts what the physics step created or enabled, so that it gets its first update in this
    // frame. While time stands still this is the only pass.
    RunPendingStarts();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && c->started && c->IsActiveAndEnabled()) Guard("update", c, [&] { c->Update(deltaTime); });
    }

    // The clock moves on before delayed calls, routines and removals, which are all measured
    // against the end of this frame.
    gameTime += deltaTime;
    realTime += realDt;
    RunDelayedCalls();
    RunRoutines();

    for (auto& [type, system] : systems) system->LateUpdate(deltaTime, realDt);

    RunRemovals();
    // Nulls are squeezed out only here, when no loop over the list is under way and positions in
    // it may change.
    std::erase(components, nullptr);
    ++frame;
    stepping = false;
    // Loading comes after `stepping` is cleared, so the routines ended by unloading the old scene
    // can be freed at once.
    LoadPendingScene();
}

void World::ReportEmptyReference(const char* what, const Component* component, const EmptyReference& error) {
    log::Error("{} of {} on '{}': {}", what, component ? component->TypeName() : "?",
               component ? component->GetObject().Path() : "?", error.what());
}

// True means that the operation was found and called, even if an empty reference cut it short
// inside Guard. Without an argument the operation receives a default one.
bool World::CallOperation(Component& component, const std::string& operation,
                          const OperationArgument* argument) {
    const OperationInfo* info = component.Type() ? component.Type()->FindOperation(operation) : nullptr;
    if (!info) {
        log::Error("'{}' has no operation '{}'", component.GetObject().Path(), operation);
        return false;
    }
    static const OperationArgument none;
    Guard(operation.c_str(), &component, [&] { info->call(component, argument ? *argument : none); });
    return true;
}

void World::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        // Swapped rather than moved, so that both lists keep their storage from frame to frame.
        std::vector<Component*> batch;
        batch.swap(startingNow);
        batch.clear();
        batch.swap(pendingStarts);
        for (Component* c : batch) {
            if (!Slots::Resolve(c->handle) || c->owner->removing) continue;
            // A component disabled and enabled again before its start is queued twice; the second
            // entry is dropped here because `started` is already set.
            if (c->started || !c->IsActiveAndEnabled()) {
                if (!c->started) pendingStarts.push_back(c); // starts when next enabled
                continue;
            }
            // Set before the call, so a start-up that fails, or that disables and enables its own
            // component, is not made again.
            c->started = true;
            Guard("start-up", c, [&] { c->Start(); });
        }
        startingNow.swap(batch);
        // Components created by a start-up start in this same pass.
        bool more = std::any_of(pendingStarts.begin(), pendingStarts.end(),
                                [](Component* c) { return !c->started && c->IsActiveAndEnabled(); });
        // Disabled components were put back in the queue above. Without this test they would keep
        // the loop going for ever.
        if (!more) break;
    }
}

void World::RunDelayedCalls() {
    // The due calls leave the list in their order, and are made soonest first (the earlier queued first).
    std::vector<DelayedCall> due;
    due.swap(dueCalls);
    due.clear();
    // Closes the gaps in place. With calls due at 1 and 3 and the time at 2, the first moves to
    // `due` and the second moves from place 1 to place 0, leaving `kept` at 1.
    size_t kept = 0;
    for (size_t i = 0; i < delayedCalls.size(); ++i) {
        if (delayedCalls[i].due <= gameTime + DueTolerance)
            due.push_back(std::move(delayedCalls[i]));
        else if (kept++ != i)
            delayedCalls[kept - 1] = std::move(delayedCalls[i]);
    }
    delayedCalls.erase(delayedCalls.begin() + static_cast<std::ptrdiff_t>(kept), delayedCalls.end());
    if (due.size() > 1)
        std::stable_sort(due.begin(), due.end(),
                         [](const DelayedCall& a, const DelayedCall& b) { return a.due < b.due; });
    // The calls are made from a local list, so an operation may queue or cancel entries in
    // `delayedCalls` without disturbing this loop.
    for (auto& call : due) {
        auto* component = static_cast<Component*>(Slots::Resolve(call.component));
        if (!component || component->GetObject().IsRemoved()) continue;
        // The next call is queued first, so that the operation itself may cancel it.
        if (call.repeatRate > 0) {
            DelayedCall next = call;
            // Counted from the time the call was due, not from now, so lateness does not add up:
            // due at 1.0 with a rate of 0.25 and made at 1.01, it is next due at 1.25.
            next.due += call.repeatRate;
            delayedCalls.push_back(std::move(next));
        }
        CallOperation(*component, call.operation, nullptr);
    }
    dueCalls.swap(due);
}

void World::Resume(size_t index) {
    // A copy, because the routine may start others and so move the list's storage. The index stays
    // good, since ReapRoutines erases nothing while a routine is marked as running.
    RunningRoutine routine = routines[index];
    routines[index].running = true;
    auto* owner = static_cast<Component*>(Slots::Resolve(routine.component));
    routine.coroutine.resume();
    auto& failure = routine.coroutine.promise().failure;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const EmptyReference& error) {
            log::Error("routine of {}: {}", owner ? owner->TypeName() : "?", error.what());
        }
        failure = nullptr;
        routines[index].stopped = true;
    }
    routines[index].running = false;
    if (routine.coroutine.done()) routines[index].stopped = true;
}

void World::RunRoutines() {
    size_t count = routines.size(); // routines started during this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (routines[i].stopped) continue;
        Wait& wait = routines[i].coroutine.promise().wait;
        bool ready = false;
        // A wait of 0.05 s ends on the third pass at full speed and on the sixth at half speed,
        // since game waits count down by the scaled step. Real waits use the unscaled frame time.
        switch (wait.kind) {
        case Wait::Kind::Frame:
            ready = true;
            break;
        case Wait::Kind::GameSeconds:
            ready = (wait.remaining -= deltaTime) <= DueTolerance;
            break;
        case Wait::Kind::RealSeconds:
            ready = (wait.remaining -= FrameTime) <= DueTolerance;
            break;
        case Wait::Kind::Condition:
            ready = !wait.condition || wait.condition();
            break;
        }
        if (ready) Resume(i);
    }
    ReapRoutines();
}

void World::ReapRoutines() {
    // A running routine holds its place in the list; the ended ones wait until it has returned.
    if (std::any_of(routines.begin(), routines.end(), [](auto& r) { return r.running; })) return;
    for (auto& routine : routines)
        if (routine.stopped && !routine.running && routine.coroutine) {
            routine.coroutine.destroy();
            routine.coroutine = {};
        }
    std::erase_if(routines, [](auto& r) { return !r.coroutine; });
}

void World::EndRoutinesOf(const Object& object) {
    for (auto& routine : routines)
        if (routine.object == object.SlotHandle()) routine.stopped = true;
    // Between frames only the ended ones go; the others take their next step in the next frame.
    if (!stepping) ReapRoutines();
}

// ---------------------------------------------------------------------------------------------------------------
// Objects

Object& World::CreateObject(std::string name, Object* parent) {
    // Each object has its own allocation, so the reference returned stays good when the list
    // grows.
    objects.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& object = *objects.back();
    if (parent) object.SetParent(parent, false);
    return object;
}

Object* World::Instantiate(const std::string& templatePath, Vec2 position, float rotation, Object* parent) {
    Object* root = nullptr;
    // Marks where this build's objects begin, so that a failed build can be cleared away without
    // touching older ones.
    size_t before = objects.size();
    try {
        root = loader::BuildTemplate(*this, templatePath, parent);
    } catch (const DataError& error) {
        log::Error("{}", error.what());
        DestroyMadeSince(before);
        return nullptr;
    }
    // Placed before activation, so that Awake and OnEnable already see the final position. Under
    // an inactive parent the tree waits for the parent's activation.
    root->SetPosition(position);
    root->SetLocalRotation(rotation);
    if (!parent || parent->ActiveInHierarchy()) Activate(*root);
    return root;
}

void World::NotifyMirrored(Object& object) {
    for (auto& [type, system] : systems) system->ObjectMirrored(object);
}

void World::NotifyReparented(Object& object, Object* oldParent) {
    for (auto& [type, system] : systems) system->ObjectReparented(object, oldParent);
}

void World::Activate(Object& object) {
    if (!object.activeSelf || object.removed || (object.parent && !object.parent->activeInHierarchy)) return;
    object.activeInHierarchy = true;
    object.created = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        CreateComponent(c);
        // Awake may have disabled the component or switched off its object, so both are read after
        // it.
        if (c.enabled && object.activeInHierarchy) EnableComponent(c);
    }
    for (size_t i = 0; i < object.children.size(); ++i) Activate(*object.children[i]);
}

// Leaves `activeSelf` alone, so children that were on come back with their parent. Routines do
// not: they are ended for good.
void World::Deactivate(Object& object) {
    if (!object.activeInHierarchy) return;
    object.activeInHierarchy = false;
    for (auto& c : object.components)
        if (c->enabled && c->awake) Guard("disable", c.get(), [&] { c->OnDisable(); });
    EndRoutinesOf(object);
    for (Object* child : object.children) Deactivate(*child);
}

void World::CreateComponent(Component& c) {
    if (c.awake) return;
    // Set before the call, so Awake runs at most once even if it fails or activates the object
    // again.
    c.awake = true;
    Guard("creation", &c, [&] { c.Awake(); });
}

void World::EnableComponent(Component& c) {
    if (!c.awake) return;
    Guard("enable", &c, [&] { c.OnEnable(); });
    // Start is only queued, so the components of a tree activated together have all been created
    // before the first of them starts.
    if (!c.started) pendingStarts.push_back(&c);
}

void World::DisableComponent(Component& c) {
    if (c.awake) Guard("disable", &c, [&] { c.OnDisable(); });
}

// Queues the removal in game time, so a pause holds it back: a delay of 2 asked for at time 3
// falls due at 5. A delay of zero or less marks the object at once, which keeps its pending
// components from starting, but it stays until the frame's removals.
void World::Remove(Object& object, float delay) {
    removals.push_back({object.SlotHandle(), gameTime + std::max(delay, 0.0f)});
    if (delay <= 0) object.removing = true;
}

void World::KeepAcrossScenes(Object& object) {
    Object* root = &object;
    while (root->parent) root = root->parent;
    // The mark goes on the topmost parent because UnloadScene looks at roots only.
    root->persistent = true;
}

void World::RunRemovals() {
    std::vector<Handle> due;
    for (auto& removal : removals)
        if (removal.due <= gameTime + DueTolerance) due.push_back(removal.object);
    // The due entries leave the list before anything is destroyed, so a removal asked for by
    // OnDestroy is kept for a later frame.
    std::erase_if(removals, [&](auto& r) { return r.due <= gameTime + DueTolerance; });
    // An object queued twice, or already destroyed with its parent, no longer resolves and is
    // passed over.
    for (Handle handle : due)
        if (auto* object = static_cast<Object*>(Slots::Resolve(handle))) Destroy(*object);
    std::erase_if(objects, [](auto& o) { return o->removed; });
}

void World::Destroy(Object& object) {
    if (object.removed) return;
    // Deactivation comes first, so OnDisable is called before OnDestroy and while the children are
    // still attached.
    Deactivate(object);
    object.removed = true;
    // Works on a copy, because each child erases itself from its parent's list.
    for (Object* child : std::vector<Object*>(object.children)) Destroy(*child);
    for (auto& c : object.components) {
        if (c->awake) Guard("removal", c.get(), [&] { c->OnDestroy(); });
        // Replaced by null rather than erased, so that the index loops in Step keep their place.
        std::replace(components.begin(), components.end(), c.get(), static_cast<Component*>(nullptr));
        std::erase(pendingStarts, c.get());
        Slots::Release(c->handle);
    }
    std::erase_if(delayedCalls, [&](auto& call) { return call.object == object.SlotHandle(); });
    for (auto& routine : routines)
        if (routine.object == object.SlotHandle()) routine.stopped = true;
    if (object.parent) std::erase(object.parent->children, &object);
    object.parent = nullptr;
    // Released last, once the calls and routines above have been matched against the handle.
    Slots::Release(object.handle);
}

void World::DestroyMadeSince(size_t count) {
    // What a failed build made was never active: it goes without a callback.
    for (size_t i = count; i < objects.size(); ++i) Destroy(*objects[i]);
    std::erase_if(objects, [](auto& o) { return o->removed; });
    std::erase(components, nullptr);
}

int World::LayerIndex(const std::string& name) const {
    auto it = std::find(layerNames.begin(), layerNames.end(), name);
    return it == layerNames.end() ? -1 : static_cast<int>(it - layerNames.begin());
}

Object* World::FindByTag(const std::string& tag, bool includeInactive) const {
    for (auto& object : objects)
        if (!object->removed && (includeInactive || object->activeInHierarchy) && object->tag == tag)
            return object.get();
    return nullptr;
}

Object* World::FindByPath(const std::string& path) const {
    // "Menu/Panel/Play" looks for a root named "Menu" and asks it for "Panel/Play". The first root
    // of that name decides, even if it lacks the rest.
    std::string rootName = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (auto& object : objects)
        if (!object->removed && !object->parent && object->name == rootName)
            return rest.empty() ? object.get() : object->Find(rest);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

void World::RequestScene(const std::string& name) { requestedScene = name; }

void World::RequestScene(int position) {
    if (position < 0 || position >= static_cast<int>(sceneList.size())) {
        log::Error("No scene at position {}", position);
        return;
    }
    requestedScene = sceneList[position].name;
}

void World::LoadPendingScene() {
    if (!requestedScene) return;
    // The request is cleared before loading, so one made by the new scene's own callbacks survives
    // until the end of a following frame.
    std::string name = *std::exchange(requestedScene, std::nullopt);
    LoadScene(name);
}

void World::UnloadScene() {
    for (auto& object : objects)
        if (!object->parent && !object->persistent) Destroy(*object);
    std::erase_if(objects, [](auto& o) { return o->removed; });
    std::erase(components, nullptr);
    for (auto& [type, system] : systems) system->SceneUnloading();
    // Listeners run from a copy, so one may add or remove listeners while being called.
    for (auto& listener : std::vector(sceneUnloaded)) listener();
}

void World::LoadScene(const std::string& name) {
    auto entry = std::find_if(sceneList.begin(), sceneList.end(), [&](auto& s) { return s.name == name; });
    if (entry == sceneList.end()) {
        log::Error("No scene named '{}'", name);
        return;
    }
    // The position is -1 until a first scene has been loaded, when there is nothing to unload. An
    // unknown name has returned above and leaves the current scene as it is.
    if (scenePosition >= 0) UnloadScene();
    sceneName = name;
    scenePosition = static_cast<int>(entry - sceneList.begin());
    std::vector<Object*> roots;
    size_t before = objects.size();
    try {
        roots = loader::BuildScene(*this, entry->file);
    } catch (const DataError& error) {
        log::Error("{}", error.what());
        DestroyMadeSince(before);
        return;
    }
    // Activated only when the whole scene is built, so Awake can find objects from any part of it.
    for (Object* root : roots) Activate(*root);
    for (auto& listener : std::vector(sceneLoaded)) listener(scenePosition);
    RunPendingStarts();
}

} // namespace ff
