// The level results screen of the HUD: the rating of a finished run, the texts of the results panel, and
// the timed pop-in that banks the run's fruits.
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/StarManager.h"
#include "game/ui/InGame_UI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace ff {

namespace {
// Rates a finished run, fills the results panel and plays its timed pop-in, during which the run's
// fruits move into the stored bank. OnLevelFinished writes the texts and stars before it switches
// to the panel; EndLevelAnimations shrinks every element to nothing and schedules all the pops at
// once, each with its own delay. The fruit box starts a chain of callbacks, ShowRunFruits,
// CountUpBank and FinishBanking, which share the `banking` record. BankPendingFruits is the one
// place that writes the bank, and its `pending` flag lets each run's fruits in once.
constexpr const char* BankKey = "TotalFruitsCollected";
constexpr int NoSound = -1;

// Seconds from the opening of the results screen.
constexpr float RunTimeAt = 0;
constexpr float ButtonBarAt = 1.5f;
constexpr float FruitBoxAt = 2;
constexpr float FirstSlotAt = 2;
constexpr float PuzzleBoxAt = 2;
constexpr float SecondSlotAt = 2.5f;
constexpr float BestTimeAt = 3;
constexpr float ThirdSlotAt = 3;
// Indexed by star, from 0. With pops of 0.5 seconds the third empty slot, popped at 3, is full
// size at 3.5, just as the first star starts.
constexpr float StarsAt[] = {3.5f, 4, 4.5f};
constexpr float PuzzlePieceAt = 5;
// Late enough for the banking to be over. With pops of 0.5 seconds and time at normal speed, the
// fruit box is up at 2.5, the count-up runs from 4.5 to 9 and the bank is saved at 9.5.
constexpr float ButtonsAt = 10;

constexpr float RunTimeBigScale = 2;     // the run time first shows twice its size...
constexpr float RunTimeShrinkAfter = 2;  // ...and shrinks back this long after it popped
constexpr float CelebrationLength = 12;  // seconds a star's celebration lasts
constexpr float RunFruitsShowFor = 2;    // real seconds the run's count shows before the bank counts up
constexpr float CountUpTime = 4.5f;      // seconds
constexpr float BankAfterCountUp = 0.5f; // real seconds
constexpr float FruitBoxAnchorTime = 0.8f;
constexpr float FruitBoxMoveTime = 1;
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 TopLeft{0, 1};
constexpr Vec2 FruitBoxCorner{280, -70}; // layout units from the top-left corner
constexpr float RunFruitsSize = 120;     // text size of the run's count
constexpr float BankSize = 80;           // and of the bank's
const Colour RunFruitsColour{0, 1, 0, 1};
const Colour BankColour{1, 1, 1, 1};

/// `a + b`, held at the ends of the int range: a bank that would pass the largest int stays there.
int SaturatingAdd(int a, int b) {
    // Widened before the addition, since a sum of two ints could overflow first and leave nothing
    // to clamp. INT_MAX - 5 plus 10 gives INT_MAX.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The limit at a zero-based `index` as text, or dashes when the list has no entry for it, so a
// level without star times still gets a readable line.
std::string Under(const std::vector<float>& limits, int index) {
    if (index < 0 || index >= static_cast<int>(limits.size())) return "Under: --:--.--";
    return "Under: " + GameManager::FormatTime(limits[static_cast<size_t>(index)]);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->SetText(std::move(value));
}

void PlaySound(int index) {
    if (index == NoSound) return;
    if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(index);
}
} // namespace

// The operation name at the end is the string PopEarnedStars passes to Invoke, so the two have to
// change together.
void InGame_UI::DescribeResults(Schema<InGame_UI>& schema) {
    schema.Field("endTimerText", &InGame_UI::endTimerText)
        .Field("endBestText", &InGame_UI::endBestText)
        .Field("endFruitsText", &InGame_UI::endFruitsText)
        .Field("threeStarRequirementsText", &InGame_UI::threeStarRequirementsText)
        .Field("twoStarRequirementsText", &InGame_UI::twoStarRequirementsText)
        .Field("oneStarRequirementsText", &InGame_UI::oneStarRequirementsText)
        .Field("starPlaceholders", &InGame_UI::starPlaceholders)
        .Field("runTimeTransform", &InGame_UI::runTimeTransform)
        .Field("bestTimeTransform", &InGame_UI::bestTimeTransform)
        .Field("gemsTransform", &InGame_UI::gemsTransform)
        .Field("star1BlankTransform", &InGame_UI::star1BlankTransform)
        .Field("star2BlankTransform", &InGame_UI::star2BlankTransform)
        .Field("star3BlankTransform", &InGame_UI::star3BlankTransform)
        .Field("star1Transform", &InGame_UI::star1Transform)
        .Field("star2Transform", &InGame_UI::star2Transform)
        .Field("star3Transform", &InGame_UI::star3Transform)
        .Field("puzzlebackTransform", &InGame_UI::puzzlebackTransform)
        .Field("puzzleAnimationTransform", &InGame_UI::puzzleAnimationTransform)
        .Field("levelButtonBaseTransform", &InGame_UI::levelButtonBaseTransform)
        .Field("levelButtonTransform", &InGame_UI::levelButtonTransform)
        .Field("mainMenuButtonTransform", &InGame_UI::mainMenuButtonTransform)
        .Field("retryButtonTransform", &InGame_UI::retryButtonTransform)
        .Field("starBonusBox", &InGame_UI::starBonusBox)
        .Field("noDamageBonusBox", &InGame_UI::noDamageBonusBox)
        .Field("celebration1", &InGame_UI::celebration1)
        .Field("celebration2", &InGame_UI::celebration2)
        .Field("celebration3", &InGame_UI::celebration3)
        .Field("popDuration", &InGame_UI::popDuration)
        .Operation("DeactivateCelebration", &InGame_UI::DeactivateCelebration);
}

// Without a star manager the run still counts as finished: OnLevelFinished goes on with 0 stars
// and opens the panel.
int InGame_UI::CalculateStars(int levelIndex, float completionTime) {
    StarManager* stars = StarManager::instance().Get();
    if (!stars) {
        log::Error("StarManager Not Found");
        return 0;
    }
    return stars->CalculateStars(levelIndex, completionTime);
}

void InGame_UI::OnLevelFinished(float completionTime, int levelIndex) {
    ++finishesShown;
    finishedTime = completionTime;
    finishedLevel = levelIndex;
    int stars = CalculateStars(levelIndex, completionTime);
    GameManager& game = *GameManager::instance();
    game.SaveBestStarRating(levelIndex, stars);
    Store& store = GetWorld().GetStore();
    store.SetInt(fmt::format("Level{}Stars", levelIndex), stars);

    SetText(endTimerText, "Run Time: " + GameManager::FormatTime(game.timer));
    // Read before the goal stores this run's time, so it is the time this run was up against.
    float best = store.GetFloat(fmt::format("Level{}BestTime", game.levelNumber), 0);
    SetText(endBestText, "Time To Beat: " + GameManager::FormatTime(best));
    if (StarManager* manager = StarManager::instance().Get()) {
        // Levels count from 1 and the time lists from 0: level 1 reads entry 0. A level index of 0
        // gives -1, which Under turns into dashes.
        int entry = levelIndex - 1;
        SetText(threeStarRequirementsText, Under(manager->threeStarTimes, entry));
        SetText(twoStarRequirementsText, Under(manager->twoStarTimes, entry));
        SetText(oneStarRequirementsText, Under(manager->oneStarTimes, entry));
    }
    // All go off first, so that stars from an earlier, better run don't stay lit. For 2 stars,
    // entries 0 and 1 then come back on; the size check covers a scene with fewer placeholders
    // than stars.
    for (auto& placeholder : starPlaceholders)
        if (Object* shown = placeholder.Get()) shown->SetActive(false);
    for (int i = 0; i < stars && i < static_cast<int>(starPlaceholders.size()); ++i)
        if (Object* shown = starPlaceholders[static_cast<size_t>(i)].Get()) shown->SetActive(true);
    // Last, so that the texts and stars are in place when the panel comes up.
    SwitchUI(endLevelUI.Get(), stars);
}

// Every delay below counts from this call, so the sequence follows the constants and not the order
// of the lines. Starting again is allowed at any time: the elements are reset and the previous
// run's fruits settled first.
void InGame_UI::EndLevelAnimations(int starsEarned) {
    HideResults();
    // A run finished before this one's count-up was over goes into the bank now, not never.
    BankPendingFruits();
    // Has to follow the banking above, because it wipes the old run's `pending` flag and fruit
    // count.
    banking = Banking{};
    banking.pending = true;
    // A copy, so the amount shown and banked stays the same even if the player manager's count
    // changes during the sequence.
    banking.currentFruits = PlayerManager::instance()->fruits;

    PopRunTime();
    Pop(levelButtonBaseTransform.Get(), ButtonBarAt, Sfx::ResultsPop);
    Ref<InGame_UI> self = this;
    // The callback goes in as `whenDone`, so the run's count appears once the box is full size. It
    // looks the HUD up again through the Ref and does nothing if that yields null.
    Pop(gemsTransform.Get(), FruitBoxAt, NoSound, {}, [self] {
        if (InGame_UI* hud = self.Get()) hud->ShowRunFruits();
    });
    Pop(star1BlankTransform.Get(), FirstSlotAt, NoSound);
    Pop(puzzlebackTransform.Get(), PuzzleBoxAt, NoSound);
    Pop(star2BlankTransform.Get(), SecondSlotAt, Sfx::ResultsPop);
    // Pops together with the third slot at 3 seconds; it is silent because the slot brings the
    // sound.
    Pop(bestTimeTransform.Get(), BestTimeAt, NoSound);
    Pop(star3BlankTransform.Get(), ThirdSlotAt, Sfx::ResultsPop);
    PopEarnedStars(starsEarned);
    Pop(puzzleAnimationTransform.Get(), PuzzlePieceAt, Sfx::ResultsPuzzle);
    Pop(levelButtonTransform.Get(), ButtonsAt, Sfx::ResultsPop);
    Pop(mainMenuButtonTransform.Get(), ButtonsAt, Sfx::ResultsPop);
    Pop(retryButtonTransform.Get(), ButtonsAt, NoSound);
}

// Pop only animates towards a scale of 1, so an element left at full size would show no growth on
// the next run.
void InGame_UI::HideResults() {
    for (UiRect* element :
         {runTimeTransform.Get(), bestTimeTransform.Get(), gemsTransform.Get(), star1BlankTransform.Get(),
          star1Transform.Get(), star2BlankTransform.Get(), star2Transform.Get(), star3BlankTransform.Get(),
          star3Transform.Get(), levelButtonBaseTransform.Get(), levelButtonTransform.Get(),
          mainMenuButtonTransform.Get(), retryButtonTransform.Get(), puzzleAnimationTransform.Get(),
          puzzlebackTransform.Get()})
        if (element) element->GetObject().SetLocalScale({0, 0});
    // No pop in the sequence brings these two back, so they stay at nothing.
    for (Object* box : {starBonusBox.Get(), noDamageBonusBox.Get()})
        if (box) box->SetLocalScale({0, 0});
    // FinishBanking leaves the box in the top-left corner; this undoes the move for the next run.
    if (UiRect* box = gemsTransform.Get()) {
        box->anchoredPosition = {0, 0};
        box->SetAnchors(Centre);
    }
}

void InGame_UI::PopRunTime() {
    UiRect* runTime = runTimeTransform.Get();
    if (!runTime) return;
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    Object* box = &runTime->GetObject();
    float shrink = popDuration;
    tweens.Scale(*box, RunTimeBigScale, popDuration)
        .Delay(RunTimeAt)
        .SetEase(Ease::OutBack)
        .OnComplete([&tweens, box, shrink] {
            tweens.Scale(*box, 1, shrink).Delay(RunTimeShrinkAfter).SetEase(Ease::InOutQuad);
        });
}

// Each star earned pops into its slot and sets off its celebration for a moment.
void InGame_UI::PopEarnedStars(int starsEarned) {
    UiRect* earned[] = {star1Transform.Get(), star2Transform.Get(), star3Transform.Get()};
    Ref<Object> celebrations[] = {celebration1, celebration2, celebration3};
    Ref<InGame_UI> self = this;
    // Stops at 3, the length of the arrays, whatever rating comes in. Two stars pop at 3.5 and 4
    // seconds.
    for (int i = 0; i < starsEarned && i < 3; ++i) {
        Ref<Object> celebration = celebrations[i];
        // Passed as `atStart`, so the celebration begins as the star starts to grow, not when it
        // has landed.
        Pop(earned[i], StarsAt[i], Sfx::ResultsStar, [self, celebration] {
            if (Object* shown = celebration.Get()) shown->SetActive(true);
            if (InGame_UI* hud = self.Get()) hud->Invoke("DeactivateCelebration", CelebrationLength);
        });
    }
}

// Grows an element from its present scale to 1 after `delay` seconds. The sound and `atStart` run
// when the growth begins, `whenDone` when it ends; an empty callback is skipped.
void InGame_UI::Pop(UiRect* element, float delay, int sound, std::function<void()> atStart,
                    std::function<void()> whenDone) {
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    auto begin = [sound, atStart = std::move(atStart)] {
        PlaySound(sound);
        if (atStart) atStart();
    };
    if (!element) {
        // Missing scene data leaves a gap on the panel, but the sounds and the banking go on.
        tweens.Call(delay, begin, false, GetObject().SlotHandle());
        // Timed to match the end of the pop that would have run: a missing fruit box still calls
        // ShowRunFruits at 2 + 0.5 = 2.5 seconds, and so the fruits still reach the bank.
        if (whenDone) tweens.Call(delay + popDuration, std::move(whenDone), false, GetObject().SlotHandle());
        return;
    }
    Tween pop = tweens.Scale(element->GetObject(), 1, popDuration).Delay(delay).SetEase(Ease::OutBack);
    pop.OnStart(std::move(begin));
    if (whenDone) pop.OnComplete(std::move(whenDone));
}

// Switches off all three together, whichever star scheduled the call.
void InGame_UI::DeactivateCelebration() {
    for (Object* celebration : {celebration1.Get(), celebration2.Get(), celebration3.Get()})
        if (celebration) celebration->SetActive(false);
}

// The flag decides, since `currentFruits` keeps its value after the fruits are banked.
int InGame_UI::PendingBankedFruits() const { return banking.pending ? banking.currentFruits : 0; }

// First step of the banking chain: shows the run's own count large and green, then hands over to
// CountUpBank after a wait in real time.
void InGame_UI::ShowRunFruits() {
    if (Text* text = endFruitsText.Get()) {
        text->SetColour(RunFruitsColour);
        text->SetSize(RunFruitsSize);
        text->SetText(std::to_string(banking.currentFruits));
    }
    PlaySound(Sfx::ResultsFruits);
    Ref<InGame_UI> self = this;
    GetWorld().FindSystem<TweenSystem>()->Call(
        RunFruitsShowFor,
        [self] {
            if (InGame_UI* hud = self.Get()) hud->CountUpBank();
        },
        true, GetObject().SlotHandle());
}

void InGame_UI::CountUpBank() {
    // The fruits may have been banked during the wait; counting them up again would show a total
    // that is too high.
    if (!banking.pending) return;
    banking.oldTotalFruits = GetWorld().GetStore().GetInt(BankKey, 0);
    banking.newTotalFruits = SaturatingAdd(banking.oldTotalFruits, banking.currentFruits);
    // From here BankPendingFruits writes `newTotalFruits` as it stands, without reading the store
    // again, so nothing else may change the stored bank until the count is finished.
    banking.counting = true;
    Ref<Text> text = endFruitsText;
    if (Text* t = text.Get()) {
        t->SetColour(BankColour);
        t->SetSize(BankSize);
        t->SetText(std::to_string(banking.oldTotalFruits));
    }
    // The count runs as a share of the way, so that a bank near the top of the int range counts exactly.
    long long from = banking.oldTotalFruits, to = banking.newTotalFruits;
    // `share` goes from 0 to 1: from 100 to 140, a share of 0.5 writes 120. The difference is a
    // double because a float can't hold every large int.
    auto write = [text, from, to](float share) {
        if (Text* t = text.Get()) t->SetText(std::to_string(from + std::llround(double(to - from) * share)));
    };
    Ref<InGame_UI> self = this;
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    tweens
        .To<float>(
            GetObject().SlotHandle(), [] { return 0.0f; }, write, 1.0f, CountUpTime)
        .SetEase(Ease::OutQuad)
        .OnComplete([self, &tweens] {
            InGame_UI* hud = self.Get();
            if (!hud) return;
            tweens.Call(
                BankAfterCountUp,
                [self] {
                    if (InGame_UI* later = self.Get()) later->FinishBanking();
                },
                true, hud->GetObject().SlotHandle());
        });
}

// Banks before it looks at the box, so a missing box costs only the movement. The result is
// ignored, as the fruits may already be in.
void InGame_UI::FinishBanking() {
    BankPendingFruits();
    UiRect* box = gemsTransform.Get();
    if (!box) return;
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    // Anchor and offset move at the same time, 0.8 and 1 second long, and together carry the box
    // from the middle to the corner. HideResults gave it a single anchor point, so `anchorMin` is
    // enough as the start.
    tweens
        .To<Vec2>(
            box->SlotHandle(), [box] { return box->anchorMin; }, [box](Vec2 a) { box->SetAnchors(a); },
            TopLeft, FruitBoxAnchorTime)
        .SetEase(Ease::InOutSine);
    tweens
        .To<Vec2>(
            box->SlotHandle(), [box] { return box->anchoredPosition; },
            [box](Vec2 p) { box->anchoredPosition = p; }, FruitBoxCorner, FruitBoxMoveTime)
        .SetEase(Ease::InOutSine);
}

bool InGame_UI::BankPendingFruits() {
    if (!banking.pending) return false;
    // Cleared before the write, which makes any further call for this run return false and add
    // nothing.
    banking.pending = false;
    Store& store = GetWorld().GetStore();
    // Before the count-up began there is no new total yet: the bank as it stands takes the run's fruits.
    int total = banking.counting ? banking.newTotalFruits
                                 : SaturatingAdd(store.GetInt(BankKey, 0), banking.currentFruits);
    // Both ways give the same sum: a bank of 500 and 12 fruits store 512, whether or not the
    // count-up had begun.
    store.SetInt(BankKey, total);
    store.Save();
    return true;
}

} // namespace ff
