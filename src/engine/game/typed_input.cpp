/*
 * Turns typed text into patterns and finds patterns in the candidate table. A board guess is
 * stripped and converted by the engine before its length and validity are judged, so the pattern
 * is written even on failure. A secret is taken unstripped from its leading characters and written
 * only once they all prove to be digits. The engine's lookup narrows the candidates to a view and
 * passes it to the linear scan.
 */
#include "game/typed_input.h"

#include <algorithm>
#include <cstddef>

#include "core/engine_contract.h"
#include "game/game_engine.h"

namespace zembra {

namespace {
bool IsBlankOrControl(char16_t c) { return c <= 32; }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

std::u16string_view StripTypedGuess(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool ReadTypedGuess(const TGameEngine& engine, std::u16string_view text, TPattern& pattern) {
    const std::u16string_view guess = StripTypedGuess(text);
    engine.TextToPattern(guess, pattern);
    // The length is tested separately because a text of the wrong length gives zeros, which might
    // pass as a pattern.
    return guess.size() == static_cast<std::size_t>(engine.PatternLength) &&
           engine.IsValidPattern(pattern);
}

bool ReadSecretEntry(const TGameEngine& engine, std::u16string_view text, TPattern& pattern) {
    RequirePlayableLength("ReadSecretEntry", engine.PatternLength);
    const auto length = static_cast<std::size_t>(engine.PatternLength);
    // With length 4, "12345" gives 1234, while " 1234" fails on its leading blank.
    if (text.size() < length) return false;
    const std::u16string_view digits = text.substr(0, length);
    if (!std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return false;
    for (std::size_t i = 0; i < length; ++i) {
        pattern[i] = static_cast<std::uint8_t>(digits[i] - u'0');
    }
    return engine.IsValidPattern(pattern);
}

std::int32_t FindCandidate(const TGameEngine& engine, const TPattern& pattern) {
    RequirePlayableLength("FindCandidate", engine.PatternLength);
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const auto count = std::min(static_cast<std::size_t>(std::max(engine.CandidateCount, 0)),
                                engine.Candidates.size());
    return FindCandidate(
        TTableView{std::span(engine.Candidates).first(count), engine.PatternLength}, pattern);
}

std::int32_t FindCandidate(TTableView table, const TPattern& pattern) {
    RequirePlayableLength("FindCandidate", table.Length);
    const auto digits = static_cast<std::ptrdiff_t>(table.Length);
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const TPattern& entry = table.Entries[i].Digits;
        if (std::equal(entry.begin(), entry.begin() + digits, pattern.begin())) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

}  // namespace zembra
