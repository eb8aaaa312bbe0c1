// The rules of the frame and of scene objects that components lean on without checking.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/instance.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Uses a reference in every frame and counts how far each frame got.
class Pointer : public Component {
public:
    static void Describe(Schema<Pointer>&) {}
    // Ref rather than a raw pointer, because it turns empty once the object is gone, and the test
    // needs that state to be visible.
    Ref<Object> target;
    int updates = 0;
    int reachedEnd = 0;
    void Update(float) override {
        // Counted before the reference is used, so a frame whose callback is cut short by an empty
        // target still adds here but not to reachedEnd.
        ++updates;
        (void)target->Name();
        ++reachedEnd;
    }
};

/// A manager that keeps the first copy, as the game's managers do.
class Keeper : public Component {
public:
    static void Describe(Schema<Keeper>&) {}
    static Ref<Keeper>& instance() { return ClassInstance<Keeper>::Get(); }
    // Static, so it outlives a single world; a test that reads it sets it to zero first.
    static inline int starts = 0; // of every copy, the removed ones included
    // The claim is made in Awake, ahead of Start, which lets a surplus copy be removed before its
    // start-up is due.
    void Awake() override { ClaimInstance(*this); }
    void Start() override { ++starts; }
};

/// Runs routines and counts their steps and its delayed calls.
class Runner : public Component {
public:
    // Invoke finds its method by this registered name, so the string must match the one the tests
    // pass.
    static void Describe(Schema<Runner>& schema) { schema.Operation("Ping", &Runner::Ping); }
    int steps = 0;
    int pings = 0;
    void Ping() { ++pings; }
    // The id that StartRoutine returns. It is assigned only after the first step has already run,
    // so a routine may use it from its second step on.
    uint32_t own = 0;
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine StopsItselfOnItsSecondStep() {
        ++steps;
        co_await NextFrame();
        ++steps;
        // Stopping the running routine does not cut this step short: control goes on to the next
        // co_await, and the routine is not resumed from there.
        StopRoutine(own);
        co_await NextFrame();
        ++steps; // never reached
    }
};

// The registry is global while the fixture is built anew for each test, so the flag keeps the
// types from being registered twice.
void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Global().Register<Pointer>("TestPointer");
    TypeRegistry::Global().Register<Keeper>("TestKeeper");
    TypeRegistry::Global().Register<Runner>("TestRunner");
}

const std::map<std::string, std::string> Templates{
    {"test/pointer.yaml", "name: Pointer\ncomponents:\n  - type: TestPointer\n"},
    {"test/plain.yaml", "name: Plain\n"},
    {"test/keeper.yaml", "name: Keeper\ncomponents:\n  - type: TestKeeper\n"},
    {"test/runner.yaml", "name: Runner\ncomponents:\n  - type: TestRunner\n"},
};

// Members are built before the constructor body runs, so the world exists before the test types
// are registered; that is early enough, as templates naming them are instantiated only in the
// tests. The log capture is declared before the game so that it is in place first and goes last.
struct WorldRules : ::testing::Test {
    WorldRules() { RegisterTypes(); }
    LogCapture logs;
    GameWorld game{1, Templates};
    World& world = game.world;

    // The template at the path must carry a T, since the result of Get is dereferenced unchecked.
    // The owning object is handed back through made when a test needs it.
    template <typename T> T& Make(const std::string& path, Object** made = nullptr) {
        Object* object = world.Instantiate(path, {0, 0});
        if (made) *made = object;
        return *object->Get<T>();
    }
};

TEST_F(WorldRules, ARemovedObjectLastsToTheFrameEndAndThenItsReferencesAreEmpty) {
    Object* target = world.Instantiate("test/plain.yaml", {0, 0});
    Pointer& first = Make<Pointer>("test/pointer.yaml");
    Pointer& second = Make<Pointer>("test/pointer.yaml");
    first.target = second.target = target;

    world.Remove(*target);
    EXPECT_EQ(world.FindByPath("Plain"), target) << "removal waits for the end of the frame";
    game.Step();
    EXPECT_EQ(first.reachedEnd, 1) << "the reference still held through the frame of the removal";
    EXPECT_FALSE(first.target);
    EXPECT_EQ(world.FindByPath("Plain"), nullptr);
    EXPECT_TRUE(logs.errors.empty());

    // Together with the step above this makes three updates each. Two pointers failing in two
    // frames give the four errors expected below.
    game.Step(2);
    // Each use of the empty reference ends that one callback with an error; the others go on.
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(second.updates, 3);
    EXPECT_EQ(first.reachedEnd, 1);
    ASSERT_EQ(logs.errors.size(), 4u);
    EXPECT_THAT(logs.errors[0], HasSubstr("empty reference"));
}

