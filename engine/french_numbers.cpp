/*
 * Groups the decimal digits of an integer in threes, counting from the right, and puts the sign
 * back last.
 */
#include "french_numbers.h"

namespace hanoi {

std::string frenchNumber(long long value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative)
        digits.erase(0, 1);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567, separators fall at i = 1 and i = 4, where 6 and 3 digits are left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += "\u00a0";
        text += digits[i];
    }
    return negative ? "-" + text : text;
}

}  // namespace hanoi
