/*
 * Drives the main window through its widgets as a user would: it types into fields, clicks
 * buttons, sends keys and opens menus, then compares the shown texts, the clipboard and the
 * accessible names. Before each test or data row init() opens a window in ru_RU, held in form_,
 * and cleanup() closes it; tests with a locale column ask for a window again in the row's locale.
 * Controls are found by object name at run time, so renaming one breaks tests without a compile
 * error. A MessageBoxCloser has to exist before the click whose boxes it is to record.
 */
#include "tests/support/mainwindow.h"

#include "ui/form1.h"
#include "ui/programlook.h"
#include "i18n/interfacelanguage.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace velkaris;

namespace {

// The order is that of the last eight entries of "results" in calculates_data(): calculates()
// pairs results[5 + i] with kResultFields[i], so the two lists can only be reordered together.
const char *const kResultFields[] = {"Text10", "Text11", "Text16", "Text17",
                                     "Text18", "Text20", "Text21", "Text1"};
const char *const kAllFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                  "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                                  "Text14", "Text15", "Text16", "Text17", "Text18", "Text20",
                                  "Text21"};

// Takes a snapshot of the twenty fields listed above, keyed by name. Two snapshots can be compared
// whole, or key by key where a test expects some fields to differ.
QMap<QString, QString> AllTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    for (const char *name : kAllFields)
        texts[name] = TextOf(window, name);
    return texts;
}

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheDesignTexts_data();
    void startsWithTheDesignTexts();
    void windowAndControls();
    void labelsLieBeneathTheFields();
    void calculates_data();
    void calculates();
    void failedCalculation_data();
    void failedCalculation();
    void changingTheOptionChangesNoField();
    void writtenFieldsShowTheirBeginning();
    void textBoxesTakeLongTexts();
    void textBoxesHaveAccessibleNames();
    void buttonsHaveTheirOwnAccessibleNames();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInATextBoxPressesNothing();
    void tabWalksTheWholeOrder_data();
    void tabWalksTheWholeOrder();
    void exitClosesTheWindowAndEndsTheProgram();
    void notationComputesAsItsDecimals_data();
    void notationComputesAsItsDecimals();
    void badNotationChangesNothing();
    void fieldMenuCopiesTheNotation_data();
    void fieldMenuCopiesTheNotation();
    void copiesAllValuesAsATable();
    void copiesTheArcsReadBeforeTheYear_data();
    void copiesTheArcsReadBeforeTheYear();
    void windowMenuShowsEachKey();
    void ctrlQClosesTheWindowAsExitDoes();
    void diagramHasANameForScreenReaders();

private:
    // A QPointer, since the window can be deleted during a test: it then turns null by itself,
    // which is how the exit tests see that the window has gone.
    QPointer<Form1> form_;
};

void Form1Test::initTestCase()
{
    ApplyProgramLook();
    QVERIFY2(InstallInterfaceLanguage(InterfaceLanguage::Russian), "Qt's Russian catalogue is not installed");
}

// Runs before every data row, not just once per test function, so a row starts from a newly opened
// window and does not inherit texts or the chosen option from the row before.
void Form1Test::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU"));
}

void Form1Test::cleanup()
{
    CloseMainWindow(form_);
}

void Form1Test::startsWithTheDesignTexts_data()
{
    AddLocaleRows();
}

void Form1Test::startsWithTheDesignTexts()
{
    QFETCH(QString, locale);
    // init() has already opened a window in ru_RU; this second call asks for the locale of the
    // row, and InLocale() below writes the expected decimals to match it.
    QVERIFY(OpenMainWindow(form_, locale));
    QCOMPARE(form_->windowTitle(), QString("Velkaris"));
    QCOMPARE(TextOf(form_, "Text5"), InLocale("94,5"));
    QCOMPARE(TextOf(form_, "Text6"), InLocale("92,5"));
    QCOMPARE(TextOf(form_, "Text8"), InLocale("94,5"));
    QCOMPARE(TextOf(form_, "Text9"), InLocale("92,2"));
    QCOMPARE(TextOf(form_, "Text7"), InLocale("365,25"));
    for (const char *name : {"Text10", "Text11", "Text16", "Text17", "Text18", "Text20", "Text21",
                             "Text1", "Text2", "Text12", "Text13", "Text14", "Text15", "Text3", "Text4"})
        QCOMPARE(TextOf(form_, name), QString("0"));
    QVERIFY(form_->findChild<QRadioButton *>("Option11")->isChecked());
    QVERIFY(!form_->findChild<QRadioButton *>("Option12")->isChecked());
    // QApplication::focusWidget() gives null while no window of the program is active, so
    // activation is awaited before the initial focus is read.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QCOMPARE(QApplication::focusWidget(), Control(form_, "Text2"));
}

