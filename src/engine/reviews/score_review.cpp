// The review of the user's scores: for every row, the table patterns that
// agree with all other rows, found from one marking pass over the table and
// prefix and suffix intersections of the rows' marks.

#include "reviews/score_review.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "core/guess_plan.h"
#include "core/pattern_length.h"
#include "core/scoring.h"
#include "reviews/review_words.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

using TWord = std::uint64_t;
constexpr std::size_t WordBits = 64;
// Entries laid out in byte planes at a time: small enough that the planes
// stay in the first-level cache while every row is marked on them.
constexpr std::size_t ChunkEntries = 1024;
constexpr std::size_t ChunkBlocks = ChunkEntries / LaneCount;
constexpr std::size_t ChunkWords = ChunkEntries / WordBits;
// The last chunk is padded with entries of PaddingDigit; padding bits are
// never counted: every intersection starts from the mask of the real
// entries.

// A row as the marking pass uses it: its guess's plan, and the bulls and
// common digits it asks for.
struct TRowPlan {
    TGuessPlan Guess;
    std::uint8_t Bulls = 0;
    std::uint8_t Common = 0;
    bool Possible = false;  // the score is within what some pattern could give
};

TRowPlan MakePlan(const TReviewRow& row, std::int32_t length) {
    TRowPlan plan;
    plan.Guess = TGuessPlan(row.Guess, length);
    const bool digits = std::all_of(row.Guess.begin(), row.Guess.begin() + length,
                                    [](std::uint8_t digit) { return digit < DigitValues; });
    // Wide sums: a typed score may be any number.
    const std::int64_t common = std::int64_t{row.Bulls} + row.Cows;
    plan.Possible = digits && row.Bulls >= 0 && row.Cows >= 0 && common <= length;
    if (plan.Possible) {
        plan.Bulls = static_cast<std::uint8_t>(row.Bulls);
        plan.Common = static_cast<std::uint8_t>(common);
    }
    return plan;
}

// Byte planes of one chunk of the table: the digit in each slot, and how
// often each digit value occurs.
struct TChunk {
    alignas(LaneCount) std::uint8_t Digits[MaxPatternLength][ChunkEntries];
    alignas(LaneCount) std::uint8_t Counts[DigitValues][ChunkEntries];
};

#define ZEMBRA_VECTOR_KERNEL "reviews/score_marks_code.inc"
#include "simd/each_vector_unit.inc"

// The scores that the entries of a & b give `guess`, tallied by
// bulls * ScoreStride + cows.
template <int Length>
void TallyScores(std::span<const TCandidate> table, const TPattern& guess, const TWord* a,
                 const TWord* b, std::size_t words, TScoreTally& tally) {
    const TScoreCode code = EncodeScore<Length>(guess);
    for (std::size_t w = 0; w < words; ++w) {
        for (TWord bits = a[w] & b[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * WordBits + static_cast<std::size_t>(std::countr_zero(bits));
            const TScoreCode entry = EncodeScore<Length>(table[i].Digits);
            ++tally[ScoreKeyOf<Length>(code, entry)];
        }
    }
}

std::vector<TScoreAlternative> Alternatives(std::span<const TCandidate> table, std::int32_t length,
                                            const TPattern& guess, const TWord* a, const TWord* b,
                                            std::size_t words) {
    TScoreTally tally{};
    WithPatternLength(length, [&](auto constant) {
        TallyScores<decltype(constant)::value>(table, guess, a, b, words, tally);
    });
    std::vector<TScoreAlternative> alternatives;
    for (std::int32_t bulls = 0; bulls <= length; ++bulls) {
        for (std::int32_t cows = 0; bulls + cows <= length; ++cows) {
            const std::int32_t fits = tally[ScoreKey(bulls, cows)];
            if (fits > 0) alternatives.push_back({bulls, cows, fits});
        }
    }
    return alternatives;
}

// Every row's agreeing entries as bit sets of `Words` words each, and their
// suffix intersections.
struct TRowMarks {
    std::size_t Rows = 0;
    std::size_t Words = 0;
    // Row r's agreeing entries at Marks[r * Words ...].
    std::vector<TWord> Marks;
    // The entries agreeing with rows r to Rows - 1 at Suffix[r * Words ...];
    // block Rows is every real entry.
    std::vector<TWord> Suffix;

    const TWord* Row(std::size_t r) const { return &Marks[r * Words]; }
    const TWord* From(std::size_t r) const { return &Suffix[r * Words]; }
    const TWord* All() const { return From(Rows); }
};

// The one marking pass over the table, then the suffix intersections.
TRowMarks MarkRows(std::span<const TCandidate> table, std::int32_t length,
                   std::span<const TReviewRow> rows) {
    TRowMarks marks;
    marks.Rows = rows.size();
    // At least one chunk, so that every bit set has its words.
    const std::size_t chunks =
        std::max<std::size_t>(1, (table.size() + ChunkEntries - 1) / ChunkEntries);
    const std::size_t words = marks.Words = chunks * ChunkWords;
    const std::size_t n = marks.Rows;

    std::vector<TRowPlan> plans;
    plans.reserve(n);
    for (const TReviewRow& row : rows) plans.push_back(MakePlan(row, length));
    marks.Marks.resize(n * words);
    ZEMBRA_VECTOR_CALL(MarkAgreement, table, length, plans, words, marks.Marks.data());
    marks.Suffix.assign((n + 1) * words, 0);
    TWord* all = &marks.Suffix[n * words];
    std::fill(all, all + table.size() / WordBits, ~TWord{0});
    if (table.size() % WordBits != 0) {
        all[table.size() / WordBits] = (TWord{1} << (table.size() % WordBits)) - 1;
    }
    for (std::size_t r = n; r-- > 0;) {
        std::copy_n(&marks.Suffix[(r + 1) * words], words, &marks.Suffix[r * words]);
        ZEMBRA_VECTOR_CALL(Intersect, &marks.Suffix[r * words], marks.Row(r), words);
    }
    return marks;
}

// For each row, the entries that agree with every other row; and, when no
// entry agrees with every row, the rows that alone explain it, with their
// alternative scores.
void ReviewSingleRows(std::span<const TCandidate> table, std::int32_t length,
                      std::span<const TReviewRow> rows, const TRowMarks& marks,
                      TScoreReview& review) {
    const std::size_t words = marks.Words;
    review.FitsWithout.resize(marks.Rows);
    // prefix: entries agreeing with rows 0 to r - 1.
    std::vector<TWord> prefix(marks.All(), marks.All() + words);
    for (std::size_t r = 0; r < marks.Rows; ++r) {
        const TWord* rest = marks.From(r + 1);
        const std::int32_t fits = ZEMBRA_VECTOR_CALL(CountBoth, prefix.data(), rest, words);
        review.FitsWithout[r] = fits;
        if (review.FitAll == 0 && fits > 0) {
            review.Suspects.push_back(
                {static_cast<std::int32_t>(r + 1), fits,
                 Alternatives(table, length, rows[r].Guess, prefix.data(), rest, words)});
        }
        ZEMBRA_VECTOR_CALL(Intersect, prefix.data(), marks.Row(r), words);
    }
}

// The pairs of rows that, both left out, leave some entry: rows r < s, by
// the prefix to r - 1, the rows between and the suffix from s + 1. Once the
// rows up to s - 1 leave nothing, no later s can.
void ReviewRowPairs(const TRowMarks& marks, TScoreReview& review) {
    const std::size_t words = marks.Words;
    const std::size_t n = marks.Rows;
    std::vector<TWord> prefix(marks.All(), marks.All() + words);
    std::vector<TWord> between(words);
    for (std::size_t r = 0; r + 1 < n; ++r) {
        between = prefix;
        for (std::size_t s = r + 1; s < n; ++s) {
            const std::int32_t fits =
                ZEMBRA_VECTOR_CALL(CountBoth, between.data(), marks.From(s + 1), words);
            if (fits > 0) {
                review.Pairs.push_back(
                    {static_cast<std::int32_t>(r + 1), static_cast<std::int32_t>(s + 1), fits});
            }
            if (!ZEMBRA_VECTOR_CALL(Intersect, between.data(), marks.Row(s), words)) break;
        }
        if (!ZEMBRA_VECTOR_CALL(Intersect, prefix.data(), marks.Row(r), words)) break;
    }
}

}  // namespace

