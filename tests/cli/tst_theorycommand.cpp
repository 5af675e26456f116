// velkaris-calc's solar theories, run as a program: --theory by key and by
// file in sun, suns, steps sun and equinoxes, compare, Ptolemy's lines kept
// to the byte, the check figures of Maimonides and al-Battani, and the
// refusals with their messages.

#include "tests/support/calcrun.h"

#include "core/model/sun/solartheories.h"
#include "core/text/notation.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace velkaris;

namespace {

// The macro has to expand to a quoted literal, since QStringLiteral accepts nothing else; the
// tests append "/ptolemy.theory" and "/maimonides.theory" to it.
const QString kData = QStringLiteral(VELKARIS_DATA_FOLDER);
const QString kAthyrSeven = "Nabonassar 880 Athyr 7 2h";
// 100 days after Maimonides' era, the eve of the Sabbath, 14 Tammuz 4938.
const QString kTammuz14 = "1178-06-30 16:00";

// The KEY<TAB>VALUE... lines of a run by key.
QMap<QString, QStringList> LinesOf(const QString &out)
{
    // A map sorts by key and keeps the last of two lines with the same key, so tests about the
    // order of the output split it themselves. A key that is missing gives an empty list, and
    // value(1) of that an empty string, so a lost line shows up as a failed comparison and not as
    // an index out of range.
    QMap<QString, QStringList> lines;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u'\t');
        // insert takes the list by reference and copies it only once both arguments are evaluated,
        // so the stored cells are those left after takeFirst, without the key.
        lines.insert(cells.takeFirst(), cells);
    }
    return lines;
}

// A notation of the output rounded to the second: "104;59,25,0,0,1" -> "104;59,25".
QString ToTheSecond(const QString &notation)
{
    const std::optional<NotationNumber> number = ReadNotation(notation);
    // Text that is no number comes back with a prefix, so that the failed comparison prints what
    // the program wrote.
    if (!number)
        return QStringLiteral("no notation: ") + notation;
    // Rounds in whole seconds and goes back to degrees: 104;59,25,0,0,1 is a hair over 377965
    // seconds, which becomes 377965 and so 104;59,25. Places that end in zero are not written,
    // hence "0;38" and "136;10" in the expectations below.
    return SexagesimalNotation(std::round(number->value * 3600) / 3600);
}

// Returns the full path for --theory. The folder is deleted with its QTemporaryDir, so the caller
// keeps that object until its last run of the program.
QString Written(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    QFile file(folder.filePath(name));
    // A short write counts as a failure too. qFatal ends the whole test program, because QVERIFY
    // holds a plain return and cannot be used in a function that returns a value.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(name));
    // The QFile is destroyed on return, which flushes and closes it, so the program started next
    // reads the complete text.
    return file.fileName();
}

// Al-Battani's figures for his example of 901 August 3, at the instant asked.
const QByteArray kBattani = "key = battani\n"
                            "name = al-Battani, Sabian Tables\n"
                            "era = 901-08-03 12:00\n"
                            "mean_at_era = 136;10\n"
                            "mean_motion = 0;59,8,20,46\n"
                            "apogee_at_era = 82;17\n"
                            "eccentricity = 2;4,45\n";

} // namespace

// Each test runs the program through Calc and judges it by exit status, output and error text. Qt
// Test calls the private slots in the order declared, and a slot ending in _data supplies the rows
// for the slot of the same name, so the two must be renamed together.
class TheoryCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void ptolemysLinesKept_data();
    void ptolemysLinesKept();
    void ptolemysFileGivesHisFigures();
    void maimonidesExample_data();
    void maimonidesExample();
    void battaniExample();
    void theoriesInTheirOrder();
    void sunsHasAColumnPerValue();
    void maimonidesStepsInHisOrder();
    void sunAndStepsAgreeFromAnyEra();
    void equinoxesByEachTheory();
    void compareEveryTheory();
    void refusals_data();
    void refusals();
};

