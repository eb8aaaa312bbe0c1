// The hazards that travel their points, through their real templates in saws.yaml: each hurts only where
// its shape meets the dinosaur, leaves a running dinosaur a way through, and keeps to its own way along its
// points; the water spinner's blasts hurt, burst and pass as they should; sounds need the player near.
#include "engine/animation/animator.h"
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/traps/Trap_CastleBlast.h"
#include "game/traps/Trap_Saw.h"
#include "game/traps/Trap_Saw_Extended.h"
#include "game/traps/Trap_Saw_Square.h"
#include "game/traps/Trap_WaterBlastBullet.h"
#include "game/traps/Trap_WaterSpinner.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60; // frames
constexpr float Frame = World::FrameTime;
constexpr float StandingY = 0.9f;     // the player's centre on the flat ground
constexpr float MinimumWindow = 0.6f; // seconds a running dinosaur is given to pass

/// A hazard of saws.yaml: where it hurts a dinosaur standing still, where it never does, and the run through.
struct Hazard {
    const char* root;
    const char* mover; // the child that travels and hurts
    float hurtX;       // standing here it is hurt, sooner or later
    float besideX;     // and here never
    float runFromX;    // the near side of the stretch it sweeps
    float clearX;      // the far side
};
const Hazard Hazards[] = {
    {"Saw", "Saw", 16, 19, 13.5f, 18.5f},
    {"RunnerSaw", "Saw", 32, 29, 29.5f, 34.5f},
    {"EdgeSaw", "Saw", 50, 57, 48, 56},
    {"CastleBlast", "Blast", 66, 69.5f, 63.5f, 68.5f},
    {"WaterSpinner", "Spinner", 102, 84, 91, 112},
};

struct Saws : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("saws.yaml");
        game.WaitUntilReady();
    }
    Object& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    int health() { return PlayerManager::instance()->Health(); }
    void StepOn(float x) {
        game.PlacePlayer({x, StandingY});
        game.Step();
    }
    /// The bounds of every live area that hurts: the hazard's own, and for the spinner its blasts'.
    std::vector<Rect> HurtingAreas(const Hazard& hazard) {
        std::vector<Collider*> areas;
        At(hazard.root).GetAllInChildren(areas);
        for (Trap_WaterBlastBullet* blast : game.world.FindAllByType<Trap_WaterBlastBullet>())
            blast->GetObject().GetAllInChildren(areas);
        int enemy = game.world.LayerIndex("Enemy");
        std::vector<Rect> bounds;
        for (Collider* area : areas)
            if (area->isTrigger && area->GetObject().layer == enemy) bounds.push_back(area->Bounds());
        return bounds;
    }
    Rect PlayerBounds() { return game.PlayerObject()->Get<Collider>()->Bounds(); }
    bool Meets(const Hazard& hazard, Rect body) {
        for (const Rect& area : HurtingAreas(hazard))
            if (area.Overlaps(body)) return true;
        return false;
    }
    /// The stretch of air a running dinosaur passes through between the hazard's two sides.
    Rect Corridor(const Hazard& hazard) {
        Rect body = PlayerBounds();
        return {{hazard.runFromX, body.min.y}, {hazard.clearX, body.max.y}};
    }
    /// Runs right from where the player stands until it is past `x`; the health it lost on the way.
    int RunPast(float x) {
        int before = health();
        game.Key("d", true);
        int frames = game.StepUntil([&] { return game.PlayerPosition().x > x; }, 4 * Second);
        game.Key("d", false);
        game.Step();
        EXPECT_GE(frames, 0) << "never got past " << x;
        return before - health();
    }
};

