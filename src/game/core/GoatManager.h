#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <array>
#include <string>

namespace ff {

/// Which of the valley's goats are rescued, kept in memory for the boards and saved at each new rescue
/// under "Goat" + number.
class GoatManager : public Component {
public:
    static constexpr int GoatCount = 7;
    using Goats = std::array<bool, GoatCount>;

    static void Describe(Schema<GoatManager>& schema) {
        schema.Operation("CollectGoats", &GoatManager::CollectGoats)
            .Operation("LoadGoats", &GoatManager::LoadGoats);
    }
    static Ref<GoatManager>& instance() { return ClassInstance<GoatManager>::Get(); }
    static std::string Key(int goatNumber);

    /// Records goat `goatNumber` (0..6) as rescued and saves; a goat already rescued and saved changes
    /// nothing.
    void CollectGoats(int goatNumber);
    void LoadGoats();
    /// The manager's own array, which the goats board and the goat wall read.
    const Goats& GetCollectedGoatsArray() const { return collectedGoats; }
    bool IsGoatFound(int goatNumber) const;

    void Awake() override;

private:
    /// Warns about, and refuses, a number outside the goats.
    static bool IsValid(int goatNumber);
    /// Waits for the scene's achievements and has them count the goats.
    Routine CheckAchievementsOnceThere();

    Goats collectedGoats{};
};

} // namespace ff
