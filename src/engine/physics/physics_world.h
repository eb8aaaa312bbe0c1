#pragma once

#include "engine/base/math.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class b2World;
class b2Body;
class b2Shape;
class b2Fixture;

namespace ff {

class Body;
class Collider;
class Hinge;

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Box2D behind the engine's bodies and colliders: the step, contacts and area callbacks, and queries.
class PhysicsWorld : public WorldSystem {
public:
    static constexpr float Gravity = 9.81f;
    /// Layer excluded from queries that name no layers.
    static constexpr int IgnoreQueriesLayer = 2;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// Reads layer names and which of them meet: `layers: [..]`, `meet: [[A, B], ...]` (all others do not).
    void LoadLayers(const YAML::Node& node, const std::string& file);
    bool LayersMeet(int a, int b) const { return (matrix[a] >> b) & 1u; }

    RayHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const;
    /// A collider whose inside holds the point (ground inside an outline included), or none.
    Collider* ColliderAt(Vec2 point, LayerMask mask = AllQueryLayers()) const;
    std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask mask = AllQueryLayers()) const;
    std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees,
                                      LayerMask mask = AllQueryLayers()) const;
    static LayerMask AllQueryLayers() { return {~(1u << IgnoreQueriesLayer)}; }
    void IgnoreContacts(Collider& a, Collider& b, bool ignore = true);

    void PhysicsStep(float dt) override;
    void ObjectMirrored(Object& object) override;
    /// A body that changes carriers keeps its velocity in the world.
    void ObjectReparented(Object& object, Object* oldParent) override;

    // Called by bodies and colliders.
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddHinge(Hinge& hinge);
    void RemoveHinge(Hinge& hinge);

    struct Listener;

private:
    /// Two colliders, the one made first in this world first. Ordering by when they were made, not by
    /// their handles, keeps callbacks in the same order in every run of the same game.
    struct PairKey {
        uint64_t first, second; // the colliders' serials
        Handle a, b;
        bool operator<(const PairKey& o) const {
            return std::tie(first, second) < std::tie(o.first, o.second);
        }
        bool operator==(const PairKey& o) const { return first == o.first && second == o.second; }
    };
    PairKey KeyOf(Collider& a, Collider& b) const;
    struct Event {
        bool begin;
        bool trigger;
        Handle a, b;
        Vec2 normal, point;
    };
    std::vector<Collider*> WithGroundAround(std::vector<Collider*> found, Vec2 centre, LayerMask mask) const;
    std::vector<std::unique_ptr<b2Shape>> HostShapes(const Collider& collider) const;
    /// The collider's own frame in its host body's frame, as things stand now.
    Affine FrameInHost(const Collider& collider) const;
    /// Brings the fixtures of colliders that moved apart from their body's object (a part turned by a
    /// clip, a lone shape moved from code) to where their objects are now.
    void FollowMovedShapes();
    void CreateFixtures(Collider& collider, const std::vector<std::unique_ptr<b2Shape>>& shapes);
    /// Wakes the bodies the collider's new fixtures overlap, so that their touches begin.
    void WakeAround(const Collider& collider);
    /// Rebuilds a collider's fixtures where its object now is, holding its touches to be found again.
    void Remirror(Collider& collider);
    /// Ends the held touches (of one collider, or all): they were not found again.
    void ReleaseHeld(const Collider* only);
    /// Brings Box2D up to transforms written since the last step; queries do it too, so that they see
    /// objects where they are now.
    void SyncTransformsIn() const;
    void SyncTransformsOut();
    void AddCarrierVelocities();
    void RemoveCarrierVelocities();
    /// Delivers the queued entries, exits and contacts; after a step also every stay.
    void Dispatch(bool withStays);
    void DeliverEvents(const std::vector<Event>& pending);
    void FindAreasBox2DMisses();
    void EndAreasOf(const Collider& collider);
    /// Makes the joints of hinges whose bodies have all come into being since the last step.
    void JoinHinges();
    /// Forgets the joints that go with a body that is about to go: Box2D destroys them with it.
    void UnjoinHingesOf(const b2Body* body);
    void DeliverArea(Collider& self, Collider& other, int kind);
    void DeliverContact(Collider& self, Collider& other, bool begin, Vec2 normal, Vec2 point);
    void Touch(Collider& a, Collider& b, bool begin, bool trigger, Vec2 normal, Vec2 point);

    World& world;
    std::unique_ptr<b2World> b2;
    std::unique_ptr<Listener> listener;
    std::array<uint32_t, 32> matrix{};
    std::vector<Body*> bodies;
    std::vector<std::pair<Body*, Vec2>> carried; // bodies moving with their carriers in this step
    std::vector<Collider*> outlines;             // colliders made of closed outlines (the ground)
    std::vector<Collider*> followers;            // colliders apart from their body's object, or lone
    std::vector<Hinge*> hinges;
    b2Body* pinBody = nullptr;        // the static body that hinges pinned to the world turn about
    std::map<PairKey, int> touching;  // count of Box2D contacts per collider pair: one touch, one callback
    std::map<PairKey, bool> triggers; // pairs in overlap with at least one trigger, for stay callbacks
    std::vector<Event> events;
    std::vector<std::pair<Handle, Handle>> ignored;
    std::map<PairKey, bool> held;    // touches of a turned collider, by whether a trigger takes part
    std::vector<PairKey> foundAreas; // overlaps with a trigger that no dynamic body takes part in, sorted
    // Kept from step to step for their storage, so that a step allocates nothing.
    std::vector<PairKey> areasNow;                       // the overlaps FindAreasBox2DMisses() finds
    std::vector<b2Fixture*> queried;                     // what a box query found
    std::vector<std::tuple<int, size_t, Body*>> byDepth; // bodies, parents first, else in their order
    std::vector<PairKey> staying;                        // the pairs that get a stay callback
    std::vector<std::vector<Event>> dispatching;         // the events each Dispatch() delivers, by depth
    size_t dispatchDepth = 0;
    const Collider* remirroring = nullptr;
    bool inStep = false;
    uint64_t nextSerial = 1;
};

} // namespace ff
