// The traps of traps.yaml through their real templates: fire jets and spike doors that flip by themselves or
// keep their state under a parent, the floor switches that hold them off, the kill areas, the spike block
// and the fern shield.
#include "engine/audio/world_audio.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"
#include "game/traps/Trap.h"
#include "game/traps/Trap_Fire.h"
#include "game/traps/Trap_SpikeDoor.h"
#include "game/traps/Trap_SpikeDoorSwitch.h"
#include "game/ui/InGame_UI.h"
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
constexpr float FireSwitchX = 4;  // where traps.yaml puts each thing
constexpr float FireJetX = 8;
constexpr float DoorSwitchX = 14;
constexpr float SpikeDoorX = 18;
constexpr float SpikeBlockX = 36;
constexpr float PitX = 44;
constexpr float ShieldX = 52;
constexpr float HeldFireSwitchX = 56;
constexpr float ClearX = 11; // open ground between the fire jet and the door's switch

struct Traps : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    void SetUp() override {
        game.Load("traps.yaml");
        game.WaitUntilReady();
    }
    template <typename T> T& At(const std::string& path) {
        Object* object = game.world.FindByPath(path);
        if (!object || !object->Get<T>()) throw std::logic_error("nothing of that kind at " + path);
        return *object->Get<T>();
    }
    Trap_Fire& fire() { return At<Trap_Fire>("FireJet"); }
    Trap_SpikeDoor& door() { return At<Trap_SpikeDoor>("SpikeDoor"); }
    int health() { return PlayerManager::instance()->Health(); }
    /// Puts the dinosaur at `x` on the ground; it touches what is there in the next frame.
    void StepOn(float x) {
        game.PlacePlayer({x, StandingY});
        game.Step();
    }
    std::string Countdown() { return InGame_UI::Instance()->countdownText->text; }
    /// Steps until the fire's state is `working`, at most `seconds`; the frames it took, or -1.
    int UntilFire(bool working, float seconds) {
        return game.StepUntil([&] { return fire().isWorking == working; },
                              static_cast<int>(seconds * Second));
    }
};

TEST_F(Traps, AJetOnItsOwnLightsAtOnceThenFlipsEveryRepeatRate) {
    // traps.yaml leaves its jets off; the first flip comes with the first frame.
    Trap_Fire& jet = fire();
    ASSERT_FLOAT_EQ(jet.repeatRate, 2);
    bool before = jet.isWorking;
    int off = UntilFire(!before, 2.1f);
    ASSERT_GE(off, 0);
    int on = UntilFire(before, 2.1f);
    EXPECT_NEAR(on, 2 * Second, 1) << "one flip every two seconds";

    GameWorld fresh;
    fresh.Load("traps.yaml");
    fresh.Step();
    EXPECT_TRUE(fresh.world.FindByPath("FireJet")->Get<Trap_Fire>()->isWorking);
    EXPECT_TRUE(fresh.world.FindByPath("SpikeDoor")->Get<Trap_SpikeDoor>()->isWorking);
}

TEST_F(Traps, TheSwitchHoldsTheJetOffForItsCountdownThenItBurnsForGood) {
    StepOn(FireSwitchX);
    EXPECT_FALSE(fire().isWorking);
    EXPECT_EQ(Countdown(), "5");
    game.PlacePlayer({ClearX, StandingY});
    int on = UntilFire(true, 6);
    EXPECT_NEAR(on + 1, 5 * Second, 2) << "off for the whole five seconds, counting the press's frame";
    game.Step(10 * Second);
    EXPECT_TRUE(fire().isWorking) << "the cycle does not come back";
}

