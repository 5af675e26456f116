// The reader of tables of the equation: the shipped tables, the forms of
// the lines in a comma and a point locale, what it refuses and where, and
// the DISHAS record with copies of it broken in each way.

#include "tests/support/equationtables.h"

#include "core/model/numbers/sexagesimal.h"
#include "core/text/equationtable.h"
#include "core/text/tableinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <functional>

using namespace velkaris;

// Drives ReadEquationTable over the shipped tables, over texts built in memory and over altered
// copies of a JSON record, and checks either the table it returns or the EquationTableError it
// throws. An alteration is a function kept in a data row: Set builds it, ChangedSample applies it
// to a newly parsed sample and returns bytes for the reader. The metatype declaration lets Qt Test
// store such a function in a column. The reader takes no locale argument, so the tests that depend
// on one set the default locale before reading, and cleanup puts the C locale back after each row.
Q_DECLARE_METATYPE(std::function<void(QJsonObject &)>)

namespace {

using Change = std::function<void(QJsonObject &)>;

// The sample record with one change made to it.
QByteArray ChangedSample(const Change &change)
{
    // The sample is parsed anew on each call, so a change touches neither the file nor the record
    // of the next row.
    QJsonObject record = QJsonDocument::fromJson(DataFile(kDishasSample)).object();
    change(record);
    return QJsonDocument(record).toJson();
}

// Sets the value at a path of keys and indices, as the record nests them.
void SetAt(QJsonValueRef slot, const QStringList &path, const QJsonValue &value)
{
    // The end of the recursion: with no steps left, the slot is the place itself.
    if (path.isEmpty()) {
        slot = value;
        return;
    }
    const QString &step = path.front();
    bool index = false;
    // A step that reads as an integer is taken as an array index, so "3" means element 3, while
    // "value" is an object key. An object key made of digits could not be reached this way.
    const int i = step.toInt(&index);
    if (index) {
        // toArray gives a copy. The change is made in the copy, which is then assigned back to the
        // slot; without that the record would stay as it was. The element must already exist,
        // since nothing here lengthens the array.
        QJsonArray array = slot.toArray();
        SetAt(array[i], path.mid(1), value);
        slot = array;
    } else {
        QJsonObject object = slot.toObject();
        // An undefined value means removal, and only at the last step, where the key itself is
        // known. Earlier steps go on down through the object.
        if (path.size() == 1 && value.isUndefined())
            object.remove(step);
        else
            SetAt(object[step], path.mid(1), value);
        // As with arrays, the changed copy has to be written back, level by level, on the way out
        // of the recursion.
        slot = object;
    }
}

// Builds a change that writes `value` at a path such as "symmetries/0/sign", or removes the key
// there when the value is undefined. Path and value are captured by copy, because the function
// lives on in a data row after this call returns.
Change Set(const QString &path, const QJsonValue &value)
{
    return [path, value](QJsonObject &record) {
        // SetAt needs a reference to a value inside a container, and the whole record is in none.
        // It is put under a key of a temporary root, changed there and taken out again, so the
        // caller's path starts inside the record.
        QJsonObject root{{"record", record}};
        SetAt(root["record"], path.split('/'), value);
        record = root["record"].toObject();
    };
}

// Puts the rows in one line of text, "line:argument|entry" with blanks between, so that a single
// comparison covers line numbers and cell texts. A row with an empty entry ends at the bar, as in
// "2:20|".
QString RowsText(const EquationTable &table)
{
    QStringList rows;
    for (const EquationTableRow &row : table.rows)
        rows << QString("%1:%2|%3").arg(row.line).arg(row.argument, row.entry);
    return rows.join(' ');
}

} // namespace

class EquationTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each plain test, so a locale set by one row cannot
    // change how the next one reads its numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void readsMaimonides();
    void readsTheDishasSample();
    void readsTheForms_data();
    void readsTheForms();
    void refusesAndNamesTheLine_data();
    void refusesAndNamesTheLine();
    void refusesABrokenRecord_data();
    void refusesABrokenRecord();
    void placesGiven();
};

