/*
 * Checks the conversions between calendar dates, Egyptian dates, day numbers and Julian days, in
 * both directions, and the faults thrown for input outside their ranges. Tables of fixed pairs tie
 * the conversions to absolute days, while two long walks step through the whole range by month
 * lengths alone and compare each step with the conversions. A refusal is tested by running the
 * call in a lambda and comparing the fault of the DateError it throws. Each test sets up its own
 * values, so the tests can run in any order.
 */
#include "core/model/time/calendar.h"
#include "core/model/time/egyptiancalendar.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <cstdint>

using namespace velkaris;

// QTest's data tables hold their cells as meta-types, so the enums are declared here to serve as
// column types. The macro has to stand outside every namespace, which is why it comes before the
// anonymous one.
Q_DECLARE_METATYPE(velkaris::Calendar)
Q_DECLARE_METATYPE(velkaris::DateFault)
Q_DECLARE_METATYPE(velkaris::EgyptianEra)

namespace {

// Gives the failure messages a readable date. Numbers are not padded, and a negative year keeps
// its sign: -123 December 31 becomes "-123-12-31".
QByteArray DateText(CalendarDate date)
{
    return QByteArray::number(date.year) + "-" + QByteArray::number(date.month) + "-"
        + QByteArray::number(date.day);
}

// The month is printed as the index the code uses, counted from 0, so Nabonassar 880 Athyr 7 reads
// "Nabonassar 880 2 7".
QByteArray EgyptianText(EgyptianDate date)
{
    return QByteArray(date.era == EgyptianEra::Philip ? "Philip " : "Nabonassar ")
        + QByteArray::number(date.year) + " " + QByteArray::number(date.month) + " "
        + QByteArray::number(date.day);
}

// The day after `date`, by the month lengths alone: the round trip's
// independent count. In the Default calendar 1582 October 4 is followed
// by October 15.
CalendarDate NextDate(CalendarDate date, Calendar calendar)
{
    // This has to come before the increment: October has 31 days, so the 4th would otherwise step
    // to the 5th, a date the Default calendar refuses.
    if (calendar == Calendar::Default && date == CalendarDate{1582, 10, 4})
        return {1582, 10, 15};
    // The length is taken for the month being left, since year and month are still unchanged here.
    // From 1582 December 31 the day becomes 32, so it falls back to 1, the month reaches 13 and
    // turns into January, and the year becomes 1583. Year 0 is an ordinary year, so -1 steps to 0
    // and 0 to 1.
    if (++date.day > DaysInMonth(date.year, date.month, calendar)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

// The counterpart of NextDate for a year without leap days: months 0 to 11 have 30 days and the
// epagomenal month closes the year, 12 * 30 + 5 = 365 days. The month wraps to 0, not to 1.
EgyptianDate NextEgyptianDate(EgyptianDate date)
{
    const int days = date.month == kEpagomenalMonth ? kEpagomenalDays : 30;
    if (++date.day > days) {
        date.day = 1;
        if (++date.month > kEpagomenalMonth) {
            date.month = 0;
            ++date.year;
        }
    }
    return date;
}

// True only if the call throws a DateError with the expected fault. With another fault the result
// is false and `got` tells which one came; if nothing is thrown, `got` keeps the value the caller
// gave it. Exceptions of other types are not caught here and end the test function.
template <class Call>
bool FailsWith(DateFault expected, Call call, DateFault &got)
{
    try {
        call();
    } catch (const DateError &error) {
        got = error.fault;
        return error.fault == expected;
    }
    return false;
}

} // namespace

// QTest pairs the slots by name: a slot ending in _data fills the table, and the slot without the
// suffix then runs once per row. Renaming one of a pair without the other separates the test from
// its rows.
class CalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void meeusDays_data();
    void meeusDays();
    void meeusInstants_data();
    void meeusInstants();
    void everyDayBackToItself_data();
    void everyDayBackToItself();
    void leapYears_data();
    void leapYears();
    void refusedDates_data();
    void refusedDates();
    void instantsBackToTheirDates();
    void refusedInstants_data();
    void refusedInstants();
    void egyptianEpochs_data();
    void egyptianEpochs();
    void everyEgyptianDayBackToItself();
    void ptolemysInstant();
    void egyptianInstantsAtTheirNoon_data();
    void egyptianInstantsAtTheirNoon();
    void refusedEgyptianDates_data();
    void refusedEgyptianDates();
};

void CalendarTest::meeusDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<Calendar>("calendar");
    // A cell's type must match its column's type exactly, so the numbers below are written as
    // qint64(...); a bare literal would be an int and QTest would stop on the mismatch.
    QTest::addColumn<qint64>("dayNumber");

