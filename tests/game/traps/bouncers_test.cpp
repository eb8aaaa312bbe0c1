// The springboard, the fin creature and the sinking platform through their real templates (bouncers.yaml, or
// small scenes over the flat ground), with the real dinosaur falling, pounding and gliding onto them.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/common/sfx.h"
#include "game/player/Player.h"
#include "game/traps/Enemy_Fin.h"
#include "game/traps/FireBlast.h"
#include "game/traps/Trap_Trampoline.h"
#include "game/traps/Trap_spikeDoorUpDownPlatform.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ff::test {
namespace {

// The game is stepped in frames, sixty to a second, so waits are written as parts of this: Second
// / 5 is 12 frames and 2 * Second is 120.
constexpr int Second = 60;        // frames
constexpr float StandingY = 0.9f; // the player's centre on the flat ground
constexpr float TrampolineX = 10; // where bouncers.yaml puts each thing
constexpr float FinStartX = 20;
constexpr float FinEndX = 26;
constexpr float PlatformX = 36;
constexpr float PlatformTop = 3;
constexpr float PlatformSink = 2.5f;
constexpr float VentX = 48;
constexpr float ThrownSpeed = 15; // well above anything but a bounce at the ground

// One loaded scene with its log capture and sound queue, built afresh by each test, so no spent
// springboard or moved fin carries over. Members are built in the order they are declared: logs
// stands before game so that it is already capturing while the world is made and loaded, and is
// destroyed after it.
struct BouncerField {
    explicit BouncerField(const std::string& scene = "bouncers.yaml",
                          std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        game.Load(scene);
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
        // Throws away whatever was queued while the scene loaded, so the first bounceSounds()
        // counts from here.
        audio->TakeCommands();
    }
    // Fetches a component by the path of its object. A wrong path or a missing component throws,
    // which GoogleTest reports as a failure of the running test with the path in the message,
    // instead of a null being dereferenced.
    template <typename T> T& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        if (!object || !object->Get<T>()) throw std::logic_error("nothing of that kind at " + path);
        return *object->Get<T>();
    }
    Trap_Trampoline& board() { return At<Trap_Trampoline>("Trampoline"); }
    Enemy_Fin& fin() { return At<Enemy_Fin>("Fin/Creature"); }
    Trap_spikeDoorUpDownPlatform& platform() { return At<Trap_spikeDoorUpDownPlatform>("SinkingPlatform"); }
    Player& player() { return game.PlayerComponent(); }
    float vy() { return game.PlayerBody().Velocity().y; }
    /// Lets the dinosaur go at `at`, at rest in the air.
    void Drop(Vec2 at) {
        // The velocity is cleared along with the move, since speed left from an earlier throw or
        // fall would change both the landing speed and the frame it comes on.
        game.PlayerObject()->SetPosition(at);
        game.PlayerBody().SetVelocity({0, 0});
    }
    // Counting empties the queue, so each call answers for the time since the last one, and
    // commands of other kinds or clips taken with it are gone too.
    int bounceSounds() {
        int count = 0;
        for (auto& command : audio->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play && command.clip == "trampoline") ++count;
        return count;
    }
    LogCapture logs;
    GameWorld game;
    WorldAudio* audio = nullptr;
};

// ---------------------------------------------------------------------------------------------------------------
// The springboard

