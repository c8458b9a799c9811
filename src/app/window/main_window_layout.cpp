// The main window's controls as data: one row per control in creation order
// (a later control lies above an earlier one where they overlap), in design
// units, followed by the item lists, memo lines and tab order. Their colours
// are the palette's (design_palette.h), given as each control is made.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "widgets/arrow_icon.h"
#include "widgets/design_palette.h"
#include "widgets/design_units.h"
#include "widgets/memo.h"
#include "widgets/radio_group.h"
#include "widgets/review_progress.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {

// Selects the widget that MakeWidget builds for a row. Label and StaticText both give a QLabel. A
// new kind needs a case there, because ApplyLooks uses the returned widget without a null check.
enum class TKind {
    Label,
    StaticText,
    Panel,
    RadioGroup,
    GroupBox,
    CheckBox,
    Button,
    Memo,
    Edit,
    SpinEdit
};

// Properties beyond position, size, text and font.
enum TProp : unsigned {
    // The bits are combined with | into TControlRow::Props. The enum is unscoped so that the
    // result converts to that unsigned field without a cast.
    pNone = 0,
    pHidden = 1u << 0,
    pCentred = 1u << 1,
    pWordWrap = 1u << 2,
    pRaisedBevel = 1u << 3,  // panel: raised one-pixel bevel
    pVScroll = 1u << 4,      // memo: vertical scroll bar
    pNoScroll = 1u << 5,     // memo: no scroll bars
    pChecked = 1u << 6,
    pHandCursor = 1u << 7,
    pArrow = 1u << 8,  // the left-arrow picture before the caption
};

// A font as the table states it. With a null Family, ApplyLooks sets no font at all, so the
// control inherits the one CreateControls gives to client_, and Pixels and Style are not read.
struct TFontSpec {
    const char* Family;  // nullptr: the window font
    int Pixels;
    unsigned Style;
};
constexpr TFontSpec WindowFont{nullptr, 0, fsRegular};
constexpr TFontSpec Arial(int pixels, unsigned style = fsRegular) {
    return {"Arial", pixels, style};
}
constexpr TFontSpec SansSerif(int pixels, unsigned style = fsRegular) {
    return {"MS Sans Serif", pixels, style};
}

// Rows with this value are left out of the chain in ApplyTabOrder, and ApplyLooks also sets their
// policy to Qt::NoFocus, so a click does not focus them either.
constexpr int NoTab = -1;  // takes no keyboard focus

struct TControlRow {
    // Serves as the key in CreateControls' map, as the Parent value of child rows and as the
    // object name that ApplyTabOrder searches for. It must therefore be unique in the table and
    // plain Latin-1.
    const char* Name;
    TKind Kind;
    // The parent's row must come before this one, because the parent widget is looked up among
    // those already made.
    const char* Parent;  // nullptr: the window's client area
    // Relative to the parent's top left corner: SpinEdit1 at 45, 1 lies inside OKPanel2, which
    // itself lies at 153, 54 inside Panel1.
    int Left, Top, Width, Height;
    // Memos and spin edits do not take their content from here: CreateControls fills the memos
    // from the line lists, and a spin edit starts at 0.
    const char* Text;  // UTF-8; caption of panels and groups
    TFontSpec Font;
    unsigned Props;
    // Only the relative order counts, so gaps do no harm: the client area's rows go from 4 to 6.
    // Rows with equal values keep their table order.
    int Tab;  // focus order among siblings
};

// InstLbl2 and InstLbl have the same rectangle and both start hidden. If both were shown, InstLbl,
// created later, would lie over InstLbl2.
constexpr const char* InstLbl2Text =
    "Enter digit matches:  Left box=right digit and place, Right box = right digit in wrong "
    "place  Then click \"Enter score\" ";
// The 4 agrees with the pattern length selected at start, item 1 of PegsGrp, and with the four
// zeros in guess1 and Edit1.
constexpr const char* InstLblText =
    "Enter 4 digits for your next guess, then click ''Score this guess''  button";

