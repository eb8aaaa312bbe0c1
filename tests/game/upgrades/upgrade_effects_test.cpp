// The four upgrade effects on the real dinosaur, each switched on the way the game does it: the saved choice
// under the upgrade's name, read by the upgrades panel, handed on to the dinosaur of the level. Each acts in
// the level and again on the dinosaur that comes back after a fall. Then the jeep boost pickup.
#include "engine/audio/world_audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/enemies/Enemy_Snort.h"
#include "game/environment/Breakable.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"
#include "game/pickups/Fruit_Item.h"
#include "game/player/Player.h"
#include "game/upgrades/DinoSmell.h"
#include "game/upgrades/Droppings.h"
#include "game/upgrades/FossilFurry.h"
#include "game/upgrades/FruitFinder.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace ff::test {
namespace {

// Converts seconds into arguments for Step and StepUntil: 8 * Second + 2 is 482 frames, two more
// than eight seconds.
constexpr int Second = 60;           // frames
constexpr float SnortCentre = 0.55f; // above the ground, where a snort's template stands it
constexpr float RespawnDelay = 1;    // seconds from a fall to the dinosaur coming back

// Shared ground of the upgrade tests. The constructor saves the choice, lets the upgrades panel
// read it, then loads the level, so an effect is reached through the same chain as in play. The
// helpers place things, bring about a fall and count sounds. Since a fall replaces the dinosaur,
// they look it up anew on each call.
struct UpgradeField {
    /// The flat ground with `upgrade` switched on through the panel's saved choice (none for "").
    explicit UpgradeField(const std::string& upgrade, const std::string& scene = "flat.yaml",
                          std::map<std::string, std::string> files = {})
        : game(1, std::move(files)) {
        // The order matters: the choice has to be in the store before the panel scene loads, and
        // the panel has to run before the level's dinosaur is made. With no upgrade named, the
        // panel scene is skipped altogether.
        if (!upgrade.empty()) {
            game.store.SetInt(upgrade, 1);
            game.Load("upgrades.yaml");
            game.Step(2);
        }
        game.Load(scene);
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
        // Throws away the sounds made while the level was starting, so that later counts begin
        // from an empty queue.
        audio->TakeCommands();
    }
    // Throws instead of asserting because gtest's ASSERT macros can only be used in functions
    // returning void. The exception still fails the running test, and callers may use the result
    // without a null check.
    Object* Make(const std::string& templatePath, Vec2 at) {
        Object* made = game.world.Instantiate(templatePath, at);
        if (!made) throw std::logic_error("could not make " + templatePath);
        return made;
    }
    /// A snort standing still with `health`, its feet on the ground at `x`.
    Enemy_Snort& Snort(float x, int health = 3) {
        // Speed zero keeps the distance a test chose. Tests that measure damage pass 20 health, so
        // that a hit of 8 leaves a readable 12 and the snort lives on to be inspected.
        auto& snort = *Make("templates/enemies/snort.yaml", {x, SnortCentre})->Get<Enemy_Snort>();
        snort.speed = 0;
        snort.enemyHealth = health;
        return snort;
    }
    /// A fall: the dinosaur is removed and comes back at the respawn point.
    void FallAndComeBack() {
        // The wait is 1 * 60 + 2 = 62 frames, two past the respawn delay, and then until the new
        // dinosaur is ready. Player references and upgrade objects fetched before this call belong
        // to the old dinosaur and must be fetched again.
        PlayerManager::instance()->OnFalling();
        game.Step(static_cast<int>(RespawnDelay * Second) + 2);
        game.WaitUntilReady();
    }
    // Searches the current dinosaur each time, so the same call works in both lives.
    Object* Upgrade(const char* name) { return game.PlayerObject()->Find(name); }
    /// How many times since the last call the clip of effect `clip` started.
    int Plays(const std::string& clip) {
        // Taking the commands empties the queue, including those for other clips. Two clips
        // therefore cannot be counted over the same stretch of frames, and a call whose result is
        // dropped serves to clear the queue before a measurement.
        int count = 0;
        for (auto& command : audio->TakeCommands())
            count += command.kind == SoundCommand::Kind::Play && command.clip == clip;
        return count;
    }
    template <typename T> std::vector<T*> All() { return game.world.FindAllByType<T>(); }
    /// A bite on the ground; the fossil it threw, if any.
    FossilFurry* Bite() {
        // The fossil is looked up without a step in between, so it has to exist as soon as the
        // attack returns. One left from an earlier bite would be found as well; tests that bite
        // twice first wait until none remain.
        game.PlayerComponent().OnAttack();
        auto fossils = All<FossilFurry>();
        return fossils.empty() ? nullptr : fossils.back();
    }
    // Declared before the game, so it is constructed first and destroyed last, and spans the
    // game's whole lifetime.
    LogCapture logs;
    GameWorld game;
    WorldAudio* audio = nullptr;
};

// ---------------------------------------------------------------------------------------------------------------
// Fruit magnet

TEST(FruitMagnet, PullsFruitsInReachToTheDinosaurInTheLevelAndAfterAFall) {
    // Two fruits, 3 and 7 units ahead, lie on either side of the magnet's reach. The loop runs
    // everything twice, reading the position and the fruit count afresh because the second
    // dinosaur is a new object.
    UpgradeField field("FruitMagnet");
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first dinosaur" : "after a fall");
        ASSERT_TRUE(field.Upgrade("FruitMagnet")->ActiveSelf());
        int before = PlayerManager::instance()->fruits;
        Vec2 at = field.game.PlayerPosition();
        // Held through a Ref because being collected may remove the fruit in the middle of the
        // test; the far one is never collected and can stay a plain pointer.
        Ref<Object> fruit = field.Make("templates/pickups/fruit.yaml", at + Vec2(3, 0.5f));
        Object* far = field.Make("templates/pickups/fruit.yaml", at + Vec2(7, 0.5f));
        // Six frames are 0.1 s, which at 5 units a second is 0.5 units. Asking for more than 0.4
        // leaves room for the slight slant of the pull and for the first frame.
        field.game.Step(6);
        ASSERT_TRUE(fruit.Get());
        EXPECT_LT(fruit->Position().x, at.x + 3 - 0.4f) << "pulled at 5 units a second";
        EXPECT_FLOAT_EQ(far->Position().x, at.x + 7) << "out of reach";
        // StepUntil returns a negative number when its condition is not met within the limit,
        // hence the comparison with 0. Here the fruit counts as caught once it is gone or on its
        // way to the counter.
        ASSERT_GE(field.game.StepUntil(
                      [&] { return !fruit.Get() || fruit->Get<Fruit_Item>()->IsMovingToUI(); }, Second),
                  0);
        // The counter rises only later than the catch, so it gets up to three seconds more. A
        // timeout shows in the next line, where the count would still be the old one.
        field.game.StepUntil([&] { return PlayerManager::instance()->fruits > before; }, 3 * Second);
        EXPECT_EQ(PlayerManager::instance()->fruits, before + 1);
        field.game.world.Remove(*far);
        if (life == 0) field.FallAndComeBack();
    }
}

