#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Button;

/// The thank-you note, whose button is only offered once every puzzle piece has been found.
class ThankYouNoteUI : public Component {
public:
    static void Describe(Schema<ThankYouNoteUI>& schema) {
        schema.Field("thankYouNote", &ThankYouNoteUI::thankYouNote)
            .Field("showNoteButton", &ThankYouNoteUI::showNoteButton)
            .Operation("ToggleNote", &ThankYouNoteUI::ToggleNote);
    }
    void Start() override;
    void ToggleNote();

    Ref<Object> thankYouNote;
    Ref<Button> showNoteButton;
    bool isNoteVisible = false;

private:
    bool AllPuzzlePiecesCollected() const;
};

} // namespace ff