    // Meeus, chapter 7: the examples 7.a and 7.b and the table after them.
    QTest::newRow("7.a 1957 October 4") << 1957 << 10 << 4 << Calendar::Default << qint64(2436116);
    QTest::newRow("7.b 333 January 27") << 333 << 1 << 27 << Calendar::Default << qint64(1842713);
    QTest::newRow("2000 January 1") << 2000 << 1 << 1 << Calendar::Default << qint64(2451545);
    QTest::newRow("1987 June 19") << 1987 << 6 << 19 << Calendar::Default << qint64(2446966);
    QTest::newRow("1988 January 27") << 1988 << 1 << 27 << Calendar::Default << qint64(2447188);
    QTest::newRow("1900 January 1") << 1900 << 1 << 1 << Calendar::Default << qint64(2415021);
    QTest::newRow("1600 December 31") << 1600 << 12 << 31 << Calendar::Default << qint64(2305813);
    QTest::newRow("837 April 10") << 837 << 4 << 10 << Calendar::Default << qint64(2026872);
    QTest::newRow("-123 December 31") << -123 << 12 << 31 << Calendar::Default << qint64(1676497);
    QTest::newRow("-1000 February 29") << -1000 << 2 << 29 << Calendar::Default << qint64(1355867);
    QTest::newRow("-1001 August 17") << -1001 << 8 << 17 << Calendar::Default << qint64(1355671);
    QTest::newRow("-4712 January 1") << -4712 << 1 << 1 << Calendar::Default << qint64(0);
    // The reform: the last Julian day and the first Gregorian one.
    QTest::newRow("1582 October 4") << 1582 << 10 << 4 << Calendar::Default << qint64(2299160);
    QTest::newRow("1582 October 15") << 1582 << 10 << 15 << Calendar::Default << qint64(2299161);
    // The same day as the Default calendar's October 4: the pure Gregorian calendar has no gap and
    // simply counts back from the 15th. The next row does the reverse, running the Julian calendar
    // one day past the reform.
    QTest::newRow("Gregorian 1582 October 14") << 1582 << 10 << 14 << Calendar::Gregorian << qint64(2299160);
    QTest::newRow("Julian 1582 October 5") << 1582 << 10 << 5 << Calendar::Julian << qint64(2299161);
    // 13 more than the row for 2000 January 1 in the Default calendar, the distance between the
    // two calendars in that year.
    QTest::newRow("Julian 2000 January 1") << 2000 << 1 << 1 << Calendar::Julian << qint64(2451558);
    // Day 0 therefore falls 38 days earlier in this calendar, on -4713 November 24. That is why
    // year -4713 has to be accepted although the Julian range begins with -4712.
    QTest::newRow("Gregorian -4712 January 1") << -4712 << 1 << 1 << Calendar::Gregorian << qint64(38);
    QTest::newRow("Gregorian 3000 December 31") << 3000 << 12 << 31 << Calendar::Gregorian << qint64(2817152);
    QTest::newRow("Ptolemy's 132 September 25") << 132 << 9 << 25 << Calendar::Julian << qint64(1769539);
    QTest::newRow("Nabonassar's -746 February 26") << -746 << 2 << 26 << Calendar::Julian << qint64(1448638);
}

// The day number of each date, and the date of each day number.
void CalendarTest::meeusDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(Calendar, calendar);
    QFETCH(qint64, dayNumber);
    const CalendarDate date{year, month, day};
    QCOMPARE(DayNumberOf(date, calendar), dayNumber);
    const CalendarDate back = DateOfDayNumber(dayNumber, calendar);
    QVERIFY2(back == date, DateText(back));
}

