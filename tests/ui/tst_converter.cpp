/*
 * Drives the main window's converter, which splits a decimal number into six places, each a
 * sixtieth of the one before, and joins them again. The tests write texts into the fields, click
 * the buttons and compare what the fields show. Where the fields cannot tell, WindowInspector
 * gives the values kept behind them. Each test row gets a fresh window under ru_RU, and rows with
 * a locale of their own open it again under that one. Expected texts are written with a decimal
 * comma, and InLocale() fits them to the locale in use.
 */
#include "tests/support/controlnames.h"
#include "tests/support/windowinsides.h"
#include "tests/support/classical.h"
#include "tests/support/mainwindow.h"

#include "core/text/fieldtext.h"
#include "core/text/numbertext.h"
#include "ui/form1.h"
#include "ui/programlook.h"

#include <QLocale>
#include <QPointer>

using namespace velkaris;

namespace {

// The order runs from the whole parts down to the fifths, and the index is the place's rank.
// SetPlaces(), the expected lists and badJoin()'s badPlace column all count by it, so reordering
// the names would break them together.
const char *const kPlaceFields[] = {kPartsField, kMinutesField, kSecondsField, kThirdsField, kFourthsField, kFifthsField};

QStringList PlaceTexts(QWidget *window)
{
    QStringList texts;
    for (const char *name : kPlaceFields)
        texts << TextOf(window, name);
    return texts;
}

// Takes exactly six texts in the order of kPlaceFields; a shorter list would be read past its end.
// Nothing is joined until the button is clicked.
void SetPlaces(QWidget *window, const QStringList &texts)
{
    for (int i = 0; i < 6; ++i)
        SetText(window, kPlaceFields[i], texts[i]);
}

} // namespace

class ConverterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    // Runs before each data row. When it fails, Qt Test does not run the test function, so a test
    // does not go on without its window.
    void init() { QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Shown)); }
    void cleanup();

    void eachButtonSplitsItsOwnField_data();
    void eachButtonSplitsItsOwnField();
    void splitsTheShownResult_data();
    void splitsTheShownResult();
    void splitWritesThePlacesInOrder();
    void splitOfATypedText_data();
    void splitOfATypedText();
    void badSplit_data();
    void badSplit();
    void join_data();
    void join();
    void badJoin_data();
    void badJoin();
    void joinAfterSplitOf0986();

private:
    // The pointer turns null by itself when the window is destroyed, so it does not dangle between
    // rows.
    QPointer<Form1> form_;
};

void ConverterTest::cleanup()
{
    CloseMainWindow(form_);
}

void ConverterTest::eachButtonSplitsItsOwnField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    const char *const pairs[][2] = {
        {"Command1", kConverterField},   {"Command4", kSpringDaysField},   {"Command6", kSummerDaysField},
        {"Command17", kYearField},  {"Command7", kSpringAngleField},   {"Command8", kSummerAngleField},
        {"Command9", kAlfaPlusField},  {"Command10", kAlfaMinusField}, {"Command11", kSinAlfaPlusField},
        {"Command12", kSinAlfaMinusField}, {"Command13", kAlfaAField}, {"Command14", kEks2Field},
    };
    for (const auto &pair : pairs)
        QTest::newRow(pair[0]) << QString(pair[0]) << QString(pair[1]);
}

void ConverterTest::eachButtonSplitsItsOwnField()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    // Every splittable field gets its own value; the parts tell which was read.
    const char *const fields[] = {kConverterField, kSpringDaysField, kSummerDaysField, kYearField, kSpringAngleField, kSummerAngleField,
                                  kAlfaPlusField, kAlfaMinusField, kSinAlfaPlusField, kSinAlfaMinusField, kAlfaAField, kEks2Field};
    // The fields get 10,25, then 20,25 and so on up to 120,25, so the whole part names the field
    // that was read. If the row's field were missing from the list, wanted would stay -1 and the
    // comparison would fail.
    int parts = 0, wanted = -1;
    for (const char *name : fields) {
        ++parts;
        SetText(form_, name, QString("%1,25").arg(parts * 10));
        if (field == name)
            wanted = parts * 10;
    }
    const auto before = TextOf(form_, qPrintable(field));
    MessageBoxCloser closer;
    Click(form_, qPrintable(button));
    QVERIFY(closer.seen().isEmpty());
    // For Command4 the field holds 20,25: the parts are 20, and 0,25 * 60 is 15 minutes. A quarter
    // is exact in binary, so the lower places are exactly 0.
    QCOMPARE(PlaceTexts(form_), (QStringList{QString::number(wanted), "15", "0", "0", "0", "0"}));
    QCOMPARE(TextOf(form_, qPrintable(field)), before);
    // Splitting another field must not copy its value into the converter's field, which was filled
    // first and so holds 10,25.
    if (field != kConverterField)
        QCOMPARE(TextOf(form_, kConverterField), QString("10,25"));
}

