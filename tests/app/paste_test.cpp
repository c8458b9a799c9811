// Pasting into every control of the windows, with what the X clipboard and
// selection hand out: nothing at all (no owner), empty text, huge text, rich
// text only, or data that is no text. Nothing crashes, a paste that carries
// no text changes nothing, and the game goes on as before.

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "game_rig.h"
#include "widgets/design_units.h"
#include "widgets/memo.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {

enum class TContent { NoFormats, EmptyText, HugeText, RichTextOnly, ImageOnly };
enum class TGesture { CtrlV, ShiftInsert, Drop };

// A fresh clipboard content of the given kind.
QMimeData* Content(TContent content) {
    auto* data = new QMimeData;
    switch (content) {
        case TContent::NoFormats:
            break;
        case TContent::EmptyText:
            data->setText(QString());
            break;
        case TContent::HugeText:
            data->setText(QStringLiteral("1234 ").repeated(40000));
            break;
        case TContent::RichTextOnly:
            data->setHtml(QStringLiteral("<b>1234</b><img src=\"x.png\">"));
            break;
        case TContent::ImageOnly:
            data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
            break;
    }
    return data;
}

bool CarriesText(TContent content) { return content == TContent::HugeText; }

// The gesture as the user makes it on the focused control; a drop is dragged
// in from another program and let go over the control.
void Gesture(QWidget* w, TGesture gesture, TContent content) {
    w->setFocus();
    switch (gesture) {
        case TGesture::CtrlV:
            QGuiApplication::clipboard()->setMimeData(Content(content));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            break;
        case TGesture::ShiftInsert:
            QGuiApplication::clipboard()->setMimeData(Content(content));
            QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case TGesture::Drop: {
            QWidget* target = w;
            if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) target = area->viewport();
            std::unique_ptr<QMimeData> data(Content(content));
            const QPointF at = target->rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                                Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            break;
        }
    }
}

void AddContentRows(const char* control, const QList<TGesture>& gestures) {
    const std::pair<TContent, const char*> contents[] = {
        {TContent::NoFormats, "no formats (unowned X clipboard)"},
        {TContent::EmptyText, "empty text"},
        {TContent::HugeText, "200,000 characters"},
        {TContent::RichTextOnly, "rich text only"},
        {TContent::ImageOnly, "image only"},
    };
    const std::pair<TGesture, const char*> names[] = {{TGesture::CtrlV, "Ctrl+V"},
                                                      {TGesture::ShiftInsert, "Shift+Insert"},
                                                      {TGesture::Drop, "drop"}};
    for (const auto& [gesture, gestureName] : names) {
        if (!gestures.contains(gesture)) continue;
        for (const auto& [content, contentName] : contents) {
            QTest::addRow("%s, %s, %s", control, gestureName, contentName)
                << QString::fromLatin1(control) << gesture << content;
        }
    }
}

}  // namespace

Q_DECLARE_METATYPE(TGesture)
Q_DECLARE_METATYPE(TContent)

class TPasteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void pasteIntoMemo_data();
    void pasteIntoMemo();
    void pasteIntoEditBox_data();
    void pasteIntoEditBox();
    void longLineIntoMemo_data();
    void longLineIntoMemo();
};

void TPasteTest::pasteIntoMemo_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<TGesture>("gesture");
    QTest::addColumn<TContent>("content");
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
        AddContentRows(memo, {TGesture::CtrlV, TGesture::ShiftInsert, TGesture::Drop});
    }
}

// The memos take text as an edit box does; a paste without text leaves them
// as they were. The memos stay selectable and copyable.
void TPasteTest::pasteIntoMemo() {
    QFETCH(QString, memo);
    QFETCH(TGesture, gesture);
    QFETCH(TContent, content);
    TGameRig rig(2, 4, true, true);
    auto* box = rig.f.findChild<QPlainTextEdit*>(memo);
    QVERIFY(box != nullptr && box->isVisible());
    const QString before = box->toPlainText();
    Gesture(box, gesture, content);
    if (CarriesText(content)) {
        QVERIFY(box->toPlainText().contains(QStringLiteral("1234 1234")));
    } else {
        QCOMPARE(box->toPlainText(), before);
    }
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    box->selectAll();
    box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), box->toPlainText());
    QCOMPARE(rig.f.Engine().PatternLength, 4);
    rig.ExpectShortGamePlays();
}