void EquationTableTest::readsMaimonides()
{
    const EquationTable table = ReadEquationTable(DataFile(kMaimonidesTable));
    // The count, with the first argument 10 and the last 170 checked below, would show a row lost
    // in between.
    QCOMPARE(table.rows.size(), std::size_t(17));
    QCOMPARE(table.missing, std::size_t(0));
    // One place after the semicolon: the entries go to minutes, as "0;20" does.
    QCOMPARE(table.places, 1);
    QCOMPARE(table.scale, TableScale::Sexagesimal);
    QVERIFY(table.title.isEmpty());
    // Six lines of comments and a header before the first entry.
    QCOMPARE(table.rows.front().line, std::size_t(8));
    QCOMPARE(table.rows.front().argument, QString("10"));
    QCOMPARE(table.rows.front().entry, QString("0;20"));
    // The entry's value is dereferenced, so the row must have an entry. QCOMPARE allows doubles a
    // small relative difference.
    QCOMPARE(*table.rows.front().entryValue, 20 / 60.0);
    QCOMPARE(table.rows.back().argumentValue, 170.0);
    QCOMPARE(table.rows.back().entry, QString("0;21"));
    QCOMPARE(table.entries().size(), std::size_t(17));
    // The sign is 1 for this table and -1 for the DISHAS sample, so the two tests cover both
    // answers.
    QCOMPARE(SignOfTable(table.entries()), 1);
}

void EquationTableTest::readsTheDishasSample()
{
    const EquationTable table = ReadEquationTable(DataFile(kDishasSample));
    QCOMPARE(table.rows.size(), std::size_t(19));
    QCOMPARE(table.places, 2);
    QCOMPARE(table.scale, TableScale::Sexagesimal);
    QCOMPARE(table.rows.front().argument, QString("1"));
    QCOMPARE(table.rows.front().entry, QString("-0;2,10"));
    // The minus stands before a zero, which as an integer would lose it. The expected value
    // therefore negates the whole: -(2/60 + 10/3600), about -0.0361.
    QCOMPARE(*table.rows.front().entryValue, -JoinPlaces(0, 2, 10));
    QCOMPARE(table.rows.back().argument, QString("19"));
    QCOMPARE(table.rows.back().entry, QString("-0;40,37"));
    // The last of the 19 rows of the record carries the number 19, its place among the rows.
    QCOMPARE(table.rows.back().line, std::size_t(19));
    QCOMPARE(SignOfTable(table.entries()), -1);
    QCOMPARE(table.title, QString("Equation of Sun from the Parisian Alfonsine Tables, Kremer R. (and Gislen L.), 2020"));
}