void ConverterTest::splitsTheShownResult_data()
{
    AddLocaleRows();
}

void ConverterTest::splitsTheShownResult()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Shown));
    Click(form_, kCalculateButton);
    QCOMPARE(TextOf(form_, kAlfaAField), InLocale(Comma(kClassicalAlfaA)));
    Click(form_, "Command13");
    QCOMPARE(PlaceTexts(form_), (QStringList{"65", "25", "43", "37", "16", "20"}));

    // 90 and 90,5 days give an AlfaA of 76,75880818544833, shown cut as
    // 76,75880818544. The two split apart in the fifths: 5 uncut, 4 cut.
    SetText(form_, kSpringDaysField, InLocale("90"));
    SetText(form_, kSummerDaysField, InLocale("90,5"));
    Click(form_, kCalculateButton);
    QCOMPARE(TextOf(form_, kAlfaAField), InLocale("76,75880818544"));
    Click(form_, "Command13");
    // The 4 shows that the button reads the text in the field and not the uncut result.
    QCOMPARE(PlaceTexts(form_), (QStringList{"76", "45", "31", "42", "34", "4"}));
}

void ConverterTest::splitWritesThePlacesInOrder()
{
    // Each field is written as its place is computed, from Text12 to Text4.
    SetPlaces(form_, {"x", "x", "x", "x", "x", "x"});
    // textChanged comes only when a text really changes. The "x" in each field makes even a
    // written "0" count as a change, and connecting after the "x" were set keeps those out of the
    // list.
    QStringList written;
    for (const char *name : kPlaceFields) {
        connect(form_->findChild<QLineEdit *>(name), &QLineEdit::textChanged, this,
                [&written, name] { written << name; });
    }
    // Each place is cut towards zero and keeps the sign. -0,0001 gives -0,006 minutes, -0,36
    // seconds and -21,6 thirds, so the first three places are 0 and the thirds -21. The rest, -0,6
    // * 60, falls just short of -36 in binary, which leaves -35 and then -59.
    SetText(form_, kConverterField, "-0,0001");
    Click(form_, "Command1");
    QCOMPARE(written, (QStringList{kPartsField, kMinutesField, kSecondsField, kThirdsField, kFourthsField, kFifthsField}));
    QCOMPARE(PlaceTexts(form_), (QStringList{"0", "0", "0", "-21", "-35", "-59"}));
}

void ConverterTest::splitOfATypedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("places");
    for (const char *locale : kCommaAndPointLocales) {
        const QString l = locale;
        QTest::addRow("%s: -2,5", locale) << l << "-2,5" << QStringList{"-2", "-30", "0", "0", "0", "0"};
        // 0,5125 * 60 is 30,75, and 0,75 * 60 would be 45 seconds. The stored double lies slightly
        // below 12,5125, so the seconds are cut to 44 and the places after them fill up with 59.
        QTest::addRow("%s: 12,5125", locale) << l << "12,5125" << QStringList{"12", "30", "44", "59", "59", "59"};
        // The largest whole part that is accepted. Doubles of this size lie about 0,00000024
        // apart, so the stored fraction is slightly more than 0,99, and the surplus shows up as 7
        // fifths.
        QTest::addRow("%s: 2147483647,99", locale) << l << "2147483647,99"
                                                   << QStringList{"2147483647", "59", "24", "0", "0", "7"};
        QTest::addRow("%s: 94,5", locale) << l << "94,5" << QStringList{"94", "30", "0", "0", "0", "0"};
    }
}