// The second hit must not restart the two seconds. It comes 62 frames after the first; 52 more
// make 114, or 1.9 s, with the magnet still off, and the last 8 make 122, just past 2 s. A
// restarted wait would last until about frame 182.
TEST(FruitMagnet, AHitSwitchesItOffForTwoSecondsFromTheFirstOfTwoHits) {
    UpgradeField field("FruitMagnet");
    Player& player = field.game.PlayerComponent();
    auto& finder = *field.Upgrade("FruitMagnet")->Get<FruitFinder>();
    Object& source = *field.Make("templates/pickups/fruit.yaml", {-20, 5}); // something to be hit from
    player.KnockBack(source);
    EXPECT_FALSE(finder.IsReaching());
    field.game.Step(Second + 2);
    ASSERT_TRUE(player.CanBeKnocked()) << "protection over for the second hit";
    player.KnockBack(source);
    field.game.Step(Second - 8);
    EXPECT_FALSE(finder.IsReaching()) << "just before 2 s after the first hit";
    field.game.Step(8);
    EXPECT_TRUE(finder.IsReaching()) << "2 s after the first hit";
    EXPECT_TRUE(field.Upgrade("FruitMagnet/Aura")->ActiveSelf());
}

// Two fruits are watched along different axes, each along the one where its own motion cannot be
// mistaken for the pull: the thrown one sideways, the lost one in height.
TEST(FruitMagnet, LeavesALostFruitAloneWhileItBlinksAndAThrownOneUntilItCanBeCaught) {
    UpgradeField field("FruitMagnet");
    Vec2 at = field.game.PlayerPosition();
    auto& lost =
        *field.Make("templates/pickups/fruit-lost.yaml", at + Vec2(2.5f, 1))->Get<Fruit_Droped_ByPlayer>();
    float lostY = lost.GetObject().Position().y;
    // A thrown fruit let go straight down behind the dinosaur, so that only the magnet moves it sideways.
    Object& ball = *field.Make("templates/pickups/fruit-thrown.yaml", at + Vec2(-3, 0));
    auto& thrown = *ball.Find("Fruit")->Get<Fruit_Droped_ByPlayer>();
    field.game.Step();
    // Done after one step, so that the launch speed given to the throw is overwritten. The
    // starting x is read only after that.
    ball.Get<Body>()->SetVelocity({0, 0});
    float ballX = ball.Position().x;
    // With the step above this makes 49 frames, about 0.82 s, still short of the 0.9 s at which
    // the fruit can be caught.
    field.game.Step(Second * 8 / 10);
    EXPECT_FALSE(thrown.CanBeCollected());
    EXPECT_FLOAT_EQ(ball.Position().x, ballX) << "not pulled before 0.9 s";
    ASSERT_GE(field.game.StepUntil([&] { return thrown.CanBeCollected(); }, Second), 0);
    // Ten frames at 5 units a second come to about 0.83 units, comfortably over the 0.5 asked for.
    field.game.Step(10);
    EXPECT_GT(ball.Position().x, ballX + 0.5f) << "pulled once catchable";
    // A lost fruit zig-zags sideways on its own; the magnet would pull it down to the dinosaur.
    ASSERT_GE(field.game.StepUntil([&] { return lost.CanBeCollected(); }, Second), 0);
    // Compared at the moment the fruit becomes catchable, before the pull has had frames to act.
    // The drop asked for afterwards is a mere 0.05 because the fruit lies 2.5 units to the side
    // and 1 up, so most of the pull goes sideways.
    EXPECT_FLOAT_EQ(lost.GetObject().Position().y, lostY) << "not pulled while it blinks";
    field.game.Step(10);
    EXPECT_LT(lost.GetObject().Position().y, lostY - 0.05f) << "pulled once it can be caught";
}

