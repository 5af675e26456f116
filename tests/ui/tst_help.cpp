/*
 * Opens the program's help window from the main window, by its About button or F1, and checks the
 * composed text, the figures quoted in it, the layout, the focus and the window's lifetime. Before
 * each test a main window is opened in Russian; the test then reaches the help through openHelp,
 * reads the composed text through WindowInspector::helpText and reads the displayed text from the
 * text box. The interface language has to be installed before the help is opened, and cleanup puts
 * Russian back afterwards. Tests that close a window hold it in a QPointer, so a null pointer
 * tells them that it was destroyed and not just hidden.
 */
#include "tests/support/controlnames.h"
#include "tests/support/windowinsides.h"
#include "tests/support/classical.h"
#include "tests/support/mainwindow.h"

#include "i18n/interfacelanguage.h"
#include "core/model/orbit/orbit.h"
#include "core/model/sun/solartheories.h"
#include "core/report/theoryreport.h"
#include "tests/support/orbitoutcome.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/helptext.h"
#include "ui/programlook.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace velkaris;

namespace {

// Looks the box up by its object name, so renaming "Text1" breaks the tests here. The result is
// null if there is no such child.
QPlainTextEdit *HelpTextBox(QWidget *help)
{
    return help->findChild<QPlainTextEdit *>("Text1");
}

// A shown result rounded to `decimals`, written with a decimal comma as the
// Russian help text writes its numbers, or with a point as the English does.
QString Rounded(const QString &shown, int decimals, QChar point = ',')
{
    // The shown text is read with a decimal point whatever the default locale is. Text that is not
    // a number gives 0, which then fails the comparison with the expected figures.
    const double value = QLocale::c().toDouble(shown);
    // QString::number writes a point in any locale, so one replacement is enough: 0.9856 with 3
    // decimals becomes "0.986" and then "0,986".
    return QString::number(value, 'f', decimals).replace('.', point);
}

// The codes serve as the names of the data rows, so a failure report shows which language it
// belongs to.
const std::pair<const char *, InterfaceLanguage> kLanguages[] = {
    {"ru", InterfaceLanguage::Russian},
    {"en", InterfaceLanguage::English},
};

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the look is in place before a main window is opened.
    void initTestCase() { ApplyProgramLook(); }
    void init();
    void cleanup();

    void composedTextHasItsPiecesAndBreaks_data();
    void composedTextHasItsPiecesAndBreaks();
    void namesEveryTheoryWithItsSource_data();
    void namesEveryTheoryWithItsSource();
    void apsidesAreNamedRight_data();
    void apsidesAreNamedRight();
    void keysOpenAndCloseIt_data();
    void keysOpenAndCloseIt();
    void textBoxShowsTheComposedText();
    void workedNumbersAreTheProgramsOwn_data();
    void workedNumbersAreTheProgramsOwn();
    void aboutOpensOneWindowAtItsPlace();
    void englishHelpHasItsTitleNoticeAndContact();
    void secondAboutKeepsTheWindowAndItsText();
    void closingAndReopeningComposesAfresh();
    void tabOrderAndFocus();
    void enlargingMovesNothing();
    void mainWindowGoesOnWhileHelpIsOpen();
    void exitLeavesTheHelpWindowUntilItCloses();

private:
    Form3 *openHelp();
    // Becomes null when the main window is destroyed; the exit test relies on that to see that the
    // window has really gone.
    QPointer<Form1> form_;
};

void HelpTest::init()
{
    // If this check fails, Qt Test skips the test function, so the tests can use form_ without
    // checking it again.
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Shown));
}

void HelpTest::cleanup()
{
    CloseMainWindow(form_);
    // Tests that switch to English don't switch back themselves. Qt Test calls cleanup even after
    // a failed check has left a test early, so the next test starts from Russian in either case.
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
}

// Clicks the About button and looks the window up among the top-level ones. QVERIFY can't be used
// in a function that returns a value, so a window that is missing or not exposed in time is
// reported as null. With the help already open, the click leads back to the same window.
Form3 *HelpTest::openHelp()
{
    Click(form_, kAboutButton);
    Form3 *help = TopLevelWindow<Form3>("Form3");
    if (help && !QTest::qWaitForWindowExposed(help))
        return nullptr;
    return help;
}

void HelpTest::keysOpenAndCloseIt_data()
{
    // Wherever the focus is in the main window, F1 opens the help; Esc in
    // the help window closes it.
    QTest::addColumn<QString>("focus");
    QTest::newRow("a text box") << kSpringDaysField;
    QTest::newRow("a button") << kCalculateButton;
    QTest::newRow("an option") << kDaysOption;
}

