#pragma once
// TGetHiderOptions, the scoring-options dialog "GetHiderOptions": before a
// game in which the computer seeks, how its guesses are scored and how strong
// it plays. One instance is created at start-up and only hidden between uses,
// so the choices stay selected for the next game of the run.

#include <QDialog>

class QPushButton;

namespace zembra::ui {

class TRadioGroup;

class TGetHiderOptions : public QDialog {
    Q_OBJECT
public:
    explicit TGetHiderOptions(QWidget* parent = nullptr);

    // Shows the dialog modally, centred on the screen. 1 (OK) by BitBtn2 or
    // Enter; 2 (Cancel) by BitBtn1, Escape or the title bar. A selection made
    // in the dialog stands either way.
    int ShowModal();

    // ---- Controls ----
    // 0 the user scores and keeps the secret, 1 the computer checks the
    // user's scores, 2 the computer scores its own guesses.
    TRadioGroup* ScoringTypegrp = nullptr;
    // The strength: IQLevel is the selected item plus 1.
    TRadioGroup* Smartbox = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Cancel
    QPushButton* BitBtn2 = nullptr;  // OK

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    bool outerSizeSet_ = false;
};

}  // namespace zembra::ui