// --theory ptolemy is today's output without it, to the byte.
void TheoryCommandTest::ptolemysLinesKept_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("sun") << QStringList{"--notation", "sun", kAthyrSeven};
    // From JD 1769539 to 1769542 by half a day, written with a decimal comma: seven instants,
    // since the last one is included.
    QTest::newRow("suns") << QStringList{"suns", "JD 1769539", "JD 1769542", "0,5"};
    QTest::newRow("steps sun") << QStringList{"--places", "2", "steps", "sun", kAthyrSeven};
    QTest::newRow("equinoxes") << QStringList{"--calendar", "julian", "equinoxes", "132"};
    // The model's lines must also stay the same when a theory is named beside it.
    QTest::newRow("with a model") << QStringList{"--model", "eccentric", "2;30", "65;30", "365;14,48", "--equinox",
                                                  "autumn", kAthyrSeven, "sun", "JD 1769600"};
}

void TheoryCommandTest::ptolemysLinesKept()
{
    QFETCH(QStringList, args);
    const CalcRun plain = Calc(args);
    // The option goes in front, so the row's own options, command and values follow unchanged.
    const CalcRun ptolemy = Calc(QStringList{"--theory", "ptolemy"} + args);
    QCOMPARE(plain.status, 0);
    QCOMPARE(ptolemy.status, 0);
    // Compares the raw bytes, so that a difference which decoding might hide still fails.
    QCOMPARE(ptolemy.rawOut, plain.rawOut);
    // Two empty outputs would be equal as well; this makes sure there was something to compare.
    QVERIFY(plain.rawOut.size() > 100);
}

// A file that restates Ptolemy's parameters gives his figures to the last
// digit, under its own key.
void TheoryCommandTest::ptolemysFileGivesHisFigures()
{
    // The second instant is noon of Nabonassar's first day, where the days elapsed are nil; the
    // others lie centuries later, where a small difference in a parameter would have grown.
    for (const QString &instant : {kAthyrSeven, QStringLiteral("-746-02-26 12:00"), QStringLiteral("1178-06-30 16:00"),
                                   QStringLiteral("JD 2817152,4")}) {
        // Both theories go into one run, which works only because the file has a key of its own,
        // ptolemy_file: a key given twice is refused.
        const CalcRun run = Calc({"--theory", "ptolemy", "--theory", kData + "/ptolemy.theory", "sun", instant});
        QCOMPARE(run.status, 0);
        const QMap<QString, QStringList> lines = LinesOf(run.out);
        for (const char *value : {"_mean", "_anomaly", "_equation", "_true", "_minus_modern"})
            QCOMPARE(lines.value("ptolemy_file" + QLatin1String(value)), lines.value("ptolemy" + QLatin1String(value)));
        // The built-in Ptolemy writes neither a days line nor an apogee line of his own, so the
        // file's days are held against the common days_since_epoch and its apogee against the
        // constant 65;30, which is 65,5 in decimals.
        QCOMPARE(lines.value("ptolemy_file_days_since_era"), lines.value("days_since_epoch"));
        QCOMPARE(lines.value("ptolemy_file_apogee"), QStringList{"65,5"});
    }
}

// Maimonides' example, by the built-in row and by the file that types it.
void TheoryCommandTest::maimonidesExample_data()
{
    QTest::addColumn<QString>("theory");
    QTest::addColumn<QString>("key");
    QTest::newRow("row") << "maimonides" << "maimonides";
    QTest::newRow("file") << kData + "/maimonides.theory" << "maimonides_file";
}

void TheoryCommandTest::maimonidesExample()
{
    QFETCH(QString, theory);
    QFETCH(QString, key);
    // With --notation a line has the decimal value in cell 0 and the sexagesimal one in cell 1, so
    // the checks below read value(1).
    const CalcRun run = Calc({"--notation", "--theory", theory, "sun", kTammuz14});
    QCOMPARE(run.status, 0);
    const QMap<QString, QStringList> lines = LinesOf(run.out);
    // The days line has a single cell even with --notation. The instant is 16:00, some minutes
    // after this theory's day begins at 15:39 UT, and the count is still the whole number 100.
    QCOMPARE(lines.value(key + "_days_since_era"), QStringList{"100"});
    QCOMPARE(ToTheSecond(lines.value(key + "_mean").value(1)), QString("105;37,25"));
    QCOMPARE(ToTheSecond(lines.value(key + "_apogee").value(1)), QString("86;45,23"));
    // The mean less the apogee: 105;37,25 - 86;45,23 = 18;52,2. The equation is then taken for 19
    // degrees, 0;38, and 105;37,25 - 0;38 = 104;59,25 is the true Sun.
    QCOMPARE(ToTheSecond(lines.value(key + "_anomaly").value(1)), QString("18;52,2"));
    QCOMPARE(ToTheSecond(lines.value(key + "_equation").value(1)), QString("0;38"));
    QCOMPARE(ToTheSecond(lines.value(key + "_true").value(1)), QString("104;59,25"));
    QVERIFY(lines.contains("modern_apparent"));
    // Ptolemy is what sun shows when no theory is named; naming another one replaces him, while
    // the modern Sun stays.
    QVERIFY(!lines.contains("ptolemy_true"));
}

