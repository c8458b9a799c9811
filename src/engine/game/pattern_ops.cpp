// Patterns and their scoring, and the settings that follow the pattern length.

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/random.h"
#include "core/scoring.h"
#include "game/game_engine.h"

namespace zembra {

namespace {

// The slot of a typed character that is not an ASCII digit. Any value above 9
// makes IsValidPattern reject the pattern.
constexpr std::uint8_t NonDigitSlot = 255;

template <typename CodeUnit>
void FillPattern(std::basic_string_view<CodeUnit> text, std::int32_t length, TPattern& pattern) {
    const auto slots = static_cast<std::size_t>(length);
    if (text.size() != slots) {
        std::fill_n(pattern.begin(), slots, std::uint8_t{0});
        return;
    }
    // Only the ten ASCII digits give digits: a character code minus 48 kept
    // in a byte would wrap, and some other characters would pass as digits.
    for (std::size_t i = 0; i < slots; ++i) {
        const CodeUnit ch = text[i];
        const bool digit = ch >= CodeUnit('0') && ch <= CodeUnit('9');
        pattern[i] = digit ? static_cast<std::uint8_t>(ch - CodeUnit('0')) : NonDigitSlot;
    }
}

[[noreturn]] void Refuse(const char* operation, const std::string& term) {
    throw TEngineContractError(operation, term);
}

}  // namespace

void TGameEngine::RequireLength(const char* operation) const {
    RequirePlayableLength(operation, PatternLength);
}

void TGameEngine::RequireTable(const char* operation) const {
    RequireLength(operation);
    if (TableSize < 0 || static_cast<std::size_t>(TableSize) > Candidates.size()) {
        Refuse(operation, "TableSize " + std::to_string(TableSize) + " is outside 0 to the " +
                              std::to_string(Candidates.size()) + " entries held");
    }
}

void TGameEngine::RequireIndex(const char* operation, const char* what, std::int32_t i) const {
    if (i < 0 || i >= TableSize) {
        Refuse(operation, std::string(what) + " " + std::to_string(i) +
                              " is outside the table (0 to " + std::to_string(TableSize - 1) + ")");
    }
}

void TGameEngine::RequireScore(const char* operation, const TGuessRow& row) const {
    RequireIndex(operation, "CandidateIndex", row.CandidateIndex);
    const auto inRange = [&](std::int32_t n) { return n >= 0 && n <= PatternLength; };
    if (!inRange(row.Bulls) || !inRange(row.Cows)) {
        Refuse(operation, "score " + std::to_string(row.Bulls) + " bulls, " +
                              std::to_string(row.Cows) + " cows is outside 0 to " +
                              std::to_string(PatternLength));
    }
}

void TGameEngine::RequireLatestGuess(const char* operation, std::int32_t lastCount) const {
    RequireTable(operation);
    if (GuessCount < 0 || GuessCount > lastCount) {
        Refuse(operation, "GuessCount " + std::to_string(GuessCount) + " is outside 0 to " +
                              std::to_string(lastCount));
    }
    if (GuessCount >= 1) RequireScore(operation, Guesses[static_cast<std::size_t>(GuessCount)]);
}

TGameEngine::TGameEngine(TEngineHost& host, TEngineContext context)
    : host_(host), context_(context) {
    ApplyPatternLength(PatternLength);
}

void TGameEngine::ApplyPatternLength(std::int32_t n) {
    RequirePlayableLength("ApplyPatternLength", n);
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < n; ++i) count *= 10;
    // The content is rebuilt at the next Start; until then it is not read.
    // The table of the new size is made before any field changes, so a
    // shortage of memory (std::bad_alloc) leaves the old length in force;
    // a table with room for it is resized where it is, which allocates
    // nothing (a table without repeats, trimmed at its build, is resized
    // back at every Start).
    const auto entries = static_cast<std::size_t>(count);
    if (entries <= Candidates.capacity()) {
        Candidates.resize(entries);
    } else {
        std::vector<TCandidate> table(entries);
        Candidates.swap(table);
    }
    PatternLength = n;
    DigitCount = 10;
    CandidateCount = count;
    MaxGuesses = (n - 3) * 4 + 8;
    ForgetExactRows();
    PrepareMoveRoom(entries);
}

std::string TGameEngine::PatternToText(const TPattern& pattern) const {
    RequireLength("PatternToText");
    std::string text(static_cast<std::size_t>(PatternLength), '0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('0' + pattern[i]);
    return text;
}

void TGameEngine::TextToPattern(std::u16string_view text, TPattern& pattern) const {
    RequireLength("TextToPattern");
    FillPattern(text, PatternLength, pattern);
}

void TGameEngine::TextToPattern(std::string_view text, TPattern& pattern) const {
    RequireLength("TextToPattern");
    FillPattern(text, PatternLength, pattern);
}

bool TGameEngine::IsValidPattern(const TPattern& pattern) const {
    RequireLength("IsValidPattern");
    const auto first = pattern.begin();
    const auto last = first + PatternLength;
    // A slot above 9 holds no digit (a typed non-digit): never valid, with or
    // without repeats, so that no such slot reaches the table or the scoring.
    if (std::any_of(first, last, [](std::uint8_t slot) { return slot > 9; })) return false;
    if (host_.RepeatsAllowed()) return true;
    std::array<std::int32_t, 10> counts{};
    for (auto it = first; it != last; ++it) {
        if (++counts[*it] > 1) return false;
    }
    return true;
}

void TGameEngine::ScorePattern(const TPattern& pattern, TGuessRow& row) const {
    RequireTable("ScorePattern");
    RequireIndex("ScorePattern", "CandidateIndex", row.CandidateIndex);
    ScorePair(pattern, Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
              PatternLength, row.Bulls, row.Cows);
}

TTableView TGameEngine::Table() const {
    const auto size = std::min(static_cast<std::size_t>(std::max(TableSize, 0)), Candidates.size());
    return {std::span(Candidates).first(size), PatternLength};
}

void TGameEngine::MakeRandomPattern(TPattern& pattern) const {
    RequireLength("MakeRandomPattern");
    std::fill(pattern.begin() + PatternLength, pattern.end(), std::uint8_t{0});
    do {
        for (std::int32_t i = 0; i < PatternLength; ++i)
            pattern[i] = static_cast<std::uint8_t>(context_.Random->Next(10));
    } while (!IsValidPattern(pattern));
}

}  // namespace zembra