void Form1Test::windowAndControls()
{
    // 646 x 235 pixels at 96 dpi, with every control inside it.
    QCOMPARE(form_->size(), QSize(646, 235));
    const QList<QWidget *> controls = form_->findChildren<QWidget *>(
        QRegularExpression("^(Text|Command|Label|Option|Frame|Image)\\d+$"));
    // The exact count guards the pattern itself: a control renamed so that it no longer matches
    // would otherwise drop out of the bounds check below unnoticed.
    QCOMPARE(controls.size(), 63);
    for (QWidget *control : controls) {
        const QRect inWindow(control->mapTo(form_, QPoint(0, 0)), control->size());
        QVERIFY2(form_->rect().contains(inWindow), qPrintable(control->objectName()));
    }
    QCOMPARE(Control(form_, "Label24")->geometry(), QRect(224, 123, 97, 17));
    QCOMPARE(Control(form_, "Image1")->geometry(), QRect(424, 0, 218, 208));
    QCOMPARE(Control(form_, "Option12")->parentWidget(), Control(form_, "Frame4"));
    // These numbers are relative to Frame4, because geometry() is given in the parent's
    // coordinates; the loop above maps to the window for the same reason.
    QCOMPARE(Control(form_, "Option12")->geometry(), QRect(80, 14, 46, 13));
    QVERIFY(qobject_cast<QLineEdit *>(Control(form_, "Text21")));
    QVERIFY(qobject_cast<QPushButton *>(Control(form_, "Command17")));
    QVERIFY(qobject_cast<QGroupBox *>(Control(form_, "Frame4")));
    for (QPushButton *button : form_->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));

    // Enlarging the window moves nothing.
    const QRect before = Control(form_, "Text21")->geometry();
    form_->resize(900, 400);
    QCOMPARE(Control(form_, "Text21")->geometry(), before);
}

// Qt stacks sibling widgets in the order of the parent's child list, later ones on top, so a field
// that overlaps a label must have the larger index. Only direct children are taken: both the index
// and the coordinates of geometry() can be compared only between widgets with the same parent.
void Form1Test::labelsLieBeneathTheFields()
{
    // A caption whose box reaches into its field is drawn under it.
    const QObjectList siblings = form_->children();
    for (QLabel *label : form_->findChildren<QLabel *>(QRegularExpression("^Label"), Qt::FindDirectChildrenOnly)) {
        const int labelIndex = siblings.indexOf(label);
        for (QWidget *other : form_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other->objectName().startsWith("Label") || !other->geometry().intersects(label->geometry()))
                continue;
            QVERIFY2(siblings.indexOf(other) > labelIndex,
                     qPrintable(label->objectName() + " covers " + other->objectName()));
        }
    }
    // The design has such overlaps; the check above must have met some.
    QVERIFY(Control(form_, "Label7")->geometry().intersects(Control(form_, "Command17")->geometry())
            || Control(form_, "Label13")->geometry().intersects(Control(form_, "Text17")->geometry()));
}

