#pragma once

// The conversions done by QLocale alone, with the contract of numbertext.h.
// numbertext.cpp takes this road for locales whose digits, signs or
// separator are not single UTF-16 characters; the core offers them beside
// it because they are also the reference that the quick conversions are
// tested against, in every locale. The program itself calls
// DecimalTextToDouble and DoubleToText, never these.

#include <QString>

namespace velkaris {

double QtTextToDouble(const QString &text);
QString QtDoubleToText(double x);

} // namespace velkaris
