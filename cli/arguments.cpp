/*
 * Reads a whole number through a double, then sorts what fails into two messages: no whole number,
 * or outside the range.
 */
#include "cli/arguments.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"

#include <cmath>

namespace velkaris {

namespace {

// Digits alone, between blanks and after a sign: a whole number, however
// long.
bool IsDigitsAlone(const QString &text)
{
    const NumberSymbols &symbols = CurrentNumberSymbols();
    QStringView digits = QStringView(text).trimmed();
    // The calls give the sign's length, 0 for none; plus is tried only where no minus stands, so
    // one sign at most is dropped.
    const qsizetype sign = symbols.minusAt(digits, 0);
    digits = digits.sliced(sign ? sign : symbols.plusAt(digits, 0));
    qsizetype length = 0;
    for (qsizetype i = 0; i < digits.size(); i += length) {
        if (symbols.digitAt(digits, i, length) < 0)
            return false;
    }
    return !digits.isEmpty();
}

} // namespace

std::optional<int> NamedArgument::readWhole(int least, int most, QStringView range, QString &problem) const
{
    const auto outside = [&] {
        problem = Named(name, text) + QStringLiteral(" is outside ") + range.toString() + QLatin1Char(' ')
            + Int32ToText(least) + QStringLiteral(" to ") + Int32ToText(most);
        return std::nullopt;
    };
    double value = 0;
    try {
        value = DecimalTextToDouble(text);
    } catch (const NumberError &) {
        if (IsDigitsAlone(text))
            return outside();
        problem = this->problem(u" is not a whole number");
        return std::nullopt;
    }
    // A fraction is refused before the range is looked at: 5000.5 is no whole number, even where
    // the most is 3000.
    if (value != std::trunc(value)) {
        problem = this->problem(u" is not a whole number");
        return std::nullopt;
    }
    // Compared as doubles before the cast, since turning 1e20 into an int would be undefined.
    if (value < least || value > most)
        return outside();
    return int(value);
}

} // namespace velkaris
