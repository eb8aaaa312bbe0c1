#pragma once

#include "engine/audio/world_audio.h"
#include "engine/input/world_input.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/core/AudioManager.h"
#include "game/player/PlayerControls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

/// The one typewriter, shared by the level's and the end game's dialogue boxes: both keep their own fields
/// under the same names and call these steps on themselves. `B` has the box's fields and `Director()`, the
/// director whose `SkipCutscene()` the box calls at its end.
template <typename B> class DialogueBox {
public:
    static void Create(B& box) {
        box.controls = std::make_unique<PlayerControls>(*box.GetWorld().template FindSystem<WorldInput>());
        Ref<B> self(&box);
        box.advanceSubscription = box.controls->UI.Advance.performed.Add([self](Action&) {
            if (self) self->GetWorld().Guard("advance", self.Get(), [&] { OnAdvancePressed(*self); });
        });
    }
    static void Enable(B& box) {
        if (box.controls) box.controls->Enable();
    }
    static void Disable(B& box) {
        if (box.controls) box.controls->Disable();
    }
    static void Destroy(B& box) {
        StopCurrentSFX(box);
        if (box.controls) box.controls->Dispose();
    }
    static void Start(B& box) {
        ShowPrompt(box, false);
        if (box.autoStart) PlayDialogue(box);
    }

    static void PlayDialogue(B& box) {
        box.currentLineIndex = 0;
        box.allDialogueFinished = false;
        ShowLine(box);
    }

    static void OnAdvancePressed(B& box) {
        if (box.allDialogueFinished)
            EndCutsceneFromDialogue(box);
        else if (box.isTyping)
            FinishLineInstantly(box);
        else if (box.lineFullyDisplayed)
            NextLine(box);
    }

    static void ForceEndDialogue(B& box) {
        StopTypewriter(box);
        StopCurrentSFX(box);
        SetText(box, "", -1);
        ShowPrompt(box, false);
        box.isTyping = false;
        box.lineFullyDisplayed = false;
        box.allDialogueFinished = true;
    }

    static void StopCurrentSFX(B& box) {
        if (box.currentSFXSource == AudioManager::NoSource) return;
        // The source is the sound service's, and goes with it when the game closes: only a playing one is
        // stopped.
        auto* audio = box.GetWorld().template FindSystem<WorldAudio>();
        if (audio && audio->IsPlaying(box.currentSFXSource)) audio->Stop(box.currentSFXSource);
        box.currentSFXSource = AudioManager::NoSource;
    }

private:
    static void ShowPrompt(B& box, bool shown) {
        if (Object* prompt = box.promptIndicator.Get()) prompt->SetActive(shown);
    }
    static void SetText(B& box, std::string text, int visible) {
        if (Text* shown = box.dialogueText.Get()) {
            shown->SetText(std::move(text));
            shown->visibleCharacters = visible;
        }
    }
    static void StopTypewriter(B& box) {
        if (box.typingCoroutine) box.StopRoutine(box.typingCoroutine);
        box.typingCoroutine = 0;
    }

    static void ShowLine(B& box) {
        if (box.currentLineIndex >= static_cast<int>(box.dialogueLines.size())) {
            EndDialogue(box);
            return;
        }
        StartTypingLine(box, box.dialogueLines[static_cast<size_t>(box.currentLineIndex)]);
        PlayLineSFX(box);
    }

    static void StartTypingLine(B& box, const std::string& line) {
        StopTypewriter(box);
        // The routine's first step runs inside StartRoutine and may finish the line there (an empty one), so
        // the handle is kept only while it still runs.
        box.typingCoroutine = box.StartRoutine(TypeLine(box, line));
        if (!box.isTyping) box.typingCoroutine = 0;
    }

    /// Shows one more visible character every `textSpeed` real seconds. The whole line is set at once and
    /// only the count grows, so tags are never shown half typed and a character of several bytes appears
    /// whole.
    static Routine TypeLine(B& box, std::string line) {
        box.isTyping = true;
        box.lineFullyDisplayed = false;
        ShowPrompt(box, false);
        bool rich = box.dialogueText && box.dialogueText->richText;
        int visible = static_cast<int>(Font::CountVisible(line, rich));
        SetText(box, line, 0);
        for (int shown = 1; shown <= visible; ++shown) {
            if (Text* text = box.dialogueText.Get()) text->visibleCharacters = shown;
            co_await RealSeconds(box.textSpeed);
        }
        box.typingCoroutine = 0;
        LineCompleted(box);
    }

    static void LineCompleted(B& box) {
        box.isTyping = false;
        box.lineFullyDisplayed = true;
        if (Text* text = box.dialogueText.Get()) text->visibleCharacters = -1;
        ShowPrompt(box, true);
        StopCurrentSFX(box);
    }

    static void FinishLineInstantly(B& box) {
        StopTypewriter(box);
        StopCurrentSFX(box);
        SetText(box, box.dialogueLines[static_cast<size_t>(box.currentLineIndex)], -1);
        LineCompleted(box);
    }

    static void NextLine(B& box) {
        box.lineFullyDisplayed = false;
        box.currentLineIndex += 1;
        ShowLine(box);
    }

    static void EndDialogue(B& box) {
        box.allDialogueFinished = true;
        ShowPrompt(box, false);
        Raise(box.OnDialogueFinished);
        if (auto* director = box.Director()) director->SkipCutscene();
    }

    static void EndCutsceneFromDialogue(B& box) {
        Raise(box.OnExtraTapAfterFinished);
        if (auto* director = box.Director()) director->SkipCutscene();
    }

    static void PlayLineSFX(B& box) {
        StopCurrentSFX(box);
        size_t line = static_cast<size_t>(box.currentLineIndex);
        if (line >= box.dialogueSFX.size() || box.dialogueSFX[line] < 0) return;
        if (AudioManager* audio = AudioManager::instance().Get())
            box.currentSFXSource = audio->PlaySFXReturn(box.dialogueSFX[line]);
    }

    static void Raise(const std::vector<std::function<void()>>& handlers) {
        for (size_t i = 0; i < handlers.size(); ++i) handlers[i]();
    }
};

} // namespace ff
