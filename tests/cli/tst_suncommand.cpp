// velkaris-calc date and sun, run as a program: the instant of the
// Almagest's III.7 in each form, Ptolemy's figures for it to the second,
// a model fixed by an equinox, and every refusal with its message and status.

#include "tests/support/calcrun.h"
#include "tests/support/datasetlist.h"

#include "core/text/notation.h"
#include "core/text/numbertext.h"

#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace velkaris;

namespace {

// The notation printed (to the fifth), rounded to the second as the
// Almagest's figures are given: "182;10,43,2,42,37" -> "182;10,43".
QString ToTheSecond(const QString &notation)
{
    // Text that does not parse comes back with words before it, which can equal no expected
    // figure, so the comparison fails and shows what the program printed.
    const std::optional<NotationNumber> number = ReadNotation(notation);
    if (!number)
        return QStringLiteral("no notation: ") + notation;
    // Rounding is done on whole seconds of arc: 182;10,43,2,42,37 is 655843.05 seconds, which goes
    // to 655843 and back to 182;10,43. A last place of zero is not written, so exactly 180 degrees
    // reads 180;0 and not 180;0,0.
    return SexagesimalNotation(std::round(number->value * 3600) / 3600);
}

// The value of a line in the locale of the run.
double ValueOf(const QMap<QString, QStringList> &lines, const QString &key, const char *locale)
{
    // The number reader takes its decimal separator from the default locale, which holds for the
    // whole process, so it is set just for this one reading. "ru_RU.UTF-8" is cut at the point to
    // ru_RU; a name without a point passes unchanged.
    QLocale::setDefault(QLocale(QString::fromLatin1(locale).section(u'.', 0, 0)));
    const double value = DecimalTextToDouble(lines.value(key).value(0));
    // The default goes back to C and not to what stood before the call, so a test that sets a
    // locale of its own has to set it again after calling this.
    QLocale::setDefault(QLocale::c());
    return value;
}

// The order is part of the check, since KeysOf is compared with these lists as they stand. With a
// model, the lines of kModelKeys follow those of kSunKeys.
const QStringList kSunKeys = {"jd_ut", "delta_t", "jd_tt", "days_since_epoch", "ptolemy_mean", "ptolemy_anomaly",
                              "ptolemy_equation", "ptolemy_true", "modern_apparent", "ptolemy_minus_modern"};
const QStringList kModelKeys = {"model_mean", "model_anomaly", "model_equation", "model_true", "model_minus_modern"};

constexpr double kHalfASecond = 0.5 / 3600;

// The hours count from noon at Alexandria, and 2h there is 12:00:20 UT on 25 September 132 in the
// Julian calendar. This one instant is the reference for most of the tests below.
const QString kAthyrSeven = "Nabonassar 880 Athyr 7 2h";

// The range of the instants as the messages give it, in ru_RU.
const QString kRange = "the instants from JD -0,5 (-4712-01-01 00:00 Julian) to JD 2817152,5 "
                       "(3001-01-01 00:00 Gregorian), the end excluded";

// --model eccentric 2;30 65;30 365;14,48 fixed by the autumn equinox at the instant.
QStringList PtolemysModelAt(const QString &equinox)
{
    // Only options are returned, and the caller adds the command and its instant. --notation is
    // among them because modelFixedByTheEquinox reads the second field of the angles, which is
    // absent without it.
    return {"--notation", "--model", "eccentric", "2;30", "65;30", "365;14,48", "--equinox", "autumn", equinox};
}

} // namespace

// The tests keep no state between them apart from Qt's default locale, which the ones that change
// it set back to C. Where Calc is given no locale, the program runs with a decimal comma, so
// numbers are typed and expected with one there.
class SunCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void dateInEachForm_data();
    void dateInEachForm();
    void ptolemysFigures_data();
    void ptolemysFigures();
    void notationOfTheAnglesOnly();
    void modelFixedByTheEquinox_data();
    void modelFixedByTheEquinox();
    void equinoxPutsTheModelsSunThere_data();
    void equinoxPutsTheModelsSunThere();
    void modelOfTheWindowsCalculation_data();
    void modelOfTheWindowsCalculation();
    void refusals_data();
    void refusals();
    void stepsOfTheSun_data();
    void stepsOfTheSun();
    void stepsOfTheSunByAModel();
    void equinoxesOfAYear();
    void sunsStreamsItsRows();
    void sunsOfAMillionInstantsInBoundedMemory();
    void deltaTInTheDefaultCalendar();
    void equinoxKindInEverySpelling_data();
    void equinoxKindInEverySpelling();
    void messagesInEachLocale_data();
    void messagesInEachLocale();
    void workedSolutionGivesTheModelInFull();
    void edgesOfTheRange_data();
    void edgesOfTheRange();
    void sunsRefusesBeforeItsFirstRow_data();
    void sunsRefusesBeforeItsFirstRow();
    void sunsWritesEachRowOnce();
    void sunsKeepTheHoursOfFrom();
    void equinoxesWithinTheirYear();
    void sunAndItsStepsAgree_data();
    void sunAndItsStepsAgree();
};

void SunCommandTest::dateInEachForm_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    // One run prints the instant in five forms, and each row checks one of them, so the same
    // arguments serve several rows.
    const QStringList athyr = {"date", kAthyrSeven};
    QTest::newRow("Athyr 7: julian") << athyr << "julian" << "132-09-25 12:00";
    // In this century the Gregorian date is one day behind the Julian, the reverse of the later
    // centuries, so 25 September becomes 24 September.
    QTest::newRow("Athyr 7: gregorian") << athyr << "gregorian" << "132-09-24 12:00";
    QTest::newRow("Athyr 7: nabonassar") << athyr << "nabonassar" << "880 Athyr 7 2h 0m";
    // The years of Philip run 424 behind those of Nabonassar: 880 - 424 = 456. The count goes
    // through 0, so year 1 of Nabonassar is 1 - 424 = -423 further down.
    QTest::newRow("Athyr 7: philip") << athyr << "philip" << "456 Athyr 7 2h 0m";
    QTest::newRow("Philip's date: nabonassar") << QStringList{"date", "Philip 456 Athyr 7 2h"} << "nabonassar"
                                               << "880 Athyr 7 2h 0m";
    QTest::newRow("Russian month: julian") << QStringList{"date", "Nabonassar 880 Атир 7 2h"} << "julian"
                                           << "132-09-25 12:00";
    // The instant is 20 seconds short of Athyr 7, 2h. The time is cut to the minute and not
    // rounded, so 1h 59m 40s is printed as 1h 59m.
    QTest::newRow("JD: nabonassar") << QStringList{"date", "JD 1769539,0"} << "nabonassar" << "880 Athyr 7 1h 59m";
    // Noon at Greenwich of the epoch's day is 1h 59m 40s after noon at Alexandria.
    QTest::newRow("the epoch's day: nabonassar") << QStringList{"date", "-746-02-26 12:00"} << "nabonassar"
                                                 << "1 Thoth 1 1h 59m";
    QTest::newRow("the epoch's day: philip") << QStringList{"date", "-746-02-26 12:00"} << "philip"
                                             << "-423 Thoth 1 1h 59m";
    QTest::newRow("--calendar gregorian: julian") << QStringList{"--calendar", "gregorian", "date", "132-09-24 12:00"}
                                                  << "julian" << "132-09-25 12:00";
    // The Julian calendar is 10 days behind in October 1582, so 10 October becomes 20 October.
    // Without --calendar the same text is refused, as a row of refusals_data shows.
    QTest::newRow("--calendar julian, a day the reform removed")
        << QStringList{"--calendar", "julian", "date", "1582-10-10 12:00"} << "gregorian" << "1582-10-20 12:00";
    // Julian Day 0 begins at noon, and the years are counted with a year 0: 1 January -4712 in the
    // Julian calendar is 24 November -4713 in the Gregorian, 38 days apart.
    QTest::newRow("JD 0: gregorian") << QStringList{"date", "JD 0"} << "gregorian" << "-4713-11-24 12:00";
    QTest::newRow("JD 0: julian") << QStringList{"date", "JD 0"} << "julian" << "-4712-01-01 12:00";
    // The cut to the minute carries 23.99999999h past midnight: the next day.
    QTest::newRow("past midnight: philip") << QStringList{"date", "Philip 456 Athyr 7 23,99999999h"} << "philip"
                                           << "456 Athyr 8 0h 0m";
    QTest::newRow("past midnight: nabonassar") << QStringList{"date", "Philip 456 Athyr 7 23,99999999h"}
                                               << "nabonassar" << "880 Athyr 8 0h 0m";
    // Names are read in Russian and in other Latin spellings, but the output has one spelling for
    // each month: Хойяк comes out as Choiak, and Hathyr in the next row as Athyr.
    QTest::newRow("Набонассар, Хойяк") << QStringList{"date", "Набонассар 880 Хойяк 7 2h"} << "nabonassar"
                                       << "880 Choiak 7 2h 0m";
    QTest::newRow("Philip, Hathyr") << QStringList{"date", "Philip 456 Hathyr 7 2h"} << "nabonassar"
                                    << "880 Athyr 7 2h 0m";
}

