// Fire blasts and their vent, falling bricks and eggs through their real templates (bouncers.yaml, or small
// scenes over the flat ground), with the real dinosaur standing under them and running past them.
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/traps/FallingBrick.h"
#include "game/traps/FireBlast.h"
#include "game/traps/FireBlastSpawner.h"
#include "game/traps/Trap_EggSplat.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
constexpr float PlayerHalfWidth = 0.5f;
constexpr float PlayerHeight = 1.8f;
constexpr float VentX = 48; // where bouncers.yaml puts each thing
constexpr float BrickX = 60;
constexpr float NestX = 70;
constexpr float BlastRadius = 0.45f;

std::vector<Object*> Named(const World& world, const std::string& name) {
    std::vector<Object*> found;
    for (auto& object : world.Objects())
        if (!object->IsBeingRemoved() && object->Name() == name && object->ActiveInHierarchy())
            found.push_back(object.get());
    return found;
}

struct HazardField {
    explicit HazardField(const std::string& scene = "bouncers.yaml",
                         std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        game.Load(scene);
        game.WaitUntilReady();
    }
    int health() { return PlayerManager::instance()->Health(); }
    std::vector<FireBlast*> blasts() { return game.world.FindAllByType<FireBlast>(); }
    /// Whether a blast that can hurt overlaps the standing dinosaur's body at `x`.
    bool BlastHurtsAt(float x) {
        for (FireBlast* blast : blasts()) {
            Object* hurt = blast->GetObject().Find("Hurt");
            Vec2 at = blast->GetObject().Position();
            if (hurt && hurt->ActiveInHierarchy() && std::abs(at.x - x) < PlayerHalfWidth + BlastRadius &&
                at.y - BlastRadius < PlayerHeight)
                return true;
        }
        return false;
    }
    /// Holds "d" from where the dinosaur stands until it is past `x`; whether it was hit on the way.
    bool RunPast(float x) {
        int before = health();
        game.Key("d", true);
        game.StepUntil([&] { return game.PlayerPosition().x > x; }, 3 * Second);
        game.Key("d", false);
        game.Step();
        return health() < before;
    }
    LogCapture logs;
    GameWorld game;
};

// ---------------------------------------------------------------------------------------------------------------
// Fire blasts

TEST(FireBlast, TheVentReleasesThreeASecondApartAndEachCyclesTravelFlareFadeAndBack) {
    HazardField field;
    auto& spawner = *field.game.world.FindByPath("FireBlastSpawner")->Get<FireBlastSpawner>();
    EXPECT_EQ(spawner.Released(), 1) << "the first at start-up";
    field.game.Step(Second + 1);
    EXPECT_EQ(spawner.Released(), 2);
    field.game.Step(Second);
    EXPECT_EQ(spawner.Released(), 3);
    field.game.Step(10 * Second);
    EXPECT_EQ(spawner.Released(), 3) << "and no more";
    ASSERT_EQ(field.blasts().size(), 3u);

    // One blast through a whole cycle: it rises 4.4 units at 2 per second, flares half a second, fades out,
    // jumps back and fades in.
    HazardField fresh;
    FireBlast& blast = *fresh.blasts().front();
    Object& ball = blast.GetObject();
    EXPECT_EQ(blast.PointA(), Vec2(VentX, 0.6f));
    EXPECT_EQ(blast.PointB(), Vec2(VentX, 5));
    ASSERT_GE(fresh.game.StepUntil([&] { return ball.Position().y > 4.9f; }, 4 * Second), 0);
    EXPECT_NEAR(fresh.game.world.Time(), 2.2f, 0.1f) << "since it was released, at load";
    fresh.game.Step(Second / 4);
    EXPECT_FLOAT_EQ(blast.Alpha(), 1) << "flaring, not fading yet";
    EXPECT_TRUE(ball.Find("Flare")->ActiveSelf());
    int gone = fresh.game.StepUntil([&] { return ball.Position().y < 1; }, 3 * Second);
    EXPECT_NEAR(gone, 1.25f * Second, 3) << "the rest of the pause and a whole fade";
    EXPECT_LT(blast.Alpha(), 0.05f) << "faded out, and the first step of the fade in taken";
    EXPECT_FALSE(ball.Find("Hurt")->ActiveSelf()) << "harmless while faded";
    int back = fresh.game.StepUntil([&] { return blast.Alpha() == 1; }, 2 * Second);
    EXPECT_NEAR(back, Second, 2);
    fresh.game.Step(Second / 2);
    EXPECT_GT(ball.Position().y, 1) << "travelling again";
    EXPECT_TRUE(ball.Find("Hurt")->ActiveSelf());
}

