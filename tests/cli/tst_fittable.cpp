// velkaris-calc fit-table, run as a program: Maimonides's table digit for
// digit in a comma and a point locale, the program's own tables fitted
// back from standard input, a scribe's errors, the DISHAS sample and its
// warnings, the worked solution, and every refusal with its message and
// status.

#include "tests/support/calcrun.h"
#include "tests/support/equationtables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velkaris;

namespace {

// The folder macro and the file name are joined as adjacent string literals when the file is
// compiled, so VELKARIS_DATA_FOLDER has to expand to a quoted literal and cannot be a value found
// at run time.
const QString kMaimonides = QStringLiteral(VELKARIS_DATA_FOLDER "/maimonides-sun-equation.tsv");
const QString kDishas = QStringLiteral(VELKARIS_DATA_FOLDER "/dishas-table-content-180.json");

// The KEY<TAB>VALUE lines before the empty line, by key; a key that stands
// more than once (warning) has its values joined by " | ".
QMap<QString, QString> Keys(const QString &out)
{
    // Only the text before the first empty line is split here, so rows of the entries' table
    // cannot be taken for keys. Without an empty line the whole output would be read as keys.
    QMap<QString, QString> keys;
    for (const QString &line : out.section(QStringLiteral("\n\n"), 0, 0).split(u'\n')) {
        // The value keeps whatever follows the first tab, further tabs included: e_all_entries
        // holds a decimal and its notation as one string, and scribalErrors and
        // displacementsAndPlaces split it again.
        const QString key = line.section(u'\t', 0, 0), value = line.section(u'\t', 1);
        // The right side of an assignment is evaluated first (since C++17), so contains() is asked
        // before keys[key] on the left inserts the key. Asked afterwards, it would find the new
        // empty value and begin a first value with " | ".
        keys[key] = keys.contains(key) ? keys[key] + QStringLiteral(" | ") + value : value;
    }
    return keys;
}

// The lines of the entries' table, its header first.
QStringList EntryLines(const QString &out)
{
    // The header stays at index 0, so the n-th entry of the table stands at index n. Dropping
    // empty parts removes the piece after the last newline, which would otherwise count as a row.
    return out.section(QStringLiteral("\n\n"), 1).split(u'\n', Qt::SkipEmptyParts);
}

// The text with % for the decimal separator, in a comma or a point locale.
QString InLocale(QString text, bool comma)
{
    // Every % is replaced, so an expected text given to this function can have no percent sign of
    // its own. The commas of the sexagesimal notation stay as they are in both locales.
    return text.replace(u'%', comma ? u',' : u'.');
}

} // namespace

// The tests share no state: each runs the program afresh and reads its output, so they may run
// alone or in another order. Qt Test pairs a slot ending in _data with the test of the same name
// and runs that test once for each row.
class FitTableTest : public QObject
{
    Q_OBJECT

private slots:
    void maimonides_data();
    void maimonides();
    void roundTripsFromStandardInput_data();
    void roundTripsFromStandardInput();
    void scribalErrors();
    void dishasSampleWarns();
    void displacementsAndPlaces();
    void workedSolution_data();
    void workedSolution();
    void localeDigits();
    void refusals_data();
    void refusals();
};

void FitTableTest::maimonides_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("comma");
    // The flag repeats what the locale implies, since InLocale does not ask the locale itself. A
    // row added here needs the flag that fits its locale's decimal separator.
    QTest::newRow("comma") << "ru_RU.UTF-8" << true;
    QTest::newRow("point") << "C" << false;
}

