// The plain slot-by-slot scoring rules: the reference the word-code and
// vector paths are checked against.

#include "core/scoring.h"

namespace zembra {

namespace {

// Marks a slot of a scoring copy as paired or used; no digit has this value.
constexpr std::uint8_t PairedSlot = 255;

}  // namespace

void ScorePair(const TPattern& pattern, const TPattern& candidate, std::int32_t length,
               std::int32_t& bulls, std::int32_t& cows) {
    TPattern unpaired = pattern;
    std::int32_t inPlace = 0;
    std::int32_t common = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        if (candidate[i] == pattern[i]) ++inPlace;
    }
    // The candidate's own positions are visited once each.
    for (std::int32_t i = 0; i < length; ++i) {
        for (std::int32_t j = 0; j < length; ++j) {
            if (unpaired[j] == candidate[i]) {
                unpaired[j] = PairedSlot;
                ++common;
                break;
            }
        }
    }
    bulls = inPlace;
    cows = common - inPlace;
}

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
            *used = PairedSlot;
            ++common;
        }
    }
    if (inPlace > bulls || common < total) answer = false;
    return answer;
}

}  // namespace zembra
