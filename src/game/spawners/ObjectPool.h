#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <deque>

namespace ff {

class Object;

/// Keeps inactive copies of one template and hands them out oldest first, so that a steady stream of objects
/// reuses the same copies. It never runs dry: with nothing queued it makes a new copy, which joins the queue
/// when it comes back.
class ObjectPool : public Component {
public:
    static void Describe(Schema<ObjectPool>& schema) {
        schema.Required("objectPrefab", &ObjectPool::objectPrefab)
            .Field("initialPoolSize", &ObjectPool::initialPoolSize);
    }

    TemplateRef objectPrefab;
    int initialPoolSize = 10;

    void Start() override;
    using Component::GetObject; // the pool's own scene object
    /// An active copy at `position`, turned by `rotation` degrees.
    Object* GetObject(Vec2 position, float rotation);
    /// Takes a copy back, inactive, to be handed out again after those already waiting. A copy that is
    /// already waiting stays where it is in the queue.
    void ReturnObject(Object& obj);
    size_t Queued() const { return poolQueue.size(); }

private:
    Object* MakeCopy();

    std::deque<Ref<Object>> poolQueue;
};

} // namespace ff
