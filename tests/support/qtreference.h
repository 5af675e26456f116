#pragma once

// The reading of a number by QLocale alone, with the contract of
// numbertext.h: the reference that the program's own reader is tested
// against, in every locale.

#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"

#include <QString>

#include <cmath>

namespace velkaris {

inline double QtTextToDouble(const QString &text)
{
    const NumberSymbols &s = CurrentNumberSymbols();
    bool ok = false;
    double value = s.locale.toDouble(text, &ok);
    if (!ok && s.pointAsDecimal && text.contains(QLatin1Char('.'))) {
        QString withComma = text;
        withComma.replace(QLatin1Char('.'), s.decimal);
        value = s.locale.toDouble(withComma, &ok);
    }
    // QLocale accepts "inf" and "nan"; neither is a number for this program.
    if (!ok || !std::isfinite(value))
        throw NumberError();
    return value;
}

} // namespace velkaris
