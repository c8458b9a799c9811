// Patterns, their text, validity and scoring, and the length settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "fake_host.h"
#include "reference_score.h"

namespace zembra::test {
namespace {

// ---- Scores ----

struct ScoreCase {
    const char* name;
    // Its number of characters sets the engine's length in the test, so pattern and candidate must
    // be equally long; the candidate must also be an entry of that length's table.
    const char* pattern;
    const char* candidate;
    std::int32_t bulls;
    std::int32_t cows;
};

class ScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// The row names the candidate by table index and ScorePattern writes the counts into it. Both
// counts start at -1, which no case expects, so a count left unwritten fails the test.
TEST_P(ScoreTest, GivesBullsAndCows) {
    const ScoreCase& c = GetParam();
    TEngineSetup setup(static_cast<std::int32_t>(std::string(c.pattern).size()));
    TGuessRow row{IndexOf(setup.Engine, c.candidate), -1, -1};
    setup.Engine.ScorePattern(ToPattern(setup.Engine, c.pattern), row);
    EXPECT_EQ(row.Bulls, c.bulls);
    EXPECT_EQ(row.Cows, c.cows);
}

// 1122 against 2211 has no digit in place, but shares two 1s and two 2s: 0 bulls and 4 - 0 = 4
// cows. 1111 against 1123 shares the smaller count of 1s, which is 2, and both stand in place, so
// 2 bulls leave no cow.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScoreTest,
    ::testing::Values(ScoreCase{"TwoSwapped", "1234", "1243", 2, 2},
                      ScoreCase{"PairsCrossed", "1122", "2211", 0, 4},
                      ScoreCase{"RepeatedGuessPairsOnce", "1111", "1123", 2, 0},
                      ScoreCase{"NothingCommon", "1234", "5678", 0, 0},
                      ScoreCase{"Itself", "4711", "4711", 4, 0},
                      ScoreCase{"RepeatedCandidatePairsOnce", "1234", "1111", 1, 0},
                      ScoreCase{"LeadingZeros", "0012", "1200", 0, 4},
                      ScoreCase{"ThreeDigits", "123", "312", 0, 3},
                      ScoreCase{"FiveDigits", "12345", "12354", 3, 2},
                      ScoreCase{"SixDigitsItself", "987654", "987654", 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pair of 3-digit patterns: the score is the reference score (bulls by
// position; bulls + cows the number of common digits, per digit value the
// smaller count), it is symmetric, and full bulls means equal patterns.
TEST(ScoreProperties, HoldForEveryPairOfThreeDigitPatterns) {
    TEngineSetup setup(3);
    const TGameEngine& e = setup.Engine;
    // Both loops run over the whole table, 1000 * 1000 pairs, so a pair is met in both orders and
    // a pattern also meets itself. The ASSERT forms stop at the first bad pair instead of printing
    // up to a million failures.
    for (std::int32_t a = 0; a < e.TableSize; ++a) {
        const TPattern& pa = e.Candidates[a].Digits;
        for (std::int32_t b = 0; b < e.TableSize; ++b) {
            const TPattern& pb = e.Candidates[b].Digits;
            // The two rows swap the roles: ab scores pattern a against table entry b, ba scores
            // pattern b against table entry a.
            TGuessRow ab{b, -1, -1};
            TGuessRow ba{a, -1, -1};
            e.ScorePattern(pa, ab);
            e.ScorePattern(pb, ba);
            const TScore reference = ReferenceScore(pa, pb, 3);
            ASSERT_EQ(ab.Bulls, ba.Bulls) << a << " " << b;
            ASSERT_EQ(ab.Cows, ba.Cows) << a << " " << b;
            ASSERT_EQ(ab.Bulls, reference.Bulls) << a << " " << b;
            ASSERT_EQ(ab.Cows, reference.Cows) << a << " " << b;
            // This compares indices, not digits, so it also needs the table to hold no pattern
            // twice: a duplicate would score 3 bulls with a != b.
            ASSERT_EQ(ab.Bulls == 3, a == b) << a << " " << b;
        }
    }
}

// ---- Text ----

TEST(PatternText, WritesLeadingZeros) {
    TEngineSetup setup(4);
    // The 9s stand behind the length of 4 and must not reach the text.
    EXPECT_EQ(setup.Engine.PatternToText(TPattern{0, 0, 7, 1, 9, 9}), "0071");
}

TEST(PatternText, ReadsDigitsAndKeepsSlotsBehindTheLength) {
    TEngineSetup setup(4);
    // The last two slots differ from every digit of the text, so a write behind the length would
    // show.
    TPattern pattern{9, 9, 9, 9, 5, 6};
    setup.Engine.TextToPattern(std::u16string_view(u"0420"), pattern);
    EXPECT_EQ(pattern, (TPattern{0, 4, 2, 0, 5, 6}));
    setup.Engine.TextToPattern(std::string_view("0420"), pattern);
    EXPECT_EQ(pattern, (TPattern{0, 4, 2, 0, 5, 6}));
}

class WrongLengthTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(WrongLengthTest, ZeroesTheFirstSlots) {
    TEngineSetup setup(4);
    // The 9s make the zeroing visible: the first four slots must change, while 5 and 6 behind the
    // length must stay.
    TPattern pattern{9, 9, 9, 9, 5, 6};
    setup.Engine.TextToPattern(std::u16string_view(GetParam()), pattern);
    EXPECT_EQ(pattern, (TPattern{0, 0, 0, 0, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(Texts, WrongLengthTest,
                         ::testing::Values(u"12345", u"123", u"", u"12 34"));

// The UTF-8 text is written as two literals because a hex escape takes in every hex digit after
// it: with the 2 directly behind A0 it would read as one larger number.
TEST(PatternText, CountsCodeUnits) {
    TEngineSetup setup(4);
    TPattern pattern{};
    // U+0660 is two UTF-8 code units: four in all, so the slots are filled.
    setup.Engine.TextToPattern(std::string_view("1\xD9\xA0"
                                                "2"),
                               pattern);
    // The digits land in slots 0 and 3, so the two bytes between them took one slot each.
    EXPECT_EQ(pattern[0], 1);
    EXPECT_EQ(pattern[3], 2);
    EXPECT_FALSE(setup.Engine.IsValidPattern(pattern));
    // U+1D7CE (a mathematical digit) is two UTF-16 code units.
    setup.Engine.TextToPattern(std::u16string_view(u"12\U0001D7CE"), pattern);
    // The text has three characters but 2 + 2 = 4 code units. Counted by characters, it would be a
    // wrong length and give zeroed slots.
    EXPECT_FALSE(setup.Engine.IsValidPattern(pattern));
}

// A typed character other than an ASCII digit never gives a valid pattern.
class NonDigitTest : public ::testing::TestWithParam<char16_t> {};

TEST_P(NonDigitTest, IsInvalidAtBothRepeatSettings) {
    TEngineSetup setup(4);
    std::u16string text = u"1204";
    // The other three digits are distinct, so the replaced unit alone must make the pattern
    // invalid, even where repeats are barred.
    text[2] = GetParam();
    TPattern pattern{};
    setup.Engine.TextToPattern(text, pattern);
    setup.Host.Repeats = true;
    EXPECT_FALSE(setup.Engine.IsValidPattern(pattern));
    setup.Host.Repeats = false;
    EXPECT_FALSE(setup.Engine.IsValidPattern(pattern));
}

// The slash and the colon are the direct neighbours of 0 and 9 in ASCII and catch a range check
// that is off by one.
std::vector<char16_t> NonDigits() {
    std::vector<char16_t> units = {u' ',  u'/',    u':',    u'A',   u'a',
                                   u'\0', u'\x7F', u'\xFF', 0x0660, 0x0669};
    for (char16_t u = 0xFF10; u <= 0xFF19; ++u) units.push_back(u);  // full-width digits
    // 304 - 48 = 256, which a byte keeps as 0, and 313 - 48 = 265, which it keeps as 9. Such a
    // unit passes for a digit unless it is checked before it is narrowed.
    for (char16_t u = 304; u <= 313; ++u) units.push_back(u);        // wrap to 0..9 in a byte
    units.push_back(0xD835);                                         // a lone high surrogate
    return units;
}

INSTANTIATE_TEST_SUITE_P(CodeUnits, NonDigitTest, ::testing::ValuesIn(NonDigits()),
                         [](const auto& info) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the unit appears as its decimal number: a space gives U32.
                             std::string name = "U";
                             name += std::to_string(info.param);
                             return name;
                         });

// ---- Validity ----

struct ValidityCase {
    const char* name;
    std::int32_t length;
    // Slots from the length on play no part in validity, whatever they hold.
    TPattern pattern;
    bool withRepeats;
    bool withoutRepeats;
};

class ValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ValidityTest, FollowsTheRepeatRule) {
    const ValidityCase& c = GetParam();
    TEngineSetup setup(c.length);
    // The setting is changed on the host between the two checks of one engine, so IsValidPattern
    // has to follow the host's current setting, not the one at construction.
    setup.Host.Repeats = true;
    EXPECT_EQ(setup.Engine.IsValidPattern(c.pattern), c.withRepeats);
    setup.Host.Repeats = false;
    EXPECT_EQ(setup.Engine.IsValidPattern(c.pattern), c.withoutRepeats);
}

// SixLastRepeats has its two 9s in the first and last slots, so comparing neighbours would miss
// them. SlotTen holds the smallest value that is no digit and fails under both settings.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ValidityTest,
    ::testing::Values(ValidityCase{"Repeated", 4, {1, 1, 2, 3, 0, 0}, true, false},
                      ValidityCase{"Distinct", 4, {0, 1, 2, 3, 0, 0}, true, true},
                      ValidityCase{"RepeatBehindLength", 3, {1, 2, 3, 1, 1, 1}, true, true},
                      ValidityCase{"NonDigitBehindLength", 3, {1, 2, 3, 255, 10, 200}, true, true},
                      ValidityCase{"SlotTen", 4, {1, 2, 10, 3, 0, 0}, false, false},
                      ValidityCase{"SixDistinct", 6, {9, 8, 7, 6, 5, 4}, true, true},
                      ValidityCase{"SixLastRepeats", 6, {9, 8, 7, 6, 5, 9}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Random patterns ----

class RandomPatternTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(RandomPatternTest, WithoutRepeatsHasDistinctDigitsAndZeroTail) {
    TEngineSetup setup(GetParam(), false);
    RandSeed(7);
    for (int draw = 0; draw < 500; ++draw) {
        TPattern pattern;
        // Filled with 7s first, so the zeros expected behind the length must come from
        // MakeRandomPattern itself.
        pattern.fill(7);
        setup.Engine.MakeRandomPattern(pattern);
        std::array<int, 10> counts{};
        for (int s = 0; s < GetParam(); ++s) {
            // This check comes first because the digit then indexes the ten counters; a count of 2
            // means a repeated digit.
            ASSERT_LE(pattern[s], 9);
            ASSERT_EQ(++counts[pattern[s]], 1);
        }
        for (int s = GetParam(); s < MaxPatternLength; ++s) ASSERT_EQ(pattern[s], 0);
    }
}

TEST_P(RandomPatternTest, WithRepeatsReachesRepeatedDigits) {
    TEngineSetup setup(GetParam(), true);
    RandSeed(7);
    bool sawRepeat = false;
    for (int draw = 0; draw < 500; ++draw) {
        TPattern pattern;
        setup.Engine.MakeRandomPattern(pattern);
        ASSERT_TRUE(setup.Engine.IsValidPattern(pattern));
        // With repeats barred for a moment, a pattern that was just found valid can fail only by a
        // repeated digit. The setting must be back before the next round, whose first check needs
        // repeats allowed.
        setup.Host.Repeats = false;
        sawRepeat = sawRepeat || !setup.Engine.IsValidPattern(pattern);
        setup.Host.Repeats = true;
    }
    // At length 3, 10 * 9 * 8 = 720 of 1000 patterns are distinct, so 500 even draws without a
    // repeat are practically impossible; the fixed seed keeps the outcome the same from run to
    // run.
    EXPECT_TRUE(sawRepeat);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RandomPatternTest, ::testing::Values(3, 4, 5, 6));

// ---- Length settings ----

struct LengthCase {
    std::int32_t length;
    std::int32_t candidateCount;
    std::int32_t maxGuesses;
};

class LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTest, SetsCountsAndResizesTheTable) {
    const LengthCase& c = GetParam();
    // The engine is built directly on a host, without TEngineSetup, so that its default length can
    // be seen before ApplyPatternLength changes it.
    TFakeHost host;
    TGameEngine engine(host);
    EXPECT_EQ(engine.Candidates.size(), 10000u);  // the default length, 4
    engine.ApplyPatternLength(c.length);
    EXPECT_EQ(engine.PatternLength, c.length);
    EXPECT_EQ(engine.DigitCount, 10);
    EXPECT_EQ(engine.CandidateCount, c.candidateCount);
    EXPECT_EQ(engine.MaxGuesses, c.maxGuesses);
    EXPECT_EQ(engine.Candidates.size(), static_cast<std::size_t>(c.candidateCount));
}

// The table has 10 to the power of the length entries, repeats included, and the guess limit grows
// by 4 per digit: 4 * (3 - 1) = 8 up to 4 * (6 - 1) = 20. Length 4 applies the default again and
// must leave 10000 entries.
INSTANTIATE_TEST_SUITE_P(Lengths, LengthTest,
                         ::testing::Values(LengthCase{3, 1000, 8}, LengthCase{4, 10000, 12},
                                           LengthCase{5, 100000, 16}, LengthCase{6, 1000000, 20}),
                         [](const auto& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

}  // namespace
}  // namespace zembra::test
