#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/core/AudioManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class Object;
class PlayerControls;
class Text;
class TimeLineEndGame;
template <typename B> class DialogueBox;

/// The dialogue box of the end-game sequence: types its lines out one at a time; the advance input completes
/// a line, then moves on, and passing the last line ends the cutscene through its director.
class DialogueEndGameControler : public Component {
public:
    static void Describe(Schema<DialogueEndGameControler>& schema);
    DialogueEndGameControler();
    ~DialogueEndGameControler() override;

    void PlayDialogue();
    void AdvanceButtonPressed();
    void ForceEndDialogue();
    void StopCurrentSFX();

    Ref<Text> dialogueText;
    Ref<Object> promptIndicator;
    std::vector<std::string> dialogueLines;
    float textSpeed = 0.03f; // real seconds after each character
    bool autoStart = false;
    std::vector<int> dialogueSFX; // SFX IDs for each line. Leave -1 if no SFX for that line.
    Ref<TimeLineEndGame> timelineEndGame;
    std::vector<std::function<void()>> OnDialogueFinished;
    std::vector<std::function<void()>> OnExtraTapAfterFinished;

    int currentLineIndex = 0;
    bool isTyping = false;
    bool lineFullyDisplayed = false;
    bool allDialogueFinished = false;
    uint32_t typingCoroutine = 0; // the running typewriter's routine, 0 for none
    AudioManager::Source currentSFXSource = AudioManager::NoSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class DialogueBox<DialogueEndGameControler>;
    TimeLineEndGame* Director() const;

    std::unique_ptr<PlayerControls> controls;
    int advanceSubscription = 0;
};

} // namespace ff
