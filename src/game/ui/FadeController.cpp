/*
 * Fades a picture by changing its alpha from coroutines, one step a frame. Show must make the
 * picture active and block presses before a routine starts; the plain fade undoes both at its end,
 * while the loading fade leaves them for the scene change.
 */
#include "game/ui/FadeController.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace ff {

void FadeController::Awake() {
    Image* image = fadeImage.Get();
    if (!image) return;
    Object& object = image->GetObject();
    CanvasGroup* group = object.Get<CanvasGroup>();
    // A group already on the picture is reused, so its other settings are kept.
    if (!group) group = &object.Add<CanvasGroup>();
    canvasGroup = group;
}

void FadeController::Show() {
    if (Image* image = fadeImage.Get()) image->GetObject().SetActive(true);
    if (CanvasGroup* group = canvasGroup.Get()) group->blocksPointers = true;
}

void FadeController::SetAlpha(float alpha) {
    // The clamp absorbs the last step, which can pass the duration: 1.01 of 1 second still gives
    // 1.
    if (Image* image = fadeImage.Get()) image->colour.a = std::clamp(alpha, 0.0f, 1.0f);
}

void FadeController::FadeIn() {
    Show();
    StartRoutine(FadeRoutine());
}

void FadeController::FadeOutAndLoad(const std::string& sceneName) {
    Show();
    StartRoutine(FadeAndLoadRoutine(sceneName));
}

Routine FadeController::FadeRoutine() {
    SetAlpha(0);
    for (float elapsed = 0; elapsed < fadeInDuration;) {
        co_await NextFrame();
        elapsed += World::FrameTime;
        SetAlpha(elapsed / fadeInDuration);
    }
    // Also covers a duration of 0, where the loop never runs.
    SetAlpha(1);
    co_await RealSeconds(holdTime);
    for (float elapsed = 0; elapsed < fadeOutDuration;) {
        co_await NextFrame();
        elapsed += World::FrameTime;
        SetAlpha(1 - elapsed / fadeOutDuration);
    }
    SetAlpha(0);
    if (Image* image = fadeImage.Get()) image->GetObject().SetActive(false);
    if (CanvasGroup* group = canvasGroup.Get()) group->blocksPointers = false;
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle.
Routine FadeController::FadeAndLoadRoutine(std::string sceneName) {
    SetAlpha(0);
    for (float elapsed = 0; elapsed < fadeInDuration;) {
        co_await NextFrame();
        elapsed += World::FrameTime;
        SetAlpha(elapsed / fadeInDuration);
    }
    SetAlpha(1);
    GetWorld().RequestScene(sceneName);
}

} // namespace ff
