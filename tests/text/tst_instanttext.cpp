// The texts of instants: each form read in the locales of a comma and of a
// point and with a locale's own digits, each fault of a text, and the
// dates and Egyptian dates written for an instant, cut to the minute.

#include "core/model/time/calendar.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/text/egyptiannames.h"
#include "core/text/instanttext.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <optional>

using namespace velkaris;

// Checks the reading of instants from text and the writing of them as calendar and Egyptian dates.
// Expected instants are mostly computed from the parts of a date by the calendar functions, so a
// text is compared with a second road to the same Julian Day. ReadInstantText is checked for the
// form it recognises, the instant, the hours kept as typed and the fault it throws; the last test
// joins both directions by reading back what was written. The default locale is set before each
// read that depends on it, and cleanup restores C. The metatypes let enums be used as columns of
// data.
Q_DECLARE_METATYPE(velkaris::Calendar)
Q_DECLARE_METATYPE(velkaris::EgyptianEra)
Q_DECLARE_METATYPE(velkaris::InstantForm)
Q_DECLARE_METATYPE(velkaris::InstantTextFault)
Q_DECLARE_METATYPE(velkaris::DateFault)

namespace {

// The instant of the figures of the Almagest's III.7: Nabonassar 880
// Athyr 7, 2 hours after noon.
double AthyrSeven()
{
    // Months count from 0 here, so 2 is Athyr, the third, while years and days count from 1. The
    // hours run from noon at Alexandria.
    return JulianDayOfEgyptian({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
}

// Shorthand for the expected values, in the era of Nabonassar and with months from 0: Mesore, the
// twelfth, is 11.
double Egyptian(int year, int month, int day, double hours)
{
    return JulianDayOfEgyptian({EgyptianEra::Nabonassar, year, month, day}, hours);
}

QByteArray Exactly(double x)
{
    // Ten decimals for the failure message; the default of six significant digits would hide the
    // whole difference.
    return QByteArray::number(x, 'f', 10);
}

// Half a microsecond in days: the two roads to one instant part by no more
// than the rounding of their doubles.
constexpr double kSameInstant = 0.5e-6 / 86400;

} // namespace

class InstantTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readsEachForm_data();
    void readsEachForm();
    void hoursAsTyped_data();
    void hoursAsTyped();
    void refuses_data();
    void refuses();
    void writesTheDate_data();
    void writesTheDate();
    void writesTheEgyptianDate_data();
    void writesTheEgyptianDate();
    void gregorianBeforeItsFirstYear();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
};

void InstantTextTest::readsEachForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<InstantForm>("form");
    QTest::addColumn<double>("julianDay");

    // With Default the date itself decides the calendar: Julian before the reform of October 1582,
    // Gregorian from it on.
    const Calendar byDate = Calendar::Default;
    const InstantForm date = InstantForm::CalendarDate, egyptian = InstantForm::EgyptianDate,
                      jd = InstantForm::JulianDay;
    // One instant shared by many rows: different spellings of the same date must all lead to it.
    const double athyr = AthyrSeven();
    const double noon132 = JulianDayOf({132, 9, 25}, 12, Calendar::Julian);

    QTest::newRow("Julian by the date") << "en_US" << "132-09-25 12:00" << byDate << date << noon132;
    QTest::newRow("month and day of one digit") << "en_US" << "132-9-25 12:0" << byDate << date << noon132;
    QTest::newRow("seconds") << "en_US" << "132-09-25 12:00:20" << byDate << date
                             << JulianDayOf({132, 9, 25}, 12 + 20 / 3600.0, Calendar::Julian);
    // The first minus is the sign of the year, the other two separate the parts. The next row has
    // U+2212 for the sign only.
    QTest::newRow("negative year, ASCII minus") << "en_US" << "-746-02-26 12:00" << byDate << date
                                                << JulianDayOf({-746, 2, 26}, 12, Calendar::Julian);
    QTest::newRow("negative year, U+2212") << "ru_RU" << "\u2212" "746-02-26 12:00" << byDate << date
                                           << JulianDayOf({-746, 2, 26}, 12, Calendar::Julian);
    QTest::newRow("Gregorian by the date") << "en_US" << "2000-01-01 12:00" << byDate << date << 2451545.0;
    // The same text as in the first row, read in the other calendar, is a different instant.
    QTest::newRow("Gregorian asked for") << "en_US" << "132-09-25 12:00" << Calendar::Gregorian << date
                                         << JulianDayOf({132, 9, 25}, 12, Calendar::Gregorian);
    // October 5 to 14 of 1582 are missing only where the calendar changes. With the Julian
    // calendar asked for, the 10th is an ordinary day; by the date it is refused, as a row of
    // refuses_data shows.
    QTest::newRow("Julian asked for, a day the reform removed") << "en_US" << "1582-10-10 06:00" << Calendar::Julian
                                                                << date << JulianDayOf({1582, 10, 10}, 6, Calendar::Julian);
    QTest::newRow("blanks around and between") << "en_US" << "  132-09-25 \t 12:00 " << byDate << date << noon132;
    QTest::newRow("the locale's digits") << "ar_EG" << "١٣٢-٠٩-٢٥ ١٢:٠٠" << byDate << date << noon132;