TEST_F(Saws, EachHurtsOnlyWhereItsShapeMeetsTheDinosaur) {
    // The spinner's own paddles hurt too: brought down to the ground, it sweeps the dinosaur.
    for (const char* point : {"WaterSpinner/Point0", "WaterSpinner/Point1"})
        At(point).SetPosition({At(point).Position().x, StandingY});
    for (const Hazard& hazard : Hazards) {
        SCOPED_TRACE(hazard.root);
        // Beside its sweep: several rounds pass without a hurt.
        StepOn(hazard.besideX);
        int before = health();
        game.Step(8 * Second);
        EXPECT_EQ(health(), before) << "beside it";

        // In its sweep: hurt once, and only when a hurting area was on the dinosaur.
        StepOn(hazard.hurtX);
        before = health();
        bool metBefore = false, met = false;
        int frames = game.StepUntil(
            [&] {
                metBefore = met;
                met = Meets(hazard, PlayerBounds());
                return health() < before;
            },
            8 * Second);
        ASSERT_GE(frames, 0) << "never hurt in its sweep";
        EXPECT_TRUE(met || metBefore) << "hurt with nothing on it";
        EXPECT_EQ(health(), before - 1);
        game.Step(2 * Second); // past the protection window
    }
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Saws, EachLeavesARunningDinosaurAWindowAndAWayThrough) {
    for (const Hazard& hazard : Hazards) {
        SCOPED_TRACE(hazard.root);
        StepOn(hazard.runFromX - 1);
        Rect corridor = Corridor(hazard);
        auto clear = [&] { return !Meets(hazard, corridor); };

        // The longest clear stretch over several rounds is long enough to pass in.
        int longest = 0, run = 0;
        for (int frame = 0; frame < 10 * Second; ++frame) {
            game.Step();
            run = clear() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_GE(longest, MinimumWindow * Second);

        // Setting off as soon as the stretch clears, the dinosaur gets through unhurt.
        ASSERT_GE(game.StepUntil([&] { return !clear(); }, 6 * Second), 0);
        ASSERT_GE(game.StepUntil(clear, 6 * Second), 0);
        EXPECT_EQ(RunPast(hazard.clearX), 0);
        game.Step(2 * Second);
    }
}

TEST_F(Saws, TheSawRestsAtEachPointFirstFlippingOverAndWorksOnlyWhileItTravels) {
    GameWorld fresh;
    fresh.Load("saws.yaml");
    Object& saw = *fresh.world.FindByPath("Saw/Saw");
    auto& trap = *saw.Get<Trap_Saw>();
    auto& animator = *saw.Get<Animator>();
    Vec2 start = fresh.world.FindByPath("Saw/Point0")->Position();
    fresh.Step();
    // The first frame is an arrival at point 0: flipped, working for that one frame, then resting.
    EXPECT_EQ(saw.Position(), start);
    EXPECT_EQ(saw.LocalScale(), Vec2(1, -1));
    EXPECT_EQ(trap.MovePointIndex(), 1);
    int rest = fresh.StepUntil([&] { return saw.Position() != start; }, 2 * Second);
    EXPECT_NEAR(rest, trap.cooldown * Second, 1);
    EXPECT_TRUE(animator.GetBool("isWorking"));
    // At the top it flips back and rests again, not working.
    ASSERT_GE(fresh.StepUntil([&] { return trap.MovePointIndex() == 0; }, 3 * Second), 0);
    EXPECT_EQ(saw.LocalScale(), Vec2(1, 1));
    fresh.Step();
    EXPECT_FALSE(animator.GetBool("isWorking"));
    EXPECT_GT(trap.CooldownTimer(), 0);
}

TEST_F(Saws, OnASinglePointEachStaysPutTheSawRestsForGoodAndTheBlastKeepsTurning) {
    for (const Hazard& hazard : Hazards) {
        SCOPED_TRACE(hazard.root);
        auto* traveller = At(std::string(hazard.root) + "/" + hazard.mover).Get<WaypointHazard>();
        Ref<Object> only = traveller->movePoint.front();
        traveller->movePoint = {only};
    }
    Object& saw = At("Saw/Saw");
    Object& runner = At("RunnerSaw/Saw");
    Object& blast = At("CastleBlast/Blast");
    // Wherever they were, each goes to its one point and stays; the saw gets there and rests from then on.
    game.Step(6 * Second);
    Vec2 blastAt = blast.Position();
    float angle = blast.LocalRotation();
    Vec2 runnerScale = runner.LocalScale();
    game.Step(Second / 2);
    for (const Hazard& hazard : Hazards) {
        Object& mover = At(std::string(hazard.root) + "/" + hazard.mover);
        EXPECT_EQ(mover.Position(), At(std::string(hazard.root) + "/Point0").Position()) << hazard.root;
    }
    EXPECT_EQ(blast.Position(), blastAt);
    EXPECT_GT(saw.Get<Trap_Saw>()->CooldownTimer(), 0) << "the rest never ends";
    EXPECT_FALSE(saw.Get<Animator>()->GetBool("isWorking"));
    EXPECT_EQ(runner.LocalScale(), runnerScale) << "two flips a frame cancel out";
    EXPECT_NEAR(blast.LocalRotation() - angle, 200 * 0.5f, 1) << "turning at its speed";
}

TEST_F(Saws, TheRunnerGoesOutToTheLastPointAndBackFlippingAtEachEnd) {
    Object& saw = At("RunnerSaw/Saw");
    auto& runner = *saw.Get<Trap_Saw_Extended>();
    std::string route;
    std::vector<float> flipsAt;
    float scaleY = saw.LocalScale().y;
    for (int frame = 0; frame < 10 * Second; ++frame) {
        game.Step();
        char index = static_cast<char>('0' + runner.MovePointIndex());
        if (route.empty() || route.back() != index) route += index;
        if (saw.LocalScale().y != scaleY) flipsAt.push_back(saw.Position().x);
        scaleY = saw.LocalScale().y;
        EXPECT_EQ(saw.LocalScale().x, 1);
    }
    EXPECT_NE(route.find("1210121"), std::string::npos) << route;
    ASSERT_GE(flipsAt.size(), 2u);
    // It flips at the far end (x 38) and at the start (x 32), and nowhere between.
    for (float x : flipsAt) EXPECT_TRUE(std::abs(x - 38) < 0.2f || std::abs(x - 32) < 0.2f) << x;
}

TEST_F(Saws, TheEdgeSawCirclesWithoutRestingAndTheBlastTurnsFromTheAngleItReached) {
    Object& edge = At("EdgeSaw/Saw");
    std::string corners;
    for (int frame = 0; frame < 12 * Second; ++frame) {
        Vec2 before = edge.Position();
        game.Step();
        EXPECT_NE(edge.Position(), before) << "resting at frame " << frame;
        char index = static_cast<char>('0' + edge.Get<Trap_Saw_Square>()->MovePointIndex());
        if (corners.empty() || corners.back() != index) corners += index;
    }
    EXPECT_NE(corners.find("012301"), std::string::npos) << corners;

    // A blast that gets to its next point halfway through a turn sets off on the next quarter from there.
    Object& blast = At("CastleBlast/Blast");
    auto& turner = *blast.Get<Trap_CastleBlast>();
    turner.rotationSpeed = 90; // a second a quarter
    ASSERT_GE(game.StepUntil([&] { return turner.MovePointIndex() == 0; }, 6 * Second), 0);
    ASSERT_GE(game.StepUntil([&] { return turner.MovePointIndex() == 1; }, 6 * Second), 0); // just arrived
    float speed = turner.speed;
    turner.speed = 0; // held short of its point while it turns
    game.Step(Second / 2);
    float reached = blast.LocalRotation();
    blast.SetPosition(At("CastleBlast/Point1").Position());
    turner.speed = speed;
    game.Step();
    EXPECT_NEAR(turner.targetRotation, reached + 1.5f + Trap_CastleBlast::QuarterTurn, 0.01f);
}

TEST_F(Saws, TheSpinnerThrowsUpwardBlastsAtItsPeriodAndNothingWithoutPointsOrTemplate) {
    auto& spinner = *At("WaterSpinner/Spinner").Get<Trap_WaterSpinner>();
    auto blasts = [&] { return game.world.FindAllByType<Trap_WaterBlastBullet>(); };
    spinner.minFireDelay = spinner.maxFireDelay = 0.5f;
    spinner.fireTimer = Frame / 2;
    int thrown = 0;
    for (int frame = 0; frame < 4 * Second; ++frame) {
        size_t count = blasts().size();
        game.Step();
        if (blasts().size() <= count) continue;
        ++thrown;
        Vec2 velocity = blasts().back()->GetObject().Get<Body>()->Velocity();
        EXPECT_NEAR(Length(velocity), spinner.fireForce, 0.01f);
        EXPECT_GE(velocity.y / Length(velocity), std::sin(16.7f * 3.14159f / 180))
            << "at least 17 degrees up";
    }
    EXPECT_EQ(thrown, 8) << "one every half second";

    for (int broken = 0; broken < 2; ++broken) {
        if (broken == 0) spinner.firePoints.clear();
        if (broken == 1) spinner.waterBlastPrefab = {};
        game.Step(2 * Second); // what was in the air comes down
        size_t count = blasts().size();
        spinner.fireTimer = Frame / 2;
        game.Step();
        EXPECT_EQ(blasts().size(), count);
        EXPECT_FLOAT_EQ(spinner.fireTimer, 0.5f) << "a new delay all the same";
    }
}

TEST_F(Saws, ABlastHurtsAndBurstsOnTheDinosaurBurstsOnTheGroundAndPassesAnythingElse) {
    auto spray = [&] {
        int found = 0;
        for (Animator* animator : game.world.FindAllByType<Animator>())
            found += animator->GetObject().Name() == "WaterBlastBurst";
        return found;
    };
    auto throwAt = [&](Vec2 at) -> Object& {
        Object* blast = game.world.Instantiate("templates/traps/water-blast.yaml", at);
        blast->Get<Body>()->SetVelocity({0, -4});
        return *blast;
    };
    // On the dinosaur: a hit, a burst, gone.
    StepOn(10);
    int before = health();
    Ref<Object> onPlayer(&throwAt({10, 4}));
    ASSERT_GE(game.StepUntil([&] { return !onPlayer; }, 2 * Second), 0);
    EXPECT_EQ(health(), before - 1);
    EXPECT_EQ(spray(), 1);
    game.Step(3 * Second);
    EXPECT_EQ(spray(), 0) << "the spray is removed after its duration";

    // Through a crate and an enemy's body on its way to the ground, where it bursts.
    Object& prop = game.world.CreateObject("Prop");
    prop.layer = game.world.LayerIndex("Default");
    prop.Add<BoxCollider>().size = {2, 0.5f};
    prop.SetPosition({4, 2});
    prop.SetActive(true);
    Ref<Object> onGround(&throwAt({4, 4}));
    int crossed = game.StepUntil([&] { return onGround && onGround->Position().y < 1.5f; }, Second);
    EXPECT_GE(crossed, 0) << "stopped by the prop";
    ASSERT_GE(game.StepUntil([&] { return !onGround; }, 2 * Second), 0);
    EXPECT_EQ(spray(), 1);
    EXPECT_EQ(health(), before - 1) << "the ground's burst hurts nobody";
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Saws, SoundsNeedThePlayerNear) {
    auto& audio = *game.world.FindSystem<WorldAudio>();
    auto played = [&] {
        int plays = 0;
        for (auto& command : audio.TakeCommands()) plays += command.kind == SoundCommand::Kind::Play;
        return plays;
    };
    const int Sound = 176;
    std::vector<WaypointHazard*> hazards;
    for (const Hazard& hazard : Hazards)
        hazards.push_back(At(std::string(hazard.root) + "/" + hazard.mover).Get<WaypointHazard>());
    Object* blast = game.world.Instantiate("templates/traps/water-blast.yaml", {100, 30});
    blast->Get<Body>()->SetGravityScale(0); // hangs where it is, out of everyone's way
    StepOn(-8);                             // out of every range
    played();
    for (WaypointHazard* hazard : hazards) hazard->PlaySFX(Sound);
    blast->Get<Trap_WaterBlastBullet>()->PlayWaterBalstSFX(Sound);
    EXPECT_EQ(played(), 0);
    for (WaypointHazard* hazard : hazards) {
        StepOn(hazard->GetObject().Position().x + 3);
        played();
        hazard->PlaySFX(Sound);
        EXPECT_EQ(played(), 1) << hazard->GetObject().Path();
    }
}

TEST(SawsInALevel, EachIsPlacedFromTheLegendWithItsPointsAndTuningAlone) {
    GameWorld game(1, {{"legend-saws.yaml", R"(objects:
  - template: templates/managers.yaml
  - name: RespawnPoint
    position: [0, 2]
  - name: StartPoint
    position: [0, 0]
    layer: Zone
    components:
      - { type: StartPoint, respPoint: /RespawnPoint }
      - { type: BoxCollider, isTrigger: true, size: [3, 3], offset: [0, 1.5] }
level:
  tileset: fern-valley/terrain/
  legend:
    '#': ground
    '1':
      template: templates/traps/saw.yaml
      children:
        - { name: Point1, position: [0, 4] }
        - { name: Saw, components: [{ type: Trap_Saw, cooldown: 2 }] }
    '2': { template: templates/traps/saw-runner.yaml, children: [{ name: Point1, position: [5, 0] }] }
    '3': { template: templates/traps/saw-edge.yaml }
    '4': { template: templates/traps/castle-blast.yaml, children: [{ name: Blast, components: [{ type: Trap_CastleBlast, rotationSpeed: 120 }] }] }
    '5': { template: templates/traps/water-spinner.yaml, position: [0, 4] }
  sections:
    - at: [0, -3]
      map: |
        ....1.........2.....3........4.........5.........
        #################################################
        #################################################
        #################################################
)"}});
    game.Load("legend-saws.yaml");
    game.Step();
    auto* saw = game.world.FindByType<Trap_Saw>();
    auto* runner = game.world.FindByType<Trap_Saw_Extended>();
    auto* edge = game.world.FindByType<Trap_Saw_Square>();
    auto* blast = game.world.FindByType<Trap_CastleBlast>();
    auto* spinner = game.world.FindByType<Trap_WaterSpinner>();
    ASSERT_TRUE(saw && runner && edge && blast && spinner);
    EXPECT_FLOAT_EQ(saw->cooldown, 2);
    EXPECT_FLOAT_EQ(saw->movePoint[1]->Position().y - saw->movePoint[0]->Position().y, 4);
    EXPECT_FLOAT_EQ(runner->movePoint[1]->Position().x - runner->movePoint[0]->Position().x, 5);
    EXPECT_EQ(edge->movePoint.size(), 4u);
    EXPECT_FLOAT_EQ(blast->rotationSpeed, 120);
    EXPECT_EQ(spinner->firePoints.size(), 3u);
    // Each starts on its first point.
    for (WaypointHazard* hazard : std::vector<WaypointHazard*>{saw, runner, edge, blast, spinner})
        EXPECT_EQ(hazard->GetObject().Position(), hazard->movePoint[0]->Position());
}

} // namespace
} // namespace ff::test