void SunCommandTest::dateInEachForm()
{
    QFETCH(QStringList, args);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const CalcRun run = Calc(args);
    // Standard error is compared before the status, so that a failure shows the program's message
    // and not just a number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(KeysOf(run.out), (QStringList{"jd", "julian", "gregorian", "nabonassar", "philip"}));
    // The comparison is with a list of one, so a second field on the line would fail as well as a
    // wrong text.
    QCOMPARE(FieldsByKey(run.out).value(key), QStringList{text});
}

void SunCommandTest::ptolemysFigures_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // The three texts are the same instant: 2h after noon at Alexandria is 12:00:20 UT, hence the
    // seconds in the Julian date. None of them has a decimal separator, so they can be typed alike
    // in both locales.
    for (const char *locale : {"ru_RU.UTF-8", "en_US.UTF-8"}) {
        QTest::addRow("%s: Nabonassar", locale) << locale << kAthyrSeven;
        QTest::addRow("%s: Philip", locale) << locale << "Philip 456 Athyr 7 2h";
        QTest::addRow("%s: the Julian date, 12:00:20 UT", locale) << locale << "132-09-25 12:00:20";
    }
}

// 879 Egyptian years, 66 days and 2 hours after the epoch, by Ptolemy's
// tables: mean longitude 182;10,43, anomaly 116;40,43, true 180;0,21.
void SunCommandTest::ptolemysFigures()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const CalcRun run = Calc({"--notation", "sun", text}, locale);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(KeysOf(run.out), kSunKeys);
    const QMap<QString, QStringList> lines = FieldsByKey(run.out);
    QCOMPARE(ToTheSecond(lines["ptolemy_mean"].value(1)), QString("182;10,43"));
    QCOMPARE(ToTheSecond(lines["ptolemy_anomaly"].value(1)), QString("116;40,43"));
    // The four figures hang together. The anomaly is the mean longitude less the apogee, 182;10,43
    // - 65;30 = 116;40,43, and the true longitude is the mean less the equation, 182;10,43 -
    // 2;10,22 = 180;0,21.
    QCOMPARE(ToTheSecond(lines["ptolemy_equation"].value(1)), QString("2;10,22"));
    QCOMPARE(ToTheSecond(lines["ptolemy_true"].value(1)), QString("180;0,21"));
    const QByteArray l = locale.toLatin1();
    const double days = ValueOf(lines, "days_since_epoch", l.constData());
    // Athyr is the third month, so its 7th day comes 30 + 30 + 6 = 66 days after the start of the
    // year; with 879 years of 365 days and 2 hours this makes 320901.0833. The tolerance is about
    // a tenth of a second.
    QVERIFY2(std::fabs(days - (879 * 365 + 66 + 2 / 24.0)) < 1e-6, qPrintable(lines["days_since_epoch"].value(0)));
    // TT after UT by Delta T, and Ptolemy's Sun behind the modern one by
    // their difference.
    const double deltaT = ValueOf(lines, "delta_t", l.constData());
    // Delta T is printed in seconds, hence the division by 86400. The tolerance of 1e-8 of a day
    // is just under a millisecond, well above the spacing of doubles at these Julian Days, about
    // 2.3e-10.
    QVERIFY2(std::fabs(ValueOf(lines, "jd_tt", l.constData()) - ValueOf(lines, "jd_ut", l.constData()) - deltaT / 86400)
                 < 1e-8,
             qPrintable(run.out));
    const double difference = ValueOf(lines, "ptolemy_true", l.constData())
        - ValueOf(lines, "modern_apparent", l.constData());
    // The plain difference is enough because both longitudes are near 180. At an instant near the
    // spring equinox one could be just above 0 and the other just below 360, and it would have to
    // be brought into range first.
    QVERIFY2(std::fabs(ValueOf(lines, "ptolemy_minus_modern", l.constData()) - difference) < 1e-10, qPrintable(run.out));
}

void SunCommandTest::notationOfTheAnglesOnly()
{
    const CalcRun plain = Calc({"sun", kAthyrSeven});
    const CalcRun noted = Calc({"--notation", "sun", kAthyrSeven});
    QCOMPARE(plain.status, 0);
    QCOMPARE(noted.status, 0);
    const QMap<QString, QStringList> plainLines = FieldsByKey(plain.out), notedLines = FieldsByKey(noted.out);
    for (const QString &key : kSunKeys) {
        QCOMPARE(plainLines[key].size(), 1);
        // The prefixes pick out the angles, the difference ptolemy_minus_modern included. The
        // Julian Days, delta_t and days_since_epoch are no angles and keep their single field.
        const bool angle = key.startsWith("ptolemy_") || key.startsWith("modern_");
        QCOMPARE(notedLines[key].size(), angle ? 2 : 1);
        // --notation may only add a field; the decimal before it has to stay the same to the last
        // digit.
        QCOMPARE(notedLines[key].first(), plainLines[key].first());
    }
}

void SunCommandTest::modelFixedByTheEquinox_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("model");
    for (const char *locale : {"ru_RU.UTF-8", "en_US.UTF-8"})
        QTest::addRow("%s: in notation", locale) << locale << PtolemysModelAt(kAthyrSeven);
    // The equinox is the same instant given as a Julian Day: 20 seconds past noon is 20/86400 =
    // 0.00023148 of a day. The year stays in sexagesimal, so the decimal and the sexagesimal forms
    // are mixed in one model.
    QTest::newRow("ru: in decimals, the equinox by its JD")
        << "ru_RU.UTF-8"
        << QStringList{"--notation", "--model", "eccentric", "2,5", "65,5", "365;14,48", "--equinox", "autumn",
                       "JD 1769539,00023148148"};
    QTest::newRow("en: in decimals, by Philip's era")
        << "en_US.UTF-8"
        << QStringList{"--notation", "--model", "eccentric", "2.5", "65.5", "365;14,48", "--equinox", "autumn",
                       "Philip 456 Athyr 7 2h"};
}

// 2;30, 65;30, 365;14,48 with the autumn equinox at Athyr 7, 2 h: mean
// longitude 182;10,22 there, and 330;44,39 at the epoch.
void SunCommandTest::modelFixedByTheEquinox()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, model);
    const CalcRun there = Calc(model + QStringList{"sun", kAthyrSeven}, locale);
    QCOMPARE(there.err, QString());
    QCOMPARE(there.status, 0);
    QCOMPARE(KeysOf(there.out), kSunKeys + kModelKeys);
    const QMap<QString, QStringList> lines = FieldsByKey(there.out);
    // The model is shifted until its true longitude is 180 at the equinox, so its mean longitude
    // there is 180 plus the equation, 2;10,22. That is 21 seconds below the 182;10,43 of Ptolemy's
    // tables.
    QCOMPARE(ToTheSecond(lines["model_mean"].value(1)), QString("182;10,22"));
    QCOMPARE(ToTheSecond(lines["model_true"].value(1)), QString("180;0"));
    // The same model is asked again at the epoch, 879 years earlier, where an error in its daily
    // motion would have grown large enough to show.
    const CalcRun epoch = Calc(model + QStringList{"sun", "Nabonassar 1 Thoth 1 0h"}, locale);
    QCOMPARE(epoch.status, 0);
    QCOMPARE(ToTheSecond(FieldsByKey(epoch.out)["model_mean"].value(1)), QString("330;44,39"));
}