// The independent fit's figures: e 2;4,46 (2.0796), the greatest equation
// 1;59,10 at 91;59, RMS 0.32 and the largest residue 0.54 units, no entry
// flagged; al-Battani's 2;4,45 beside it.
void FitTableTest::maimonides()
{
    QFETCH(QString, locale);
    QFETCH(bool, comma);
    // The claimed value is given in sexagesimal, 2;4,45, because its signs read alike in both
    // locales; a decimal would need one spelling for the comma and one for the point.
    const CalcRun run = Calc({"--notation", "--claimed", "2;4,45", "fit-table", kMaimonides}, locale);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // % stands for the locale's decimal separator.
    const QString keys = "entries\t17\nmissing\t0\nplaces\t1\nsign\t1\nmodel\teccentric\n"
                         "e\t2%07955709906\ne_notation\t2;4,46\ne_error\t0%00188917826\n"
                         "e_all_entries\t2%07955709906\t2;4,46\n"
                         "greatest_equation\t1%98622855079\t1;59,10\nat_argument\t91%98622855079\t91;59,10\n"
                         "rms_units\t0%32\nlargest_units\t0%54\nflagged\tnone\n"
                         "claimed_e\t2%07916666666\t2;4,45\nclaimed_rms_units\t0%32";
    // The whole block is compared, so the order of the lines counts too. The two forms of e check
    // each other: 0.07955709906 times 60 is 4.7734, and 0.7734 times 60 is 46.4, hence 2;4,46.
    QCOMPARE(run.out.section("\n\n", 0, 0), InLocale(keys, comma));
    const QStringList entries = EntryLines(run.out);
    // The count comes before the indexing below: QCOMPARE leaves the function when it fails, so a
    // short table is reported here and entries[17] is not read past the end.
    QCOMPARE(entries.size(), 1 + 17);
    QCOMPARE(entries[0], QString("argument\tentry\tcomputed\tresidue_units\tclaimed_computed\tclaimed_residue_units\tflag"));
    QCOMPARE(entries[1], InLocale("10\t0;20\t0;20\t-0%01\t0;20\t0%00\t", comma));
    // The residue is the entry less the unrounded computed value, in units of the last place. The
    // model gives 39.46 minutes at 20 degrees, shown as 0;39, and 40 - 39.46 is 0.54, not the 1
    // that the two shown figures suggest.
    QCOMPARE(entries[2], InLocale("20\t0;40\t0;39\t0%54\t0;39\t0%54\t", comma));
    QCOMPARE(entries[17], InLocale("170\t0;21\t0;21\t-0%42\t0;21\t-0%42\t", comma));
}

void FitTableTest::roundTripsFromStandardInput_data()
{
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("largest");
    const double battani = 2 + 4 / 60.0 + 45 / 3600.0;
    // The e fitted back is not quite the e that made the table, because the entries were rounded:
    // 2;30 returns as 2;29,59 from minutes and as 2;29,59,59 from seconds. A largest residue may
    // pass half a unit for the same reason, as 0,51 does below.
    QTest::newRow("2;30 in minutes") << 2.5 << 1 << "2;29,59" << "0,48";
    QTest::newRow("2;30 in seconds") << 2.5 << 2 << "2;29,59,59" << "0,45";
    QTest::newRow("2;4,45 in minutes") << battani << 1 << "2;4,44" << "0,51";
    QTest::newRow("2;4,45 in seconds") << battani << 2 << "2;4,44,56" << "0,49";
}

// The program's own tables in the Almagest's layout, rounded, piped in:
// e_notation at the table's places plus one.
void FitTableTest::roundTripsFromStandardInput()
{
    QFETCH(double, e);
    QFETCH(int, places);
    QFETCH(QString, notation);
    QFETCH(QString, largest);
    // The argument - makes the program read standard input, which is the third argument of Calc.
    // The same places go to the table and to its lines, so that no second rounding comes between
    // them.
    const CalcRun run = Calc({"fit-table", "-"}, "ru_RU.UTF-8", TableLines(AlmagestLayoutTable(e, places), places));
    QCOMPARE(run.status, 0);
    const QMap<QString, QString> keys = Keys(run.out);
    QCOMPARE(keys["entries"], QString("45"));
    QCOMPARE(keys["places"], QString::number(places));
    QCOMPARE(keys["e_notation"], notation);
    QCOMPARE(keys["largest_units"], largest);
    QCOMPARE(keys["flagged"], QString("none"));
    // The map is const, so operator[] gives an empty string for a missing key; contains() is what
    // tells an absent warning from an empty one.
    QVERIFY(!keys.contains("warning"));
}

