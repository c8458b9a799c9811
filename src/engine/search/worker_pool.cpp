#include "search/worker_pool.h"

#include <algorithm>
#include <utility>

namespace zembra {

namespace {

// Helpers one pool starts at most, whatever a job asks for.
constexpr std::size_t MostHelpers = 255;

std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

}  // namespace

TWorkerPool::TWorkerPool() : TWorkerPool(StartThread) {}

TWorkerPool::TWorkerPool(TStarter starter) : starter_(std::move(starter)) {}

TWorkerPool::~TWorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

TWorkerPool& TWorkerPool::Shared() {
    static TWorkerPool pool;
    return pool;
}

std::int32_t TWorkerPool::Helpers() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::int32_t>(helpers_.size());
}

void TWorkerPool::Grow(std::size_t wanted) {
    wanted = std::min(wanted, MostHelpers);
    if (helpers_.size() >= wanted) return;
    try {
        helpers_.reserve(wanted);
        while (helpers_.size() < wanted) {
            std::thread helper = starter_([this] { Serve(); });
            const std::lock_guard<std::mutex> lock(mutex_);
            helpers_.push_back(std::move(helper));  // capacity reserved: cannot throw
        }
    } catch (const std::exception&) {
        // The system refused a thread (or the memory for one): the parts the
        // missing helpers would have taken go to the threads there are. The
        // next job tries again.
    }
}

void TWorkerPool::RunParts(std::int32_t parts, TCall call, void* context) {
    if (parts <= 0) return;
    std::unique_lock<std::mutex> running(runMutex_, std::defer_lock);
    if (parts == 1 || !running.try_lock()) {
        // One part, or the helpers serve another caller: no waiting for
        // them, the caller's thread runs the parts in order.
        for (std::int32_t part = 0; part < parts; ++part) call(context, part);
        return;
    }
    Grow(static_cast<std::size_t>(parts) - 1);
    std::int32_t seats = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        call_ = call;
        context_ = context;
        parts_ = parts;
        nextPart_ = 0;
        failure_ = nullptr;
        seats = static_cast<std::int32_t>(
            std::min(helpers_.size(), static_cast<std::size_t>(parts) - 1));
        openSeats_ = seats;
        ++generation_;
    }
    // As many helpers woken as there are seats, not all of them: the pool
    // keeps every helper that an earlier, larger job started, and each one
    // woken for nothing would take the job's mutex only to find no seat,
    // while the caller and the seated helpers wait for it (on 15 cores, a
    // job of 3 parts after one of 15 took 1.3 times as long).
    for (std::int32_t woken = 0; woken < seats; ++woken) wake_.notify_one();
    TakeParts();
    std::exception_ptr failure;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A helper that wakes from now on finds no seat and sleeps on; the
        // ones in the job are waited for, so that none still runs a part
        // (or reads the job) once the caller returns.
        openSeats_ = 0;
        left_.wait(lock, [this] { return working_ == 0; });
        call_ = nullptr;
        context_ = nullptr;
        failure = std::exchange(failure_, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

void TWorkerPool::TakeParts() {
    for (;;) {
        TCall call = nullptr;
        void* context = nullptr;
        std::int32_t part = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (nextPart_ >= parts_) return;
            part = nextPart_++;
            call = call_;
            context = context_;
        }
        try {
            call(context, part);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
        }
    }
}

void TWorkerPool::Serve() {
    std::uint64_t served = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (generation_ != served && openSeats_ > 0); });
        if (stopping_) return;
        served = generation_;
        --openSeats_;
        ++working_;
        lock.unlock();
        TakeParts();
        lock.lock();
        if (--working_ == 0) left_.notify_one();
    }
}

}  // namespace zembra