void SunCommandTest::equinoxPutsTheModelsSunThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("trueLongitude");
    // The kinds stand 90 degrees apart, counted from the spring equinox at 0.
    QTest::newRow("spring") << "spring" << 0.0;
    QTest::newRow("summer") << "summer" << 90.0;
    QTest::newRow("autumn") << "autumn" << 180.0;
    QTest::newRow("winter") << "winter" << 270.0;
}

// At the instant of --equinox the model's true Sun stands at its event's
// longitude, and a model's year later there again.
void SunCommandTest::equinoxPutsTheModelsSunThere()
{
    QFETCH(QString, kind);
    QFETCH(double, trueLongitude);
    const QStringList model = {"--notation", "--model", "eccentric", "2;30", "65;30", "365,25", "--equinox", kind,
                               "2000-03-20 07:35"};
    // The second instant is one year of the model later: 365 days lead to 20 March 2001, and the
    // quarter of a day moves 07:35 to 13:35.
    for (const QString &at : {QString("2000-03-20 07:35"), QString("2001-03-20 13:35")}) {
        const CalcRun run = Calc(model + QStringList{"sun", at});
        QCOMPARE(run.err, QString());
        const double got = ValueOf(FieldsByKey(run.out), "model_true", "ru_RU");
        // The remainder is taken because a spring equinox may come out just below 360: 359.9999 is
        // then 0.0001 away from 0 and not 359.9999.
        QVERIFY2(std::fabs(std::remainder(got - trueLongitude, 360)) < kHalfASecond, qPrintable(run.out));
    }
}

void SunCommandTest::modelOfTheWindowsCalculation_data()
{
    QTest::addColumn<QStringList>("seasons");
    QTest::addColumn<QStringList>("model");
    QTest::newRow("days, Hipparchus's") << QStringList{"days", "94,5", "92,5", "365,25"}
                                        << QStringList{"days", "94,5", "92,5", "365,25"};
    // The first list is the command whose figures are read back, the second the words after
    // --model. They differ in this row alone, which shows that the key stands for Hipparchus's
    // numbers.
    QTest::newRow("dataset hipparchus") << QStringList{"days", "94,5", "92,5", "365,25"}
                                        << QStringList{"dataset", "hipparchus"};
    QTest::newRow("angles, the Almagest's") << QStringList{"angles", "93;9", "91;11", "365;14,48"}
                                            << QStringList{"angles", "93;9", "91;11", "365;14,48"};
    // Spring shorter than summer here: the window's Eks2 is negative, and the
    // apogee lies opposite its AlfaA.
    QTest::newRow("days, a negative Eks2") << QStringList{"days", "88", "92", "365,25"}
                                           << QStringList{"days", "88", "92", "365,25"};
}

// The model of the window's calculation is the eccentric of its apogee in
// [0, 360) and its eccentricity's magnitude in parts, with its year: the
// same lines as --model eccentric of those figures.
void SunCommandTest::modelOfTheWindowsCalculation()
{
    QFETCH(QStringList, seasons);
    QFETCH(QStringList, model);
    const CalcRun orbit = Calc(seasons);
    QCOMPARE(orbit.status, 0);
    const QMap<QString, QStringList> fields = FieldsByKey(orbit.out);
    // The figures were printed with a decimal comma, so they have to be read, and the new
    // arguments written, in ru_RU. The default is put back to C before the next runs.
    QLocale::setDefault(QLocale("ru_RU"));
    const double alfaA = DecimalTextToDouble(fields["alfa_a"].value(0));
    const double eks2 = DecimalTextToDouble(fields["eks2"].value(0));
    // A negative Eks2 puts the apogee on the other side, so 180 is added. fmod then brings the
    // angle below 360: an AlfaA of 300 would give 480 and then 120.
    const QString apogee = DoubleToText(std::fmod(eks2 < 0 ? alfaA + 180 : alfaA, 360));
    // Eks2 is a fraction of the radius, while --model eccentric takes parts of which the radius
    // has 60: 1/24 becomes 2.5. The sign is dropped because the apogee already carries it.
    const QString parts = DoubleToText(std::fabs(eks2) * 60);
    QLocale::setDefault(QLocale::c());
    // Both runs get the same equinox and the same instant of sun, so only the way in which the
    // model is given differs between them.
    const QStringList equinox = {"--equinox", "spring", "-140-03-24 06:00", "sun", "-140-09-26 18:00"};
    const CalcRun fromTheWindow = Calc(QStringList{"--model"} + model + equinox);
    const CalcRun eccentric = Calc(QStringList{"--model", "eccentric", parts, apogee, seasons[3]} + equinox);
    QCOMPARE(fromTheWindow.err, QString());
    QCOMPARE(fromTheWindow.status, 0);
    QCOMPARE(eccentric.status, 0);
    // The outputs are compared as whole texts. This holds only as long as the days and angles
    // commands print alfa_a and eks2 with enough digits to make the same model again.
    QCOMPARE(fromTheWindow.out, eccentric.out);
}

