#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class VorakDoor;

/// The boss arena's entry area: the first dinosaur to walk in drops the doors behind it and wakes the boss.
class BossRoomTrigger : public Component {
public:
    static void Describe(Schema<BossRoomTrigger>& schema) {
        schema.Field("doorsToClose", &BossRoomTrigger::doorsToClose)
            .Field("bossObject", &BossRoomTrigger::bossObject);
    }

    std::vector<Ref<VorakDoor>> doorsToClose;
    Ref<Object> bossObject;

    void OnAreaEntered(Collider& other) override;

private:
    bool triggered = false;
};

} // namespace ff
