// Every build of every vector kernel, the portable one, the AVX2 one and
// (where the processor has it) the AVX-512 one, gives the plain rule's
// answers: the block step's largest counter, the score review and the
// elimination's pass, on lists and runs of the table whose sizes leave a
// partial last block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "fake_host.h"
#include "game/elimination_pass.h"
#include "reviews/score_review.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/guess_symmetry.h"
#include "search/list_patterns.h"
#include "search/shared_best.h"
#include "simd/vector_lanes.h"
#include "vector_unit_limit.h"

namespace zembra::test {
namespace {

struct TUnitCase {
    std::int32_t length;
    bool repeats;
    TVectorUnit unit;
};

std::string UnitCaseName(const ::testing::TestParamInfo<TUnitCase>& info) {
    static constexpr const char* Units[] = {"Portable", "Avx2", "Avx512"};
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct") +
           Units[static_cast<std::size_t>(info.param.unit)];
}

class VectorUnit : public ::testing::TestWithParam<TUnitCase> {
protected:
    VectorUnit() : setup_(GetParam().length, GetParam().repeats, 3), unit_(GetParam().unit) {}

    // A unit the processor lacks runs a lesser build, which its own cases
    // test.
    void SetUp() override {
        if (ActiveVectorUnit() != GetParam().unit) GTEST_SKIP() << "the processor lacks the unit";
    }

    // The build whose answers a case compares with its own.
    TVectorUnit OtherUnit() const {
        return GetParam().unit == TVectorUnit::Portable ? TVectorUnit::Avx512
                                                        : TVectorUnit::Portable;
    }

    TGameEngine& Engine() { return setup_.Engine; }

    // `count` distinct table indices drawn at random.
    std::vector<std::int32_t> RandomList(std::size_t count, std::uint32_t seed) {
        std::vector<std::int32_t> all(static_cast<std::size_t>(Engine().TableSize));
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::int32_t>(i);
        std::mt19937 random(seed);
        std::shuffle(all.begin(), all.end(), random);
        all.resize(std::min(count, all.size()));
        return all;
    }

    // The largest count of one score among the guess's scores against the list.
    std::int32_t PlainLargest(std::int32_t guess, const std::vector<std::int32_t>& list) {
        std::array<std::int32_t, 64> counters{};
        const TPattern& digits = Engine().Candidates[static_cast<std::size_t>(guess)].Digits;
        for (const std::int32_t entry : list) {
            TGuessRow row{entry, -1, -1};
            Engine().ScorePattern(digits, row);
            ++counters[static_cast<std::size_t>(row.Bulls * Engine().PatternLength + row.Cows)];
        }
        return *std::max_element(counters.begin(), counters.end());
    }

