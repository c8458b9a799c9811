/*
 * Builds the short phrases for counts, digits and scores that the review and correction texts
 * share.
 */
#include "reviews/review_words.h"

#include <cstddef>

namespace zembra {

std::string CountText(std::int64_t count, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 reads "0 bulls".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string DigitsText(const TPattern& pattern, std::int32_t length) {
    std::string text;
    for (std::int32_t i = 0; i < length; ++i) {
        // The elements are digit values, not characters; leading zeros stay, as in "0145".
        text += static_cast<char>('0' + pattern[static_cast<std::size_t>(i)]);
    }
    return text;
}

std::string ShortScoreText(std::int32_t bulls, std::int32_t cows) {
    return CountText(bulls, "bull", "bulls") + ", " + CountText(cows, "cow", "cows");
}

std::string ScoreText(std::int32_t bulls, std::int32_t cows) {
    return CountText(bulls, "bull", "bulls") + " and " + CountText(cows, "cow", "cows");
}

std::string FitsText(std::int32_t fits, std::int32_t keeps) {
    // Equal counts mean the level's rule keeps nothing extra, so one number will do.
    if (fits == keeps) return CountText(fits, "pattern", "patterns") + " would fit";
    return CountText(fits, "pattern fits", "patterns fit") + " every score; this level keeps " +
           std::to_string(keeps);
}

}  // namespace zembra