    QTest::newRow("Nabonassar") << "en_US" << "Nabonassar 880 Athyr 7 2h" << byDate << egyptian << athyr;
    // The era of Philip starts 424 years after that of Nabonassar: 880 - 424 = 456, hence the same
    // instant.
    QTest::newRow("Philip") << "en_US" << "Philip 456 Athyr 7 2h" << byDate << egyptian << athyr;
    QTest::newRow("names in small letters") << "en_US" << "nabonassar 880 athyr 7 2H" << byDate << egyptian << athyr;
    QTest::newRow("the month in Russian") << "ru_RU" << "Nabonassar 880 Атир 7 2h" << byDate << egyptian << athyr;
    QTest::newRow("the month in Russian capitals") << "en_US" << "Nabonassar 880 АТИР 7 2h" << byDate << egyptian << athyr;
    // In a text months are numbered from 1, so 3 is the Athyr that the code holds as 2.
    QTest::newRow("the month by number") << "en_US" << "Nabonassar 880 3 7 2h" << byDate << egyptian << athyr;
    QTest::newRow("Mesore, the twelfth") << "en_US" << "Nabonassar 880 Mesore 30 0h" << byDate << egyptian
                                         << Egyptian(880, 11, 30, 0);
    QTest::newRow("Epagomenal") << "en_US" << "Nabonassar 880 Epagomenal 5 0h" << byDate << egyptian
                                << Egyptian(880, kEpagomenalMonth, 5, 0);
    QTest::newRow("Epagomenai") << "en_US" << "Nabonassar 880 Epagomenai 5 0h" << byDate << egyptian
                                << Egyptian(880, kEpagomenalMonth, 5, 0);
    QTest::newRow("Эпагомены") << "ru_RU" << "Nabonassar 880 эпагомены 5 0h" << byDate << egyptian
                               << Egyptian(880, kEpagomenalMonth, 5, 0);
    // The shape in which EgyptianInstantText writes an epagomenal day, with commas and no month
    // name, must be readable as well.
    QTest::newRow("as an epagomenal day is written") << "ru_RU" << "Nabonassar 880, epagomenal day 5, 2h 30m" << byDate
                                                     << egyptian << Egyptian(880, kEpagomenalMonth, 5, 2.5);
    // Number 13 stands for the five days after the twelfth month.
    QTest::newRow("the five days by number") << "en_US" << "Nabonassar 880 13 5 0h" << byDate << egyptian
                                             << Egyptian(880, kEpagomenalMonth, 5, 0);
    QTest::newRow("hours and minutes") << "en_US" << "Nabonassar 880 Athyr 7 2h 30m" << byDate << egyptian
                                       << Egyptian(880, 2, 7, 2.5);
    QTest::newRow("ru: hours with a comma") << "ru_RU" << "Nabonassar 880 Athyr 7 2,5h" << byDate << egyptian
                                            << Egyptian(880, 2, 7, 2.5);
    // In ru_RU a point is taken besides the locale's own comma. This is not so everywhere:
    // refuses_data has de_DE refusing a point and en_US refusing a comma.
    QTest::newRow("ru: hours with a point") << "ru_RU" << "Nabonassar 880 Athyr 7 2.5h" << byDate << egyptian
                                            << Egyptian(880, 2, 7, 2.5);
    QTest::newRow("en: hours with a point") << "en_US" << "Nabonassar 880 Athyr 7 2.5h" << byDate << egyptian
                                            << Egyptian(880, 2, 7, 2.5);
    // Years of an era may be zero or negative, for dates before its beginning.
    QTest::newRow("a year before the era's first") << "en_US" << "Nabonassar -5 Thoth 1 0h" << byDate << egyptian
                                                   << Egyptian(-5, 0, 1, 0);
    QTest::newRow("ar: the locale's digits") << "ar_EG" << "Nabonassar ٨٨٠ Athyr ٧ ٢h" << byDate << egyptian << athyr;

