#pragma once
// TGuessReviewJob: the review of a finished game's guesses, worked out on a
// thread of the process's pool so that the window never waits for it, and
// handed back on the window's thread.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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
    // The rows rated against perfect play so far, of `total`.
    using TProgress = std::function<void(std::int32_t done, std::int32_t total)>;
    using TEnded = std::function<void()>;

    explicit TGuessReviewJob(QObject* parent = nullptr);
    ~TGuessReviewJob() override;
    TGuessReviewJob(const TGuessReviewJob&) = delete;
    TGuessReviewJob& operator=(const TGuessReviewJob&) = delete;

    // Analyses `rows` against `table` (both copied to the job) and calls
    // `done` on this object's thread with one result per row, before it
    // `progress` (where given) as the rows are rated, and after it `ended`
    // (where given). A job that fails (out of memory) calls `ended` alone.
    // A later Start or Cancel drops an earlier job, its result and its
    // calls, and ends its work: a job still waiting for a pool thread never
    // starts, one under way stops between rows and ends its searches
    // against perfect play. So does the job's end, with the object's.
    void Start(std::vector<TCandidate> table, std::int32_t length, std::vector<TReviewRow> rows,
               TDone done, TProgress progress = {}, TEnded ended = {});
    void Cancel();
    // A result is still to come.
    bool Running() const { return current_ != nullptr; }

private:
    QFutureWatcher<TResults>* current_ = nullptr;
    // Set to end the current job's search: shared with its pool thread.
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace zembra::ui
