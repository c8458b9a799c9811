// What the user types: guesses in a board row, the secret in the dialog, and
// the look-up of a guess in the table.

#include "game/typed_input.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_host.h"

namespace zembra::test {
namespace {

enum class Entry { Guess, Secret };

struct TypedCase {
    const char* name;
    Entry entry;
    std::int32_t length;
    bool repeats;
    std::u16string_view text;
    bool accepted;
    const char* digits;  // the pattern read, when accepted
};

class TypedInputTest : public ::testing::TestWithParam<TypedCase> {};

// Accepted text gives its digits; the slots behind the length keep what they
// held, whatever the outcome.
TEST_P(TypedInputTest, AcceptsExactlyTheValidEntries) {
    const TypedCase& c = GetParam();
    TEngineSetup setup(c.length, c.repeats);
    TPattern pattern;
    pattern.fill(7);
    const bool accepted = c.entry == Entry::Guess ? ReadTypedGuess(setup.Engine, c.text, pattern)
                                                  : ReadSecretEntry(setup.Engine, c.text, pattern);
    ASSERT_EQ(accepted, c.accepted);
    if (accepted) {
        EXPECT_EQ(setup.Engine.PatternToText(pattern), c.digits);
    }
    for (std::int32_t slot = c.length; slot < MaxPatternLength; ++slot) {
        EXPECT_EQ(pattern[slot], 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TypedInputTest,
    ::testing::Values(
        TypedCase{"GuessPlain", Entry::Guess, 4, true, u"0042", true, "0042"},
        TypedCase{"GuessBlanksAndControlsStripped", Entry::Guess, 4, true, u" \t\u00011234\r\n ",
                  true, "1234"},
        TypedCase{"GuessTooShort", Entry::Guess, 4, true, u"123", false, ""},
        TypedCase{"GuessTooLong", Entry::Guess, 4, true, u"12345", false, ""},
        TypedCase{"GuessInnerBlank", Entry::Guess, 4, true, u"12 34", false, ""},
        TypedCase{"GuessLetter", Entry::Guess, 4, true, u"12a4", false, ""},
        TypedCase{"GuessNoBreakSpaceKept", Entry::Guess, 4, true, u"\u00a01234", false, ""},
        TypedCase{"GuessFullWidthDigits", Entry::Guess, 4, true, u"\uff11\uff12\uff13\uff14", false,
                  ""},
        TypedCase{"GuessRepeatAllowed", Entry::Guess, 4, true, u"1123", true, "1123"},
        TypedCase{"GuessRepeatRefused", Entry::Guess, 4, false, u"1123", false, ""},
        TypedCase{"GuessThreeDigits", Entry::Guess, 3, false, u" 012 ", true, "012"},
        TypedCase{"GuessSixDigits", Entry::Guess, 6, false, u"987654", true, "987654"},
        TypedCase{"SecretPlain", Entry::Secret, 4, true, u"0071", true, "0071"},
        TypedCase{"SecretTailIgnored", Entry::Secret, 4, false, u"1234x 9", true, "1234"},
        TypedCase{"SecretTooShort", Entry::Secret, 4, true, u"123", false, ""},
        TypedCase{"SecretLeadingBlank", Entry::Secret, 4, true, u" 1234", false, ""},
        TypedCase{"SecretLetter", Entry::Secret, 4, true, u"12a4", false, ""},
        TypedCase{"SecretFullWidthDigit", Entry::Secret, 3, true, u"1\uff122", false, ""},
        TypedCase{"SecretRepeatAllowed", Entry::Secret, 5, true, u"11111", true, "11111"},
        TypedCase{"SecretRepeatRefused", Entry::Secret, 5, false, u"12341", false, ""},
        TypedCase{"SecretSixDigits", Entry::Secret, 6, false, u"502918", true, "502918"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused secret with a non-digit among its first characters leaves the
// pattern as it was, so the dialog's proposal is not half overwritten.
TEST(SecretEntry, NonDigitLeavesThePatternAlone) {
    TEngineSetup setup(4);
    TPattern pattern = ToPattern(setup.Engine, "5678");
    EXPECT_FALSE(ReadSecretEntry(setup.Engine, u"12x4", pattern));
    EXPECT_EQ(setup.Engine.PatternToText(pattern), "5678");
}

TEST(FindCandidate, GivesTheTableIndex) {
    TEngineSetup withRepeats(4, true);
    EXPECT_EQ(FindCandidate(withRepeats.Engine, ToPattern(withRepeats.Engine, "0042")), 42);
    TEngineSetup withoutRepeats(4, false);
    EXPECT_EQ(FindCandidate(withoutRepeats.Engine, ToPattern(withoutRepeats.Engine, "0123")), 0);
    EXPECT_EQ(FindCandidate(withoutRepeats.Engine, ToPattern(withoutRepeats.Engine, "9876")), 5039);
}

// Repeats allowed during a game whose table holds none: the guess passes the
// rules of this moment but is missing from the table.
TEST(FindCandidate, MissesAGuessTheTableWasNotBuiltFor) {
    TEngineSetup setup(4, false);
    setup.Host.Repeats = true;
    TPattern guess{};
    ASSERT_TRUE(ReadTypedGuess(setup.Engine, u"1123", guess));
    EXPECT_EQ(FindCandidate(setup.Engine, guess), -1);
}

}  // namespace
}  // namespace zembra::test