    QTest::newRow("en: JD with a point") << "en_US" << "JD 1769539.0" << byDate << jd << 1769539.0;
    QTest::newRow("ru: JD with a comma") << "ru_RU" << "JD 1769539,25" << byDate << jd << 1769539.25;
    QTest::newRow("ru: JD with a point") << "ru_RU" << "JD 1769539.25" << byDate << jd << 1769539.25;
    QTest::newRow("de: JD with a comma") << "de_DE" << "JD 1769539,25" << byDate << jd << 1769539.25;
    // Zero is a valid Julian Day, and the letters may be small.
    QTest::newRow("jd in small letters") << "en_US" << "jd 0" << byDate << jd << 0.0;
    QTest::newRow("ar: JD in the locale's digits") << "ar_EG" << "JD ١٧٦٩٥٣٩٫٢٥" << byDate << jd << 1769539.25;

    // Every spelling of every month, in small letters and in capitals, and
    // the eras in Russian.
    for (int month = 0; month < kEgyptianMonths; ++month) {
        const EgyptianMonthName &name = kEgyptianMonthNames[std::size_t(month)];
        QStringList spellings{QString::fromUtf8(name.english), QString::fromUtf8(name.russian)};
        // Slots for further spellings may be null and are passed over.
        for (const char *other : name.other) {
            if (other)
                spellings << QString::fromUtf8(other);
        }
        for (const QString &spelling : spellings) {
            // Each spelling is tried in both cases, Cyrillic ones too, and under en_US, so that
            // the names are seen not to depend on the locale. Day 5 is used because the epagomenal
            // days have no higher one.
            for (const QString &written : {spelling.toLower(), spelling.toUpper()})
                QTest::addRow("month %d as %s", month + 1, qPrintable(written))
                    << "en_US" << "Nabonassar 880 " + written + " 5 0h" << byDate << egyptian
                    << Egyptian(880, month, 5, 0);
        }
    }
    QTest::newRow("Набонассар") << "ru_RU" << "Набонассар 880 Атир 7 2h" << byDate << egyptian << athyr;
    QTest::newRow("Филипп") << "ru_RU" << "филипп 456 Атир 7 2h" << byDate << egyptian << athyr;

    // The two ends of the range, in each form.
    QTest::newRow("the first instant, Julian") << "en_US" << "-4712-01-01 00:00" << byDate << date << -0.5;
    // Julian Days begin at noon, so the midnight that opens day 0 is -0.5. It is January 1 of
    // -4712 in the Julian calendar and November 24 of -4713 in the Gregorian.
    QTest::newRow("the first instant, Gregorian") << "en_US" << "-4713-11-24 00:00" << Calendar::Gregorian << date
                                                  << -0.5;
    QTest::newRow("the first instant as JD") << "en_US" << "JD -0.5" << byDate << jd << -0.5;
    // kEndJulianDay is the first instant past the range, the midnight after December 31; one
    // minute before it is 1/1440 of a day less.
    QTest::newRow("the last minute, Gregorian") << "en_US" << "3000-12-31 23:59" << byDate << date
                                                << kEndJulianDay - 1 / 1440.0;
    // By the year 3000 the Julian calendar is 21 days behind, so the same last minute falls on
    // December 10.
    QTest::newRow("the last minute, Julian") << "en_US" << "3000-12-10 23:59" << Calendar::Julian << date
                                             << kEndJulianDay - 1 / 1440.0;
}

