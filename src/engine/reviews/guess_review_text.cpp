/*
 * Turns finished analyses into sentences, for one row or for the whole game; nothing is scored
 * here. Both forms share the wording of a contradiction, which needs the list of rows because an
 * analysis holds only the number of the earlier row and not the score it was given. The whole-game
 * form also carries a tally and the worst row so far through its loop, and closes with a summary
 * built from them.
 */
#include "reviews/guess_review_text.h"

#include <algorithm>
#include <cstddef>

#include "reviews/review_words.h"

namespace zembra {

namespace {

// Why the guess could not have been the pattern: the earlier row that would
// have scored otherwise, with its score as it was.
std::string Contradiction(const TGuessAnalysis& a, std::span<const TReviewRow> rows) {
    // Empty when no earlier row disagrees or the row number is past the rows given; the callers
    // then leave the reason out. ContradictedBy is 1-based, so 3 reads rows[2].
    if (a.ContradictedBy <= 0 || static_cast<std::size_t>(a.ContradictedBy) > rows.size()) {
        return {};
    }
    const TReviewRow& row = rows[static_cast<std::size_t>(a.ContradictedBy - 1)];
    return "row " + std::to_string(a.ContradictedBy) + " would have scored " +
           ShortScoreText(a.WouldBulls, a.WouldCows) + ", not " +
           ShortScoreText(row.Bulls, row.Cows);
}

// How far the guess's largest group exceeds the strongest guess's; 0 where
// there is no strongest guess.
std::int32_t Excess(const TGuessAnalysis& a) {
    // Can be negative: the strongest guess is picked from the patterns still possible, and a guess
    // outside them may split them better. Largest groups of 12 against 15 give -3.
    return a.HasStrongest ? a.Largest - a.StrongestLargest : 0;
}

}  // namespace

std::vector<std::string> GuessReviewLines(const TGuessAnalysis& a, std::span<const TReviewRow> rows,
                                          std::size_t k, std::int32_t length) {
    const TPattern guess = k < rows.size() ? rows[k].Guess : TPattern{};
    std::vector<std::string> lines;
    lines.push_back(CountText(a.Before, "pattern was", "patterns were") +
                    " possible before this guess");
    lines.push_back("Its scores split them into " + CountText(a.Groups, "group", "groups") +
                    ", the largest of " + std::to_string(a.Largest));
    lines.push_back("Its score left " + CountText(a.After, "pattern", "patterns"));
    if (a.Possible) {
        lines.push_back("It could have been the pattern");
    } else {
        const std::string why = Contradiction(a, rows);
        lines.push_back("It could not have been the pattern" +
                        (why.empty() ? std::string() : ": if it were, " + why));
    }
    if (a.HasStrongest) {
        // Compares the patterns, not the group sizes, so a different guess whose largest group is
        // just as small still gets the strongest one named.
        if (a.Strongest == guess) {
            lines.push_back("It was the strongest guess: any score leaves at most " +
                            std::to_string(a.StrongestLargest));
        } else {
            lines.push_back("The strongest guess was " + DigitsText(a.Strongest, length) +
                            ": any score of it leaves at most " +
                            std::to_string(a.StrongestLargest));
        }
    }
    return lines;
}

std::vector<std::string> GuessReviewLogLines(std::span<const TGuessAnalysis> analyses,
                                             std::span<const TReviewRow> rows,
                                             std::int32_t length) {
    std::vector<std::string> lines;
    const std::size_t count = std::min(analyses.size(), rows.size());
    std::int32_t possible = 0;
    // Equal to count means that no row has been picked yet.
    std::size_t worst = count;
    bool anyStrongest = false;
    for (std::size_t k = 0; k < count; ++k) {
        const TGuessAnalysis& a = analyses[k];
        std::string line = "Review of guess " + std::to_string(k + 1) + ", " +
                           DigitsText(rows[k].Guess, length) + ": " + std::to_string(a.Before) +
                           " possible, " + CountText(a.Groups, "group", "groups") + ", largest " +
                           std::to_string(a.Largest) + ", left " + std::to_string(a.After) + "; ";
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
        lines.push_back(line);
        possible += a.Possible ? 1 : 0;
        anyStrongest = anyStrongest || a.HasStrongest;
        // Testing worst against count first keeps analyses[worst] from being read out of range.
        // The strict comparison leaves ties with the earlier row: excesses of 3, 5 and 5 pick the
        // second guess. An excess of 0 or less is never picked.
        if (Excess(a) > 0 && (worst == count || Excess(a) > Excess(analyses[worst]))) worst = k;
    }
    std::string summary = "Review: " + std::to_string(possible) + " of " +
                          CountText(static_cast<std::int64_t>(count), "guess", "guesses") +
                          " could have been the pattern";
    // When no row has a strongest guess, neither ending applies and the summary stops after the
    // count, since nothing was compared.
    if (worst < count) {
        const TGuessAnalysis& a = analyses[worst];
        summary += "; guess " + std::to_string(worst + 1) +
                   " could leave the most beyond the strongest guess: up to " +
                   CountText(a.Largest, "pattern", "patterns") + ", where " +
                   DigitsText(a.Strongest, length) + " leaves at most " +
                   std::to_string(a.StrongestLargest);
    } else if (anyStrongest) {
        summary += "; no guess could leave more than the strongest guess";
    }
    // Added even when there are no guesses, so the result then holds this one line, with 0 of 0
    // guesses.
    lines.push_back(summary);
    return lines;
}

}  // namespace zembra
