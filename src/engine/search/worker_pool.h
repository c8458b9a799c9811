#pragma once
// Helper threads started once and parked between jobs, so that a job that
// takes a millisecond does not pay for starting and joining threads each
// time. A job is a number of parts run by the caller's thread and the
// helpers together; the caller gets control back only when every part is
// done and every helper has left the job.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace zembra {

class TWorkerPool {
public:
    // How a helper thread is started: std::thread by default; a test may
    // pass one that fails, as the system does when it refuses a thread.
    using TStarter = std::function<std::thread(std::function<void()>)>;

    TWorkerPool();
    explicit TWorkerPool(TStarter starter);
    // Stops and joins every helper. No job may be running.
    ~TWorkerPool();

    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    // Calls job(part) once for every part in [0, parts), on the caller's
    // thread and on up to parts - 1 helpers, started the first time they are
    // needed. Parts are taken in increasing order by whichever thread is
    // free, so a part must never wait for a higher part to start: where no
    // helper could be started, or another caller's job holds the pool, the
    // caller runs every part itself, one after the other. The first
    // exception a part throws is rethrown here, once no helper is in the
    // job any more.
    template <typename Job>
    void Run(std::int32_t parts, Job&& job) {
        using TJob = std::remove_reference_t<Job>;
        RunParts(
            parts, [](void* context, std::int32_t part) { (*static_cast<TJob*>(context))(part); },
            const_cast<void*>(static_cast<const void*>(&job)));
    }

    // Helper threads running so far (parked or at work).
    std::int32_t Helpers() const;

    // The pool of the process, made at the first use and stopped at exit.
    static TWorkerPool& Shared();

private:
    using TCall = void (*)(void*, std::int32_t);

    void RunParts(std::int32_t parts, TCall call, void* context);
    void Grow(std::size_t wanted);
    void Serve();
    // Runs parts of the current job until none is left to take.
    void TakeParts();

    TStarter starter_;
    // Held by the caller whose job the helpers serve; also guards helpers_.
    std::mutex runMutex_;
    std::vector<std::thread> helpers_;

    // The current job and the helpers' state, guarded by mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable left_;
    std::uint64_t generation_ = 0;
    std::int32_t openSeats_ = 0;  // helpers that may still join the job
    std::int32_t working_ = 0;    // helpers in the job
    bool stopping_ = false;
    TCall call_ = nullptr;
    void* context_ = nullptr;
    std::int32_t parts_ = 0;
    std::int32_t nextPart_ = 0;
    std::exception_ptr failure_;
};

}  // namespace zembra