void EquationTableTest::readsTheForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rows"); // line:argument|entry ...
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("decimal");
    // Each form in this loop becomes two rows, one in a locale with a decimal comma and one with a
    // point. The sexagesimal texts are the same in both, which shows that the notation does not
    // depend on the separator.
    for (const auto &[name, locale] : {std::pair{"comma", "ru_RU"}, std::pair{"point", "en_US"}}) {
        // `name` is a plain character pointer; the QByteArray makes this a comparison of texts and
        // not of addresses.
        const QByteArray separator = QByteArray(name) == "comma" ? "," : ".";
        // Captures the name, locale and separator of the current turn by reference, so it may be
        // used only inside the loop body.
        const auto row = [&](const char *what, const QByteArray &text, const QString &rows, QList<double> entries,
                             int missing, int places, bool decimal) {
            QTest::addRow("%s: %s", name, what) << QString(locale) << text << rows << entries << missing << places << decimal;
        };
        // The table has the most places found in an entry: "0;20" has one and "0;40,30" two, hence
        // 2. The second value is 40 minutes and 30 sixtieths, 40.5 / 60.
        row("notation", "10\t0;20\n20\t0;40,30\n", "1:10|0;20 2:20|0;40,30", {20 / 60.0, 40.5 / 60}, 0, 2, false);
        // Two decimals in 0.33 against one in 0.7 give 2 places, now on the decimal scale. The
        // argument 20.5 shows that arguments may have a fraction too.
        row("decimals", "10\t0" + separator + "33\n20" + separator + "5\t0" + separator + "7\n",
            "1:10|0" + QString(separator) + "33 2:20" + QString(separator) + "5|0" + QString(separator) + "7",
            {0.33, 0.7}, 0, 2, true);
        row("degrees and minutes", "10\t0°20′\n", "1:10|0°20′", {20 / 60.0}, 0, 1, false);
        row("a header, comments and empty lines", "# a table\ncourse\tcorrection\n\n10\t0;20\n# done\n",
            "4:10|0;20", {20 / 60.0}, 0, 1, false);
        // Four ways to leave an entry out: an empty cell, a hyphen, no second cell and an en dash.
        // These rows stay in the table with their text and are counted as missing, but give no
        // value.
        row("missing entries", "10\t0;20\n20\t\n30\t-\n40\n50\t\u2013\n60\t0;58\n",
            "1:10|0;20 2:20| 3:30|- 4:40| 5:50|\u2013 6:60|0;58", {20 / 60.0, 58 / 60.0}, 4, 1, false);
        // A hyphen and U+2212 both make an entry negative, and the row keeps the sign as it was
        // typed. The escape takes exactly four hex digits, so the 0 after it belongs to the text.
        row("negative entries", "10\t-0;2,10\n20\t\u22120;4,19\n", "1:10|-0;2,10 2:20|\u22120;4,19",
            {-JoinPlaces(0, 2, 10), -JoinPlaces(0, 4, 19)}, 0, 2, false);
        // Extra cells are allowed while they are empty; one with text in it is refused, as the
        // "three fields" row below shows.
        row("empty cells after the entry, CRLF", "10\t0;20\t\t\r\n20\t0;40\t\r\n", "1:10|0;20 2:20|0;40",
            {20 / 60.0, 40 / 60.0}, 0, 1, false);
        row("quoted cells", "\"10\"\t\"0;20\"\n", "1:10|0;20", {20 / 60.0}, 0, 1, false);
        // Both 0 and 360 are accepted as arguments.
        row("the ends of the circle", "0\t0;0\n360\t0;0\n", "1:0|0;0 2:360|0;0", {0.0, 0.0}, 0, 1, false);
    }
    // The row keeps the digits as typed, while the value is read from them as 20 / 60.
    QTest::newRow("Arabic digits") << "ar_EG" << QByteArray("١٠\t٠;٢٠\n") << "1:١٠|٠;٢٠" << QList<double>{20 / 60.0}
                                   << 0 << 1 << false;
    // A byte order mark and seven characters of two bytes each make 16 bytes. The length is given
    // because the text contains zero bytes, which would otherwise end it. The literals are split
    // so that no escape swallows the digit after it.
    QTest::newRow("UTF-16") << "ru_RU" << QByteArray("\xFF\xFE" "1\0" "0\0" "\t\0" "0\0" ";\0" "2\0" "0\0", 16)
                            << "1:10|0;20" << QList<double>{20 / 60.0} << 0 << 1 << false;
}

void EquationTableTest::readsTheForms()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    QFETCH(QString, rows);
    QFETCH(QList<double>, entries);
    QFETCH(int, missing);
    QFETCH(int, places);
    QFETCH(bool, decimal);
    // Must come before the read, which takes the separator and the digits from the default locale.
    QLocale::setDefault(QLocale(locale));
    const EquationTable table = ReadEquationTable(text);
    QCOMPARE(RowsText(table), rows);
    QList<double> read;
    // entries() leaves out the rows without an entry, so this list can be shorter than the rows:
    // two values for six rows in "missing entries".
    for (const TableEntry &entry : table.entries())
        read << entry.entry;
    QCOMPARE(read, entries);
    QCOMPARE(int(table.missing), missing);
    QCOMPARE(table.places, places);
    QCOMPARE(table.scale, decimal ? TableScale::Decimal : TableScale::Sexagesimal);
}

