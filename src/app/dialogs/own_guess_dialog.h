#pragma once
// TOwnGuessDlg, "Use my own guess": during a game in which the user keeps
// the pattern secret, a guess of the user's own for the row that awaits its
// score, in place of the computer's, and optionally its score, so that rows
// already played elsewhere (a puzzle's given rows) are typed in one after
// another. A line below the boxes says live what OK would do.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "dialogs/beside_board_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zembra::ui {

class TOwnGuessDlg : public TBesideBoardDialog {
    Q_OBJECT
public:
    // A score given with the guess.
    struct TScore {
        std::int32_t Bulls = 0;
        std::int32_t Cows = 0;
    };
    // What OK would do with the typed text and the score given with it, in
    // words.
    using TDescribe = std::function<QString(const QString& typed, std::optional<TScore> score)>;
    // Checks the typed text as the game checks a typed guess: false once the
    // game's message has said why it is refused.
    using TCheck = std::function<bool(const QString& typed)>;

    TOwnGuessDlg(std::int32_t row, std::int32_t length, TDescribe describe, TCheck check,
                 QWidget* parent = nullptr);

    // Shows the dialog modally at `place`; true when the user chose OK with
    // a guess the check took, which Typed() and Score() then hold.
    bool ShowModal(const TBoardPlace& place);
    QString Typed() const;
    // The score given with the guess; none when the user scores it on the
    // board as usual.
    std::optional<TScore> Score() const;

    // ---- Controls ----
    QLineEdit* GuessEdit = nullptr;
    QCheckBox* ScoredBox = nullptr;
    QSpinBox* BullsEdit = nullptr;
    QSpinBox* CowsEdit = nullptr;
    QLabel* EntryLbl = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void FocusFirst() override;

private:
    void Describe();

    TDescribe describe_;
    TCheck check_;
};

}  // namespace zembra::ui
