#pragma once

#include <exception>

namespace velkaris {

// The one failure of the calculations: a text that is no number or does not
// fit its type, or a floating-point step that is invalid, divides a non-zero
// number by zero or overflows. It carries nothing; the action that the user
// started catches it and reports it.
class NumberError : public std::exception
{
public:
    const char *what() const noexcept override { return "not a valid number"; }
};

} // namespace velkaris
