/*
 * Keeps the found puzzle pieces in an array that mirrors one stored key per piece. Awake fills the
 * array from the store, then has the board and the achievements catch up; CollectPuzzlePiece
 * updates array and store together and asks for the achievement check, which counts the pieces in
 * this manager's array.
 */
#include "game/core/PuzzleManager.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/NewAchievements.h"
#include "game/ui/AchievementsBoard.h"

namespace ff {

std::string PuzzleManager::Key(int pieceNumber) { return fmt::format("PuzzlePiece{}", pieceNumber); }

void PuzzleManager::Awake() {
    instance() = this; // the newest manager wins: it has just read the records
    // Has to come before the board update and the achievement check, which would otherwise work
    // from pieces not yet loaded.
    LoadPuzzlePieces();
    if (AchievementsBoard* board = GetWorld().FindByType<AchievementsBoard>(true)) board->UpdatePuzzleBoard();
    CheckAchievements();
}

void PuzzleManager::CheckAchievements() {
    if (NewAchievements* achievements = GetWorld().FindByType<NewAchievements>(true))
        achievements->CheckPuzzleAchievements();
}

// Pieces count from 0, so PieceCount itself is already out of range and is logged as a warning.
bool PuzzleManager::IsValid(int pieceNumber) {
    if (pieceNumber >= 0 && pieceNumber < PieceCount) return true;
    log::Warning("Invalid puzzle piece number: {}", pieceNumber);
    return false;
}

void PuzzleManager::LoadPuzzlePieces() {
    const Store& store = GetWorld().GetStore();
    for (int i = 0; i < PieceCount; ++i) collectedPuzzlePieces[i] = store.GetInt(Key(i), 0) == 1;
    log::Info("Puzzle pieces loaded.");
}

void PuzzleManager::CollectPuzzlePiece(int pieceNumber) {
    if (!IsValid(pieceNumber)) return;
    if (!collectedPuzzlePieces[pieceNumber]) {
        collectedPuzzlePieces[pieceNumber] = true;
        Store& store = GetWorld().GetStore();
        store.SetInt(Key(pieceNumber), 1);
        store.Save();
        log::Info("Puzzle piece {} saved.", pieceNumber);
        log::Info("Puzzle piece {} collected.", pieceNumber);
    }
    CheckAchievements(); // a piece found again still asks
}

bool PuzzleManager::IsPuzzlePieceFound(int pieceNumber) const {
    // The range test comes first, so a bad number gives false and never indexes the array.
    return IsValid(pieceNumber) && collectedPuzzlePieces[pieceNumber];
}

// Saves once after the loop and does not run the achievement check.
void PuzzleManager::CollectAllPuzzlePiecesEditorTest() {
    Store& store = GetWorld().GetStore();
    for (int i = 0; i < PieceCount; ++i) {
        collectedPuzzlePieces[i] = true;
        store.SetInt(Key(i), 1);
    }
    store.Save();
    log::Info("All puzzle pieces marked as collected.");
}

void PuzzleManager::ClearAllPuzzlePiecesEditorTest() {
    Store& store = GetWorld().GetStore();
    for (int i = 0; i < PieceCount; ++i) {
        collectedPuzzlePieces[i] = false;
        // A deleted key reads as 0 in LoadPuzzlePieces, so the piece loads as not found.
        store.DeleteKey(Key(i));
    }
    store.Save();
    log::Info("All puzzle pieces cleared.");
}

} // namespace ff
