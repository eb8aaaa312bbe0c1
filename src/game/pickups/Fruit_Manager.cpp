#include "game/pickups/Fruit_Manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/GameManager.h"
#include "game/pickups/FruitType.h"
#include "game/pickups/Fruit_Item.h"
#include "game/ui/InGame_UI.h"

#include <fmt/format.h>

namespace ff {

namespace {
constexpr float SetUpDelay = 0.1f; // seconds after the level opens
} // namespace

void Fruit_Manager::Start() { Invoke("SetUpFruits", SetUpDelay); }

void Fruit_Manager::Gather(Object& at) {
    fruitPosition.push_back(&at);
    for (Object* child : at.Children()) Gather(*child);
}

void Fruit_Manager::SetUpFruits() {
    fruitPosition.clear();
    Gather(GetObject()); // taken before the fruits join the hierarchy
    World& world = GetWorld();
    for (size_t i = 1; i < fruitPosition.size(); ++i) {
        Object* point = fruitPosition[i].Get();
        if (!point) continue;
        Object* copy = world.Instantiate(fruitPrefab.path, point->Position(), 0, point);
        if (!copy) continue;
        int kind = fruitIndex;
        if (randomFruits)
            fruitIndex = kind = world.GetRandom().Range(0, FruitKinds);
        else
            fruitIndex = (fruitIndex + 1) % FruitKinds;
        if (auto* item = copy->Get<Fruit_Item>()) item->FruitSetup(kind);
    }
    int spawnPoints = static_cast<int>(fruitPosition.size()) - 1;
    std::string key = fmt::format("Level{}TotalFruits", GameManager::instance()->levelNumber);
    if (world.GetStore().GetInt(key) != spawnPoints) world.GetStore().SetInt(key, spawnPoints);
    // The HUD read the total when the level opened, before it was known on a first play.
    if (InGame_UI* hud = InGame_UI::Instance().Get()) hud->UpdateTotalFruits();
}

} // namespace ff