// The results follow one chain. In days, spring's arc is 94.5 * 360 / 365.25 = 93.1417 and
// summer's 91.1704. Text10 is half of their sum less 180, 2.1561, and Text11 half of their
// difference, 0.9856. Text16 and Text17 are the sines of these, 0.03762 and 0.01720; Text18 is
// their quotient, 2.1871, and Text20 the angle with that tangent, 65.4288 degrees. Text21 is the
// root of the sum of their squares, 0.04137, and Text1 half of it, 0.02068.
void Form1Test::calculates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("angles");
    QTest::addColumn<QStringList>("inputs");  // Text5, Text6, Text8, Text9, Text7 before the click
    QTest::addColumn<QStringList>("results"); // the same five after it, then the eight results

    const QStringList defaults = {"94,5", "92,5", "94,5", "92,2", "365,25"};
    for (const char *locale : kCommaAndPointLocales) {
        QTest::addRow("%s: days", locale)
            << QString(locale) << false << defaults
            << QStringList{"94,5", "92,5", "93,14168377823", "91,17043121149", "365,25",
                           "2,15605749486", "0,98562628336", "0,03762142178", "0,01720157542",
                           "2,18709163909", "65,42878366868", "0,04136744582", "0,02068372291"};
        // With angles chosen, the arcs are the input and the days are written: 94.5 * 365.25 / 360
        // = 95.878125. The expected "3,34999999999" is deliberate: half of 94.5 + 92.2 - 180 is
        // 3.35, but binary arithmetic lands just below it, and the digits past the eleventh
        // decimal are cut off, not rounded up.
        QTest::addRow("%s: angles", locale)
            << QString(locale) << true << defaults
            << QStringList{"95,878125", "93,54458333333", "94,5", "92,2", "365,25",
                           "3,34999999999", "1,15", "0,05843522252", "0,02006993878",
                           "2,91157950945", "71,04464873442", "0,06178574005", "0,03089287002"};
        // Arcs of 100 and 80 leave nothing above 180, so Text10 and its sine are 0, and so are the
        // quotient and the angle. Text11 is 10, and its sine alone makes up Text21.
        QTest::addRow("%s: arcs adding up to 180", locale)
            << QString(locale) << true << QStringList{"94,5", "92,5", "100", "80", "365,25"}
            << QStringList{"101,45833333333", "81,16666666666", "100", "80", "365,25",
                           "0", "10", "0", "0,17364817768", "0", "0", "0,17364817768", "0,08682408884"};
        // Equal arcs make Text11 and its sine 0, so the quotient would divide by zero. The row
        // fixes what is shown then: 0 for the quotient and 90 degrees for the angle, without an
        // error box.
        QTest::addRow("%s: equal arcs", locale)
            << QString(locale) << true << QStringList{"94,5", "92,5", "93", "93", "365,25"}
            << QStringList{"94,35625", "94,35625", "93", "93", "365,25",
                           "3", "0", "0,05233595624", "0", "0", "90", "0,05233595624", "0,02616797812"};
    }
}

void Form1Test::calculates()
{
    QFETCH(QString, locale);
    QFETCH(bool, angles);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QVERIFY(OpenMainWindow(form_, locale));
    const char *const order[] = {"Text5", "Text6", "Text8", "Text9", "Text7"};
    for (int i = 0; i < 5; ++i)
        SetText(form_, order[i], InLocale(inputs[i]));
    if (angles)
        QTest::mouseClick(form_->findChild<QRadioButton *>("Option12"), Qt::LeftButton);

    // The closer lives through the click, so a calculation that raises an error box is caught by
    // the next check and not mistaken for a result.
    MessageBoxCloser closer;
    Click(form_, "Command18");
    QVERIFY(closer.seen().isEmpty());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(TextOf(form_, order[i]), InLocale(results[i]));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(TextOf(form_, kResultFields[i]), InLocale(results[5 + i]));

    // Clicking again on the shown texts gives the same results.
    Click(form_, "Command18");
    for (int i = 0; i < 8; ++i)
        QCOMPARE(TextOf(form_, kResultFields[i]), InLocale(results[5 + i]));
}

// Each row spoils one field of the design values and names the fields that may differ afterwards.
// An empty list means that the failure comes before anything is written: "лето" in Text6 leaves
// even spring's arc alone, although spring itself can be read.
void Form1Test::failedCalculation_data()
{
    QTest::addColumn<bool>("angles");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changed"); // fields that get new texts before the failure

    QTest::newRow("summer is no number") << false << "Text6" << "лето" << QStringList{};
    QTest::newRow("spring empty") << false << "Text5" << "" << QStringList{};
    QTest::newRow("year of 0 days") << false << "Text7" << "0" << QStringList{};
    QTest::newRow("year is inf") << false << "Text7" << "inf" << QStringList{};
    // The product is taken before the division: 1e308 * 360 passes the largest double, about
    // 1.8e308, although the quotient by 365.25 would fit again. Spring's arc has been written by
    // then, so Text8 goes from 94,5 to about 93,14 and keeps that value.
    QTest::newRow("summer arc overflows") << false << "Text6" << "1e308" << QStringList{"Text8"};
    QTest::newRow("angles: arc is no number") << true << "Text9" << "abc" << QStringList{};
    // Here the first product already overflows, 94.5 * 1e307 = 9.45e308, so no field has been
    // written when the calculation stops.
    QTest::newRow("angles: days overflow") << true << "Text7" << "1e307"
                                           << QStringList{};
}

