// Hidden stars, puzzle pieces, the goats and the goat wall through their real templates: what is saved at the
// touch, what the HUD shows on arrival, and what each refuses.
#include "engine/animation/timeline.h"
#include "engine/audio/world_audio.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/collectibles/Goat.h"
#include "game/collectibles/GoatWall.h"
#include "game/collectibles/HiddenStar.h"
#include "game/collectibles/PuzzlePiece.h"
#include "game/core/GoatManager.h"
#include "game/core/PuzzleManager.h"
#include "game/core/StarManager.h"
#include "game/cutscenes/DialogueController.h"
#include "game/cutscenes/TimelineManager.h"
#include "game/player/Player.h"
#include "game/ui/InGame_UI.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace ff::test {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float StandingY = 0.9f; // the player's centre on ground whose top is at y = 0
// Must match the logged line exactly, as Logged compares whole lines.
constexpr const char* NoDirector = "No TimelineManager found in the scene!";

struct Collectibles : ::testing::Test {
    LogCapture logs;
    GameWorld game;
    // Belongs to the world and is null until Open has found it, so Played may be called only after
    // Open.
    WorldAudio* audio = nullptr;

    void Open(const std::string& scene) {
        game.Load(scene);
        game.WaitUntilReady();
        audio = game.world.FindSystem<WorldAudio>();
        // Throws away the sounds queued while the scene was starting, so that Played counts from
        // the beginning of the test proper.
        audio->TakeCommands();
    }
    // Throws on a wrong path, which fails the test with the path in the message instead of
    // following a null pointer.
    Object& At(const std::string& path) {
        Object* found = game.world.FindByPath(path);
        if (!found) throw std::logic_error("no " + path);
        return *found;
    }
    // Looks below the HUD's own object and reads the element's own switch, not whether its parents
    // are active. The element must exist.
    bool HudShows(const char* element) {
        return game.world.FindByType<InGame_UI>()->GetObject().Find(element)->ActiveSelf();
    }
    /// How often `clip` was started since the last call.
    int Played(const std::string& clip) {
        int count = 0;
        // Taking the commands empties the queue for every clip, not just the one asked about.
        // Asking for two clips in a row would therefore find nothing for the second.
        for (auto& command : audio->TakeCommands())
            if (command.kind == SoundCommand::Kind::Play && command.clip == clip) ++count;
        return count;
    }
    int Logged(const std::string& line) {
        // Searches the messages that are not errors; those are kept in a separate list.
        return static_cast<int>(std::count(logs.others.begin(), logs.others.end(), line));
    }
    /// Walks right (or left) until `done` holds, at most `seconds`.
    int Walk(const char* key, const std::function<bool()>& done, float seconds) {
        game.Key(key, true);
        int frames = game.StepUntil(done, static_cast<int>(seconds * FramesPerSecond));
        game.Key(key, false);
        // One frame more, so that the game sees the key released before the test goes on. The
        // result stays that of StepUntil: the frames walked, or a negative number if the condition
        // never held.
        game.Step();
        return frames;
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Hidden stars

TEST_F(Collectibles, AHiddenStarIsSavedAtTheTouchAndShowsOnTheHudWhenItArrives) {
    Open("goat-rescue.yaml");
    game.Step(FramesPerSecond); // past its first second
    // Kept as a Ref because the star destroys itself on arrival, and the wait further down watches
    // for just that. The plain reference beside it may be used only until then.
    Ref<Object> star = &At("Star");
    HiddenStar& hidden = *star->Get<HiddenStar>();
    game.PlacePlayer({24.4f, 3 + StandingY}); // on the ledge, just short of it
    ASSERT_GE(Walk(
                  "d", [&] { return hidden.IsFlying(); }, 1),
              0);
    EXPECT_EQ(game.store.GetInt("Level1_HiddenStar_2"), 1) << "saved at the touch";
    EXPECT_EQ(game.store.GetInt("TotalHiddenStarsCollected"), 1);
    // Nothing waits to be written, so the star is kept even if the game ends while it is still
    // flying to the HUD.
    EXPECT_FALSE(game.store.HasPendingWrites());
    EXPECT_EQ(Played("hidden_star"), 1);
    EXPECT_FALSE(HudShows("InGame/HiddenCoin")) << "not before it arrives";
    ASSERT_GE(game.StepUntil([&] { return !star; }, 2 * FramesPerSecond), 0) << "it never arrived";
    EXPECT_TRUE(HudShows("InGame/HiddenCoin"));
    EXPECT_EQ(StarManager::instance()->GetTotalStarCount(1), 1);
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Collectibles, AHiddenStarFoundInAnEarlierRunNoLongerShows) {
    // Stored before the scene opens, since the star has to find the record when it starts.
    game.store.SetInt("Level1_HiddenStar_2", 1);
    Open("goat-rescue.yaml");
    // A star straight from the template has other numbers than the scene's, so the record stored
    // above does not concern it.
    Ref<Object> other = game.world.Instantiate("templates/collectibles/hidden-star.yaml", {40, 3});
    game.Step();
    EXPECT_FALSE(At("Star").ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf()) << "a star not yet found shows";
}

TEST_F(Collectibles, AHiddenStarTakesNoTouchUntilItKnowsWhereTheHudStarIs) {
    // This HUD has a health counter but no element for the star to fly to.
    Open("pickups.yaml");
    game.PlacePlayer({6, StandingY});
    // Made right on top of the dinosaur, so the two touch from the start and any refusal comes
    // from the star itself.
    Ref<Object> star = game.world.Instantiate("templates/collectibles/hidden-star.yaml", {6, 1});
    HiddenStar& hidden = *star->Get<HiddenStar>();
    // Two seconds is longer than a star's usual wait of one, so it is the missing target and not
    // the wait that holds it back.
    game.Step(2 * FramesPerSecond);
    EXPECT_FALSE(hidden.IsFlying());
    EXPECT_EQ(game.store.GetInt(StarManager::HiddenStarKey(0, 0)), 0)
        << "nothing saved for a star that cannot fly";
    EXPECT_EQ(Played("hidden_star"), 0);

    // The star finds its target on the HUD by this tag. Giving it to the health counter supplies a
    // target in the middle of the run.
    At("Hud/Health").tag = "HiddenCoin";
    int frames = game.StepUntil([&] { return hidden.IsFlying(); }, 2 * FramesPerSecond);
    ASSERT_GE(frames, 0) << "the dinosaur standing on it takes it once it may";
    // The lower limit of 58 frames allows two for the order of updates within a frame. It shows
    // that the second is counted from the moment the target is found, not from the star's start.
    EXPECT_GE(frames, FramesPerSecond - 2) << "a second after the target is found";
    EXPECT_EQ(game.store.GetInt(StarManager::HiddenStarKey(0, 0)), 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Puzzle pieces

TEST_F(Collectibles, APuzzlePieceWaitsASecondThenIsSavedAtTheTouchAndFliesToTheHud) {
    Open("goat-rescue.yaml");
    // Placed on the dinosaur itself, so that the delay alone decides when it is taken.
    Ref<Object> piece =
        game.world.Instantiate("templates/collectibles/puzzle-piece.yaml", game.PlayerPosition());
    PuzzlePiece& puzzle = *piece->Get<PuzzlePiece>();
    // After 55 frames it must still refuse, and at most 10 more are allowed, so the pickup has to
    // fall between frames 55 and 65.
    game.Step(FramesPerSecond - 5);
    EXPECT_FALSE(puzzle.IsFlying()) << "the dinosaur standing on it from the start waits a second";
    EXPECT_FALSE(PuzzleManager::instance()->IsPuzzlePieceFound(0));
    ASSERT_GE(game.StepUntil([&] { return puzzle.IsFlying(); }, 10), 0);
    EXPECT_TRUE(PuzzleManager::instance()->IsPuzzlePieceFound(0));
    EXPECT_EQ(game.store.GetInt(PuzzleManager::Key(0)), 1);
    EXPECT_FALSE(game.store.HasPendingWrites()) << "saved at the touch";
    // Puzzle pieces and goats share this clip.
    EXPECT_EQ(Played("goat_rescued"), 1);
    EXPECT_FALSE(HudShows("InGame/PuzzlePiece"));
    ASSERT_GE(game.StepUntil([&] { return !piece; }, 2 * FramesPerSecond), 0);
    EXPECT_TRUE(HudShows("InGame/PuzzlePiece"));
    EXPECT_TRUE(logs.errors.empty());
}

TEST_F(Collectibles, APuzzlePieceFoundBeforeIsStillThereAndTakingItAgainRecordsNothingNew) {
    game.store.SetInt(PuzzleManager::Key(0), 1);
    Open("goat-rescue.yaml");
    game.Step(FramesPerSecond);
    Ref<Object> piece = &At("Piece");
    // A hidden star already found hides itself; a puzzle piece stays and can be taken again.
    ASSERT_TRUE(piece->ActiveSelf());
    game.PlacePlayer({32, StandingY});
    ASSERT_GE(Walk(
                  "d", [&] { return piece->Get<PuzzlePiece>()->IsFlying(); }, 1),
              0);
    EXPECT_EQ(Played("goat_rescued"), 1) << "the pickup sounds as ever";
    // This line is logged when a piece is newly recorded, so its absence shows that the second
    // pickup wrote no record, although sound and flight are as before.
    EXPECT_EQ(Logged("Puzzle piece 0 saved."), 0);
    ASSERT_GE(game.StepUntil([&] { return !piece; }, 2 * FramesPerSecond), 0);
    EXPECT_TRUE(HudShows("InGame/PuzzlePiece"));
}

// ---------------------------------------------------------------------------------------------------------------
// Goats

TEST_F(Collectibles, AGoatIsSavedAtTheFirstTouchItsRescuePlaysAndLaterTouchesDoNothing) {
    Open("goat-rescue.yaml");
    Object& cage = At("Pimsy");
    Goat& goat = *cage.Get<Goat>();
    TimelinePlayer& rescue = *At("Cutscene").Get<TimelinePlayer>();
    game.PlacePlayer({9, StandingY});
    // The cry for help answers to the area around the cage, which needs a frame or two to notice
    // the dinosaur.
    game.Step(2);
    EXPECT_TRUE(cage.Find("Help")->ActiveSelf()) << "walking up to the cage shows the cry for help";
    ASSERT_GE(Walk(
                  "d", [&] { return goat.IsFreed(); }, 2),
              0);
    EXPECT_EQ(game.store.GetInt(GoatManager::Key(0)), 1);
    EXPECT_FALSE(game.store.HasPendingWrites()) << "saved at the touch";
    EXPECT_TRUE(GoatManager::instance()->IsGoatFound(0));
    EXPECT_FALSE(cage.Get<Sprite>()->Enabled()) << "the cage's front is gone";
    // This call also empties the sound queue. The next one, after the dinosaur has come back,
    // therefore covers everything played since the rescue began.
    EXPECT_EQ(Played("goat_rescued"), 1);
    EXPECT_TRUE(rescue.IsPlaying()) << "the level's director plays the rescue";
    EXPECT_FALSE(game.PlayerComponent().Enabled()) << "the dinosaur stands still for it";
    game.Step(2 * FramesPerSecond);
    EXPECT_FALSE(cage.Find("CageBack")->ActiveSelf());
    // The cry for help is shrunk to nothing rather than switched off, so its scale is checked and
    // not its active flag.
    EXPECT_EQ(cage.Find("Help")->LocalScale().x, 0) << "the cry for help is over";
    EXPECT_FALSE(cage.Find("Look")->ActiveSelf()) << "the caged goat gives way to the one that runs";
    EXPECT_TRUE(At("PimsyRuns").ActiveSelf());

    // Ends the rescue early; it would otherwise keep the dinosaur disabled and the walk below
    // could not start.
    At("Cutscene").Get<TimelineManager>()->SkipCutscene();
    game.Step();
    ASSERT_TRUE(game.PlayerComponent().Enabled());
    // Leaves the cage to the left and walks through it again, from x below 9 to beyond 14, to give
    // the goat a real second touch.
    ASSERT_GE(Walk(
                  "a", [&] { return game.PlayerPosition().x < 9; }, 2),
              0);
    ASSERT_GE(Walk(
                  "d", [&] { return game.PlayerPosition().x > 14; }, 2),
              0);
    EXPECT_EQ(Played("goat_rescued"), 0);
    EXPECT_FALSE(rescue.IsPlaying()) << "a freed goat plays no second rescue";
    EXPECT_EQ(Logged(NoDirector), 0);
}

TEST_F(Collectibles, WithoutADirectorAGoatIsStillFreedAndTheLogSaysSo) {
    // This scene has a goat but no timeline manager.
    Open("collect-three.yaml");
    Goat& goat = *game.world.FindByType<Goat>();
    game.PlacePlayer({13, StandingY});
    ASSERT_GE(Walk(
                  "d", [&] { return goat.IsFreed(); }, 2),
              0);
    // The goat in this scene has number 3, so its record lies under a different key than that of
    // the goat in the rescue scene.
    EXPECT_EQ(game.store.GetInt(GoatManager::Key(3)), 1);
    // Logged exactly once: the missing director is reported but does not undo the rescue.
    EXPECT_EQ(Logged(NoDirector), 1);
    EXPECT_TRUE(game.PlayerComponent().Enabled()) << "nothing holds the dinosaur";
}

TEST_F(Collectibles, AGoatOrACagedFriendThatNamesItsDirectorPlaysThatOneAndTheOtherTakesTheFirst) {
    Open("two-cutscenes.yaml");
    // The scene holds two directors. Both players are watched throughout, since starting the wrong
    // one, or both, would be the mistake to find.
    TimelinePlayer& first = *At("Cutscene").Get<TimelinePlayer>();
    TimelinePlayer& goats = *At("GoatCutscene").Get<TimelinePlayer>();
    game.PlacePlayer({3, StandingY});
    ASSERT_GE(Walk(
                  "d", [&] { return goats.IsPlaying(); }, 2),
              0);
    EXPECT_FALSE(first.IsPlaying()) << "the goat's own director, not the scene's first";
    auto* goatBox = At("GoatCanvas/DialogueBox").Get<DialogueController>();
    auto* firstBox = At("CutsceneCanvas/DialogueBox").Get<DialogueController>();
    EXPECT_EQ(At("GoatCutscene").Get<TimelineManager>()->dialogueController.Get(), goatBox)
        << "the box it names";
    EXPECT_TRUE(goatBox->isTyping);
    EXPECT_FALSE(firstBox->isTyping) << "the other cutscene's box stays as it was";

    // Gives the dinosaur back, so that it can walk on to the caged friend, which names no director
    // and falls back to the scene's first.
    At("GoatCutscene").Get<TimelineManager>()->SkipCutscene();
    game.Step();
    ASSERT_GE(Walk(
                  "d", [&] { return first.IsPlaying(); }, 3),
              0);
    EXPECT_FALSE(goats.IsPlaying());
    EXPECT_EQ(Logged(NoDirector), 0);
}

TEST_F(Collectibles, AGoatsBleatIsHeardOnlyNearIt) {
    Open("goat-rescue.yaml");
    game.Step(5 * FramesPerSecond); // a whole pass of its clip, from 17 units away
    EXPECT_EQ(Played("goat_bleat"), 0);
    game.PlacePlayer({9, StandingY});
    // The result is dropped on purpose: the call empties the queue, so that the count below starts
    // from here.
    Played("goat_bleat");
    // Five seconds again, so the clip that bleats passes its whole length at least once while the
    // dinosaur is near.
    game.Step(5 * FramesPerSecond);
    EXPECT_GE(Played("goat_bleat"), 1);
}

TEST_F(Collectibles, AFreedGoatRunsOffAndIsGoneFiveSecondsLater) {
    Open("goat-rescue.yaml");
    Ref<Object> runner = &At("PimsyRuns");
    // Switched on directly instead of through the rescue, so the five seconds are measured from
    // this point.
    runner->SetActive(true);
    float from = runner->Position().x;
    game.Step(FramesPerSecond);
    EXPECT_NEAR(runner->Position().x - from, 7, 1.5f) << "seven units a second";
    int frames = game.StepUntil([&] { return !runner; }, 5 * FramesPerSecond);
    // The first second was stepped before the count began and is added back: 240 frames counted
    // give 300 in all, with 3 either way. If it were never removed, the negative result would fall
    // far outside that range.
    EXPECT_NEAR(frames + FramesPerSecond, 5 * FramesPerSecond, 3);
}

// ---------------------------------------------------------------------------------------------------------------
// The goat wall

struct GoatWallTest : Collectibles {
    // Hides the base's Open and takes a number of goats instead of a scene. The records go into
    // the store before the scene loads: 6 sets goats 0 to 5 and leaves goat 6 missing.
    void Open(int goatsFree) {
        for (int goat = 0; goat < goatsFree; ++goat) game.store.SetInt(GoatManager::Key(goat), 1);
        Collectibles::Open("goat-wall.yaml");
        game.PlacePlayer({49, StandingY});
    }
    GoatWall& wall() { return *At("Gate").Get<GoatWall>(); }
    bool MessageShows() { return At("Gate/Message").ActiveSelf(); }
    // Walks right until the wall stops listening, which it does whether it opens or refuses, so
    // both outcomes can begin with the same step. False means no reaction within a second.
    bool Touch() {
        return Walk(
                   "d", [&] { return !wall().IsListening(); }, 1) >= 0;
    }
    // Takes the dinosaur back to the left of x = 49, so that the next walk enters the wall's area
    // afresh.
    bool StepBack() {
        return Walk(
                   "a", [&] { return game.PlayerPosition().x < 49; }, 2) >= 0;
    }
};

TEST_F(GoatWallTest, WithAGoatMissingTheMessageShowsForTenSecondsAndTheGateStaysShut) {
    Open(6);
    EXPECT_FALSE(MessageShows());
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(MessageShows());
    EXPECT_EQ(Logged("Not all goats collected. Barrier remains."), 1);
    // The condition never holds, so the dinosaur pushes against the barrier for the full second;
    // the negative result is expected and ignored.
    Walk(
        "d", [] { return false; }, 1);
    EXPECT_LT(game.PlayerPosition().x, 55) << "the barrier holds";
    EXPECT_FALSE(wall().IsOpen());

    ASSERT_TRUE(StepBack());
    Walk(
        "d", [] { return false; }, 1.5f);
    EXPECT_EQ(Logged("Not all goats collected. Barrier remains."), 1) << "deaf while the message shows";
    // Part of the ten seconds has already gone by in the walks above, so this limit is generous.
    // The result is not looked at, as the next line checks what matters: the wall listens again
    // once the message is gone.
    game.StepUntil([&] { return !MessageShows(); }, 10 * FramesPerSecond);
    EXPECT_TRUE(wall().IsListening());

    ASSERT_TRUE(StepBack());
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(MessageShows());
    // A second line in the log shows that the wall judged the goats anew and did not merely show
    // its old message.
    EXPECT_EQ(Logged("Not all goats collected. Barrier remains."), 2);
}

TEST_F(GoatWallTest, WithAllSevenFreeTheGateOpensAtTheFirstTouchAndStaysOpen) {
    Open(7);
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(wall().IsOpen());
    EXPECT_FALSE(MessageShows());
    // The barrier and the gate's picture are disabled, while their objects stay in the scene and
    // can still be looked up.
    EXPECT_FALSE(At("Gate/Barrier").Get<Collider>()->Enabled());
    EXPECT_FALSE(At("Gate").Get<Sprite>()->Enabled());
    EXPECT_EQ(Logged("All goats collected! Barrier removed."), 1);
    TimelinePlayer& cutscene = *At("Cutscene").Get<TimelinePlayer>();
    EXPECT_TRUE(cutscene.IsPlaying()) << "the level's director plays the gate's cutscene";
    // The gate's cutscene has to be over before the dinosaur can be walked through the gate.
    At("Cutscene").Get<TimelineManager>()->SkipCutscene();
    game.Step();
    ASSERT_GE(Walk(
                  "d", [&] { return game.PlayerPosition().x > 60; }, 3),
              0)
        << "the way is open";
    ASSERT_GE(Walk(
                  "a", [&] { return game.PlayerPosition().x < 49; }, 3),
              0);
    // The dinosaur has gone back to the near side, so this passes the open gate once more and
    // would start its reaction again if the wall still listened.
    Walk(
        "d", [&] { return game.PlayerPosition().x > 60; }, 3);
    EXPECT_EQ(Logged("All goats collected! Barrier removed."), 1) << "an open gate never reacts again";
    EXPECT_FALSE(cutscene.IsPlaying());
}

} // namespace
} // namespace ff::test