void HelpTest::keysOpenAndCloseIt()
{
    QFETCH(QString, focus);
    form_->activateWindow();
    // Keyboard focus belongs to the active window, so the wait has to come before setFocus and the
    // key press.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QWidget *control = Control(form_, focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    // The lookup follows the key press without waiting, so F1 has to create the window before its
    // key event returns.
    QPointer<Form3> help = TopLevelWindow<Form3>("Form3");
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Esc goes to whichever control holds the focus in the help window. focusWidget() is null
    // while no window of the program is active, hence the wait just above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window has to be destroyed, not just hidden. The check is repeated while events are
    // processed, since the deletion may come after the key event.
    QTRY_VERIFY(!help);
    QVERIFY(form_->isVisible());
}

// Each row holds phrases that must occur and phrases with the two apsides swapped that must not.
// In English, "the Earth’s aphelion, and D" is right for point A, while "Earth’s perihelion, and
// D" would name the wrong end. Matching is exact, including case and the curly apostrophe, so
// rewording the help means changing these phrases too.
void HelpTest::apsidesAreNamedRight_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("wrong");
    QTest::newRow("ru") << InterfaceLanguage::Russian
                        << QStringList{"апогее A", "перигее D", "A тогда — афелий Земли, а D — её перигелий",
                                       "угол 1TA — долготу апогея"}
                        << QStringList{"афелии A", "перигелии D", "перигелий Земли, а D", "долготу афелия"};
    QTest::newRow("en") << InterfaceLanguage::English
                        << QStringList{"more slowly at its apogee A than at its perigee D",
                                       "the point A is then the Earth’s aphelion, and D its perihelion",
                                       "the angle 1TA, the longitude of the apogee"}
                        << QStringList{"aphelion A", "perihelion D", "Earth’s perihelion, and D",
                                       "longitude of the aphelion", "more slowly at its perigee"};
}

void HelpTest::apsidesAreNamedRight()
{
    // Seen from the Earth, the Sun is slowest at its apogee A and fastest at
    // its perigee D; then the Earth is farthest from the Sun, at its aphelion.
    QFETCH(InterfaceLanguage, language);
    QFETCH(QStringList, right);
    QFETCH(QStringList, wrong);
    QVERIFY(InstallInterfaceLanguage(language));
    Form3 *help = openHelp();
    QVERIFY(help);
    const QString text = WindowInspector::helpText(*help);
    for (const QString &words : right)
        QVERIFY2(text.contains(words), qPrintable(words));
    for (const QString &words : wrong)
        QVERIFY2(!text.contains(words), qPrintable(words));
}

void HelpTest::composedTextHasItsPiecesAndBreaks_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    for (const auto &[code, language] : kLanguages)
        QTest::newRow(code) << language;
}

