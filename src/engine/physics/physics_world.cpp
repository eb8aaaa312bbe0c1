/*
 * Steps a Box2D world for the scene and tells components about contacts and areas. A step copies
 * moved objects into Box2D, simulates, copies the results back, and then delivers callbacks.
 * Box2D's contact reports are counted per collider pair in a shared table and turned into queued
 * events, which go out after the simulation, when callbacks may change the world again. Overlaps
 * that Box2D makes no contact for are searched for separately and join the same queue. Pairs are
 * stored as slot handles and resolved again at delivery, so a collider that has gone in the
 * meantime is skipped.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/shape_rules.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace ff {

using box2d::ColliderOf;
using box2d::FromB2;
using box2d::ToB2;

// One object serves as both contact listener and contact filter. Box2D calls it from inside Step,
// and also while fixtures or bodies are being destroyed, so reports go to Touch, which queues
// events and runs no component code.
struct PhysicsWorld::Listener : b2ContactListener, b2ContactFilter {
    PhysicsWorld& physics;
    explicit Listener(PhysicsWorld& p) : physics(p) {}

    void Report(b2Contact* contact, bool begin) {
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // One sensor is enough to make the whole pair an area touch rather than a solid contact.
        bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        physics.Touch(*a, *b, begin, trigger, FromB2(manifold.normal), FromB2(manifold.points[0]));
    }
    void BeginContact(b2Contact* contact) override { Report(contact, true); }
    void EndContact(b2Contact* contact) override { Report(contact, false); }

    // Decides by layers first, then by the ignored pairs, which count in either order.
    // FindAreasBox2DMisses calls it too, so both ways of finding a pair follow the same rules.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b) return false;
        if (!physics.LayersMeet(a->GetObject().layer, b->GetObject().layer)) return false;
        for (auto& [x, y] : physics.ignored)
            if ((x == a->SlotHandle() && y == b->SlotHandle()) ||
                (x == b->SlotHandle() && y == a->SlotHandle()))
                return false;
        return true;
    }
};

PhysicsWorld::PhysicsWorld(World& w) : world(w), b2(std::make_unique<b2World>(b2Vec2(0, -Gravity))) {
    listener = std::make_unique<Listener>(*this);
    b2->SetContactListener(listener.get());
    b2->SetContactFilter(listener.get());
    // Until LoadLayers runs, every bit is set and all layers meet.
    matrix.fill(~0u);
}

// Defined here because destroying the listener through its smart pointer needs the complete
// Listener type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::LoadLayers(const YAML::Node& node, const std::string& file) {
    // Throws and so does not return; the code after each check relies on that. YAML marks count
    // lines from zero, so a mark at 11 is reported as 12.
    auto fail = [&](const YAML::Node& at, const std::string& what) {
        throw DataError(fmt::format("{}:{}: {}", file, at.Mark().line + 1, what));
    };
    if (!node["layers"] || !node["layers"].IsSequence()) fail(node, "expected a list 'layers'");
    world.layerNames.clear();
    for (auto layer : node["layers"]) world.layerNames.push_back(layer.as<std::string>());
    // The limit keeps every layer index within 0 to 31, a valid shift for the 32-bit masks below.
    if (world.layerNames.size() > 32) fail(node["layers"], "at most 32 layers");
    // From here a pair meets only if it is listed. Even a layer with itself needs its own entry,
    // [A, A].
    matrix.fill(0);
    for (auto pair : node["meet"]) {
        if (!pair.IsSequence() || pair.size() != 2) fail(pair, "expected [LayerA, LayerB]");
        int a = world.LayerIndex(pair[0].as<std::string>());
        int b = world.LayerIndex(pair[1].as<std::string>());
        if (a < 0 || b < 0) fail(pair, "unknown layer");
        // Both directions are set so that the order of a pair does not matter: for layers 0 and 2,
        // matrix[0] gains 4 and matrix[2] gains 1.
        matrix[a] |= 1u << b;
        matrix[b] |= 1u << a;
    }
}

void PhysicsWorld::IgnoreContacts(Collider& a, Collider& b, bool ignore) {
    // The pair is dropped in either order before it may be added again, so repeated calls leave at
    // most one entry.
    std::erase_if(ignored, [&](auto& p) {
        return (p.first == a.SlotHandle() && p.second == b.SlotHandle()) ||
               (p.first == b.SlotHandle() && p.second == a.SlotHandle());
    });
    if (ignore) ignored.emplace_back(a.SlotHandle(), b.SlotHandle());
    // Box2D keeps its earlier filter decision for an existing contact until told otherwise.
    // Refiltering the fixtures of one side is enough, as each contact of the pair involves one of
    // them.
    for (b2Fixture* f : a.fixtures) f->Refilter();
}

// ---------------------------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::PhysicsStep(float dt) {
    if (dt <= 0) return;
    // Transforms go in before hinges are joined, since a joint takes its anchors from where the
    // Box2D bodies stand at that moment.
    SyncTransformsIn();
    FollowMovedShapes();
    AddCarrierVelocities();
    JoinHinges();
    // While this is set, RemoveCollider leaves its events in the queue for the Dispatch at the end
    // of the step.
    inStep = true;
    b2->Step(dt, 8, 3);
    inStep = false;
    RemoveCarrierVelocities();
    SyncTransformsOut();
    // A touch found again during the step has already left the held list through Touch, so what
    // remains there did not come back.
    ReleaseHeld(nullptr); // touches a turn ended for good
    FindAreasBox2DMisses();
    // Callbacks run last, with Box2D no longer locked and the objects at their new places, so they
    // may create and destroy bodies.
    Dispatch(true);
}

void PhysicsWorld::SyncTransformsIn() const {
    for (Body* body : bodies) {
        Object& object = body->GetObject();
        // The version tells whether the object moved other than by SyncTransformsOut. Without this
        // check each step would place and wake every body, and none could stay asleep.
        if (body->seenTransform == object.TransformVersion()) continue;
        body->body->SetTransform(ToB2(object.Position()), object.Rotation() * DegToRad);
        body->body->SetAwake(true);
        body->seenTransform = object.TransformVersion();
    }
}

namespace {
int Depth(const Object& object) {
    int depth = 0;
    for (const Object* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

/// What the bodies at and above `from` move at: the sum of their own velocities, each of which is relative
/// to the bodies above it in turn.
Vec2 VelocityOfCarriers(const Object* from) {
    // A platform moving at (2, 0) on a carrier moving at (1, 0) gives a rider (3, 0). Static and
    // inactive bodies add nothing, but the walk goes on past them.
    Vec2 sum{0, 0};
    for (const Object* at = from; at; at = at->Parent()) {
        const Body* carrier = at->Get<Body>();
        if (carrier && carrier->Type() != BodyType::Static && carrier->IsActiveAndEnabled())
            sum += carrier->Velocity();
    }
    return sum;
}

Vec2 CarrierVelocity(const Body& body) { return VelocityOfCarriers(body.GetObject().Parent()); }
} // namespace

// A body under a moving body keeps a velocity of its own, relative to what carries it. For the step it
// moves at its own velocity plus its carriers', so that a rider and its platform meet in Box2D as they
// move, with nothing to catch up on afterwards.
void PhysicsWorld::AddCarrierVelocities() {
    // The list keeps the exact velocity added to each body, for RemoveCarrierVelocities to take
    // off again. It is filled before the first velocity is changed, so that no sum is taken from a
    // carrier already raised by its own carriers.
    carried.clear();
    for (Body* body : bodies)
        if (body->bodyType != BodyType::Static)
            if (Vec2 carrier = CarrierVelocity(*body); carrier != Vec2(0, 0))
                carried.push_back({body, carrier});
    for (auto& [body, carrier] : carried)
        body->body->SetLinearVelocity(body->body->GetLinearVelocity() + ToB2(carrier));
}

// Keeps the body's total velocity the same when its carriers change. A rider with own velocity (0,
// 0) that leaves a platform moving at (3, 0) for no parent gets (3, 0). It must be called once the
// new parent is set, as that is read from the object.
void PhysicsWorld::ObjectReparented(Object& object, Object* oldParent) {
    Body* body = object.Get<Body>();
    if (!body || !body->body || body->bodyType == BodyType::Static) return;
    Vec2 change = VelocityOfCarriers(oldParent) - VelocityOfCarriers(object.Parent());
    if (change != Vec2(0, 0)) body->SetVelocity(body->Velocity() + change);
}

void PhysicsWorld::RemoveCarrierVelocities() {
    // What is left of a velocity equal to its carrier's is rounding: a rider at rest on its platform reads 0.
    constexpr float Rounding = 1e-4f;
    auto own = [](float v) { return std::abs(v) < Rounding ? 0.0f : v; };
    // The stored carrier velocity is subtracted, not a fresh sum, because the step may have
    // changed the carriers' velocities. The body pointers stay good since no component callback
    // runs between adding and removing.
    for (auto& [body, carrier] : carried) {
        Vec2 v = FromB2(body->body->GetLinearVelocity()) - carrier;
        body->body->SetLinearVelocity({own(v.x), own(v.y)});
    }
    carried.clear();
}

void PhysicsWorld::SyncTransformsOut() {
    // Parents first: a parent's move carries its children's transforms, which their own bodies then set.
    byDepth.clear();
    // The index makes each entry distinct, so bodies of equal depth keep their list order and the
    // pointer never decides the sort.
    for (size_t i = 0; i < bodies.size(); ++i)
        byDepth.push_back({Depth(bodies[i]->GetObject()), i, bodies[i]});
    std::sort(byDepth.begin(), byDepth.end()); // as stable as by depth alone, and without allocating
    for (auto& [depth, index, body] : byDepth) {
        if (body->bodyType == BodyType::Static) continue;
        Object& object = body->GetObject();
        object.SetPositionFromBody(FromB2(body->body->GetPosition()), body->body->GetAngle() / DegToRad,
                                   !body->fixedRotation);
        // Read after the write above, so that the next SyncTransformsIn does not take physics' own
        // move for one made from outside.
        body->seenTransform = object.TransformVersion();
    }
}

// Puts the collider with the lower serial first, so both orders of a pair give one key: serials 7
// and 3 give 3, 7 either way.
PhysicsWorld::PairKey PhysicsWorld::KeyOf(Collider& a, Collider& b) const {
    return a.serial < b.serial ? PairKey{a.serial, b.serial, a.SlotHandle(), b.SlotHandle()}
                               : PairKey{b.serial, a.serial, b.SlotHandle(), a.SlotHandle()};
}

// Turns Box2D's reports per fixture and child into one begin and one end per collider pair. A box
// sliding over two edges of a chain counts 1, 2, 1, 0, and only the first and last of these raise
// an event.
void PhysicsWorld::Touch(Collider& a, Collider& b, bool begin, bool trigger, Vec2 normal, Vec2 point) {
    PairKey key = KeyOf(a, b);
    // Box2D's normal points from fixture A to fixture B. It is turned where the key swaps the two,
    // so that a stored normal runs from key.a to key.b.
    if (key.a != a.SlotHandle()) normal = -normal;
    int& count = touching[key];
    count += begin ? 1 : -1;
    bool changed = (begin && count == 1) || (!begin && count <= 0);
    // Remirror destroys fixtures while remirroring is set, and the ends this raises arrive here.
    // Holding them queues no event and leaves the pair in triggers, so its stays go on. The
    // trigger flag is saved for ReleaseHeld, which may have to raise the end after all.
    if (changed && !begin && remirroring &&
        (key.a == remirroring->SlotHandle() || key.b == remirroring->SlotHandle())) {
        held[key] = trigger; // a turned collider lets go, to be found again
    } else if (changed && begin && held.erase(key)) {
        // found again after a turn: the same touch goes on
    } else if (changed) {
        events.push_back({begin, trigger, key.a, key.b, normal, point});
        if (trigger) {
            if (begin)
                triggers[key] = true;
            else
                triggers.erase(key);
        }
    }
    if (count <= 0) touching.erase(key);
}

// Gathers the present overlaps, sorts them and compares them with the last step's: a new pair
// raises an entry, a missing one an exit. The search starts from Body components only, so two
// colliders that both stand on lone bodies of their own are not paired here.
void PhysicsWorld::FindAreasBox2DMisses() {
    // Box2D only makes contacts where a dynamic body takes part; a trigger on a kinematic or static body
    // still meets the static and kinematic colliders it overlaps, so those pairs are found here.
    std::vector<PairKey>& now = areasNow;
    now.clear();
    for (Body* body : bodies) {
        if (body->bodyType == BodyType::Dynamic || !body->body) continue;
        for (b2Fixture* own = body->body->GetFixtureList(); own; own = own->GetNext()) {
            Collider* a = ColliderOf(own);
            if (!a) continue;
            // A chain has one child per edge, each with its own bounding box, so every child is
            // queried by itself.
            for (int child = 0; child < own->GetShape()->GetChildCount(); ++child) {
                struct Query : b2QueryCallback {
                    std::vector<b2Fixture*>& found;
                    explicit Query(std::vector<b2Fixture*>& into) : found(into) {}
                    bool ReportFixture(b2Fixture* fixture) override {
                        found.push_back(fixture);
                        return true;
                    }
                } query(queried);
                queried.clear();
                b2->QueryAABB(&query, own->GetAABB(child));
                for (b2Fixture* other : queried) {
                    Collider* b = ColliderOf(other);
                    if (!b || b == a || other->GetBody() == own->GetBody()) continue;
                    if (other->GetBody()->GetType() == b2_dynamicBody) continue; // Box2D has this pair
                    if (!own->IsSensor() && !other->IsSensor()) continue;
                    // An AABB query does not go through the contact filter, so layers and ignored
                    // pairs are checked by hand.
                    if (!listener->ShouldCollide(own, other)) continue;
                    PairKey key = KeyOf(*a, *b);
                    // The same pair can turn up several times: from either side when both have a
                    // Body, or through several fixtures or children.
                    if (std::find(now.begin(), now.end(), key) != now.end()) continue;
                    // The query compares bounding boxes, which Box2D also enlarges, so the shapes
                    // themselves are tested before the pair counts. One overlapping child is
                    // enough.
                    for (int otherChild = 0; otherChild < other->GetShape()->GetChildCount(); ++otherChild)
                        if (b2TestOverlap(own->GetShape(), child, other->GetShape(), otherChild,
                                          own->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
                            now.push_back(key);
                            break;
                        }
                }
            }
        }
    }
    // The binary searches need both lists sorted. foundAreas is, being last step's sorted list,
    // and EndAreasOf erases from it without changing the order.
    std::sort(now.begin(), now.end());
    for (const PairKey& key : now)
        if (!std::binary_search(foundAreas.begin(), foundAreas.end(), key)) {
            // Area callbacks receive neither normal nor point, so zeros do here.
            events.push_back({true, true, key.a, key.b, {0, 0}, {0, 0}});
            triggers[key] = true;
        }
    for (const PairKey& key : foundAreas)
        if (!std::binary_search(now.begin(), now.end(), key)) {
            events.push_back({false, true, key.a, key.b, {0, 0}, {0, 0}});
            triggers.erase(key);
        }
    // The new list becomes the one to compare with next time, and the old one's storage is kept
    // for reuse.
    foundAreas.swap(now);
}

// Raises the exits for a collider that is going away. Taking its pairs out of the list keeps the
// next search from raising them a second time.
void PhysicsWorld::EndAreasOf(const Collider& collider) {
    for (auto it = foundAreas.begin(); it != foundAreas.end();) {
        if (it->a != collider.SlotHandle() && it->b != collider.SlotHandle()) {
            ++it;
            continue;
        }
        events.push_back({false, true, it->a, it->b, {0, 0}, {0, 0}});
        triggers.erase(*it);
        it = foundAreas.erase(it);
    }
}

void PhysicsWorld::Dispatch(bool withStays) {
    // A callback may change colliders and so dispatch again: each depth has a list of its own, kept for its
    // storage.
    if (dispatching.size() <= dispatchDepth) dispatching.resize(dispatchDepth + 1);
    // After the swaps this list holds the queued events and the queue is empty, so events raised
    // by callbacks do not alter the list being walked. It is a local, not a reference into
    // dispatching, because a nested call may resize that.
    std::vector<Event> pending;
    pending.swap(dispatching[dispatchDepth]);
    pending.clear();
    pending.swap(events);
    ++dispatchDepth;
    DeliverEvents(pending);
    --dispatchDepth;
    dispatching[dispatchDepth].swap(pending);
    if (!withStays) return;
    // Callbacks may end or begin overlaps: the stays go to the pairs as they were when the step ended.
    std::vector<PairKey> pairs;
    pairs.swap(staying);
    pairs.clear();
    for (auto& [key, on] : triggers) pairs.push_back(key);
    for (const PairKey& key : pairs) {
        // Resolved anew for each pair, as an earlier callback may have removed either collider.
        auto* a = static_cast<Collider*>(Slots::Resolve(key.a));
        auto* b = static_cast<Collider*>(Slots::Resolve(key.b));
        if (!a || !b) continue;
        DeliverArea(*a, *b, 1);
        DeliverArea(*b, *a, 1);
    }
    staying.swap(pairs);
}

void PhysicsWorld::DeliverEvents(const std::vector<Event>& pending) {
    for (auto& event : pending) {
        auto* a = static_cast<Collider*>(Slots::Resolve(event.a));
        auto* b = static_cast<Collider*>(Slots::Resolve(event.b));
        // If either collider is gone, neither side hears of the event. That is why RemoveCollider
        // dispatches before it returns.
        if (!a || !b) continue;
        if (event.trigger) {
            DeliverArea(*a, *b, event.begin ? 0 : 2);
            DeliverArea(*b, *a, event.begin ? 0 : 2);
        } else {
            DeliverContact(*a, *b, event.begin, event.normal, event.point);
            // The second side sees the contact from its own end, so the normal is turned round.
            DeliverContact(*b, *a, event.begin, -event.normal, event.point);
        }
    }
}

namespace {
// Delivers to the components on the collider's own object, and also to those on its body's object
// when that is a different one. A collider on a part below a body thus reaches both. Each object
// must be active on its own account.
template <typename F> void ForReceivers(Collider& self, F&& deliver) {
    Object& own = self.GetObject();
    if (own.ActiveInHierarchy())
        for (auto& c : own.Components()) deliver(*c);
    Body* body = self.AttachedBody();
    if (body && &body->GetObject() != &own && body->GetObject().ActiveInHierarchy())
        for (auto& c : body->GetObject().Components()) deliver(*c);
}
} // namespace

// The kinds are 0 for entry, 1 for stay and 2 for exit.
void PhysicsWorld::DeliverArea(Collider& self, Collider& other, int kind) {
    // When the collider's object is inactive, entries and stays are dropped, even for the body's
    // object. Exits go through, so that an active body above a switched-off part still learns that
    // the overlap ended.
    if (!self.GetObject().ActiveInHierarchy() && kind != 2) return;
    ForReceivers(self, [&](Component& c) {
        world.Guard("area callback", &c, [&] {
            if (kind == 0) c.OnAreaEntered(other);
            if (kind == 1) c.OnAreaStay(other);
            if (kind == 2) c.OnAreaExited(other);
        });
    });
}

void PhysicsWorld::DeliverContact(Collider& self, Collider& other, bool begin, Vec2 normal, Vec2 point) {
    Contact contact{&self, &other, normal, point};
    ForReceivers(self, [&](Component& c) {
        world.Guard("contact callback", &c, [&] {
            if (begin)
                c.OnContactBegin(contact);
            else
                c.OnContactEnd(contact);
        });
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Bodies and colliders

namespace {
/// The colliders that move with a body: on its object, and on children that have no body of their own.
std::vector<Collider*> CollidersOf(Body& body) {
    std::vector<Collider*> colliders;
    std::function<void(Object&)> collect = [&](Object& object) {
        object.GetAll(colliders);
        for (Object* child : object.Children())
            if (!child->Get<Body>()) collect(*child);
    };
    collect(body.GetObject());
    return colliders;
}
} // namespace

void PhysicsWorld::AddBody(Body& body) {
    b2BodyDef def;
    // Indexed by the value of BodyType, so the entries must stand in the order of that enum.
    static constexpr b2BodyType types[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    def.type = types[static_cast<int>(body.bodyType)];
    def.position = ToB2(body.GetObject().Position());
    def.angle = body.GetObject().Rotation() * DegToRad;
    def.gravityScale = body.gravityScale;
    def.fixedRotation = body.fixedRotation;
    def.bullet = body.fast;
    def.linearVelocity = ToB2(body.initialVelocity);
    def.linearDamping = body.linearDamping;
    def.angularDamping = body.angularDamping;
    body.body = b2->CreateBody(&def);
    body.seenTransform = body.GetObject().TransformVersion();
    bodies.push_back(&body);
    // Colliders that were enabled before their body move onto it.
    std::vector<Collider*> colliders = CollidersOf(body);
    // body.body must be set before this point, because AddCollider takes a body as host only once
    // it has its Box2D body.
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled()) c->Refresh();
}

void PhysicsWorld::RemoveBody(Body& body) {
    std::erase(bodies, &body);
    std::vector<Collider*> colliders = CollidersOf(body);
    // Destroying the Box2D body also destroys its fixtures, so the colliders let go of their
    // pointers first. With host cleared, a later AddCollider will not try to remove fixtures that
    // no longer exist.
    for (Collider* c : colliders) {
        c->fixtures.clear();
        c->host = nullptr;
        std::erase(outlines, c);
        ReleaseHeld(c);
        EndAreasOf(*c);
    }
    UnjoinHingesOf(body.body);
    b2->DestroyBody(body.body); // raises the exits of every touch it had
    body.body = nullptr;
    // With body.body now null, a collider added again gets a lone static body. This is skipped
    // when the object itself is being removed or is inactive.
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled() && !body.GetObject().IsRemoved() && body.GetObject().ActiveInHierarchy())
            c->Refresh();
}

// Only registers the hinge. The joint is made at the next step, so the hinge and its bodies may be
// added in any order.
void PhysicsWorld::AddHinge(Hinge& hinge) {
    if (std::find(hinges.begin(), hinges.end(), &hinge) == hinges.end()) hinges.push_back(&hinge);
}

void PhysicsWorld::RemoveHinge(Hinge& hinge) {
    std::erase(hinges, &hinge);
    if (hinge.joint) b2->DestroyJoint(hinge.joint);
    hinge.joint = nullptr;
}

void PhysicsWorld::JoinHinges() {
    for (Hinge* hinge : hinges) {
        if (hinge->joint) continue;
        Body* own = hinge->GetObject().Get<Body>();
        // A hinge that can't be joined yet is left as it is and tried again at each step.
        if (!own || !own->body) continue;
        b2Body* pivot = nullptr;
        if (hinge->connectedBody) {
            pivot = hinge->connectedBody->body;
        } else if (hinge->toBody) {
            // toBody remembers that the hinge was last joined to another body. With no connected
            // body set any more, it hangs loose and is not pinned to the world.
            continue;
        } else {
            // One static body at the origin, made on first need, serves all hinges that are pinned
            // to the world.
            if (!pinBody) {
                b2BodyDef def;
                pinBody = b2->CreateBody(&def);
            }
            pivot = pinBody;
        }
        if (!pivot || pivot == own->body) continue;
        b2RevoluteJointDef def;
        // The anchor is an offset in world axes, not turned with the object: an object at (2, 5)
        // with anchor (0, 1) pivots about (2, 6).
        def.Initialize(pivot, own->body, ToB2(hinge->GetObject().Position() + hinge->anchor));
        hinge->joint = b2->CreateJoint(&def);
        hinge->toBody = pivot != pinBody;
    }
}

// Box2D destroys a body's joints along with it, so the pointers are only cleared here. This must
// come before DestroyBody, as afterwards the joints can no longer be asked for their bodies.
void PhysicsWorld::UnjoinHingesOf(const b2Body* body) {
    for (Hinge* hinge : hinges)
        if (hinge->joint && (hinge->joint->GetBodyA() == body || hinge->joint->GetBodyB() == body))
            hinge->joint = nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.host) RemoveCollider(collider);
    // Given once and kept when the collider is added again, so its order within pair keys does not
    // change.
    if (!collider.serial) collider.serial = nextSerial++;
    Body* body = collider.AttachedBody();
    b2Body* host = body && body->body ? body->body : nullptr;
    if (!host) {
        b2BodyDef def;
        def.position = ToB2(collider.GetObject().Position());
        collider.ownBody = b2->CreateBody(&def);
        host = collider.ownBody;
    }
    // Must be set before HostShapes, since FrameInHost reads the host when there is no Body.
    collider.host = host;
    CreateFixtures(collider, HostShapes(collider));
    // A collider on the body's own object needs no following, as the two share one transform.
    if (!body || &body->GetObject() != &collider.GetObject()) followers.push_back(&collider);
    WakeAround(collider);
}

void PhysicsWorld::WakeAround(const Collider& collider) {
    // Box2D leaves a pair of resting bodies alone, so a collider switched on over one that sleeps would
    // never begin its touch; everything it overlaps is woken to be met at the next step.
    struct Query : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } query;
    // Goes by bounding boxes alone, so a near neighbour that doesn't quite touch may be woken too.
    for (b2Fixture* fixture : collider.fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            b2->QueryAABB(&query, fixture->GetAABB(child));
}

// Returns the collider's shapes in its host's frame, ready for CreateFixtures. Shapes that
// collapse are left out, so the result may be shorter than what BuildShapes made, or empty.
std::vector<std::unique_ptr<b2Shape>> PhysicsWorld::HostShapes(const Collider& collider) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    collider.BuildShapes(shapes);
    // Shapes come in the object's own frame; bring them into the host body's frame. A body's frame is its
    // object's place and turn as they are now, which physics takes up at the next step.
    const Object& object = collider.GetObject();
    Affine toHost = FrameInHost(collider);
    for (auto& shape : shapes) {
        if (auto* polygon = dynamic_cast<b2PolygonShape*>(shape.get())) {
            b2Vec2 points[b2_maxPolygonVertices];
            for (int i = 0; i < polygon->m_count; ++i)
                points[i] = ToB2(toHost.Apply(FromB2(polygon->m_vertices[i])));
            // An object scaled to nothing on one side flattens its box to a line, which Box2D refuses.
            if (!box2d::MakesPolygon(points, polygon->m_count))
                shape.reset();
            else
                polygon->Set(points, polygon->m_count);
        } else if (auto* circle = dynamic_cast<b2CircleShape*>(shape.get())) {
            circle->m_p = ToB2(toHost.Apply(FromB2(circle->m_p)));
            // The radius follows the object's own x scale, whatever its sign: radius 0.5 at scale
            // -2 becomes 1.
            circle->m_radius *= std::abs(object.LocalScale().x);
            if (!(circle->m_radius > 0)) shape.reset();
        } else if (auto* edge = dynamic_cast<b2EdgeShape*>(shape.get())) {
            edge->SetTwoSided(ToB2(toHost.Apply(FromB2(edge->m_vertex1))),
                              ToB2(toHost.Apply(FromB2(edge->m_vertex2))));
        } else if (auto* chain = dynamic_cast<b2ChainShape*>(shape.get())) {
            std::vector<b2Vec2> points;
            points.reserve(static_cast<size_t>(chain->m_count));
            // Box2D closes a loop by storing its first point again at the end, so 4 corners are
            // held as 5 points. The last is left out here, and CreateLoop adds it back.
            for (int i = 0; i < chain->m_count - 1; ++i)
                points.push_back(ToB2(toHost.Apply(FromB2(chain->m_vertices[i]))));
            // A mirrored loop runs clockwise; turn it back so that the ground stays on its left.
            if (object.WorldMirrored()) std::reverse(points.begin(), points.end());
            points = box2d::LoopPoints(points);
            // CreateLoop requires an empty chain, so the old points are freed first.
            chain->Clear();
            if (points.empty())
                shape.reset();
            else
                chain->CreateLoop(points.data(), static_cast<int>(points.size()));
        }
    }
    std::erase(shapes, nullptr);
    return shapes;
}

// The host frame has scale 1, because Box2D bodies have none; the object's scale and mirroring
// therefore end up in the shapes. With nothing turned, a part at (12, 0) under a body at (10, 0)
// gets the offset (2, 0).
Affine PhysicsWorld::FrameInHost(const Collider& collider) const {
    Body* body = collider.AttachedBody();
    Affine hostFrame =
        body ? Affine::Compose(body->GetObject().Position(), false, body->GetObject().Rotation(), {1, 1})
             : Affine::Compose(FromB2(collider.host->GetPosition()), false,
                               collider.host->GetAngle() / DegToRad, {1, 1});
    return hostFrame.Inverse() * collider.GetObject().WorldMatrix();
}

namespace {
bool SameFrame(const Affine& p, const Affine& q) {
    constexpr float Tolerance = 1e-4f; // of a unit, and of the matrix's terms
    return std::abs(p.a - q.a) < Tolerance && std::abs(p.b - q.b) < Tolerance &&
           std::abs(p.c - q.c) < Tolerance && std::abs(p.d - q.d) < Tolerance &&
           std::abs(p.offset.x - q.offset.x) < Tolerance && std::abs(p.offset.y - q.offset.y) < Tolerance;
}
} // namespace

// Box2D fixtures are fixed in their body. A collider on the body's own object moves with it; one on a part
// below it, or a lone shape on a body of its own, is rebuilt (or its lone body moved) when its object has
// moved apart from what it was built on.
void PhysicsWorld::FollowMovedShapes() {
    for (Collider* collider : followers) {
        // RemoveBody clears a collider's host without taking it off this list, so an entry may
        // have none.
        if (!collider->host) continue;
        const Object& object = collider->GetObject();
        // A lone body starts at angle 0 with the object's turn built into its shapes. For an
        // object at 30 degrees, the first move sets the body to 30, the frames differ and the
        // shapes are rebuilt once; later moves and turns need only the body moved.
        if (collider->ownBody) {
            if (collider->builtVersion == object.TransformVersion()) continue;
            collider->builtVersion = object.TransformVersion();
            collider->ownBody->SetTransform(ToB2(object.Position()), object.Rotation() * DegToRad);
            collider->ownBody->SetAwake(true);
        }
        if (!SameFrame(FrameInHost(*collider), collider->builtFrame)) Remirror(*collider);
    }
}

// Appends to collider.fixtures, so callers hand it a collider with none. CreateFixture copies the
// shape, which lets the caller free its own. The frame recorded here is what FollowMovedShapes
// compares against.
void PhysicsWorld::CreateFixtures(Collider& collider, const std::vector<std::unique_ptr<b2Shape>>& shapes) {
    collider.builtFrame = FrameInHost(collider);
    collider.builtVersion = collider.GetObject().TransformVersion();
    for (auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = collider.isTrigger;
        def.friction = collider.friction;
        def.restitution = collider.bounciness;
        def.density = collider.density;
        // The fixture carries the collider's address, so a collider must not be destroyed before
        // its fixtures.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixtures.push_back(collider.host->CreateFixture(&def));
    }
    if (std::any_of(collider.fixtures.begin(), collider.fixtures.end(),
                    [](b2Fixture* f) { return f->GetType() == b2Shape::e_chain; }))
        outlines.push_back(&collider);
}

namespace {
std::vector<b2Vec2> PointsOf(const b2Shape& shape) {
    switch (shape.GetType()) {
    case b2Shape::e_polygon: {
        auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    case b2Shape::e_circle: {
        auto& circle = static_cast<const b2CircleShape&>(shape);
        // The radius is stored as a second point, so comparing points compares the size as well.
        return {circle.m_p, {circle.m_radius, 0}};
    }
    case b2Shape::e_edge: {
        auto& edge = static_cast<const b2EdgeShape&>(shape);
        return {edge.m_vertex1, edge.m_vertex2};
    }
    case b2Shape::e_chain: {
        auto& chain = static_cast<const b2ChainShape&>(shape);
        return {chain.m_vertices, chain.m_vertices + chain.m_count};
    }
    default:
        return {};
    }
}

/// The same outline, whatever order its points come in: a symmetric shape mirrored onto itself.
bool SameShape(const b2Shape& a, const b2Shape& b) {
    constexpr float Tolerance = 1e-4f;
    if (a.GetType() != b.GetType()) return false;
    auto pa = PointsOf(a), pb = PointsOf(b);
    if (pa.size() != pb.size()) return false;
    // Here the tolerance is held against a squared distance, so points less than 0.01 apart match.
    // A centred box mirrored left to right has the same four corners in another order and passes.
    for (b2Vec2 p : pa)
        if (std::none_of(pb.begin(), pb.end(), [&](b2Vec2 q) { return (p - q).LengthSquared() < Tolerance; }))
            return false;
    return true;
}
} // namespace

// Unlike CollidersOf, this goes on through children that have bodies of their own, as mirroring
// reaches them too.
void PhysicsWorld::ObjectMirrored(Object& object) {
    std::vector<Collider*> colliders;
    std::function<void(Object&)> collect = [&](Object& o) {
        o.GetAll(colliders);
        for (Object* child : o.Children()) collect(*child);
    };
    collect(object);
    for (Collider* collider : colliders)
        if (collider->host && collider->IsActiveAndEnabled()) Remirror(*collider);
}

// Rebuilds a collider's fixtures for its present frame, unless the new shapes match the old ones.
// FollowMovedShapes uses it for any change of frame, not just for mirroring.
void PhysicsWorld::Remirror(Collider& collider) {
    auto shapes = HostShapes(collider);
    bool same = shapes.size() == collider.fixtures.size();
    for (size_t i = 0; same && i < shapes.size(); ++i)
        same = SameShape(*shapes[i], *collider.fixtures[i]->GetShape());
    if (same) {
        // The new frame is recorded even though nothing is rebuilt; otherwise FollowMovedShapes
        // would find a difference and build the shapes again at every step.
        collider.builtFrame = FrameInHost(collider);
        return;
    }
    // The turned fixtures touch what the old ones touched: hold those touches until the next step finds
    // them again, so that a turn raises no exit and entry of its own.
    remirroring = &collider;
    std::erase(outlines, &collider);
    // Each destroyed fixture reports its ends to Touch at once, so remirroring has to be set
    // before this loop and cleared after it.
    for (b2Fixture* fixture : collider.fixtures) collider.host->DestroyFixture(fixture);
    collider.fixtures.clear();
    remirroring = nullptr;
    CreateFixtures(collider, shapes);
}

// Gives up held touches and queues their exits: all of them for null, otherwise those that involve
// the given collider.
void PhysicsWorld::ReleaseHeld(const Collider* only) {
    for (auto it = held.begin(); it != held.end();) {
        const PairKey& key = it->first;
        if (only && key.a != only->SlotHandle() && key.b != only->SlotHandle()) {
            ++it;
            continue;
        }
        events.push_back({false, it->second, key.a, key.b, {0, 0}, {0, 0}});
        // key refers into the held entry, so it must be used before the entry is erased.
        if (it->second) triggers.erase(key);
        it = held.erase(it);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(outlines, &collider);
    std::erase(followers, &collider);
    // Contacts on these fixtures end through Touch with remirroring unset, so real exits are
    // queued.
    for (b2Fixture* fixture : collider.fixtures)
        if (collider.host) collider.host->DestroyFixture(fixture);
    collider.fixtures.clear();
    if (collider.ownBody) b2->DestroyBody(collider.ownBody);
    collider.ownBody = nullptr;
    collider.host = nullptr;
    ReleaseHeld(&collider);
    EndAreasOf(collider);
    // Exits go out now, while both colliders can still be resolved, and without stays, which
    // belong to the end of a step.
    if (!inStep) Dispatch(false);
}

} // namespace ff