TEST(FireBlast, AShortPathStopsAtOnceAndATemplateWithoutABlastIsReportedAndSkipped) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/traps/fire-blast-spawner.yaml
    name: Short
    position: [20, 0]
    children: [{ name: End, position: [0, 0.65] }]
  - template: templates/traps/fire-blast-spawner.yaml
    name: Empty
    position: [30, 0]
    components: [{ type: FireBlastSpawner, fireBlastPrefab: marker.yaml }]
)";
    HazardField field("short.yaml", {{"short.yaml", scene}, {"marker.yaml", "name: Marker\n"}});
    field.game.Step(3 * Second);
    auto blasts = field.blasts();
    ASSERT_EQ(blasts.size(), 3u);
    for (FireBlast* blast : blasts) {
        EXPECT_NEAR(blast->GetObject().Position().y, 0.6f, 0.01f) << "never moves";
        EXPECT_NEAR(blast->GetObject().Position().x, 20, 0.01f);
    }
    // The first blast is through its pause and fading by now.
    EXPECT_LT(blasts.front()->Alpha(), 1);
    EXPECT_EQ(Named(field.game.world, "Marker").size(), 3u) << "each copy left where it was made";
    EXPECT_EQ(std::count(field.logs.errors.begin(), field.logs.errors.end(),
                         "FireBlast script not found on instantiated object!"),
              3);
}

TEST(FireBlast, StandingAtTheVentIsHurtButARunTimedOnTheGapPasses) {
    HazardField field;
    // Over two whole cycles, once all three blasts run: the foot of the vent is clear for well over the
    // 0.6 s a run past needs, once a cycle.
    field.game.Step(5 * Second);
    int clear = 0, longest = 0;
    for (int frame = 0; frame < 10 * Second; ++frame) {
        field.game.Step();
        clear = field.BlastHurtsAt(VentX) ? 0 : clear + 1;
        longest = std::max(longest, clear);
    }
    EXPECT_GE(longest, 0.6f * Second);
    EXPECT_LT(longest, 4 * Second) << "and it does come back";

    // A run from six units away, started as the last blast rises out of reach, passes untouched.
    field.game.PlacePlayer({VentX - 6, StandingY});
    // The short gaps between two blasts of a volley are no way through: wait for a quarter second clear.
    clear = 0;
    ASSERT_GE(field.game.StepUntil(
                  [&] {
                      clear = field.BlastHurtsAt(VentX) ? 0 : clear + 1;
                      return clear > Second / 4;
                  },
                  6 * Second),
              0);
    EXPECT_FALSE(field.RunPast(VentX + 3));

    // Standing on the vent, the next blast hurts.
    int before = field.health();
    field.game.PlacePlayer({VentX, StandingY});
    field.game.StepUntil([&] { return field.health() < before; }, 6 * Second);
    EXPECT_EQ(field.health(), before - 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Falling bricks

TEST(FallingBrick, BreaksOnTheGroundAndOnEnemiesButFallsThroughPropsAndOtherTraps) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/props/crate.yaml
    name: Crate
    position: [20, 0]
  - template: templates/enemies/snort.yaml
    name: Snort
    position: [30, 0.6]
  - template: templates/traps/fire-jet.yaml
    name: Jet
    position: [40, 0]
)";
    struct Case {
        float x;
        const char* what;
        float lowest, highest; // where the brick breaks
    };
    for (Case c : {Case{10, "open ground", 0, 1}, Case{20, "a crate", 0, 1}, Case{30, "a snort", 1, 2.6f},
                   Case{40, "a fire jet", 0, 1}}) {
        SCOPED_TRACE(c.what);
        HazardField field("bricks.yaml", {{"bricks.yaml", scene}});
        if (Object* snort = field.game.world.FindByPath("Snort"))
            snort->Get<Body>()->SetType(BodyType::Static);
        Object* brick = field.game.world.Instantiate("templates/traps/falling-brick.yaml", {c.x, 6});
        ASSERT_NE(brick, nullptr);
        Ref<Object> held = brick;
        float last = 6;
        field.game.StepUntil(
            [&] {
                if (held) last = held->Position().y;
                return !held || held->IsBeingRemoved();
            },
            3 * Second);
        EXPECT_TRUE(!held || held->IsBeingRemoved()) << "broken";
        EXPECT_GE(last, c.lowest);
        EXPECT_LE(last, c.highest);
        EXPECT_EQ(Named(field.game.world, "BrickBurst").size(), 1u);
    }
}

