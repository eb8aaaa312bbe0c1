/*
 * Hides the note and its button at the start, brings the button back only if every puzzle piece
 * has been collected, a check made once in Start, and lets each click on it show or hide the note.
 */
#include "game/ui/ThankYouNoteUI.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/PuzzleManager.h"

#include <algorithm>

namespace ff {

void ThankYouNoteUI::Start() {
    Button* button = showNoteButton.Get();
    if (button) button->GetObject().SetActive(false);
    if (Object* note = thankYouNote.Get()) note->SetActive(false);
    if (!button) return;
    if (AllPuzzlePiecesCollected()) button->GetObject().SetActive(true);
    // The handler holds a Ref, so a click after this component is gone does nothing.
    Ref<ThankYouNoteUI> self = this;
    button->clicked.push_back([self] {
        if (ThankYouNoteUI* ui = self.Get()) ui->ToggleNote();
    });
}

bool ThankYouNoteUI::AllPuzzlePiecesCollected() const {
    PuzzleManager* puzzles = PuzzleManager::instance().Get();
    // Without a manager the set counts as incomplete and the button stays hidden.
    if (!puzzles) return false;
    const auto& found = puzzles->GetCollectedPuzzlePiecesArray();
    return std::all_of(found.begin(), found.end(), [](bool piece) { return piece; });
}

void ThankYouNoteUI::ToggleNote() {
    isNoteVisible = !isNoteVisible;
    if (Object* note = thankYouNote.Get()) note->SetActive(isNoteVisible);
}

} // namespace ff
