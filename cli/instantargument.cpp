/*
 * Turns a command-line argument into an instant, or into one line that says why it is none.
 * ReadInstantArgument leaves the parsing to ReadInstantText and catches its InstantTextError.
 * WhyNoInstant then chooses the words by the kind of fault, and passes a bad date on to WhyNoDate
 * together with its form, since Egyptian dates have limits of their own. The phrases start with a
 * space and end without a full stop because they are put straight after NAME "TEXT".
 */
#include "cli/instantargument.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "core/text/numbersymbols.h"

#include <string>
#include <string_view>

namespace velkaris {

namespace {

// An example written in ASCII ("JD 1769539.0") in the locale's digits and
// decimal separator, so that the locale reads it as it stands.
QString InLocale(std::u16string_view ascii)
{
    const NumberSymbols &symbols = CurrentNumberSymbols();
    QString text;
    for (const char16_t c : ascii) {
        // A zero of one UTF-16 unit lets each digit be a single QChar: with a zero of U+0660, '7'
        // becomes U+0660 + 7 = U+0667. Otherwise the digit is made as a code point, and fromUcs4
        // writes as many units as it needs.
        if (c >= u'0' && c <= u'9') {
            if (symbols.zero.size() == 1)
                text += QChar(char16_t(symbols.zeroUnit + (c - u'0')));
            else
                text += QString::fromUcs4(std::u32string(1, char32_t(symbols.zeroPoint + (c - u'0'))).data(), 1);
        } else if (c == u'.') {
            // Every '.' is taken for a decimal point, so an example passed here cannot hold a full
            // stop in any other sense.
            text += symbols.decimal;
        } else {
            text += QChar(c);
        }
    }
    return text;
}

QString WhyNoDate(DateFault fault, std::optional<InstantForm> form)
{
    // An empty form compares unequal to EgyptianDate, so a fault without a form gets the wording
    // for the other dates.
    const bool egyptian = form == InstantForm::EgyptianDate;
    switch (fault) {
    case DateFault::YearOutOfRange:
    case DateFault::InstantOutOfRange:
        return QStringLiteral(" is outside ") + InstantRangeText();
    case DateFault::MonthOutOfRange:
        return egyptian ? QStringLiteral(" has no month of that number: 1 to 12, and 13 for the epagomenal days")
                        : QStringLiteral(" has no month of that number: 1 to 12");
    case DateFault::DayOutOfRange:
        return egyptian ? QStringLiteral(" has no such day: an Egyptian month has 30 days")
                        : QStringLiteral(" has no such day in its month");
    case DateFault::EpagomenalDayBeyondFive:
        return QStringLiteral(" is beyond the five epagomenal days");
    case DateFault::DayRemovedByReform:
        return QStringLiteral(" is one of the days 1582-10-05 to 1582-10-14 that the Gregorian reform removed;"
                              " --calendar julian or gregorian reads it in one calendar");
    case DateFault::HoursOutOfRange:
        return egyptian ? QStringLiteral(" has hours after noon outside 0h to 24h: the Egyptian day runs from noon"
                                         " to noon, so that a morning is the day before plus 18 to 24 hours")
                        : QStringLiteral(" has a time outside 00:00 to 23:59:59");
    }
    return {};
}

} // namespace

QString InstantRangeText()
{
    // The Julian Days come from the constants but the dates beside them are literals: whoever
    // changes kFirstJulianDay or kEndJulianDay must change the dates by hand.
    return QStringLiteral("the instants from JD ") + QString::fromStdString(Utf8Text(kFirstJulianDay)) + QStringLiteral(" (")
        + InLocale(u"-4712-01-01 00:00") + QStringLiteral(" Julian) to JD ")
        + QString::fromStdString(Utf8Text(kEndJulianDay)) + QStringLiteral(" (") + InLocale(u"3001-01-01 00:00")
        + QStringLiteral(" Gregorian), the end excluded");
}

QString WhyNoInstant(const InstantTextError &failure)
{
    switch (failure.fault) {
    // Leaves the switch for the general message at the end, which shows one example of each form
    // that can be read.
    case InstantTextFault::NoInstant:
        break;
    case InstantTextFault::UnknownMonth:
        return QStringLiteral(" names no Egyptian month (Thoth to Mesore, or Epagomenal for the epagomenal"
                              " days, in the spellings that velkaris-calc(1) lists, or by number, 1 to 13)");
    case InstantTextFault::MinutesOutOfRange:
        return QStringLiteral(" has minutes or seconds beyond 59");
    case InstantTextFault::NotANumber:
        return failure.form == InstantForm::JulianDay
            ? QStringLiteral(" has a Julian Day that is not a valid number")
            : QStringLiteral(" has hours or minutes that are not a valid number");
    case InstantTextFault::BadDate:
        return WhyNoDate(failure.dateFault, failure.form);
    }
    return QStringLiteral(" is no instant: a date and time in UT (") + InLocale(u"132-09-25 12:00")
        + QStringLiteral("), an Egyptian date and its hours after noon (") + InLocale(u"Nabonassar 880 Athyr 7 2h")
        + QStringLiteral(") or a Julian Day (") + InLocale(u"JD 1769539.0") + QStringLiteral(")");
}

std::optional<InstantOfText> ReadInstantArgument(const char *name, const QString &text, Calendar calendar,
                                                 QString &problem)
{
    try {
        return ReadInstantText(text, calendar);
    } catch (const InstantTextError &failure) {
        // `problem` is written only here, so a caller must test the returned optional and not
        // whether `problem` is empty. Exceptions of other types pass through to the caller.
        problem = NamedArgument{name, text}.problem(WhyNoInstant(failure));
        return std::nullopt;
    }
}

} // namespace velkaris