TEST(FallingBrick, TheDropHurtsWhoStandsUnderItButARunAfterABreakPasses) {
    HazardField field;
    int before = field.health();
    field.game.PlacePlayer({BrickX, StandingY});
    ASSERT_GE(field.game.StepUntil([&] { return field.health() < before; }, 4 * Second), 0);
    EXPECT_EQ(field.health(), before - 1) << "one hit, and the brick broke on the dinosaur";
    field.game.Step();
    EXPECT_TRUE(Named(field.game.world, "FallingBrick").empty());

    // Wait for the next brick to break on the ground, then run under the hole before the one after lands.
    field.game.PlacePlayer({BrickX - 6, StandingY});
    field.game.StepUntil([&] { return !Named(field.game.world, "FallingBrick").empty(); }, 4 * Second);
    ASSERT_GE(
        field.game.StepUntil([&] { return Named(field.game.world, "FallingBrick").empty(); }, 3 * Second), 0);
    before = field.health();
    EXPECT_FALSE(field.RunPast(BrickX + 3));
}

TEST(FallingBrick, MeetingTheGroundAndTheDinosaurInOneFrameBreaksOnce) {
    HazardField field("flat.yaml");
    field.game.PlacePlayer({10, StandingY});
    int before = field.health();
    field.game.world.Instantiate("templates/traps/falling-brick.yaml", {10, 0.3f});
    field.game.Step(2);
    EXPECT_EQ(field.health(), before - 1);
    EXPECT_EQ(Named(field.game.world, "BrickBurst").size(), 1u) << "one burst, one shake, one sound";
}

TEST(FallingBrick, WithoutABurstItBreaksSilently) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/traps/falling-brick.yaml
    name: Plain
    position: [10, 4]
    components: [{ type: FallingBrick, brickFX: "" }]
)";
    HazardField field("plain.yaml", {{"plain.yaml", scene}});
    field.game.PlacePlayer({10, StandingY});
    int before = field.health();
    field.game.Step(Second);
    EXPECT_EQ(field.game.world.FindByPath("Plain"), nullptr);
    EXPECT_EQ(field.health(), before - 1) << "it still hurts";
    EXPECT_TRUE(Named(field.game.world, "BrickBurst").empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Eggs

TEST(Egg, IsThrownUpAndToTheRightAndSplatsAtItsFirstContactGoneLater) {
    const std::string leftEgg =
        "extends: templates/traps/egg.yaml\ncomponents: [{ type: Trap_EggSplat, horizontalForce: -2 }]\n";
    struct Case {
        const char* what;
        const char* path;
        float direction;
    };
    for (Case c :
         {Case{"as made", "templates/traps/egg.yaml", 1}, Case{"thrown left", "egg-left.yaml", -1}}) {
        SCOPED_TRACE(c.what);
        HazardField field("flat.yaml", {{"egg-left.yaml", leftEgg}});
        Object* egg = field.game.world.Instantiate(c.path, {20, 2});
        ASSERT_NE(egg, nullptr);
        Ref<Object> held = egg;
        Trap_EggSplat& splat = *egg->Get<Trap_EggSplat>();
        field.game.Step(5);
        EXPECT_GT(egg->Position().y, 2) << "rising";
        EXPECT_GT((egg->Position().x - 20) * c.direction, 0) << "thrown the way its force says";
        ASSERT_GE(field.game.StepUntil([&] { return splat.HasSplatted(); }, 2 * Second), 0);
        EXPECT_GT((egg->Position().x - 20) * c.direction, 0.5f);
        field.game.Step();
        EXPECT_FALSE(egg->Find("Hurt")->ActiveSelf()) << "a burst egg is harmless";
        EXPECT_TRUE(egg->Find("Splat")->ActiveSelf());
        int gone = field.game.StepUntil([&] { return !held; }, Second);
        EXPECT_NEAR(gone + 1, 0.7f * Second, 2) << "removed 0.7 s after the first contact";
    }
}

TEST(Egg, AFallingEggHurtsWhoStandsUnderItButItsSplashDoesNot) {
    HazardField field;
    int before = field.health();
    field.game.PlacePlayer({NestX, StandingY});
    ASSERT_GE(field.game.StepUntil([&] { return field.health() < before; }, 4 * Second), 0);
    EXPECT_EQ(field.health(), before - 1);

    // The next egg breaks on the ground; walking through its splash costs nothing.
    field.game.PlacePlayer({NestX - 5, StandingY});
    field.game.Step(3 * Second); // protection over, the next egg down
    auto eggs = field.game.world.FindAllByType<Trap_EggSplat>();
    ASSERT_FALSE(eggs.empty());
    ASSERT_GE(field.game.StepUntil([&] { return eggs.front()->HasSplatted(); }, 3 * Second), 0);
    before = field.health();
    EXPECT_FALSE(field.RunPast(NestX + 3));
}

} // namespace
} // namespace ff::test