TEST_F(WorldRules, TheEarliestScheduledRemovalWins) {
    Object* late = world.Instantiate("test/plain.yaml", {0, 0});
    Ref<Object> watched = late;
    world.Remove(*late, 1.0f);
    world.Remove(*late, 0.25f);
    world.Remove(*late, 2.0f);
    // The step is a sixtieth of a second: 14 frames fall short of 0.25 s, and 16 frames, 0.267 s,
    // are past it but far from the 1 s and 2 s requests.
    game.Step(14); // 0.233 s
    EXPECT_TRUE(watched);
    game.Step(2);
    EXPECT_FALSE(watched);
}

TEST_F(WorldRules, AManagerCopyRemovesItselfWithoutStartingAndLeavesTheSurvivorAlone) {
    Keeper::starts = 0;
    Object* first = nullptr;
    Object* copy = nullptr;
    Keeper& survivor = Make<Keeper>("test/keeper.yaml", &first);
    Make<Keeper>("test/keeper.yaml", &copy);
    // Watched through a Ref because the raw pointer would say nothing about whether the copy still
    // exists.
    Ref<Object> copyRef = copy;
    game.Step();
    EXPECT_EQ(Keeper::starts, 1) << "a copy that removes itself gets no start-up";
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(Keeper::instance().Get(), &survivor);
    EXPECT_TRUE(first->ActiveInHierarchy());
    game.Step();
    EXPECT_EQ(Keeper::starts, 1);
}

