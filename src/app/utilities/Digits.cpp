/*
 * Writes whole numbers in groups of three digits.
 */
#include "app/utilities/Digits.h"

#include <algorithm>

namespace rz::Digits {

std::string Grouped(int number) {
    std::string text = std::to_string(number);
    // Keeps a blank from following the minus sign: -123 stays as it is.
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ' ');
    return text;
}

std::string Pattern(int number) {
    const std::string text = Grouped(number);
    // "38 000" has one blank, so two go in front.
    return std::string(3 - std::ranges::count(text, ' '), ' ') + text;
}

} // namespace rz::Digits