TEST(Trampoline, ThrowsOnceWithItsSoundAndReArmsOnlyWhenItsBounceHasSprungBack) {
    BouncerField field;
    Trap_Trampoline& board = field.board();
    field.Drop({TrampolineX, 4});
    // The springboard clears canBeUsed when it throws, so this stops on the very frame of the
    // bounce, while the upward speed is still fresh. A negative answer means the second ran out.
    ASSERT_GE(field.game.StepUntil([&] { return !board.canBeUsed; }, Second), 0);
    EXPECT_GT(field.vy(), ThrownSpeed);
    EXPECT_EQ(field.bounceSounds(), 1);
    field.game.Step(4);
    EXPECT_GT(field.game.PlayerPosition().y, 3) << "on its way up";

    // Spent: a dinosaur put back over the bed before the clip re-arms it falls onto the frame and stays.
    field.Drop({TrampolineX, 2.4f});
    // Twelve frames are enough for the short fall from 2.4 and still end before the clip re-arms
    // the board.
    field.game.Step(Second / 5);
    EXPECT_FALSE(board.canBeUsed);
    EXPECT_LT(field.vy(), 1) << "not thrown";
    EXPECT_EQ(field.bounceSounds(), 0);
    // Counted from here, but the clip began at the throw: 4 frames of rising, 12 of waiting and 1
    // for the throw itself have to be added. With 0.56 s being 33.6 frames, about 17 should
    // remain.
    int rearmed = field.game.StepUntil([&] { return board.canBeUsed; }, Second);
    ASSERT_GE(rearmed, 0);
    EXPECT_NEAR(rearmed + Second / 5 + 5, 0.56f * Second, 4) << "re-armed by its clip's event";

    // Standing on it after it re-arms is no new entry; coming down on it again is.
    field.game.Step(Second / 2);
    // Still armed after half a second with the dinosaur resting on it: a throw in that time would
    // have spent it.
    EXPECT_TRUE(board.canBeUsed);
    field.Drop({TrampolineX, 4});
    ASSERT_GE(field.game.StepUntil([&] { return !board.canBeUsed; }, Second), 0);
    EXPECT_GT(field.vy(), ThrownSpeed);
}

TEST(Bouncers, APoundOrAGlideOntoEitherBouncesAndEndsThePoundOrGlide) {
    for (bool fin : {false, true})
        for (bool pound : {true, false}) {
            SCOPED_TRACE(std::string(fin ? "fin, " : "springboard, ") + (pound ? "pound" : "glide"));
            // A new field for every pairing, as the board must be armed and the fin must still be
            // at its first point.
            BouncerField field;
            // Looks the component up at each call, so one lambda serves both bouncers.
            auto armed = [&] { return fin ? field.fin().canBeUsed : field.board().canBeUsed; };
            // The fin stands on its first point for its first two seconds.
            field.Drop({fin ? FinStartX : TrampolineX, 6});
            // Six frames of falling put the dinosaur clearly in the air before the pound or glide
            // is asked for.
            field.game.Step(6);
            if (pound) {
                // The attack is called directly rather than through a key; the step after it gives
                // the player a frame to act on it before the state is checked.
                field.player().OnAttack();
                field.game.Step();
                ASSERT_TRUE(field.player().IsPounding());
            } else {
                // The key stays down for the rest of the pass, so the glide is not ended by a
                // release before the landing.
                field.game.Key("space", true);
                ASSERT_GE(field.game.StepUntil([&] { return field.player().IsGliding(); }, Second), 0);
            }
            ASSERT_GE(field.game.StepUntil([&] { return !armed(); }, 2 * Second), 0);
            EXPECT_GT(field.vy(), ThrownSpeed);
            EXPECT_FALSE(field.player().IsPounding());
            EXPECT_FALSE(field.player().IsGliding());
        }
}

TEST(Bouncers, TheFinsAndTheBlastsSoundsPlayOnlyWithTheDinosaurNear) {
    // A sound to ask for, the clip it should play, and an x six units left of its source: 14 for
    // the fin and 42 for the vent.
    struct Case {
        const char* clip;
        float nearX;
        int sfx;
    };
    for (Case c : {Case{"fin_chirp", FinStartX - 6, Sfx::FinChirp},
                   Case{"fire_blast", VentX - 6, Sfx::FireBlastFlare}}) {
        SCOPED_TRACE(c.clip);
        BouncerField field;
        auto play = [&] {
            // Drops what the scene itself has played so far, so the count covers just the one
            // PlaySFX call below.
            field.audio->TakeCommands();
            if (c.sfx == Sfx::FinChirp)
                field.fin().PlaySFX(c.sfx);
            else
                field.game.world.FindByType<FireBlast>()->PlaySFX(c.sfx);
            int count = 0;
            for (auto& command : field.audio->TakeCommands())
                if (command.kind == SoundCommand::Kind::Play && command.clip == c.clip) ++count;
            return count;
        };
        field.game.Step();
        EXPECT_EQ(play(), 0) << "the dinosaur starts far away";
        field.game.PlacePlayer({c.nearX, StandingY});
        // Runs the world once with the dinosaur in its new place before the sound is asked for
        // again.
        field.game.Step();
        EXPECT_EQ(play(), 1);
    }
}

