// A guess of the user's own in the row that awaits its score.

#include <string>

#include "core/engine_contract.h"
#include "game/game_engine.h"

namespace zembra {

void TGameEngine::ReplaceLatestGuess(std::int32_t index) {
    static constexpr const char* operation = "ReplaceLatestGuess";
    RequireTable(operation);
    if (GuessCount < 1 || GuessCount > BoardRowCount) {
        throw TEngineContractError(operation, "GuessCount " + std::to_string(GuessCount) +
                                                  " is outside 1 to " +
                                                  std::to_string(BoardRowCount));
    }
    RequireIndex(operation, "index", index);
    TGuessRow& row = Guesses[static_cast<std::size_t>(GuessCount)];
    row.CandidateIndex = index;
    row.Bulls = -1;
    row.Cows = -1;
}

}  // namespace zembra
