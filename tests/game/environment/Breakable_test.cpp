// The crate template on flat ground: broken by the dinosaur's bite and by direct calls.
#include "engine/audio/world_audio.h"
#include "engine/scene/object.h"
#include "game/environment/Breakable.h"
#include "game/pickups/Enemy_DropController.h"
#include "game/pickups/Fruit_DroppedByEnemy.h"
#include "game/player/Player.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

// Puts one crate on flat ground in a fresh world, breaks it by a bite or by calling DestroyObject,
// then steps the world and counts what the break left: fruit objects in the scene and crate_break
// plays in the audio queue. Counting sounds empties the queue, so a count covers only the time
// since the one before. The last test builds its own world around a prop that carries no fruit.
const char* CrateScene = R"(
include: [flat.yaml]
objects:
  - template: templates/props/crate.yaml
    name: Crate
    position: [3, 0.5]
    rotation: 8
    components:
      - type: Breakable
        canRespawn: RESPAWN
)";

struct CrateField {
    explicit CrateField(bool respawns = false) : game(1, {{"crate.yaml", Scene(respawns)}}) {
        game.Load("crate.yaml");
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
        // Sounds queued while the scene loaded are dropped here, so the first count in a test
        // starts from zero.
        audio->TakeCommands();
    }
    static std::string Scene(bool respawns) {
        std::string text = CrateScene;
        // The search is case-sensitive, so it passes over canRespawn and hits the value after it;
        // 7 is the length of the word replaced.
        return text.replace(text.find("RESPAWN"), 7, respawns ? "true" : "false");
    }
    Object* crate() const { return game.world.FindByPath("Crate"); }
    Breakable& breakable() const { return *crate()->Get<Breakable>(); }
    size_t fruitsThrown() const { return game.world.FindAllByType<Fruit_DroppedByEnemy>().size(); }
    int breakSounds() {
        int count = 0;
        for (auto& command : audio->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play && command.clip == "crate_break") ++count;
        return count;
    }
    LogCapture logs;
    GameWorld game;
    WorldAudio* audio = nullptr;
};

TEST(Breakable, ABiteBreaksTheCrateOnceWithItsSoundFruitAndBurst) {
    CrateField field;
    field.game.PlacePlayer({1.7f, 1});
    ASSERT_EQ(field.game.PlayerComponent().FacingDirection(), 1);
    field.game.PlayerComponent().OnAttack();
    field.game.Step(2);
    EXPECT_EQ(field.crate(), nullptr) << "a crate that cannot come back goes for good";
    EXPECT_EQ(field.fruitsThrown(), 3u);
    EXPECT_EQ(field.breakSounds(), 1);
}

TEST(Breakable, TwoBlowsInOneFrameBreakItOnce) {
    CrateField field;
    field.breakable().DestroyObject();
    // No step lies between the calls, so both land in one frame; a second break would give six
    // fruits and two sounds.
    field.breakable().DestroyObject();
    field.game.Step();
    EXPECT_EQ(field.fruitsThrown(), 3u);
    EXPECT_EQ(field.breakSounds(), 1);
}

TEST(Breakable, ARespawningCrateComesBackWhereItStoodAndBreaksAgainWithItsLoot) {
    CrateField field(true);
    Object* crate = field.crate();
    field.breakable().DestroyObject();
    field.game.Step();
    EXPECT_FALSE(crate->ActiveSelf());
    // Moved while it is away, so the return to (3, 0.5) proves the crate restores its place and
    // was not just left there.
    crate->SetPosition({9, 4});
    // 301 frames: five seconds at 60 frames a second, and one frame more.
    field.game.Step(5 * 60 + 1);
    ASSERT_TRUE(crate->ActiveSelf());
    EXPECT_EQ(crate->Position(), Vec2(3, 0.5f));
    EXPECT_FLOAT_EQ(crate->LocalRotation(), 8);
    EXPECT_FALSE(field.breakable().IsBroken());
    // Throws away the first break's sound, which would make the final count two.
    field.breakSounds();
    size_t before = field.fruitsThrown(); // some of the first loot may have been caught
    field.breakable().DestroyObject();
    field.game.Step();
    EXPECT_EQ(field.fruitsThrown(), before + 3);
    EXPECT_EQ(field.breakSounds(), 1);
}

TEST(Breakable, APropWithoutFruitStillBreaksAndSaysSo) {
    LogCapture logs;
    GameWorld game(1, {{"bare.yaml", R"(
include: [flat.yaml]
objects:
  - name: Bare
    tag: Breakable
    layer: Breakable
    position: [3, 0.5]
    components: [{ type: Breakable }, { type: BoxCollider }]
)"}});
    game.Load("bare.yaml");
    game.Step();
    game.world.FindByPath("Bare")->Get<Breakable>()->DestroyObject();
    game.Step();
    EXPECT_EQ(game.world.FindByPath("Bare"), nullptr);
    EXPECT_NE(
        std::find(logs.others.begin(), logs.others.end(), "No Enemy_DropController attached to this object!"),
        logs.others.end());
}

} // namespace
} // namespace ff::test
