#include "core/text/numbersymbols.h"

namespace velkaris {

namespace {

// How many FixedNumberLocale live in this thread.
thread_local int fixedLocaleScopes = 0;
// The symbols kept while a FixedNumberLocale lives: a plain pointer, which a
// thread reads without the guard of a thread_local object's construction.
thread_local const NumberSymbols *fixedSymbols = nullptr;

NumberSymbols SymbolsOf(const QLocale &current)
{
    NumberSymbols s;
    s.locale = current;
    s.locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    s.zero = s.locale.zeroDigit();
    s.decimal = s.locale.decimalPoint();
    s.minus = s.locale.negativeSign();
    s.plus = s.locale.positiveSign();
    s.zeroUnit = s.zero.size() == 1 ? s.zero[0].unicode() : 0;
    s.zeroPoint = s.zero.isEmpty() ? U'0' : s.zero.toUcs4().value(0, U'0');
    s.pointAsDecimal = s.decimal == QLatin1String(",") && s.locale.groupSeparator() != QLatin1String(".");
    // Longer symbols would not fit the quick writer's buffer, and a decimal
    // separator "e" could not be told from the exponent.
    s.simple = (s.zero.size() == 1 || (s.zero.size() == 2 && s.zero[0].isHighSurrogate()))
        && !s.decimal.isEmpty() && s.decimal.size() <= 2 && !s.minus.isEmpty() && s.minus.size() <= 4
        && !s.plus.isEmpty() && s.plus.size() <= 4 && s.decimal.compare(QLatin1String("e"), Qt::CaseInsensitive) != 0;
    s.decimalUtf8 = s.decimal.toStdString();
    s.minusUtf8 = s.minus.toStdString();
    s.plusUtf8 = s.plus.toStdString();
    s.asciiDigits = s.simple && s.zeroUnit == u'0';
    const auto unitOf = [](const QString &symbol) { return symbol.size() == 1 ? symbol[0].unicode() : char16_t(0); };
    s.minusUnit = unitOf(s.minus);
    s.plusUnit = unitOf(s.plus);
    s.decimalUnit = unitOf(s.decimal);
    s.asciiSymbols = s.zeroUnit == u'0' && s.minusUnit != 0 && s.minusUnit < 0x80 && s.plusUnit != 0
        && s.plusUnit < 0x80 && s.decimalUnit != 0 && s.decimalUnit < 0x80;
    return s;
}

} // namespace

const NumberSymbols &CurrentNumberSymbols()
{
    if (fixedSymbols)
        return *fixedSymbols;
    thread_local NumberSymbols symbols;
    thread_local bool known = false;
    if (known && fixedLocaleScopes > 0)
        return symbols;
    // QLocale() is the default locale; the copy in `symbols` has other
    // number options, so the default is kept beside it for the comparison.
    thread_local QLocale source;
    const QLocale current;
    if (!known || current != source) {
        symbols = SymbolsOf(current);
        source = current;
        known = true;
    }
    return symbols;
}

FixedNumberLocale::FixedNumberLocale()
{
    const NumberSymbols &symbols = CurrentNumberSymbols(); // the default as it is now
    if (fixedLocaleScopes++ == 0)
        fixedSymbols = &symbols;
}

FixedNumberLocale::~FixedNumberLocale()
{
    if (--fixedLocaleScopes == 0)
        fixedSymbols = nullptr;
}

} // namespace velkaris