TEST(Bouncers, EachIsPlacedFromALegendWithOnlyItsPointsAndTuning) {
    // The legend of the level guide, over ground whose top is y = 0; column c stands at x = c - 9.5. A level
    // of its own cannot include the flat ground's, so it brings the flat ground's managers and start.
    const std::string scene = R"(objects:
  - template: templates/managers.yaml
  - name: Canvas
    components: [{ type: InGame_UI }]
  - name: RespawnPoint
    position: [0, 2]
  - name: StartPoint
    layer: Zone
    components:
      - { type: StartPoint, respPoint: /RespawnPoint }
      - { type: BoxCollider, isTrigger: true, size: [3, 3], offset: [0, 1.5] }
level:
  tileset: fern-valley/terrain/
  legend:
    '#': ground
    '1': { template: templates/traps/fin.yaml, children: [{ name: Point2, position: [9, 0] }] }
    '2': { template: templates/traps/sinking-platform.yaml, position: [0, 3], components: [{ type: Trap_spikeDoorUpDownPlatform, minYOffset: -2.5 }] }
    '3': { template: templates/traps/fire-blast-spawner.yaml, children: [{ name: End, position: [0, 4] }] }
    '4': { template: templates/traps/brick-drop.yaml, position: [0, 10], components: [{ type: WoodSpawner, groundY: 0.2 }] }
  sections:
    - at: [-10, -3]
      map: |
        ..............1...............2.......3.......4.....
        ####################################################
        ####################################################
        ####################################################
)";
    // The second argument supplies files by name, so Load finds this text as if it were a scene
    // file.
    BouncerField field("legend.yaml", {{"legend.yaml", scene}});
    World& world = field.game.world;
    Vec2 fin = world.FindByPath("Fin")->Position();
    // The fin's character is in column 14, and 14 - 9.5 = 4.5. The bottom three of the four rows
    // are ground, from y = -3 to 0, so the top row stands at y = 0.
    EXPECT_EQ(fin, Vec2(4.5f, 0));
    EXPECT_EQ(world.FindByPath("Fin/Point2")->Position(), fin + Vec2(9, 0));
    // The patrol list must lead to the child that the legend moved, not to a place the template
    // gave it.
    EXPECT_EQ(field.fin().movePoints.at(1)->Position(), fin + Vec2(9, 0));
    auto& platform = field.platform();
    // A position in a legend entry is added to the character's place: column 30 gives 20.5, and
    // [0, 3] lifts the platform to 3.
    EXPECT_EQ(platform.StartPosition(), Vec2(20.5f, 3));
    // The offset counts from the platform's own start, 3 - 2.5 = 0.5, not from the ground.
    EXPECT_FLOAT_EQ(platform.MinYPosition(), 0.5f);
    EXPECT_EQ(world.FindByPath("FireBlastSpawner/End")->Position(), Vec2(28.5f, 4));
    EXPECT_EQ(world.FindByPath("BrickDrop")->Position(), Vec2(36.5f, 10));
    // And they work there: the fin sets off for its far point.
    ASSERT_GE(field.game.StepUntil([&] { return field.fin().IsMoving(); }, 3 * Second), 0);
    field.game.Step(Second);
    // A second's walk must cover more than one unit.
    EXPECT_GT(field.fin().GetObject().Position().x, fin.x + 1);
}

// ---------------------------------------------------------------------------------------------------------------
// The fin creature