void CalendarTest::meeusInstants_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("julianDay");

    // A day number belongs to the noon of its date, so the hours count from 12: 0.81 * 24 = 19.44
    // hours, (19.44 - 12) / 24 = 0.31, added to day 2436116. A date at 0 hours ends in .5, half a
    // day below its own number.
    QTest::newRow("7.a 1957 October 4.81") << 1957 << 10 << 4 << 0.81 * 24 << 2436116.31;
    QTest::newRow("7.b 333 January 27 at noon") << 333 << 1 << 27 << 12.0 << 1842713.0;
    QTest::newRow("1987 January 27.0") << 1987 << 1 << 27 << 0.0 << 2446822.5;
    QTest::newRow("-1001 August 17.9") << -1001 << 8 << 17 << 0.9 * 24 << 1355671.4;
    QTest::newRow("-4712 January 1.5") << -4712 << 1 << 1 << 12.0 << 0.0;
}

// Both ways, to a thousandth of a second: the hours are decimals.
void CalendarTest::meeusInstants()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, hours);
    QFETCH(double, julianDay);
    const double got = JulianDayOf({year, month, day}, hours, Calendar::Default);
    // 1e-8 days is 0.86 ms and 3e-7 hours is 1.08 ms. Doubles near 2.4 million lie about 5e-10
    // days apart, so the tolerances leave room for rounding but not for a wrong second.
    QVERIFY2(std::fabs(got - julianDay) < 1e-8, QByteArray::number(got, 'f', 10));
    // Starts from the table's value, not from `got`, so an error in one direction cannot cancel
    // one in the other.
    const CalendarInstant instant = CalendarInstantOf(julianDay, Calendar::Default);
    QVERIFY2(instant.date == (CalendarDate{year, month, day}), DateText(instant.date));
    QVERIFY2(std::fabs(instant.hours - hours) < 3e-7, QByteArray::number(instant.hours, 'f', 10));
}

void CalendarTest::everyDayBackToItself_data()
{
    QTest::addColumn<Calendar>("calendar");
    QTest::newRow("Julian") << Calendar::Julian;
    QTest::newRow("Gregorian") << Calendar::Gregorian;
    QTest::newRow("Default") << Calendar::Default;
}

// Every date of the range's days, from the one of JD 0 to the one before
// 3001 January 1 (Gregorian), counted by the month lengths, has the next
// day number, and that number's date is it; the days on either side are
// refused.
void CalendarTest::everyDayBackToItself()
{
    QFETCH(Calendar, calendar);
    // The first date comes from the conversion itself, and the next lines only show that both
    // directions agree on it. The fixed numbers in meeusDays are what tie the walk to absolute
    // days.
    CalendarDate date = DateOfDayNumber(kFirstInstantDay, calendar);
    int64_t dayNumber = DayNumberOf(date, calendar);
    QCOMPARE(dayNumber, kFirstInstantDay);
    const CalendarDate last = DateOfDayNumber(kLastInstantDay, calendar);
    int64_t days = 1;
    for (;;) {
        const CalendarDate back = DateOfDayNumber(dayNumber, calendar);
        // A plain test with QFAIL builds the message only on a mismatch, which matters in a loop
        // of more than two million passes.
        if (!(back == date))
            QFAIL(DateText(date) + " came back as " + DateText(back));
        // The exit stands between the two checks: the last date still has its way back tested, but
        // is not stepped past, because DayNumberOf throws for the date after it.
        if (date == last)
            break;
        date = NextDate(date, calendar);
        ++dayNumber;
        ++days;
        if (DayNumberOf(date, calendar) != dayNumber)
            QFAIL(DateText(date) + " is not the day after the one before it");
    }
    QCOMPARE(dayNumber, kLastInstantDay);
    // `days` started at 1 to count the first day, hence the + 1 for a range that includes both
    // ends.
    QCOMPARE(days, kLastInstantDay - kFirstInstantDay + 1);
    DateFault got{};
    // Julian 3000 December 11 is past the range; 3001 January 1 past the years.
    const CalendarDate after = NextDate(last, calendar);
    const DateFault beyond = calendar == Calendar::Julian ? DateFault::InstantOutOfRange : DateFault::YearOutOfRange;
    QVERIFY2(FailsWith(beyond, [&] { DayNumberOf(after, calendar); }, got), DateText(after));
    QVERIFY(FailsWith(DateFault::InstantOutOfRange, [&] { DateOfDayNumber(kFirstInstantDay - 1, calendar); }, got));
    QVERIFY(FailsWith(DateFault::InstantOutOfRange, [&] { DateOfDayNumber(kLastInstantDay + 1, calendar); }, got));
}

