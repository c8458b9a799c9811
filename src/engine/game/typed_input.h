#pragma once
// The rules for what the user types: a guess in a board row and a secret in
// the secret-pattern dialog. Texts are UTF-16 code units, as the window's
// edit boxes hold them.

#include <cstdint>
#include <string_view>

#include "core/pattern.h"
#include "core/table_view.h"

namespace zembra {

class TGameEngine;

// Every function here that takes an engine reads its PatternLength: outside
// 3 to 6 the call is refused with TEngineContractError and pattern is left
// as it was.

// The text without its leading and trailing blanks and control characters
// (every code unit of 32 or less). The result views into text.
std::u16string_view StripTypedGuess(std::u16string_view text);

// A typed guess: the stripped text goes through TextToPattern into pattern
// (written whatever the outcome). True when the stripped text has exactly
// PatternLength characters and the pattern is valid under the repeat rule of
// this moment; the pattern may still be missing from the table.
bool ReadTypedGuess(const TGameEngine& engine, std::u16string_view text, TPattern& pattern);

// A typed secret: at least PatternLength characters, the first PatternLength
// of them ASCII digits, and a valid pattern under the repeat rule of this
// moment; anything after them is ignored. The first PatternLength slots of
// pattern are written only when those characters are all digits; the other
// slots are left as they were.
bool ReadSecretEntry(const TGameEngine& engine, std::u16string_view text, TPattern& pattern);

// The index of the first table entry whose first PatternLength digits equal
// those of pattern, or -1 when the table holds none.
// The engine's entries are 0 to CandidateCount - 1 (the whole table once it
// is built), never past the entries the table holds.
std::int32_t FindCandidate(const TGameEngine& engine, const TPattern& pattern);
// The same over the entries of `table`, whose Length must be 3 to 6.
std::int32_t FindCandidate(TTableView table, const TPattern& pattern);

}  // namespace zembra
