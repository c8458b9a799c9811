#include "scripted_user.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "hider_options_dialog.h"
#include "main_window.h"
#include "pattern_dialog.h"
#include "radio_group.h"

namespace zembra::ui {

TScriptedUser::TScriptedUser(Tf& f) : f_(f) {
    TMessageBoxes::SetHook([this](const TMessageRecord& record) { Messages.push_back(record); });
    connect(&timer_, &QTimer::timeout, this, &TScriptedUser::Tick);
    timer_.start(2);
}

TScriptedUser::~TScriptedUser() { TMessageBoxes::SetHook(nullptr); }

std::pair<int, int> TScriptedUser::TrueScore(const TPattern& guess) const {
    const int n = f_.Engine().PatternLength;
    int bulls = 0;
    int counts[2][10] = {};
    for (int i = 0; i < n; ++i) {
        const int s = SecretText[i].unicode() - '0';
        if (guess[static_cast<std::size_t>(i)] == s) ++bulls;
        ++counts[0][s];
        ++counts[1][guess[static_cast<std::size_t>(i)]];
    }
    int common = 0;
    for (int d = 0; d < 10; ++d) common += std::min(counts[0][d], counts[1][d]);
    return {bulls, common - bulls};
}

QStringList TScriptedUser::MessageTexts() const {
    QStringList texts;
    for (const TMessageRecord& m : Messages) texts << m.Text;
    return texts;
}

QStringList TScriptedUser::StatusLines() const {
    return f_.Memo3->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TScriptedUser::Tick() {
    if (Step && Step(*this)) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == f_.GetHiderOptions()) {
        TGetHiderOptions& options = *f_.GetHiderOptions();
        if (CancelOptions) {
            QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
        } else {
            options.ScoringTypegrp->setItemIndex(ScoringMode);
            options.Smartbox->setItemIndex(Strength);
            QTest::mouseClick(options.BitBtn2, Qt::LeftButton);
        }
        return;
    }
    if (modal && modal == f_.PatternDlg()) {
        TPatternDlg& dialog = *f_.PatternDlg();
        if (CancelSecret) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.Edit1->setFocus();
            dialog.Edit1->selectAll();
            QTest::keyClicks(dialog.Edit1, SecretText);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        }
        return;
    }
    if (modal) return;
    TGameEngine& e = f_.Engine();
    if (f_.OKPanel2->isVisible() && f_.Tag == 0) {
        ++ScoreWaits;
        const TGuessRow& row = e.Guesses[e.GuessCount];
        const TPattern& guess = e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
        const auto [bulls, cows] = Scorer ? Scorer(guess, e.GuessCount) : TrueScore(guess);
        f_.SpinEdit1->setValue(bulls);
        f_.SpinEdit2->setValue(cows);
        QTest::mouseClick(f_.OKBtn2, Qt::LeftButton);
        return;
    }
    if (f_.ScoreBtn->isVisible() && f_.Tag == -1 && nextGuess_ < TypedGuesses.size()) {
        ++GuessWaits;
        QLineEdit* box = f_.GuessEdit(e.GuessCount + 1);
        box->setFocus();
        box->selectAll();
        const QString& typed = TypedGuesses[nextGuess_++];
        bool latin1 = true;
        for (QChar c : typed) latin1 &= c.unicode() < 128;
        // Characters beyond ASCII cannot be typed as key clicks: paste them.
        if (latin1) {
            QTest::keyClicks(box, typed);
        } else {
            box->insert(typed);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
}

}  // namespace zembra::ui
