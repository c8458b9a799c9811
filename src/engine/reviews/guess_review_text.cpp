/*
 * Turns the finished analysis of each guess into English, once as separate lines for a single row
 * and once as one long line per guess with a summary for the log. The counts, largest groups and
 * reference guesses come ready in TGuessAnalysis; the code here mostly compares them to choose the
 * wording. Both forms share the helpers that name the contradicting row and recognise the solving
 * guess, and both end with the lines on perfect play. Analyses and rows are paired by index, so
 * analyses[k] must belong to rows[k].
 */
#include "reviews/guess_review_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "reviews/perfect_rating_text.h"
#include "reviews/review_words.h"

namespace zembra {

namespace {

// Why the guess could not have been the pattern: the earlier row that would
// have scored otherwise, with its score as it was.
std::string Contradiction(const TGuessAnalysis& a, std::span<const TReviewRow> rows) {
    // ContradictedBy is a row number counted from 1. Zero, a negative number or one past the last
    // row gives an empty text, and both callers then leave the reason out. The sign is tested
    // first, so that a negative number is not cast to a huge index.
    if (a.ContradictedBy <= 0 || static_cast<std::size_t>(a.ContradictedBy) > rows.size()) {
        return {};
    }
    const TReviewRow& row = rows[static_cast<std::size_t>(a.ContradictedBy - 1)];
    return "row " + std::to_string(a.ContradictedBy) + " would have scored " +
           ShortScoreText(a.WouldBulls, a.WouldCows) + ", not " +
           ShortScoreText(row.Bulls, row.Cows);
}

// Whether the row's guess solved the game: scored all bulls, with only the
// pattern itself left.
bool Solved(const TGuessAnalysis& a, const TReviewRow& row, std::int32_t length) {
    // Both tests are needed: all bulls with any other After is worded as an ordinary count of what
    // the score left.
    return row.Bulls == length && a.After == 1;
}

// The line of the strongest guess, beside the row's own guess.
std::string StrongestLine(const TGuessAnalysis& a, const TPattern& guess, std::int32_t length) {
    const std::string most = std::to_string(a.StrongestLargest);
    // Identity comes before the tie below, because the strongest guess also ties with itself and
    // would be called as strong as itself.
    if (a.Strongest == guess) return "It was the strongest guess: any score leaves at most " + most;
    // A smaller largest group means a stronger guess. Against a StrongestLargest of 12, a guess
    // with 12 ties here, one with 10 takes the next branch, and one with 15 falls through to the
    // last sentence.
    if (a.Largest == a.StrongestLargest) {
        return "It was as strong as the strongest guess: any score leaves at most " + most +
               " (as with " + DigitsText(a.Strongest, length) + ")";
    }
    // A guess that splits better than the strongest level's choice is never
    // told that the choice was stronger.
    if (a.Largest < a.StrongestLargest) {
        return "It split them better than the strongest level's guess " +
               DigitsText(a.Strongest, length) + ", whose worst score leaves at most " + most;
    }
    return "The strongest guess was " + DigitsText(a.Strongest, length) +
           ": any score of it leaves at most " + most;
}

// The line of the best guess of all patterns, beside the row's own guess
// and the strongest guess.
std::string BestOfTableLine(const TGuessAnalysis& a, const TPattern& guess, std::int32_t length) {
    // Equal counts as "none stronger": with 12 on both sides the whole table offers no gain. Past
    // this test BestLargest is strictly the smaller, so the sentences below can name a real
    // improvement.
    if (a.BestLargest >= a.StrongestLargest)
        return "No guess of all patterns was stronger than the strongest guess";
    const std::string most = std::to_string(a.BestLargest);
    if (a.Best == guess)
        return "It was the best guess of all patterns: any score leaves at most " + most;
    // The tie is reached only by a guess other than Best, so the pattern in brackets is a
    // different one from the row's own.
    if (a.Largest == a.BestLargest) {
        return "It was as strong as the best guess of all patterns: any score leaves at most " +
               most + " (as with " + DigitsText(a.Best, length) + ")";
    }
    // A guess drawn from all patterns may split well and still contradict an earlier score. The
    // inserted words say so, lest the reader take it for a possible answer.
    return "The best guess of all patterns was " + DigitsText(a.Best, length) +
           (a.BestPossible ? "" : ", though it could not have been the pattern") +
           ": any score of it leaves at most " + most;
}

// How far the guess's largest group exceeds the strongest guess's; 0 where
// there is no strongest guess.
std::int32_t Excess(const TGuessAnalysis& a) {
    // Above 0 the guess was weaker, below 0 it split better: 15 against 12 gives 3, 10 against 12
    // gives -2. The log's summary picks out only values above 0.
    return a.HasStrongest ? a.Largest - a.StrongestLargest : 0;
}

}  // namespace

std::vector<std::string> GuessReviewLines(const TGuessAnalysis& a, std::span<const TReviewRow> rows,
                                          std::size_t k, std::int32_t length) {
    // A k past the last row still yields lines, since most of them need only the analysis. The
    // guess is then a default pattern, and the score line below repeats the range check before it
    // reads rows[k].
    const TPattern guess = k < rows.size() ? rows[k].Guess : TPattern{};
    std::vector<std::string> lines;
    lines.push_back(CountText(a.Before, "pattern was", "patterns were") +
                    " possible before this guess");
    lines.push_back("Its scores split them into " + CountText(a.Groups, "group", "groups") +
                    ", the largest of " + std::to_string(a.Largest));
    lines.push_back(k < rows.size() && Solved(a, rows[k], length)
                        ? std::string("It was the pattern")
                        : "Its score left " + CountText(a.After, "pattern", "patterns"));
    if (a.Possible) {
        lines.push_back("It could have been the pattern");
    } else {
        const std::string why = Contradiction(a, rows);
        // The sentence stands by itself when no contradicting row can be named.
        lines.push_back("It could not have been the pattern" +
                        (why.empty() ? std::string() : ": if it were, " + why));
    }
    if (a.HasStrongest) lines.push_back(StrongestLine(a, guess, length));
    if (a.HasBestOfTable) lines.push_back(BestOfTableLine(a, guess, length));
    // An unrated row returns no lines here, so its review simply ends earlier. The strings are
    // moved out of a temporary vector that lives until the loop ends.
    for (std::string& line : PerfectRatingLines(a.Perfect, length))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> GuessReviewLogLines(std::span<const TGuessAnalysis> analyses,
                                             std::span<const TReviewRow> rows,
                                             std::int32_t length) {
    std::vector<std::string> lines;
    // The shorter of the two lists sets the range, so both can be indexed by k; surplus entries on
    // either side are ignored.
    const std::size_t count = std::min(analyses.size(), rows.size());
    std::int32_t possible = 0;
    // The value count stands for "no guess fell short yet", as it is no valid index.
    std::size_t worst = count;
    bool anyStrongest = false;
    for (std::size_t k = 0; k < count; ++k) {
        const TGuessAnalysis& a = analyses[k];
        std::string line =
            "Review of guess " + std::to_string(k + 1) + ", " + DigitsText(rows[k].Guess, length) +
            ": " + std::to_string(a.Before) + " possible, " +
            CountText(a.Groups, "group", "groups") + ", largest " + std::to_string(a.Largest) +
            (Solved(a, rows[k], length) ? ", was the pattern; "
                                        : ", left " + std::to_string(a.After) + "; ");
        if (a.Possible) {
            line += "could have been the pattern";
        } else {
            line += "could not have been the pattern";
            const std::string why = Contradiction(a, rows);
            if (!why.empty()) line += " (" + why + ")";
        }
        if (a.HasStrongest) {
            line += "; strongest " + DigitsText(a.Strongest, length) + ", at most " +
                    std::to_string(a.StrongestLargest);
        }
        if (a.HasBestOfTable) {
            // The same test as in BestOfTableLine, so that the log and the row's own lines agree
            // on whether a stronger guess existed.
            line += a.BestLargest >= a.StrongestLargest
                        ? std::string("; no guess of all patterns stronger")
                        : "; best of all patterns " + DigitsText(a.Best, length) +
                              (a.BestPossible ? "" : " (could not have been the pattern)") +
                              ", at most " + std::to_string(a.BestLargest);
        }
        lines.push_back(line);
        possible += a.Possible ? 1 : 0;
        anyStrongest = anyStrongest || a.HasStrongest;
        // The test for count must come first, since analyses[count] does not exist. The strict
        // comparison keeps the earliest row of a tie: excesses of 3, 5 and 5 end with worst at 1,
        // told as guess 2.
        if (Excess(a) > 0 && (worst == count || Excess(a) > Excess(analyses[worst]))) worst = k;
    }
    // The summary is added even for an empty game, as "Review: 0 of 0 guesses could have been the
    // pattern".
    std::string summary = "Review: " + std::to_string(possible) + " of " +
                          CountText(static_cast<std::int64_t>(count), "guess", "guesses") +
                          " could have been the pattern";
    // Only a row with HasStrongest can have an excess above 0, so Strongest and StrongestLargest
    // are filled in for this one.
    if (worst < count) {
        const TGuessAnalysis& a = analyses[worst];
        summary += "; guess " + std::to_string(worst + 1) +
                   " fell furthest short of the strongest guess: its worst score could leave up "
                   "to " +
                   CountText(a.Largest, "pattern", "patterns") + ", where the worst score of " +
                   DigitsText(a.Strongest, length) + " leaves at most " +
                   std::to_string(a.StrongestLargest);
    } else if (anyStrongest) {
        // Said only if at least one row had a strongest guess to compare with; otherwise the
        // summary stays silent on the matter.
        summary += "; no guess fell short of the strongest guess";
    }
    lines.push_back(summary);
    // The ratings are copied in row order and without gaps, unrated ones included, because
    // PerfectRatingLogLines pairs them with rows by index and numbers the guesses from it.
    std::vector<TPerfectRating> ratings;
    for (std::size_t k = 0; k < count; ++k) ratings.push_back(analyses[k].Perfect);
    for (std::string& line : PerfectRatingLogLines(ratings, rows, length))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace zembra