void InstantTextTest::hoursAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ptolemyDays");
    QTest::addColumn<double>("ptolemyHours");
    // The Egyptian year always has 365 days and a month 30: 879 full years, two months and six
    // days are 879 * 365 + 60 + 6 = 320901 days since the epoch.
    QTest::newRow("Athyr 7 of 880, 2h") << "Nabonassar 880 Athyr 7 2h" << qint64(320901) << 2.0;
    QTest::newRow("Philip 456 Athyr 7, 2h") << "Philip 456 Athyr 7 2h" << qint64(320901) << 2.0;
    // The last day of the year: 364 days have passed in it, after 2330 full years.
    QTest::newRow("2331 Epagomenal 5, 2h") << "Nabonassar 2331 Epagomenal 5 2h" << qint64(2330 * 365 + 364) << 2.0;
    QTest::newRow("23h 59m") << "Nabonassar 3000 Athyr 7 23h 59m" << qint64(2999 * 365 + 66) << 23 + 59 / 60.0;
    // Day 0 is the epoch's own day. The fraction 0.1 would come back slightly changed if it were
    // added to a Julian Day and taken off again.
    QTest::newRow("a tenth of an hour") << "Nabonassar 1 Thoth 1 0.1h" << qint64(0) << 0.1;
}

// An Egyptian date's hours after noon come back as typed, not through a
// Julian Day of two million days.
void InstantTextTest::hoursAsTyped()
{
    QFETCH(QString, text);
    QFETCH(qint64, ptolemyDays);
    QFETCH(double, ptolemyHours);
    // The row with 0.1h needs a locale whose decimal separator is a point.
    QLocale::setDefault(QLocale("en_US"));
    const Instant instant = ReadInstantText(text).instant;
    QCOMPARE(int(instant.start), int(DayStart::NoonAlexandria));
    // Compared with the typed value itself, so a detour through the Julian Day would show in the
    // last digits.
    QCOMPARE(instant.hours, ptolemyHours);
    const PtolemyTime time = PtolemyTimeOf(instant);
    QCOMPARE(qint64(time.days), ptolemyDays);
    QCOMPARE(time.hours, ptolemyHours);
    // And a civil time in UT, on its own clock.
    const Instant civil = ReadInstantText(QStringLiteral("132-09-25 12:34:56"), Calendar::Julian).instant;
    // On the clock of UT the day starts at midnight and has the number of the Julian Day that its
    // noon begins: 1769539 for September 25 of 132. The hours are counted from that midnight, here
    // about 12.58.
    const ClockTime back = TimeOnClock(civil, DayStart::MidnightUT);
    QCOMPARE(qint64(back.day), qint64(1769539));
    QCOMPARE(back.hours, 12 + 34 / 60.0 + 56 / 3600.0);
}

void InstantTextTest::readsEachForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Calendar, calendar);
    QFETCH(InstantForm, form);
    QFETCH(double, julianDay);
    QLocale::setDefault(QLocale(locale));
    const InstantOfText read = ReadInstantText(text, calendar);
    // The form is checked before the value, so a text taken for the wrong kind of instant fails
    // here.
    QCOMPARE(read.form, form);
    // Near Julian Day 1769539 neighbouring doubles lie 2^-32 of a day apart, about 20
    // microseconds. The allowed half microsecond thus admits only the very same double there, and
    // leaves room only for instants close to day 0.
    QVERIFY2(std::fabs(read.instant.julianDay - julianDay) <= kSameInstant, Exactly(read.instant.julianDay));
}