void SunCommandTest::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // The rows come in two groups. Status 1 is for words that are in the right place but cannot be
    // used, status 2, further down, for a command line of the wrong form.
    QTest::newRow("Egyptian day 31") << QStringList{"date", "Nabonassar 880 Athyr 31 2h"} << 1
        << "TEXT \"Nabonassar 880 Athyr 31 2h\" has no such day: an Egyptian month has 30 days";
    QTest::newRow("epagomenal day 6") << QStringList{"sun", "Nabonassar 880 Epagomenal 6 2h"} << 1
        << "TEXT \"Nabonassar 880 Epagomenal 6 2h\" is beyond the five epagomenal days";
    QTest::newRow("a day the reform removed") << QStringList{"date", "1582-10-10 12:00"} << 1
        << "TEXT \"1582-10-10 12:00\" is one of the days 1582-10-05 to 1582-10-14 that the Gregorian reform "
           "removed; --calendar julian or gregorian reads it in one calendar";
    // The end of the range is excluded, so its very first instant is already refused; 23:59 of the
    // day before is accepted, as edgesOfTheRange shows.
    QTest::newRow("3001") << QStringList{"date", "3001-01-01 00:00"} << 1
        << "TEXT \"3001-01-01 00:00\" is outside " + kRange;
    QTest::newRow("Nabonassar 3751") << QStringList{"date", "Nabonassar 3751 Thoth 1 0h"} << 1
        << "TEXT \"Nabonassar 3751 Thoth 1 0h\" is outside " + kRange;
    QTest::newRow("a month that is none") << QStringList{"date", "Nabonassar 880 Athyrr 7 2h"} << 1
        << "TEXT \"Nabonassar 880 Athyrr 7 2h\" names no Egyptian month (Thoth to Mesore, or Epagomenal for "
           "the epagomenal days, in the spellings that velkaris-calc(1) lists, or by number, 1 to 13)";
    // Months may be given by number, and 13 stands for the epagomenal days, so 14 is the first
    // number that is refused. It has its own message, different from that of an unknown name.
    QTest::newRow("Egyptian month 14") << QStringList{"date", "Nabonassar 880 14 1 2h"} << 1
        << "TEXT \"Nabonassar 880 14 1 2h\" has no month of that number: 1 to 12, and 13 for the epagomenal days";
    QTest::newRow("24:00") << QStringList{"date", "132-09-25 24:00"} << 1
        << "TEXT \"132-09-25 24:00\" has a time outside 00:00 to 23:59:59";
    QTest::newRow("no instant") << QStringList{"sun", "yesterday"} << 1
        << "TEXT \"yesterday\" is no instant: a date and time in UT (132-09-25 12:00), an Egyptian date and "
           "its hours after noon (Nabonassar 880 Athyr 7 2h) or a Julian Day (JD 1769539,0)";
    QTest::newRow("JD after 3000") << QStringList{"sun", "JD 3000000"} << 1
        << "TEXT \"JD 3000000\" is outside " + kRange;
    // The number fails on the bare e, an exponent without digits; the comma is the separator of
    // this run's locale.
    QTest::newRow("JD in the wrong locale") << QStringList{"sun", "JD 1,5e"} << 1
        << "TEXT \"JD 1,5e\" has a Julian Day that is not a valid number";
    // The same reader of instants serves --equinox, but the message begins with --equinox TEXT, so
    // that the user can tell this instant from the one given to sun.
    QTest::newRow("the equinox's instant") << QStringList{"--model", "eccentric", "2;30", "65;30", "365,25",
                                                          "--equinox", "autumn", "Nabonassar 880 Athyr 31 2h",
                                                          "sun", kAthyrSeven}
        << 1 << "--equinox TEXT \"Nabonassar 880 Athyr 31 2h\" has no such day: an Egyptian month has 30 days";
    // An eccentricity of 60 parts equals the radius, which would put the observer on the Sun's
    // circle; the bound itself is therefore excluded.
    QTest::newRow("an eccentricity of 60 parts") << QStringList{"--model", "eccentric", "60", "65;30", "365,25",
                                                                "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "E \"60\" is no eccentricity from 0 to below 60 parts";
    QTest::newRow("a year of no days") << QStringList{"--model", "eccentric", "2;30", "65;30", "0", "--equinox",
                                                      "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "YEAR \"0\" is not a year of 1 to 10000 days";
    // This row uses equinoxes because such a year would put countless equinoxes into 132; the
    // model has to be refused before the search for them begins.
    QTest::newRow("a year of 1e-300 days") << QStringList{"--model", "eccentric", "2.5", "65.5", "1e-300", "--equinox",
                                                          "autumn", kAthyrSeven, "equinoxes", "132"}
        << 1 << "YEAR \"1e-300\" is not a year of 1 to 10000 days";
    QTest::newRow("a year of 10001 days") << QStringList{"--model", "eccentric", "2.5", "65.5", "10001", "--equinox",
                                                         "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "YEAR \"10001\" is not a year of 1 to 10000 days";
    // The seasons agree with one another here, 0.25 + 0.25 being less than 0.9, so it is the
    // length of the year alone that is refused. The bound holds for a model from seasons as it
    // does for an eccentric one.
    QTest::newRow("a year of the seasons under a day") << QStringList{"--model", "days", "0.25", "0.25", "0.9",
                                                                      "--equinox", "autumn", kAthyrSeven, "sun",
                                                                      kAthyrSeven}
        << 1 << "YEAR \"0.9\" is not a year of 1 to 10000 days";
    // Doubles of this size are much more than 360 apart, so such a number no longer says where on
    // the circle the apogee is.
    QTest::newRow("an apogee of 1e300") << QStringList{"--model", "eccentric", "2.5", "1e300", "365.25", "--equinox",
                                                       "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "APOGEE \"1e300\" is not an apogee below 1000000 degrees in size";
    // The limit applies to the size whatever the sign, and 1000000 itself is already outside it.
    QTest::newRow("an apogee of -1e6") << QStringList{"--model", "eccentric", "2.5", "-1e6", "365.25", "--equinox",
                                                      "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "APOGEE \"-1e6\" is not an apogee below 1000000 degrees in size";
    // The sexagesimal places run from 0 to 59, so 65;60 is no number; it is not read as 66.
    QTest::newRow("an apogee that is no number") << QStringList{"--model", "eccentric", "2;30", "65;60", "365,25",
                                                                "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "APOGEE \"65;60\" is not a valid number";
    QTest::newRow("seasons that are no number") << QStringList{"--model", "days", "лето", "92,5", "365,25",
                                                               "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "SPRING \"лето\" is not a valid number";
    // The list of keys is asked of the shared helper and not typed out, so a data set added to the
    // table does not break this row.
    QTest::newRow("a data set that is none") << QStringList{"--model", "dataset", "ptolemy", "--equinox", "autumn",
                                                            kAthyrSeven, "sun", kAthyrSeven}
        << 1 << "KEY \"ptolemy\" is no data set; the sets are " + DataSetKeysText();

    // The seasons or the eccentric fix the shape of the orbit and its year but not where the Sun
    // is at a given time, so a model without an equinox cannot be computed.
    QTest::newRow("--model without --equinox") << QStringList{"--model", "dataset", "hipparchus", "sun", kAthyrSeven}
        << 2 << "--model needs --equinox KIND TEXT, the instant that fixes the model";
    QTest::newRow("--equinox without --model") << QStringList{"--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 2 << "--equinox goes with --model MODEL";
    QTest::newRow("--model of a kind that is none") << QStringList{"--model", "concentric", "1", "sun", kAthyrSeven}
        << 2 << "--model takes days SPRING SUMMER YEAR, angles SPRING SUMMER YEAR, dataset KEY or eccentric E APOGEE YEAR";
    QTest::newRow("--model without its words") << QStringList{"sun", kAthyrSeven, "--model", "eccentric", "2", "65"}
        << 2 << "--model eccentric takes E APOGEE YEAR";
    // The word after 65.5 is --equinox. It must not be taken for the missing YEAR, or the message
    // would complain of something else; the next row asks the same of KEY.
    QTest::newRow("--model eccentric without its YEAR")
        << QStringList{"--model", "eccentric", "2.5", "65.5", "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 2 << "--model eccentric takes E APOGEE YEAR";
    QTest::newRow("--model dataset without its KEY")
        << QStringList{"--model", "dataset", "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
        << 2 << "--model dataset takes KEY";
    QTest::newRow("--places with sun") << QStringList{"--places", "2", "sun", kAthyrSeven}
        << 2 << "--places and --cut go with steps --ptolemy and steps sun";
    // steps is the right command here but has no --ptolemy, so --places is still refused: what an
    // option may go with depends on the other options too.
    QTest::newRow("--places with steps days but no --ptolemy")
        << QStringList{"--places", "2", "steps", "days", "94,5", "92,5", "365,25"}
        << 2 << "--places and --cut go with steps --ptolemy and steps sun";
    QTest::newRow("--calendar with steps days") << QStringList{"--calendar", "julian", "steps", "days", "94,5", "92,5",
                                                               "365,25"}
        << 2 << "--calendar goes with steps sun, date, sun, suns, equinoxes and compare";
    QTest::newRow("--calendar with steps --dataset") << QStringList{"--calendar", "julian", "--dataset", "hipparchus",
                                                                    "steps"}
        << 2 << "--calendar goes with steps sun, date, sun, suns, equinoxes and compare";
    QTest::newRow("--ptolemy with steps sun") << QStringList{"--ptolemy", "steps", "sun", kAthyrSeven}
        << 2 << "--ptolemy goes with steps days|angles and steps --dataset";
    QTest::newRow("--equinox of a kind that is none") << QStringList{"--equinox", "vernal", kAthyrSeven, "sun", kAthyrSeven}
        << 2 << "--equinox takes spring, summer, autumn or winter (or весна, лето, осень, зима), then TEXT";
    QTest::newRow("--calendar that is none") << QStringList{"--calendar", "egyptian", "date", kAthyrSeven}
        << 2 << "--calendar takes julian or gregorian";
    QTest::newRow("--calendar with days") << QStringList{"--calendar", "julian", "days", "94", "92", "365"}
        << 2 << "--calendar goes with steps sun, date, sun, suns, equinoxes and compare";
    QTest::newRow("--model with date") << QStringList{"--model", "dataset", "hipparchus", "--equinox", "autumn",
                                                      kAthyrSeven, "date", kAthyrSeven}
        << 2 << "--model and --equinox go with steps sun, sun, suns and equinoxes";
    // A date and time without quotes arrives as two words, and this is the message that tells the
    // user so.
    QTest::newRow("date of two words") << QStringList{"date", "132-09-25", "12:00"} << 2 << "date takes one TEXT";
}

void SunCommandTest::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, status);
    // Only the first line is compared, because more may follow the message. The empty standard
    // output below holds for both kinds of refusal.
    QCOMPARE(run.err.section(u'\n', 0, 0), "velkaris-calc: " + message);
    QCOMPARE(run.out, QString());
}

void SunCommandTest::stepsOfTheSun_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expected"); // key and ptolemy of the motion, mean, anomaly, equation, true
    const QStringList keys = {"motion", "mean_longitude", "anomaly", "equation", "true_longitude"};
    // Each step goes on from the rounded result of the one before. The motion 211;25,43 becomes
    // 211;26; with 330;45 at the epoch, less 360, that makes 182;11; less 65;30 it is 116;41; and
    // 182;11 less 2;10 is 180;1.
    QTest::newRow("rounding") << QStringList{}
        << QStringList{"motion 211;26", "mean_longitude 182;11", "anomaly 116;41", "equation 2;10", "true_longitude 180;1"};
    // Cutting starts from 211;25 and so ends at 182;10 - 2;10 = 180;0. That is a minute less than
    // rounding gives, from the same instant.
    QTest::newRow("truncating") << QStringList{"--cut"}
        << QStringList{"motion 211;25", "mean_longitude 182;10", "anomaly 116;40", "equation 2;10", "true_longitude 180;0"};
    QTest::newRow("two places") << QStringList{"--places", "2"}
        << QStringList{"motion 211;25,43", "mean_longitude 182;10,43", "anomaly 116;40,43", "equation 2;10,22",
                       "true_longitude 180;0,21"};
}

void SunCommandTest::stepsOfTheSun()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, expected);
    const CalcRun run = Calc(options + QStringList{"steps", "sun", "Nabonassar 880 Athyr 7 2h"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QMap<QString, QStringList> lines = FieldsByKey(run.out);
    // The header line fixes the columns that the indexes rely on: after the key comes the step's
    // number at 0, Ptolemy's figure at 1 and the exact one at 2.
    QCOMPARE(lines.value("key"), QStringList({"step", "ptolemy", "exact"}));
    QStringList got;
    // The key of each expected line is looked up and the line built again from the output, so that
    // one comparison of lists shows which steps differ.
    for (const QString &line : expected) {
        const QString key = line.section(u' ', 0, 0);
        got << key + ' ' + lines.value(key).value(1);
    }
    QCOMPARE(got, expected);
    // The daily motion is given to six places in all the rows; --places and --cut change the steps
    // computed from it but not this constant.
    QCOMPARE(lines.value("daily_motion").value(1), QString("0;59,8,17,13,12,31"));
}

void SunCommandTest::stepsOfTheSunByAModel()
{
    // A model fixed at the autumn equinox by the instant itself: its true
    // longitude there is 180 exactly, and 180;0 at two places.
    const QStringList model = {"--model", "eccentric", "2;30", "65;30", "365;14,48", "--equinox", "autumn",
                               "Nabonassar 880 Athyr 7 2h"};
    const CalcRun run = Calc(model + QStringList{"--places", "2", "steps", "sun", "Nabonassar 880 Athyr 7 2h"});
    QCOMPARE(run.status, 0);
    const QMap<QString, QStringList> lines = FieldsByKey(run.out);
    // Here the places asked for are written out even when they are zero, unlike in ToTheSecond, so
    // the same angle reads 180;0,0 and not 180;0.
    QCOMPARE(lines.value("true_longitude").value(1), QString("180;0,0"));
    QCOMPARE(lines.value("epoch_longitude").value(1), QString("330;44,39"));
    const CalcRun solution = Calc(model + QStringList{"--format", "markdown", "steps", "sun", "Nabonassar 880 Athyr 7 2h"});
    QCOMPARE(solution.status, 0);
    // The instant appears in quotation marks because it has spaces in it; as printed, the options
    // can be typed again as they stand.
    QVERIFY2(solution.out.contains("модель: --model eccentric 2;30 65;30 365;14,48 --equinox autumn "
                                   "\"Nabonassar 880 Athyr 7 2h\"."),
             qPrintable(solution.out));
}

void SunCommandTest::equinoxesOfAYear()
{
    const CalcRun run = Calc({"equinoxes", "132"}, "C.UTF-8");
    QCOMPARE(run.status, 0);
    // The twelve lines come in threes, the modern instant, the model's and their difference, and
    // run through the year from March to December.
    QCOMPARE(KeysOf(run.out), QStringList({"modern_march_equinox", "ptolemy_march_equinox", "ptolemy_minus_modern_march_equinox",
                                         "modern_june_solstice", "ptolemy_june_solstice", "ptolemy_minus_modern_june_solstice",
                                         "modern_september_equinox", "ptolemy_september_equinox",
                                         "ptolemy_minus_modern_september_equinox", "modern_december_solstice",
                                         "ptolemy_december_solstice", "ptolemy_minus_modern_december_solstice"}));
    const QMap<QString, QStringList> lines = FieldsByKey(run.out);
    // Ptolemy's tables put the autumn equinox about 8 minutes before Athyr 7,
    // 2 hours after noon (JD 1769539.00023148).
    const double minutes = (lines.value("ptolemy_september_equinox").value(0).toDouble() - 1769539.00023148) * 24 * 60;
    // The bounds follow from ptolemysFigures: at Athyr 7, 2h the Sun is already 21 seconds of arc
    // past 180, and at about a degree a day it covers that in 21/3600 of a day, some 8.4 minutes.
    QVERIFY2(minutes > -8.6 && minutes < -8.2, qPrintable(QString::number(minutes)));
    // Taking 8.4 minutes from 12:00:20 leaves about 11:51:56, and the date is cut to the minute.
    QCOMPARE(lines.value("ptolemy_september_equinox").value(1), QString("132-09-25 11:51"));
    // The difference in hours is the model's instant less the modern one.
    const double hours = (lines.value("ptolemy_september_equinox").value(0).toDouble()
                          - lines.value("modern_september_equinox").value(0).toDouble()) * 24;
    QVERIFY(std::abs(hours - lines.value("ptolemy_minus_modern_september_equinox").value(0).toDouble()) < 1e-6);

    // A model fixed by that equinox puts it there, and a year out of range is refused.
    const CalcRun model = Calc({"--model", "eccentric", "2;30", "65;30", "365;14,48", "--equinox", "autumn",
                            "Nabonassar 880 Athyr 7 2h", "equinoxes", "132"}, "C.UTF-8");
    QCOMPARE(model.status, 0);
    const double fixed = FieldsByKey(model.out).value("model_september_equinox").value(0).toDouble();
    // The difference is turned from days into seconds: the equinox that the program finds has to
    // lie within one second of the instant that fixed the model.
    QVERIFY2(std::abs(fixed - 1769539.00023148) * 86400 < 1, qPrintable(QString::number(fixed, 'f', 8)));
    const CalcRun outside = Calc({"equinoxes", "3001"}, "C.UTF-8");
    QCOMPARE(outside.status, 1);
    QVERIFY2(outside.err.startsWith("velkaris-calc: YEAR \"3001\""), qPrintable(outside.err));
}

void SunCommandTest::sunsStreamsItsRows()
{
    // TO is two hours short of three days after Athyr 7, 2h, so a third step of one day would pass
    // it: the rows are JD 1769539, 1769540 and 1769541.
    const CalcRun run = Calc({"--notation", "suns", "JD 1769539", "Nabonassar 880 Athyr 10 0h", "1"}, "C.UTF-8");
    QCOMPARE(run.status, 0);
    const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + 3); // JD 1769539, 40 and 41; Athyr 10 begins at noon of the 27th
    const QStringList header = rows[0].split(u'\t');
    QCOMPARE(header.mid(0, 6), QStringList({"jd_ut", "delta_t", "jd_tt", "days_since_epoch", "ptolemy_mean",
                                            "ptolemy_mean_notation"}));
    // The header is among the rows, so this shows that each line has as many fields as there are
    // column names, with no field left out or added.
    for (const QString &row : rows)
        QCOMPARE(row.split(u'\t').size(), header.size());
    // Each row is the sun of its instant.
    const CalcRun one = Calc({"sun", "JD 1769540"}, "C.UTF-8");
    // Row 0 is the header, so row 2 is the second instant, JD 1769540. Column 4 is ptolemy_mean,
    // whose decimal does not change with --notation, which this run of sun lacks.
    QCOMPARE(rows[2].section(u'\t', 4, 4), FieldsByKey(one.out).value("ptolemy_mean").value(0));
    const CalcRun backwards = Calc({"suns", "JD 1769540", "JD 1769539", "1"}, "C.UTF-8");
    QCOMPARE(backwards.status, 1);
    QCOMPARE(backwards.out, QString());
    QCOMPARE(backwards.err, QString("velkaris-calc: FROM \"JD 1769540\" is after TO \"JD 1769539\"\n"));
    const CalcRun noStep = Calc({"suns", "JD 1769539", "JD 1769540", "0"}, "C.UTF-8");
    QCOMPARE(noStep.status, 1);
    QVERIFY2(noStep.err.contains("STEP \"0\""), qPrintable(noStep.err));
}

void SunCommandTest::sunsOfAMillionInstantsInBoundedMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#else
    // A million rows through a pipe under a limit of 256 MiB of address
    // space: nothing is kept but the row being written.
    QProcess shell;
    // bash gives the word after its script the name $0, so the program's path needs no quoting of
    // its own. ulimit -v counts in KiB, 262144 of them being 256 MiB, and pipefail makes a failure
    // of the program show although wc succeeds.
    shell.start("/bin/bash", {"-c", "set -o pipefail; ulimit -v 262144 && \"$0\" suns 'JD 1000000' 'JD 1999999' 1 | wc -l",
                              VELKARIS_CALC});
    // The wait is in milliseconds, five minutes. It also fails when the shell could not be
    // started.
    QVERIFY(shell.waitForFinished(300000));
    const QStringList out = QString::fromUtf8(shell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(shell.exitCode(), 0);
    // From 1000000 to 1999999 there are a million instants, and the header makes one line more. wc
    // may pad its number with spaces, hence trimmed().
    QCOMPARE(out.value(0).trimmed(), QString("1000001"));
#endif
}

// A date typed without --calendar after 1582 is Gregorian, and so is the
// year that ΔT is taken at (in the Julian calendar it would be 1999).
void SunCommandTest::deltaTInTheDefaultCalendar()
{
    const CalcRun run = Calc({"sun", "2000-01-05 12:00"});
    QCOMPARE(run.status, 0);
    // 5 January 2000 is 23 December 1999 in the Julian calendar, so a year taken in the wrong
    // calendar would show in the value. All the digits are compared, because the change may be
    // small.
    QCOMPARE(FieldsByKey(run.out).value("delta_t"), QStringList{"63,87383281095"});
}

void SunCommandTest::equinoxKindInEverySpelling_data()
{
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<QString>("spelling");
    const std::pair<const char *, const char *> kinds[] = {
        {"spring", "весна"}, {"summer", "лето"}, {"autumn", "осень"}, {"winter", "зима"}};
    for (const auto &[english, russian] : kinds) {
        const QString name = QString::fromUtf8(english), word = QString::fromUtf8(russian);
        const QString capital = name.left(1).toUpper() + name.mid(1);
        const QString russianCapital = word.left(1).toUpper() + word.mid(1);
        // Five spellings for each kind: the capitalised and the upper-case English, and the
        // Russian in three cases. The plain English word has no row, since it gives the result
        // that the others are compared with.
        for (const QString &spelling : {capital, name.toUpper(), word, russianCapital, word.toUpper()})
            QTest::addRow("%s as %s", english, qPrintable(spelling)) << name << spelling;
    }
}

// --equinox takes its kinds in any case and in Russian, each the same event.
void SunCommandTest::equinoxKindInEverySpelling()
{
    QFETCH(QString, canonical);
    QFETCH(QString, spelling);
    // The two runs differ in nothing but the word for the kind. The instant asked for is 61 days
    // after the equinox, so the model is also compared away from the instant that fixed it.
    const auto sun = [](const QString &kind) {
        return Calc({"--model", "eccentric", "2;30", "65;30", "365,25", "--equinox", kind, kAthyrSeven, "sun",
                     "JD 1769600"});
    };
    const CalcRun expected = sun(canonical);
    const CalcRun run = sun(spelling);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The outputs must be the same text: a spelling that was accepted but taken for another event
    // would put the Sun 90 degrees or more away.
    QCOMPARE(run.out, expected.out);
}

void SunCommandTest::messagesInEachLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The texts are plain UTF-8 literals, so each is turned into a QString with fromUtf8 where it
    // is used. The Arabic row differs in its digits as well as in its decimal separator.
    const struct {
        const char *name;
        const char *example; // "132-09-25 12:00 ... JD 1769539.0" in the locale
        const char *jd;      // JD 1769539.0 in it
    } locales[] = {
        {"C.UTF-8", "(132-09-25 12:00), an Egyptian date and its hours after noon (Nabonassar 880 Athyr 7 2h)",
         "JD 1769539.0"},
        {"ru_RU.UTF-8", "(132-09-25 12:00), an Egyptian date and its hours after noon (Nabonassar 880 Athyr 7 2h)",
         "JD 1769539,0"},
        {"de_DE.UTF-8", "(132-09-25 12:00), an Egyptian date and its hours after noon (Nabonassar 880 Athyr 7 2h)",
         "JD 1769539,0"},
        {"ar_EG.UTF-8", "(١٣٢-٠٩-٢٥ ١٢:٠٠), an Egyptian date and its hours after noon (Nabonassar ٨٨٠ Athyr ٧ ٢h)",
         "JD ١٧٦٩٥٣٩٫٠"},
    };
    // Four locales with six rows each. The examples inside a message follow the locale, while
    // words that the user typed are quoted back as typed, so the texts of the last four rows are
    // the same in each locale.
    for (const auto &locale : locales) {
        const QString jd = QString::fromUtf8(locale.jd);
        QTest::addRow("%s: no instant", locale.name)
            << locale.name << QStringList{"sun", "yesterday"} << 1
            << "TEXT \"yesterday\" is no instant: a date and time in UT " + QString::fromUtf8(locale.example)
                   + " or a Julian Day (" + jd + ")";
        // The example reads in the locale as it stands.
        QTest::addRow("%s: the example reads", locale.name) << locale.name << QStringList{"date", jd} << 0 << "";
        // The text has Latin digits in each locale, ar_EG included, and it is still read far
        // enough to find that 24h is out of bounds. The bound itself is excluded, being 0h of the
        // next day.
        QTest::addRow("%s: 24h", locale.name)
            << locale.name << QStringList{"date", "Nabonassar 880 Athyr 7 24h"} << 1
            << "TEXT \"Nabonassar 880 Athyr 7 24h\" has hours after noon outside 0h to 24h: the Egyptian day runs "
               "from noon to noon, so that a morning is the day before plus 18 to 24 hours";
        QTest::addRow("%s: --calendar with steps days", locale.name)
            << locale.name << QStringList{"--calendar", "julian", "steps", "days", "94", "92", "365"} << 2
            << "--calendar goes with steps sun, date, sun, suns, equinoxes and compare";
        QTest::addRow("%s: --places with sun", locale.name)
            << locale.name << QStringList{"--places", "2", "sun", kAthyrSeven} << 2
            << "--places and --cut go with steps --ptolemy and steps sun";
        QTest::addRow("%s: --model eccentric without YEAR", locale.name)
            << locale.name
            << QStringList{"--model", "eccentric", "2", "65", "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven}
            << 2 << "--model eccentric takes E APOGEE YEAR";
    }
}

void SunCommandTest::messagesInEachLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CalcRun run = Calc(args, locale);
    QCOMPARE(run.status, status);
    // An empty message in a row means success, and then standard error has to begin with nothing;
    // the prefix is added only where a message is expected.
    QCOMPARE(run.err.section(u'\n', 0, 0), message.isEmpty() ? QString() : "velkaris-calc: " + message);
}

// The worked solution of a model names the instant that fixed it, so that
// the document can be computed again.
void SunCommandTest::workedSolutionGivesTheModelInFull()
{
    for (const char *format : {"markdown", "html"}) {
        const CalcRun run = Calc({"--format", format, "--model", "eccentric", "2;30", "65;30", "365.25", "--equinox",
                              "Autumn", kAthyrSeven, "steps", "sun", "JD 1769600"}, "C.UTF-8");
        QCOMPARE(run.status, 0);
        // The words are given back as typed, the capital of Autumn included. HTML escapes the
        // quotation marks, so the expected text needs a form for each format.
        const QString model = QString("--model eccentric 2;30 65;30 365.25 --equinox Autumn ")
            + (QString(format) == "html" ? "&quot;" + kAthyrSeven + "&quot;" : '"' + kAthyrSeven + '"');
        QVERIFY2(run.out.contains(model), qPrintable(run.out.left(400)));
    }
    // And the calendar in which its dates read.
    const CalcRun gregorian = Calc({"--calendar", "gregorian", "--format", "markdown", "steps", "sun",
                                    "132-09-24 12:00"}, "C.UTF-8");
    QCOMPARE(gregorian.status, 0);
    // The calendar is named after the date because 132-09-24 without it would be read as a Julian
    // date, which is another day.
    QVERIFY2(gregorian.out.contains("132-09-24 12:00 (--calendar gregorian)"), qPrintable(gregorian.out.left(300)));
}

void SunCommandTest::edgesOfTheRange_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("inRange");
    // For each calendar: a day inside, the border and a day outside, at
    // each end of the range; the Julian Day in each.
    const struct {
        // The positions in the lists carry the meaning: start has two instants inside and then one
        // outside, end has two inside and then two outside. The loop below relies on that order.
        const char *name;
        QStringList options;
        QStringList start; // inside, the first instant, outside
        QStringList end;   // inside, the last minute, the border (excluded), outside
    } calendars[] = {
        {"default", {}, {"-4712-01-02 00:00", "-4712-01-01 00:00", "-4713-12-31 00:00"},
         {"3000-12-30 00:00", "3000-12-31 23:59", "3001-01-01 00:00", "3001-01-02 00:00"}},
        {"Julian", {"--calendar", "julian"}, {"-4712-01-02 00:00", "-4712-01-01 00:00", "-4713-12-31 00:00"},
         {"3000-12-09 00:00", "3000-12-10 23:59", "3000-12-11 00:00", "3000-12-12 00:00"}},
        {"Gregorian", {"--calendar", "gregorian"}, {"-4713-11-25 00:00", "-4713-11-24 00:00", "-4713-11-23 00:00"},
         {"3000-12-30 00:00", "3000-12-31 23:59", "3001-01-01 00:00", "3001-01-02 00:00"}},
        {"Julian Day", {}, {"JD 0,5", "JD -0,5", "JD -1,5"},
         {"JD 2817151,5", "JD 2817152,49", "JD 2817152,5", "JD 2817153,5"}},
        // JD -0.5 is -3968 Phaophi 17 13h 59.9m at Alexandria, JD 2817152.5 3750 Tybi 10 13h 59.9m.
        {"Egyptian", {}, {"Nabonassar -3968 Phaophi 18 0h", "Nabonassar -3968 Phaophi 17 14h", "Nabonassar -3968 Phaophi 17 13h"},
         {"Nabonassar 3750 Tybi 9 0h", "Nabonassar 3750 Tybi 10 13h", "Nabonassar 3750 Tybi 10 14h", "Nabonassar 3750 Tybi 11 0h"}},
    };
    // Each text is tried in the five places where an instant is read. For suns it is both FROM and
    // TO, which gives a single row when it is in range; for --equinox the instant of sun stays a
    // harmless one, so that only the text can be refused.
    const auto commands = [](const QString &text) {
        return QList<std::pair<const char *, QStringList>>{
            {"date", {"date", text}},
            {"sun", {"sun", text}},
            {"steps sun", {"steps", "sun", text}},
            {"suns from and to", {"suns", text, text, "1"}},
            {"--equinox", {"--model", "eccentric", "2;30", "65;30", "365,25", "--equinox", "spring", text,
                           "sun", kAthyrSeven}},
        };
    };
    for (const auto &calendar : calendars) {
        // Seven texts, five uses and five sets of texts make 175 rows. The border at the start
        // counts as inside and the one at the end as outside, so the range is half open in each
        // calendar.
        const QList<std::pair<QString, bool>> texts = {
            {calendar.start[0], true}, {calendar.start[1], true}, {calendar.start[2], false},
            {calendar.end[0], true}, {calendar.end[1], true}, {calendar.end[2], false}, {calendar.end[3], false}};
        for (const auto &[text, inRange] : texts) {
            for (const auto &[command, args] : commands(text))
                QTest::addRow("%s, %s, %s", calendar.name, command, qPrintable(text))
                    << calendar.options + args << inRange;
        }
    }
}

// Both ends of the range, one day inside, the border and one day outside,
// in every calendar and command: a result, or a message and status 1,
// never an abort.
void SunCommandTest::edgesOfTheRange()
{
    QFETCH(QStringList, args);
    QFETCH(bool, inRange);
    const CalcRun run = Calc(args);
    if (inRange) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(!run.out.isEmpty());
    } else {
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        // Only the end of the message is compared, since its beginning names the word concerned,
        // such as TEXT or --equinox TEXT, and quotes the instant.
        QVERIFY2(run.err.endsWith(" is outside " + kRange + "\n"), qPrintable(run.err));
    }
}

void SunCommandTest::sunsRefusesBeforeItsFirstRow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // In the Julian calendar the range ends at 3000-12-11 00:00, so FROM is inside and TO is not.
    // The message has to name TO.
    QTest::newRow("TO past the range") << QStringList{"--calendar", "julian", "suns", "3000-12-01 00:00",
                                                      "3000-12-31 00:00", "10"}
        << "TO \"3000-12-31 00:00\" is outside " + kRange;
    // Added to a Julian Day, so small a step is lost and the instant would stay where it is; the
    // run would not come to its end. The next row tries the smallest positive double.
    QTest::newRow("a step of 1e-300") << QStringList{"suns", "JD 0", "JD 10", "1e-300"}
        << "STEP \"1e-300\" is too small to advance the instant at JD 10";
    QTest::newRow("a step of 5e-324") << QStringList{"suns", "JD 0", "JD 10", "5e-324"}
        << "STEP \"5e-324\" is too small to advance the instant at JD 10";
    // Doubles near this Julian Day are about 4.7e-10 apart, and a step of 1e-10 is less than half
    // of that. At the start of the range it might still count, so it is the end of the run that
    // decides.
    QTest::newRow("a step below the spacing at the end") << QStringList{"suns", "JD 2817152", "JD 2817152,4", "1e-10"}
        << "STEP \"1e-10\" is too small to advance the instant at JD 2817152,4";
    // Between half and one spacing of the doubles there: rows would repeat.
    QTest::newRow("a step under the spacing") << QStringList{"suns", "JD 2000000", "JD 2000000,000000002", "1,3e-10"}
        << "STEP \"1,3e-10\" is too small to advance the instant at JD 2000000,000000002";
    // The step is one unit of the fifth sexagesimal place, 1/777600000 of a day. Ten days hold
    // 7776000000 of them, and the row at FROM makes one more.
    QTest::newRow("a fifth of a day") << QStringList{"suns", "JD 0", "JD 10", "0;0,0,0,0,1"}
        << "FROM, TO and STEP would give 7776000001 rows, more than the 100000000 that suns writes";
    // A million days in steps of a hundredth are 100000000 steps, and the row at FROM takes the
    // count one above the limit.
    QTest::newRow("one row too many") << QStringList{"suns", "JD 0", "JD 1000000", "0,01"}
        << "FROM, TO and STEP would give 100000001 rows, more than the 100000000 that suns writes";
    QTest::newRow("FROM after TO") << QStringList{"suns", "JD 10", "JD 0", "1"}
        << "FROM \"JD 10\" is after TO \"JD 0\"";
}

void SunCommandTest::sunsRefusesBeforeItsFirstRow()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, 1);
    // Not even the header may be written, so the checks have to be finished before the output
    // begins. The comparison below takes in the whole of standard error, which is this one line.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, "velkaris-calc: " + message + "\n");
}

