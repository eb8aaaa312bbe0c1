#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

/// Scatters copies of any items about a broken prop, each with a random push.
class GenericDropController : public Component {
public:
    struct DropItem {
        static void Describe(RecordSchema<DropItem>& schema) {
            schema.Field("itemPrefab", &DropItem::itemPrefab).Field("quantity", &DropItem::quantity);
        }
        TemplateRef itemPrefab;
        int quantity = 1;
    };

    static void Describe(Schema<GenericDropController>& schema) {
        schema.Field("itemsToDrop", &GenericDropController::itemsToDrop)
            .Field("dropForce", &GenericDropController::dropForce)
            .Field("randomSpread", &GenericDropController::randomSpread)
            .Field("dropEffect", &GenericDropController::dropEffect)
            .Operation("DropItems", &GenericDropController::DropItems);
    }

    void DropItems();

private:
    void DropCopy(const TemplateRef& item);
    void PlayDropEffect();

    std::vector<DropItem> itemsToDrop;
    float dropForce = 5;
    Vec2 randomSpread{1, 1}; // half-size of the box the copies appear in, world units
    TemplateRef dropEffect;  // a particle burst, may be empty
};

} // namespace ff
