/*
 * Turns play records into achievements, with one fixed table supplying keys, thresholds, weights,
 * displays and flags. Each check reads a count from the store, PuzzleManager or StarManager and
 * hands the rows it satisfies to UnlockAchievement, which sets the flag, saves the key, shows the
 * display and refreshes the percentage. LoadAchievements copies the stored keys into the flags.
 * Puzzle, hidden and timed checks then decide by flag, while goat and level checks ask the store.
 */
#include "game/core/NewAchievements.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/GameManager.h"
#include "game/core/GoatManager.h"
#include "game/core/PuzzleManager.h"
#include "game/core/StarManager.h"

#include <cmath>

namespace ff {

namespace {
using A = NewAchievements;
using F = NewAchievements::Family;
constexpr const char* AllCompleteKey = "Achievement_AllAchievementsComplete";
constexpr const char* HiddenStarsKey = "TotalHiddenStarsCollected";

// Level 7 gives "Level7BestTime". CompletedLevels and CheckAllLevelsComplete both build their keys
// here, so they look at the same records.
std::string BestTimeKey(int level) { return fmt::format("Level{}BestTime", level); }
} // namespace

// Built once, on the first call. The all-levels row has to stay last, because
// CheckAllLevelsComplete takes it with back(). The weights are 17 for puzzle, 23 for hidden, 29
// for timed, 8 for goats and 23 for levels, 100 together. Count must match the rows: too low does
// not compile, too high leaves rows with a null key.
const std::array<A::Achievement, A::Count>& A::Table() {
    static const std::array<Achievement, Count> table{{
        {"Achievement_Puzzle1", F::Puzzle, 1, 1, &A::puzzle1, &A::puzzle1Unlocked},
        {"Achievement_Puzzle5", F::Puzzle, 5, 2, &A::puzzle5, &A::puzzle5Unlocked},
        {"Achievement_Puzzle15", F::Puzzle, 15, 5, &A::puzzle15, &A::puzzle15Unlocked},
        {"Achievement_Puzzle30", F::Puzzle, 30, 9, &A::puzzle30, &A::puzzle30Unlocked},
        {"Achievement_Hidden1", F::Hidden, 1, 2, &A::hiddenGoatCoin1, &A::hidden1Unlocked},
        {"Achievement_Hidden5", F::Hidden, 5, 3, &A::hiddenGoatCoin5, &A::hidden5Unlocked},
        {"Achievement_Hidden15", F::Hidden, 15, 4, &A::hiddenGoatCoin15, &A::hidden15Unlocked},
        {"Achievement_Hidden25", F::Hidden, 25, 5, &A::hiddenGoatCoin25, &A::hidden25Unlocked},
        {"Achievement_Hidden30", F::Hidden, 30, 9, &A::hiddenGoatCoin30, &A::hidden30Unlocked},
        {"Achievement_Timed5", F::Timed, 5, 2, &A::timedGoatCoin5, &A::timed5Unlocked},
        {"Achievement_Timed15", F::Timed, 15, 3, &A::timedGoatCoin15, &A::timed15Unlocked},
        {"Achievement_Timed30", F::Timed, 30, 5, &A::timedGoatCoin30, &A::timed30Unlocked},
        {"Achievement_Timed60", F::Timed, 60, 8, &A::timedGoatCoin60, &A::timed60Unlocked},
        {"Achievement_Timed90", F::Timed, 90, 11, &A::timedGoatCoin90, &A::timed90Unlocked},
        {"Achievement_Goats1", F::Goats, 1, 1, &A::goats1, &A::goats1Unlocked},
        {"Achievement_Goats4", F::Goats, 4, 3, &A::goats4, &A::goats4Unlocked},
        {"Achievement_Goats7", F::Goats, 7, 4, &A::goats7, &A::goats7Unlocked},
        {"Achievement_levelsComplete5", F::Levels, 5, 1, &A::levelsComplete5, &A::levelsComplete5Unlocked,
         "🏁 Achievement unlocked: 5 levels complete!"},
        {"Achievement_levelsComplete15", F::Levels, 15, 2, &A::levelsComplete15, &A::levelsComplete15Unlocked,
         "🏁 Achievement unlocked: 15 levels complete!"},
        {"Achievement_levelsComplete20", F::Levels, 20, 4, &A::levelsComplete20, &A::levelsComplete20Unlocked,
         "🏁 Achievement unlocked: 20 levels complete!"},
        {"Achievement_levelsComplete25", F::Levels, 25, 7, &A::levelsComplete25, &A::levelsComplete25Unlocked,
         "🏁 Achievement unlocked: 25 levels complete!"},
        {"Achievement_AllLevelsComplete", F::Levels, LevelsCounted, 9, &A::allLevelsComplete,
         &A::allLevelsCompleteUnlocked, "🏁 Achievement unlocked: All levels complete!"},
    }};
    return table;
}

// The unlocked flags are left out, as LoadAchievements rebuilds them from the store.
void A::Describe(Schema<NewAchievements>& schema) {
    schema.Field("puzzle1", &A::puzzle1)
        .Field("puzzle5", &A::puzzle5)
        .Field("puzzle15", &A::puzzle15)
        .Field("puzzle30", &A::puzzle30)
        .Field("hiddenGoatCoin1", &A::hiddenGoatCoin1)
        .Field("hiddenGoatCoin5", &A::hiddenGoatCoin5)
        .Field("hiddenGoatCoin15", &A::hiddenGoatCoin15)
        .Field("hiddenGoatCoin25", &A::hiddenGoatCoin25)
        .Field("hiddenGoatCoin30", &A::hiddenGoatCoin30)
        .Field("timedGoatCoin5", &A::timedGoatCoin5)
        .Field("timedGoatCoin15", &A::timedGoatCoin15)
        .Field("timedGoatCoin30", &A::timedGoatCoin30)
        .Field("timedGoatCoin60", &A::timedGoatCoin60)
        .Field("timedGoatCoin90", &A::timedGoatCoin90)
        .Field("goats1", &A::goats1)
        .Field("goats4", &A::goats4)
        .Field("goats7", &A::goats7)
        .Field("levelsComplete5", &A::levelsComplete5)
        .Field("levelsComplete15", &A::levelsComplete15)
        .Field("levelsComplete20", &A::levelsComplete20)
        .Field("levelsComplete25", &A::levelsComplete25)
        .Field("allLevelsComplete", &A::allLevelsComplete)
        .Field("percentageFillImage", &A::percentageFillImage)
        .Field("percentageText", &A::percentageText)
        .Operation("CheckAllAchievements", &A::CheckAllAchievements)
        .Operation("OnGoatCollected", &A::OnGoatCollected)
        .Operation("CheckPuzzleAchievements", &A::CheckPuzzleAchievements)
        .Operation("CheckHiddenGoatCoinAchievements", &A::CheckHiddenGoatCoinAchievements)
        .Operation("CheckTimedGoatCoinAchievements", &A::CheckTimedGoatCoinAchievements)
        .Operation("CheckGoatAchievements", &A::CheckGoatAchievements)
        .Operation("UpdateAchievementProgress", &A::UpdateAchievementProgress)
        .Operation("LoadAchievements", &A::LoadAchievements);
}

void A::Awake() {
    Ref<NewAchievements>& current = instance();
    // An instance already in place stays, and a later one removes its own object. isCopy makes
    // Start return early, so a copy neither loads nor touches displays if its Start still comes.
    if (current && current.Get() != this) {
        isCopy = true;
        GetWorld().Remove(GetObject());
        return;
    }
    current = this;
}

void A::Start() {
    if (isCopy) return;
    LoadAchievements();
    UpdateAchievementProgress();
}

void A::LoadAchievements() {
    const Store& store = GetWorld().GetStore();
    for (const Achievement& a : Table()) {
        // Only a stored 1 counts as unlocked; a missing key reads as 0. The display is switched
        // both ways, so one left visible in the scene is hidden while its achievement is locked.
        this->*a.unlocked = store.GetInt(a.key, 0) == 1;
        if (Object* display = (this->*a.display).Get()) display->SetActive(this->*a.unlocked);
    }
    UpdateAchievementProgress();
}

// Does not ask whether the row is already unlocked; the callers test that first. The flag has to
// be set before UpdateAchievementProgress, which sums the flags.
void A::UnlockAchievement(const Achievement& a) {
    this->*a.unlocked = true;
    Store& store = GetWorld().GetStore();
    store.SetInt(a.key, 1);
    store.Save();
    if (Object* display = (this->*a.display).Get()) display->SetActive(true);
    log::Info("Achievement unlocked: {}", a.key);
    UpdateAchievementProgress();
}

// A count can pass several thresholds in one call: with 16 puzzle pieces and clear flags, the rows
// for 1, 5 and 15 unlock and the one for 30 waits.
void A::UnlockReached(Family family, int count) {
    for (const Achievement& a : Table())
        if (a.family == family && count >= a.threshold && !(this->*a.unlocked)) UnlockAchievement(a);
}

void A::CheckPuzzleAchievements() {
    PuzzleManager* pieces = PuzzleManager::instance().Get();
    if (!pieces) return;
    int found = 0;
    for (bool piece : pieces->GetCollectedPuzzlePiecesArray()) found += piece ? 1 : 0;
    UnlockReached(Family::Puzzle, found);
    UpdateAchievementProgress();
}

void A::CheckHiddenGoatCoinAchievements() {
    UnlockReached(Family::Hidden, GetWorld().GetStore().GetInt(HiddenStarsKey, 0));
    UpdateAchievementProgress();
}

void A::CheckTimedGoatCoinAchievements() {
    StarManager* stars = StarManager::instance().Get();
    if (!stars) return;
    // The total is taken over 30 levels, so the top threshold of 90 means three stars a level on
    // average.
    UnlockReached(Family::Timed, stars->GetTotalStars(LevelsCounted));
    UpdateAchievementProgress();
}

int A::GetTotalGoatsCollected() const {
    const Store& store = GetWorld().GetStore();
    int rescued = 0;
    for (int i = 0; i < GoatManager::GoatCount; ++i) rescued += store.GetInt(GoatManager::Key(i), 0) == 1;
    return rescued;
}

void A::CheckGoatAchievements() {
    int rescued = GetTotalGoatsCollected();
    // Unlike UnlockReached, this asks the store for the saved key, not the flag in memory. Four
    // goats with nothing saved unlock the rows for 1 and 4, and 7 stays locked.
    for (const Achievement& a : Table())
        if (a.family == Family::Goats && rescued >= a.threshold &&
            GetWorld().GetStore().GetInt(a.key, 0) == 0)
            UnlockAchievement(a);
    UpdateAchievementProgress();
}

// The number is only logged. The count comes from the store, so the goat's own key must already be
// 1 when this is called, or the goat is left out.
void A::OnGoatCollected(int goatNumber) {
    log::Info("🐐 Goat {0} collected – updating goat achievements...", goatNumber);
    CheckGoatAchievements();
}

int A::CompletedLevels() const {
    const Store& store = GetWorld().GetStore();
    int completed = 0;
    // A level without a record reads as NoRecord, and the strict comparison keeps it out of the
    // count.
    for (int n = 1; n <= LevelsCounted; ++n)
        completed += store.GetFloat(BestTimeKey(n), GameManager::NoRecord) < GameManager::NoRecord;
    return completed;
}

// Picks the row by its exact threshold, so a value without a row in the level family only
// refreshes the progress. HasKey looks at whether the key exists, not at its value.
void A::CheckLevelsComplete(int threshold) {
    for (const Achievement& a : Table()) {
        if (a.family != Family::Levels || a.threshold != threshold) continue;
        if (CompletedLevels() >= threshold && !GetWorld().GetStore().HasKey(a.key)) {
            UnlockAchievement(a);
            log::Info("{}", a.announcement);
        }
    }
    UpdateAchievementProgress();
}

void A::CheckLevelsComplete5() { CheckLevelsComplete(5); }
void A::CheckLevelsComplete15() { CheckLevelsComplete(15); }
void A::CheckLevelsComplete20() { CheckLevelsComplete(20); }
void A::CheckLevelsComplete25() { CheckLevelsComplete(25); }

void A::CheckAllLevelsComplete() {
    const Store& store = GetWorld().GetStore();
    // One level without a best time below NoRecord is enough to stop, after the progress has been
    // refreshed.
    for (int n = 1; n <= LevelsCounted; ++n) {
        if (store.GetFloat(BestTimeKey(n), GameManager::NoRecord) >= GameManager::NoRecord) {
            UpdateAchievementProgress();
            return;
        }
    }
    const Achievement& all = Table().back();
    if (!store.HasKey(all.key)) {
        UnlockAchievement(all);
        log::Info("{}", all.announcement);
    }
    UpdateAchievementProgress();
}

void A::CheckAllAchievements() {
    log::Info("CheckAllAchievements called!");
    CheckPuzzleAchievements();
    CheckHiddenGoatCoinAchievements();
    CheckTimedGoatCoinAchievements();
    CheckGoatAchievements();
    CheckLevelsComplete5();
    CheckLevelsComplete15();
    CheckLevelsComplete20();
    CheckLevelsComplete25();
    CheckAllLevelsComplete();
}

float A::Percentage() const {
    float unlocked = 0, total = 0;
    for (const Achievement& a : Table()) {
        total += a.weight;
        if (this->*a.unlocked) unlocked += a.weight;
    }
    // Small whole weights add up exactly in a float, so the full set gives 100 * 100 / 100 = 100,
    // which the >= 100 test in UpdateAchievementProgress relies on. With only Puzzle1, Goats1 and
    // Goats4 unlocked the result is 100 * 5 / 100 = 5.
    return 100 * unlocked / total;
}

void A::UpdateAchievementProgress() {
    log::Info("UpdateAchievementProgress called");
    float percentage = Percentage();
    // The default rounding mode sends halves to the even neighbour.
    if (Text* text = percentageText.Get())
        text->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(percentage))));
    if (Image* fill = percentageFillImage.Get()) fill->SetFillAmount(percentage / 100);
    // Runs at every refresh once all weights are unlocked, not just the first; writing the same 1
    // again leaves the record unchanged.
    if (percentage >= 100) {
        log::Info("🎉 100% of weighted achievements unlocked!");
        Store& store = GetWorld().GetStore();
        store.SetInt(AllCompleteKey, 1);
        store.Save();
    }
}

} // namespace ff
