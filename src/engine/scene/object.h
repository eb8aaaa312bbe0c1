#pragma once

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace ff {

class Component;
class World;

/// A scene object: a named, tagged node with a transform, children and components. The world owns every
/// object; parents only point at their children.
class Object {
public:
    Object(World& owner, std::string objectName);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& GetWorld() const { return world; }
    Handle SlotHandle() const { return handle; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const;

    std::string tag = "Untagged";
    int layer = 0;

    // Activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsRemoved() const { return removed; }
    /// Removed, or to be removed at the end of this frame.
    bool IsBeingRemoved() const { return removed || removing; }

    // Transform. Rotation is about z in degrees; mirrored is a half turn about y.
    Vec2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    bool Mirrored() const { return mirrored; }
    void SetMirrored(bool value);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale);
    /// The product of this object's scale and its ancestors' (exact while nothing above is turned).
    Vec2 LossyScale() const;

    const Affine& WorldMatrix() const;
    Vec2 Position() const { return WorldMatrix().offset; }
    void SetPosition(Vec2 position);
    bool WorldMirrored() const;
    float Rotation() const;
    /// Called by physics when it moves a body, without telling physics back. A body that turns freely
    /// (`turns`) also turns its object when it has a parent; a root object always takes the body's angle.
    void SetPositionFromBody(Vec2 position, float degrees, bool turns = false);
    /// Grows whenever this object's world pose is changed by anything but its own body.
    uint64_t TransformVersion() const { return transformVersion; }

    // Hierarchy
    Object* Parent() const { return parent; }
    /// Keeping the world pose keeps place, turn, facing and size: a child of a mirrored or scaled parent
    /// looks as it did before.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    const std::vector<Object*>& Children() const { return children; }
    Object* Child(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    /// Finds a descendant by a path of names ("Feet", "Arm/Hand"), inactive ones included.
    Object* Find(const std::string& path) const;
    bool IsAncestorOf(const Object& other) const;

    // Components
    template <typename T, typename... Args> T& Add(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);
    template <typename T> T* Get() const;
    template <typename T> T* GetInChildren(bool includeInactive = false) const;
    template <typename T> T* GetInParent() const;
    template <typename T> void GetAll(std::vector<T*>& out) const;
    /// Every T on this object and its active descendants, depth first.
    template <typename T> void GetAllInChildren(std::vector<T*>& out) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    void MarkTransformDirty();

    World& world;
    Handle handle;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false; // becomes true when the world activates the object
    bool removed = false;
    bool created = false;    // creation callbacks have run
    bool persistent = false; // outlives scene changes
    bool removing = false;   // removed at the end of this frame

    Vec2 localPosition{0, 0};
    float localRotation = 0;
    bool mirrored = false;
    Vec2 localScale{1, 1};
    mutable Affine worldMatrix;
    mutable bool matrixDirty = true;
    uint64_t transformVersion = 0;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace ff

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

template <typename T, typename... Args> T& Object::Add(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T> T* ComponentOf(Object* object) { return object->Get<T>(); }

template <typename T> T* Object::Get() const {
    for (auto& component : components)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <typename T> T* Object::GetInChildren(bool includeInactive) const {
    if (auto* found = Get<T>()) return found;
    for (Object* child : children) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T> T* Object::GetInParent() const {
    for (const Object* at = this; at; at = at->parent)
        if (auto* found = at->Get<T>()) return found;
    return nullptr;
}

template <typename T> void Object::GetAll(std::vector<T*>& out) const {
    for (auto& component : components)
        if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
}

template <typename T> void Object::GetAllInChildren(std::vector<T*>& out) const {
    GetAll(out);
    for (Object* child : children)
        if (child->ActiveSelf()) child->GetAllInChildren(out);
}

} // namespace ff