// ---------------------------------------------------------------------------------------------------------------
// Extra-large ground pound

TEST(XlPound, APoundLandingHitsEveryEnemyInItsCircleSmashesPropsAndPassesOverTheInvincible) {
    // Everything is laid out around x, the landing point: one snort 2.5 units to each side, a
    // third at 6 units outside the circle, and the crate and stone block closer in. The two at
    // equal distance differ only in being invincible, so the spared one is spared for that reason
    // and not for its place.
    UpgradeField field("XlGroundPound");
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first dinosaur" : "after a fall");
        float x = field.game.PlayerPosition().x + 4;
        Enemy_Snort& near = field.Snort(x + 2.5f, 20);
        Enemy_Snort& shielded = field.Snort(x - 2.5f, 20);
        shielded.invincible = true;
        Enemy_Snort& far = field.Snort(x + 6, 20);
        Ref<Object> crate = field.Make("templates/props/crate.yaml", {x + 1.8f, 0.5f});
        Ref<Object> stone = field.Make("templates/environment/stone-block.yaml", {x - 1.6f, 0.5f});
        field.game.Step(5);
        // Drop on to the ground between them and pound.
        field.game.PlacePlayer({x, 4});
        field.game.PlayerObject()->SetPosition({x, 4});
        // One frame in the air before the attack: off the ground it starts a pound, while on the
        // ground the same call would be a bite.
        field.game.Step();
        field.game.PlayerComponent().OnAttack();
        ASSERT_TRUE(field.game.PlayerComponent().IsPounding());
        ASSERT_GE(field.game.StepUntil([&] { return !field.game.PlayerComponent().IsPounding(); }, Second),
                  0);
        // Two frames after the pound ends for the blast to appear and strike before the healths
        // are read.
        field.game.Step(2);
        EXPECT_EQ(near.enemyHealth, 20 - 8);
        EXPECT_EQ(shielded.enemyHealth, 20);
        EXPECT_EQ(far.enemyHealth, 20);
        // Either outcome counts as smashed: the crate may already have left the world or still be
        // there in its broken state.
        EXPECT_TRUE(!crate.Get() || crate->Get<Breakable>()->IsBroken());
        EXPECT_TRUE(!stone.Get() || stone->IsBeingRemoved());
        EXPECT_NE(field.game.world.FindByPath("XlPound"), nullptr) << "the blast shows";
        // Cleared away so that the second round is measured against its own three snorts. The
        // following second also outlasts the blast's 0.7 s.
        for (Enemy_Snort* snort : {&near, &shielded, &far}) field.game.world.Remove(snort->GetObject());
        field.game.Step(Second);
        EXPECT_EQ(field.game.world.FindByPath("XlPound"), nullptr) << "gone after 0.7 s";
        if (life == 0) field.FallAndComeBack();
    }
}