void InstantTextTest::refuses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<InstantTextFault>("fault");
    QTest::addColumn<std::optional<InstantForm>>("form");
    QTest::addColumn<DateFault>("dateFault");

    const Calendar byDate = Calendar::Default;
    // An empty form means that the text had the shape of no kind of instant. With the later faults
    // the form is known and reported.
    const std::optional<InstantForm> none, date = InstantForm::CalendarDate, egyptian = InstantForm::EgyptianDate,
                                           jd = InstantForm::JulianDay;
    const InstantTextFault noInstant = InstantTextFault::NoInstant, bad = InstantTextFault::BadDate;
    // Fills the column where no date fault applies; refuses compares it only for BadDate.
    const DateFault any = DateFault::YearOutOfRange;

    QTest::newRow("nothing") << "en_US" << "" << byDate << noInstant << none << any;
    QTest::newRow("a date without a time") << "en_US" << "132-09-25" << byDate << noInstant << none << any;
    QTest::newRow("a date with a word after") << "en_US" << "132-09-25 12:00 UT" << byDate << noInstant << none << any;
    // One minus may separate the parts, but a second one does not make the month negative; the
    // whole text stops being a date.
    QTest::newRow("two minus signs") << "en_US" << "132--09-25 12:00" << byDate << noInstant << none << any;
    QTest::newRow("a time without minutes") << "en_US" << "132-09-25 12" << byDate << noInstant << none << any;
    QTest::newRow("an Egyptian date without hours") << "en_US" << "Nabonassar 880 Athyr 7" << byDate << noInstant
                                                    << none << any;
    QTest::newRow("an era that is none") << "en_US" << "Seleucid 880 Athyr 7 2h" << byDate << noInstant << none << any;
    QTest::newRow("minutes before hours") << "en_US" << "Nabonassar 880 Athyr 7 30m 2h" << byDate << noInstant
                                          << none << any;
    QTest::newRow("JD alone") << "en_US" << "JD" << byDate << noInstant << none << any;

    // Era, day and hours are in place, so the text counts as an Egyptian date and only the name is
    // at fault. An unknown era, above, leaves no form at all.
    QTest::newRow("a month that is none") << "en_US" << "Nabonassar 880 Athyrr 7 2h" << byDate
                                          << InstantTextFault::UnknownMonth << egyptian << any;
    QTest::newRow("a Russian month that is none") << "ru_RU" << "Nabonassar 880 Атыр 7 2h" << byDate
                                                  << InstantTextFault::UnknownMonth << egyptian << any;
    QTest::newRow("minute 60") << "en_US" << "132-09-25 12:60" << byDate << InstantTextFault::MinutesOutOfRange
                               << date << any;
    // Seconds beyond 59 are reported by the same fault as minutes.
    QTest::newRow("second 60") << "en_US" << "132-09-25 12:00:60" << byDate << InstantTextFault::MinutesOutOfRange
                               << date << any;
    QTest::newRow("Egyptian 60m") << "en_US" << "Nabonassar 880 Athyr 7 2h 60m" << byDate
                                  << InstantTextFault::MinutesOutOfRange << egyptian << any;
    QTest::newRow("en: hours with a comma") << "en_US" << "Nabonassar 880 Athyr 7 2,5h" << byDate
                                            << InstantTextFault::NotANumber << egyptian << any;
    QTest::newRow("de: JD with a point") << "de_DE" << "JD 1769539.25" << byDate << InstantTextFault::NotANumber
                                         << jd << any;
    QTest::newRow("JD that is no number") << "en_US" << "JD abc" << byDate << InstantTextFault::NotANumber << jd << any;

    QTest::newRow("Egyptian day 31") << "en_US" << "Nabonassar 880 Athyr 31 2h" << byDate << bad << egyptian
                                     << DateFault::DayOutOfRange;
    QTest::newRow("Egyptian day 0") << "en_US" << "Nabonassar 880 Athyr 0 2h" << byDate << bad << egyptian
                                    << DateFault::DayOutOfRange;
    // The epagomenal days have a fault of their own, apart from day 31 of an ordinary month.
    QTest::newRow("epagomenal day 6") << "en_US" << "Nabonassar 880 Epagomenal 6 2h" << byDate << bad << egyptian
                                      << DateFault::EpagomenalDayBeyondFive;
    // 13 is the highest number, for the epagomenal days, and 0 is refused because texts count
    // months from 1.
    QTest::newRow("month number 14") << "en_US" << "Nabonassar 880 14 1 2h" << byDate << bad << egyptian
                                     << DateFault::MonthOutOfRange;
    QTest::newRow("month number 0") << "en_US" << "Nabonassar 880 0 1 2h" << byDate << bad << egyptian
                                    << DateFault::MonthOutOfRange;
    QTest::newRow("Nabonassar 3751") << "en_US" << "Nabonassar 3751 Thoth 1 0h" << byDate << bad << egyptian
                                     << DateFault::YearOutOfRange;
    // 3327 + 424 = 3751: the limit applies to the year of Nabonassar, whichever era was written.
    QTest::newRow("Philip 3327, Nabonassar 3751") << "en_US" << "Philip 3327 Thoth 1 0h" << byDate << bad
                                                  << egyptian << DateFault::YearOutOfRange;
    // Hours run to just below 24, and 24h is not taken as hour 0 of the next day. The row "24:00"
    // has the same for civil time.
    QTest::newRow("Egyptian 24h") << "en_US" << "Nabonassar 880 Athyr 7 24h" << byDate << bad << egyptian
                                  << DateFault::HoursOutOfRange;
    QTest::newRow("a day the reform removed") << "en_US" << "1582-10-10 12:00" << byDate << bad << date
                                              << DateFault::DayRemovedByReform;
    QTest::newRow("3001") << "en_US" << "3001-01-01 00:00" << byDate << bad << date << DateFault::YearOutOfRange;
    // The year itself is allowed, because the range starts in -4713 by the Gregorian calendar.
    // Read as a Julian date, though, this day lies before the first instant, hence the other
    // fault.
    QTest::newRow("-4713") << "en_US" << "-4713-12-31 12:00" << byDate << bad << date << DateFault::InstantOutOfRange;
    // One day after the last Julian date in range: it is January 1 of 3001 in the Gregorian
    // calendar.
    QTest::newRow("Julian 3000-12-11") << "en_US" << "3000-12-11 00:00" << Calendar::Julian << bad << date
                                       << DateFault::InstantOutOfRange;
    // One minute before the first instant, the midnight that opens November 24.
    QTest::newRow("Gregorian -4713-11-23") << "en_US" << "-4713-11-23 23:59" << Calendar::Gregorian << bad << date
                                           << DateFault::InstantOutOfRange;
    // The year still fits into 32 bits, so it is refused as a year out of range and not as
    // unreadable.
    QTest::newRow("a year of ten digits") << "en_US" << "2000000000-01-01 12:00" << byDate << bad << date
                                          << DateFault::YearOutOfRange;
    QTest::newRow("month 13") << "en_US" << "132-13-01 12:00" << byDate << bad << date << DateFault::MonthOutOfRange;
    // 132 is a leap year, so February has 29 days and the 30th is the first that fails.
    QTest::newRow("Julian February 30") << "en_US" << "132-02-30 12:00" << byDate << bad << date
                                        << DateFault::DayOutOfRange;
    // 1900 is divisible by 100 but not by 400, so it is no leap year in the Gregorian calendar,
    // although it is one in the Julian.
    QTest::newRow("Gregorian 1900 February 29") << "en_US" << "1900-02-29 12:00" << Calendar::Gregorian << bad
                                                << date << DateFault::DayOutOfRange;
    QTest::newRow("24:00") << "en_US" << "132-09-25 24:00" << byDate << bad << date << DateFault::HoursOutOfRange;
    QTest::newRow("JD -1") << "en_US" << "JD -1" << byDate << bad << jd << DateFault::InstantOutOfRange;
    // The noon of January 1 of 3001, half a day past the end of the range.
    QTest::newRow("JD after 3000") << "en_US" << "JD 2817153" << byDate << bad << jd << DateFault::InstantOutOfRange;
}