// Al-Battani's eccentricity in a file: the equation 1;34,17 subtracted, the
// true Sun 134;35,43 (Leo 14;36 at minutes).
void TheoryCommandTest::battaniExample()
{
    QTemporaryDir folder;
    const QString file = Written(folder, "battani.theory", kBattani);
    // The instant asked is the file's era, so no motion enters: the mean is mean_at_era itself,
    // the anomaly 136;10 - 82;17 = 53;53, and the true Sun 136;10 - 1;34,17 = 134;35,43.
    const CalcRun run = Calc({"--notation", "--theory", file, "sun", "901-08-03 12:00"}, "C.UTF-8");
    QCOMPARE(run.status, 0);
    const QMap<QString, QStringList> lines = LinesOf(run.out);
    QCOMPARE(lines.value("battani_days_since_era"), QStringList{"0"});
    QCOMPARE(ToTheSecond(lines.value("battani_mean").value(1)), QString("136;10"));
    QCOMPARE(ToTheSecond(lines.value("battani_equation").value(1)), QString("1;34,17"));
    QCOMPARE(ToTheSecond(lines.value("battani_true").value(1)), QString("134;35,43"));
}

// The theories named, in their order, each under its key, the modern Sun
// after the first one's true Sun, the model of --model last.
void TheoryCommandTest::theoriesInTheirOrder()
{
    const CalcRun run = Calc({"--theory", "maimonides", "--theory", "ptolemy", "--model", "eccentric", "2;30", "65;30",
                              "365;14,48", "--equinox", "autumn", kAthyrSeven, "sun", kAthyrSeven});
    QCOMPARE(run.status, 0);
    QStringList keys;
    // Takes the keys straight from the output, since LinesOf would sort them.
    for (const QString &line : run.out.split(u'\n', Qt::SkipEmptyParts))
        keys << line.section(u'\t', 0, 0);
    // The modern Sun is written once, yet each theory has its own difference from it. Only
    // maimonides has lines for days and apogee here; ptolemy and the model go from mean to
    // anomaly.
    const QStringList expected = {
        "jd_ut", "delta_t", "jd_tt", "days_since_epoch", "maimonides_days_since_era", "maimonides_mean",
        "maimonides_apogee", "maimonides_anomaly", "maimonides_equation", "maimonides_true", "modern_apparent",
        "maimonides_minus_modern", "ptolemy_mean", "ptolemy_anomaly", "ptolemy_equation", "ptolemy_true",
        "ptolemy_minus_modern", "model_mean", "model_anomaly", "model_equation", "model_true", "model_minus_modern"};
    QCOMPARE(keys, expected);
}

