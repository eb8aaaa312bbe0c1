/*
 * Holds an object's place in the tree, its activity and a world matrix built on demand. Setters
 * write local values and mark the whole subtree stale, and the next read of the matrix rebuilds it
 * through the parents. World-space setters first convert into the parent's space, then use the
 * local ones. Activation, mirroring, reparenting and new components on an active object are passed
 * on to the world.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <sstream>

namespace ff {

Object::Object(World& owner, std::string objectName) : world(owner), name(std::move(objectName)) {
    handle = Slots::Claim(this);
}

Object::~Object() { Slots::Release(handle); }

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

// An object made at run time is active in itself but not yet in the hierarchy: its first SetActive(true)
// brings it in, once it has been filled.
void Object::SetActive(bool active) {
    // A new object already has activeSelf set, so the `created` test is what lets its first
    // SetActive(true) through.
    if (activeSelf == active && (created || !active)) return;
    activeSelf = active;
    bool parentActive = !parent || parent->activeInHierarchy;
    if (!created && !parentActive) return;
    if (active && parentActive) world.Activate(*this);
    if (!active && activeInHierarchy) world.Deactivate(*this);
}

void Object::MarkTransformDirty() {
    matrixDirty = true;
    ++transformVersion;
    // Descendants' matrices include this one, so they go stale too and their versions grow with
    // it.
    for (Object* child : children) child->MarkTransformDirty();
}

void Object::SetLocalPosition(Vec2 position) {
    localPosition = position;
    MarkTransformDirty();
}
void Object::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkTransformDirty();
}
void Object::SetMirrored(bool value) {
    if (mirrored == value) return;
    mirrored = value;
    MarkTransformDirty();
    world.NotifyMirrored(*this); // colliders turn at once
}
void Object::SetLocalScale(Vec2 scale) {
    localScale = scale;
    MarkTransformDirty();
}

const Affine& Object::WorldMatrix() const {
    if (matrixDirty) {
        Affine local = Affine::Compose(localPosition, mirrored, localRotation, localScale);
        // Local is applied first, then the parent's matrix, whose own call refreshes any stale
        // ancestor.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        matrixDirty = false;
    }
    return worldMatrix;
}

bool Object::WorldMirrored() const {
    bool result = mirrored;
    // Two mirrored levels cancel out: a mirrored child of a mirrored parent faces the normal way.
    for (Object* at = parent; at; at = at->parent) result ^= at->mirrored;
    return result;
}

float Object::Rotation() const {
    const Affine& m = WorldMatrix();
    return std::atan2(m.b, WorldMirrored() ? -m.a : m.a) / DegToRad;
}

Vec2 Object::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldMatrix().Inverse().Apply(position) : position);
}

void Object::SetPositionFromBody(Vec2 position, float degrees, bool turns) {
    // Both marks below raise the count, say from 7 to 9; it ends at 7 again, while each child
    // keeps its gain of 2.
    uint64_t version = transformVersion;
    SetPosition(position);
    if (!parent)
        localRotation = degrees;
    else if (turns)
        localRotation = (degrees - parent->Rotation()) * (parent->WorldMirrored() ? -1.0f : 1.0f);
    MarkTransformDirty();
    // A body writing its own pose back is not a move that physics must hear about; children still are.
    transformVersion = version;
}

namespace {
/// The local scale under a parent of `parentScale` that gives `worldScale`; an axis the parent flattens to
/// nothing keeps the world value.
Vec2 KeptScale(Vec2 worldScale, Vec2 parentScale) {
    // A world scale of 3 under a parent scale of 2 gives 1.5, which LossyScale multiplies back to
    // 3.
    auto axis = [](float world, float parentAxis) { return parentAxis != 0 ? world / parentAxis : world; };
    return {axis(worldScale.x, parentScale.x), axis(worldScale.y, parentScale.y)};
}
} // namespace

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which the
    // recursive walks would never end.
    if (newParent == parent || newParent == this || (newParent && IsAncestorOf(*newParent))) return;
    // The world pose must be read before the links change, as all four values depend on the old
    // parents.
    Vec2 position = Position();
    bool worldMirrored = WorldMirrored();
    float rotation = Rotation();
    Vec2 scale = LossyScale();
    Object* oldParent = parent;
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorldPose) {
        bool parentMirrored = parent && parent->WorldMirrored();
        // Under a mirrored parent a mirrored look needs no local flip, since the parent already
        // gives it.
        mirrored = worldMirrored != parentMirrored;
        float parentRotation = parent ? parent->Rotation() : 0;
        localRotation = parentMirrored ? parentRotation - rotation : rotation - parentRotation;
        localScale = KeptScale(scale, parent ? parent->LossyScale() : Vec2(1, 1));
        MarkTransformDirty();
        SetPosition(position);
    } else {
        // The local values stay as they are, so the object moves to wherever the new parent puts
        // them.
        MarkTransformDirty();
    }
    world.NotifyReparented(*this, oldParent);
}

// An empty path yields this object itself.
Object* Object::Find(const std::string& path) const {
    const Object* at = this;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Takes the first child of that name and never backtracks: with two children "Arm",
        // "Arm/Hand" fails if only the second has a "Hand".
        auto it = std::find_if(at->children.begin(), at->children.end(),
                               [&](Object* c) { return c->name == part; });
        if (it == at->children.end()) return nullptr;
        at = *it;
    }
    return const_cast<Object*>(at);
}

bool Object::IsAncestorOf(const Object& other) const {
    // Starts at the parent, so an object is not its own ancestor.
    for (Object* at = other.parent; at; at = at->parent)
        if (at == this) return true;
    return false;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    added.handle = Slots::Claim(&added);
    // typeid of the reference gives the component's real class, not the base.
    added.type = TypeRegistry::Global().Find(typeid(added));
    components.push_back(std::move(component));
    world.components.push_back(&added);
    // On an inactive object the component is only listed here, with no creation call yet.
    if (activeInHierarchy) {
        world.CreateComponent(added);
        // Read after creation, so a component that disables itself there is not enabled.
        if (added.enabled) world.EnableComponent(added);
    }
    return added;
}

} // namespace ff