void ConverterTest::splitOfATypedText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Shown));
    SetText(form_, kConverterField, InLocale(text));
    Click(form_, "Command1");
    QCOMPARE(PlaceTexts(form_), places);
    QCOMPARE(TextOf(form_, kConverterField), InLocale(text));
}

void ConverterTest::badSplit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valueRead"); // the value was read before the failure
    for (const char *locale : kCommaAndPointLocales) {
        const QString l = locale;
        QTest::addRow("%s: letters", locale) << l << "шестьдесят" << false;
        QTest::addRow("%s: empty", locale) << l << "" << false;
        QTest::addRow("%s: nan", locale) << l << "nan" << false;
        QTest::addRow("%s: 1e400", locale) << l << "1e400" << false;
        // The text is a valid number, but its whole part does not fit 32 bits, so the failure
        // comes after the value was stored. 2147483648 is the first whole number that is too
        // large; 1e400 is already too large for a double and fails while it is read.
        QTest::addRow("%s: 3000000000", locale) << l << "3000000000" << true;
        QTest::addRow("%s: 2147483648", locale) << l << "2147483648" << true;
    }
}

void ConverterTest::badSplit()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, valueRead);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Shown));
    SetText(form_, kSpringDaysField, InLocale("12,5"));
    Click(form_, "Command4"); // leaves a split in the record and the fields
    const QStringList placesBefore = PlaceTexts(form_);
    const double converterBefore = WindowInspector::converterValue(*form_);
    // A copy, not a reference: it has to keep the places as they were before the failing click.
    const Sexagesimal recordBefore = WindowInspector::places(*form_);

    // The text goes in without InLocale(), as none of the rows has a decimal separator.
    SetText(form_, kConverterField, text);
    MessageBoxCloser closer;
    Click(form_, "Command1");
    QCOMPARE(closer.seen().size(), 1);
    QCOMPARE(closer.seen().first().text, QString("Введите правильно данные"));
    QCOMPARE(closer.seen().first().title, QString("Dovan"));
    QCOMPARE(PlaceTexts(form_), placesBefore);
    QCOMPARE(TextOf(form_, kConverterField), text);
    QCOMPARE(WindowInspector::places(*form_).Parts, recordBefore.Parts);
    QCOMPARE(WindowInspector::places(*form_).Minutes, recordBefore.Minutes);
    // For "3000000000" the converter's value becomes 3000000000 while the places stay at 12 and 30
    // from the earlier split. A text that cannot be read leaves both alone.
    if (valueRead)
        QVERIFY(WindowInspector::converterValue(*form_) == TextToDouble(text));
    else
        QVERIFY(WindowInspector::converterValue(*form_) == converterBefore);
}

void ConverterTest::join_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QString>("joined");
    for (const char *locale : kCommaAndPointLocales) {
        const QString l = locale;
        // 8 / 60 + 24 / 3600 is 0,14. The next row shows that a place may exceed 59: 75 / 60 is
        // 1,25.
        QTest::addRow("%s: 93;8,24", locale) << l << QStringList{"93", "8", "24", "0", "0", "0"} << "93,14";
        QTest::addRow("%s: 75 minutes", locale) << l << QStringList{"0", "75", "0", "0", "0", "0"} << "1,25";
        QTest::addRow("%s: defaults", locale) << l << QStringList{"0", "0", "0", "0", "0", "0"} << "0";
        QTest::addRow("%s: mixed signs", locale) << l << QStringList{"1", "-30", "0", "0", "0", "0"} << "0,5";
        // A fraction of zero still counts as a whole number here, while badJoin() has "12,5"
        // refused.
        QTest::addRow("%s: whole place with a zero fraction", locale)
            << l << QStringList{"94", "30,0", "0", "0", "0", "0"} << "94,5";
        // One fifth is 1 / 60^5, or 1 / 777600000. The joined value is written out in full,
        // without an exponent and without the cut seen in the results.
        QTest::addRow("%s: one fifth, untruncated", locale)
            << l << QStringList{"0", "0", "0", "0", "0", "1"} << "0,000000001286008230452675";
    }
}

