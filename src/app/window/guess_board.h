#pragma once
// TGuessBoard: the thirty guess rows on Panel1 (each an edit box with the
// guess and two labels with its bulls and cows), their layout, the length
// change that refits the board, and the display of guesses and scores.

#include <QColor>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/pattern.h"
#include "widgets/design_palette.h"

class QLabel;
class QLineEdit;

namespace zembra::ui {

class Tf;

class TGuessBoard {
public:
    // The rows are built by the window's first SetPatternLength.
    explicit TGuessBoard(Tf& window);

    // Vertical distance in design pixels between the tops of consecutive
    // rows, set by each BuildBoardRows.
    std::int32_t RowHeight = 0;

    // Destroys the thirty rows' controls and creates them anew on Panel1,
    // hidden, from Panel1's present height and the template guess1.
    void BuildBoardRows();
    // The number of BuildBoardRows so far: what was worked out for the rows
    // of one edition belongs to no later one.
    std::uint64_t Edition() const { return edition_; }
    // Applies a length of 3 to 6 digits: engine settings, spin-edit ranges,
    // a new board, and Panel1's height (enlarged where the score panel would
    // not fit MaxGuesses rows).
    void SetPatternLength(std::int32_t n);

    void ShowGuessInRow(const TPattern& pattern, std::int32_t k);
    void ShowCurrentGuess();
    // The latest row's guess, the user's own, told so in the status log.
    void ShowOwnGuess();
    void ShowRowScore(std::int32_t k);
    void ShowCurrentScore();
    // Gives row k's guess box, for screen readers, the row in words as its
    // accessible description: "Guess 3, 1234: 1 bull, 2 cows", or "Guess 3,
    // 1234: not scored yet" while its score labels are hidden, unless a
    // review or reason describes the row; a shown score label's accessible
    // name gets its number ("Bulls for guess 3: 1").
    void DescribeRow(std::int32_t k);

    // Marks row k's score as one that may be wrong (guess_board_marks.cpp):
    // both score labels in the suspect colours, with `lines` as their tooltip
    // and, for screen readers, their accessible description. The mark lasts
    // until ClearScoreMarks or the next BuildBoardRows.
    void MarkSuspectScore(std::int32_t k, const QStringList& lines);
    void ClearScoreMarks();
    bool ScoreMarked(std::int32_t k) const;
    // Marks row k's score as one of two that may both be wrong, in the same
    // way: both labels in the pair colours, with `lines` (naming the other row
    // and the pair's likeliest scores) as their tooltip and accessible
    // description. Cleared by ClearPairMarks or the next BuildBoardRows.
    void MarkPairScore(std::int32_t k, const QStringList& lines);
    void ClearPairMarks();
    bool PairMarked(std::int32_t k) const;
    // Black on amber, whatever the palette or style of the desktop.
    static QColor PairText() { return QColor::fromRgb(PairBlack); }
    static QColor PairBackground() { return QColor::fromRgb(PairAmber); }
    // White on dark red, whatever the palette or style of the desktop.
    static QColor SuspectText() { return QColor::fromRgb(SuspectWhite); }
    static QColor SuspectBackground() { return QColor::fromRgb(SuspectRed); }

    // The review of row k's guess after a game (guess_board_review.cpp):
    // `lines` as the guess box's tooltip and accessible description, and a
    // mark of its own on a guess that could not have been the pattern. The
    // computer's reason for its guess in row k goes the same way, unmarked.
    // Both last until the next BuildBoardRows, which every Start runs.
    void ShowGuessReview(std::int32_t k, const QStringList& lines, bool couldBeThePattern);
    void ShowGuessReason(std::int32_t k, const QStringList& lines);
    bool GuessMarked(std::int32_t k) const;
    // White on dark blue in a dashed white frame, whatever the palette.
    static QColor ImpossibleGuessText() { return QColor::fromRgb(ImpossibleWhite); }
    static QColor ImpossibleGuessBackground() { return QColor::fromRgb(ImpossibleBlue); }

    // Row k's controls, k from 1 to 30; nullptr for any other k.
    QLineEdit* GuessEdit(std::int32_t k) const;
    QLabel* BullsLabel(std::int32_t k) const;
    QLabel* CowsLabel(std::int32_t k) const;

private:
    // Row k's box shows `pattern`, its words follow, and the status log gets
    // `logLine` with the row's number and the pattern for %1 and %2.
    void PutGuessInRow(const TPattern& pattern, std::int32_t k, const QString& logLine);
    void BuildRow(std::int32_t k, std::int32_t editHeight);
    QLabel* NewScoreLabel(const QLineEdit* edit, int left) const;
    static bool IsRow(std::int32_t k) { return k >= 1 && k <= BoardRowCount; }

    Tf& f_;
    // Index 0 unused, as in the engine's Guesses.
    std::array<QLineEdit*, BoardRowCount + 1> edits_{};
    std::array<QLabel*, BoardRowCount + 1> bulls_{};
    std::array<QLabel*, BoardRowCount + 1> cows_{};
    std::uint64_t edition_ = 0;
};

}  // namespace zembra::ui