void FitTableTest::scribalErrors()
{
    const CalcRun run = Calc({"--notation", "fit-table", "-"}, "C", TableLines(MiscopiedTable(), 1));
    QCOMPARE(run.status, 0);
    const QMap<QString, QString> keys = Keys(run.out);
    // The first field is the decimal value, the second its notation. With the errors left in, the
    // fit gives 2;29,15; without the three flagged entries it gives 2;29,58, close to the 2;30 of
    // a sound table.
    QCOMPARE(keys["e_all_entries"].section('\t', 1), QString("2;29,15"));
    QCOMPARE(keys["flagged"], QString("30 120 162"));
    QCOMPARE(keys["e_notation"], QString("2;29,58"));
    QVERIFY2(keys["e"].startsWith("2.4995"), qPrintable(keys["e"]));
    // The count is of the entries read, so the three left out of the final fit are still in it.
    QCOMPARE(keys["entries"], QString("45"));
    // Each flagged line says so, its residue against the final fit.
    const QStringList entries = EntryLines(run.out);
    // The tab and the end of the line are part of the pattern, so that only the last column is
    // matched. The header ends in flag, not flagged, and does not count.
    QCOMPARE(entries.filter(QRegularExpression("\tflagged$")).size(), 3);
    // The entry 2;9 is 129 minutes and the final model gives 69.10, shown as 1;9, so the residue
    // is 59.90.
    QVERIFY2(entries.contains("30\t2;9\t1;9\t59.90\tflagged"), qPrintable(entries.join('\n')));
}

void FitTableTest::dishasSampleWarns()
{
    const CalcRun run = Calc({"fit-table", kDishas}, "ru_RU.UTF-8");
    QCOMPARE(run.status, 0); // warned, not refused
    const QMap<QString, QString> keys = Keys(run.out);
    QCOMPARE(keys["entries"], QString("19"));
    QCOMPARE(keys["places"], QString("2"));
    QCOMPARE(keys["sign"], QString("-1"));
    QCOMPARE(keys["flagged"], QString("14 15 16 17 18 19"));
    QVERIFY2(keys["e"].startsWith("2,237"), qPrintable(keys["e"]));
    const QString span = "the arguments span 18 degrees, less than 90: e is poorly determined";
    const QString remain = "residues above 1.5 units remain with 6 of the 19 entries left out: the table is the "
                           "model's at no e, or not over its span";
    // Both warnings have the key warning, and Keys joins them in the order printed: the span
    // first, 19 - 1 = 18 degrees, then the residues.
    QCOMPARE(keys["warning"], span + " | " + remain);
    // The warnings go to standard error as well as into the output, and the status is 0 all the
    // same, so a script that looks at the status alone would not notice them.
    QCOMPARE(run.err, "velkaris-calc: warning: " + span + "\nvelkaris-calc: warning: " + remain + "\n");
    const QStringList entries = EntryLines(run.out);
    // The units here are seconds, and the signs are kept: the entry is -130 seconds and the model
    // gives -129.40, shown as -0;2,9, which leaves -0,60.
    QCOMPARE(entries[1], QString("1\t-0;2,10\t-0;2,9\t-0,60\t"));
    QCOMPARE(entries[19].section('\t', 0, 1), QString("19\t-0;40,37"));
    QVERIFY(entries[19].endsWith("\tflagged"));
}

// d and c fitted, the sine variant, places given, a missing entry.
void FitTableTest::displacementsAndPlaces()
{
    const CalcRun fitted = Calc({"--fit", "d,c", "--notation", "fit-table", kMaimonides}, "C");
    QCOMPARE(fitted.status, 0);
    // The lines are taken from the output itself and not through Keys, because a QMap sorts its
    // keys and the order of the lines is what is checked.
    const QStringList keys = fitted.out.section("\n\n", 0, 0).split('\n');
    QStringList names;
    for (const QString &line : keys)
        names << line.section('\t', 0, 0);
    QCOMPARE(names, (QStringList{"entries", "missing", "places", "sign", "model", "e", "e_notation", "e_error",
                                 "e_all_entries", "greatest_equation", "at_argument", "d", "c", "rms_units",
                                 "largest_units", "flagged"}));
    QCOMPARE(Keys(fitted.out)["d"].split('\t').size(), 2); // the value and its notation

    // The input has a comment line, a missing entry written as - and four entries to one place.
    // --entry-places 2 overrules that one place, so e is noted to three.
    const CalcRun sine = Calc({"--model", "sine", "--entry-places", "2", "fit-table", "-"}, "C",
                          "# with a gap\n10\t0;20\n20\t-\n30\t0;58\n40\t1;15\n90\t1;59\n");
    QCOMPARE(sine.status, 0);
    const QMap<QString, QString> sineKeys = Keys(sine.out);
    QCOMPARE(sineKeys["model"], QString("sine"));
    QCOMPARE(sineKeys["entries"], QString("4"));
    QCOMPARE(sineKeys["missing"], QString("1"));
    QCOMPARE(sineKeys["places"], QString("2"));
    QCOMPARE(sineKeys["e_notation"].count(','), 2); // three places
    // In the sine variant the equation is greatest at exactly 90 degrees, while the eccentric
    // model of the maimonides test has its greatest at 91;59,10.
    QCOMPARE(sineKeys["at_argument"], QString("90"));
    QCOMPARE(EntryLines(sine.out)[2].section('\t', 0, 1), QString("20\t-"));
    QVERIFY(EntryLines(sine.out)[2].endsWith("\t\tmissing"));
}

