#pragma once

#include <string>

namespace rz::Digits {

// "38 000".
std::string Grouped(int number);
// As the pattern "### ### ### ###" writes it, which keeps all three blanks: "  38 000".
std::string Pattern(int number);

} // namespace rz::Digits