void CalendarTest::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<bool>("leap");
    QTest::newRow("Julian 1900") << 1900 << Calendar::Julian << true;
    QTest::newRow("Gregorian 1900") << 1900 << Calendar::Gregorian << false;
    QTest::newRow("Gregorian 2000") << 2000 << Calendar::Gregorian << true;
    // Default follows the Julian rule before the reform and the Gregorian one after it, so of two
    // century years not divisible by 400, 1500 is leap and 1700 is not.
    QTest::newRow("Default 1500") << 1500 << Calendar::Default << true;
    QTest::newRow("Default 1700") << 1700 << Calendar::Default << false;
    // Years are counted with a year 0, which is 1 BC, so 5 BC is -4 and divisible by 4. The
    // negative rows guard the remainder tests, since C++ gives a negative remainder for a negative
    // year.
    QTest::newRow("Julian -4 (5 BC)") << -4 << Calendar::Julian << true;
    QTest::newRow("Julian -1 (2 BC)") << -1 << Calendar::Julian << false;
    QTest::newRow("Gregorian -100") << -100 << Calendar::Gregorian << false;
    QTest::newRow("Gregorian -400") << -400 << Calendar::Gregorian << true;
}

void CalendarTest::leapYears()
{
    QFETCH(int, year);
    QFETCH(Calendar, calendar);
    QFETCH(bool, leap);
    QCOMPARE(IsLeapYear(year, calendar), leap);
}

void CalendarTest::refusedDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("hours");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<DateFault>("fault");

    // Year -4713 is itself within the accepted years, so the fault concerns the instant: this is
    // the day before day 0. One year further down, the year is refused instead.
    QTest::newRow("-4713, Julian") << -4713 << 12 << 31 << 0.0 << Calendar::Julian << DateFault::InstantOutOfRange;
    QTest::newRow("-4713 November 23, Gregorian")
        << -4713 << 11 << 23 << 0.0 << Calendar::Gregorian << DateFault::InstantOutOfRange;
    QTest::newRow("-4714") << -4714 << 12 << 31 << 0.0 << Calendar::Gregorian << DateFault::YearOutOfRange;
    QTest::newRow("3001") << 3001 << 1 << 1 << 0.0 << Calendar::Default << DateFault::YearOutOfRange;
    QTest::newRow("Julian 3000 December 11") << 3000 << 12 << 11 << 0.0 << Calendar::Julian
                                             << DateFault::InstantOutOfRange;
    QTest::newRow("month 0") << 2000 << 0 << 1 << 0.0 << Calendar::Default << DateFault::MonthOutOfRange;
    QTest::newRow("month 13") << 2000 << 13 << 1 << 0.0 << Calendar::Default << DateFault::MonthOutOfRange;
    QTest::newRow("day 0") << 2000 << 1 << 0 << 0.0 << Calendar::Default << DateFault::DayOutOfRange;
    QTest::newRow("April 31") << 2000 << 4 << 31 << 0.0 << Calendar::Default << DateFault::DayOutOfRange;
    QTest::newRow("Gregorian 1900 February 29") << 1900 << 2 << 29 << 0.0 << Calendar::Gregorian << DateFault::DayOutOfRange;
    // Both ends of the ten missing days. Only the Default calendar has this gap; meeusDays_data
    // gives the 5th a number in the Julian calendar and the 14th one in the Gregorian.
    QTest::newRow("1582 October 5") << 1582 << 10 << 5 << 0.0 << Calendar::Default << DateFault::DayRemovedByReform;
    QTest::newRow("1582 October 14") << 1582 << 10 << 14 << 0.0 << Calendar::Default << DateFault::DayRemovedByReform;
    // Hours run from 0 up to but not including 24; the end of a day is written as 0 hours of the
    // next.
    QTest::newRow("24 hours") << 2000 << 1 << 1 << 24.0 << Calendar::Default << DateFault::HoursOutOfRange;
    QTest::newRow("negative hours") << 2000 << 1 << 1 << -0.001 << Calendar::Default << DateFault::HoursOutOfRange;
    // Every ordering comparison with NaN is false, so a check of the form "below 0 or at least 24"
    // would let it through. NAN is a float, and the cast makes it fit the double column.
    QTest::newRow("NaN hours") << 2000 << 1 << 1 << double(NAN) << Calendar::Default << DateFault::HoursOutOfRange;
}