void EquationTableTest::refusesAndNamesTheLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("named"); // the text or the count
    QTest::addColumn<bool>("entry");
    // `entry` says whether the fault lies in the entry's cell or, when false, elsewhere, such as
    // in the argument. `named` is what the error quotes: a cell's text, or a number written as
    // text.
    const auto row = [](const char *name, const QByteArray &text, EquationTableFault fault, int line,
                        const QString &named, bool entry = false) {
        QTest::newRow(name) << text << int(fault) << line << named << entry;
    };
    row("an entry that is no number", "10\t0;20\n20\tabc\n", EquationTableFault::NotANumber, 2, "abc", true);
    // A sexagesimal place runs from 0 to 59, so 60 minutes make the cell no number at all.
    row("a bad notation", "10\t0;60\n", EquationTableFault::NotANumber, 1, "0;60", true);
    row("an argument that is no number", "10\t0;20\n2O\t0;40\n", EquationTableFault::NotANumber, 2, "2O");
    row("an argument above 360", "10\t0;20\n400\t0;40\n", EquationTableFault::ArgumentOutOfRange, 2, "400");
    row("a negative argument", "-10\t0;20\n", EquationTableFault::ArgumentOutOfRange, 1, "-10");
    row("three fields", "10\t0;20\t350\n", EquationTableFault::TooManyFields, 1, "3");
    // Empty cells count once text follows them: "10", "0;20", three empty ones and "1" are six.
    row("six fields", "10\t0;20\t\t\t\t1\n", EquationTableFault::TooManyFields, 1, "6");
    // For the two faults of quoting the number is that of the field, counted from 1: here the
    // second, in the next row the first.
    row("a quote never closed", "10\t\"0;20\n", EquationTableFault::QuoteNeverClosed, 1, "2");
    row("text after a quote", "\"10\"x\t0;20\n", EquationTableFault::TextAfterQuote, 1, "1");
    // One digit more than the limit in a single cell. This error carries neither text nor count,
    // so the expected name is empty.
    row("a record too long", "10\t0;20\n20\t" + QByteArray(kTableRecordLimit + 1, '1') + "\n",
        EquationTableFault::RecordTooLong, 2, "");
}

void EquationTableTest::refusesAndNamesTheLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fault);
    QFETCH(int, line);
    QFETCH(QString, named);
    QFETCH(bool, entry);
    QLocale::setDefault(QLocale("ru_RU"));
    try {
        // A read that succeeds is the failure here. QFAIL returns from the test and does not
        // throw, so the handler below cannot catch it.
        ReadEquationTable(text);
        QFAIL("read");
    } catch (const EquationTableError &error) {
        QCOMPARE(int(error.fault), fault);
        QCOMPARE(int(error.line), line);
        // An error carries a text or a count. The text is taken when there is one, otherwise the
        // count as digits, and a count of 0 becomes an empty string.
        QCOMPARE(error.text.isEmpty() ? (error.count ? QString::number(error.count) : QString()) : error.text, named);
        QCOMPARE(error.entry, entry);
    }
}