void Form1Test::failedCalculation()
{
    QFETCH(bool, angles);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, changed);
    if (angles)
        QTest::mouseClick(form_->findChild<QRadioButton *>("Option12"), Qt::LeftButton);
    SetText(form_, qPrintable(field), text);
    // Taken after the bad text is typed, so the spoiled field itself counts as unchanged: the
    // failure must leave the user's entry in place to be corrected.
    const auto before = AllTexts(form_);

    MessageBoxCloser closer;
    Click(form_, "Command18");
    QCOMPARE(closer.seen().size(), 1);
    const SeenMessage &message = closer.seen().first();
    QCOMPARE(message.title, QString("Dovan"));
    QCOMPARE(message.text, QString("Введите правильно данные"));
    QCOMPARE(message.buttons, QStringList{"OK"});
    QVERIFY(!message.hasIcon);

    const auto after = AllTexts(form_);
    // Both directions are checked: a field listed in "changed" must really differ, and every other
    // one must hold its old text.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (changed.contains(it.key()))
            QVERIFY2(after[it.key()] != it.value(), qPrintable(it.key()));
        else
            QVERIFY2(after[it.key()] == it.value(), qPrintable(it.key() + ": " + after[it.key()]));
    }
}

// Choosing between days and angles only decides which values the next calculation reads; by itself
// it must neither convert nor clear a field, in either direction.
void Form1Test::changingTheOptionChangesNoField()
{
    const auto before = AllTexts(form_);
    auto *days = form_->findChild<QRadioButton *>("Option11");
    auto *angles = form_->findChild<QRadioButton *>("Option12");
    QTest::mouseClick(angles, Qt::LeftButton);
    QVERIFY(angles->isChecked());
    QVERIFY(!days->isChecked());
    QCOMPARE(AllTexts(form_), before);
    QTest::mouseClick(days, Qt::LeftButton);
    QVERIFY(days->isChecked());
    QVERIFY(!angles->isChecked());
    QCOMPARE(AllTexts(form_), before);
}

void Form1Test::writtenFieldsShowTheirBeginning()
{
    QTest::mouseClick(form_->findChild<QRadioButton *>("Option12"), Qt::LeftButton);
    // An arc of 1e20 gives about 1.0146e20 days, which has 21 digits before the decimal mark and
    // so makes a text long enough for the cursor position to matter. QLineEdit::setText() leaves
    // the cursor at the end, so a written field shows its leading digits only if the cursor is
    // moved back to 0.
    SetText(form_, "Text8", "1e20");
    Click(form_, "Command18");
    auto *days = form_->findChild<QLineEdit *>("Text5");
    QVERIFY2(days->text().size() >= 21, qPrintable(days->text()));
    QCOMPARE(days->cursorPosition(), 0);
    for (const char *name : kResultFields)
        QCOMPARE(form_->findChild<QLineEdit *>(name)->cursorPosition(), 0);
}

void Form1Test::textBoxesTakeLongTexts()
{
    // A QLineEdit cuts its text at 32767 characters by default, so 100000 fit only where the limit
    // has been raised.
    const QString longText(100000, QChar('9'));
    for (QLineEdit *box : form_->findChildren<QLineEdit *>()) {
        box->setText(longText);
        QCOMPARE(box->text().size(), longText.size());
    }
}

void Form1Test::textBoxesHaveAccessibleNames()
{
    // The fields of the calculation by the full names of their quantities,
    // not by their short captions (" дней в году", "Alfa+ = 1C ="); the
    // converter's places by their captions.
    QCOMPARE(Control(form_, "Text5")->accessibleName(), QString("Весна, дни"));
    QCOMPARE(Control(form_, "Text7")->accessibleName(), QString("Длина года, дни"));
    QCOMPARE(Control(form_, "Text10")->accessibleName(), QString("Alfa+ = дуга 1C, град"));
    QCOMPARE(Control(form_, "Text12")->accessibleName(), QString("части"));
    QCOMPARE(Control(form_, "Text1")->accessibleName(), QString("Eks = половина Eks2"));
    for (QLineEdit *box : form_->findChildren<QLineEdit *>())
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
}

void Form1Test::tabWalksTheWholeOrder_data()
{
    QTest::addColumn<bool>("angles");
    QTest::newRow("days selected") << false;
    QTest::newRow("angles selected") << true;
}

