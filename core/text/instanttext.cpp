#include "core/text/instanttext.h"

#include "core/model/time/instant.h"
#include "core/text/egyptiannames.h"

#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velkaris {

namespace {

constexpr int kMinutesInDay = 24 * 60;
// A time typed to the minute comes back from a Julian Day a few tenths of a
// microsecond below it; a cut to the minute forgives that much, 0.6 ms.
constexpr double kMinuteTolerance = 1e-5;
// Whole numbers beyond any year or day are kept at this, so that the
// calendars refuse them rather than overflow.
constexpr int64_t kBeyondEveryNumber = 1'000'000'000;

QList<QStringView> WordsOf(QStringView text)
{
    QList<QStringView> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (blank && start >= 0) {
            words << text.sliced(start, i - start);
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

// Digits alone, 0-9 or the locale's own, as a number (no more than
// kBeyondEveryNumber); nothing for an empty text or anything else in it.
std::optional<int> DigitsOf(QStringView text, const NumberSymbols &symbols)
{
    if (text.isEmpty())
        return std::nullopt;
    int64_t value = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 0;
        const int digit = symbols.digitAt(text, i, length);
        if (digit < 0)
            return std::nullopt;
        value = std::min(value * 10 + digit, kBeyondEveryNumber);
        i += length;
    }
    return int(value);
}

// Digits after an optional minus (the locale's, '-' or U+2212).
std::optional<int> SignedDigitsOf(QStringView text, const NumberSymbols &symbols)
{
    const qsizetype minus = symbols.minusAt(text, 0);
    const std::optional<int> value = DigitsOf(text.sliced(minus), symbols);
    if (!value)
        return std::nullopt;
    return minus ? -*value : *value;
}

// A decimal number in the locale, followed by `unit`: "2,5h".
double NumberBefore(QStringView word, InstantForm form)
{
    try {
        return DecimalTextToDouble(word.chopped(1).toString());
    } catch (const NumberError &) {
        throw InstantTextError(InstantTextFault::NotANumber, form);
    }
}

bool EndsWithUnit(QStringView word, char16_t unit)
{
    return word.size() > 1 && QChar::toLower(word.back().unicode()) == unit;
}

// Every name of every Egyptian month that the reader takes (egyptiannames.h).
struct MonthName {
    QString name;
    int month;
};
const QList<MonthName> &MonthNames()
{
    static const QList<MonthName> names = [] {
        QList<MonthName> all;
        for (int month = 0; month < kEgyptianMonths; ++month) {
            const EgyptianMonthName &name = kEgyptianMonthNames[std::size_t(month)];
            all.append({QString::fromUtf8(name.english), month});
            all.append({QString::fromUtf8(name.russian), month});
            for (const char *other : name.other) {
                if (other)
                    all.append({QString::fromUtf8(other), month});
            }
        }
        return all;
    }();
    return names;
}

// The month's index 0..12 of a name or a number 1..13 (any other number
// is handed on for the calendar to refuse).
int EgyptianMonthOf(QStringView word, const NumberSymbols &symbols)
{
    if (const std::optional<int> number = DigitsOf(word, symbols))
        return *number - 1;
    for (const MonthName &name : MonthNames()) {
        if (word.compare(name.name, Qt::CaseInsensitive) == 0)
            return name.month;
    }
    throw InstantTextError(InstantTextFault::UnknownMonth, InstantForm::EgyptianDate);
}

template <typename Compute>
Instant InForm(InstantForm form, const Compute &compute)
{
    try {
        return compute();
    } catch (const DateError &failure) {
        throw InstantTextError(InstantTextFault::BadDate, form, failure.fault);
    }
}

// "132-09-25 12:00", or nothing when the words are not of that shape.
std::optional<Instant> ReadCalendarDate(const QList<QStringView> &words, Calendar calendar,
                                       const NumberSymbols &symbols)
{
    if (words.size() != 2)
        return std::nullopt;
    QStringView date = words[0];
    const qsizetype minus = symbols.minusAt(date, 0);
    const QList<QStringView> parts = date.sliced(minus).split(u'-');
    const QList<QStringView> time = words[1].split(u':');
    if (parts.size() != 3 || time.size() < 2 || time.size() > 3)
        return std::nullopt;
    std::array<int, 3> ymd{};
    std::array<int, 3> hms{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> number = DigitsOf(parts[i], symbols);
        if (!number)
            return std::nullopt;
        ymd[i] = *number;
    }
    for (qsizetype i = 0; i < time.size(); ++i) {
        const std::optional<int> number = DigitsOf(time[i], symbols);
        if (!number)
            return std::nullopt;
        hms[i] = *number;
    }
    if (hms[1] > 59 || hms[2] > 59)
        throw InstantTextError(InstantTextFault::MinutesOutOfRange, InstantForm::CalendarDate);
    const CalendarDate day{minus ? -ymd[0] : ymd[0], ymd[1], ymd[2]};
    const double hours = hms[0] + hms[1] / 60.0 + hms[2] / 3600.0;
    return InForm(InstantForm::CalendarDate, [&] { return InstantOfCalendarDate(day, hours, calendar); });
}

// The words of an Egyptian date as EgyptianInstantText writes an epagomenal
// day, "880, epagomenal day 3, 2h 0m", as those of "880 Epagomenal 3 2h 0m":
// the commas after the year and the day, and "day" after "epagomenal", go.
QList<QStringView> WithoutEpagomenalWording(QList<QStringView> words)
{
    if (words.size() < 5 || words[2].compare(u"epagomenal", Qt::CaseInsensitive) != 0
        || words[3].compare(u"day", Qt::CaseInsensitive) != 0 || !words[1].endsWith(u',')
        || !words[4].endsWith(u','))
        return words;
    words[1].chop(1);
    words[4].chop(1);
    words.removeAt(3);
    return words;
}

// "Nabonassar 880 Athyr 7 2h [30m]", or "Nabonassar 880, epagomenal day 3,
// 2h [0m]", or nothing when the words are not of that shape.
std::optional<Instant> ReadEgyptianDate(const QList<QStringView> &written, const NumberSymbols &symbols)
{
    const QList<QStringView> words = WithoutEpagomenalWording(written);
    if (words.size() != 5 && words.size() != 6)
        return std::nullopt;
    EgyptianDate date;
    const auto era = std::find_if(kEgyptianEraNames.begin(), kEgyptianEraNames.end(), [&](const EgyptianEraName &name) {
        return words[0].compare(QLatin1StringView(name.english), Qt::CaseInsensitive) == 0
            || words[0].compare(QString::fromUtf8(name.russian), Qt::CaseInsensitive) == 0;
    });
    if (era == kEgyptianEraNames.end())
        return std::nullopt;
    date.era = era->era;
    const std::optional<int> year = SignedDigitsOf(words[1], symbols);
    const std::optional<int> day = DigitsOf(words[3], symbols);
    const bool withMinutes = words.size() == 6;
    if (!year || !day || !EndsWithUnit(words[4], u'h') || (withMinutes && !EndsWithUnit(words[5], u'm')))
        return std::nullopt;
    date.year = *year;
    date.month = EgyptianMonthOf(words[2], symbols);
    date.day = *day;
    double hours = NumberBefore(words[4], InstantForm::EgyptianDate);
    if (withMinutes) {
        const double minutes = NumberBefore(words[5], InstantForm::EgyptianDate);
        if (!(minutes >= 0 && minutes < 60))
            throw InstantTextError(InstantTextFault::MinutesOutOfRange, InstantForm::EgyptianDate);
        hours += minutes / 60;
    }
    return InForm(InstantForm::EgyptianDate, [&] { return InstantOfEgyptianDate(date, hours); });
}

// "JD 1769539.0", or nothing when the words are not of that shape.
std::optional<Instant> ReadJulianDay(const QList<QStringView> &words)
{
    if (words.size() != 2 || words[0].compare(u"JD", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    double julianDay = 0;
    try {
        julianDay = DecimalTextToDouble(words[1].toString());
    } catch (const NumberError &) {
        throw InstantTextError(InstantTextFault::NotANumber, InstantForm::JulianDay);
    }
    return InForm(InstantForm::JulianDay, [&] { return InstantAtJulianDay(julianDay); });
}

// The minute of a time on a clock, cut, with kMinuteTolerance: the day,
// the next one where the tolerance carries the time past midnight, and the
// minute of that day. The tolerance never carries the last instant past
// the last day.
struct CutMinute {
    int64_t day = 0;
    int minute = 0;
};
CutMinute CutToMinute(ClockTime time)
{
    const int minutes = int(std::floor(time.hours * 60 + kMinuteTolerance));
    if (minutes < kMinutesInDay)
        return {time.day, minutes};
    if (time.day >= kLastInstantDay)
        return {time.day, kMinutesInDay - 1};
    return {time.day + 1, 0};
}

} // namespace

InstantOfText ReadInstantText(const QString &text, Calendar calendar)
{
    const NumberSymbols &symbols = CurrentNumberSymbols();
    const QList<QStringView> words = WordsOf(text);
    if (const std::optional<Instant> instant = ReadCalendarDate(words, calendar, symbols))
        return {InstantForm::CalendarDate, *instant};
    if (const std::optional<Instant> instant = ReadEgyptianDate(words, symbols))
        return {InstantForm::EgyptianDate, *instant};
    if (const std::optional<Instant> instant = ReadJulianDay(words))
        return {InstantForm::JulianDay, *instant};
    throw InstantTextError(InstantTextFault::NoInstant, std::nullopt);
}

QString CalendarInstantText(const Instant &instant, Calendar calendar)
{
    const CutMinute cut = CutToMinute(TimeOnClock(instant, DayStart::MidnightUT));
    const CalendarDate date = DateOfDayNumber(cut.day, calendar);
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(date.year)
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(cut.minute / 60, 2, 10, QLatin1Char('0'))
        .arg(cut.minute % 60, 2, 10, QLatin1Char('0'));
}

QString EgyptianInstantText(const Instant &instant, EgyptianEra era)
{
    const CutMinute cut = CutToMinute(TimeOnClock(instant, DayStart::NoonAlexandria));
    const EgyptianDate date = EgyptianDateOfDays(cut.day - kNabonassarEpochDay, era);
    if (date.month == kEpagomenalMonth) {
        // The five days after the twelve months are no month of their own.
        return QStringLiteral("%1, epagomenal day %2, %3h %4m")
            .arg(date.year)
            .arg(date.day)
            .arg(cut.minute / 60)
            .arg(cut.minute % 60);
    }
    return QStringLiteral("%1 %2 %3 %4h %5m")
        .arg(date.year)
        .arg(QLatin1StringView(kEgyptianMonthNames[std::size_t(date.month)].english))
        .arg(date.day)
        .arg(cut.minute / 60)
        .arg(cut.minute % 60);
}

} // namespace velkaris