void CalendarTest::refusedDates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, hours);
    QFETCH(Calendar, calendar);
    QFETCH(DateFault, fault);
    DateFault got{};
    // JulianDayOf takes the date and the hours together, so one call can serve the rows for both
    // kinds of fault.
    QVERIFY2(FailsWith(fault, [&] { JulianDayOf({year, month, day}, hours, calendar); }, got),
             QByteArray::number(int(got)));
}

// Instants of a day back to their date and hours, to well under a millisecond.
void CalendarTest::instantsBackToTheirDates()
{
    // The first day of the range, the Nabonassar epoch, both sides of the reform and the last day.
    // On the first, 0 hours gives Julian day -0.5, where rounding toward zero instead of down
    // would land on the wrong day.
    const CalendarDate dates[] = {{-4712, 1, 1}, {-746, 2, 26}, {1582, 10, 4}, {1582, 10, 15}, {3000, 12, 31}};
    // 1e-6 and 23.999999 lie 3.6 ms inside the two midnights, so rounding must neither lose them
    // nor push them into the neighbouring date.
    const double hours[] = {0, 1e-6, 6.25, 12, 23.999999};
    for (const CalendarDate date : dates) {
        for (const double h : hours) {
            const CalendarInstant instant =
                CalendarInstantOf(JulianDayOf(date, h, Calendar::Default), Calendar::Default);
            QVERIFY2(instant.date == date, DateText(instant.date));
            QVERIFY2(std::fabs(instant.hours - h) < 1e-6, QByteArray::number(instant.hours, 'f', 9));
        }
    }
}

void CalendarTest::refusedInstants_data()
{
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<DateFault>("fault");
    // Day 0 begins at midnight, Julian day -0.5; this is 1e-7 days, about 9 ms, earlier.
    QTest::newRow("before JD 0's day") << -0.5000001 << Calendar::Julian << DateFault::InstantOutOfRange;
    // The midnight that ends 3000 December 31, day 2817152: the upper limit is not part of the
    // range.
    QTest::newRow("after 3000") << 2817152.5 << Calendar::Default << DateFault::InstantOutOfRange;
    // Turning an infinite or NaN double into an integer is undefined in C++, so these have to be
    // refused before any such conversion.
    QTest::newRow("infinite") << double(INFINITY) << Calendar::Default << DateFault::InstantOutOfRange;
    QTest::newRow("NaN") << double(NAN) << Calendar::Default << DateFault::InstantOutOfRange;
}

void CalendarTest::refusedInstants()
{
    QFETCH(double, julianDay);
    QFETCH(Calendar, calendar);
    QFETCH(DateFault, fault);
    DateFault got{};
    QVERIFY2(FailsWith(fault, [&] { CalendarInstantOf(julianDay, calendar); }, got),
             QByteArray::number(int(got)));
}

void CalendarTest::egyptianEpochs_data()
{
    QTest::addColumn<EgyptianEra>("era");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<qint64>("dayNumber");
    QTest::newRow("Nabonassar 1 Thoth 1") << EgyptianEra::Nabonassar << 1 << 0 << 1 << qint64(1448638);
    QTest::newRow("Philip 1 Thoth 1") << EgyptianEra::Philip << 1 << 0 << 1 << qint64(1603398);
    // The two eras lie 424 years apart: 424 * 365 = 154760 days, and 1448638 + 154760 = 1603398,
    // the same day as Philip 1 Thoth 1.
    QTest::newRow("Nabonassar 425 Thoth 1") << EgyptianEra::Nabonassar << 425 << 0 << 1 << qint64(1603398);
    // 879 full years, two full months and six days: 879 * 365 + 60 + 6 = 320901, added to the
    // epoch day 1448638.
    QTest::newRow("Nabonassar 880 Athyr 7") << EgyptianEra::Nabonassar << 880 << 2 << 7 << qint64(1769539);
    // The day before the epoch, -1 in days since it. Splitting that into years needs division that
    // rounds down; rounding toward zero would put it in year 1.
    QTest::newRow("Nabonassar 0 Epagomenal 5") << EgyptianEra::Nabonassar << 0 << 12 << 5 << qint64(1448637);
    QTest::newRow("Nabonassar 0 Thoth 1") << EgyptianEra::Nabonassar << 0 << 0 << 1 << qint64(1448273);
    QTest::newRow("Philip 0 Mesore 30") << EgyptianEra::Philip << 0 << 11 << 30 << qint64(1603392);
}