void Form1Test::tabWalksTheWholeOrder()
{
    QFETCH(bool, angles);
    // Of the two radio buttons only the checked one is a tab stop, so a single place in the
    // expected order depends on the row.
    const QString option = angles ? "Option12" : "Option11";
    if (angles)
        form_->findChild<QRadioButton *>("Option12")->setChecked(true);
    const QStringList expected = {
        "Text2", "Command1", "Command2", "Text12", "Text13", "Text15", "Command5", "Text14",
        "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
        "Command4", "Command6", "Command7", "Command8", "Command9", "Command10", "Text16",
        "Text17", "Command11", "Command12", "Text18", "Text20", "Text21", "Command13",
        "Command14", "Command17", "Command18", option, "Command3", "Text1", "Text2"};

    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // The walk starts at Text2 and ends there too: the list has 38 entries for 37 key presses, and
    // the last entry proves that the order closes into a ring. Each key goes to whichever widget
    // has the focus at that moment, so one wrong stop shifts all that follow.
    Control(form_, "Text2")->setFocus();
    QStringList walked = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // The lists are compared whole after the walk, which checks the order as well as the set of
    // stops; note that Text15 and Command5 come before Text14.
    QCOMPARE(walked, expected);

    // Backwards from Text2 it returns to Text1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
}

void Form1Test::exitClosesTheWindowAndEndsTheProgram()
{
    // The event loop runs as in the program; it must end by itself when
    // "Выход" has closed the only window.
    QTimer::singleShot(0, form_, [this] { Click(form_, "Command2"); });
    QCOMPARE(RunEventLoopUntilItEnds(), 0);
    QVERIFY(form_.isNull());
}

void Form1Test::notationComputesAsItsDecimals_data()
{
    AddLocaleRows();
}

void Form1Test::notationComputesAsItsDecimals()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale));
    QTest::mouseClick(form_->findChild<QRadioButton *>("Option12"), Qt::LeftButton);
    // The decimals that "60->10" gives for Ptolemy's figures.
    SetText(form_, "Text8", InLocale("93,15"));
    SetText(form_, "Text9", InLocale("91,18333333333334"));
    SetText(form_, "Text7", InLocale("365,24666666666667"));
    MessageBoxCloser closer;
    Click(form_, "Command18");
    const auto decimals = AllTexts(form_);

    // The same three values in sexagesimal form: 93;9 is 93 + 9/60 = 93.15, 91;11 is 91.18333, and
    // 365;14,48 is 365 + 14/60 + 48/3600 = 365.24667. The decimals above carry enough digits for
    // both calculations to agree in every shown digit.
    SetText(form_, "Text8", "93;9");
    SetText(form_, "Text9", "91;11");
    SetText(form_, "Text7", "365;14,48");
    Click(form_, "Command18");
    QVERIFY(closer.seen().isEmpty());
    auto notation = AllTexts(form_);
    // The fields typed keep their notation; every field written is the same.
    QCOMPARE(notation.take("Text8"), QString("93;9"));
    QCOMPARE(notation.take("Text9"), QString("91;11"));
    QCOMPARE(notation.take("Text7"), QString("365;14,48"));
    for (auto it = notation.begin(); it != notation.end(); ++it)
        QVERIFY2(it.value() == decimals[it.key()], qPrintable(it.key() + ": " + it.value()));
    QCOMPARE(TextOf(form_, "Text20"), decimals["Text20"]);

    // "10->60" beside a field in notation shows the places written.
    SetText(form_, "Text2", "65;25,43,37,16,20");
    Click(form_, "Command1");
    QStringList places;
    for (const char *name : {"Text12", "Text13", "Text14", "Text15", "Text3", "Text4"})
        places << TextOf(form_, name);
    QCOMPARE(places, (QStringList{"65", "25", "43", "37", "16", "20"}));
}

// The four texts break different rules of the notation: a place of 60 where 59 is the largest, an
// empty place after the semicolon, a foreign sign after the digits, and a doubled minus. Both the
// calculation and the button beside the field must refuse each of them, which makes two boxes per
// text, with no field changed.
void Form1Test::badNotationChangesNothing()
{
    for (const char *bad : {"93;60", "93;", "93;8°", "--93;8"}) {
        SetText(form_, "Text5", QString::fromUtf8(bad));
        const auto before = AllTexts(form_);
        MessageBoxCloser closer;
        Click(form_, "Command18");
        Click(form_, "Command4");
        QCOMPARE(closer.seen().size(), 2);
        QCOMPARE(closer.seen().first().text, QString("Введите правильно данные"));
        QCOMPARE(AllTexts(form_), before);
    }
}