// suns writes the same keys as sun, a column each, and each row as sun
// writes its instant.
void TheoryCommandTest::sunsHasAColumnPerValue()
{
    const CalcRun suns = Calc({"--notation", "--theory", "maimonides", "suns", "1178-06-29 16:00", "1178-07-01 16:00", "1"});
    QCOMPARE(suns.status, 0);
    const QStringList rows = suns.out.split(u'\n', Qt::SkipEmptyParts);
    // The header and three instants, a day apart with both ends included.
    QCOMPARE(rows.size(), 4);
    const QStringList header = rows[0].split(u'\t');
    QVERIFY(header.contains("maimonides_days_since_era"));
    // A notation column exists only for a value that has a notation in sun, and the count of days
    // has none.
    QVERIFY(!header.contains("maimonides_days_since_era_notation"));
    QVERIFY(header.contains("maimonides_apogee_notation"));
    const CalcRun sun = Calc({"--notation", "--theory", "maimonides", "sun", kTammuz14});
    const QMap<QString, QStringList> lines = LinesOf(sun.out);
    // Row 0 is the header and row 1 is June 29, so row 2 is June 30 16:00, the instant that sun
    // was asked for.
    const QStringList cells = rows[2].split(u'\t');
    // Equal lengths are needed before the loop, which indexes the cells by the header's columns.
    QCOMPARE(cells.size(), header.size());
    for (qsizetype i = 0; i < header.size(); ++i) {
        // "_notation" has 9 characters: maimonides_apogee_notation is looked up as
        // maimonides_apogee, cell 1, and the bare name as cell 0.
        const QString key = header[i].endsWith("_notation") ? header[i].chopped(9) : header[i];
        QCOMPARE(cells[i], lines.value(key).value(header[i].endsWith("_notation") ? 1 : 0));
    }
}

// Maimonides' steps in his order, without --ptolemy: the days, the period
// sums, the course, its rounding, the table's rows and the true Sun.
void TheoryCommandTest::maimonidesStepsInHisOrder()
{
    const CalcRun run = Calc({"--places", "2", "--theory", "maimonides", "steps", "sun", kTammuz14});
    QCOMPARE(run.status, 0);
    QStringList keys;
    QMap<QString, QString> values;
    // A step's line holds key, label, notation and exact value, in columns 0 to 3. The first line
    // of the output is no step and is dropped, or it would spoil the list of keys.
    for (const QString &line : run.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        keys << line.section(u'\t', 0, 0);
        values.insert(keys.back(), line.section(u'\t', 2, 2));
    }
    // 100 days are one period of 100 and nothing else, so each motion has a single sum line;
    // periods that are not used have no line.
    const QStringList expected = {"days_since_era", "mean_sum_100", "mean_motion", "mean_at_era", "mean_longitude",
                                  "apogee_sum_100", "apogee_motion", "apogee_at_era", "apogee", "anomaly",
                                  "anomaly_taken", "table_low", "table_high", "equation", "true_longitude"};
    QCOMPARE(keys, expected);
    QCOMPARE(values.value("mean_sum_100"), QString("98;33,53"));
    QCOMPARE(values.value("apogee"), QString("86;45,23"));
    QCOMPARE(values.value("anomaly_taken"), QString("19;0,0"));
    QCOMPARE(values.value("equation"), QString("0;38,0"));
    QCOMPARE(values.value("true_longitude"), QString("104;59,25"));
    // 12345 days: each period's sum as his user wrote it down, added by hand.
    const CalcRun later = Calc({"--places", "2", "--theory", "maimonides", "steps", "sun", "1212-01-08 16:00"});
    // Label and notation are kept together, joined by their tab, so that one comparison covers the
    // multiplier in the label and the sum.
    QMap<QString, QString> sums;
    for (const QString &line : later.out.split(u'\n', Qt::SkipEmptyParts))
        sums.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1, 2));
    QCOMPARE(sums.value("days_since_era").section(u'\t', 1), QString("12345"));
    QCOMPARE(sums.value("mean_sum_10000"), QString("Среднее Солнце: за 10000 дн. × 1\t136;28,20"));
    QCOMPARE(sums.value("mean_sum_1000"), QString("Среднее Солнце: за 1000 дн. × 2\t171;17,40"));
    // Three times the rounded 98;33,53 of the 100-day period, so the seconds come out exactly:
    // 295;41,39.
    QCOMPARE(sums.value("mean_sum_100"), QString("Среднее Солнце: за 100 дн. × 3\t295;41,39"));
    QCOMPARE(sums.value("mean_sum_10"), QString("Среднее Солнце: за 10 дн. × 4\t39;25,32"));
    QCOMPARE(sums.value("mean_sum_1"), QString("Среднее Солнце: за 1 дн. × 5\t4;55,40"));
    // The five sums add up to 647;48,51, and a full circle less is 287;48,51. With the mean at the
    // era, 105;37,25 - 98;33,53 = 7;3,32, that makes the 294;52,23 below.
    QCOMPARE(sums.value("mean_motion").section(u'\t', 1), QString("287;48,51"));
    QCOMPARE(sums.value("mean_longitude").section(u'\t', 1), QString("294;52,23"));
}

