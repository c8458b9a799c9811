// Elimination of the candidates that a scored guess rules out, with the
// progress hints: the surviving patterns and one status line.

#include <algorithm>
#include <cstddef>
#include <string>

#include "game_engine.h"

namespace zembra {

namespace {

// The hint list shows at most this many surviving patterns.
constexpr std::int32_t HintLineLimit = 1000;

// Marks a slot of the candidate's copy as used; no digit has this value.
constexpr std::uint8_t UsedSlot = 255;

// The weak rule of level 1: at most B digits in place and at least B + C
// common digits, exact for a guess scored 0/0 and for a guess of one repeated
// digit.
bool IsWeaklyConsistent(const TPattern& guess, TPattern candidate, std::int32_t bulls,
                        std::int32_t total, std::int32_t length) {
    const auto first = guess.begin();
    const auto last = first + length;
    const auto candidateLast = candidate.begin() + length;
    bool answer = true;
    if (total == 0) {
        for (auto it = first; it != last; ++it) {
            if (std::find(candidate.begin(), candidateLast, *it) != candidateLast) answer = false;
        }
    }
    if (answer && std::all_of(first, last, [&](std::uint8_t d) { return d == guess[0]; })) {
        if (std::count(candidate.begin(), candidateLast, guess[0]) != total) answer = false;
    }
    std::int32_t inPlace = 0;
    std::int32_t common = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        if (guess[i] == candidate[i]) ++inPlace;
    }
    for (std::int32_t i = 0; i < length; ++i) {
        const auto used = std::find(candidate.begin(), candidateLast, guess[i]);
        if (used != candidateLast) {
            *used = UsedSlot;
            ++common;
        }
    }
    if (inPlace > bulls || common < total) answer = false;
    return answer;
}

}  // namespace

bool TGameEngine::IsConsistent(const TGuessRow& row, std::int32_t i) const {
    const TPattern& guess = Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
    if (IQLevel == 1) {
        return IsWeaklyConsistent(guess, Candidates[static_cast<std::size_t>(i)].Digits, row.Bulls,
                                  row.Bulls + row.Cows, PatternLength);
    }
    if (Candidates[static_cast<std::size_t>(i)].Eligible == 0) return false;
    TGuessRow work{i, -1, -1};
    ScorePattern(guess, work);
    return work.Bulls == row.Bulls && work.Cows == row.Cows;
}

void TGameEngine::StrikeOut(std::int32_t i) {
    TCandidate& entry = Candidates[static_cast<std::size_t>(i)];
    if (entry.Eligible == 0) return;
    entry.Eligible = 0;
    --Remaining;
}

// Applies the latest guess, Guesses[GuessCount]. The hint switch is read once
// per call: nothing can change it while the pass runs.
void TGameEngine::EliminateCandidates() {
    const bool hints = host_.HintsOn();
    host_.ClearCandidateList();
    PrevRemaining = Remaining;
    EligibleList.resize(static_cast<std::size_t>(Remaining));
    // Every scored guess narrows the candidates, the first of a game included,
    // so that no score the user gave is left unused. Before the first guess
    // there is nothing to apply.
    if (GuessCount >= 1) {
        const TGuessRow& latest = Guesses[static_cast<std::size_t>(GuessCount)];
        StrikeOut(latest.CandidateIndex);
        std::int32_t shown = 0;
        for (std::int32_t i = 0; i < TableSize; ++i) {
            TCandidate& entry = Candidates[static_cast<std::size_t>(i)];
            if (entry.Eligible != 0 && !IsConsistent(latest, i)) {
                entry.Eligible = 0;
                --Remaining;
            }
            if (hints && shown < HintLineLimit && entry.Eligible != 0) {
                host_.AddCandidateLine(PatternToText(entry.Digits));
                ++shown;
            }
        }
    }
    if (hints) {
        host_.AddStatusLine("Possibles down from " + std::to_string(PrevRemaining) + " to " +
                            std::to_string(Remaining));
    }
}

}  // namespace zembra
