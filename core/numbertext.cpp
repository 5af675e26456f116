#include "core/numbertext.h"

#include "core/numbererror.h"
#include "core/truncation.h"

#include <QLocale>

#include <cmath>

namespace {

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

bool ReadsPointAsDecimal(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",")
        && locale.groupSeparator() != QLatin1String(".");
}

double WholeNumber(const QString &text)
{
    const double value = TextToDouble(text);
    if (value != TruncateTowardZero(value))
        throw NumberError();
    return value;
}

} // namespace

double TextToDouble(const QString &text)
{
    const QLocale locale = NumberLocale();
    bool ok = false;
    double value = locale.toDouble(text, &ok);
    if (!ok && ReadsPointAsDecimal(locale) && text.contains(QLatin1Char('.'))) {
        QString withComma = text;
        withComma.replace(QLatin1Char('.'), locale.decimalPoint());
        value = locale.toDouble(withComma, &ok);
    }
    // QLocale accepts "inf" and "nan"; neither is a number for this program.
    if (!ok || !std::isfinite(value))
        throw NumberError();
    return value;
}

int16_t TextToInt16(const QString &text)
{
    return TruncateToInt16(WholeNumber(text));
}

int32_t TextToInt32(const QString &text)
{
    return TruncateToInt32(WholeNumber(text));
}

QString DoubleToText(double x)
{
    const QLocale locale = NumberLocale();
    if (x == 0)
        return locale.toString(0);
    const double magnitude = std::fabs(x);
    const char format = (magnitude >= 1e-11 && magnitude < 1e21) ? 'f' : 'e';
    return locale.toString(x, format, QLocale::FloatingPointShortest);
}

QString Int16ToText(int16_t x)
{
    return NumberLocale().toString(x);
}

QString Int32ToText(int32_t x)
{
    return NumberLocale().toString(x);
}