TEST_F(WorldRules, ReloadingScenesLeavesNoManagerCopiesBehind) {
    auto managerRoots = [&] {
        int count = 0;
        for (auto& object : world.Objects())
            if (!object->Parent() && object->Name() == "Managers") ++count;
        return count;
    };
    game.Load("flat.yaml");
    game.Load("flat.yaml");
    game.Step();
    // The baseline is taken after one reload, so the loop below detects growth per load without
    // fixing how many managers there should be.
    int afterOneReload = managerRoots();
    for (int load = 0; load < 3; ++load) {
        game.Load("flat.yaml");
        game.Step();
    }
    EXPECT_EQ(managerRoots(), afterOneReload) << "each scene's copy of the managers goes with its scene";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(WorldRules, ARoutineRunsItsFirstStepAtOnceAndStopsItself) {
    Runner& runner = Make<Runner>("test/runner.yaml");
    runner.own = runner.StartRoutine(runner.StopsItselfOnItsSecondStep());
    EXPECT_EQ(runner.steps, 1) << "the first step runs inside the call that starts it";
    game.Step(5);
    EXPECT_EQ(runner.steps, 2);
}

TEST_F(WorldRules, ARoutineEndsWhenItsObjectIsDeactivated) {
    Object* object = nullptr;
    Runner& runner = Make<Runner>("test/runner.yaml", &object);
    runner.StartRoutine(runner.Count());
    game.Step(3);
    // One step inside StartRoutine and one in each of three frames.
    EXPECT_EQ(runner.steps, 4);
    object->SetActive(false);
    game.Step(3);
    object->SetActive(true);
    game.Step(3);
    EXPECT_EQ(runner.steps, 4) << "a routine does not come back with its object";
}

TEST_F(WorldRules, DeactivatingAnObjectBetweenFramesLeavesOtherRoutinesWhereTheyAre) {
    Runner& runner = Make<Runner>("test/runner.yaml");
    Object* other = nullptr;
    Runner& stopped = Make<Runner>("test/runner.yaml", &other);
    runner.StartRoutine(runner.Count());
    stopped.StartRoutine(stopped.Count());
    game.Step();
    ASSERT_EQ(runner.steps, 2);
    other->SetActive(false); // between frames, as a scene load or a tool does
    EXPECT_EQ(runner.steps, 2) << "routines step in the frame, never on another object's change";
    game.Step();
    EXPECT_EQ(runner.steps, 3);
}

TEST_F(WorldRules, ANamedDelayedCallFiresOnAnInactiveObjectAndDiesWithIt) {
    Object* sleeper = nullptr;
    Runner& asleep = Make<Runner>("test/runner.yaml", &sleeper);
    Object* doomed = nullptr;
    Runner& removed = Make<Runner>("test/runner.yaml", &doomed);
    asleep.Invoke("Ping", 0.5f);
    removed.Invoke("Ping", 0.5f);
    sleeper->SetActive(false);
    // This removal takes effect at the end of the first frame, well before the call is due at 0.5
    // s. The removed runner's counter is not read afterwards; the empty log stands in for it.
    world.Remove(*doomed);
    game.Step(29); // 0.483 s
    EXPECT_EQ(asleep.pings, 0);
    game.Step();
    EXPECT_EQ(asleep.pings, 1) << "it counts game time and fires although its object is inactive";
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(logs.errors.empty()) << logs.errors.front();
}

TEST_F(WorldRules, WaitsAndDelayedCallsOfAWholeSecondTakeSixtyFrames) {
    Runner& runner = Make<Runner>("test/runner.yaml");
    runner.Invoke("Ping", 1);
    int resumed = -1;
    // The world and the result are parameters, not captures: the lambda object dies at the end of
    // this statement, while a coroutine keeps its parameters in its own frame.
    runner.StartRoutine([](int& frame, World& at) -> Routine {
        uint64_t start = at.Frame();
        for (int second = 0; second < 90; ++second) co_await Seconds(1); // a minute and a half of them
        frame = static_cast<int>(at.Frame() - start) + 1; // the frame now running is the last one waited
    }(resumed, world));
    game.Step(59);
    EXPECT_EQ(runner.pings, 0);
    game.Step();
    EXPECT_EQ(runner.pings, 1);
    // With the 60 frames already run this makes 5460, one second more than the 5400 waited for. A
    // slightly late finish thus shows its frame count, and a later one leaves -1.
    game.Step(90 * 60);
    EXPECT_EQ(resumed, 90 * 60) << "the waits drift by a frame a second";
}

TEST_F(WorldRules, AnObjectMadeAtRunTimeStartsWhenSetActive) {
    Object& parent = *world.Instantiate("test/plain.yaml", {0, 0});
    Object& made = world.CreateObject("Made", &parent);
    Runner& runner = made.Add<Runner>();
    EXPECT_FALSE(made.ActiveInHierarchy()) << "filled in first, as the loader does";
    made.SetActive(true);
    EXPECT_TRUE(made.ActiveInHierarchy());
    // A delay of zero still waits for the next frame to fire.
    runner.Invoke("Ping", 0);
    game.Step();
    EXPECT_EQ(runner.pings, 1);
}

TEST_F(WorldRules, ChangingParentKeepsPlaceFacingAndSize) {
    Object& holder = *world.Instantiate("test/plain.yaml", {3, 2});
    // Unequal scales on the two axes make a mix-up of x and y show in the matrix.
    holder.SetLocalScale({2, 0.5f});
    Object& child = *world.Instantiate("test/plain.yaml", {5, 4});
    child.SetMirrored(true);
    for (bool holderMirrored : {false, true}) {
        holder.SetMirrored(holderMirrored);
        // Taken while the child is a root; the loop detaches it at its end so that the holder's
        // next mirroring does not carry it along.
        Affine before = child.WorldMatrix();
        child.SetParent(&holder);
        Affine under = child.WorldMatrix();
        for (auto [got, want] : {std::pair{under.a, before.a},
                                 {under.b, before.b},
                                 {under.c, before.c},
                                 {under.d, before.d},
                                 {under.offset.x, before.offset.x},
                                 {under.offset.y, before.offset.y}})
            EXPECT_NEAR(got, want, 1e-5f) << "holder mirrored: " << holderMirrored;
        EXPECT_TRUE(child.WorldMirrored());
        child.SetParent(nullptr);
        // Compared exactly, so a round trip through the holder must leave no residue of its 2 by
        // 0.5 scale.
        EXPECT_EQ(child.LocalScale(), Vec2(1, 1));
        EXPECT_TRUE(child.Mirrored());
    }
}

} // namespace
} // namespace ff::test
