/*
 * Checks a loaded level by asking the world for its objects and the physics for what lies around
 * them. One function builds a short-lived set of rules around the world, its physics and a mask of
 * the solid layers, then runs the checks one after another. A check that finds a fault logs it as
 * an error with the level's file and goes on, so one run reports many faults; nothing is returned,
 * and callers learn the outcome from the log. Puzzle piece numbers are kept apart, in an object
 * that outlives a single level, because they must differ between levels.
 */
#include "level_rules.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/camera/CameraManager.h"
#include "game/checkpoints/Checkpoint.h"
#include "game/checkpoints/EndPoint.h"
#include "game/checkpoints/StartPoint.h"
#include "game/collectibles/HiddenStar.h"
#include "game/collectibles/PuzzlePiece.h"
#include "game/enemies/Enemy.h"
#include "game/environment/KillZone.h"
#include "game/traps/Dead_Zone.h"

#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <optional>
#include <vector>

namespace ff::tool {

namespace {

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

constexpr float StandingDepth = 3;     // units below a walker or checkpoint within which it must find ground
constexpr float FallSampleStep = 0.5f; // units between the columns tested for an endless fall
constexpr float BuriedProbe = 0.05f;   // units: the radius of the test at an object's middle

// Holds references only, so the world, the file name and the physics must outlive it; it is made
// for one check of one level.
struct Rules {
    World& world;
    const std::string& file;
    PhysicsWorld& physics;
    LayerMask ground;

    // Puts the level's file before each message, so faults from several levels can be told apart
    // in one log.
    template <typename... Args> void Fault(fmt::format_string<Args...> what, Args&&... args) const {
        log::Error("{}: {}", file, fmt::format(what, std::forward<Args>(args)...));
    }

    std::optional<Rect> GroundBounds() const {
        std::optional<Rect> all;
        for (Collider* collider : world.FindAllByType<Collider>()) {
            // Triggers are left out because they hold nothing up; counting them would stretch the
            // width that is searched for falls.
            if (!ground.Has(collider->GetObject().layer) || collider->isTrigger) continue;
            Rect bounds = collider->Bounds();
            all = all ? Union(*all, bounds) : bounds;
        }
        return all;
    }

    /// The middle of what an object takes up: its colliders' bounds, or its place when it has none.
    static Vec2 Middle(Object& object) {
        std::vector<Collider*> colliders;
        object.GetAll(colliders);
        std::optional<Rect> all;
        for (Collider* collider : colliders) all = all ? Union(*all, collider->Bounds()) : collider->Bounds();
        return all ? all->Centre() : object.Position();
    }

    // Tests only a tiny circle at the object's middle, so one that touches the ground or sinks a
    // little into it passes; it counts as buried once its middle is covered.
    bool InsideGround(Object& object) const {
        // The object's own collider is skipped, since an object that is itself on a ground layer
        // would otherwise always find itself.
        for (Collider* found : physics.OverlapCircle(Middle(object), BuriedProbe, ground))
            if (&found->GetObject() != &object && !found->isTrigger) return true;
        return false;
    }

    bool StandsOnSomething(Object& object) const {
        // The ray starts half a unit up, so an object placed right on the surface does not start
        // its ray level with the ground. From a position at y = 10 it runs from 10.5 down to 7.5.
        Vec2 from = object.Position() + Vec2{0, 0.5f};
        RayHit hit = physics.Raycast(from, {0, -1}, StandingDepth, ground);
        return static_cast<bool>(hit);
    }

    void OneStartAndOneGoal() const {
        // A goal that a cutscene shows later (the last level's, after its ending) is still the level's one.
        size_t starts = world.FindAllByType<StartPoint>().size(),
               goals = world.FindAllByType<EndPoint>(true).size();
        // None at all is a fault as much as two are.
        if (starts != 1) Fault("a level has one start, not {}", starts);
        if (goals != 1) Fault("a level has one goal, not {}", goals);
    }

    void NothingBuried() const {
        auto layer = [&](const char* name) { return world.LayerIndex(name); };
        const int buriable[] = {layer("Breakable"), layer("Pickup"), layer("PickupBody")};
        for (const auto& owned : world.Objects()) {
            Object& object = *owned;
            if (!object.ActiveInHierarchy() || object.IsBeingRemoved()) continue;
            bool watched =
                std::find(std::begin(buriable), std::end(buriable), object.layer) != std::end(buriable);
            // Enemies, checkpoints and starts are watched whatever their layer; other objects only
            // on the layers above. Without a collider of its own, an object is not tested.
            watched = watched || object.Get<Enemy>() || object.Get<Checkpoint>() || object.Get<StartPoint>();
            if (!watched || !object.Get<Collider>()) continue;
            if (InsideGround(object))
                Fault("'{}' at ({:.1f}, {:.1f}) is inside the ground", object.Path(), object.Position().x,
                      object.Position().y);
        }
    }

    void NothingStandsOnAir() const {
        // An enemy needs ground only if gravity pulls it: one without a body, with a body that is
        // not dynamic, or with no downward gravity may hang in the air.
        auto needsGround = [](Object& object) {
            if (object.Get<Checkpoint>()) return true;
            Body* body = object.Get<Body>();
            return object.Get<Enemy>() && body && body->Type() == BodyType::Dynamic &&
                   body->GravityScale() > 0;
        };
        for (const auto& owned : world.Objects()) {
            Object& object = *owned;
            if (!object.ActiveInHierarchy() || !needsGround(object)) continue;
            if (!StandsOnSomething(object))
                Fault("'{}' at ({:.1f}, {:.1f}) has no ground beneath it", object.Path(), object.Position().x,
                      object.Position().y);
        }
    }