// Counterpart to the test above: a snort at the same 2.5 units, which would lose 8 health with the
// upgrade on, keeps all 20. This pins the damage on the blast and not on the pound itself.
TEST(XlPound, WithTheUpgradeOffAPoundLandingMakesNoBlast) {
    UpgradeField field("");
    float x = field.game.PlayerPosition().x;
    Enemy_Snort& near = field.Snort(x + 2.5f, 20);
    field.game.PlayerObject()->SetPosition({x, 4});
    field.game.Step();
    field.game.PlayerComponent().OnAttack();
    field.game.StepUntil([&] { return !field.game.PlayerComponent().IsPounding(); }, Second);
    field.game.Step(2);
    EXPECT_EQ(near.enemyHealth, 20);
    EXPECT_EQ(field.game.world.FindByPath("XlPound"), nullptr);
}

// ---------------------------------------------------------------------------------------------------------------
// Fossil

struct FossilField : UpgradeField {
    FossilField() : UpgradeField("FossilFurry") {}
};

// The snort stands 6 units ahead, which at 14 units a second is some 26 frames of flight, well
// inside the one-second limit. Its invincibility is what the fossil has to ignore, taking 5 of the
// 20 health.
TEST(Fossil, ABiteThrowsOneThatHurtsEvenTheInvincibleWithItsOwnSoundsInTheLevelAndAfterAFall) {
    FossilField field;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first dinosaur" : "after a fall");
        float x = field.game.PlayerPosition().x;
        Enemy_Snort& snort = field.Snort(x + 6, 20);
        snort.invincible = true;
        field.game.Step(3);
        field.Plays("");
        FossilFurry* fossil = field.Bite();
        ASSERT_NE(fossil, nullptr);
        // Counted before any step; the call also empties the queue, so the later count covers the
        // flight and the break only.
        EXPECT_EQ(field.Plays("fossil_bite"), 1);
        EXPECT_FLOAT_EQ(fossil->xSpeed, 14) << "ahead, at the dinosaur's bullet speed";
        // The plain pointer stays usable here because a spent fossil remains in the world for
        // another second. The 62 frames waited further down outlast that, after which it must not
        // be touched.
        ASSERT_GE(field.game.StepUntil([&] { return fossil->IsDestroyed(); }, Second), 0);
        EXPECT_EQ(snort.enemyHealth, 20 - 5);
        EXPECT_EQ(field.Plays("fossil_shot_break"), 1);
        field.game.Step(Second + 2);
        EXPECT_TRUE(field.All<FossilFurry>().empty()) << "removed a second after its end";
        field.game.world.Remove(snort.GetObject());
        field.game.Step(Second / 2);
        if (life == 0) field.FallAndComeBack();
    }
}

