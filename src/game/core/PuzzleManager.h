#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/common/instance.h"

#include <array>
#include <string>

namespace ff {

/// Which of the thirty puzzle pieces are found, saved at each new piece under "PuzzlePiece" + number. Every
/// scene that shows or hands out pieces holds its own manager; the newest one answers.
class PuzzleManager : public Component {
public:
    static constexpr int PieceCount = 30;
    using Pieces = std::array<bool, PieceCount>;

    static void Describe(Schema<PuzzleManager>& schema) {
        schema.Operation("CollectPuzzlePiece", &PuzzleManager::CollectPuzzlePiece)
            .Operation("LoadPuzzlePieces", &PuzzleManager::LoadPuzzlePieces)
            .Operation("CollectAllPuzzlePiecesEditorTest", &PuzzleManager::CollectAllPuzzlePiecesEditorTest)
            .Operation("ClearAllPuzzlePiecesEditorTest", &PuzzleManager::ClearAllPuzzlePiecesEditorTest);
    }
    static Ref<PuzzleManager>& instance() { return ClassInstance<PuzzleManager>::Get(); }
    static std::string Key(int pieceNumber);

    /// Records piece `pieceNumber` (0..29) as found and saves; a piece already found changes nothing.
    void CollectPuzzlePiece(int pieceNumber);
    void LoadPuzzlePieces();
    /// The manager's own array, which the puzzle board and the reward note read.
    const Pieces& GetCollectedPuzzlePiecesArray() const { return collectedPuzzlePieces; }
    bool IsPuzzlePieceFound(int pieceNumber) const;
    /// Marks every piece found, or none, with one save: for trying the boards out.
    void CollectAllPuzzlePiecesEditorTest();
    void ClearAllPuzzlePiecesEditorTest();

    void Awake() override;

private:
    /// Warns about, and refuses, a number outside the pieces.
    static bool IsValid(int pieceNumber);
    /// Asks the scene's achievements, if it has them, to count the pieces again.
    void CheckAchievements();

    Pieces collectedPuzzlePieces{};
};

} // namespace ff