// The day of each date, and the date of each day, in its era.
void CalendarTest::egyptianEpochs()
{
    QFETCH(EgyptianEra, era);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(qint64, dayNumber);
    const EgyptianDate date{era, year, month, day};
    QCOMPARE(kNabonassarEpochDay + EgyptianDaysSinceEpoch(date), dayNumber);
    // EgyptianDateOfDays counts from the Nabonassar epoch for both eras; the era changes only how
    // the year is numbered.
    const EgyptianDate back = EgyptianDateOfDays(dayNumber - kNabonassarEpochDay, era);
    QVERIFY2(back == date, EgyptianText(back));
}

// Every day of the Nabonassar years, in both eras.
void CalendarTest::everyEgyptianDayBackToItself()
{
    for (const EgyptianEra era : {EgyptianEra::Nabonassar, EgyptianEra::Philip}) {
        // The limits are Nabonassar years, so a Philip walk starts at a year lower by the offset,
        // and adding the offset back gives the year to compare with the limit.
        const int offset = era == EgyptianEra::Philip ? kPhilipYearOffset : 0;
        EgyptianDate date{era, kFirstNabonassarYear - offset, 0, 1};
        int64_t days = EgyptianDaysSinceEpoch(date);
        // Year 1 begins at day 0, so year y begins at (y - 1) * 365, which is negative for years
        // before 1.
        QCOMPARE(days, int64_t(kFirstNabonassarYear - 1) * 365);
        for (;;) {
            const EgyptianDate back = EgyptianDateOfDays(days, era);
            if (!(back == date))
                QFAIL(EgyptianText(date) + " came back as " + EgyptianText(back));
            date = NextEgyptianDate(date);
            // Leaving before `days` is raised keeps it on the last day of the last year, the
            // number the final comparison expects.
            if (date.year + offset > kLastNabonassarYear)
                break;
            ++days;
            if (EgyptianDaysSinceEpoch(date) != days)
                QFAIL(EgyptianText(date) + " is not the day after the one before it");
        }
        QCOMPARE(days, int64_t(kLastNabonassarYear) * 365 - 1);
    }
}