TEST(Fin, StandsTurnsAboutStandsAgainThenWalksToItsNextPoint) {
    BouncerField field;
    Enemy_Fin& fin = field.fin();
    Object& body = fin.GetObject();
    World& world = field.game.world;
    // The scene has run since it was loaded, while the dinosaur appeared: time is counted from there.
    ASSERT_LT(world.Time(), 1);
    EXPECT_EQ(fin.FacingDirection(), -1);
    EXPECT_FALSE(fin.IsMoving());
    EXPECT_FLOAT_EQ(body.Position().x, FinStartX) << "put on its first point at start-up";
    // The first turn is checked against world time, not against the frames counted here, because
    // loading has already used up some of that first second.
    ASSERT_GE(field.game.StepUntil([&] { return fin.FacingDirection() == 1; }, Second), 0);
    EXPECT_NEAR(world.Time(), 1, 2.0f / Second) << "turned about after a second's stand";
    EXPECT_FALSE(body.Mirrored()) << "facing right, the way it is drawn";
    // The next point is chosen at the turn, a second before the walk toward it begins.
    EXPECT_EQ(fin.CurrentPointIndex(), 1);
    int standing = field.game.StepUntil([&] { return fin.IsMoving(); }, 2 * Second);
    EXPECT_NEAR(standing, Second, 2) << "and stood another";
    field.game.Step();
    EXPECT_GT(body.Position().x, FinStartX);
    int arrived = field.game.StepUntil([&] { return !fin.IsMoving(); }, 4 * Second);
    // Six units at moveSpeed, turned into frames: a speed of 2 would give 180.
    EXPECT_NEAR(arrived, (FinEndX - FinStartX) / fin.moveSpeed * Second, 3);
    EXPECT_NEAR(body.Position().x, FinEndX, 0.05f);
    // One second's stand and ten frames more, which is past the turn but before the second stand
    // ends.
    field.game.Step(Second + 10);
    EXPECT_EQ(fin.FacingDirection(), -1) << "turned back at the far point";
    EXPECT_EQ(fin.CurrentPointIndex(), 0) << "and heads for the first again";
}

TEST(Fin, BouncesWhileWalkingAndReArmsOnlyThroughItsClip) {
    BouncerField field;
    Enemy_Fin& fin = field.fin();
    ASSERT_GE(field.game.StepUntil([&] { return fin.IsMoving(); }, 3 * Second), 0);
    field.game.Step(Second / 2);
    Vec2 at = fin.GetObject().Position();
    // Slightly ahead of the fin, which walks to the right while the dinosaur falls.
    field.Drop({at.x + 0.3f, at.y + 3.6f});
    ASSERT_GE(field.game.StepUntil([&] { return !fin.canBeUsed; }, Second), 0);
    EXPECT_TRUE(fin.IsMoving());
    EXPECT_GT(field.vy(), ThrownSpeed);
    EXPECT_EQ(field.bounceSounds(), 1);
    // A quarter of a second after the bounce the clip has not yet reached its event, so the fin
    // must still be spent.
    field.game.Step(Second / 4);
    EXPECT_FALSE(fin.canBeUsed);
    EXPECT_GE(field.game.StepUntil([&] { return fin.canBeUsed; }, Second), 0);
}

TEST(Fin, WithOnePointItStandsThereTurningEveryTwoSeconds) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/traps/fin.yaml
    position: [8, 0]
    children: [{ name: Creature, components: [{ type: Enemy_Fin, movePoints: [../Point1] }] }]
)";
    BouncerField field("one-point.yaml", {{"one-point.yaml", scene}});
    Enemy_Fin& fin = field.At<Enemy_Fin>("Fin/Creature");
    int facing = fin.FacingDirection();
    for (int turn = 0; turn < 3; ++turn) {
        // Each pass waits for the facing to change from the last one seen, so the test does not
        // depend on which way the fin starts.
        int frames = field.game.StepUntil([&] { return fin.FacingDirection() != facing; }, 3 * Second);
        ASSERT_GE(frames, 0);
        // The first turn is not timed, since part of its wait went by during loading. From then on
        // a whole cycle of two one-second stands lies between turns, 120 frames.
        if (turn > 0) {
            EXPECT_NEAR(frames, 2 * Second, 2);
        }
        facing = fin.FacingDirection();
        EXPECT_NEAR(fin.GetObject().Position().x, 8, 0.01f);
    }
}

