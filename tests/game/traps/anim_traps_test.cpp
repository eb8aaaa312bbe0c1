// The traps that their clips drive, through their real templates in anim-traps.yaml: each hurts only while
// its clip has one of its hit areas live, winds up visibly before every strike and leaves a running
// dinosaur a way through; their sounds and shakes need the player near, with the exceptions they have.
#include "engine/animation/animator.h"
#include "engine/audio/world_audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/traps/PlantEater.h"
#include "game/traps/Trap_Axe.h"
#include "game/traps/Trap_GiantBlade.h"
#include "game/traps/Trap_LargeSingleSpike.h"
#include "game/traps/Trap_Platfrom_Spikes.h"
#include "game/traps/Trap_SpikeHammer.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ff::test {
namespace {

constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
constexpr float OnSlabY = 1.9f;   // and on the spike platform's slab, a unit up
constexpr float BladeX = 16;      // where anim-traps.yaml puts each trap
constexpr float SpikeX = 30;
constexpr float PlatformX = 42;
constexpr float HammerX = 54;
constexpr float AxeX = 76;            // its check circle lies 6.5 to its left, 2.5 across
constexpr float PlantX = 94;          // facing left: its reach is 0.6 to 2.8 to its left
constexpr float MinimumWindow = 0.6f; // seconds a running dinosaur is given between strikes
constexpr int WindUpFrames = 15;      // the part is seen moving at least this long before a strike

/// A trap that starts on a timer, with where it hurts, where it does not and a run through it.
struct Timed {
    const char* path;
    const char* part; // the child its clip moves
    float delayStart;
    Vec2 hurt;    // under the strike
    Vec2 safe;    // close by, out of its reach
    Vec2 runFrom; // just out of its reach, on the near side
    float clearX; // out of its reach on the far side
};
const Timed TimedTraps[] = {
    {"GiantBlade",
     "Arm",
     0,
     {BladeX, StandingY},
     {BladeX + 6, StandingY},
     {BladeX - 6, StandingY},
     BladeX + 6},
    {"LargeSpike",
     "Spike",
     0.5f,
     {SpikeX, StandingY},
     {SpikeX + 1.2f, StandingY},
     {SpikeX - 2, StandingY},
     SpikeX + 1.5f},
    {"SpikePlatform",
     "Spikes",
     1,
     {PlatformX, OnSlabY},
     {PlatformX + 3.2f, StandingY},
     {PlatformX - 2.2f, OnSlabY},
     PlatformX + 3.2f},
    {"SpikeHammer",
     "Hammer",
     0.3f,
     {HammerX + 3.4f, StandingY},
     {HammerX - 1, StandingY},
     {HammerX + 1, StandingY},
     HammerX + 5},
};

struct AnimTraps : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("anim-traps.yaml");
        game.WaitUntilReady();
    }
    Object& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        if (!object) throw std::logic_error("nothing at " + path);
        return *object;
    }
    int health() { return PlayerManager::instance()->Health(); }
    /// Puts the dinosaur at `at`; what is there notices it in the next frame.
    void StepOn(Vec2 at) {
        game.PlacePlayer(at);
        game.Step();
    }
    /// Whether one of the trap's hit areas (the triggers on Enemy below its root) is live now.
    bool Live(const Object& trap) {
        std::vector<Collider*> areas;
        trap.GetAllInChildren(areas);
        int enemy = game.world.LayerIndex("Enemy");
        for (Collider* area : areas)
            if (area->isTrigger && area->GetObject().layer == enemy && &area->GetObject() != &trap)
                return true;
        return false;
    }
    /// Steps until the trap's hit areas are `live`, at most `seconds`; the frames it took, or -1.
    int UntilLive(const Object& trap, bool live, float seconds) {
        return game.StepUntil([&] { return Live(trap) == live; }, static_cast<int>(seconds * Second));
    }
    Vec2 Pose(const Object& part) { return {part.LocalPosition().y, part.LocalRotation()}; }
    /// Frames the part had been moving without a pause when its trap's hit areas go live.
    int MovingBeforeTheStrike(Object& trap, Object& part, float seconds) {
        int moving = 0;
        Vec2 last = Pose(part);
        for (int frame = 0; frame < seconds * Second; ++frame) {
            game.Step();
            Vec2 now = Pose(part);
            moving = now != last ? moving + 1 : 0;
            last = now;
            if (Live(trap)) return moving;
        }
        return -1;
    }
    /// Runs right from where the player stands until it is past `x`; the health it lost on the way.
    int RunPast(float x) {
        int before = health();
        game.Key("d", true);
        int frames = game.StepUntil([&] { return game.PlayerPosition().x > x; }, 3 * Second);
        game.Key("d", false);
        game.Step();
        EXPECT_GE(frames, 0) << "never got past " << x;
        return before - health();
    }
};

