#pragma once
// What an engine draws on besides its host: the generator its random choices
// take, the enumerator that lists the table without repeats, and the helper
// threads of the strongest level's search. By default the program's own
// (ProgramRandom, Combos with RankCounter, TWorkerPool::Shared), so that the
// game seeds, enumerates and searches as one program; an engine given parts
// of its own (TOwnEngineContext) plays its games apart from every other
// engine, on another thread too.

#include <cstdint>

#include "core/random.h"
#include "enumerator/combo_set.h"
#include "search/worker_pool.h"

namespace zembra {

struct TEngineContext {
    TRandom* Random = &ProgramRandom();
    TComboSet* Enumerator = &Combos;
    TWorkerPool* Pool = &TWorkerPool::Shared();
};

// A generator, an enumerator with its own rank counter, and a pool, owned
// together; Context() hands them to an engine, which must not outlive them.
class TOwnEngineContext {
public:
    explicit TOwnEngineContext(std::uint64_t seed) : random_(seed) { enumerator_.Rank = &rank_; }
    TOwnEngineContext(const TOwnEngineContext&) = delete;
    TOwnEngineContext& operator=(const TOwnEngineContext&) = delete;

    TEngineContext Context() { return {&random_, &enumerator_, &pool_}; }

private:
    TRandom random_;
    std::int64_t rank_ = 0;
    TComboSet enumerator_;
    TWorkerPool pool_;
};

}  // namespace zembra
