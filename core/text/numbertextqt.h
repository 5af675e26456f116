#pragma once

// The writing of a number by QLocale alone, with the contract of
// numbertext.h. numbertext.cpp takes this road for locales whose digits,
// signs or separator are not single UTF-16 characters; it is also the
// reference that the quick writing is tested against, in every locale.
// The program itself calls DoubleToText, never this.

#include <QString>

namespace velkaris {

QString QtDoubleToText(double x);

} // namespace velkaris