void HelpTest::composedTextHasItsPiecesAndBreaks()
{
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    Form3 *help = openHelp();
    QVERIFY(help);
    const QString text = WindowInspector::helpText(*help);
    QVERIFY(text.startsWith("  \r\n"));
    QVERIFY(!text.endsWith('\n') && !text.endsWith('\r'));

    // With 9 paragraphs there are 1 + 18 + 1 = 20 pieces: the lead line is piece 0, paragraph i is
    // piece 1 + 2i, the empty line after it is piece 2 + 2i, and the closing line is piece 19.
    const QStringList pieces = text.split("\r\n");
    // The lead line, the paragraphs each followed by an empty line, the closing line.
    const int paragraphs = int(std::size(kHelpParagraphs));
    QCOMPARE(paragraphs, 9); // the solar theories, then the analysis of a table last
    QCOMPARE(pieces.size(), 1 + paragraphs * 2 + 1);
    QCOMPARE(pieces[0], QString("  "));
    for (int i = 0; i < paragraphs; ++i) {
        const QString paragraph = pieces[1 + 2 * i];
        QVERIFY2(!paragraph.trimmed().isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(!paragraph.contains('\n') && !paragraph.contains('\r'));
        QCOMPARE(pieces[2 + 2 * i], QString());
    }
    // The first paragraph is indented by exactly 15 spaces and the later ones by exactly 2;
    // testing the next character rules out a deeper indent. The loop above has shown that no
    // paragraph is blank, so that character exists.
    QVERIFY(pieces[1].startsWith(QString(15, ' ')) && pieces[1][15] != ' ');
    for (int i = 1; i < paragraphs; ++i)
        QVERIFY(pieces[1 + 2 * i].startsWith("  ") && pieces[1 + 2 * i][2] != ' ');
    const QString closing = pieces.last();
    QVERIFY(closing.startsWith(QString(27, ' ')) && closing[27] != ' ');
    QVERIFY(closing.contains("Velkaris"));
    QCOMPARE(text.count("\r\n"), 1 + paragraphs * 2);
    // The table of chords that Ptolemy's route reads is named with its source.
    QVERIFY(text.contains(language == InterfaceLanguage::English ? QString("Almagest I.11, in G. J. Toomer’s translation, 1984")
                                                                 : QString("Альмагест I.11, в переводе Дж. Тумера, 1984")));
    // So are the tables that the analysis of a table is shown on.
    for (const char *source : {"Mishneh Torah", "Kiddush ha-Hodesh 13:4", "DISHAS", "Kremer"}) {
        // The list holds the English names, and the Russian text is searched for their Russian
        // forms. "DISHAS" is the fallback, being written alike in both, so a new source needs a
        // case of its own here.
        const QString russian = QString::fromUtf8(source) == "Mishneh Torah" ? QString("Мишне Тора")
            : QString::fromUtf8(source) == "Kiddush ha-Hodesh 13:4"          ? QString("Законы освящения месяца 13:4")
            : QString::fromUtf8(source) == "Kremer"                           ? QString("Кремера")
                                                                              : QString("DISHAS");
        QVERIFY2(text.contains(language == InterfaceLanguage::English ? QString::fromUtf8(source) : russian), source);
    }
    // Matches a carriage return without a line feed after it, or a line feed without a carriage
    // return before it. Splitting on the full pair would leave such a stray inside a piece.
    QVERIFY(!text.contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));

    // Every point of the figure that the method uses is named.
    for (const char *point : {"1-2", "2-3", "1-C", "d-2", "1-K", "O-E", "2-N", "T-E", "T-O", "TOE",
                              "1TA", " A ", " D", " T", "OT"})
        QVERIFY2(text.contains(point), point);
}

void HelpTest::textBoxShowsTheComposedText()
{
    Form3 *help = openHelp();
    QString shown = HelpTextBox(help)->toPlainText();
    // QPlainTextEdit gives its lines back separated by a bare "\n", so the "\r\n" pairs are
    // reduced in a copy of the composed text before comparing.
    QCOMPARE(shown, QString(WindowInspector::helpText(*help)).replace("\r\n", "\n"));
}

void HelpTest::workedNumbersAreTheProgramsOwn_data()
{
    // The help quotes the window's results for its default texts, rounded;
    // the English help writes them with a point, and the inputs as the
    // English window writes its defaults.
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    // The Russian row leaves the inputs empty, so for that language just the four results are
    // looked up in the text.
    QTest::newRow("Russian") << InterfaceLanguage::Russian << QChar(',') << QStringList()
                             << QStringList({"93,14", "91,17", "2,156", "0,986"});
    QTest::newRow("English") << InterfaceLanguage::English << QChar('.')
                             << QStringList({"94.5", "92.5", "365.25"})
                             << QStringList({"93.14", "91.17", "2.156", "0.986"});
}

// Ties three things together: the program's calculation, the expected figures in the row and the
// figures printed in the help. A change in the calculation or in the wording that separates them
// fails here.
void HelpTest::workedNumbersAreTheProgramsOwn()
{
    QFETCH(InterfaceLanguage, language);
    QFETCH(QChar, decimalPoint);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    // Rounded reads numbers with a decimal point, so the C locale is made the default before the
    // results are produced.
    QLocale::setDefault(QLocale::c());
    // The expected figures can be checked by hand: 94.5 × 360 / 365.25 = 93.14 and 92.5 × 360 /
    // 365.25 = 91.17. Half of their sum less 180 is 2.156, and half of their difference is 0.986.
    const OrbitOutcome outcome = CalculateOrbit(SeasonMode::Days, 94.5, 92.5, 365.25);
    QMap<OrbitField, QString> shown;
    for (const auto &result : outcome.shown)
        shown[result.field] = result.text;
    // The order has to match the results column: spring angle, summer angle, AlfaPlus, AlfaMinus.
    const QStringList rounded{Rounded(shown[OrbitField::SpringAngle], 2, decimalPoint),
                              Rounded(shown[OrbitField::SummerAngle], 2, decimalPoint),
                              Rounded(shown[OrbitField::AlfaPlus], 3, decimalPoint),
                              Rounded(shown[OrbitField::AlfaMinus], 3, decimalPoint)};
    QCOMPARE(rounded, results);
    QVERIFY(InstallInterfaceLanguage(language));
    // Index 2 is the third paragraph, the one with the worked example. It is translated directly,
    // without opening the window, so the context string has to be the one its translations are
    // filed under.
    const QString third = QCoreApplication::translate("velkaris::Form3", kHelpParagraphs[2]);
    // The paragraphs are written in Russian in the source, so in that language the translation has
    // to return them unchanged.
    if (language == InterfaceLanguage::Russian)
        QCOMPARE(third, QString::fromUtf8(kHelpParagraphs[2]));
    for (const QString &number : inputs + rounded)
        QVERIFY2(third.contains(number), qPrintable(number));
    // A comma between two digits would be a decimal comma left over from the Russian text.
    if (decimalPoint == '.')
        QVERIFY(!third.contains(QRegularExpression("\\d,\\d")));
}