TEST_F(Traps, SteppingOnTheSwitchAgainRestartsTheHoldAndTheCount) {
    StepOn(FireSwitchX);
    game.PlacePlayer({ClearX, StandingY});
    game.Step(3 * Second + Second / 10);
    EXPECT_EQ(Countdown(), "2");
    StepOn(FireSwitchX);
    EXPECT_EQ(Countdown(), "5") << "the count starts over";
    auto* text = InGame_UI::Instance()->countdownText.Get();
    EXPECT_EQ(text->colour, (Colour{0, 1, 0, 1})) << "green again";
    game.PlacePlayer({ClearX, StandingY});
    int on = UntilFire(true, 6);
    EXPECT_NEAR(on, 5 * Second, 3) << "held for the full five seconds from the second press";

    // Once it burns again, a press puts it out again.
    game.Step(Second);
    StepOn(FireSwitchX);
    EXPECT_FALSE(fire().isWorking);
}

TEST_F(Traps, TrapsUnderAParentKeepTheirStateUntilASwitchActs) {
    auto& heldFire = At<Trap_Fire>("Held/FireJet");
    auto& heldDoor = At<Trap_SpikeDoor>("Held/SpikeDoor");
    for (int second = 0; second < 8; ++second) {
        game.Step(Second);
        ASSERT_TRUE(heldFire.isWorking) << "at " << second;
        ASSERT_FALSE(heldDoor.isWorking) << "at " << second;
    }
    StepOn(HeldFireSwitchX);
    EXPECT_FALSE(heldFire.isWorking);
    game.PlacePlayer({HeldFireSwitchX - 2, StandingY});
    EXPECT_GE(game.StepUntil([&] { return heldFire.isWorking; }, 6 * Second), 4 * Second);
}

TEST_F(Traps, TheFireHurtsOnlyOnAnEntryWhileItBurns) {
    // Into the lit jet: one health point.
    ASSERT_GE(UntilFire(true, 4.1f), 0);
    int before = health();
    StepOn(FireJetX);
    EXPECT_EQ(health(), before - 1);
    game.Step(2 * Second); // past the hit's protection

    // Standing in it while it is held off, and still standing there when it lights: no hurt.
    StepOn(FireSwitchX);
    before = health();
    game.PlacePlayer({FireJetX, StandingY});
    ASSERT_GE(UntilFire(true, 6), 0);
    game.Step(Second / 2);
    EXPECT_EQ(health(), before);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Traps, TheDoorSwitchSinksTheDoorUntilTwoSecondsBeforeTheCountEnds) {
    StepOn(DoorSwitchX);
    EXPECT_FALSE(door().isWorking);
    EXPECT_EQ(Countdown(), "5");
    game.PlacePlayer({DoorSwitchX - 2, StandingY});
    int up = game.StepUntil([&] { return door().isWorking; }, 4 * Second);
    EXPECT_NEAR(up, 3 * Second, 3);
    game.Step(Second / 10);
    EXPECT_EQ(Countdown(), "2") << "the count runs on while the door is back up";
    game.Step(2 * Second);
    EXPECT_EQ(Countdown(), "");
    game.Step(6 * Second);
    EXPECT_TRUE(door().isWorking) << "the door stays up";
}

TEST_F(Traps, ADoorSwitchWhoseTriggerTimeCoversTheDelayRaisesTheDoorAtOnce) {
    auto& doorSwitch = At<Trap_SpikeDoorSwitch>("DoorSwitch");
    for (float triggerTime : {5.0f, 8.0f}) {
        doorSwitch.triggerTime = triggerTime;
        door().SpikeDoorAfter(10); // sunk for a good while
        game.Step();
        StepOn(DoorSwitchX);
        EXPECT_TRUE(door().isWorking) << triggerTime << ": up again in the frame of the press";
        game.Step(6 * Second);
        EXPECT_TRUE(door().isWorking) << triggerTime << ": and for good";
        game.PlacePlayer({DoorSwitchX - 2, StandingY});
    }
}

