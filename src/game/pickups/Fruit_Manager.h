#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

#include <vector>

namespace ff {

class Object;

/// Puts a fruit on every spawn point below it, shortly after the level opens, and keeps the level's
/// fruit total in the records.
class Fruit_Manager : public Component {
public:
    static void Describe(Schema<Fruit_Manager>& schema) {
        schema.Field("fruitPrefab", &Fruit_Manager::fruitPrefab)
            .Field("randomFruits", &Fruit_Manager::randomFruits)
            .Operation("SetUpFruits", &Fruit_Manager::SetUpFruits);
    }

    void Start() override;
    void SetUpFruits();

private:
    void Gather(Object& at);

    std::vector<Ref<Object>> fruitPosition; // this object first, then everything below it in order
    TemplateRef fruitPrefab;
    bool randomFruits = false;
    int fruitIndex = 0; // next kind when the kinds follow the cycle
};

} // namespace ff
