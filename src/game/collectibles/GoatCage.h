#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

/// An area beside a cage that switches its objects on whenever the dinosaur walks in: the goat's cry for
/// help, a hint, the cutscene's props. Switching on what is already on changes nothing.
class GoatCage : public Component {
public:
    static void Describe(Schema<GoatCage>& schema) {
        schema.Field("objectsToActivate", &GoatCage::objectsToActivate);
    }

    void OnAreaEntered(Collider& other) override;

    std::vector<Ref<Object>> objectsToActivate; // empty entries are allowed
};

} // namespace ff