// The last days of the range, each once: no row is written twice, and
// the run ends with the last instant within TO.
void SunCommandTest::sunsWritesEachRowOnce()
{
    const CalcRun run = Calc({"suns", "JD 2817140.5", "JD 2817152.4", "1"}, "C.UTF-8");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    rows.removeFirst();
    // The span of 11.9 days holds 11 whole steps, and with the row at FROM that is 12. A further
    // step would reach 2817152.5, which is past TO and also the excluded end of the range.
    QCOMPARE(rows.size(), 12);
    QStringList days;
    for (const QString &row : rows)
        days << row.section(u'\t', 0, 0);
    QCOMPARE(days.first(), QString("2817140.5"));
    QCOMPARE(days.last(), QString("2817151.5"));
    // A set keeps one copy of each text, so an instant that was written twice would make it
    // smaller than the list.
    QCOMPARE(QSet<QString>(days.begin(), days.end()).size(), days.size());
}

// The rows of a run from an Egyptian date keep its hours as typed: the
// last is the Sun at TO, as sun gives it, to the last digit.
void SunCommandTest::sunsKeepTheHoursOfFrom()
{
    const QStringList model = {"--model", "days", "94,5", "92,5", "365,25", "--equinox", "autumn", kAthyrSeven};
    // The step is the exact distance in days: 1451 years of 365 days are 529615, and from the 67th
    // day of the year to the 365th are 298 more, 529913 in all. The run has two rows, the second
    // at TO.
    const CalcRun run = Calc(model + QStringList{"suns", kAthyrSeven, "Nabonassar 2331 Epagomenal 5 2h", "529913"});
    QCOMPARE(run.status, 0);
    const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3);
    const QStringList header = rows[0].split(u'\t'), last = rows[2].split(u'\t');
    const QMap<QString, QStringList> sun = FieldsByKey(Calc(model + QStringList{"sun", "Nabonassar 2331 Epagomenal 5 2h"}).out);
    // The cells are found by the name of their column and compared as text, so a difference in the
    // last digit fails; a tolerance would hide an error gathered on the way from FROM.
    for (const char *key : {"jd_ut", "days_since_epoch", "ptolemy_mean", "ptolemy_true", "model_mean", "model_true"})
        QCOMPARE(last[header.indexOf(key)], sun.value(key).value(0));
}

