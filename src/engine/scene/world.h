#pragma once

#include "engine/base/random.h"
#include "engine/base/store.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ff {

/// Reads an asset by its path under assets/. The platform supplies it, so a port has only one place to touch.
using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;

/// A part of the engine that takes its turn in the frame: physics, animation, audio, input, drawing.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Input() {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/, float /*realDt*/) {}
    virtual void SceneUnloading() {}
    /// An object, and with it everything below it, has just been turned half about y (or back).
    virtual void ObjectMirrored(Object& /*object*/) {}
    /// An object has just been hung under another parent (or none); it was under `oldParent`.
    virtual void ObjectReparented(Object& /*object*/, Object* /*oldParent*/) {}
};

/// A scene as data: its name and position in the scene list.
struct SceneEntry {
    std::string name;
    std::string file;
};

/// The simulation: objects, their components and the frame loop. It needs no window; given the same store,
/// seed and input it plays the same game frame for frame.
class World {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    /// Waits, delayed calls and removals count as due this much early, so that sixty frames of 1/60 s added
    /// up in floats make a whole second rather than falling a hair short of it.
    static constexpr float DueTolerance = 1e-4f;

    World(AssetReader assets, Store& records, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Frame
    void Step();
    uint64_t Frame() const { return frame; }
    float Time() const { return gameTime; }
    float RealTime() const { return realTime; }
    float DeltaTime() const { return deltaTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = std::isfinite(scale) && scale > 0 ? scale : 0; }

    // Objects
    /// Makes an empty object that takes no part in the frame until SetActive(true) (or its parent's
    /// activation) brings it in, so that its components can be added and filled first.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Creates the template's object tree at the position, active, and runs creation and enable at once.
    Object* Instantiate(const std::string& templatePath, Vec2 position, float rotation = 0,
                        Object* parent = nullptr);
    void Remove(Object& object, float delay = 0);
    void KeepAcrossScenes(Object& object);
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }
    template <typename T> T* FindByType(bool includeInactive = false) const;
    template <typename T> std::vector<T*> FindAllByType(bool includeInactive = false) const;
    Object* FindByTag(const std::string& tag, bool includeInactive = false) const;
    Object* FindByPath(const std::string& path) const;

    // Scenes
    void SetSceneList(std::vector<SceneEntry> scenes) { sceneList = std::move(scenes); }
    const std::vector<SceneEntry>& SceneList() const { return sceneList; }
    /// Loads at the end of the frame; the last request wins.
    void RequestScene(const std::string& name);
    void RequestScene(int position);
    /// Loads now (start-up, tools, tests).
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    /// Asks whoever runs the world to close the game after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    int ScenePosition() const { return scenePosition; }
    std::vector<std::function<void(int position)>> sceneLoaded;
    std::vector<std::function<void()>> sceneUnloaded;

    // Services
    const AssetReader& Assets() const { return reader; }
    std::optional<std::string> ReadAsset(const std::string& path) const { return reader(path); }
    Store& GetStore() { return store; }
    Random& GetRandom() { return random; }

    /// Layer names by index (physics reads which of them meet).
    std::vector<std::string> layerNames{"Default"};
    int LayerIndex(const std::string& name) const;

    template <typename T, typename... Args> T& AddSystem(Args&&... args);
    template <typename T> T* FindSystem() const;

    /// Runs a callback as the world runs component code: an empty reference or bad call inside it is logged
    /// and ends that callback only. A template, so that a callback costs no allocation however much it holds.
    template <typename Callback>
    void Guard(const char* what, const Component* component, Callback&& callback) {
        try {
            callback();
        } catch (const EmptyReference& error) {
            ReportEmptyReference(what, component, error);
        }
    }
    bool CallOperation(Component& component, const std::string& operation,
                       const struct OperationArgument* argument);

private:
    friend class Object;
    friend class Component;

    struct DelayedCall {
        Handle component;
        Handle object;
        std::string operation;
        float due;
        float repeatRate = 0; // seconds between calls of a repeating one; 0 for a single call
    };
    struct RunningRoutine {
        uint32_t id;
        Handle component;
        Handle object;
        Routine::Handle coroutine;
        bool stopped = false;
        bool running = false;
    };
    struct PendingRemoval {
        Handle object;
        float due;
    };

    static void ReportEmptyReference(const char* what, const Component* component,
                                     const EmptyReference& error);
    void NotifyMirrored(Object& object);
    void NotifyReparented(Object& object, Object* oldParent);
    void Activate(Object& object);
    void Deactivate(Object& object);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunPendingStarts();
    void RunDelayedCalls();
    void RunRoutines();
    /// Frees the routines that have ended and are not running.
    void ReapRoutines();
    void Resume(size_t index);
    void EndRoutinesOf(const Object& object);
    void RunRemovals();
    void Destroy(Object& object);
    /// Removes at once the objects made after the first `count`, which a failed build left half made.
    void DestroyMadeSince(size_t count);
    void UnloadScene();
    void LoadPendingScene();

    AssetReader reader;
    Store& store;
    Random random;

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Component*> components; // creation order; removed ones are null until compacted
    std::vector<Component*> pendingStarts;
    std::vector<Component*> startingNow; // the batch RunPendingStarts() is starting, kept for its storage
    std::vector<DelayedCall> delayedCalls;
    std::vector<DelayedCall> dueCalls; // the calls RunDelayedCalls() is making, kept for its storage
    std::vector<RunningRoutine> routines;
    std::vector<PendingRemoval> removals;
    uint32_t nextRoutineId = 1;

    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems;

    std::vector<SceneEntry> sceneList;
    std::string sceneName;
    int scenePosition = -1;
    std::optional<std::string> requestedScene;

    uint64_t frame = 0;
    float gameTime = 0;
    float realTime = 0;
    float deltaTime = 0;
    float timeScale = 1;
    bool quitRequested = false;
    bool stepping = false;
};

template <typename T, typename... Args> T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *system;
    systems.emplace_back(typeid(T), std::move(system));
    return result;
}

template <typename T> T* World::FindSystem() const {
    for (auto& [type, system] : systems)
        if (type == typeid(T)) return static_cast<T*>(system.get());
    return nullptr;
}

template <typename T> T* World::FindByType(bool includeInactive) const {
    for (auto& object : objects) {
        if (object->IsRemoved() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        if (auto* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <typename T> std::vector<T*> World::FindAllByType(bool includeInactive) const {
    std::vector<T*> found;
    for (auto& object : objects) {
        if (object->IsRemoved() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        object->GetAll(found);
    }
    return found;
}

/// The game's class-wide values (a manager's `instance`) register here so that they are cleared when a world
/// ends.
class ClassWide {
public:
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
};

} // namespace ff