// Crates at 3 and 5 units must break without ending the flight, and the block at 8 must end it.
// The second block at 10 is the control: were the fossil to fly on after breaking a block, that
// one would go too.
TEST(Fossil, BreaksCratesAndFliesOnThenStopsAtTheFirstStoneBlockWhichItBreaks) {
    FossilField field;
    float x = field.game.PlayerPosition().x;
    Ref<Object> crate1 = field.Make("templates/props/crate.yaml", {x + 3, 0.5f});
    Ref<Object> crate2 = field.Make("templates/props/crate.yaml", {x + 5, 0.5f});
    Ref<Object> stone = field.Make("templates/environment/stone-block.yaml", {x + 8, 0.5f});
    Ref<Object> stone2 = field.Make("templates/environment/stone-block.yaml", {x + 10, 0.5f});
    field.game.Step(3);
    FossilFurry* fossil = field.Bite();
    ASSERT_NE(fossil, nullptr);
    ASSERT_GE(field.game.StepUntil([&] { return fossil->IsDestroyed(); }, Second), 0);
    for (Ref<Object>* crate : {&crate1, &crate2})
        EXPECT_TRUE(!crate->Get() || (*crate)->Get<Breakable>()->IsBroken());
    EXPECT_TRUE(!stone.Get() || stone->IsBeingRemoved());
    EXPECT_TRUE(stone2.Get() && !stone2->IsBeingRemoved());
    // The expected place is the block's centre less 0.85, so about x + 7.15, since the two touch
    // at their edges and not at their centres.
    EXPECT_NEAR(fossil->GetObject().Position().x, x + 8 - 0.85f, 0.4f) << "stopped at the block";
}

// Three things that must not stop the fossil, for two reasons: the snort at 0.6 units is met
// before arming, while the fruit and the checkpoint carry no mark that ends the flight.
TEST(Fossil, IgnoresWhatItMeetsInItsFirstMomentAndTriggersWithoutMarks) {
    FossilField field;
    float x = field.game.PlayerPosition().x;
    // A snort right at the mouth: met at once, before the fossil is armed.
    Enemy_Snort& close = field.Snort(x + 0.6f, 20);
    close.invincible = true;
    field.Make("templates/pickups/fruit.yaml", {x + 4, 0.9f});
    field.Make("templates/checkpoint.yaml", {x + 5, 0});
    field.game.Step(2);
    FossilFurry* fossil = field.Bite();
    ASSERT_NE(fossil, nullptr);
    // Twenty frames at 14 units a second are about 4.7 units, enough to carry the fossil past the
    // fruit at 4, which the last check confirms.
    field.game.Step(20);
    EXPECT_FALSE(fossil->IsDestroyed()) << "a fruit and a checkpoint do not stop it";
    EXPECT_EQ(close.enemyHealth, 20) << "met before it was armed";
    EXPECT_GT(fossil->GetObject().Position().x, x + 4);
}

// Something with none of the fossil's marks, but marked by a stopper of its own.
const char* MarkedPost = R"(
name: MarkedPost
layer: Default
components:
  - type: FurryDestroy
  - type: BoxCollider
    isTrigger: true
    size: [0.5, 3]
)";