void FitTableTest::workedSolution_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("parts");
    // Both rows use the miscopied table. One entry leaves at a time and the fit is repeated, so
    // three errors make four fits, the last of them to 45 - 3 = 42 entries. The residue at 30 is
    // 60,22 in the first fit and 59,90 in the last.
    QTest::newRow("markdown, Russian") << "ru_RU.UTF-8" << "markdown"
                                       << QStringList{"# Анализ таблицы уравнения",
                                                      "Подбор 1 по 45 записям. Начало: e = 2,49510113468",
                                                      "Итерация 1: e = ",
                                                      "Запись при аргументе 30 (2;9) отмечена: её остаток 60,22 ед. по величине больше 1,5; подбор "
                                                      "повторяется без неё.",
                                                      "Подбор 4 по 42 записям.",
                                                      "| 30 | 2;9 | 1;9 | 59,90 | отмечена |"};
    QTest::newRow("html, English") << "en_US.UTF-8" << "html"
                                   << QStringList{"<h1>Analysis of a table of the equation</h1>",
                                                  "Fit 1 to 45 entries. Start: e = 2.49510113468",
                                                  "Iteration 1: e = ",
                                                  "The entry at the argument 30 (2;9) is flagged: its residue of 60.22 units is above 1.5 in size; "
                                                  "the fit is repeated without it.",
                                                  "<td>flagged</td>"};
}

void FitTableTest::workedSolution()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QStringList, parts);
    const CalcRun run = Calc({"--format", format, "fit-table", "-"}, locale, TableLines(MiscopiedTable(), 1));
    QCOMPARE(run.status, 0);
    for (const QString &part : parts)
        QVERIFY2(run.out.contains(part), qPrintable(part + "\n" + run.out.left(3000)));
}

void FitTableTest::localeDigits()
{
    const CalcRun run = Calc({"fit-table", kMaimonides}, "ar_EG.UTF-8");
    QCOMPARE(run.status, 0);
    const QMap<QString, QString> keys = Keys(run.out);
    // The digits follow the locale, while the keys and the signs ; and , of the notation stay as
    // they are, so Keys can still look them up.
    QCOMPARE(keys["entries"], QString("١٧"));
    QCOMPARE(keys["e_notation"], QString("٢;٤,٤٦"));
}

