#pragma once
// What the engine needs of the window it serves. The main window implements
// it; tests implement it with a recording fake.

#include <string>

namespace zembra {

class TEngineHost {
public:
    virtual ~TEngineHost() = default;

    // The repeat rule: the checked state of RepeatsOK, read afresh at every use.
    virtual bool RepeatsAllowed() const = 0;
    // The hint switch: the checked state of ShowPossibles, read afresh at every use.
    virtual bool HintsOn() const = 0;

    // Memo2, the list of remaining candidates. Every step that narrows the
    // candidates (an elimination, a score correction) clears the list; with
    // the hints on it then adds its lines and calls EndCandidateList once
    // after the last of them, before its status line if it has one. A host
    // may hold the lines until the end and show them at once.
    virtual void ClearCandidateList() = 0;
    virtual void AddCandidateLine(const std::string& line) = 0;
    virtual void EndCandidateList() = 0;

    // Memo3, the status log.
    virtual void AddStatusLine(const std::string& line) = 0;

    // The busy (hourglass) cursor on or off. Repeated calls with the same
    // value have no further effect.
    virtual void SetBusyCursor(bool busy) = 0;

    // A plain message box, centred on the screen, with one OK button; returns
    // when the user has acknowledged it.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace zembra
