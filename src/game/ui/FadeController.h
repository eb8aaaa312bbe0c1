#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <string>

namespace ff {

class CanvasGroup;
class Image;

/// A full-screen picture that fades over everything on real time, so it runs while the game is paused too,
/// and stops every press while it is up.
class FadeController : public Component {
public:
    static void Describe(Schema<FadeController>& schema) {
        schema.Field("fadeImage", &FadeController::fadeImage)
            .Field("fadeInDuration", &FadeController::fadeInDuration)
            .Field("holdTime", &FadeController::holdTime)
            .Field("fadeOutDuration", &FadeController::fadeOutDuration)
            .Operation("FadeIn", &FadeController::FadeIn)
            .Operation("FadeOutAndLoad", &FadeController::FadeOutAndLoad);
    }
    /// Fades in, holds and fades out again once.
    void FadeIn();
    /// Fades in to opaque, then loads the scene `sceneName`. Presses stay blocked until the scene changes.
    void FadeOutAndLoad(const std::string& sceneName);

    void Awake() override;

    Ref<Image> fadeImage;
    float fadeInDuration = 1;  // seconds to full opacity
    float holdTime = 1;        // seconds at full opacity
    float fadeOutDuration = 1; // seconds back to clear
    Ref<CanvasGroup> canvasGroup;

private:
    void Show();
    void SetAlpha(float alpha);
    Routine FadeRoutine();
    Routine FadeAndLoadRoutine(std::string sceneName);
};

} // namespace ff
