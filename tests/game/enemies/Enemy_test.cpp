// The enemy base and the snort, hit directly, with the real snort template and a plain enemy of the base.
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/enemies/Enemy_Snort.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

constexpr int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

// A plain enemy of the base 8 units right of the start on flat ground, with the base's hit reaction.
const char* PlainEnemyScene = R"(
include: [flat.yaml]
objects:
  - name: Blob
    tag: Enemy
    layer: Enemy
    position: [8, 0.5]
    components:
      - type: Enemy
        enemyHealth: 3
        startDelay: START_DELAY
      - type: Body
        bodyType: dynamic
        fixedRotation: true
      - type: BoxCollider
        isTrigger: true
    children:
      - name: Feet
        layer: EnemyBody
        components: [{ type: BoxCollider }]
      - name: Look
        components: [{ type: Sprite, sprite: effects/dust-1 }]
)";

struct PlainEnemy {
    explicit PlainEnemy(const std::string& startDelay = "0")
        : game(1, {{"blob.yaml", Replace(PlainEnemyScene, "START_DELAY", startDelay)}}) {
        game.Load("blob.yaml");
        game.Step();
    }
    static std::string Replace(std::string text, const std::string& what, const std::string& with) {
        return text.replace(text.find(what), what.size(), with);
    }
    LogCapture logs;
    GameWorld game;
    Object* object() const { return game.world.FindByPath("Blob"); }
    Enemy& enemy() const { return *object()->Get<Enemy>(); }
    Collider& hurtArea() const { return *object()->Get<Collider>(); }
    float flash() const { return object()->Find("Look")->Get<Sprite>()->flash; }
};

TEST(EnemyBase, AHitFlashesSwitchesTheHurtAreaOffAWhileAndKnocksTheEnemyAwayFromThePlayer) {
    PlainEnemy blob;
    blob.game.Step(60); // the player has appeared, left of the enemy, and the enemy has found it
    blob.enemy().Damage(1, false);
    EXPECT_EQ(blob.enemy().enemyHealth, 2);
    EXPECT_EQ(blob.flash(), 1);
    EXPECT_FALSE(blob.hurtArea().Enabled());
    EXPECT_FALSE(blob.enemy().CanMove());
    blob.game.Step();
    EXPECT_GT(blob.object()->Get<Body>()->Velocity().x, 0) << "knocked away from the player";
    blob.game.Step(Frames(0.1f));
    EXPECT_EQ(blob.flash(), 0);
    EXPECT_TRUE(blob.enemy().CanMove());
    blob.game.Step(Frames(0.1f));
    EXPECT_TRUE(blob.hurtArea().Enabled());
}

TEST(EnemyBase, AnInvincibleEnemyRefusesHitsThatDoNotPassInvincibility) {
    PlainEnemy blob;
    blob.enemy().invincible = true;
    blob.enemy().Damage(5, false);
    EXPECT_EQ(blob.enemy().enemyHealth, 3);
    EXPECT_EQ(blob.flash(), 0);
    blob.enemy().Damage(1, true);
    EXPECT_EQ(blob.enemy().enemyHealth, 2);
}

TEST(EnemyBase, AFatalHitLeavesTheHurtAreaOffAndRemovesTheEnemyAFewFramesLater) {
    PlainEnemy blob;
    blob.enemy().Damage(3, false);
    blob.game.Step(Frames(0.05f));
    ASSERT_NE(blob.object(), nullptr) << "removed before its moment";
    EXPECT_FALSE(blob.hurtArea().Enabled());
    blob.game.Step(Frames(0.1f));
    EXPECT_EQ(blob.object(), nullptr);
}

TEST(EnemyBase, StartDelayChoosesWhenTheEnemyWakes) {
    struct Case {
        const char* delay;
        int asleepFrames; // frames after the first one (its start-up) that it is still asleep for
    };
    // The wake-up is due at the start-up's time plus the delay: the frame that ends at 1.5 s wakes it.
    for (Case c : {Case{"0", 0}, Case{"1.5", Frames(1.5f) - 2}}) {
        SCOPED_TRACE(c.delay);
        PlainEnemy blob(c.delay);
        blob.game.Step(c.asleepFrames);
        EXPECT_EQ(blob.enemy().IsActive(), c.asleepFrames == 0);
        blob.game.Step();
        EXPECT_TRUE(blob.enemy().IsActive());
    }
    PlainEnemy drawn("-1");
    EXPECT_GE(drawn.enemy().StartDelay(), 0);
    EXPECT_LE(drawn.enemy().StartDelay(), 2);
}

struct SnortScene {
    SnortScene() {
        game.Load("snort.yaml");
        if (game.StepUntil([&] { return snort().IsActive(); }, 150) < 0)
            throw std::logic_error("the snort never woke");
    }
    LogCapture logs;
    GameWorld game;
    Object* object() const { return game.world.FindByPath("Snort"); }
    Enemy_Snort& snort() const { return *object()->Get<Enemy_Snort>(); }
    float vx() const { return object()->Get<Body>()->Velocity().x; }
};

TEST(Snort, PatrolsAndTurnsAtALedge) {
    SnortScene scene;
    scene.snort().speed = 2;
    scene.game.Step(10);
    EXPECT_FLOAT_EQ(scene.vx(), 2);
    scene.object()->SetPosition({108, 0.55f}); // the ground ends at x = 110
    ASSERT_GE(scene.game.StepUntil([&] { return scene.snort().FacingDirection() == -1; }, 120), 0);
    EXPECT_GT(scene.object()->Position().y, 0.5f) << "it turned before stepping off";
    scene.game.Step(Frames(1.1f)); // its pause after a turn
    EXPECT_FLOAT_EQ(scene.vx(), -2);
}

TEST(Snort, AHitStopsItForASecondWithoutAPushAndAFatalHitRemovesItAtOnce) {
    SnortScene scene;
    scene.snort().speed = 2;
    scene.game.Step(10);
    scene.snort().Damage(1, false);
    scene.game.Step();
    EXPECT_EQ(scene.vx(), 0) << "stunned, not knocked back";
    EXPECT_EQ(scene.snort().enemyHealth, 2);
    scene.game.Step(Frames(0.5f));
    scene.snort().Damage(1, false); // a second hit holds it for a whole second again
    scene.game.Step(Frames(0.9f));
    EXPECT_EQ(scene.vx(), 0);
    scene.game.Step(Frames(0.2f));
    EXPECT_FLOAT_EQ(scene.vx(), 2);

    scene.snort().Damage(1, false);
    scene.game.Step();
    EXPECT_EQ(scene.object(), nullptr);
    EXPECT_NE(scene.game.world.FindByPath("SnortDeath"), nullptr);
    EXPECT_NE(scene.game.world.FindByPath("SnortBits"), nullptr);
}

} // namespace
} // namespace ff::test
