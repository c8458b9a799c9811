#pragma once
// What the score review and score correction tests share: a game in which
// the user keeps the pattern secret and gives a wrong score or two, the
// scores in the words the board and the dialogs use, the boxes' texts, and
// the correction menu asked for and answered.

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <map>
#include <set>
#include <utility>

#include "game_rig.h"

namespace zembra::ui::testing {

// The user keeps `secret` and scores every guess, the computer playing at
// `strength` (the item of Smartbox: the level less 1).
inline void KeepSecret(TGameRig& rig, int strength, const QString& secret) {
    rig.user.ScoringMode = 0;
    rig.user.Strength = strength;
    rig.user.SecretText = secret;
}

// The user's slips: each of the rows given is scored one cow off the true
// score the first time it is scored, one more where the length allows it,
// one fewer otherwise; every other score is true. Truth and Given hold a
// slipped row's true and given score once it is scored, {-1, -1} before.
struct TSlips {
    std::map<int, std::pair<int, int>> Truth;
    std::map<int, std::pair<int, int>> Given;
};

inline void ScoreOneCowOff(TGameRig& rig, const std::set<int>& rows, int length, TSlips& slips) {
    for (int row : rows) slips.Truth[row] = slips.Given[row] = {-1, -1};
    rig.user.Scorer = [&rig, length, &slips](const TPattern& guess, int row) {
        const auto [bulls, cows] = rig.user.TrueScore(guess);
        const auto slip = slips.Truth.find(row);
        if (slip == slips.Truth.end() || slip->second.first >= 0) return std::pair{bulls, cows};
        slip->second = {bulls, cows};
        slips.Given[row] =
            bulls + cows < length ? std::pair{bulls, cows + 1} : std::pair{bulls, cows - 1};
        return slips.Given[row];
    };
}

inline QString CountWords(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// "1 bull, 2 cows" as the corrections say it, "1 bull and 2 cows" (with
// `between` " and ") as the score review does.
inline QString ScoreWords(std::pair<int, int> score, const char* between = ", ") {
    return CountWords(score.first, "bull", "bulls") + QLatin1String(between) +
           CountWords(score.second, "cow", "cows");
}

// Picks the menu's first action by keyboard, once the menu's own loop runs.
inline void PickFirstAction(QMenu* menu) {
    menu->setActiveAction(menu->actions().front());
    QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
}

// What the platform makes of a right click on `target` or of the Menu key
// while it has the focus.
inline void AskContextMenu(QWidget* target, QContextMenuEvent::Reason reason) {
    const QPoint at = target->rect().center();
    QCoreApplication::postEvent(target, new QContextMenuEvent(reason, at, target->mapToGlobal(at)));
}

// Notes the text of a message box the first time the user's tick meets it.
inline void NoteBox(QStringList& boxes, const QMessageBox* box) {
    if (boxes.isEmpty() || boxes.back() != box->text()) boxes << box->text();
}

}  // namespace zembra::ui::testing