// Each case gets a field of its own, so nothing thrown or placed in one can stop the fossil of the
// next. The marked post exists only as text here and is handed to the world as an extra file under
// the name the case refers to.
TEST(Fossil, StopsAtTrapsKillAreasMarkedThingsAndEnemyShotsWhichItCancels) {
    struct Case {
        const char* what;
        const char* templatePath;
        float y; // of the thing, over the flat ground
    };
    for (Case c : {Case{"a spiked trap", "templates/traps/spike-block.yaml", 0},
                   Case{"a kill area", "templates/zones/kill-zone.yaml", 0.3f},
                   Case{"a marked post", "marked-post.yaml", 1},
                   Case{"an enemy shot", "templates/projectiles/seed.yaml", 0.9f}}) {
        SCOPED_TRACE(c.what);
        UpgradeField field("FossilFurry", "flat.yaml", {{"marked-post.yaml", MarkedPost}});
        float x = field.game.PlayerPosition().x;
        Ref<Object> thing = field.Make(c.templatePath, {x + 4, c.y});
        field.game.Step(2);
        FossilFurry* fossil = field.Bite();
        ASSERT_NE(fossil, nullptr);
        ASSERT_GE(field.game.StepUntil([&] { return fossil->IsDestroyed(); }, Second), 0) << "flew on";
        // The thing stands at x + 4, so half a unit beyond its centre is the furthest the fossil
        // may get.
        EXPECT_LT(fossil->GetObject().Position().x, x + 4.5f) << "stopped at it, not past it";
        // Derived from the template's folder, and then used as the expected value: the shot has to
        // be gone, and the trap, the kill area and the post have to remain. A new case outside
        // that folder is thus expected to survive.
        bool shot = std::string(c.templatePath).find("projectiles") != std::string::npos;
        EXPECT_EQ(!thing.Get() || thing->IsBeingRemoved(), shot) << "only an enemy shot is cancelled";
    }
}