// A simple eccentric from an era of its own gives the same places in sun
// and in its steps, to the last digit: both count from its era.
void TheoryCommandTest::sunAndStepsAgreeFromAnyEra()
{
    QTemporaryDir folder;
    const QString file =
        Written(folder, "battani.theory", QByteArray(kBattani).replace("901-08-03 12:00", "1000-03-01 05:17"));
    for (const QString &instant : {QStringLiteral("1000-03-01 05:17"), QStringLiteral("1200-07-15 03:00"),
                                   QStringLiteral("JD 2400000,25")}) {
        const QMap<QString, QStringList> sun = LinesOf(Calc({"--theory", file, "sun", instant}).out);
        const CalcRun steps = Calc({"--theory", file, "steps", "sun", instant});
        QCOMPARE(steps.status, 0);
        QMap<QString, QString> exact;
        // Column 3 is the unrounded value. It is compared as text with cell 0 of sun, so even a
        // difference in the last digit fails.
        for (const QString &line : steps.out.split(u'\n', Qt::SkipEmptyParts))
            exact.insert(line.section(u'\t', 0, 0), line.section(u'\t', 3, 3));
        QCOMPARE(exact.value("mean_longitude"), sun.value("battani_mean").value(0));
        QCOMPARE(exact.value("anomaly"), sun.value("battani_anomaly").value(0));
        QCOMPARE(exact.value("true_longitude"), sun.value("battani_true").value(0));
    }
}

// Every event needs a line for each theory named and for the modern Sun, and a theory's dates must
// not depend on which others are named with it.
void TheoryCommandTest::equinoxesByEachTheory()
{
    const CalcRun run = Calc({"--theory", "maimonides", "--theory", "ptolemy", "equinoxes", "1178"});
    QCOMPARE(run.status, 0);
    const QMap<QString, QStringList> lines = LinesOf(run.out);
    for (const char *event : {"march_equinox", "june_solstice", "september_equinox", "december_solstice"}) {
        for (const char *key : {"maimonides", "ptolemy", "modern"})
            QVERIFY2(lines.contains(QLatin1String(key) + u'_' + QLatin1String(event)), event);
    }
    // Maimonides' days begin at 15:39 UT: his equinox is the start of one.
    QCOMPARE(lines.value("maimonides_march_equinox").value(1), QString("1178-03-13 15:39"));
    const CalcRun plain = Calc({"equinoxes", "1178"});
    // Without --theory the command shows Ptolemy, and his line has to be the same when he is named
    // second after maimonides.
    QCOMPARE(LinesOf(plain.out).value("ptolemy_march_equinox"), lines.value("ptolemy_march_equinox"));
}

// compare: a header, then the built-in theories in the table's order and
// each file, every value as sun writes it.
void TheoryCommandTest::compareEveryTheory()
{
    QTemporaryDir folder;
    const QString file = Written(folder, "battani.theory", kBattani);
    // The options name the file first and a built-in theory second, yet the file's row comes last
    // and maimonides keeps his one place in the table: naming a built-in theory adds no row.
    const CalcRun run = Calc({"--theory", file, "--theory", "maimonides", "compare", kTammuz14}, "C.UTF-8");
    QCOMPARE(run.status, 0);
    const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.value(0), QString("theory\tname\tmean\tapogee\tanomaly\tequation\ttrue\tminus_modern"));
    QStringList keys;
    // Read from the table itself, so a theory added there is expected here without a change to
    // this test.
    for (const SolarTheory &theory : BuiltInTheories())
        keys << QString::fromStdString(theory.key);
    keys << "battani";
    QCOMPARE(rows.size(), keys.size() + 1);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QStringList cells = rows[i + 1].split(u'\t');
        // Checked before the cells are indexed; the true Sun is column 6 and the difference from
        // the modern one column 7.
        QCOMPARE(cells.size(), 8);
        QCOMPARE(cells[0], keys[i]);
    }
    const QMap<QString, QStringList> sun = LinesOf(Calc({"--theory", "maimonides", "sun", kTammuz14}, "C.UTF-8").out);
    const QStringList maimonides = rows[keys.indexOf("maimonides") + 1].split(u'\t');
    QCOMPARE(maimonides[6], sun.value("maimonides_true").value(0));
    QCOMPARE(maimonides[7], sun.value("maimonides_minus_modern").value(0));
}

