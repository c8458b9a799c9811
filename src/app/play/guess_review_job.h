#pragma once
// TGuessReviewJob: the review of a finished game's guesses, worked out on a
// thread of the process's pool so that the window never waits for it, and
// handed back on the window's thread.

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/pattern.h"
#include "reviews/guess_analysis.h"

template <typename T>
class QFutureWatcher;

namespace zembra::ui {

class TGuessReviewJob : public QObject {
    Q_OBJECT
public:
    using TResults = std::vector<TGuessAnalysis>;
    using TDone = std::function<void(const TResults&)>;

    explicit TGuessReviewJob(QObject* parent = nullptr);

    // Analyses `rows` against `table` (both copied to the job) and calls
    // `done` on this object's thread with one result per row. A later Start
    // or Cancel drops the result of an earlier one; so does the job's end,
    // with the object's. A job that fails (out of memory) calls nothing.
    void Start(std::vector<TCandidate> table, std::int32_t length, std::vector<TReviewRow> rows,
               TDone done);
    void Cancel();
    // A result is still to come.
    bool Running() const { return current_ != nullptr; }

private:
    QFutureWatcher<TResults>* current_ = nullptr;
};

}  // namespace zembra::ui