// clang-format off
constexpr TControlRow Controls[] = {
    // Name           Kind               Parent      Left  Top  Width Height Text
    //     Font                               Properties                      Tab
    {"InstLbl2",      TKind::Label,      nullptr,    486,   18,  702,   46, InstLbl2Text,
         SansSerif(15, fsBold),               pCentred | pWordWrap | pHidden, NoTab},
    {"InstLbl",       TKind::Label,      nullptr,    486,   18,  702,   46, InstLblText,
         SansSerif(15, fsBold),               pCentred | pWordWrap | pHidden, NoTab},
    {"Panel2",        TKind::Panel,      nullptr,    387,   72,  189,  658, "",
         WindowFont,                          pRaisedBevel | pHidden,         9},
    {"RoleBox",       TKind::RadioGroup, nullptr,     18,    9,  352,  100, "Which do you want to be?",
         Arial(15, fsBold),                   pNone,                          0},
    {"SecretBox",     TKind::GroupBox,   nullptr,     72,  333,  217,  109, "Secret pattern",
         WindowFont,                          pHidden,                        2},
    {"ShowPossibles", TKind::CheckBox,   nullptr,     27,  252,  325,   19, "Show progress hints while solving",
         Arial(18),                           pNone,                          3},
    {"StartBtn",      TKind::Button,     nullptr,     18,  288,  334,   37, "Start",
         Arial(25, fsItalic),                 pNone,                          4},
    {"StopBtn",       TKind::Button,     nullptr,     18,  450,  334,   37, "Stop",
         Arial(25),                           pHidden,                        1},
    {"StaticText1",   TKind::StaticText, nullptr,      0, 1013, 1270,   20, CopyrightLine,
         SansSerif(15, fsBold | fsUnderline), pCentred | pHandCursor,         NoTab},
    {"Panel1",        TKind::Panel,      nullptr,    585,   63,  541,  894, "",
         WindowFont,                          pRaisedBevel,                   6},
    {"PegsGrp",       TKind::RadioGroup, nullptr,     18,  126,  352,   73, "How many digits?",
         Arial(15, fsBold),                   pNone,                          7},
    {"Memo3",         TKind::Memo,       nullptr,     18,  477,  334,  253, "",
         WindowFont,                          pVScroll | pHidden,             8},
    {"RepeatsOK",     TKind::CheckBox,   nullptr,     27,  216,  307,   19, "Repeated digitts within pattern OK",
         Arial(18),                           pChecked,                       10},

    // On Panel1
    {"Label1",        TKind::Label,      "Panel1",   162,    9,  118,   41, "Bulls (right digit, right position)",
         SansSerif(15),                       pWordWrap | pHidden,            NoTab},
    {"Label2",        TKind::Label,      "Panel1",   288,    9,  118,   41, "Cows (right digit, wrong position)",
         SansSerif(15),                       pWordWrap | pHidden,            NoTab},
    {"Memo1",         TKind::Memo,       "Panel1",    18,   18,  496,  631, "",
         Arial(18),                           pWordWrap | pNoScroll,          3},
    {"OKPanel2",      TKind::Panel,      "Panel1",   153,   54,  361,   36, "",
         WindowFont,                          pRaisedBevel | pHidden,         0},
    {"ScoreBtn",      TKind::Button,     "Panel1",   153,   99,  217,   36, "      Score this guess",
         SansSerif(18, fsBold),               pArrow | pHidden,               1},
    {"guess1",        TKind::Edit,       "Panel1",    45,   54,  109,   36, "0000",
         Arial(27, fsBold),                   pHidden,                        2},

    // On OKPanel2
    {"SpinEdit1",     TKind::SpinEdit,   "OKPanel2",  45,    1,   37,   32, "",
         Arial(18, fsBold),                   pNone,                          0},
    {"SpinEdit2",     TKind::SpinEdit,   "OKPanel2", 171,    1,   37,   32, "",
         Arial(18, fsBold),                   pNone,                          1},
    {"OKBtn2",        TKind::Button,     "OKPanel2", 234,    0,  127,   36, "Enter score",
         SansSerif(15, fsBold),               pArrow,                         2},

    // On Panel2
    {"Label8",        TKind::Label,      "Panel2",    27,    9,  168,   55, "Remaining possible solutions (up to 1000 shown)",
         Arial(15),                           pWordWrap,                      NoTab},
    {"Memo2",         TKind::Memo,       "Panel2",     1,   89,  187,  568, "",
         WindowFont,                          pVScroll,                       0},

    // In SecretBox
    {"Edit1",         TKind::Edit,       "SecretBox", 18,   27,  181,   63, "0000",
         Arial(48),                           pNone,                          0},
};
// clang-format on