// The expected geometry follows from the twips at 15 to a pixel: 555 / 15 = 37, 1845 / 15 = 123,
// 6120 / 15 = 408 and 4260 / 15 = 284.
void HelpTest::aboutOpensOneWindowAtItsPlace()
{
    Form3 *help = openHelp();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QString("Справка по работе программы Velkaris1"));
    // Client area at 555, 1845 twips on the screen, 6120 x 4260 twips.
    QCOMPARE(help->geometry(), QRect(37, 123, 408, 284));
    // Without a parent the window is not destroyed along with the main window, which the exit test
    // depends on.
    QVERIFY(!help->parentWidget());
    // A modal help window would block the main window, which has to stay usable while the help is
    // open.
    QVERIFY(!help->isModal());
    QVERIFY(!help->windowIcon().isNull());
    QCOMPARE(Control(help, "Label1")->geometry(), QRect(0, 256, 305, 25));
    QCOMPARE(Control(help, "Command1")->geometry(), QRect(336, 256, 65, 25));
    const QString notice = static_cast<QLabel *>(Control(help, "Label2"))->text();
    // The notice ends in exactly one space; the English text is held to the same ending below.
    QVERIFY(notice.endsWith(" ") && !notice.endsWith("  "));
    // The licence is MIT's, which sets no limit on the purpose.
    QVERIFY2(notice.contains("свободная программа") && notice.contains("лицензии MIT")
                 && !notice.contains("некоммерческ"),
             qPrintable(notice));
    const QString contact = static_cast<QLabel *>(Control(help, "Label1"))->text();
    QVERIFY(contact.contains("Velkaris") && contact.contains("1.00") && contact.contains("2010")
            && contact.contains("README"));
}

void HelpTest::englishHelpHasItsTitleNoticeAndContact()
{
    QVERIFY(InstallInterfaceLanguage(InterfaceLanguage::English));
    Form3 *help = openHelp();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QString("Help on using Velkaris1"));
    // The same rectangle as in Russian: the language must not move or resize the window.
    QCOMPARE(help->geometry(), QRect(37, 123, 408, 284));
    const QString notice = static_cast<QLabel *>(Control(help, "Label2"))->text();
    QCOMPARE(notice, QString("Velkaris is free software, distributed under the MIT License. "));
    const QString contact = static_cast<QLabel *>(Control(help, "Label1"))->text();
    QCOMPARE(contact, QString("Velkaris 1.00, the Velkaris project, 2010.  See the README."));
    QCOMPARE(static_cast<QAbstractButton *>(Control(help, "Command1"))->text(), QString("Close"));
    QCOMPARE(HelpTextBox(help)->accessibleName(), QString("Help"));
    QVERIFY(WindowInspector::helpText(*help).endsWith(QString(27, ' ') + "Good luck and clear skies! The Velkaris project."));
}

void HelpTest::secondAboutKeepsTheWindowAndItsText()
{
    Form3 *help = openHelp();
    // The replaced text marks this window. If the second About built a new window or composed the
    // text again, the mark would be gone.
    HelpTextBox(help)->setPlainText("заметки ученика");
    Form3 *again = openHelp();
    QCOMPARE(again, help);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Comparing pointers alone would not reveal an extra help window beside the first, so the
    // top-level ones are counted as well.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return qobject_cast<Form3 *>(w) != nullptr; }),
             1);
    QCOMPARE(HelpTextBox(help)->toPlainText(), QString("заметки ученика"));
}