void Form1Test::buttonsHaveTheirOwnAccessibleNames()
{
    // What a screen reader is told, through Qt's accessibility interfaces.
    const auto told = [this](const char *name, QAccessible::Text what) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(Control(form_, name));
        // A control without an accessibility interface yields an empty string, so the comparison
        // fails with a readable difference instead of the test crashing on null.
        return button ? button->text(what) : QString();
    };
    QCOMPARE(told("Command4", QAccessible::Name), QString("10->60: Весна, дни"));
    QCOMPARE(told("Command17", QAccessible::Name), QString("10->60: Длина года, дни"));
    QCOMPARE(told("Command13", QAccessible::Name), QString("10->60: AlfaA = угол 1TA, град"));
    QCOMPARE(told("Command14", QAccessible::Name), QString("10->60: Eks2 = эксцентриситет T-O"));
    QCOMPARE(told("Command1", QAccessible::Name), QString("10->60: Десятичное значение"));
    QVERIFY(told("Command4", QAccessible::Description).contains("«Весна, дни»"));
    QCOMPARE(told("Command5", QAccessible::Name), QString("60->10"));
    QVERIFY(told("Command5", QAccessible::Description).contains("«Десятичное значение»"));

    // A set drops duplicates, so its size equals the number of buttons only if no two of them
    // announce the same name.
    QSet<QString> names;
    for (QPushButton *button : form_->findChildren<QPushButton *>())
        names << told(qPrintable(button->objectName()), QAccessible::Name);
    QCOMPARE(names.size(), int(form_->findChildren<QPushButton *>().size()));
}

void Form1Test::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The main Enter key and the keypad's are different key codes, and the keypad one also carries
    // its own modifier, so both are tried on every button listed.
    for (const char *button : {"Command18", "Command4", "Command1", "Command5"}) {
        QTest::addRow("%s Return", button) << button << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void Form1Test::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto *pressed = qobject_cast<QPushButton *>(Control(form_, button));
    QVERIFY(pressed);
    // Counting clicks, not just noticing one, also catches a key press that is handled twice and
    // would run the action a second time.
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.size(), 1);
}

void Form1Test::enterInATextBoxPressesNothing()
{
    // No button is the window's default.
    std::vector<std::pair<QPushButton *, std::unique_ptr<QSignalSpy>>> clicks;
    for (QPushButton *button : form_->findChildren<QPushButton *>())
        clicks.emplace_back(button, std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    for (const char *field : {"Text5", "Text2"}) {
        Control(form_, field)->setFocus();
        QTest::keyClick(Control(form_, field), Qt::Key_Return);
        QTest::keyClick(Control(form_, field), Qt::Key_Enter, Qt::KeypadModifier);
    }
    for (const auto &[button, spy] : clicks)
        QVERIFY2(spy->isEmpty(), qPrintable(button->objectName()));
}

// Each fraction is multiplied by 60 again and again: 0.986 gives 59.16, then 9.6, then 36, hence
// 0;59,9,36. For 65,42878366868 the fifth place comes to 20.77 and rounds to 21. The sign must
// survive a whole part of 0, as in -0;0,0,21,36, and a trailing zero place is dropped. 3000000000
// is above 2147483647, the largest signed 32-bit number, and so has no notation to copy.
void Form1Test::fieldMenuCopiesTheNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied"); // empty: the item is disabled
    QTest::newRow("a decimal") << "65,42878366868" << "65;25,43,37,16,21";
    QTest::newRow("a decimal below its notation") << "0,986" << "0;59,9,36";
    QTest::newRow("negative") << "-0,0001" << "-0;0,0,21,36";
    QTest::newRow("notation as written") << "93;9,0" << "93;9";
    QTest::newRow("no number") << "весна" << "";
    QTest::newRow("beyond 32 bits") << "3000000000" << "";
}

void Form1Test::fieldMenuCopiesTheNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, copied);
    // A known text is put on the clipboard first, so that the copied value cannot be left over
    // from an earlier row.
    QGuiApplication::clipboard()->setText("before");
    auto *field = form_->findChild<QLineEdit *>("Text20");
    field->setText(text);
    // The signal is emitted directly in place of a right click. The code after it runs while the
    // menu is open, which relies on the handler showing the menu without waiting for it to close.
    emit field->customContextMenuRequested(QPoint(5, 5));
    QMenu *menu = nullptr;
    // The menu is looked up by name among the visible top-level widgets, since a popup menu is a
    // window of its own and a hidden one from earlier must not be taken for it.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "FieldMenu" && widget->isVisible())
            menu = qobject_cast<QMenu *>(widget);
    QVERIFY(menu);
    QCOMPARE(menu->pos(), field->mapToGlobal(QPoint(5, 5))); // at the pointer
    QAction *copy = menu->findChild<QAction *>("CopyNotation");
    QVERIFY(copy);
    QCOMPARE(copy->text(), QString("Копировать в шестидесятеричной записи"));
    QCOMPARE(copy->isEnabled(), !copied.isEmpty());
    // The field's own items are there too, in Russian.
    QStringList items;
    // Mnemonic marks and any shortcut text after a tab are stripped, leaving the bare captions to
    // compare.
    for (QAction *action : menu->actions())
        items << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(items.contains("Копировать") && items.contains("Вставить") && !items.contains("Copy"),
             qPrintable(items.join(", ")));
    if (copy->isEnabled()) {
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }
    menu->close();
}

void Form1Test::copiesAllValuesAsATable()
{
    // Returns what the clipboard holds after Ctrl+Shift+C. An untouched "before" means that
    // nothing was copied. The lambda returns a value, so it cannot use QVERIFY, which returns
    // nothing on failure; it hands back a telling text instead, and the caller's comparison fails
    // on that.
    const auto copyAll = [this] {
        QGuiApplication::clipboard()->setText("before");
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_))
            return QString("the window is not active");
        QTest::keyClick(Control(form_, "Text2"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QGuiApplication::clipboard()->text();
    };
    // Before the first calculation there is nothing to copy.
    QCOMPARE(copyAll(), QString("before"));

    // A pasted tab stays out of the copy: the input is copied as its number.
    SetText(form_, "Text5", "94,5\t");
    Click(form_, "Command18");
    QStringList lines = copyAll().split('\n', Qt::SkipEmptyParts);
    // One heading and thirteen values: the five that the calculation reads or converts, then the
    // eight results. The text ends in a line break, hence the skipping of empty parts when it is
    // split.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], QString("Величина\tЗначение\tШестидесятеричная запись"));
    QCOMPARE(lines[1], QString("Весна, дни\t94,5\t94;30"));
    QCOMPARE(lines[3], QString("Длина года, дни\t365,25\t365;15"));
    QCOMPARE(lines[11], QString("AlfaA = угол 1TA, град\t65,42878366868\t65;25,43,37,16,21"));
    // The value goes through the places as 1.24, 14.46, 27.68, 41.05 and 2.93; the last one is
    // rounded, which gives 0;1,14,27,41,3.
    QCOMPARE(lines[13], QString("Eks = половина Eks2\t0,02068372291\t0;1,14,27,41,3"));
    for (const QString &line : lines)
        QCOMPARE(line.count('\t'), 2);

    // An edited field changes nothing in what the calculation read.
    SetText(form_, "Text6", "90");
    QCOMPARE(copyAll().split('\n', Qt::SkipEmptyParts).value(2), QString("Лето, дни\t92,5\t92;30"));

    // A calculation that fails: what it read before the failure, nothing older.
    SetText(form_, "Text6", "лето");
    {
        MessageBoxCloser closer;
        Click(form_, "Command18");
        QCOMPARE(closer.seen().size(), 1);
    }
    lines = copyAll().split('\n', Qt::SkipEmptyParts);
    // Spring was read and summer was refused, so one row follows the heading. Rows from the
    // earlier successful calculation must not fill the gap, or old and new values would stand in
    // one table.
    QCOMPARE(lines, (QStringList{"Величина\tЗначение\tШестидесятеричная запись", "Весна, дни\t94,5\t94;30"}));

    // One that fails at its first input has nothing to copy.
    SetText(form_, "Text5", "");
    {
        MessageBoxCloser closer;
        Click(form_, "Command18");
    }
    QCOMPARE(copyAll(), QString("before"));
    SetText(form_, "Text5", "94,5");
    SetText(form_, "Text6", "92,5");
    Click(form_, "Command18");

    // The window's own context menu has the same item.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 5), form_->mapToGlobal(QPoint(300, 5)));
    // sendEvent() delivers the event at once, so the menu can be looked for in the next lines
    // without waiting.
    QApplication::sendEvent(form_, &event);
    QMenu *menu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "WindowMenu" && widget->isVisible())
            menu = qobject_cast<QMenu *>(widget);
    QVERIFY(menu);
    QCOMPARE(menu->pos(), form_->mapToGlobal(QPoint(300, 5)));
    QAction *copyItem = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().remove('&') == "Копировать все значения")
            copyItem = action;
    QVERIFY(copyItem);
    QGuiApplication::clipboard()->setText("before");
    copyItem->trigger();
    // Fourteen line breaks for fourteen lines: the last line is terminated too.
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 14);
    menu->close();
}

