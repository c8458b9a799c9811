// Fuzz target: what the user types. The input, read once as UTF-16 code units
// and once byte by byte, is offered as a typed guess and as a typed secret at
// every length from 3 to 6 under both repeat rules. Whatever is accepted must
// be a pattern of the table: digits 0 to 9, none repeated when repeats are
// off, and found in the table of that kind. What is accepted must also be
// exactly what the rules describe, checked here on the text itself.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fake_host.h"
#include "game/typed_input.h"

namespace {

using zembra::TGameEngine;
using zembra::TPattern;
using zembra::test::TEngineSetup;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "typed input check failed: %s\n", what);
    std::abort();
}

// One freshly built table per length and repeat rule; nothing changes them.
std::vector<std::unique_ptr<TEngineSetup>> BuildTables() {
    std::vector<std::unique_ptr<TEngineSetup>> tables;
    for (std::int32_t length = zembra::MinPatternLength; length <= zembra::MaxPatternLength;
         ++length) {
        for (const bool repeats : {true, false})
            tables.push_back(std::make_unique<TEngineSetup>(length, repeats));
    }
    return tables;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsText(char16_t c) { return c > 32; }

// The text between its first and its last code unit above 32.
std::u16string_view Trimmed(std::u16string_view text) {
    const auto first = std::find_if(text.begin(), text.end(), IsText);
    const auto last = std::find_if(text.rbegin(), text.rend(), IsText).base();
    if (first >= last) return {};
    return text.substr(static_cast<std::size_t>(first - text.begin()),
                       static_cast<std::size_t>(last - first));
}

// The digits of text, when it is exactly `length` ASCII digits that the
// repeat rule allows.
bool Expected(std::u16string_view text, std::size_t length, bool repeats) {
    if (text.size() != length || !std::all_of(text.begin(), text.end(), IsDigit)) return false;
    std::array<int, 10> counts{};
    for (const char16_t c : text) ++counts[static_cast<std::size_t>(c - u'0')];
    return repeats || std::all_of(counts.begin(), counts.end(), [](int n) { return n <= 1; });
}

void CheckAccepted(const TEngineSetup& setup, const TPattern& pattern, std::u16string_view digits) {
    const TGameEngine& e = setup.Engine;
    const auto length = static_cast<std::size_t>(e.PatternLength);
    std::array<int, 10> counts{};
    for (std::size_t i = 0; i < length; ++i) {
        Check(pattern[i] <= 9, "accepted slot above 9");
        Check(pattern[i] == digits[i] - u'0', "accepted pattern differs from the text");
        ++counts[pattern[i]];
    }
    if (!setup.Host.Repeats) {
        Check(std::all_of(counts.begin(), counts.end(), [](int n) { return n <= 1; }),
              "accepted repeat");
    }
    const std::int32_t index = zembra::FindCandidate(e, pattern);
    Check(index >= 0 && index < e.TableSize, "accepted pattern not in the table");
    const TPattern& entry = e.Candidates[static_cast<std::size_t>(index)].Digits;
    Check(std::equal(entry.begin(), entry.begin() + e.PatternLength, pattern.begin()),
          "table entry differs");
}

void Offer(const TEngineSetup& setup, std::u16string_view text) {
    const TGameEngine& e = setup.Engine;
    const auto length = static_cast<std::size_t>(e.PatternLength);
    const bool repeats = setup.Host.Repeats;

    TPattern guess{};
    const std::u16string_view stripped = Trimmed(text);
    Check(zembra::StripTypedGuess(text) == stripped, "typed guess stripped wrongly");
    const bool guessAccepted = zembra::ReadTypedGuess(e, text, guess);
    Check(guessAccepted == Expected(stripped, length, repeats), "typed guess judged wrongly");
    if (guessAccepted) CheckAccepted(setup, guess, stripped);

    TPattern secret{};
    const std::u16string_view head = text.substr(0, std::min(text.size(), length));
    const bool secretAccepted = zembra::ReadSecretEntry(e, text, secret);
    Check(secretAccepted == Expected(head, length, repeats), "typed secret judged wrongly");
    if (secretAccepted) CheckAccepted(setup, secret, head);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto tables = BuildTables();
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    const std::u16string bytes(data, data + size);
    for (const auto& setup : tables) {
        Offer(*setup, units);
        Offer(*setup, bytes);
    }
    return 0;
}