// Spin edits: the bulls and cows of a score, 0 to the pattern length.
constexpr int SpinMinimum = 0;
// Equals the longest length in PegsItems, so every possible score fits: a fully right guess of a
// 6-digit pattern is 6 bulls and 0 cows. A longer length offered there needs a higher limit here.
constexpr int SpinInitialMaximum = 6;

// The position in the list is the item's index in RoleBox, so reordering the texts changes what a
// given index means. CreateControls selects index 0, the Hider.
const QStringList& RoleItems() {
    static const QStringList items{
        QStringLiteral("Hider (Computer will seek the number)"),
        QStringLiteral("Seeker (Computer will pick the number)"),
        QStringLiteral("Both (I'll choose the number and look for it)"),
    };
    return items;
}

// Index i stands for i + 3 digits: index 0 is "3" and index 3 is "6". The lengths must stay
// consecutive for this to hold, and CreateControls' choice of index 1 means 4 digits.
const QStringList& PegsItems() {
    static const QStringList items{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("6")};
    return items;
}

// Blanks at line ends belong to the text; lines 9, 15, 21, 26 and 30 are empty.
const QStringList& HelpLines() {
    // The line breaks are fixed here, one paragraph per entry. Memo1 also wraps at its own width,
    // so an entry too wide for it continues on a further line.
    static const QStringList lines{
        QStringLiteral("\"Zembra\" is a predecessor of the game called "),
        QStringLiteral("Mastermind but played with integer digits instead of colored "),
        QStringLiteral("pegs.  The objective is to guess a secret pattern given "),
        QStringLiteral("feedback after each guess about the number of digits in the "),
        QStringLiteral("guess which match the number in the secret pattern in the "),
        QStringLiteral("same positionin the correct position (the Bulls), and the "),
        QStringLiteral("number of digits in the guess which match digits in the "),
        QStringLiteral("hidden pattern but are in the wrong position (the Cows)."),
        QString(),
        QStringLiteral("There are now 10 digits to choose from in selecting or"),
        QStringLiteral("guessing a secret patten.  This version allows patterns 3, 4,"),
        QStringLiteral("5, or 6 digits long.   Zeros are valid as leading digits."),
        QStringLiteral("Repeated digit within the number may be valid or not "),
        QStringLiteral("depending on the user selection."),
        QString(),
        QStringLiteral("Choose whether you want to be the \"Hider\" (program "),
        QStringLiteral("searches for a pattern you choose) or the \"Seeker\", (you try "),
        QStringLiteral("to find a secret number selected by the program).  A third "),
        QStringLiteral("option \"Both\" mey be used for training and testing,  Select a "),
        QStringLiteral("pattern length and click the  \"Start\" button to begin play."),
        QString(),
        QStringLiteral("Because of the number of patterns to analyze and the"),
        QStringLiteral("algorithm used, the \"Smarter than you\" option for 5 or 6 digit"),
        QStringLiteral("numbers may take the program a while to find its 2nd & 3rd"),
        QStringLiteral("guesses."),
        QString(),
        QStringLiteral("Another option allows you to track the progress of a game"),
        QStringLiteral("including up to 1000 patterns which have not been"),
        QStringLiteral("eliminated by preceding guesses."),
        QString(),
    };
    return lines;
}

// Text that Memo2 holds from the start. The entries are short because the memo is only 187 units
// wide and its permanent scroll bar takes part of that.
const QStringList& CandidateLines() {
    static const QStringList lines{
        QStringLiteral("Up to 1000 "), QStringLiteral("remaining "),
        QStringLiteral("possible "),   QStringLiteral("solutions can be "),
        QStringLiteral("displayed "),  QStringLiteral("here."),
    };
    return lines;
}

// Text that Memo3 holds from the start, although its row keeps the memo hidden until it is shown.
const QStringList& StatusLines() {
    static const QStringList lines{QStringLiteral("Solution status information will be shown "),
                                   QStringLiteral("here.")};
    return lines;
}