TEST_F(Traps, TheRaisedDoorAndThePitBottomCostOneFallEachEntry) {
    struct Case {
        const char* what;
        Vec2 at;
    };
    for (const Case& c : {Case{"raised spike door", {SpikeDoorX, StandingY}}, Case{"pit", {PitX, 1}}}) {
        if (std::string(c.what) == "raised spike door") {
            ASSERT_GE(game.StepUntil([&] { return door().isWorking; }, 7 * Second), 0);
        }
        game.Step(Second / 2); // the gate is all the way up
        int before = health();
        game.PlayerComponent().GetObject().SetPosition(c.at);
        ASSERT_GE(game.StepUntil([&] { return health() < before; }, 2 * Second), 0) << c.what;
        ASSERT_GE(game.StepUntil([&] { return game.PlayerObject() != nullptr; }, 3 * Second), 0);
        game.WaitUntilReady();
        EXPECT_EQ(health(), before - 1) << c.what << ": one fall";
        EXPECT_NEAR(game.PlayerPosition().x, 0, 1) << c.what << ": back at the respawn point";
    }
}

TEST_F(Traps, TheSunkDoorCanBeWalkedOver) {
    ASSERT_GE(game.StepUntil([&] { return !door().isWorking; }, 4 * Second), 0);
    game.Step(Second); // sunk
    int before = health();
    StepOn(SpikeDoorX);
    game.Step(10);
    EXPECT_EQ(health(), before);
}

TEST_F(Traps, TheDoorsSoundAndShakeNeedThePlayerNearButItsDustAlwaysPlays) {
    auto& audio = *game.world.FindSystem<WorldAudio>();
    auto played = [&] {
        std::vector<std::string> clips;
        for (auto& command : audio.TakeCommands())
            if (command.kind == SoundCommand::Kind::Play) clips.push_back(command.clip);
        return clips;
    };
    Trap_SpikeDoor& held = At<Trap_SpikeDoor>("Held/SpikeDoor"); // 66 units from the player at the start
    auto* dust = held.spikeDustFX.Get();
    ASSERT_NE(dust, nullptr);
    game.Step();
    ASSERT_FALSE(held.playerInRange);
    played();
    held.PlaySFX(44);
    held.ScreenShake();
    held.PlayParticleFX();
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(dust->IsPlaying());

    game.PlacePlayer({66 - 4, StandingY});
    game.Step();
    ASSERT_TRUE(held.playerInRange);
    played();
    held.PlaySFX(44);
    auto clips = played();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "spike_door_slam"), clips.end());

    // The cycling door's rise calls it by itself, with the slam's index.
    game.PlacePlayer({SpikeDoorX - 4, StandingY});
    ASSERT_GE(game.StepUntil([&] { return !door().isWorking; }, 4 * Second), 0);
    played();
    ASSERT_GE(game.StepUntil([&] { return door().isWorking; }, 4 * Second), 0);
    game.Step(Second / 4);
    clips = played();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "spike_door_slam"), clips.end());
}

TEST_F(Traps, TheSpikeBlockKnocksBackAndBreaksOnceWithOneBurst) {
    int before = health();
    StepOn(SpikeBlockX);
    EXPECT_EQ(health(), before - 1);

    auto& block = At<Trap>("SpikeBlock");
    Ref<Object> blockObject = &block.GetObject();
    block.DestroyObject();
    block.DestroyObject();
    game.Step();
    EXPECT_FALSE(blockObject);
    std::vector<ParticleSystem*> bursts;
    for (auto* system : game.world.FindAllByType<ParticleSystem>())
        if (system->GetObject().Name() == "SpikeBlockBurst") bursts.push_back(system);
    EXPECT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Traps, TheFernShieldMakesTheDinosaurInvincibleAndGoes) {
    Ref<Object> shield = game.world.FindByPath("Shield");
    ASSERT_TRUE(shield);
    StepOn(ShieldX);
    game.Step();
    EXPECT_FALSE(shield);
    EXPECT_TRUE(game.PlayerComponent().IsInvincible());
}

} // namespace
} // namespace ff::test