void EquationTableTest::refusesABrokenRecord_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // An empty `text` means that the error's text is not checked for that row.
    const auto row = [](const char *name, const Change &change, EquationTableFault fault, const QString &path,
                        const QString &text = {}) { QTest::newRow(name) << change << int(fault) << path << text; };
    row("no entries", Set("source_value_original/entry", QJsonValue::Undefined), EquationTableFault::MissingKey,
        "source_value_original.entry");
    row("no places", Set("entry_significant_fractional_place", QJsonValue::Undefined), EquationTableFault::MissingKey,
        "entry_significant_fractional_place");
    // Set writes the path with slashes, "argument1/3/value"; the error gives the same place as
    // "argument1[3].value". Both count from 0.
    row("no value of an argument", Set("source_value_original/args/argument1/3/value", QJsonValue::Undefined),
        EquationTableFault::MissingKey, "source_value_original.args.argument1[3].value");
    row("places that are no number", Set("entry_significant_fractional_place", "two"), EquationTableFault::NotAPlace,
        "entry_significant_fractional_place", "two");
    row("a place that is no number", Set("source_value_original/entry/4/value/1", "1O"), EquationTableFault::NotAPlace,
        "source_value_original.entry[4].value[1]", "1O");
    row("a place of 60", Set("source_value_original/entry/4/value/2", "60"), EquationTableFault::NotAPlace,
        "source_value_original.entry[4].value[2]", "60");
    // Only the first place may carry the sign of an entry, so "-10" as minutes is refused although
    // 10 would be in range.
    row("a sign on the minutes", Set("source_value_original/entry/4/value", QJsonArray{"0", "-10", "44"}),
        EquationTableFault::MisplacedSign, "source_value_original.entry[4].value[1]", "-10");
    row("a mirror of sign 2", Set("symmetries/0/sign", 2), EquationTableFault::WrongSign, "symmetries[0].sign", "2");
    row("a mirror of sign minus", Set("symmetries/0/sign", "-"), EquationTableFault::WrongSign, "symmetries[0].sign", "-");
    // The first element is the whole part, so four elements are three places, where the sample has
    // two.
    row("an entry of three places", Set("source_value_original/entry/4/value", QJsonArray{"-0", "10", "44", "5"}),
        EquationTableFault::PlacesDiffer, "source_value_original.entry[4].value");
    // Set can replace or remove a key but not shorten an array by its last element. Each level is
    // a copy, so array and object are both put back. That leaves 18 entries for 19 arguments.
    row("an entry fewer", [](QJsonObject &record) {
        QJsonObject original = record["source_value_original"].toObject();
        QJsonArray entries = original["entry"].toArray();
        entries.removeLast();
        original["entry"] = entries;
        record["source_value_original"] = original;
    }, EquationTableFault::CountsDiffer, "source_value_original.entry");
    row("entries in decimals", Set("entry_type_of_number", "decimal"), EquationTableFault::NotSexagesimal,
        "entry_type_of_number", "decimal");
    // The change does nothing; refusesABrokenRecord cuts the bytes in half for this fault, as no
    // change to a parsed record could make it invalid JSON.
    row("no JSON", [](QJsonObject &) {}, EquationTableFault::NotJson, "");
}

void EquationTableTest::refusesABrokenRecord()
{
    QFETCH(Change, change);
    QFETCH(int, fault);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QByteArray bytes = ChangedSample(change);
    // Chosen by the expected fault: each row that expects NotJson has its text cut. An object
    // without its closing brace does not parse.
    if (fault == int(EquationTableFault::NotJson))
        bytes.chop(bytes.size() / 2);
    try {
        ReadEquationTable(bytes);
        QFAIL("read");
    } catch (const EquationTableError &error) {
        QCOMPARE(int(error.fault), fault);
        QCOMPARE(error.path, path);
        if (!text.isEmpty())
            QCOMPARE(error.text, text);
    }
    // The sample itself reads, with the change undone.
    QCOMPARE(ReadEquationTable(ChangedSample([](QJsonObject &) {})).rows.size(), std::size_t(19));
}

// Places given instead of found, and the unit of the last place.
void EquationTableTest::placesGiven()
{
    // One place is found in this table, as readsMaimonides checks; the 2 given here replaces it.
    const EquationTable table = WithPlaces(ReadEquationTable(DataFile(kMaimonidesTable)), 2);
    QCOMPARE(table.places, 2);
    // The unit of the last place is 1 / 60² on the sexagesimal scale and 1 / 10³ for three
    // decimals; with no places it is one whole.
    QCOMPARE(UnitOfPlaces(table.scale, table.places), 1 / 3600.0);
    QCOMPARE(UnitOfPlaces(TableScale::Decimal, 3), 0.001);
    QCOMPARE(UnitOfPlaces(TableScale::Sexagesimal, 0), 1.0);
}

// Runs without an application object. The moc output is included below because the class is
// declared in this source file.
QTEST_APPLESS_MAIN(EquationTableTest)
#include "tst_equationtable.moc"
