/*
 * Fills one level entry from the store and the star limits, and wires its button either to open
 * the level or to buy it. SetUpButton has to run first, since it sets the index, price and manager
 * that a tap uses. A tap on a locked level goes through TryUnlockLevel to BuyLevel, and
 * PlayLockAnimation then pulses the lock. Only a paid pulse goes on to BreakLock, which calls
 * UnlockLevel after a delay. Deferred callbacks reach the button through a Ref and stop if it is
 * gone.
 */
#include "game/ui/LevelButton.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PuzzleManager.h"
#include "game/core/StarManager.h"

namespace ff {

namespace {
constexpr const char* Refusal = "Need more Gems";

// The parts join without a separator: level 3 with "BestTime" gives "Level3BestTime". Changing
// this form would orphan the records already stored.
std::string LevelKey(int level, const char* what) { return fmt::format("Level{}{}", level, what); }
} // namespace

void LevelButton::Describe(Schema<LevelButton>& schema) {
    schema.Field("levelName", &LevelButton::levelName)
        .Field("bestTime", &LevelButton::bestTime)
        .Field("collectedFruits", &LevelButton::collectedFruits)
        .Field("totalFruits", &LevelButton::totalFruits)
        .Field("lockObject", &LevelButton::lockObject)
        .Field("lockImage", &LevelButton::lockImage)
        .Field("unlockAnimator", &LevelButton::unlockAnimator)
        .Field("requiredFruitsText", &LevelButton::requiredFruitsText)
        .Field("notEnoungRequiredFruitsText", &LevelButton::notEnoungRequiredFruitsText)
        .Field("starPlaeholders", &LevelButton::starPlaeholders)
        .Field("threeStarRequirementsText", &LevelButton::threeStarRequirementsText)
        .Field("twoStarRequirementsText", &LevelButton::twoStarRequirementsText)
        .Field("oneStarRequirementsText", &LevelButton::oneStarRequirementsText)
        .Field("puzzlePieceIcon", &LevelButton::puzzlePieceIcon)
        .Operation("TryUnlockLevel", &LevelButton::TryUnlockLevel);
}

void LevelButton::SetUpButton(int index, const std::string& customLevelName, int fruits, bool unlocked,
                              LevelManager& manager) {
    // Stored before UpdateTextInfo runs, because that method takes the star limits from levelIndex
    // and not from its own argument.
    levelIndex = index;
    requiredFruits = fruits;
    isUnlocked = unlocked;
    levelManager = &manager;
    UpdateTextInfo(index, customLevelName, fruits, unlocked);
    Button* button = GetObject().Get<Button>();
    if (!button) return;
    // Chosen now, once: a level bought later gets a new button from the rebuilt list.
    Ref<LevelButton> self;
    self = this;
    if (unlocked)
        button->clicked.push_back([self] {
            if (LevelButton* me = self.Get())
                if (LevelManager* list = me->levelManager.Get()) list->LoadSkinSelection(me->levelIndex);
        });
    else
        button->clicked.push_back([self] {
            if (LevelButton* me = self.Get()) me->TryUnlockLevel();
        });
}

void LevelButton::UpdateTextInfo(int n, const std::string& customLevelName, int price, bool unlocked) {
    const Store& store = GetWorld().GetStore();
    if (Text* text = levelName.Get()) text->SetText(customLevelName);
    if (Text* text = bestTime.Get())
        text->SetText("Best Run: " + GameManager::FormatTime(store.GetFloat(LevelKey(n, "BestTime"), 0)));
    if (Text* text = collectedFruits.Get())
        text->SetText(fmt::format("Best: {}", store.GetInt(LevelKey(n, "BestFruits"), 0)));
    if (Text* text = totalFruits.Get())
        text->SetText(fmt::format("/{}", store.GetInt(LevelKey(n, "TotalFruits"), 0)));
    if (Text* text = requiredFruitsText.Get()) text->SetText(std::to_string(price));
    if (Object* lock = lockObject.Get()) lock->SetActive(!unlocked);

    StarManager* stars = StarManager::instance().Get();
    // Levels count from 1, the limit lists from 0, so level 3 reads entry 2. For level 0 the
    // subtraction wraps to a huge size_t, which is why showLimit tests levelIndex as well as the
    // list's size. A level without a limit keeps the text it had.
    size_t k = static_cast<size_t>(levelIndex - 1);
    auto showLimit = [&](Ref<Text>& text, const std::vector<float>& limits) {
        if (Text* shown = text.Get(); shown && stars && levelIndex >= 1 && k < limits.size())
            shown->SetText(GameManager::FormatTime(limits[k]));
    };
    if (stars) {
        showLimit(threeStarRequirementsText, stars->threeStarTimes);
        showLimit(twoStarRequirementsText, stars->twoStarTimes);
        showLimit(oneStarRequirementsText, stars->oneStarTimes);
    }
    int best = store.GetInt(LevelKey(n, "BestStars"), 0);
    // With a best of 2, the objects at 0 and 1 show and the one at 2 is hidden; with no record all
    // are hidden.
    for (size_t i = 0; i < starPlaeholders.size(); ++i)
        if (Object* star = starPlaeholders[i].Get()) star->SetActive(static_cast<int>(i) < best);
    UpdatePuzzleIcon(n);
}

void LevelButton::UpdatePuzzleIcon(int levelNumber) {
    PuzzleManager* pieces = PuzzleManager::instance().Get();
    // Without a PuzzleManager the piece counts as not found, and the icon is hidden.
    bool found = pieces && pieces->IsPuzzlePieceFound(levelNumber - 1);
    if (Object* icon = puzzlePieceIcon.Get()) icon->SetActive(found);
}

void LevelButton::TryUnlockLevel() {
    // Once paid, the lock is breaking and the level is open: further taps neither pay nor play again.
    if (breakingLock) return;
    LevelManager* list = levelManager.Get();
    if (!list) return;
    // The answer decides the rest: the lock pulses either way, but the refusal shows only when the
    // purchase failed.
    bool paid = list->BuyLevel(levelIndex, requiredFruits);
    if (!paid) ShowRefusal();
    PlayLockAnimation(paid);
}

void LevelButton::ShowRefusal() {
    Text* text = notEnoungRequiredFruitsText.Get();
    if (!text) return;
    text->SetText(Refusal);
    text->GetObject().SetActive(true);
    // Ending the earlier fade before the alpha is restored keeps it from dimming the message again
    // after a repeated tap.
    refusalFade.Kill();
    text->colour.a = 1;
    Ref<Text> shown;
    shown = text;
    auto* tweens = GetWorld().FindSystem<TweenSystem>();
    // The text stays opaque for 3 seconds, then fades to nothing over 1 second. Its object stays
    // active at zero alpha, so the next refusal has to set the alpha back to 1.
    refusalFade = tweens
                      ->To<float>(
                          text->GetObject().SlotHandle(), [shown] { return shown ? shown->colour.a : 0.0f; },
                          [shown](float a) {
                              if (Text* t = shown.Get()) t->colour.a = a;
                          },
                          0.0f, RefusalFade)
                      .Delay(RefusalHold);
}

void LevelButton::PlayLockAnimation(bool paid) {
    Image* image = lockImage.Get();
    auto* tweens = GetWorld().FindSystem<TweenSystem>();
    // Set as soon as the level is paid for, before the pulse starts, so that a tap during the
    // animation cannot buy it twice. Nothing in this class clears it again.
    if (paid) breakingLock = true;
    if (!image || !tweens) {
        if (paid) BreakLock();
        return;
    }
    Ref<LevelButton> self;
    self = this;
    Object& lock = image->GetObject();
    // A tap during a pulse replaces the running tween, so that two of them don't fight over the
    // lock's scale.
    tweens->Kill(lock.SlotHandle());
    // The shrink starts from the growth's completion: up to 1.6 in 0.2 seconds, back to 1 in
    // another 0.2, so a paid lock starts to break about 0.4 seconds after the tap.
    tweens->Scale(lock, PulseScale, PulseTime).SetEase(Ease::OutQuad).OnComplete([self, paid, tweens] {
        LevelButton* me = self.Get();
        Image* pulsing = me ? me->lockImage.Get() : nullptr;
        if (!pulsing) return;
        tweens->Scale(pulsing->GetObject(), 1.0f, PulseTime).SetEase(Ease::InQuad).OnComplete([self, paid] {
            if (LevelButton* button = self.Get(); button && paid) button->BreakLock();
        });
    });
}

void LevelButton::BreakLock() {
    if (Animator* animator = unlockAnimator.Get()) animator->SetTrigger("Unlocked");
    Ref<LevelButton> self;
    self = this;
    // The sound, the hiding of the lock and the unlock wait for BreakTime, which gives the
    // animator's "Unlocked" trigger a second to play out while the lock is still visible.
    GetWorld().FindSystem<TweenSystem>()->Call(
        BreakTime,
        [self] {
            LevelButton* me = self.Get();
            if (!me) return;
            if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::LevelUnlocked);
            if (Object* lock = me->lockObject.Get()) lock->SetActive(false);
            // Kept last, because rebuilding the list can remove this button, and `me` must not be
            // used after that.
            if (LevelManager* list = me->levelManager.Get()) list->UnlockLevel(me->levelIndex);
        },
        true, GetObject().SlotHandle());
}

} // namespace ff