TScoreReview ReviewScores(std::span<const TCandidate> table, std::int32_t length,
                          std::span<const TReviewRow> rows) {
    RequirePlayableLength("ReviewScores", length);
    const TRowMarks marks = MarkRows(table, length, rows);
    TScoreReview review;
    review.FitAll = ZEMBRA_VECTOR_CALL(CountBoth, marks.From(0), marks.From(0), marks.Words);
    ReviewSingleRows(table, length, rows, marks, review);
    if (review.FitAll != 0 || !review.Suspects.empty()) return review;
    ReviewRowPairs(marks, review);
    review.ThreeOrMoreWrong = review.Pairs.empty();
    return review;
}

std::string AlternativeLine(const TScoreAlternative& alternative) {
    return "If this score were " + ScoreText(alternative.Bulls, alternative.Cows) + ", " +
           CountText(alternative.Fits, "pattern", "patterns") + " would fit";
}

std::vector<std::string> SuspectLines(const TSuspectRow& suspect) {
    std::vector<std::string> lines;
    for (const TScoreAlternative& alternative : suspect.Alternatives) {
        lines.push_back(AlternativeLine(alternative));
    }
    return lines;
}

std::vector<std::string> ReviewLines(const TScoreReview& review, std::span<const TReviewRow> rows,
                                     std::int32_t length) {
    std::vector<std::string> lines;
    if (review.FitAll != 0) return lines;
    const std::string heading = "Score review: no pattern fits every score; ";
    if (!review.Suspects.empty()) {
        lines.push_back(heading + "one wrong score would explain it");
        for (const TSuspectRow& suspect : review.Suspects) {
            const TReviewRow& row = rows[static_cast<std::size_t>(suspect.Row - 1)];
            lines.push_back("Guess #" + std::to_string(suspect.Row) + " (" +
                            DigitsText(row.Guess, length) + ", scored " +
                            ScoreText(row.Bulls, row.Cows) + ") may be wrong:");
            for (const std::string& line : SuspectLines(suspect)) lines.push_back("  " + line);
        }
    } else if (!review.Pairs.empty()) {
        lines.push_back(heading + "no single wrong score explains it, two would");
        for (const TSuspectPair& pair : review.Pairs) {
            lines.push_back("If guesses #" + std::to_string(pair.First) + " and #" +
                            std::to_string(pair.Second) + " were both scored wrongly, " +
                            CountText(pair.Fits, "pattern", "patterns") + " would fit");
        }
    } else {
        lines.push_back(heading + "three or more scores are wrong");
    }
    return lines;
}

}  // namespace zembra
