#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace ff {

class Text;

/// Two counters that follow the fruit bank and the star total every frame.
class BankCounter : public Component {
public:
    static void Describe(Schema<BankCounter>& schema) {
        schema.Field("bankText", &BankCounter::bankText)
            .Field("totalStarsText", &BankCounter::totalStarsText)
            .Field("totalLevels", &BankCounter::totalLevels);
    }
    void OnEnable() override;
    void Update(float dt) override;
    void UpdateFruitText();
    void UpdateStarText();

    Ref<Text> bankText, totalStarsText;
    int totalLevels = 30;
};

/// Marks a scroll view that the level list scrolls by code; it has no behaviour of its own.
class ScrollRectScroller : public Component {
public:
    static void Describe(Schema<ScrollRectScroller>& /*schema*/) {}
};

} // namespace ff