void ConverterTest::join()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, places);
    QFETCH(QString, joined);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Shown));
    // The list is changed in place, so the last check compares the fields with the very texts
    // typed: a join leaves "30,0" as it is and does not tidy it to "30".
    for (QString &place : places)
        place = InLocale(place);
    SetPlaces(form_, places);
    MessageBoxCloser closer;
    Click(form_, kJoinButton);
    QVERIFY(closer.seen().isEmpty());
    QCOMPARE(TextOf(form_, kConverterField), InLocale(joined));
    QCOMPARE(PlaceTexts(form_), places);
}

void ConverterTest::badJoin_data()
{
    QTest::addColumn<int>("badPlace");
    QTest::addColumn<QString>("text");
    // The number is the index in kPlaceFields, 0 being the whole parts. Sixteen bits hold -32768
    // to 32767, so 32768 and -32769 are the first values outside.
    QTest::newRow("40000 minutes") << 1 << "40000";
    // Each lower place is 16 bits wide.
    QTest::newRow("32768 seconds") << 2 << "32768";
    QTest::newRow("32768 thirds") << 3 << "32768";
    QTest::newRow("-32769 fourths") << 4 << "-32769";
    QTest::newRow("32768 fifths") << 5 << "32768";
    QTest::newRow("parts beyond 32 bits") << 0 << "3000000000";
    QTest::newRow("fraction of a second") << 2 << "12,5";
    QTest::newRow("empty thirds") << 3 << "";
    QTest::newRow("letters in fifths") << 5 << "пять";
}

void ConverterTest::badJoin()
{
    QFETCH(int, badPlace);
    QFETCH(QString, text);
    SetText(form_, kConverterField, "2,5");
    Click(form_, "Command1"); // record: 2, 30, 0, 0, 0, 0
    Click(form_, kJoinButton);
    QCOMPARE(TextOf(form_, kConverterField), QString("2,5"));
    const double joinedBefore = WindowInspector::joinedValue(*form_);

    // 7 occurs nowhere in the old record of 2, 30 and zeros, so each place shows whether it was
    // overwritten.
    QStringList places = {"7", "7", "7", "7", "7", "7"};
    places[badPlace] = text;
    SetPlaces(form_, places);
    MessageBoxCloser closer;
    Click(form_, kJoinButton);
    QCOMPARE(closer.seen().size(), 1);
    QCOMPARE(TextOf(form_, kConverterField), QString("2,5"));
    // Compared with == because QCOMPARE lets doubles differ slightly.
    QVERIFY(WindowInspector::joinedValue(*form_) == joinedBefore);
    // The places read before the bad one hold their new values, the later
    // ones their old ones.
    const Sexagesimal &r = WindowInspector::places(*form_);
    const QList<int> record = {int(r.Parts), r.Minutes, r.Seconds, r.Thirds, r.Fourths, r.Fifths};
    const QList<int> old = {2, 30, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        // With the bad text in the seconds, index 2, the record must read 7, 7, 0, 0, 0, 0. With
        // index 0 nothing has changed.
        if (i < badPlace)
            QCOMPARE(record[i], 7);
        else
            QCOMPARE(record[i], old[i]);
    }
}

void ConverterTest::joinAfterSplitOf0986()
{
    for (const char *locale : kCommaAndPointLocales) {
        QVERIFY(OpenMainWindow(form_, locale, WindowWait::Shown));
        SetText(form_, kConverterField, InLocale("0,986"));
        Click(form_, "Command1");
        // 0,986 * 60 is 59,16, then 9,6 seconds, then 36 thirds, which binary rounding leaves just
        // short: 35, 59, 59. Joining these loses about one fifth, 0,0000000013, and so gives
        // 0,9859999987139917 and not 0,986.
        QCOMPARE(PlaceTexts(form_), (QStringList{"0", "59", "9", "35", "59", "59"}));
        Click(form_, kJoinButton);
        QCOMPARE(TextOf(form_, kConverterField), InLocale("0,9859999987139917"));
        QVERIFY(WindowInspector::joinedValue(*form_) == 0.9859999987139917);
    }
}

VELKARIS_GUI_TEST_MAIN(ConverterTest)
#include "tst_converter.moc"
