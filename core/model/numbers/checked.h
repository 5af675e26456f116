#pragma once

#include "core/model/numbers/numbererror.h"

#include <cmath>

namespace velkaris {

// Checked arithmetic. Every operand that reaches these functions is finite
// (inputs are read as finite numbers and every result is checked before it is
// used), so a result that is not finite means the operation was invalid
// (0 / 0), divided a non-zero number by zero, or overflowed. Underflow and
// inexact rounding are not failures.
//
// Each operation is checked on its own: in `Div(Mul(a, b), c)` an overflow of
// the product cannot hide behind the division.

inline double Checked(double result)
{
    if (!std::isfinite(result))
        throw NumberError();
    return result;
}

inline double Add(double a, double b) { return Checked(a + b); }
inline double Sub(double a, double b) { return Checked(a - b); }
inline double Mul(double a, double b) { return Checked(a * b); }
inline double Div(double a, double b) { return Checked(a / b); }

} // namespace velkaris