TEST(Fin, AnEmptyListOfPointsIsReportedAndTheCreatureStaysPut) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/traps/fin.yaml
    position: [8, 0]
    children: [{ name: Creature, components: [{ type: Enemy_Fin, movePoints: [] }] }]
)";
    BouncerField field("no-points.yaml", {{"no-points.yaml", scene}});
    // Longer than the two seconds after which a fin with points to patrol walks off.
    field.game.Step(3 * Second);
    EXPECT_EQ(field.At<Enemy_Fin>("Fin/Creature").GetObject().Position(), Vec2(8, 0));
    // Exactly one error after 180 frames: the report is not repeated each frame. The size is
    // asserted first because the next line reads element 0.
    ASSERT_EQ(field.logs.errors.size(), 1u);
    EXPECT_NE(field.logs.errors[0].find("no point to patrol"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------------------------
// The sinking platform

TEST(SinkingPlatform, SinksWithTheDinosaurToItsLowestPointAndRisesBackOnceItIsOff) {
    BouncerField field;
    auto& platform = field.platform();
    Object& slab = platform.GetObject();
    // One unit above the top leaves the feet only about 0.1 up, as the centre stands 0.9 above
    // them.
    field.Drop({PlatformX, PlatformTop + 1});
    ASSERT_GE(field.game.StepUntil([&] { return platform.PlayerOnPlatform(); }, Second), 0);
    field.game.Step(Second);
    EXPECT_LT(slab.Position().y, PlatformTop - 0.8f);
    EXPECT_NEAR(field.game.FootY(), slab.Position().y, 0.1f) << "carried down, still standing on it";

    // With the second before it this makes four seconds, ample for 2.5 units at one unit a second.
    field.game.Step(3 * Second);
    float lowest = PlatformTop - PlatformSink;
    EXPECT_LE(slab.Position().y, lowest);
    // The slab may stop up to one step too low: with the lowest point at 0.5, anything above about
    // 0.482 passes.
    EXPECT_GT(slab.Position().y, lowest - 1.0f / Second - 0.001f)
        << "its last step passes by less than a frame's";
    float held = slab.Position().y;
    field.game.Step(Second);
    EXPECT_FLOAT_EQ(slab.Position().y, held) << "held low while the dinosaur stays";

    // Six units to the side and on the ground, clear of the slab, so the next step must see the
    // platform empty.
    field.game.PlacePlayer({PlatformX - 6, StandingY});
    field.game.Step();
    EXPECT_FALSE(platform.PlayerOnPlatform());
    field.game.Step(2 * Second);
    EXPECT_FLOAT_EQ(slab.Position().y, PlatformTop) << "risen back, no higher than where it rests";
    EXPECT_FLOAT_EQ(platform.DescentTimer(), 0);
}

TEST(SinkingPlatform, SteppingOffEvenForAFrameLetsItSinkForItsWholeTimeAgain) {
    const std::string scene = R"(include: [flat.yaml]
objects:
  - template: templates/traps/sinking-platform.yaml
    name: SinkingPlatform
    position: [8, 6]
    components: [{ type: Trap_spikeDoorUpDownPlatform, maxDescentTime: 1 }]
)";
    BouncerField field("short-sink.yaml", {{"short-sink.yaml", scene}});
    auto& platform = field.platform();
    Object& slab = platform.GetObject();
    field.Drop({8, 7});
    ASSERT_GE(field.game.StepUntil([&] { return platform.PlayerOnPlatform(); }, Second), 0);
    // Twice the one second of descent allowed, so the second half shows that the slab stops even
    // though its lowest point may be further down.
    field.game.Step(2 * Second);
    EXPECT_NEAR(slab.Position().y, 5, 0.05f) << "one second of sinking a stay";
    EXPECT_GE(platform.DescentTimer(), 1);

    // Off for one frame (the sensor is left) and straight back.
    Vec2 standing = field.game.PlayerPosition();
    // Moved four units sideways at the same height, which is enough to leave the sensor within a
    // single step.
    field.game.PlayerObject()->SetPosition({standing.x + 4, standing.y});
    field.game.Step();
    EXPECT_FALSE(platform.PlayerOnPlatform());
    // Leaving clears the time used, and that is what earns the next stay a full second of sinking:
    // from 6 to 5 in the first, from 5 to 4 in the next.
    EXPECT_FLOAT_EQ(platform.DescentTimer(), 0);
    field.game.PlayerObject()->SetPosition(standing);
    field.game.Step(2 * Second);
    EXPECT_NEAR(slab.Position().y, 4, 0.1f) << "another whole second of sinking";
}

} // namespace
} // namespace ff::test