void InstantTextTest::refuses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Calendar, calendar);
    QFETCH(InstantTextFault, fault);
    QFETCH(std::optional<InstantForm>, form);
    QFETCH(DateFault, dateFault);
    QLocale::setDefault(QLocale(locale));
    try {
        const InstantOfText read = ReadInstantText(text, calendar);
        // Reached only when the text was accepted; the message gives the instant that it was taken
        // for.
        QFAIL(qPrintable(QStringLiteral("read as JD ") + QString::number(read.instant.julianDay, 'f', 6)));
    } catch (const InstantTextError &failure) {
        QCOMPARE(failure.fault, fault);
        QCOMPARE(failure.form, form);
        // The date fault has a meaning only for BadDate; in the other rows its column holds a
        // filler.
        if (fault == InstantTextFault::BadDate)
            QCOMPARE(failure.dateFault, dateFault);
    }
}

void InstantTextTest::writesTheDate_data()
{
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<QString>("text");

    // Noon comes earlier at Alexandria than in UT, so 2 hours after noon there is written as 12:00
    // here.
    QTest::newRow("Athyr 7, Julian") << AthyrSeven() << Calendar::Julian << "132-09-25 12:00";
    // In the second century the Gregorian date runs a day behind the Julian.
    QTest::newRow("Athyr 7, Gregorian") << AthyrSeven() << Calendar::Gregorian << "132-09-24 12:00";
    QTest::newRow("Athyr 7, by the date") << AthyrSeven() << Calendar::Default << "132-09-25 12:00";
    // The epoch's day number stands for its noon; half a day less is the midnight at which the
    // civil date begins.
    QTest::newRow("the epoch's midnight") << double(kNabonassarEpochDay) - 0.5 << Calendar::Julian
                                          << "-746-02-26 00:00";
    QTest::newRow("J2000") << 2451545.0 << Calendar::Gregorian << "2000-01-01 12:00";
    // The sum of day and fraction can come out a trace below the full minute. Plain cutting would
    // then write 12:00, so the writer has to allow for that rounding.
    QTest::newRow("a minute that the double lies below")
        << JulianDayOf({2000, 1, 1}, 12 + 1 / 60.0, Calendar::Gregorian) << Calendar::Gregorian << "2000-01-01 12:01";
    // 59.9 seconds are still dropped: the allowance for rounding must stay far below a tenth of a
    // second.
    QTest::newRow("cut, not rounded") << JulianDayOf({2000, 1, 1}, 12 + 59.9 / 3600, Calendar::Gregorian)
                                      << Calendar::Gregorian << "2000-01-01 12:00";
    // About 86 microseconds before the end of the range. Neither rounding nor the allowance for it
    // may carry this into 3001.
    QTest::newRow("the last minute of 3000") << double(kLastInstantDay) + 0.5 - 1e-9 << Calendar::Gregorian
                                             << "3000-12-31 23:59";
    QTest::newRow("the reform, by the date") << double(kGregorianReformDay) << Calendar::Default << "1582-10-15 12:00";
    // With the calendar chosen by the date, October 4 is followed directly by October 15.
    QTest::newRow("the day before it") << double(kGregorianReformDay) - 1 << Calendar::Default << "1582-10-04 12:00";
}

