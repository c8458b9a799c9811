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

void TGuessReviewJob::Start(std::vector<TCandidate> table, std::int32_t length,
                            std::vector<TReviewRow> rows, TDone done) {
    Cancel();
    // The promise is shared with the pool's thread: the watcher may be gone
    // (the window closed) before the thread finishes, and the thread owns
    // its copies of the table and the rows.
    auto promise = std::make_shared<QPromise<TResults>>();
    auto* watcher = new QFutureWatcher<TResults>(this);
    current_ = watcher;
    connect(watcher, &QFutureWatcher<TResults>::finished, this,
            [this, watcher, done = std::move(done)] {
                watcher->deleteLater();
                if (watcher != current_) return;
                current_ = nullptr;
                const QFuture<TResults> future = watcher->future();
                if (future.resultCount() > 0) done(future.result());
            });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, table = std::move(table), length, rows = std::move(rows)] {
            try {
                // With each guess rated against perfect play, on up to four
                // threads and within the review's budget (PerfectReviewBudget).
                TAnalysisOptions options;
                options.Threads = std::min(4, UsableCores());
                options.RatePerfectPlay = true;
                promise->addResult(AnalyseGuesses(TTableView{table, length}, rows, options));
            } catch (const std::exception&) {
                // Out of memory: no review rather than a lost window.
            }
            promise->finish();
        });
}

void TGuessReviewJob::Cancel() { current_ = nullptr; }

}  // namespace zembra::ui