void Form1Test::copiesTheArcsReadBeforeTheYear_data()
{
    AddLocaleRows();
}

// A calculation in degrees that reads the two arcs and fails at the year:
// "Копировать все значения" copies the arcs as it read them, and nothing
// of the calculation before it.
void Form1Test::copiesTheArcsReadBeforeTheYear()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    // Leaves a full set of thirteen values behind, so that any of them showing up after the failed
    // calculation would be noticed.
    Click(form_, "Command18"); // a whole calculation first, in days
    QTest::mouseClick(form_->findChild<QRadioButton *>("Option12"), Qt::LeftButton);
    SetText(form_, "Text8", InLocale("93,5"));
    // One arc is typed as a decimal and the other in notation; both must appear in the copy in
    // both forms, 91;15 as 91,25 and 93,5 as 93;30.
    SetText(form_, "Text9", "91;15");
    // With angles chosen, the two arcs are read before the year, so this word stops the
    // calculation after exactly two values.
    SetText(form_, "Text7", "год");
    {
        MessageBoxCloser closer;
        Click(form_, "Command18");
        QCOMPARE(closer.seen().size(), 1);
    }
    form_->activateWindow(); // back from the message box
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(Control(form_, "Command18"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts),
             (QStringList{"Величина\tЗначение\tШестидесятеричная запись",
                          Control(form_, "Text8")->accessibleName() + InLocale("\t93,5\t93;30"),
                          Control(form_, "Text9")->accessibleName() + InLocale("\t91,25\t91;15")}));
}

void Form1Test::windowMenuShowsEachKey()
{
    // The menu key on a button opens the window's own menu, whose items
    // carry mnemonics and show their keys.
    auto *button = Control(form_, "Command18");
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    // The event goes to the button, not to the window: Qt passes a context menu event that a
    // widget ignores on to its parent, and this is how it reaches the window's menu.
    QApplication::sendEvent(button, &event);
    QMenu *menu = form_->findChild<QMenu *>("WindowMenu");
    QVERIFY(menu && menu->isVisible());
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(action->text().contains('&'), qPrintable(action->text()));
        items << action->text().remove('&') + " | " + action->shortcut().toString();
    }
    // The list fixes the items, their order and their keys together. An entry that ends in "| "
    // has no shortcut, so giving it one has to be matched here.
    QCOMPARE(items, (QStringList{"Ход вычисления… | F2", "Копировать все значения | Ctrl+Shift+C", "Данные наблюдений | ",
                                 "Сезоны года по современной теории… | ", "Вернуть прежние значения | Ctrl+Shift+R",
                                 "Модель по эпохам | ", "Солнце на дату… | F3", "Анализ таблицы… | F4", "Справка | F1",
                                 "Выход | Ctrl+Q"}));
    menu->close();
}

void Form1Test::ctrlQClosesTheWindowAsExitDoes()
{
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTest::keyClick(Control(form_, "Text7"), Qt::Key_Q, Qt::ControlModifier);
    // The window may be deleted only after control returns to the event loop, so the check is
    // repeated while events are processed, not made once.
    QTRY_VERIFY(!form_);
    form_ = new Form1; // for cleanup's sake
}

// The diagram is a picture without text of its own, so a screen reader depends wholly on the name
// and description set on the widget.
void Form1Test::diagramHasANameForScreenReaders()
{
    QWidget *picture = Control(form_, "Image1");
    QCOMPARE(picture->accessibleName(), QString("Схема простого эксцентра"));
    QVERIFY(picture->accessibleDescription().contains("апогей A"));
}

VELKARIS_GUI_TEST_MAIN(Form1Test)
#include "tst_form1.moc"
