/*
 * Rates runs against time limits read from the campaign file and keeps star records in the world's
 * store. The manager that claims the instance loads the limits into three parallel lists, which
 * rating a run then indexes by level number minus one. The totals read the store anew on each
 * call, through key names built once per level. Finding a hidden star writes its own record and a
 * running total, saves, and then has the achievements check themselves.
 */
#include "game/core/StarManager.h"

#include "engine/base/log.h"
#include "engine/scene/load_context.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "game/core/NewAchievements.h"

#include <algorithm>
#include <limits>

namespace ff {

namespace {
constexpr const char* CampaignFile = "campaign.yaml";
constexpr const char* TotalHiddenStarsKey = "TotalHiddenStarsCollected";
constexpr size_t LimitsPerLevel = 3; // three, two and one star

std::string BestStarsKey(int levelNumber) { return fmt::format("Level{}BestStars", levelNumber); }

/// A level's best rating as the store holds it, kept to what a finish can earn: a damaged or hand-edited
/// record must not carry the totals past what an int holds.
int BestStarsOf(const Store& store, const std::string& key) {
    return std::clamp(store.GetInt(key, 0), 0, static_cast<int>(LimitsPerLevel));
}
} // namespace

std::string StarManager::HiddenStarKey(int levelNumber, int starId) {
    return fmt::format("Level{0}_HiddenStar_{1}", levelNumber, starId);
}

void StarManager::Awake() {
    // Only the manager that wins the claim is kept across scenes and reads the campaign here; a
    // copy's own limit lists stay empty.
    if (ClaimInstance(*this)) {
        GetWorld().KeepAcrossScenes(GetObject());
        LoadStarTimes();
    }
    // Every scene load that brings a star manager, copy or not, counts the stars' achievements again.
    if (NewAchievements* achievements = GetWorld().FindByType<NewAchievements>(true)) {
        achievements->CheckHiddenGoatCoinAchievements();
        achievements->CheckTimedGoatCoinAchievements();
    }
}

void StarManager::LoadStarTimes() {
    // This can be called again as an operation, and the loop below only appends, so the old limits
    // must go first.
    threeStarTimes.clear();
    twoStarTimes.clear();
    oneStarTimes.clear();
    const YAML::Node& campaign = loader::LoadYaml(GetWorld(), CampaignFile);
    LoadContext context(GetWorld(), CampaignFile);
    YAML::Node scenes = campaign["scenes"];
    // Position 0 is the menu; position n is level n.
    for (size_t position = 1; position < scenes.size(); ++position) {
        YAML::Node scene = scenes[position];
        YAML::Node times = scene["starTimes"];
        if (!times) ThrowDataError(context, scene, "a level needs starTimes: [three, two, one] in seconds");
        std::vector<float> limits;
        FieldCodec<std::vector<float>>::Read(limits, times, context);
        if (limits.size() != LimitsPerLevel)
            ThrowDataError(context, times, "expected [three, two, one] seconds");
        // Equal limits pass: [30, 30, 60] is accepted, and a run of 30 seconds then earns three
        // stars because the strictest limit is tested first.
        if (limits[0] > limits[1] || limits[1] > limits[2])
            ThrowDataError(context, times, "star times grow from three stars to one");
        // Appended only after both checks, so the three lists keep equal lengths; CalculateStars
        // checks its index against the first list alone.
        threeStarTimes.push_back(limits[0]);
        twoStarTimes.push_back(limits[1]);
        oneStarTimes.push_back(limits[2]);
    }
}

int StarManager::CalculateStars(int levelIndex, float completionTime) const {
    size_t k = static_cast<size_t>(levelIndex - 1);
    if (levelIndex < 1 || k >= threeStarTimes.size()) {
        log::Warning("Invalid level number for star times: {}", levelIndex);
        return 0;
    }
    // With limits 30, 45 and 60, a run of 45 seconds gets 2 and one of 60.5 gets 0.
    if (completionTime <= threeStarTimes[k]) return 3;
    if (completionTime <= twoStarTimes[k]) return 2;
    if (completionTime <= oneStarTimes[k]) return 1;
    return 0;
}

int StarManager::GetTotalStars(int totalLevels) const {
    int total = 0;
    for (int n = 1; n <= totalLevels; ++n) total += BestStarsOf(GetWorld().GetStore(), KeysOf(n).bestStars);
    return total;
}

const StarManager::LevelKeys& StarManager::KeysOf(int levelNumber) const {
    size_t index = static_cast<size_t>(std::max(levelNumber, 1) - 1);
    // Growing may move the entries, so a returned reference holds only until a call for a higher
    // level.
    if (keys.size() <= index) keys.resize(index + 1);
    LevelKeys& level = keys[index];
    // A filled bestStars name marks an entry as built; growing an empty list for level 5 leaves
    // levels 1 to 4 blank until they are asked for.
    if (level.bestStars.empty()) {
        level.bestStars = BestStarsKey(levelNumber);
        for (int s = 0; s < HiddenStarsPerLevel; ++s)
            level.hiddenStars.push_back(HiddenStarKey(levelNumber, s));
    }
    return level;
}

int StarManager::StarsOfLevel(int levelNumber) const {
    const Store& store = GetWorld().GetStore();
    const LevelKeys& names = KeysOf(levelNumber);
    int stars = BestStarsOf(store, names.bestStars);
    for (const std::string& key : names.hiddenStars)
        if (store.GetInt(key, 0) == 1) ++stars;
    return stars;
}

int StarManager::GetTotalStarCount(int totalLevels) const {
    int total = 0;
    for (int n = 1; n <= totalLevels; ++n) total += StarsOfLevel(n);
    return total;
}

void StarManager::CollectHiddenStar(int levelNumber, int starId) {
    // Only stars 0..9 are ever counted; one outside them would be saved and never seen again.
    if (starId < 0 || starId >= HiddenStarsPerLevel) {
        log::Warning("Invalid hidden star number: {}", starId);
        return;
    }
    Store& store = GetWorld().GetStore();
    std::string key = HiddenStarKey(levelNumber, starId);
    // A star already found leaves before the total is touched, so touching it again cannot count
    // it twice.
    if (store.GetInt(key, 0) == 1) return;
    store.SetInt(key, 1);
    int before = store.GetInt(TotalHiddenStarsKey, 0);
    // At the largest int the total stays put instead of overflowing.
    int total = before < std::numeric_limits<int>::max() ? before + 1 : before;
    store.SetInt(TotalHiddenStarsKey, total);
    store.Save();
    log::Info("Hidden star collected! Total hidden stars: {0}", total);
    if (NewAchievements* achievements = GetWorld().FindByType<NewAchievements>(true))
        achievements->CheckHiddenGoatCoinAchievements();
}

} // namespace ff
