#pragma once
// A host for the engine without a window: it answers the repeat rule, keeps
// the hints off and ignores every display request. For tools, benchmarks and
// tests that play or measure without showing anything.

#include <string>

#include "game/engine_host.h"

namespace zembra {

class TSilentHost : public TEngineHost {
public:
    bool Repeats = true;

    bool RepeatsAllowed() const override { return Repeats; }
    bool HintsOn() const override { return false; }
    void ClearCandidateList() override {}
    void AddCandidateLine(const std::string&) override {}
    void EndCandidateList() override {}
    void AddStatusLine(const std::string&) override {}
    void SetBusyCursor(bool) override {}
    void ShowMessage(const std::string&) override {}
};

}  // namespace zembra