    TEngineSetup setup_;
    TVectorUnitLimit unit_;
};

TEST_P(VectorUnit, BlockStepGivesThePlainLargestCounter) {
    // Sizes below a block, one past a block, and past a whole chunk of blocks.
    for (const std::size_t size : {std::size_t{7}, std::size_t{33}, std::size_t{4133}}) {
        const std::vector<std::int32_t> list = RandomList(size, static_cast<std::uint32_t>(size));
        const TCandidatePlanes planes(Engine().Table(), list);
        const TSharedBest never(static_cast<std::uint32_t>(list.size()) + 1);
        // Guesses from the list and, for repeated digits, the table's first
        // entries (000..., 0001...).
        std::vector<std::int32_t> guesses(list.begin(),
                                          list.begin() + std::min<std::size_t>(5, size));
        guesses.push_back(0);
        guesses.push_back(1);
        for (const std::int32_t guess : guesses) {
            const TPattern& digits = Engine().Candidates[static_cast<std::size_t>(guess)].Digits;
            EXPECT_EQ(LargestCounterWithin(planes, digits, never, 0), PlainLargest(guess, list))
                << "size " << size << ", guess " << Engine().PatternToText(digits);
        }
    }
}

// Eleven guesses in one call, scored a group at a time (the last group
// partly filled), guess k at list position k, against a best of the middle
// plain counter at position 3: each gives its plain largest counter where it
// can still win (below the best's counter, or at it from a lower position),
// and -1 where it cannot, as one guess scored alone does.
TEST_P(VectorUnit, BlockStepAbandonsInGroupsExactlyWhereAGuessCannotWin) {
    for (const std::size_t size : {std::size_t{33}, std::size_t{2100}, std::size_t{9000}}) {
        const std::vector<std::int32_t> list = RandomList(size, static_cast<std::uint32_t>(size));
        const TCandidatePlanes planes(Engine().Table(), list);
        std::vector<TPattern> guesses;
        std::vector<std::int32_t> plain;
        constexpr std::size_t GuessCount = 11;
        static_assert(GuessCount > GuessGroup && GuessCount % GuessGroup != 0);
        for (std::size_t k = 0; k < GuessCount; ++k) {
            const std::int32_t guess = list[k * list.size() / GuessCount];
            guesses.push_back(Engine().Candidates[static_cast<std::size_t>(guess)].Digits);
            plain.push_back(PlainLargest(guess, list));
        }
        std::vector<std::int32_t> sorted = plain;
        std::sort(sorted.begin(), sorted.end());
        const std::uint32_t bestAt = 3;
        TSharedBest best(static_cast<std::uint32_t>(list.size()) + 1);
        best.Offer(sorted[sorted.size() / 2], bestAt);
        std::vector<std::uint32_t> positions(guesses.size());
        for (std::size_t k = 0; k < positions.size(); ++k)
            positions[k] = static_cast<std::uint32_t>(k);
        std::vector<std::int32_t> largest(guesses.size(), -2);
        LargestCountersWithin(planes, guesses, positions, best, largest);
        for (std::size_t k = 0; k < guesses.size(); ++k) {
            const auto position = static_cast<std::uint32_t>(k);
            const std::int32_t expected = plain[k] >= best.LimitFor(position) ? -1 : plain[k];
            EXPECT_EQ(largest[k], expected) << list.size() << " candidates, guess " << k;
            EXPECT_EQ(LargestCounterWithin(planes, guesses[k], best, position), expected)
                << list.size() << " candidates, guess " << k;
        }
    }
}

// Lists whose every entry gets the same score: each lane of each block holds
// one key for the whole scan, so its count must survive every step in which
// the step gathers its lane counts (the large lists run to hundreds of
// blocks), and the largest counter is the list's size. With the guess
// itself added, the full score must be counted apart from every other.
TEST_P(VectorUnit, BlockStepCountsListsOfOneScore) {
    const std::int32_t length = Engine().PatternLength;
    const std::vector<std::int32_t> sample = RandomList(40000, 11);
    for (const std::int32_t guess : {std::int32_t{0}, Engine().TableSize / 3}) {
        const TPattern& digits = Engine().Candidates[static_cast<std::size_t>(guess)].Digits;
        std::array<std::vector<std::int32_t>, 64> byScore;
        for (const std::int32_t entry : sample) {
            TGuessRow row{entry, -1, -1};
            Engine().ScorePattern(digits, row);
            byScore[static_cast<std::size_t>(row.Bulls * length + row.Cows)].push_back(entry);
        }
        const auto full = static_cast<std::size_t>(length * length);
        for (std::size_t score = 0; score < byScore.size(); ++score) {
            if (byScore[score].empty() || score == full) continue;
            std::vector<std::int32_t> withGuess = byScore[score];
            withGuess.push_back(guess);
            for (const auto& list : {byScore[score], withGuess}) {
                const TCandidatePlanes planes(Engine().Table(), list);
                const TSharedBest never(static_cast<std::uint32_t>(list.size()) + 1);
                EXPECT_EQ(LargestCounterWithin(planes, digits, never, 0),
                          static_cast<std::int32_t>(byScore[score].size()))
                    << "counter " << score << " of " << list.size() << " entries, guess "
                    << Engine().PatternToText(digits);
            }
        }
    }
}

// The planes laid out piece by piece, in any order, as the threads of a
// choice lay them out, hold the bytes of the whole layout: sizes within one
// piece, of exactly one, and over several with a partial last block.
TEST_P(VectorUnit, PlanesLaidOutInPiecesHoldTheWholeLayout) {
    for (const std::size_t size : {std::size_t{7}, std::size_t{2048}, std::size_t{4133}}) {
        std::vector<std::int32_t> list = RandomList(size, static_cast<std::uint32_t>(size) + 1);
        std::sort(list.begin(), list.end());
        const TListPatterns patterns(Engine().Table(), list);
        ASSERT_TRUE(patterns.InTableOrder());
        const TCandidatePlanes whole(Engine().Table(), list);
        TCandidatePlanes pieces(patterns, TCandidatePlanes::TInPieces{});
        for (std::size_t piece = pieces.Pieces(); piece-- > 0;) pieces.LayOutPiece(patterns, piece);
        ASSERT_EQ(pieces.Padded(), whole.Padded());
        const std::size_t padded = whole.Padded();
        for (int slot = 0; slot < Engine().PatternLength; ++slot) {
            EXPECT_TRUE(std::equal(whole.DigitPlane(slot), whole.DigitPlane(slot) + padded,
                                   pieces.DigitPlane(slot)))
                << list.size() << " candidates, slot " << slot;
        }
        for (int digit = 0; digit < 10; ++digit) {
            EXPECT_TRUE(std::equal(whole.CountPlane(digit), whole.CountPlane(digit) + padded,
                                   pieces.CountPlane(digit)))
                << list.size() << " candidates, digit " << digit;
        }
    }
}

TEST_P(VectorUnit, ScoreReviewGivesThePlainFits) {
    // Rows scored truthfully against one secret, then one of them changed:
    // the review's counts against the plain count of patterns that fit.
    const std::vector<std::int32_t> picks = RandomList(6, 11);
    const TPattern& secret = Engine().Candidates[static_cast<std::size_t>(picks[0])].Digits;
    std::vector<TReviewRow> rows;
    for (std::size_t k = 1; k < picks.size(); ++k) {
        TGuessRow row{picks[k], -1, -1};
        Engine().ScorePattern(secret, row);
        rows.push_back(
            {Engine().Candidates[static_cast<std::size_t>(picks[k])].Digits, row.Bulls, row.Cows});
    }
    rows[2].Cows += rows[2].Bulls + rows[2].Cows < Engine().PatternLength ? 1 : -1;
    const auto fitsWithout = [&](std::size_t left) {
        std::int32_t fits = 0;
        for (std::int32_t i = 0; i < Engine().TableSize; ++i) {
            bool all = true;
            for (std::size_t k = 0; k < rows.size() && all; ++k) {
                if (k == left) continue;
                TGuessRow row{i, -1, -1};
                Engine().ScorePattern(rows[k].Guess, row);
                all = row.Bulls == rows[k].Bulls && row.Cows == rows[k].Cows;
            }
            fits += all ? 1 : 0;
        }
        return fits;
    };
    const TScoreReview review = ReviewScores(
        std::span(Engine().Candidates).first(static_cast<std::size_t>(Engine().TableSize)),
        Engine().PatternLength, rows);
    EXPECT_EQ(review.FitAll, fitsWithout(rows.size()));
    ASSERT_EQ(review.FitsWithout.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(review.FitsWithout[k], fitsWithout(k)) << "row " << k + 1;
}

// The list positions of the first patterns of their classes, by their
// definition: no map of the symmetry, followed by the relabelling of the
// digits within their classes that comes first in table order (in slot
// order, each digit met for the first time becomes the smallest unused digit
// of its class), takes the pattern before itself.
std::vector<std::uint32_t> PlainLeaders(const std::vector<TPattern>& list, int length,
                                        const TListSymmetry& symmetry) {
    std::vector<std::uint32_t> leaders;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const TPattern& pattern = list[k];
        bool first = true;
        for (const TPatternMap& map : symmetry.Maps) {
            std::array<int, 10> label;
            label.fill(-1);
            std::array<int, 10> used{};
            TPattern image{};
            for (int i = 0; i < length; ++i) {
                const int digit = map.DigitMap[pattern[map.SlotOrder[static_cast<std::size_t>(i)]]];
                if (label[static_cast<std::size_t>(digit)] < 0) {
                    const int leader = symmetry.DigitClass[static_cast<std::size_t>(digit)];
                    int member = -1;
                    for (int d = 0, seen = 0; d < 10 && member < 0; ++d) {
                        if (symmetry.DigitClass[static_cast<std::size_t>(d)] == leader &&
                            seen++ == used[static_cast<std::size_t>(leader)])
                            member = d;
                    }
                    ++used[static_cast<std::size_t>(leader)];
                    label[static_cast<std::size_t>(digit)] = member;
                }
                image[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(label[static_cast<std::size_t>(digit)]);
            }
            if (std::lexicographical_compare(image.begin(), image.begin() + length, pattern.begin(),
                                             pattern.begin() + length))
                first = false;
        }
        if (first) leaders.push_back(static_cast<std::uint32_t>(k));
    }
    return leaders;
}

// The symmetry search's map test and the choice of leaders, on lists that a
// scored guess leaves (symmetric, with a partial last block): each build's
// map test against a plain lookup of every image, and the same leaders from
// both builds.
TEST_P(VectorUnit, SymmetryPassesGiveThePlainAnswers) {
    TGameEngine& e = Engine();
    std::mt19937 random(static_cast<std::uint32_t>(e.PatternLength * 7 + GetParam().repeats));
    std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
    // Lists of at most ListLimit patterns: guesses scored against the secret
    // until the list is that short, so that the plain lookup stays cheap.
    constexpr std::size_t ListLimit = 3000;
    int tested = 0;
    for (int round = 0; round < 3; ++round) {
        e.BuildCandidates(e.TableSize);
        const TPattern& secret = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        std::vector<std::int32_t> list;
        for (e.GuessCount = 2; e.GuessCount < 8; ++e.GuessCount) {
            TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
            row = {pick(random), -1, -1};
            e.ScorePattern(secret, row);
            e.EliminateCandidates();
            list.clear();
            for (std::int32_t i = 0; i < e.TableSize; ++i) {
                if (e.Candidates[static_cast<std::size_t>(i)].Eligible != 0) list.push_back(i);
            }
            if (list.size() <= ListLimit) break;
        }
        if (list.size() < 40 || list.size() > ListLimit) continue;
        ++tested;
        const TListPatterns patterns(e.Table(), list);
        ASSERT_TRUE(patterns.InTableOrder());
        TListPatterns::TSlotCounts inSlot{};
        for (const std::int32_t i : list) {
            for (int s = 0; s < e.PatternLength; ++s)
                ++inSlot[static_cast<std::size_t>(s)][e.Candidates[static_cast<std::size_t>(i)]
                                                          .Digits[static_cast<std::size_t>(s)]];
        }
        EXPECT_EQ(patterns.InSlot(), inSlot) << list.size() << " candidates";
        std::set<TPattern> listed;
        for (const std::int32_t i : list)
            listed.insert(e.Candidates[static_cast<std::size_t>(i)].Digits);
        const auto symmetry = FindListSymmetry(patterns);
        // Exchanges of two digits and of two slots, joint ones, and the maps
        // the search kept: some map the list onto itself, most do not.
        std::vector<TPatternMap> maps;
        if (symmetry) maps = symmetry->Maps;
        for (int a = 0; a < 10; ++a) {
            TPatternMap map;
            for (int d = 0; d < 10; ++d)
                map.DigitMap[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(d);
            for (int i = 0; i < MaxPatternLength; ++i)
                map.SlotOrder[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
            std::swap(map.DigitMap[static_cast<std::size_t>(a)],
                      map.DigitMap[static_cast<std::size_t>((a + 3) % 10)]);
            maps.push_back(map);
            std::swap(map.SlotOrder[0],
                      map.SlotOrder[static_cast<std::size_t>(1 + a % (e.PatternLength - 1))]);
            maps.push_back(map);
        }
        for (const TPatternMap& map : maps) {
            bool plain = true;
            for (const TPattern& p : listed) {
                TPattern image{};
                for (int i = 0; i < e.PatternLength; ++i)
                    image[static_cast<std::size_t>(i)] =
                        map.DigitMap[p[map.SlotOrder[static_cast<std::size_t>(i)]]];
                plain = plain && listed.count(image) != 0;
            }
            EXPECT_EQ(patterns.MapsOntoItself(map), plain) << list.size() << " candidates";
        }
        // The leaders of the list's own symmetry and of the one read off the
        // rows (a larger group, where the joint exchanges are many) against
        // their definition.
        std::vector<TPattern> patternsInOrder;
        for (const std::int32_t i : list)
            patternsInOrder.push_back(e.Candidates[static_cast<std::size_t>(i)].Digits);
        std::vector<TFittedGuess> fitted;
        const auto rows = e.ExactRows();
        if (rows) {
            for (const TGuessRow& row : *rows)
                fitted.push_back({e.Table().Digits(row.CandidateIndex), row.Bulls, row.Cows});
        }
        for (const auto& found :
             {symmetry, rows ? FindListSymmetry(patterns, fitted) : std::nullopt}) {
            if (!found) continue;
            const std::vector<std::uint32_t> leaders = ClassLeaders(patterns, *found);
            EXPECT_EQ(leaders, PlainLeaders(patternsInOrder, e.PatternLength, *found))
                << list.size() << " candidates, " << found->Maps.size() << " maps";
            LimitVectorUnit(OtherUnit());
            EXPECT_EQ(ClassLeaders(patterns, *found), leaders) << list.size() << " candidates";
            LimitVectorUnit(GetParam().unit);
        }
    }
    EXPECT_GT(tested, 0);
}

// The leaders of the groups that one row of distinct digits gives (every
// joint rearrangement of the row's slots with its digits, up to 720 maps),
// which strike out most entries only after several maps, so that the
// entries left are laid out anew: against their definition.
TEST_P(VectorUnit, LeadersOfTheRowsGroupsGiveThePlainAnswers) {
    TGameEngine& e = Engine();
    const std::int32_t length = e.PatternLength;
    const std::string guess = std::string("012345").substr(0, static_cast<std::size_t>(length));
    for (const std::array<std::int32_t, 2> score :
         {std::array<std::int32_t, 2>{0, 2}, {1, 1}, {0, length - 1}, {0, length}}) {
        e.BuildCandidates(e.TableSize);
        SetLatestGuess(e, 2, guess, score[0], score[1]);
        e.EliminateCandidates();
        const std::vector<std::int32_t> list = EligibleIndices(e);
        // Few enough for the plain leaders in the sanitizer builds.
        if (list.size() < 3 || list.size() > 12000) continue;
        const TListPatterns patterns(e.Table(), list);
        const std::vector<TFittedGuess> fitted = {
            {e.Table().Digits(IndexOf(e, guess)), score[0], score[1]}};
        const auto symmetry = FindListSymmetry(patterns, fitted);
        ASSERT_TRUE(symmetry.has_value()) << guess << " " << score[0] << " " << score[1];
        std::vector<TPattern> inOrder;
        for (const std::int32_t i : list)
            inOrder.push_back(e.Candidates[static_cast<std::size_t>(i)].Digits);
        EXPECT_EQ(ClassLeaders(patterns, *symmetry), PlainLeaders(inOrder, length, *symmetry))
            << list.size() << " candidates, " << symmetry->Maps.size() << " maps";
    }
}

// The elimination's pass over runs of the table that start anywhere and end
// anywhere (empty, inside the first step, on a step's end, a partial last
// step), with mixed flags (struck out, or eligible with 1 or another value),
// against the plain score: each eligible entry whose bulls and common digits
// fall in the rule's ranges gets 1, every other eligible entry 0; the digits
// stay, and entries behind the steps it reached are left as they were.
TEST_P(VectorUnit, EliminationPassKeepsWhatThePlainScoreKeeps) {
    const TGameEngine& e = Engine();
    const std::int32_t length = e.PatternLength;
    std::mt19937 random(static_cast<std::uint32_t>(length * 13 + GetParam().repeats));
    const auto below = [&](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random);
    };
    constexpr std::array<std::uint8_t, 8> FlagValues{0, 0, 0, 1, 1, 2, 0x80, 0xFF};
    constexpr std::int32_t Step = 32;
    constexpr std::size_t Guard = 40;  // entries behind the run, never to be touched
    for (const std::int32_t size : {0, 1, 31, 32, 33, 95, 96, 97, 700}) {
        const std::int32_t first = below(e.TableSize - size + 1);
        const auto from = e.Candidates.begin() + first;
        std::vector<TCandidate> run(from, from + size + static_cast<std::ptrdiff_t>(Guard));
        for (TCandidate& entry : run) entry.Eligible = FlagValues[random() % FlagValues.size()];
        for (int trial = 0; trial < 8; ++trial) {
            // Entry 0 holds one digit repeated (000...) where repeats are on.
            const std::int32_t guess = trial == 0 ? 0 : below(e.TableSize);
            TPassRule rule;
            rule.Guess = e.Candidates[static_cast<std::size_t>(guess)].Digits;
            rule.Length = length;
            if (trial % 2 == 0 && size > 0) {
                // The exact rule, with the score of an entry of the run.
                TGuessRow row{first + below(size), -1, -1};
                e.ScorePattern(rule.Guess, row);
                rule.Bulls = rule.MostBulls = row.Bulls;
                rule.Common = rule.MostCommon = row.Bulls + row.Cows;
            } else {
                // Ranges, some empty, some open (level 1's "any count").
                rule.Bulls = below(length + 1);
                rule.MostBulls = below(length + 2);
                rule.Common = below(length + 1);
                rule.MostCommon = trial == 3 ? 1000 : below(length + 2);
            }
            std::vector<TCandidate> passed = run;
            const TPassResult result = ApplyRuleToTable(passed.data(), size, rule);
            const std::string what =
                "size " + std::to_string(size) + " from " + std::to_string(first) + ", guess " +
                e.PatternToText(rule.Guess) + ", trial " + std::to_string(trial);
            ASSERT_EQ(result.Reached, size / Step * Step) << what;
            std::int32_t before = 0;
            std::int32_t kept = 0;
            for (std::size_t i = 0; i < passed.size(); ++i) {
                ASSERT_EQ(passed[i].Digits, run[i].Digits) << what << ", entry " << i;
                std::uint8_t flag = run[i].Eligible;
                if (static_cast<std::int32_t>(i) < result.Reached && flag != 0) {
                    TGuessRow row{first + static_cast<std::int32_t>(i), -1, -1};
                    e.ScorePattern(rule.Guess, row);
                    const std::int32_t common = row.Bulls + row.Cows;
                    flag = row.Bulls >= rule.Bulls && row.Bulls <= rule.MostBulls &&
                                   common >= rule.Common && common <= rule.MostCommon
                               ? 1
                               : 0;
                    ++before;
                    kept += flag;
                }
                ASSERT_EQ(passed[i].Eligible, flag) << what << ", entry " << i;
            }
            EXPECT_EQ(result.Before, before) << what;
            EXPECT_EQ(result.Kept, kept) << what;
        }
    }
}

std::vector<TUnitCase> UnitCases() {
    std::vector<TUnitCase> cases;
    for (const TVectorUnit unit : {TVectorUnit::Portable, TVectorUnit::Avx2, TVectorUnit::Avx512}) {
        for (std::int32_t length = 3; length <= 6; ++length) {
            cases.push_back({length, false, unit});
            if (length < 6) cases.push_back({length, true, unit});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Builds, VectorUnit, ::testing::ValuesIn(UnitCases()), UnitCaseName);

}  // namespace
}  // namespace zembra::test