TEST_F(AnimTraps, TimedTrapsWindUpBeforeEveryStrikeAndLeaveARunningPlayerAWayThrough) {
    for (const Timed& trap : TimedTraps) {
        SCOPED_TRACE(trap.path);
        Object& root = At(trap.path);
        Object& part = At(std::string(trap.path) + "/" + trap.part);
        StepOn(trap.safe);

        // Two strikes, each after a wind-up, and the clear stretch between them.
        for (int strike = 0; strike < 2; ++strike) {
            EXPECT_GE(MovingBeforeTheStrike(root, part, 5), WindUpFrames) << "strike " << strike;
            ASSERT_GE(UntilLive(root, false, 2), 0);
            int clear = UntilLive(root, true, 5);
            EXPECT_GE(clear, MinimumWindow * Second) << "strike " << strike;
            ASSERT_GE(UntilLive(root, false, 2), 0);
        }

        // Right after a strike, a dinosaur that sets off from the near side gets through unhurt.
        ASSERT_GE(UntilLive(root, true, 5), 0);
        ASSERT_GE(UntilLive(root, false, 2), 0);
        StepOn(trap.runFrom);
        EXPECT_EQ(RunPast(trap.clearX), 0);
        game.Step(2 * Second); // past any protection window
    }
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(AnimTraps, TimedTrapsHurtUnderTheStrikeOnlyWhileItIsLiveAndNotBesideIt) {
    for (const Timed& trap : TimedTraps) {
        SCOPED_TRACE(trap.path);
        Object& root = At(trap.path);
        // Out of reach: a whole cycle passes, strike included, without a hurt.
        StepOn(trap.safe);
        int before = health();
        ASSERT_GE(UntilLive(root, true, 5), 0);
        ASSERT_GE(UntilLive(root, false, 2), 0);
        EXPECT_EQ(health(), before) << "beside it";

        // Under the strike: unhurt until an area goes live, then one hit.
        StepOn(trap.hurt);
        before = health();
        int frames = game.StepUntil([&] { return health() < before; }, 5 * Second);
        ASSERT_GE(frames, 0) << "never hurt under the strike";
        EXPECT_TRUE(Live(root)) << "hurt while nothing was live";
        EXPECT_EQ(health(), before - 1);
        game.Step(2 * Second);
    }
}

TEST_F(AnimTraps, DelayedTrapsStartOnceTheirDelayIsOverAndNeverStop) {
    GameWorld fresh;
    fresh.Load("anim-traps.yaml");
    std::vector<std::pair<const Timed*, Animator*>> traps;
    for (const Timed& trap : TimedTraps)
        traps.emplace_back(&trap, fresh.world.FindByPath(trap.path)->Get<Animator>());
    for (int frame = 1; frame < 12 * Second; ++frame) {
        fresh.Step();
        for (auto [trap, animator] : traps) {
            // Start-up runs in the first frame; the wait ends within a frame of the delay.
            float delay = trap->delayStart * Second;
            if (frame >= delay - 1 && frame <= delay + 1) continue;
            ASSERT_EQ(animator->State() != "idle", frame > delay) << trap->path << " at frame " << frame;
        }
    }
}

TEST_F(AnimTraps, TheAxeSwingsOnceForEachVisitOfSomethingOnThePlayerLayer) {
    auto& axe = *At("SwingingAxe").Get<Trap_Axe>();
    auto& animator = *At("SwingingAxe").Get<Animator>();
    Vec2 circle = axe.playerCheck->Position();
    auto make = [&](const std::string& tag, int layer) -> Object& {
        Object& probe = game.world.CreateObject("Probe");
        probe.tag = tag;
        probe.layer = layer;
        probe.Add<Body>().SetType(BodyType::Kinematic); // so that it can be moved about
        probe.Add<CircleCollider>().isTrigger = true;
        probe.SetPosition({circle.x, circle.y + 20}); // well above the circle
        probe.SetActive(true);
        return probe;
    };
    auto visit = [&](Object& probe, float x) {
        probe.SetPosition({x, circle.y});
        game.Step();
    };

    // Tagged like the player, but not on its layer: nothing.
    Object& tagged = make("Player", 0);
    visit(tagged, circle.x);
    game.Step(Second);
    EXPECT_EQ(animator.State(), "idle");

    Object& probe = make("Untagged", game.world.LayerIndex("Player"));
    visit(probe, circle.x);
    EXPECT_TRUE(axe.trapActivated);
    EXPECT_EQ(animator.State(), "swing");
    // Staying in the circle: one swing, back to rest, and no second one.
    game.Step(5 * Second);
    EXPECT_EQ(animator.State(), "idle");
    // Out for one frame and back: it swings again.
    visit(probe, circle.x + 10);
    EXPECT_FALSE(axe.trapActivated);
    visit(probe, circle.x);
    EXPECT_EQ(animator.State(), "swing");
}

TEST_F(AnimTraps, TheAxeHitsADinosaurThatRunsStraightInButNotOneThatWaitsForItsSwing) {
    Object& axe = At("SwingingAxe");
    StepOn({AxeX - 16, StandingY});
    EXPECT_EQ(RunPast(AxeX + 4), 1) << "running straight in";
    game.Step(3 * Second);

    // Into the circle, where the swing cannot reach; it swings; once it is latched again, through.
    StepOn({AxeX - 8, StandingY});
    int before = health();
    ASSERT_GE(UntilLive(axe, true, 2), 0);
    ASSERT_GE(game.StepUntil([&] { return axe.Get<Animator>()->State() == "idle"; }, 3 * Second), 0);
    EXPECT_EQ(health(), before) << "in the circle, out of the swing";
    EXPECT_EQ(RunPast(AxeX + 4), 0);
}

TEST_F(AnimTraps, ThePlantBitesOnEveryEntryAndOnlyItsSnappingJawsHurt) {
    Object& plant = At("PlantEater");
    auto& animator = *plant.Get<Animator>();
    // Behind it: no bite.
    StepOn({PlantX + 1.5f, StandingY});
    game.Step(Second);
    EXPECT_EQ(animator.State(), "idle");

    // Into its reach: the reach itself does not hurt; the snap does, once.
    StepOn({PlantX - 1.8f, StandingY});
    int before = health();
    EXPECT_EQ(animator.State(), "attack");
    int hurt = game.StepUntil([&] { return health() < before; }, Second);
    ASSERT_GE(hurt, 0);
    EXPECT_TRUE(Live(plant));
    EXPECT_EQ(health(), before - 1);

    // Each new entry bites again.
    for (int entry = 0; entry < 2; ++entry) {
        StepOn({PlantX - 8, StandingY});
        ASSERT_GE(game.StepUntil([&] { return animator.State() == "idle"; }, 2 * Second), 0);
        StepOn({PlantX - 1.8f, StandingY});
        EXPECT_EQ(animator.State(), "attack") << "entry " << entry;
    }
}

TEST_F(AnimTraps, SoundsAndShakesNeedThePlayerNearButTheAxeAlwaysSoundsAndTheDustAlwaysFlies) {
    auto& audio = *game.world.FindSystem<WorldAudio>();
    auto& impulse = *game.world.FindByType<ImpulseSource>();
    auto played = [&] {
        int plays = 0;
        for (auto& command : audio.TakeCommands()) plays += command.kind == SoundCommand::Kind::Play;
        return plays;
    };
    auto shaken = [&] {
        bool moved = impulse.defaultVelocity != Vec3{0, 0, 0};
        impulse.defaultVelocity = {0, 0, 0};
        return moved;
    };
    auto& blade = *At("GiantBlade").Get<Trap_GiantBlade>();
    auto& spike = *At("LargeSpike").Get<Trap_LargeSingleSpike>();
    auto& platform = *At("SpikePlatform").Get<Trap_Platfrom_Spikes>();
    auto& hammer = *At("SpikeHammer").Get<Trap_SpikeHammer>();
    auto& axe = *At("SwingingAxe").Get<Trap_Axe>();
    auto& plant = *At("PlantEater").Get<PlantEater>();
    const int Sound = 164;
    auto sound = [&] {
        blade.PlaySFX(Sound);
        spike.PlaySFX(Sound);
        platform.PlaySFX(Sound);
        hammer.PlaySFX(Sound);
        plant.PlaySFX(Sound);
        return played();
    };

    StepOn({-8, StandingY}); // out of every range
    played();
    shaken();
    EXPECT_EQ(sound(), 0);
    axe.PlaySFX(Sound);
    EXPECT_EQ(played(), 1) << "the axe plays wherever the player is";
    hammer.ScreenShake();
    plant.ScreenShake();
    EXPECT_FALSE(shaken());
    hammer.HammerDustFX->Stop();
    ASSERT_GE(game.StepUntil([&] { return !hammer.HammerDustFX->IsPlaying(); }, Second), 0);
    hammer.PlayParticleFX();
    EXPECT_TRUE(hammer.HammerDustFX->IsPlaying());

    struct Near {
        float x;
        std::function<void()> hook;
    } shakers[] = {{HammerX + 1, [&] { hammer.ScreenShake(); }},
                   {PlantX + 1.5f, [&] { plant.ScreenShake(); }}};
    for (auto& near : shakers) {
        StepOn({near.x, StandingY});
        near.hook();
        EXPECT_TRUE(shaken()) << "at " << near.x;
    }
    for (float x : {BladeX + 6, SpikeX + 1.2f, PlatformX + 3.2f}) {
        StepOn({x, StandingY});
        played();
        EXPECT_GE(sound(), 1) << "near " << x;
    }
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(AnimTraps, TheSwipeTakesTheBladesScaleAndMirrorAndNeedsBothReferences) {
    Object& root = At("GiantBlade");
    auto& blade = *root.Get<Trap_GiantBlade>();
    auto made = [&] {
        std::vector<Object*> found;
        for (Animator* animator : game.world.FindAllByType<Animator>())
            if (animator->GetObject().Name() == "BladeSwipe") found.push_back(&animator->GetObject());
        return found;
    };
    root.SetLocalScale({1.5f, 1.5f});
    root.SetMirrored(true);
    ASSERT_TRUE(made().empty()) << "the clip's own swipes are not due yet";
    blade.SpawnBladeSwipeFX();
    auto swipes = made();
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0]->LocalScale(), Vec2(1.5f, 1.5f));
    EXPECT_TRUE(swipes[0]->Mirrored());
    Vec2 apart = swipes[0]->Position() - blade.bladeSwipeFXSpawnPoint->Position();
    EXPECT_NEAR(apart.x * apart.x + apart.y * apart.y, 0, 1e-6f);
    root.Get<Animator>()->speed = 0; // no swipes of the clip's own from here on
    game.Step(static_cast<int>(blade.swipeFXDuration * Second) + 2);
    EXPECT_TRUE(made().empty()) << "removed after its duration";

    Ref<Object> point = blade.bladeSwipeFXSpawnPoint;
    blade.bladeSwipeFXSpawnPoint = {};
    blade.SpawnBladeSwipeFX();
    blade.bladeSwipeFXSpawnPoint = point;
    blade.bladeSwipeFX = {};
    blade.SpawnBladeSwipeFX();
    EXPECT_TRUE(made().empty());
}