void TheoryCommandTest::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // An empty file column tells refusals() to write no file and add no --theory.
    const QByteArray none;
    QStringList keys;
    for (const SolarTheory &theory : BuiltInTheories())
        keys << QString::fromStdString(theory.key);
    // The message lists the built-in keys in the table's order. The status is 1 for a value that
    // cannot be used and 2 for a command line put together wrongly, as in the two rows on days and
    // on a missing value.
    QTest::newRow("no such theory") << none << QStringList{"--theory", "battani", "sun", kAthyrSeven} << 1
                                    << "--theory \"battani\" is neither a theory, " + keys.join(", ") + ", nor a file";
    QTest::newRow("a key twice") << none << QStringList{"--theory", "ptolemy", "--theory", "ptolemy", "sun", kAthyrSeven}
                                 << 1 << "--theory \"ptolemy\" gives the key ptolemy that an earlier theory has";
    QTest::newRow("not with days") << none << QStringList{"--theory", "ptolemy", "days", "94", "92", "365"} << 2
                                   << "--theory goes with";
    QTest::newRow("no value") << none << QStringList{"sun", kAthyrSeven, "--theory"} << 2 << "--theory takes KEY or FILE";
    // The replacements below keep the number of lines, so the line in the message is the place in
    // kBattani: mean_at_era is the fourth. A sexagesimal place runs only to 59, so 136;60 is
    // refused.
    QTest::newRow("a bad line") << QByteArray(kBattani).replace("mean_at_era = 136;10", "mean_at_era = 136;60")
                                << QStringList{"sun", kAthyrSeven} << 1 << ": line 4: mean_at_era \"136;60\" is not a valid number";
    QTest::newRow("an unknown key") << QByteArray(kBattani + "apogee_moton = 0\n") << QStringList{"suns", kAthyrSeven, kAthyrSeven, "1"}
                                    << 1 << ": line 8: unknown key \"apogee_moton\"";
    QTest::newRow("an era that is no instant") << QByteArray(kBattani).replace("901-08-03 12:00", "901-08-03")
                                               << QStringList{"equinoxes", "901"} << 1 << ": line 3: era \"901-08-03\" is no instant";
    // The thousand years to 1901 hold 36 periods of 10000 days, and 36 times 1e308 exceeds the
    // largest double, about 1.8e308. The file itself is read without complaint; the failure comes
    // only when a Sun is computed, so each command has a row.
    const QByteArray overflowing = QByteArray(kBattani).replace("mean_motion = 0;59,8,20,46", "mean_motion_10000 = 1e308");
    QTest::newRow("no finite Sun") << overflowing << QStringList{"sun", "1901-08-03 12:00"} << 1
                                   << "the Sun at TEXT \"1901-08-03 12:00\" gives no finite numbers";
    QTest::newRow("no finite steps") << overflowing << QStringList{"steps", "sun", "1901-08-03 12:00"} << 1
                                     << "gives no finite numbers";
    QTest::newRow("no finite seasons") << overflowing << QStringList{"equinoxes", "1901"} << 1
                                       << "the Sun in YEAR \"1901\" gives no finite numbers";
    QTest::newRow("no finite comparison") << overflowing << QStringList{"compare", "1901-08-03 12:00"} << 1
                                          << "gives no finite numbers";
    QTest::newRow("a missing table") << QByteArray(kBattani).replace("eccentricity = 2;4,45", "equation_table = none.tsv")
                                     << QStringList{"compare", kAthyrSeven} << 1
                                     << ": line 7: equation_table \"none.tsv\" cannot be opened";
}

void TheoryCommandTest::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // The file's path differs from run to run, which is why the expected messages start after it,
    // at ": line".
    if (!file.isEmpty())
        args = QStringList{"--theory", Written(folder, "theory.txt", file)} + args;
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, status);
    // Shows the actual error text when the expected part is not in it.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refusal leaves standard output empty, so a command must find the fault before it writes
    // its first line or header.
    QCOMPARE(run.out, QString());
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc file has to be
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TheoryCommandTest)
#include "tst_theorycommand.moc"