void HelpTest::closingAndReopeningComposesAfresh()
{
    Form3 *help = openHelp();
    const QString original = HelpTextBox(help)->toPlainText();
    HelpTextBox(help)->setPlainText("заметки ученика");
    QPointer<Form3> closed = help;
    Click(help, "Command1");
    // The old window must be gone before About is clicked again; otherwise the lookup could return
    // it instead of a new one.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(!TopLevelWindow<Form3>("Form3"));

    Form3 *reopened = openHelp();
    QVERIFY(reopened);
    QCOMPARE(HelpTextBox(reopened)->toPlainText(), original);
    QCOMPARE(reopened->geometry().topLeft(), QPoint(37, 123));

    // The close box does what "Закрыть" does.
    closed = reopened;
    // After this the raw pointer may dangle, so the checks that follow use just the QPointer.
    reopened->close();
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(HelpTextBox(openHelp())->toPlainText(), original);
}

void HelpTest::tabOrderAndFocus()
{
    Form3 *help = openHelp();
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    auto *text = HelpTextBox(help);
    // The text box has the focus as soon as the window opens, with the cursor at the start and
    // nothing selected, so the help is read from its top.
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(!text->textCursor().hasSelection());

    // Tab has to leave the box instead of typing a tab character. The second Tab returns to the
    // box, so the text and the button make up the whole cycle.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(help, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);

    // No default button: Enter starts a new line.
    const int lines = text->blockCount();
    // Return and the keypad's Enter arrive as different keys, so both are tried; each adds one
    // block, hence lines + 2.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text->blockCount(), lines + 2);
    QVERIFY(help->isVisible());

    // Enter on "Закрыть" closes the window, as Space and a click do.
    QPointer<Form3> closing = help;
    Control(help, "Command1")->setFocus();
    QTest::keyClick(Control(help, "Command1"), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(closing.isNull());
}

void HelpTest::enlargingMovesNothing()
{
    Form3 *help = openHelp();
    const QRect before = Control(help, "Command1")->geometry();
    // The window grows from 408 x 284, yet the controls keep their places and sizes: they don't
    // stretch with it.
    help->resize(700, 500);
    QCOMPARE(Control(help, "Command1")->geometry(), before);
    QCOMPARE(Control(help, "Text1")->geometry(), QRect(0, 0, 401, 233));
}

void HelpTest::mainWindowGoesOnWhileHelpIsOpen()
{
    openHelp();
    // No input is typed first, so the result is calculated from the window's default texts. The
    // expected value is passed through Comma because the window is in Russian.
    Click(form_, kCalculateButton);
    QCOMPARE(TextOf(form_, kAlfaAField), QString(Comma(kClassicalAlfaA)));
}

void HelpTest::exitLeavesTheHelpWindowUntilItCloses()
{
    QPointer<Form3> help = openHelp();
    // Both timers are set before the event loop starts, so the click on Exit happens while the
    // loop is running. The second fires about 50 ms later, leaving time for the main window to be
    // destroyed. Each is bound to a window and is dropped if that window goes first.
    QTimer::singleShot(0, form_, [this] { Click(form_, kExitButton); });
    QTimer::singleShot(50, help, [this, help] {
        // The main window has gone; the help window is still open and usable.
        QVERIFY(form_.isNull());
        QVERIFY(help->isVisible());
        HelpTextBox(help)->setPlainText("ещё открыта");
        Click(help, "Command1");
    });
    // The loop has to outlast the main window and end with code 0 once the help window, the last
    // one left, is closed.
    QCOMPARE(RunEventLoopUntilItEnds(), 0);
    QVERIFY(help.isNull());
}

// The paragraph of the solar theories names each built-in theory with its
// source, in the window's language, as the table of theories gives them.
void HelpTest::namesEveryTheoryWithItsSource_data()
{
    // Uses the same rows, one for each language.
    composedTextHasItsPiecesAndBreaks_data();
}

void HelpTest::namesEveryTheoryWithItsSource()
{
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    Form3 *help = openHelp();
    QVERIFY(help);
    const QString text = WindowInspector::helpText(*help);
    // A "%1" still in the text would mean that the list of theories was never put into its
    // paragraph.
    QVERIFY(!text.contains(QLatin1String("%1")));
    for (const SolarTheory &theory : BuiltInTheories()) {
        // The name and source are fetched after the language is installed, so they come in the
        // language of the text they are looked for in. The expected form is the name, a space,
        // then the source in brackets.
        const QString named = TheoryName(theory) + QStringLiteral(" (") + TheorySource(theory) + u')';
        QVERIFY2(text.contains(named), qPrintable(named));
    }
}

// The Q_OBJECT class is defined in a source file, not a header, so moc's output has to be included
// here, after the class definition.
VELKARIS_GUI_TEST_MAIN(HelpTest)
#include "tst_help.moc"
