#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

/// A button that shows and hides a panel; the first press always shows it, whatever the scene shows.
class TipToggleButton : public Component {
public:
    static void Describe(Schema<TipToggleButton>& schema) {
        schema.Field("tipPanel", &TipToggleButton::tipPanel)
            .Operation("ToggleTip", &TipToggleButton::ToggleTip);
    }
    void ToggleTip();

    Ref<Object> tipPanel;
    bool isTipVisible = false;
};

} // namespace ff
