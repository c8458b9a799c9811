// Engines on contexts of their own (generator, enumerator, helper threads)
// play apart: two of them on two threads at once play exactly the games
// each plays alone, and neither touches the program's generator or
// enumerator. Run under ThreadSanitizer too, which would report any state
// the two still shared.

#include "game/engine_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "fake_host.h"
#include "self_play.h"

namespace zembra::test {
namespace {

struct TPlayerSettings {
    std::int32_t Length;
    bool Repeats;
    std::int32_t Level;
    std::uint64_t Seed;
};

// Every guess of `games` self-scored games, secrets drawn by the engine
// from its own generator, then each game's outcome.
std::vector<std::int32_t> PlayGames(const TPlayerSettings& settings, std::int32_t games) {
    TOwnEngineContext parts(settings.Seed);
    TFakeHost host;
    host.Repeats = settings.Repeats;
    TGameEngine engine(host, parts.Context());
    engine.IQLevel = settings.Level;
    engine.WorkerThreads = 2;
    engine.ApplyPatternLength(settings.Length);
    std::vector<std::int32_t> played;
    for (std::int32_t g = 0; g < games; ++g) {
        TPattern secret{};
        engine.MakeRandomPattern(secret);
        const TSelfPlayResult result = PlaySelfScoredGame(engine, secret);
        for (std::int32_t k = 1; k <= engine.GuessCount; ++k) {
            played.push_back(engine.Guesses[static_cast<std::size_t>(k)].CandidateIndex);
        }
        played.push_back(-static_cast<std::int32_t>(result.Outcome));
    }
    return played;
}

TEST(EngineContext, TwoEnginesOnTwoThreadsPlayTheGamesEachPlaysAlone) {
    // Without repeats, so that both build their tables through their
    // enumerators; the strongest level, so that both search on helpers.
    const TPlayerSettings first{4, false, 3, 20270103};
    const TPlayerSettings second{5, false, 3, 77};
    constexpr std::int32_t Games = 3;
    RandSeed(5);
    const std::int32_t programDraw = Random(1000000);
    const std::int64_t programRank = RankCounter;

    const std::vector<std::int32_t> firstAlone = PlayGames(first, Games);
    const std::vector<std::int32_t> secondAlone = PlayGames(second, Games);
    std::vector<std::int32_t> firstTogether;
    std::vector<std::int32_t> secondTogether;
    std::thread other([&] { secondTogether = PlayGames(second, Games); });
    firstTogether = PlayGames(first, Games);
    other.join();

    EXPECT_EQ(firstTogether, firstAlone);
    EXPECT_EQ(secondTogether, secondAlone);
    // Same settings, other seeds: other games, so the seed reached them.
    EXPECT_NE(PlayGames({4, false, 3, 1}, Games), firstAlone);
    // The program's generator and enumerator were left alone.
    RandSeed(5);
    EXPECT_EQ(Random(1000000), programDraw);
    EXPECT_EQ(RankCounter, programRank);
}

}  // namespace
}  // namespace zembra::test