void InstantTextTest::writesTheDate()
{
    QFETCH(double, julianDay);
    QFETCH(Calendar, calendar);
    QFETCH(QString, text);
    // The same ASCII in a locale of other digits.
    QLocale::setDefault(QLocale("ar_EG"));
    // The expected texts have ASCII digits in all rows, so the digits of ar_EG must not get into
    // the output.
    QCOMPARE(CalendarInstantText(InstantAtJulianDay(julianDay), calendar), text);
}

void InstantTextTest::writesTheEgyptianDate_data()
{
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<EgyptianEra>("era");
    QTest::addColumn<QString>("text");

    // The text starts with the year and does not name the era; a caller that needs the name puts
    // it in front, as readsBackWhatItWrites does.
    QTest::newRow("Athyr 7, Nabonassar") << AthyrSeven() << EgyptianEra::Nabonassar << "880 Athyr 7 2h 0m";
    QTest::newRow("Athyr 7, Philip") << AthyrSeven() << EgyptianEra::Philip << "456 Athyr 7 2h 0m";
    // The era begins at noon in Alexandria, which is earlier than noon UT by the offset subtracted
    // here.
    QTest::newRow("the epoch") << double(kNabonassarEpochDay) - kAlexandriaDayOffset << EgyptianEra::Nabonassar
                               << "1 Thoth 1 0h 0m";
    QTest::newRow("minutes") << Egyptian(880, 2, 7, 2.5) << EgyptianEra::Nabonassar << "880 Athyr 7 2h 30m";
    // 23.999 hours are 23 hours and 59.94 minutes, cut to 59; rounding would lead into the next
    // year.
    QTest::newRow("the last minute of a year") << Egyptian(1, kEpagomenalMonth, 5, 23.999) << EgyptianEra::Nabonassar
                                               << "1, epagomenal day 5, 23h 59m";
    QTest::newRow("an epagomenal day") << Egyptian(880, kEpagomenalMonth, 3, 2) << EgyptianEra::Nabonassar
                                       << "880, epagomenal day 3, 2h 0m";
    // Year 0 comes directly before year 1, as in astronomical counting; there is no jump to -1.
    QTest::newRow("the year before the first") << Egyptian(0, 0, 1, 0) << EgyptianEra::Nabonassar << "0 Thoth 1 0h 0m";
    // Thirteen hours after noon is past midnight, yet the Egyptian day goes on until the next
    // noon, so the date is still the 30th.
    QTest::newRow("Phaophi") << Egyptian(100, 1, 30, 13) << EgyptianEra::Nabonassar << "100 Phaophi 30 13h 0m";
}

