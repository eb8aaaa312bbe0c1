/*
 * Recycles copies through a queue of references: taking pops from the front and activates,
 * returning deactivates and appends to the back. Start fills the queue by returning fresh copies.
 */
#include "game/spawners/ObjectPool.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace ff {

void ObjectPool::Start() {
    for (int i = 0; i < initialPoolSize; ++i)
        if (Object* copy = MakeCopy()) ReturnObject(*copy);
}

Object* ObjectPool::MakeCopy() { return GetWorld().Instantiate(objectPrefab.path, {0, 0}); }

Object* ObjectPool::GetObject(Vec2 position, float rotation) {
    Object* obj = nullptr;
    while (!obj && !poolQueue.empty()) {
        // A queued copy that something else removed meanwhile is passed over.
        obj = poolQueue.front().Get();
        // Popped before it is judged, so a dead reference leaves the queue and the loop always
        // ends.
        poolQueue.pop_front();
        if (obj && obj->IsBeingRemoved()) obj = nullptr;
    }
    if (!obj) obj = MakeCopy();
    if (!obj) return nullptr;
    obj->SetPosition(position);
    obj->SetLocalRotation(rotation);
    obj->SetActive(true);
    return obj;
}

void ObjectPool::ReturnObject(Object& obj) {
    obj.SetActive(false);
    // A copy queued twice would be handed to two callers at once.
    bool queued = std::any_of(poolQueue.begin(), poolQueue.end(),
                              [&](const Ref<Object>& r) { return r.Get() == &obj; });
    if (!queued) poolQueue.push_back(&obj);
}

} // namespace ff
