#include "play/guess_review_job.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "search/cpu_affinity.h"

namespace zembra::ui {

TGuessReviewJob::TGuessReviewJob(QObject* parent) : QObject(parent) {}

TGuessReviewJob::~TGuessReviewJob() { Cancel(); }

void TGuessReviewJob::Start(std::vector<TCandidate> table, std::int32_t length,
                            std::vector<TReviewRow> rows, TDone done, TProgress progress,
                            TEnded ended) {
    Cancel();
    // The promise and the cancel are shared with the pool's thread: the
    // watcher may be gone (the window closed) before the thread finishes,
    // and the thread owns its copies of the table and the rows.
    auto promise = std::make_shared<QPromise<TResults>>();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    auto* watcher = new QFutureWatcher<TResults>(this);
    current_ = watcher;
    const auto total = static_cast<std::int32_t>(rows.size());
    if (progress) {
        connect(watcher, &QFutureWatcher<TResults>::progressValueChanged, this,
                [this, watcher, total, progress = std::move(progress)](int done) {
                    if (watcher == current_) progress(done, total);
                });
    }
    connect(watcher, &QFutureWatcher<TResults>::finished, this,
            [this, watcher, done = std::move(done), ended = std::move(ended)] {
                watcher->deleteLater();
                if (watcher != current_) return;
                current_ = nullptr;
                cancel_.reset();
                const QFuture<TResults> future = watcher->future();
                if (future.resultCount() > 0) done(future.result());
                // Unless `done` started another job, which has its own end.
                if (ended && current_ == nullptr) ended();
            });
    watcher->setFuture(promise->future());
    promise->start();
    promise->setProgressRange(0, total);
    QThreadPool::globalInstance()->start(
        [promise, cancel, table = std::move(table), length, rows = std::move(rows)] {
            // Dropped while it waited for a thread: nothing to work out.
            if (cancel->load()) {
                promise->finish();
                return;
            }
            try {
                // With each guess rated against perfect play, on up to four
                // threads and within the review's budget (PerfectReviewBudget).
                TAnalysisOptions options;
                options.Threads = std::min(4, UsableCores());
                options.RatePerfectPlay = true;
                options.PerfectProgress = [&promise](std::int32_t rowsDone) {
                    promise->setProgressValue(rowsDone);
                };
                options.Cancel = cancel.get();
                TResults results = AnalyseGuesses(TTableView{table, length}, rows, options);
                // A cancelled job's ratings stop short: it has no result.
                if (!cancel->load()) promise->addResult(std::move(results));
            } catch (const std::exception&) {
                // Out of memory: no review rather than a lost window.
            }
            promise->finish();
        });
}

void TGuessReviewJob::Cancel() {
    current_ = nullptr;
    if (cancel_) cancel_->store(true);
    cancel_.reset();
}

}  // namespace zembra::ui