// Every model's instants lie in the civil year asked, with "none" where it
// has none there and KEY_2 where it has two.
void SunCommandTest::equinoxesWithinTheirYear()
{
    // Ptolemy's year is longer than the Gregorian: by 2600 his December
    // solstice of that civil year is the one that fell at its start.
    const QMap<QString, QStringList> late = FieldsByKey(Calc({"equinoxes", "2600"}, "C.UTF-8").out);
    // The second field is the civil date and the first the Julian Day, so the year is checked on
    // value(1).
    QVERIFY2(late.value("ptolemy_december_solstice").value(1).startsWith("2600-01-01"),
             qPrintable(late.value("ptolemy_december_solstice").join(' ')));
    const CalcRun last = Calc({"equinoxes", "3000"}, "C.UTF-8");
    QCOMPARE(last.status, 0);
    // Year 3000 is the last one accepted, and it ends together with the range; the search must
    // still give an event at its end without leaving the range.
    QCOMPARE(FieldsByKey(last.out).value("ptolemy_december_solstice").value(1).left(4), QString("3000"));
    // The Julian year 3000 ends with the range, before Ptolemy's solstice.
    const QMap<QString, QStringList> julian = FieldsByKey(Calc({"--calendar", "julian", "equinoxes", "3000"}, "C.UTF-8").out);
    // The list has the single field none, with no date after it. The difference is none as well,
    // because there is nothing to subtract.
    QCOMPARE(julian.value("ptolemy_december_solstice"), QStringList{"none"});
    QCOMPARE(julian.value("ptolemy_minus_modern_december_solstice"), QStringList{"none"});
    // A year of 300 days meets one event twice in 132, in time order.
    const QString model[] = {"--model", "eccentric", "2.5", "65.5", "300", "--equinox", "autumn", kAthyrSeven};
    // The options are turned from an array into a list so that the command can be added. Events of
    // one kind are 300 days apart in this model, so two fit into the 366 days of 132 only when the
    // first comes within about the first 66.
    const CalcRun twice = Calc(QStringList(std::begin(model), std::end(model)) + QStringList{"equinoxes", "132"}, "C.UTF-8");
    QCOMPARE(twice.status, 0);
    const QMap<QString, QStringList> lines = FieldsByKey(twice.out);
    QVERIFY2(lines.contains("model_december_solstice_2"), qPrintable(twice.out));
    QVERIFY(lines.contains("model_minus_modern_december_solstice_2"));
    // The suffix _2 belongs to the later of the two; the key without a suffix stays with the
    // first.
    QVERIFY(lines.value("model_december_solstice").value(0).toDouble()
            < lines.value("model_december_solstice_2").value(0).toDouble());
    for (const char *key : {"model_december_solstice", "model_december_solstice_2"})
        QCOMPARE(lines.value(key).value(1).left(4), QString("132-"));
    // An eccentricity of 59.999 parts puts no March equinox of 132 in 131.
    const CalcRun steep = Calc({"--model", "eccentric", "59.999", "65.5", "365.25", "--equinox", "autumn", kAthyrSeven,
                            "equinoxes", "132"}, "C.UTF-8");
    QCOMPARE(steep.status, 0);
    // Called on a temporary, asKeyValueRange takes the map over into the range, so the loop does
    // not walk through a map that is already gone.
    for (const auto &[key, fields] : FieldsByKey(steep.out).asKeyValueRange()) {
        // The lines of differences are passed over because they carry hours and no date. A line
        // with none would fail here too, having no second field.
        if (key.startsWith("model_") && !key.startsWith("model_minus"))
            QVERIFY2(fields.value(1).startsWith("132-"), qPrintable(key + ' ' + fields.join(' ')));
    }
}