// Nabonassar 880 Athyr 7, 2 hours after noon: 132 September 25, 12:00:20 UT.
void CalendarTest::ptolemysInstant()
{
    const double julianDay = JulianDayOfEgyptian({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
    const CalendarInstant civil = CalendarInstantOf(julianDay, Calendar::Default);
    QVERIFY2(civil.date == (CalendarDate{132, 9, 25}), DateText(civil.date));
    // The offset of 29;55 / 360 of a day is 1 h 59 min 40 s, so two hours after local noon is 20
    // seconds past noon UT.
    QVERIFY2(std::fabs(civil.hours * 3600 - (12 * 3600 + 20)) < 1e-3,
             QByteArray::number(civil.hours * 3600, 'f', 6));
    // Counted from local noon of Nabonassar 1 Thoth 1, so the offset cancels out and whole days
    // plus 2 / 24 remain.
    QVERIFY2(std::fabs(DaysSincePtolemyEpoch(julianDay) - (879 * 365 + 66 + 2.0 / 24)) < 1e-9,
             QByteArray::number(DaysSincePtolemyEpoch(julianDay), 'f', 10));
    // Local noon of the day is UT noon less 29;55 / 360 of a day.
    QVERIFY2(std::fabs(JulianDayOfEgyptian({EgyptianEra::Nabonassar, 880, 2, 7}, 0)
                       - (1769539 - 29.0 / 360 - 55.0 / 21600)) < 1e-9,
             "noon at Alexandria");
    // The same instant in the other era changes only the year, 880 - 424 = 456, because both use
    // the same 365-day years.
    const EgyptianInstant philip = EgyptianInstantOf(julianDay, EgyptianEra::Philip);
    QVERIFY2(philip.date == (EgyptianDate{EgyptianEra::Philip, 456, 2, 7}), EgyptianText(philip.date));
    QVERIFY2(std::fabs(philip.hours - 2) < 1e-6, QByteArray::number(philip.hours, 'f', 9));
}

void CalendarTest::egyptianInstantsAtTheirNoon_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("backHours");
    // The day runs from noon at Alexandria to the next noon.
    QTest::newRow("at noon") << 0.0 << 7 << 0.0;
    QTest::newRow("midnight") << 12.0 << 7 << 12.0;
    // 0.36 seconds before day 8 begins, so it must stay in day 7. Together with the row at noon
    // this bounds any rounding: the offset has no exact double, yet noon itself must not slip back
    // to day 6 at nearly 24 hours.
    QTest::newRow("just before the next noon") << 23.9999 << 7 << 23.9999;
}

void CalendarTest::egyptianInstantsAtTheirNoon()
{
    QFETCH(double, hours);
    QFETCH(int, day);
    QFETCH(double, backHours);
    const double julianDay = JulianDayOfEgyptian({EgyptianEra::Nabonassar, 880, 2, 7}, hours);
    const EgyptianInstant instant = EgyptianInstantOf(julianDay, EgyptianEra::Nabonassar);
    QCOMPARE(instant.date.day, day);
    QVERIFY2(std::fabs(instant.hours - backHours) < 1e-6, QByteArray::number(instant.hours, 'f', 9));
}

void CalendarTest::refusedEgyptianDates_data()
{
    QTest::addColumn<EgyptianEra>("era");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("hours");
    QTest::addColumn<DateFault>("fault");
    // Months count from 0, so 12 is the epagomenal month; it has its own fault for a day beyond
    // its five, while the other months report DayOutOfRange.
    QTest::newRow("epagomenal day 6") << EgyptianEra::Nabonassar << 880 << 12 << 6 << 0.0 << DateFault::EpagomenalDayBeyondFive;
    QTest::newRow("Thoth 31") << EgyptianEra::Nabonassar << 880 << 0 << 31 << 0.0 << DateFault::DayOutOfRange;
    QTest::newRow("day 0") << EgyptianEra::Nabonassar << 880 << 0 << 0 << 0.0 << DateFault::DayOutOfRange;
    QTest::newRow("month 13") << EgyptianEra::Nabonassar << 880 << 13 << 1 << 0.0 << DateFault::MonthOutOfRange;
    QTest::newRow("month -1") << EgyptianEra::Nabonassar << 880 << -1 << 1 << 0.0 << DateFault::MonthOutOfRange;
    QTest::newRow("after the years") << EgyptianEra::Nabonassar << 3751 << 0 << 1 << 0.0 << DateFault::YearOutOfRange;
    // 3327 + 424 = 3751, the same first refused year as in the row above; likewise -4393 + 424 =
    // -3969 lies just below the first accepted year.
    QTest::newRow("Philip after the years") << EgyptianEra::Philip << 3327 << 0 << 1 << 0.0 << DateFault::YearOutOfRange;
    QTest::newRow("before the years") << EgyptianEra::Philip << -4393 << 0 << 1 << 0.0 << DateFault::YearOutOfRange;
    // Adding 424 to INT_MAX overflows an int, which is undefined, so the limit has to be tested
    // without forming that sum in int.
    QTest::newRow("a year past int") << EgyptianEra::Philip << INT_MAX << 0 << 1 << 0.0 << DateFault::YearOutOfRange;
    QTest::newRow("24 hours") << EgyptianEra::Nabonassar << 880 << 2 << 7 << 24.0 << DateFault::HoursOutOfRange;
    // The accepted years reach beyond the accepted instants at both ends. This date is day 1448638
    // + 3750 * 365 - 1 = 2817387, past 2817152; the next row is day 1448638 - 3969 * 365 = -47.
    QTest::newRow("beyond 3000") << EgyptianEra::Nabonassar << 3750 << 12 << 5 << 0.0 << DateFault::InstantOutOfRange;
    QTest::newRow("before JD 0") << EgyptianEra::Nabonassar << -3968 << 0 << 1 << 0.0 << DateFault::InstantOutOfRange;
}

void CalendarTest::refusedEgyptianDates()
{
    QFETCH(EgyptianEra, era);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, hours);
    QFETCH(DateFault, fault);
    DateFault got{};
    QVERIFY2(FailsWith(fault, [&] { JulianDayOfEgyptian({era, year, month, day}, hours); }, got),
             QByteArray::number(int(got)));
}

// Runs the tests under a QCoreApplication, without a GUI. The moc output is included after it
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(CalendarTest)
#include "tst_calendar.moc"