// The absence is checked right after the attack, with no step. That suffices, because on foot a
// bite's fossil can be found at that same moment.
TEST(Fossil, ABiteInTheJeepThrowsNone) {
    UpgradeField field("FossilFurry", "jeep.yaml");
    field.game.PlayerComponent().EnterJeep();
    field.game.Step(40);
    field.Plays("");
    field.game.PlayerComponent().OnAttack();
    EXPECT_TRUE(field.All<FossilFurry>().empty());
    EXPECT_EQ(field.Plays("fossil_bite"), 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Droppings

TEST(Droppings, OneFallsAtOnceAndEveryFourSecondsInTheLevelAndAfterAFall) {
    // Droppings are counted by their sound and not by their objects, since each one vanishes on
    // landing. The queue is read after every frame and the results added up: 482 frames hold two
    // periods of 240.
    UpgradeField field("DinoDroppings");
    // The first one fell as the dinosaur appeared; count from the next.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first dinosaur" : "after a fall");
        ASSERT_TRUE(field.Upgrade("DinoDroppings")->ActiveSelf());
        int made = 0;
        field.Plays("");
        for (int frame = 0; frame < 8 * Second + 2; ++frame) {
            field.game.Step();
            made += field.Plays("droppings");
        }
        EXPECT_EQ(made, 2) << "one every 4 s";
        if (life == 0) field.FallAndComeBack();
    }
}

TEST(Droppings, ALandingBurstsHarmlesslyAndItsCloudHurtsTheEnemyThatWalksIntoIt) {
    UpgradeField field("DinoDroppings");
    field.game.StepUntil([&] { return !field.All<DinoSmell>().empty(); }, 2 * Second);
    ASSERT_EQ(field.All<DinoSmell>().size(), 1u) << "the first dropping's cloud";
    // A Ref to the object outlives the cloud itself, so its disappearance can be tested at the end
    // without touching a dead component.
    Ref<Object> cloud = &field.All<DinoSmell>().front()->GetObject();
    field.game.Step(Second);
    ASSERT_TRUE(cloud.Get() && !cloud->IsBeingRemoved()) << "lingers";
    EXPECT_EQ(cloud->tag, "DinoSmell");
    // A snort walks into it.
    float cloudX = cloud->Position().x;
    // Three units at speed 2 take 1.5 s at most, half the limit. Health 20 lets the snort survive
    // the 10 it loses, so the reference to it stays good for the check.
    Enemy_Snort& snort = field.Snort(cloudX - 3, 20);
    snort.speed = 2;
    field.Plays("");
    int frames = field.game.StepUntil([&] { return snort.enemyHealth < 20; }, 3 * Second);
    ASSERT_GE(frames, 0) << "the snort never reached the cloud";
    EXPECT_EQ(snort.enemyHealth, 20 - 10);
    EXPECT_GE(field.Plays("smell_cloud"), 1);
    // Removal is carried out when the frame finishes, so one more step is taken before asking
    // whether the cloud is gone.
    field.game.Step();
    EXPECT_FALSE(cloud.Get()) << "gone at the end of that frame";
}

// No enemy is placed, so only the cloud's age can end it. The checks at 7 and 9 s bracket the
// eight seconds. Later droppings keep falling every 4 s, so the first cloud is followed by Ref;
// looking for any cloud in the world would find theirs.
TEST(Droppings, ACloudThatHurtNobodyGoesEightSecondsAfterItLanded) {
    UpgradeField field("DinoDroppings");
    field.game.StepUntil([&] { return !field.All<DinoSmell>().empty(); }, 2 * Second);
    ASSERT_FALSE(field.All<DinoSmell>().empty());
    Ref<Object> cloud = &field.All<DinoSmell>().front()->GetObject();
    field.game.Step(7 * Second);
    EXPECT_TRUE(cloud.Get()) << "still there at 7 s";
    field.game.Step(2 * Second);
    EXPECT_FALSE(cloud.Get()) << "gone by 9 s";
}

// The dropping is made by hand with the upgrade off, so the dinosaur leaves none of its own to
// confuse the result.
TEST(Droppings, ADroppingFallsThroughZonesToWhatItLandsOnAndFinishesAnEnemyThere) {
    struct Case {
        const char* what;
        const char* scene;
        bool enemy;
    };
    // The jeep scene's camera zone covers the whole ground.
    for (Case c : {Case{"on a snort", "flat.yaml", true}, Case{"inside a camera zone", "jeep.yaml", false}}) {
        SCOPED_TRACE(c.what);
        UpgradeField field("", c.scene);
        constexpr float X = 20;
        // The snort is created only in the enemy case; in the other the Ref stays empty and is not
        // read.
        Ref<Object> snort = c.enemy ? &field.Snort(X, 3).GetObject() : nullptr;
        field.game.Step(5);
        auto& dropping = *field.Make("templates/upgrades/dropping.yaml", {X, 4})->Get<Droppings>();
        dropping.SetupSpeed(0, -5);
        ASSERT_GE(field.game.StepUntil([&] { return dropping.IsDestroyed(); }, Second), 0);
        float landedOn = c.enemy ? SnortCentre + 0.5f : 0;
        // On the snort the expected height is 0.55 + 0.5 + 0.25 = 1.3, on the ground 0.25. With a
        // tolerance of 0.5 the two ranges, 0.8 to 1.8 and -0.25 to 0.75, do not overlap, so a
        // dropping that passed through the snort would fail.
        EXPECT_NEAR(dropping.GetObject().Position().y, landedOn + 0.25f, 0.5f);
        if (c.enemy) {
            EXPECT_TRUE(!snort.Get() || snort->IsBeingRemoved()) << "finished";
        }
    }
}

// Age decides which cloud goes: the first has had half a second to arm, the second only three
// frames. They lie about 0.67 units apart, close enough to overlap.
TEST(Droppings, ArmedCloudsClearNewOnesThatReachThem) {
    UpgradeField field("");
    Ref<Object> first = field.Make("templates/upgrades/smell-cloud.yaml", {5, 0.6f});
    field.game.Step(Second / 2);
    ASSERT_TRUE(first->Get<DinoSmell>()->CanCheckOverlap());
    Ref<Object> second = field.Make("templates/upgrades/smell-cloud.yaml", {5.3f, 1.2f});
    field.game.Step(3);
    EXPECT_FALSE(second.Get()) << "cleared by the armed one";
    EXPECT_TRUE(first.Get() && !first->IsBeingRemoved());
}

// ---------------------------------------------------------------------------------------------------------------
// Jeep boost

TEST(JeepBoost, PassedOnFootItStaysAndDrivenThroughItBoostsTheJeepForFiveSecondsAndGoes) {
    // The pickup lies between the start and the jeep, so running right passes it on foot and
    // driving back left goes through it. No fall happens, so the player reference holds
    // throughout.
    UpgradeField field("", "jeep.yaml");
    Ref<Object> boost = field.game.world.FindByPath("JeepBoost");
    ASSERT_TRUE(boost.Get());
    Player& player = field.game.PlayerComponent();
    field.game.Key("d", true);
    ASSERT_GE(field.game.StepUntil([&] { return player.IsInJeep(); }, 2 * Second), 0) << "ran on to the jeep";
    field.game.Key("d", false);
    EXPECT_FALSE(boost->IsBeingRemoved()) << "passed on foot";
    field.game.Step(Second); // the freeze on climbing in
    field.Plays("");
    field.game.Key("a", true);
    ASSERT_GE(field.game.StepUntil([&] { return player.IsJeepSpeedBoosted(); }, 2 * Second), 0);
    // Noted at once, because the half second of driving below is part of the five seconds being
    // measured.
    float boostedAt = field.game.world.Time();
    EXPECT_TRUE(!boost.Get() || boost->IsBeingRemoved());
    EXPECT_EQ(field.Plays("jeep_boost"), 1);
    field.game.Key("a", false);
    field.game.Key("d", true);
    // Half a second to turn round and reach full speed. The velocity is compared with its sign, so
    // +30 also proves the jeep is going right again.
    field.game.Step(Second / 2);
    EXPECT_NEAR(field.game.PlayerBody().Velocity().x, 30, 0.5f) << "the jeep's boost speed";
    field.game.StepUntil([&] { return !player.IsJeepSpeedBoosted(); }, 6 * Second);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(field.game.world.Time() - boostedAt, 5, 0.05f);
    field.game.Key("d", false);
}

// ---------------------------------------------------------------------------------------------------------------
// A game started again

// The toggles hand their saved choice over only when their panel is first shown; the menu hands them all over
// as it opens, so a game started again plays with the upgrade chosen before.
TEST(SavedUpgrade, ActsInALevelReachedFromTheMenuWithoutItsPanelBeingShown) {
    // Built without UpgradeField on purpose, as that would open the upgrades panel and hide
    // whether the menu alone hands the choice on.
    LogCapture logs;
    GameWorld game;
    game.store.SetInt("FossilFurry", 1);
    game.Load("MainMenu");
    // The menu needs to run before the level replaces it, since handing over the saved choices
    // happens as it opens.
    game.Step(2);
    game.Load("flat.yaml");
    game.WaitUntilReady();
    Object* fossil = game.PlayerObject()->Find("FossilFurry");
    ASSERT_NE(fossil, nullptr);
    EXPECT_TRUE(fossil->ActiveSelf());
    EXPECT_FALSE(game.PlayerObject()->Find("DinoDroppings")->ActiveSelf()) << "only the one chosen";
}

} // namespace
} // namespace ff::test