void SunCommandTest::sunAndItsStepsAgree_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("ptolemy");
    // The instants are chosen for what may go wrong: hours typed as such, a date some 1450 years
    // later, a fraction of a day, ten hours before the epoch, where the days count below zero, and
    // a modern date.
    for (const char *instant : {"Nabonassar 880 Athyr 7 2h", "Nabonassar 2331 Epagomenal 5 2h", "JD 1000000,123",
                                "-746-02-26 00:00", "2000-01-01 12:00"}) {
        QTest::addRow("%s, Ptolemy", instant) << instant << true;
        QTest::addRow("%s, a model", instant) << instant << false;
    }
}

// steps sun and sun give each value of the Sun the same to the last digit,
// and the hours after noon of an Egyptian date as typed.
void SunCommandTest::sunAndItsStepsAgree()
{
    QFETCH(QString, instant);
    QFETCH(bool, ptolemy);
    const QStringList model = ptolemy ? QStringList{}
                                      : QStringList{"--model", "days", "94,5", "92,5", "365,25", "--equinox",
                                                    "autumn", kAthyrSeven};
    const CalcRun sun = Calc(model + QStringList{"sun", instant});
    const CalcRun steps = Calc(model + QStringList{"steps", "sun", instant});
    QCOMPARE(sun.status, 0);
    QCOMPARE(steps.status, 0);
    const QMap<QString, QStringList> values = FieldsByKey(sun.out);
    const QMap<QString, QStringList> route = FieldsByKey(steps.out);
    // Without a model steps sun follows Ptolemy's tables, so its figures are set against the
    // ptolemy_ lines of sun; with a model they are set against the model_ lines, which sun prints
    // beside Ptolemy's.
    const QString prefix = ptolemy ? "ptolemy_" : "model_";
    const std::pair<const char *, const char *> pairs[] = {
        {"mean_longitude", "mean"}, {"anomaly", "anomaly"}, {"equation", "equation"}, {"true_longitude", "true"}};
    // Index 2 is the exact column of the steps, not the one rounded in Ptolemy's manner. It is
    // compared as text with the decimal of sun, so both commands have to compute the value in the
    // same way.
    for (const auto &[step, key] : pairs)
        QCOMPARE(route.value(step).value(2), values.value(prefix + key).value(0));
    // The hours have to be the 2 that was typed. Found again by subtracting Julian Days they could
    // be off by some billionths of an hour and would then print as a long fraction.
    if (instant.endsWith("2h"))
        QCOMPARE(route.value("hours").value(2), QString("2"));
}

// This main creates a QCoreApplication but needs no display. The test of a million rows starts a
// QProcess of its own.
QTEST_GUILESS_MAIN(SunCommandTest)
#include "tst_suncommand.moc"
