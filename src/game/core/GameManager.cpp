/*
 * Times a run and keeps per-level records in the world's store, under keys built from the level
 * number. Update adds to the timer while startTime is set. SaveBestTime and SaveCollectedFruits
 * compare the run with the record and then zero their counter, so they must run once per finished
 * run: a second call would record an empty one.
 */
#include "game/core/GameManager.h"

#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {
std::string Key(int level, const char* suffix) { return fmt::format("Level{}{}", level, suffix); }
} // namespace

std::string GameManager::FormatTime(float t) {
    // A record outside what a run can take (a damaged or hand-edited one) shows as the nearest end.
    constexpr float LongestShown = 9999 * 60; // seconds: "9999:00.00"
    // For example, 75.5 seconds gives 1 minute, 15 seconds and 50 hundredths: "01:15.50".
    t = std::clamp(t, 0.0f, LongestShown);
    int minutes = static_cast<int>(std::floor(t / 60.0f));
    int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    int hundredths = static_cast<int>(std::floor((t - std::floor(t)) * 100.0f));
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundredths);
}

void GameManager::Awake() {
    if (!ClaimInstance(*this)) return;
    GetWorld().KeepAcrossScenes(GetObject());
    // The target frame rate is the world's own: every frame is 1/60 s.
}

void GameManager::Start() {
    // Zero counts as not chosen yet, so only then does the stored value replace it.
    if (difficulty == 0) difficulty = GetWorld().GetStore().GetInt("GameDifficulty", 0);
}

void GameManager::Update(float dt) {
    if (startTime) timer += dt;
}

void GameManager::SaveGameDifficulty() { GetWorld().GetStore().SetInt("GameDifficulty", difficulty); }

void GameManager::SaveBestTime() {
    startTime = false;
    Store& store = GetWorld().GetStore();
    // A missing record reads as NoRecord, so a first run of 999 seconds or more is not stored.
    if (store.GetFloat(Key(levelNumber, "BestTime"), NoRecord) > timer)
        store.SetFloat(Key(levelNumber, "BestTime"), timer);
    timer = 0;
}

void GameManager::SaveCollectedFruits() {
    Store& store = GetWorld().GetStore();
    int fruits = PlayerManager::instance()->fruits;
    if (store.GetInt(Key(levelNumber, "BestFruits"), 0) < fruits)
        store.SetInt(Key(levelNumber, "BestFruits"), fruits);
    // Written for every run, even when the best stands.
    store.SetInt(Key(levelNumber, "LastFruits"), fruits);
    PlayerManager::instance()->fruits = 0;
}

void GameManager::SaveBestStarRating(int levelIndex, int starsEarned) {
    Store& store = GetWorld().GetStore();
    if (store.GetInt(Key(levelIndex, "BestStars"), 0) < starsEarned)
        store.SetInt(Key(levelIndex, "BestStars"), starsEarned);
}

} // namespace ff