TEST(AnimTrapsInALevel, EachIsPlacedFromTheLegendWithItsTuningAlone) {
    GameWorld game(1, {{"legend-traps.yaml", R"(objects:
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
    '1': { template: templates/traps/giant-blade.yaml, components: [{ type: Trap_GiantBlade, delayStart: 1.5 }] }
    '2': { template: templates/traps/large-spike.yaml, components: [{ type: Trap_LargeSingleSpike, delayStart: 2.5 }] }
    '3': { template: templates/traps/spike-platform.yaml, components: [{ type: Trap_Platfrom_Spikes, delayStart: 3.5 }] }
    '4': { template: templates/traps/spike-hammer.yaml, components: [{ type: Trap_SpikeHammer, delayStart: 4.5 }] }
    '5': { template: templates/traps/swinging-axe.yaml, components: [{ type: Trap_Axe, checkRadius: 4 }] }
    '6': { template: templates/traps/plant-eater.yaml, mirrored: true, components: [{ type: PlantEater, checkRadius: 6 }] }
  sections:
    - at: [0, -3]
      map: |
        ....1.........2.....3........4.........5.........6.....
        #######################################################
        #######################################################
        #######################################################
)"}});
    game.Load("legend-traps.yaml");
    game.Step();
    auto* blade = game.world.FindByType<Trap_GiantBlade>();
    auto* spike = game.world.FindByType<Trap_LargeSingleSpike>();
    auto* platform = game.world.FindByType<Trap_Platfrom_Spikes>();
    auto* hammer = game.world.FindByType<Trap_SpikeHammer>();
    auto* axe = game.world.FindByType<Trap_Axe>();
    auto* plant = game.world.FindByType<PlantEater>();
    ASSERT_TRUE(blade && spike && platform && hammer && axe && plant);
    EXPECT_FLOAT_EQ(blade->delayStart, 1.5f);
    EXPECT_FLOAT_EQ(spike->delayStart, 2.5f);
    EXPECT_FLOAT_EQ(platform->delayStart, 3.5f);
    EXPECT_FLOAT_EQ(hammer->delayStart, 4.5f);
    EXPECT_FLOAT_EQ(axe->checkRadius, 4);
    EXPECT_FLOAT_EQ(plant->checkRadius, 6);
    // Their own parts come with them, at the cell's foot.
    EXPECT_TRUE(blade->bladeSwipeFXSpawnPoint && hammer->HammerDustFX && axe->playerCheck);
    EXPECT_FLOAT_EQ(hammer->GetObject().Position().x, 29.5f);
    EXPECT_FLOAT_EQ(hammer->GetObject().Position().y, 0);
    EXPECT_TRUE(plant->GetObject().Mirrored());
}

} // namespace
} // namespace ff::test