// A memo holds its lines as paragraphs; the last line of the list is the last
// paragraph, empty or not.
void SetLines(QPlainTextEdit* memo, const QStringList& lines) {
    // Replaces the whole content. The separator stands between entries only: {"a", ""} becomes
    // "a\n", which is two paragraphs, the second empty. An empty list leaves one empty paragraph.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

QLabel* MakeLabel(const TControlRow& row, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Without this QLabel guesses the format from the text, and a caption that looks like markup
    // would be drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(row.Text));
    // A QLabel centres its text vertically by default. AlignTop keeps a caption shorter than its
    // box, such as one line in the 46 units of a banner, at the top edge.
    label->setAlignment(((row.Props & pCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap((row.Props & pWordWrap) != 0);
    return label;
}

// Takes no row because the table's panels all share the raised bevel and have empty captions. A
// panel that differs in either would need its row passed in.
QFrame* MakePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Leaves the memo empty; CreateControls sets the lines once the members are bound.
QPlainTextEdit* MakeMemo(const TControlRow& row, QWidget* parent) {
    auto* memo = new TMemo(parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines wrap at the widget's width, so there is nothing to scroll sideways.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is either permanent or absent, never shown on demand: a bar that came and went would
    // change the text width and wrap the lines anew while they are being added.
    memo->setVerticalScrollBarPolicy((row.Props & pVScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    return memo;
}

// Creates the bare widget for a row; ApplyLooks then adds name, place, font, colours and
// visibility. The parent owns the widget, as usual in Qt, so the returned pointer must not be
// deleted by the caller.
QWidget* MakeWidget(const TControlRow& row, QWidget* parent) {
    // Buttons, check boxes and group titles treat a single & as the mark of a shortcut key, so a
    // literal one in the table has to be doubled.
    const QString text = QString::fromUtf8(row.Text);
    // There is no default case, so that a compiler which checks switches over enums can report a
    // kind left out here.
    switch (row.Kind) {
        case TKind::Label:
        case TKind::StaticText:
            return MakeLabel(row, parent);
        case TKind::Panel:
            return MakePanel(parent);
        case TKind::RadioGroup: {
            auto* group = new TRadioGroup(parent);
            group->setTitle(text);
            return group;
        }
        case TKind::GroupBox:
            return new QGroupBox(text, parent);
        case TKind::CheckBox: {
            auto* box = new QCheckBox(text, parent);
            // Of the two check boxes only RepeatsOK carries pChecked, so repeated digits start
            // allowed and the progress hints start off.
            box->setChecked((row.Props & pChecked) != 0);
            return box;
        }
        case TKind::Button: {
            auto* button = new QPushButton(text, parent);
            // Enter presses the button that has the focus, as Space does:
            // "Enter score" has it while a score is awaited.
            button->setAutoDefault(true);
            if ((row.Props & pArrow) != 0) {
                button->setIcon(ArrowIcon());
                button->setIconSize(QSize(ArrowIconSize, ArrowIconSize));
            }
            return button;
        }
        case TKind::Memo:
            return MakeMemo(row, parent);
        case TKind::Edit:
            return new QLineEdit(text, parent);
        case TKind::SpinEdit: {
            auto* spin = new QSpinBox(parent);
            // A spin box shows and reads its number in its locale: the C
            // locale keeps the design's digits 0 to 9 under every system
            // locale (Arabic would show and take its own digits).
            spin->setLocale(QLocale::c());
            // The box itself keeps typed and stepped values within these limits. It does not check
            // that bulls and cows together fit the pattern length, since each box knows only its
            // own number.
            spin->setRange(SpinMinimum, SpinInitialMaximum);
            spin->setValue(0);
            return spin;
        }
    }
    return nullptr;
}

// Applies what is common to all kinds. CreateControls passes the same colours object for every
// row, so it must outlive the loop there.
void ApplyLooks(const TControlRow& row, QWidget* w, TMainWindowColours& colours) {
    // ApplyTabOrder finds the widget again by this name, so it must not be changed before that has
    // run.
    w->setObjectName(QString::fromLatin1(row.Name));
    Place(w, row.Left, row.Top, row.Width, row.Height);
    // Leaving the font unset, rather than copying the window's, lets the control go on following a
    // later change of client_'s font.
    if (row.Font.Family != nullptr) {
        w->setFont(
            DesignFont(QString::fromLatin1(row.Font.Family), row.Font.Pixels, row.Font.Style));
    }
    colours.Apply(w);
    if ((row.Props & pHandCursor) != 0) w->setCursor(Qt::PointingHandCursor);
    if (row.Tab == NoTab) w->setFocusPolicy(Qt::NoFocus);
    // A child that is not hidden explicitly appears together with its parent. After hide() it
    // stays out of sight until it is shown itself, even when its panel is shown first.
    if ((row.Props & pHidden) != 0) w->hide();
}

template <class T>
T* Control(const std::map<std::string_view, QWidget*>& made, std::string_view name) {
    // An unknown name throws std::out_of_range from at(). A widget of another type gives a null
    // pointer, which the assertion below catches in builds that have assertions on.
    auto* w = qobject_cast<T*>(made.at(name));
    Q_ASSERT(w != nullptr);
    return w;
}

}  // namespace

// Needs client_ and scroll_ to exist. The phases depend on one another: the rows make the widgets,
// the members are bound by name, the lists are filled through those members, and the tab order
// comes last because it needs the radio buttons that setItems creates.
void Tf::CreateControls() {
    // The font for rows marked WindowFont, such as Panel1, SecretBox and the memos Memo2 and
    // Memo3.
    client_->setFont(DesignFont(QStringLiteral("Arial"), 16));
    TMainWindowColours colours(client_, scroll_->viewport());

    // The keys are views of the string literals in Controls, which live as long as the program, so
    // no copies are needed.
    std::map<std::string_view, QWidget*> made;
    for (const TControlRow& row : Controls) {
        // For "SpinEdit1" this finds OKPanel2, made a few rows earlier. A child placed before its
        // parent in the table would make at() throw.
        QWidget* parent = row.Parent == nullptr ? client_ : made.at(row.Parent);
        QWidget* w = MakeWidget(row, parent);
        ApplyLooks(row, w, colours);
        // emplace keeps the first entry for a name. A duplicate would still create a second
        // widget, but neither the members nor later child rows could reach it.
        made.emplace(row.Name, w);
    }

    // Binding by name leaves the table free to be reordered within the parent rule. The type must
    // fit the row's kind: StaticText gives a QLabel, and a TMemo is bound through its base
    // QPlainTextEdit.
    InstLbl2 = Control<QLabel>(made, "InstLbl2");
    InstLbl = Control<QLabel>(made, "InstLbl");
    Panel2 = Control<QFrame>(made, "Panel2");
    RoleBox = Control<TRadioGroup>(made, "RoleBox");
    SecretBox = Control<QGroupBox>(made, "SecretBox");
    ShowPossibles = Control<QCheckBox>(made, "ShowPossibles");
    StartBtn = Control<QPushButton>(made, "StartBtn");
    StopBtn = Control<QPushButton>(made, "StopBtn");
    StaticText1 = Control<QLabel>(made, "StaticText1");
    Panel1 = Control<QFrame>(made, "Panel1");
    PegsGrp = Control<TRadioGroup>(made, "PegsGrp");
    Memo3 = Control<QPlainTextEdit>(made, "Memo3");
    RepeatsOK = Control<QCheckBox>(made, "RepeatsOK");
    Label1 = Control<QLabel>(made, "Label1");
    Label2 = Control<QLabel>(made, "Label2");
    Memo1 = Control<QPlainTextEdit>(made, "Memo1");
    OKPanel2 = Control<QFrame>(made, "OKPanel2");
    ScoreBtn = Control<QPushButton>(made, "ScoreBtn");
    guess1 = Control<QLineEdit>(made, "guess1");
    SpinEdit1 = Control<QSpinBox>(made, "SpinEdit1");
    SpinEdit2 = Control<QSpinBox>(made, "SpinEdit2");
    OKBtn2 = Control<QPushButton>(made, "OKBtn2");
    Label8 = Control<QLabel>(made, "Label8");
    Memo2 = Control<QPlainTextEdit>(made, "Memo2");
    Edit1 = Control<QLineEdit>(made, "Edit1");

    // The items come before setItemIndex, so that the index refers to an item that exists.
    RoleBox->setItems(RoleItems());
    RoleBox->setColumns(1);
    RoleBox->setItemIndex(0);
    PegsGrp->setItems(PegsItems());
    // One column for each length, which puts the four choices side by side in the group's 73 units
    // of height.
    PegsGrp->setColumns(4);
    PegsGrp->setItemIndex(1);
    SetLines(Memo1, HelpLines());
    SetLines(Memo2, CandidateLines());
    SetLines(Memo3, StatusLines());
    // Names for screen readers where a control shows no caption of its own.
    for (const auto& [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Memo1, "Help"},
             {Memo2, "Remaining possible solutions"},
             {Memo3, "Solution status"},
             {Edit1, "Secret pattern"},
             {guess1, "Guess"},
             {SpinEdit1, "Bulls"},
             {SpinEdit2, "Cows"},
             {Panel1, "Board"},
             {OKPanel2, "Score entry"},
             {Panel2, "Remaining possible solutions"},
         }) {
        // Group boxes, check boxes and buttons are not in the list because their visible caption
        // already names them. A new memo, edit or spin edit should be added to it.
        w->setAccessibleName(QString::fromLatin1(name));
    }
    // No size, so nothing shows; shown, so that it can hold the focus.
    FocusPark = new QWidget(Panel1);
    FocusPark->setObjectName(QStringLiteral("FocusPark"));
    // Keeps Tab and mouse clicks from landing here. setFocus called from code still works, since
    // Qt does not apply the focus policy to it.
    FocusPark->setFocusPolicy(Qt::NoFocus);
    FocusPark->setGeometry(0, 0, 0, 0);
    // Like FocusPark it has no row in Controls, so ApplyTabOrder does not place it in the chain.
    ReviewProgress = MakeReviewProgress(Panel1);
    ApplyTabOrder();
}

// The focus order follows each row's Tab among its siblings; a panel or group
// contributes its own children in their order, a radio group its items.
void Tf::ApplyTabOrder() {
    // Groups the rows by parent name, with "" for the client area, which no control uses as its
    // name. The pointers stay valid because Controls is a constant array.
    std::map<std::string_view, std::vector<const TControlRow*>> byParent;
    for (const TControlRow& row : Controls) {
        if (row.Tab != NoTab) byParent[row.Parent == nullptr ? "" : row.Parent].push_back(&row);
    }
    for (auto& [parent, rows] : byParent) {
        // Sorts siblings only. For Panel1 this gives OKPanel2, ScoreBtn, guess1, Memo1, although
        // Memo1 comes before them in the table.
        std::stable_sort(rows.begin(), rows.end(), [](const TControlRow* a, const TControlRow* b) {
            return a->Tab < b->Tab;
        });
    }
    std::vector<QWidget*> chain;
    // Walks the tree depth first and flattens it into chain. The lambda receives itself as self
    // because it cannot refer to its own name in its initializer.
    auto append = [&](auto&& self, std::string_view parent) -> void {
        const auto found = byParent.find(parent);
        if (found == byParent.end()) return;
        for (const TControlRow* row : found->second) {
            // The search covers all levels below client_, so it also finds SpinEdit1, which lies
            // two panels deep.
            auto* w = client_->findChild<QWidget*>(QString::fromLatin1(row->Name));
            if (auto* group = qobject_cast<TRadioGroup*>(w)) {
                // The group widget itself is left out and its buttons take its place, so the items
                // must have been set by now or the group would contribute nothing.
                for (int i = 0; i < group->items().size(); ++i) chain.push_back(group->button(i));
            } else if (byParent.contains(row->Name)) {
                // The container itself does not enter the chain, only its children. A panel
                // without focusable child rows would go to the branch below and be added as a
                // stop.
                self(self, row->Name);
            } else {
                // Hidden controls are added too. Qt passes over them when Tab is pressed, so the
                // order already fits when they are shown later.
                chain.push_back(w);
            }
        }
    };
    // The result begins with the three role items, StopBtn, Edit1, ShowPossibles and StartBtn,
    // goes on through Panel1 with SpinEdit1, SpinEdit2, OKBtn2, ScoreBtn, guess1 and Memo1, and
    // ends with the four lengths, Memo3, Memo2 and RepeatsOK.
    append(append, "");
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back: a-b, then b-c. Starting at 1 also makes an empty or single-entry chain do
    // nothing.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The window opens with the focus on the first control of the order:
    // the selected item of RoleBox.
    RoleBox->button(RoleBox->itemIndex())->setFocus(Qt::OtherFocusReason);
}

}  // namespace zembra::ui
