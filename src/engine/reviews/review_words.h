#pragma once
// The words the reviews and the corrections put a count, a pattern and a
// score in, so that every line says them alike.

#include <cstdint>
#include <string>

#include "core/pattern.h"

namespace zembra {

// "1 pattern", "2 patterns": the count with the word for one or for many.
std::string CountText(std::int64_t count, const char* one, const char* many);
// The first `length` digits of `pattern`: "1234".
std::string DigitsText(const TPattern& pattern, std::int32_t length);
// "1 bull, 0 cows", "0 bulls, 2 cows".
std::string ShortScoreText(std::int32_t bulls, std::int32_t cows);
// "1 bull and 2 cows", "0 bulls and 1 cow".
std::string ScoreText(std::int32_t bulls, std::int32_t cows);
// What a correction would leave: "12 patterns would fit" where the level
// keeps what fits every score, and where its rule keeps more (`keeps`
// differs) "12 patterns fit every score; this level keeps 40".
std::string FitsText(std::int32_t fits, std::int32_t keeps);

}  // namespace zembra