void FitTableTest::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // the first line of standard error
    const QByteArray table = "10\t0;20\n20\t0;40\n30\t0;58\n";
    // Status 1 goes with a bad value or bad data and status 2 with a command line of the wrong
    // form, which is how the rows below are divided.
    const auto row = [](const char *name, const QStringList &arguments, const QByteArray &input, int status,
                        const QString &message) { QTest::newRow(name) << arguments << input << status << message; };
    row("an entry that is no number", {"fit-table", "-"}, "10\t0;20\n20\tabc\n", 1,
        "standard input: line 2: ENTRY \"abc\" is not a valid number");
    row("an argument outside the circle", {"fit-table", "-"}, "10\t0;20\n400\t0;40\n", 1,
        "standard input: line 2: ARGUMENT \"400\" is outside 0 to 360 degrees");
    row("a third field", {"fit-table", "-"}, "10\t0;20\t350\n", 1,
        "standard input: line 1: 3 fields, where ARGUMENT and ENTRY are read and any more must be empty");
    // Three unknowns need one entry more than their number, 4, and the table has 3. With e alone
    // the least is 2, as in the next row, where the heading line is passed over and leaves 0
    // entries.
    row("fewer entries than e, d and c need", {"--fit", "d,c", "fit-table", "-"}, table, 1,
        "standard input: fitting e, d and c needs at least 4 entries; the table has 3");
    row("no entry at all", {"fit-table", "-"}, "argument\tentry\n", 1,
        "standard input: fitting e needs at least 2 entries; the table has 0");
    // Three entries are enough by their count, but the equation is 0 at 0 and 180 for any e, so
    // they say nothing about it.
    row("entries at 0 and 180 alone", {"fit-table", "-"}, "0\t0;0\n180\t0;0\n0\t0;1\n", 1,
        "standard input: the entries do not determine e: their arguments are too few or all at 0 and 180");
    row("a radius of 0", {"--radius", "0", "fit-table", "-"}, table, 1, "R \"0\" is no radius: it must be above 0");
    row("a radius that is no number", {"--radius", "sixty", "fit-table", "-"}, table, 1,
        "R \"sixty\" is not a valid number");
    row("a claimed e beyond the radius", {"--claimed", "60", "fit-table", "-"}, table, 1,
        "E \"60\" is no eccentricity of the model: it must be at least 0 and below the radius");
    row("no such file", {"fit-table", "no such table.tsv"}, {}, 1,
        "cannot open no such table.tsv: No such file or directory");
    row("--fit of what is no parameter", {"--fit", "e,x", "fit-table", "-"}, table, 2,
        "--fit takes d, c or d,c (e is always fitted)");
    row("--model of another kind", {"fit-table", "--model", "circle", "-"}, table, 2,
        "--model takes eccentric or sine with fit-table");
    row("--entry-places beyond 5", {"--entry-places", "6", "fit-table", "-"}, table, 2,
        "--entry-places takes a whole number from 0 to 5");
    row("no file", {"fit-table"}, table, 2, "fit-table reads one FILE, or - for standard input");
    row("--fit with another command", {"--fit", "d", "days", "94,5", "92,5", "365,25"}, {}, 2,
        "--fit, --radius, --entry-places, --claimed and --model eccentric|sine go with fit-table");
    // Copies of the DISHAS sample, broken: a key missing, a place that is no
    // number, a mirror of a wrong sign.
    QJsonObject record = QJsonDocument::fromJson(DataFile(kDishasSample)).object();
    record.remove("entry_significant_fractional_place");
    row("a DISHAS record without its places", {"fit-table", "-"}, QJsonDocument(record).toJson(), 1,
        "standard input: the DISHAS record lacks entry_significant_fractional_place");
    // replace() changes each "36" in the copy of the sample; the message names the one at
    // entry[3].value[2]. The path counts from 0, so this is the fourth entry's third place.
    row("a DISHAS record with a place that is no number", {"fit-table", "-"},
        DataFile(kDishasSample).replace("\"36\"", "\"3x\""), 1,
        "standard input: the DISHAS record's source_value_original.entry[3].value[2] \"3x\" is no place: a whole "
        "number, below 60 after the first");
    row("a DISHAS record whose mirror has the sign 2", {"fit-table", "-"},
        DataFile(kDishasSample).replace("\"sign\": -1", "\"sign\": 2"), 1,
        "standard input: the DISHAS record's symmetries[0].sign \"2\" is neither 1 nor -1");
    // The Sun's --model is still the Sun's beside the other commands.
    row("--model sine with sun", {"--model", "sine", "sun", "JD 1769539"}, {}, 2,
        "--model takes days SPRING SUMMER YEAR, angles SPRING SUMMER YEAR, dataset KEY or eccentric E APOGEE YEAR");
}

void FitTableTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CalcRun run = Calc(arguments, "C.UTF-8", input);
    QCOMPARE(run.status, status);
    // Only the first line of standard error is compared; further lines may follow it. Standard
    // output has to be empty, so that a refused table leaves no partial result.
    QCOMPARE(run.err.section('\n', 0, 0), "velkaris-calc: " + message);
    QCOMPARE(run.out, QString());
}

// This main creates no QCoreApplication. A test added here that needs an event loop would need
// QTEST_GUILESS_MAIN instead.
QTEST_APPLESS_MAIN(FitTableTest)
#include "tst_fittable.moc"
