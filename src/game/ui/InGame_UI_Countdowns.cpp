// The HUD's switch countdowns: the shared count of whole seconds under the run timer, and a minutes:seconds
// label of its own for each long-fire switch, stacked under it.
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/sfx.h"
#include "game/core/AudioManager.h"
#include "game/ui/InGame_UI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace ff {

namespace {
constexpr float Tick = 1; // seconds between counts
constexpr float TickPulseScale = 1.5f;
constexpr float TickPulseTime = 0.2f; // seconds each way
// Where the per-switch labels stack, in HUD units from the top centre: under the shared countdown.
constexpr float FirstLabelTop = -236;
constexpr float LabelSpacing = 58;
constexpr const char* LabelTemplate = "templates/hud-countdown-label.yaml"; // white, 30 high, centred
const std::string LabelPrefix = "LargeCountdown_";
constexpr uint32_t Starting = UINT32_MAX; // a routine handle while its first step runs

/// Waits until the game clock reads `time`. Counting each second off the clock, rather than waiting a
/// second at a time, keeps a long count from falling behind the trap it counts for: summed frame times
/// would otherwise let each wait run a frame long.
auto UntilGameTime(World& world, float time) {
    return Until([&world, time] { return world.Time() >= time; });
}

Colour Mix(const Colour& from, const Colour& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
} // namespace

void InGame_UI::DescribeCountdowns(Schema<InGame_UI>& schema) {
    schema.Field("countdownText", &InGame_UI::countdownText)
        .Field("startColor", &InGame_UI::startColor)
        .Field("endColor", &InGame_UI::endColor);
}

// ---------------------------------------------------------------------------------------------------------------
// The shared countdown

void InGame_UI::ShowCountdown(float duration) {
    if (countdownCoroutine != 0) {
        StopRoutine(countdownCoroutine);
        ResetCountdownUI();
    }
    // The routine's first step runs inside StartRoutine, and a count of nothing ends there, clearing the
    // handle: it is kept only for a routine still running.
    countdownCoroutine = Starting;
    uint32_t id = StartRoutine(CountdownCoroutine(duration));
    if (countdownCoroutine == Starting) countdownCoroutine = id;
}

void InGame_UI::ResetCountdownUI() {
    Text* text = countdownText.Get();
    if (!text) return;
    text->SetText("");
    text->SetColour(startColor);
    GetWorld().FindSystem<TweenSystem>()->Kill(text->GetObject().SlotHandle());
    text->GetObject().SetLocalScale({1, 1});
}

Routine InGame_UI::CountdownCoroutine(float duration) {
    auto& tweens = *GetWorld().FindSystem<TweenSystem>();
    float next = GetWorld().Time();
    for (float remaining = duration; remaining > 0; remaining -= Tick) {
        if (AudioManager* audio = AudioManager::instance().Get()) audio->PlaySFX(Sfx::CountdownTick);
        if (Text* text = countdownText.Get()) {
            text->SetText(fmt::format("{}", static_cast<int>(std::ceil(remaining))));
            text->SetColour(
                Mix(startColor, endColor, std::clamp((duration - remaining) / duration, 0.0f, 1.0f)));
            Object* label = &text->GetObject();
            tweens.Kill(label->SlotHandle());
            label->SetLocalScale({1, 1});
            tweens.Scale(*label, TickPulseScale, TickPulseTime)
                .SetEase(Ease::OutQuad)
                .OnComplete(
                    [&tweens, label] { tweens.Scale(*label, 1, TickPulseTime).SetEase(Ease::InQuad); });
        }
        next += Tick;
        co_await UntilGameTime(GetWorld(), next);
    }
    ResetCountdownUI();
    countdownCoroutine = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// The per-switch labels

void InGame_UI::AddTimer(const std::string& trapID, float duration, const Colour& colour) {
    if (auto running = activeCountdowns.find(trapID); running != activeCountdowns.end()) {
        StopRoutine(running->second);
        activeCountdowns.erase(running);
    }
    auto record = std::find_if(countdownsUI.begin(), countdownsUI.end(),
                               [&](const LargeCountdownUI& r) { return r.trapID == trapID; });
    Ref<Text> label = record != countdownsUI.end() && record->largeCountdownText ? record->largeCountdownText
                                                                                 : MakeCountdownLabel(trapID);
    if (Text* text = label.Get()) text->SetColour(colour);
    // Set before the start: a routine whose count is already over ends inside StartRoutine and takes its
    // entry out again.
    activeCountdowns[trapID] = Starting;
    uint32_t id = StartRoutine(CountdownCoroutine(trapID, duration, label));
    if (auto running = activeCountdowns.find(trapID); running != activeCountdowns.end()) running->second = id;
}

// A label goes on the in-game panel, so that it hides and comes back with the panel, pause included.
Ref<Text> InGame_UI::MakeCountdownLabel(const std::string& trapID) {
    Object* panel = inGameUI.Get() ? inGameUI.Get() : &GetObject();
    Object* object = GetWorld().Instantiate(LabelTemplate, {0, 0}, 0, panel);
    Text* text = object ? object->Get<Text>() : nullptr;
    if (!text) return nullptr; // the count runs on unseen
    object->SetName(LabelPrefix + trapID);
    countdownsUI.push_back({text, trapID});
    PlaceCountdownLabels();
    return text;
}

void InGame_UI::PlaceCountdownLabels() {
    float top = FirstLabelTop;
    for (auto& record : countdownsUI) {
        Text* text = record.largeCountdownText.Get();
        if (!text) continue;
        if (auto* rect = text->GetObject().Get<UiRect>()) rect->anchoredPosition = {0, top};
        top -= LabelSpacing;
    }
}

Routine InGame_UI::CountdownCoroutine(std::string trapID, float duration, Ref<Text> largeCountdownText) {
    float next = GetWorld().Time();
    for (float remaining = duration; remaining > 0; remaining -= Tick) {
        int minutes = static_cast<int>(std::floor(remaining / 60));
        int seconds = static_cast<int>(std::floor(std::fmod(remaining, 60.0f)));
        if (Text* text = largeCountdownText.Get())
            text->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
        next += Tick;
        co_await UntilGameTime(GetWorld(), next);
    }
    activeCountdowns.erase(trapID);
    std::erase_if(countdownsUI, [&](const LargeCountdownUI& r) { return r.trapID == trapID; });
    // An ended label goes, rather than standing empty in the stack; the next count for it makes a new one.
    if (Text* text = largeCountdownText.Get()) {
        text->SetText("");
        GetWorld().Remove(text->GetObject());
    }
    PlaceCountdownLabels();
}

} // namespace ff