void TPasteTest::pasteIntoEditBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<TGesture>("gesture");
    QTest::addColumn<TContent>("content");
    for (const char* box : {"guess box", "score spin edit", "secret dialog box", "secret box"}) {
        AddContentRows(box, {TGesture::CtrlV, TGesture::ShiftInsert});
    }
}

// Each box is pasted into while the game waits on it (the secret box between
// games); a paste without text leaves it as it was, and text that is no
// pattern is refused as typing it would be.
void TPasteTest::pasteIntoEditBox() {
    QFETCH(QString, box);
    QFETCH(TGesture, gesture);
    QFETCH(TContent, content);
    const bool scoreWait = box == QLatin1String("score spin edit");
    TGameRig rig(scoreWait ? 0 : 2, 4, true, false);
    rig.user.ScoringMode = 1;
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << QStringLiteral("5678");
    bool done = false;
    QString after;
    QString before;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (done) return false;
        if (box == QLatin1String("guess box") && !modal && rig.f.ScoreBtn->isVisible()) {
            done = true;
            QLineEdit* edit = rig.f.GuessEdit(1);
            before = edit->text();
            Gesture(edit, gesture, content);
            after = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);  // refused, or scored when it is the secret
            return true;
        }
        if (scoreWait && !modal && rig.f.OKPanel2->isVisible()) {
            done = true;
            before = rig.f.SpinEdit1->text();
            Gesture(rig.f.SpinEdit1, gesture, content);
            after = rig.f.SpinEdit1->text();
            return false;  // the scripted user enters the true score
        }
        if (box == QLatin1String("secret dialog box") && modal == rig.f.PatternDlg()) {
            done = true;
            QLineEdit* edit = rig.f.PatternDlg()->Edit1;
            edit->clear();
            Gesture(edit, gesture, content);
            after = edit->text();
            QTest::keyClick(edit, Qt::Key_Escape);
            return true;
        }
        return false;
    };
    if (box == QLatin1String("secret box")) {
        rig.ExpectShortGamePlays();
        before = rig.f.Edit1->text();
        Gesture(rig.f.Edit1, gesture, content);
        after = rig.f.Edit1->text();
        QVERIFY(rig.f.Edit1->isVisible());
        rig.ExpectShortGamePlays();
        if (!CarriesText(content)) QCOMPARE(after, before);
        return;
    }
    rig.Start();
    QVERIFY(done);
    if (!CarriesText(content) && box != QLatin1String("secret dialog box")) QCOMPARE(after, before);
    const QStringList texts = rig.user.MessageTexts();
    if (box == QLatin1String("guess box")) {
        // The paste is no guess: refused, and the game goes on to its end.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.last(), QStringLiteral("You solved it in 1 guesses, you win!"));
    } else if (box == QLatin1String("secret dialog box")) {
        QVERIFY(texts.isEmpty());  // cancelled: no game
    } else {
        QVERIFY(texts.last().startsWith(QStringLiteral("Solved it , I win in ")));
    }
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

void TPasteTest::longLineIntoMemo_data() {
    QTest::addColumn<QString>("memo");
    for (const char* memo : {"Memo1", "Memo2", "Memo3"}) QTest::newRow(memo) << memo;
}

// One line of 1 MB without a blank: the first 200,000 characters go in after
// what the memo held, and the memo wraps anywhere while such a line is in
// it; once the line is undone, it wraps at word boundaries again.
void TPasteTest::longLineIntoMemo() {
    QFETCH(QString, memo);
    TGameRig rig(2, 4, true, true);
    auto* box = rig.f.findChild<TMemo*>(memo);
    QVERIFY(box != nullptr);
    const QString before = box->toPlainText();
    const QString line = QStringLiteral("abcdefghij0123456789").repeated(52429);
    box->moveCursor(QTextCursor::End);
    auto* data = new QMimeData;
    data->setText(line);
    QGuiApplication::clipboard()->setMimeData(data);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before + line.left(TMemo::PasteLimit));
    QVERIFY(box->WrapsAnywhere());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);
    QTRY_VERIFY(!box->WrapsAnywhere());
    rig.ExpectShortGamePlays();
}

QTEST_MAIN(TPasteTest)
#include "paste_test.moc"