void InstantTextTest::writesTheEgyptianDate()
{
    QFETCH(double, julianDay);
    QFETCH(EgyptianEra, era);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale("ar_EG"));
    QCOMPARE(EgyptianInstantText(InstantAtJulianDay(julianDay), era), text);
}

// JD 0 is -4712 January 1 in the Julian calendar, -4713 November 24 in the
// Gregorian: the range's first day in both.
void InstantTextTest::gregorianBeforeItsFirstYear()
{
    QCOMPARE(CalendarInstantText(InstantAtJulianDay(0), Calendar::Julian), QString("-4712-01-01 12:00"));
    QCOMPARE(CalendarInstantText(InstantAtJulianDay(0), Calendar::Gregorian), QString("-4713-11-24 12:00"));
    // The same day twelve hours earlier, at the midnight where the range starts.
    QCOMPARE(CalendarInstantText(InstantAtJulianDay(kFirstJulianDay), Calendar::Gregorian),
             QString("-4713-11-24 00:00"));
}

void InstantTextTest::readsBackWhatItWrites_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("julianDay");
    for (const char *locale : {"ru_RU", "en_US"}) {
        QTest::addRow("%s: Athyr 7", locale) << locale << AthyrSeven();
        // Some 1200 years before the epoch, so the Egyptian year is negative and its sign has to
        // survive the way through the text.
        QTest::addRow("%s: before the epoch", locale) << locale << 1000000.123456;
        QTest::addRow("%s: after the reform", locale) << locale << 2451545.987654;
        // The earliest instant here, 12:01 on the first day: it tests the reading back of a
        // negative year with a minute other than 0.
        QTest::addRow("%s: a minute into JD 0", locale) << locale << 1 / 1440.0;
        QTest::addRow("%s: an epagomenal day", locale) << locale << Egyptian(880, kEpagomenalMonth, 3, 2.25);
    }
}

// Each text that is written reads back as the instant cut to the minute.
void InstantTextTest::readsBackWhatItWrites()
{
    QFETCH(QString, locale);
    QFETCH(double, julianDay);
    QLocale::setDefault(QLocale(locale));
    const double minute = 1 / 1440.0;
    // Written and read in the Julian calendar alike. By the date, the Julian text of an instant
    // after the reform would be read as Gregorian and come out 13 days off.
    const QString dated = CalendarInstantText(InstantAtJulianDay(julianDay), Calendar::Julian);
    const double date = ReadInstantText(dated, Calendar::Julian).instant.julianDay;
    // Cutting can only move an instant back, and by less than a minute. The small allowance is for
    // a double that lands a trace later.
    QVERIFY2(date <= julianDay + kSameInstant && julianDay - date < minute, qPrintable(dated));
    // The names end in a blank because the written Egyptian date starts with its year; together
    // they make a text that the reader accepts, in both eras.
    for (const auto &[era, name] : {std::pair{EgyptianEra::Nabonassar, "Nabonassar "}, {EgyptianEra::Philip, "Philip "}}) {
        const QString text = QLatin1String(name) + EgyptianInstantText(InstantAtJulianDay(julianDay), era);
        // No calendar is passed, since an Egyptian date does not depend on the choice between
        // Julian and Gregorian.
        const double egyptian = ReadInstantText(text).instant.julianDay;
        QVERIFY2(egyptian <= julianDay + kSameInstant && julianDay - egyptian < minute, qPrintable(text));
    }
}

QTEST_APPLESS_MAIN(InstantTextTest)
#include "tst_instanttext.moc"