    /// Walks the level's width and looks down each column for ground or a kill area: a column with neither
    /// lets the dinosaur fall for ever.
    void NoEndlessFall() const {
        // Without solid ground there is no width to walk, so the check ends without a fault.
        auto bounds = GroundBounds();
        if (!bounds) return;
        std::vector<Rect> ends;
        for (Dead_Zone* zone : world.FindAllByType<Dead_Zone>())
            if (Collider* area = zone->GetObject().Get<Collider>()) ends.push_back(area->Bounds());
        for (KillZone* zone : world.FindAllByType<KillZone>())
            if (Collider* area = zone->GetObject().Get<Collider>()) ends.push_back(area->Bounds());
        // Rays start one unit above the highest ground, clear of it, and end 39 units below the
        // lowest. For ground from y = -5 to 20 they run from 21 down to -44.
        float top = bounds->max.y + 1, depth = bounds->max.y - bounds->min.y + 40;
        std::optional<float> openFrom;
        auto report = [&](float to) {
            if (openFrom)
                Fault("a fall between x = {:.1f} and {:.1f} never ends: no ground or kill area below",
                      *openFrom, to);
            openFrom.reset();
        };
        // Each column is tested at its middle, and a run of open ones is reported once, from edge
        // to edge: if 10.25 and 10.75 are open and 11.25 is caught, the fault reads 10.0 to 11.0.
        // A gap narrower than the step can slip between two samples.
        for (float x = bounds->min.x + FallSampleStep / 2; x < bounds->max.x; x += FallSampleStep) {
            bool caught = static_cast<bool>(physics.Raycast({x, top}, {0, -1}, depth, ground)) ||
                          std::any_of(ends.begin(), ends.end(), [&](const Rect& end) {
                              // A kill area catches the column if it spans this x and its lower
                              // edge is below the ray's start.
                              return x >= end.min.x && x <= end.max.x && end.min.y < top;
                          });
            if (caught)
                report(x - FallSampleStep / 2);
            else if (!openFrom)
                openFrom = x - FallSampleStep / 2;
        }
        // Closes a run still open at the right edge, which no caught column has ended; does
        // nothing if none is open.
        report(bounds->max.x);
    }

    /// Each hidden star carries the level's number and an id of its own: two stars with one id share one
    /// record, and a star with another level's number fills that level's.
    void StarsNumberedOnce(int levelNumber) const {
        std::map<int, std::string> byId;
        for (HiddenStar* star : world.FindAllByType<HiddenStar>(true)) {
            std::string path = star->GetObject().Path();
            if (star->levelNumber != levelNumber)
                Fault("hidden star '{}' says it is in level {}, not {}", path, star->levelNumber,
                      levelNumber);
            // A failed insertion keeps the earlier entry, so a third star with the same id is also
            // reported against the first. This is apart from the level number: one star can raise
            // both faults.
            auto [at, added] = byId.emplace(star->starID, path);
            if (!added) Fault("hidden stars '{}' and '{}' share the id {}", at->second, path, star->starID);
        }
    }

    void CameraOverEveryReturn() const {
        std::vector<Rect> zones;
        for (CameraManager* zone : world.FindAllByType<CameraManager>())
            if (Collider* area = zone->GetObject().Get<Collider>()) zones.push_back(area->Bounds());
        // With no zones this is false for every point, so a level without camera zones gets a
        // fault for each start and checkpoint.
        auto covered = [&](Vec2 at) {
            return std::any_of(zones.begin(), zones.end(),
                               [&](const Rect& zone) { return zone.Contains(at); });
        };
        for (StartPoint* start : world.FindAllByType<StartPoint>()) {
            Object* back = start->RespawnPoint();
            // A start without a respawn point of its own is judged by where it stands.
            Vec2 at = back ? back->Position() : start->GetObject().Position();
            if (!covered(at))
                Fault("no camera zone covers the start's respawn point ({:g}, {:g})", at.x, at.y);
        }
        for (Checkpoint* checkpoint : world.FindAllByType<Checkpoint>()) {
            Vec2 at = checkpoint->GetObject().Position();
            if (!covered(at)) Fault("no camera zone covers the checkpoint at ({:g}, {:g})", at.x, at.y);
        }
    }
};

} // namespace

void CheckLevelRules(World& world, const std::string& file, int levelNumber) {
    PhysicsWorld* physics = world.FindSystem<PhysicsWorld>();
    if (!physics) return;
    // Each layer's index becomes one bit: indices 3 and 5 would give 8 | 32 = 40. Walls count as
    // ground in every check that uses the mask.
    LayerMask ground{(1u << world.LayerIndex("Ground")) | (1u << world.LayerIndex("Wall"))};
    Rules rules{world, file, *physics, ground};
    rules.OneStartAndOneGoal();
    rules.NothingBuried();
    rules.NothingStandsOnAir();
    rules.NoEndlessFall();
    rules.CameraOverEveryReturn();
    rules.StarsNumberedOnce(levelNumber);
}

// The record grows from call to call, so one object must be used for all the levels compared. The
// first scene to place a number keeps it; a repeat within the same scene is reported too, and
// noting a scene twice would report all its pieces.
void PieceNumbers::Note(World& world, const std::string& file) {
    for (PuzzlePiece* piece : world.FindAllByType<PuzzlePiece>(true)) {
        auto [at, added] = placedIn.emplace(piece->puzzlePieceNumber, file);
        if (!added)
            log::Error("{}: puzzle piece {} is placed in {} already", file, piece->puzzlePieceNumber,
                       at->second);
    }
}

} // namespace ff::tool
