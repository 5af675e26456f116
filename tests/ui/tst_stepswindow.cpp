// "Ход вычисления": opened from the main window, following its last
// calculation, copied, switched and saved from the keyboard.

#include "tests/support/controlnames.h"
#include "tests/support/classical.h"
#include "tests/support/mainwindow.h"

#include "i18n/interfacelanguage.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/stepswindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cerrno>

using namespace velkaris;

namespace {

// Tab 0 holds the program's own steps and tab 1 Ptolemy's route. Another index has no page, and
// the lookup on it would go through a null pointer.
QTableView *ViewOf(StepsWindow *window, int tab)
{
    auto *tabs = window->findChild<QTabWidget *>();
    return tabs->widget(tab)->findChild<QTableView *>();
}

// Reads what the table shows through its model, so a cell need not be scrolled into view or its
// tab be in front. In tab 0 the columns are step, formula, value and sexagesimal form; in tab 1
// step, Ptolemy's value, exact value and the source's.
QString Cell(StepsWindow *window, int tab, int row, int column)
{
    QAbstractItemModel *model = ViewOf(window, tab)->model();
    return model->data(model->index(row, column)).toString();
}

} // namespace

// Each test starts with a new main window from init() and gets the steps window through
// openSteps(). Some calculate before opening it and some after, so both ways of filling it are
// covered: from a calculation already made, and while it is open.
class StepsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    void init();
    void cleanup();

    void opensFromTheMainWindowOnce();
    void saysThereIsNothingBeforeTheFirstCalculation();
    void followsTheLastCalculation();
    void ptolemysRouteAtTheChosenPlaces();
    void keysSelectCopyAndSwitch();
    void savesAPdfAndHtml();
    void saveIsOffUntilACalculationIsShown();
    void saysWhenOnlyTheYearCouldNotBeRead_data();
    void saysWhenOnlyTheYearCouldNotBeRead();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void pdfIsTitledAsItsTab_data();
    void pdfIsTitledAsItsTab();
    void routeTellsWhereAlfaAPoints_data();
    void routeTellsWhereAlfaAPoints();
    void everyControlHasANameAndATabStop();
    void mnemonicsAreUniqueInEachTab_data();
    void mnemonicsAreUniqueInEachTab();

private:
    StepsWindow *openSteps();
    QPointer<Form1> form_;
};

// The Russian locale sets the decimal comma that the entries and expected values are written with.
// The window must be active, since openSteps() works through a key press.
void StepsWindowTest::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
}

// Two of the tests install another language; putting Russian back here also covers a row that
// failed before its end.
void StepsWindowTest::cleanup()
{
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    CloseMainWindow(form_);
}

// Opens the window as a user does, with F2 in a field of the main window. It returns null when a
// window does not open or become active, and the caller must check that: the QVERIFY macros return
// without a value and cannot stand in a function that returns one.
StepsWindow *StepsWindowTest::openSteps()
{
    // On a second call the steps window is in front, and the main window has to be active again
    // before it gets the key.
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_))
        return nullptr;
    QTest::keyClick(Control(form_, kSpringDaysField), Qt::Key_F2);
    StepsWindow *steps = TopLevelWindow<StepsWindow>("StepsWindow");
    if (steps && !QTest::qWaitForWindowActive(steps))
        return nullptr;
    return steps;
}

void StepsWindowTest::opensFromTheMainWindowOnce()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(steps->windowTitle(), QString("Ход вычисления"));
    QVERIFY(!steps->isModal());
    QVERIFY(!steps->parentWidget()); // no owner: it blocks nothing
    // F2 again raises the same window; Esc closes it.
    QCOMPARE(openSteps(), steps);
    // Esc destroys the window, and the plain pointer would then dangle; this one turns null. The
    // deletion may come only once events are handled, hence the check that keeps trying.
    QPointer<StepsWindow> closing = steps;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!closing);
    QVERIFY(form_->isVisible());
}

void StepsWindowTest::saysThereIsNothingBeforeTheFirstCalculation()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 0);
    QCOMPARE(ViewOf(steps, 1)->model()->rowCount(), 0);
    // Part of the sentence is enough, in any label, so the test does not depend on where in the
    // window it stands.
    bool said = false;
    for (QLabel *label : steps->findChildren<QLabel *>())
        said = said || label->text().contains("показать нечего");
    QVERIFY(said);
}

void StepsWindowTest::followsTheLastCalculation()
{
    // Opened before the calculation, so the rows below can only have come from an update of the
    // open window.
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    Click(form_, kCalculateButton);
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 13);
    // Each value is the text of its field.
    const struct {
        int row;
        const char *field;
    } rows[] = {{0, kSpringDaysField}, {3, kSpringAngleField}, {5, kAlfaPlusField}, {10, kAlfaAField}, {11, kEks2Field}, {12, "Text1"}};
    for (const auto &[row, field] : rows)
        QCOMPARE(Cell(steps, 0, row, 2), TextOf(form_, field));
    // Degrees stand before the semicolon, and each place after it is a sixtieth of the one before:
    // 65 + 25/60 + 43/3600 + 37/216000 and so on, about 65.4288.
    QCOMPARE(Cell(steps, 0, 10, 3), QString("65;25,43,37,16,21"));

    // Another mode and other arcs: the window follows.
    static_cast<QRadioButton *>(Control(form_, kAnglesOption))->setChecked(true);
    SetText(form_, kSpringAngleField, "89");
    SetText(form_, kSummerAngleField, "95");
    Click(form_, kCalculateButton);
    // With angles chosen the arcs are the inputs, so the first row is now the spring arc, where it
    // was the days before.
    QCOMPARE(Cell(steps, 0, 0, 0), QString("Дуга весны 1-2, град"));
    // This is -33,69678154041 + 180, and the step's formula has to show the 180 that was added.
    QCOMPARE(Cell(steps, 0, 10, 2), QString("146,30321845959"));
    QVERIFY(Cell(steps, 0, 10, 1).endsWith("+ 180"));

    // A calculation that fails: the steps before it and why.
    static_cast<QRadioButton *>(Control(form_, kDaysOption))->setChecked(true);
    // With a year of 0 days no arc can be worked out from the days. In the first calculation the
    // spring arc was row 3, so the three rows before it are what remains.
    SetText(form_, kYearField, "0");
    {
        MessageBoxCloser closer;
        Click(form_, kCalculateButton);
    }
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 3);
    bool told = false;
    // Only a visible label counts, as a hidden one may still hold a text.
    for (QLabel *label : steps->findChildren<QLabel *>())
        told = told || (label->isVisible() && label->text() == "Шаг «Дуга весны 1-2, град» не вычислен: год в 0 дней");
    QVERIFY(told);
}

void StepsWindowTest::ptolemysRouteAtTheChosenPlaces()
{
    Click(form_, kCalculateButton); // Hipparchus's days, the window's own
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QCOMPARE(ViewOf(steps, 1)->model()->rowCount(), 24);
    // The route from the days, and what the Almagest prints beside it.
    QCOMPARE(Cell(steps, 1, 1, 0), QString("Дуга лета"));
    QCOMPARE(Cell(steps, 1, 1, 1), QString("91;10"));
    QCOMPARE(Cell(steps, 1, 1, 3), QString("91;11"));
    // The exact arc is 94,5 × 360 / 365,25. Its fraction times 60 is 8,501 minutes, and the rest
    // times 60 is 30,06 seconds, which gives the 93;8,30 expected below once two places are
    // chosen.
    QCOMPARE(Cell(steps, 1, 0, 2), QString("93,14168377823"));
    auto *places = steps->findChild<QComboBox *>();
    // The second entry of the list works with two sexagesimal places instead of one.
    places->setCurrentIndex(1);
    QCOMPARE(Cell(steps, 1, 0, 1), QString("93;8,30"));
    QRadioButton *cut = nullptr;
    // The option is found by its caption, with the mnemonic's "&" taken out of a copy. If none
    // matches, the pointer stays null and the check after the loop fails.
    for (QRadioButton *option : steps->findChildren<QRadioButton *>())
        if (option->text().remove('&') == "отсекать")
            cut = option;
    QVERIFY(cut);
    QTest::mouseClick(cut, Qt::LeftButton);
    // The exact 91,17043121149 is 91;10 and 13,55 seconds. Rounding would make that 14, cutting
    // leaves 13, so this value shows that the option took effect.
    QCOMPARE(Cell(steps, 1, 1, 1), QString("91;10,13"));
}

void StepsWindowTest::keysSelectCopyAndSwitch()
{
    Click(form_, kCalculateButton);
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    // Wherever the focus is: on the place count, or on the table.
    for (QWidget *focus : {static_cast<QWidget *>(ViewOf(steps, 0)), static_cast<QWidget *>(steps->findChild<QComboBox *>())}) {
        tabs->setCurrentIndex(0);
        focus->setFocus();
        // A text of the test's own goes in first, or a copy that did nothing in the second round
        // would pass on what the first round left.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // The header line and the 13 steps.
        QCOMPARE(lines.size(), 1 + 13);
        QCOMPARE(lines[0], QString("Шаг\tФормула\tЗначение\tШестидесятеричная запись"));
        // The last step also shows that a formula is copied with its numbers put in, here Eks2 /
        // 2.
        QVERIFY(lines[13].startsWith(QString("Eks = половина Eks2\tEks = Eks2 / 2 = ") + Comma(kClassicalEks2) + " / 2\t0,02068372291\t"));
        // Three tabs make four columns, so no cell brings a tab of its own that would shift the
        // columns in a spreadsheet.
        for (const QString &line : lines)
            QCOMPARE(line.count('\t'), 3);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    // One row selected: the header and that row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ViewOf(steps, 1)->selectRow(6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // The exact value is (93,14168377823 + 91,17043121149 − 180) / 2 = 2,15605749486, about
    // 2;9,22. Ptolemy's 2;10 is therefore not that number rounded to minutes, and the two columns
    // must not be derived from one another.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Шаг\tПо Птолемею\tТочно\tВ источнике\nAlfa+\t2;10\t2,15605749486\t2;10\n"));
}

void StepsWindowTest::savesAPdfAndHtml()
{
    Click(form_, kCalculateButton);
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("steps.pdf");
    // The same call writes either format, and here only the file's extension differs between the
    // two.
    QVERIFY(steps->saveTo(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters.
    QVERIFY(file.read(5) == "%PDF-");
    // What a reader of the PDF gets is the worked solution.
    QProcess text;
    // Needs the pdftotext program on the machine; "-" sends the text to standard output. If it
    // cannot be started, the wait returns false and the test fails with the message below.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.waitForFinished(30000), "pdftotext did not run");
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &part : {QString("Ход вычисления"), QString("дни: весна 94,5, лето 92,5, год 365,25"),
                                Comma(kClassicalAlfaA), QString(kClassicalAlfaANotation), QString("Velkaris 1.00")})
        QVERIFY2(read.contains(part), qPrintable(part));

    // HTML, from Ptolemy's tab in front.
    steps->findChild<QTabWidget *>()->setCurrentIndex(1);
    const QString html = dir.filePath("steps.html");
    QVERIFY(steps->saveTo(html));
    QFile page(html);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(page.readAll());
    QVERIFY(written.startsWith("<!DOCTYPE html>"));
    QVERIFY(written.contains("<td>Дуга лета</td><td>91;10</td><td>91,17043121149</td><td>91;11</td>"));
}

void StepsWindowTest::saveIsOffUntilACalculationIsShown()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QWidget *save = Control(steps, "SaveSteps");
    QVERIFY(!save->isEnabled());
    Click(form_, kCalculateButton);
    QVERIFY(save->isEnabled());
    // A calculation that could not read its inputs shows nothing to save.
    SetText(form_, kSpringDaysField, "весна");
    {
        MessageBoxCloser closer;
        Click(form_, kCalculateButton);
    }
    QVERIFY(!save->isEnabled());
    // With the entry put right the button comes back, so the failure leaves no lasting mark.
    SetText(form_, kSpringDaysField, "94,5");
    Click(form_, kCalculateButton);
    QVERIFY(save->isEnabled());
}

void StepsWindowTest::saysWhenOnlyTheYearCouldNotBeRead_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("days") << kDaysOption;
    QTest::newRow("angles") << kAnglesOption;
}

// The seasons read, the year not: the window says that the inputs could not
// be read and shows no steps, none of the calculation before either.
void StepsWindowTest::saysWhenOnlyTheYearCouldNotBeRead()
{
    QFETCH(QString, option);
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    static_cast<QRadioButton *>(Control(form_, option))->setChecked(true);
    Click(form_, kCalculateButton);
    // Steps must be there first, or the empty tables expected below would not show that the old
    // ones were cleared.
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 13);
    SetText(form_, kYearField, "год");
    {
        MessageBoxCloser closer;
        Click(form_, kCalculateButton);
        QCOMPARE(closer.seen().size(), 1);
    }
    QCOMPARE(ViewOf(steps, 0)->model()->rowCount(), 0);
    QCOMPARE(ViewOf(steps, 1)->model()->rowCount(), 0);
    QStringList shown;
    // Labels of the tab behind are not visible to the window and do not count. Comparing the whole
    // list also fails if a line about the calculation before is still shown.
    for (QLabel *label : steps->findChildren<QLabel *>())
        if (label->isVisibleTo(steps) && !label->text().isEmpty())
            shown << label->text();
    QCOMPARE(shown, QStringList{"Последний расчёт не смог прочесть исходные данные: показать нечего."});
}

void StepsWindowTest::failedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The reason is asked of the system and not written out, since its wording depends on the
    // machine.
    const QString missing = qt_error_string(ENOENT);
    QTest::newRow("html, no such folder") << "no/such/folder/steps.html" << missing;
    QTest::newRow("pdf, no such folder") << "no such folder/steps.pdf" << missing;
    // Qt's own text for this case, looked up in its translation as the error itself is, so the row
    // does not fix the wording.
    QTest::newRow("a folder where the file should be")
        << "folder.pdf" << QCoreApplication::translate("QSaveFile", "Filename refers to a directory");
}

// A save that fails says so in a box titled as the window, with the file
// and the system's reason, and leaves what stood there as it was.
void StepsWindowTest::failedSaveSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Click(form_, kCalculateButton);
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    QTemporaryDir dir;
    // Made for each row, so that the folder is the one expected entry at the end whatever name is
    // saved to.
    QVERIFY(QDir(dir.path()).mkdir("folder.pdf"));
    const QString path = dir.filePath(name);
    MessageBoxCloser closer;
    QVERIFY(!steps->saveTo(path));
    QCOMPARE(closer.seen().size(), 1);
    QCOMPARE(closer.seen()[0].title, QString("Ход вычисления"));
    QCOMPARE(closer.seen()[0].text, "Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + reason);
    // An empty reason would fit a message that ends after the colon, and the comparison above
    // would pass without saying why.
    QVERIFY(!reason.isEmpty());
    QVERIFY(QFileInfo(dir.filePath("folder.pdf")).isDir());
    // Nothing else may be left: no partly written file, no temporary one and no folder made on the
    // way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"folder.pdf"});
}

void StepsWindowTest::pdfIsTitledAsItsTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::newRow("the program's") << 0 << "Ход вычисления";
    QTest::newRow("Ptolemy's") << 1 << "Ход вычисления по Птолемею";
}

// The PDF's own title, which a reader shows for it, is the solution's.
void StepsWindowTest::pdfIsTitledAsItsTab()
{
    QFETCH(int, tab);
    QFETCH(QString, title);
    Click(form_, kCalculateButton);
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    steps->findChild<QTabWidget *>()->setCurrentIndex(tab);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("steps.pdf");
    QVERIFY(steps->saveTo(pdf));
    QProcess info;
    // Needs the pdfinfo program. The encoding is set because the titles are in Cyrillic letters.
    info.start("pdfinfo", {"-enc", "UTF-8", pdf});
    QVERIFY2(info.waitForFinished(30000), "pdfinfo did not run");
    // Collected in a list, so that a PDF with no title line fails, and so does one with two.
    QStringList titles;
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Title:"))
            titles << line.mid(6).trimmed();
    QCOMPARE(titles, QStringList{title});
}

void StepsWindowTest::routeTellsWhereAlfaAPoints_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("inputs"); // the two seasons
    QTest::addColumn<int>("apogee");         // the route's exact apogee, in whole degrees
    QTest::addColumn<int>("alfaA");          // the window's, likewise
    QTest::addColumn<QString>("line");       // what the route's tab says of AlfaA
    // Arcs of 80 and 90: Alfa+ and Alfa- are both -5, O-E = T-E, and the
    // apogee lies at 270 - 45 = 225, the line of apsides at 45 (the window
    // shows 44,99999999412, with its Pi of ten digits).
    const QString russian = "AlfaA окна — линия апсид: апогей = AlfaA + 180°";
    // The expected degrees are whole parts and not rounded: the window's 44,99999999412 counts as
    // 44, while the route's apogee gives 225. The two directions differ by the 180° that the line
    // speaks of.
    QTest::newRow("apogee 225, AlfaA 45")
        << InterfaceLanguage::Russian << kAnglesOption << QStringList{"80", "90"} << 225 << 44 << russian;
    QTest::newRow("apogee 225, AlfaA 45, in English")
        << InterfaceLanguage::English << kAnglesOption << QStringList{"80", "90"} << 225 << 44
        << "The window’s AlfaA is the line of apsides: apogee = AlfaA + 180°";
    // An empty line means that nothing may be shown: both directions have the same whole degrees.
    QTest::newRow("Hipparchus's days")
        << InterfaceLanguage::Russian << kDaysOption << QStringList{"94,5", "92,5"} << 65 << 65 << QString();
    QTest::newRow("apogee past 90, AlfaA with it")
        << InterfaceLanguage::Russian << kAnglesOption << QStringList{"89", "95"} << 146 << 146 << QString();
}

// The route's apogee is the direction from T through O; the window's AlfaA
// the line of apsides. Where the apogee lies at its other end, one line of
// the route's tab says so, and none where they agree.
void StepsWindowTest::routeTellsWhereAlfaAPoints()
{
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, option);
    QFETCH(QStringList, inputs);
    QFETCH(int, apogee);
    QFETCH(int, alfaA);
    QFETCH(QString, line);
    // The language is installed before the steps window is made, while the main window already
    // exists from init().
    QVERIFY(InstallInterfaceLanguage(language));
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    static_cast<QRadioButton *>(Control(form_, option))->setChecked(true);
    const bool days = option == kDaysOption;
    SetText(form_, days ? kSpringDaysField : kSpringAngleField, inputs[0]);
    SetText(form_, days ? kSummerDaysField : kSummerAngleField, inputs[1]);
    Click(form_, kCalculateButton);
    // Cuts at the decimal sign of the default locale, which init() set: "146,30321845959" gives
    // "146".
    const auto degrees = [](const QString &text) { return text.section(QLocale().decimalPoint(), 0, 0); };
    QAbstractItemModel *route = ViewOf(steps, 1)->model();
    QString exact;
    // The step is looked for by its name in the installed language, so that its row is found in
    // English as well. If no row has it, the text stays empty and the comparison of the degrees
    // fails.
    const QString apogeeStep = QCoreApplication::translate("PtolemyRoute", "Долгота апогея");
    for (int row = 0; row < route->rowCount(); ++row)
        if (route->data(route->index(row, 0)).toString() == apogeeStep)
            exact = route->data(route->index(row, 2)).toString();
    QCOMPARE(degrees(exact), QString::number(apogee));
    QCOMPARE(degrees(TextOf(form_, kAlfaAField)), QString::number(alfaA));
    auto *apsides = steps->findChild<QLabel *>("ApsidesLine");
    QVERIFY(apsides);
    QVERIFY(steps->findChild<QTabWidget *>()->widget(1)->isAncestorOf(apsides));
    // Ptolemy's tab is behind here, so isVisible() would be false in any case. Asked relative to
    // its page, the label tells whether it would show once the tab is in front.
    QCOMPARE(apsides->isVisibleTo(steps->findChild<QTabWidget *>()->widget(1)), !line.isEmpty());
    // A hidden label may keep an older text, so its text counts only when it is shown.
    QCOMPARE(apsides->isVisibleTo(steps->findChild<QTabWidget *>()->widget(1)) ? apsides->text() : QString(), line);

    // The next calculation on Hipparchus's days takes the line away.
    static_cast<QRadioButton *>(Control(form_, kDaysOption))->setChecked(true);
    SetText(form_, kSpringDaysField, "94,5");
    SetText(form_, kSummerDaysField, "92,5");
    Click(form_, kCalculateButton);
    QVERIFY(!apsides->isVisibleTo(steps->findChild<QTabWidget *>()->widget(1)));
}

void StepsWindowTest::everyControlHasANameAndATabStop()
{
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    for (int tab = 0; tab < 2; ++tab) {
        tabs->setCurrentIndex(tab);
        QWidget *start = QApplication::focusWidget();
        QList<QWidget *> reached = {start};
        QWidget *at = start;
        // The limit ends the walk if Tab never comes back to the start, for example when it is
        // caught between two widgets. The comparison after the loop then fails.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (at == start)
                break;
            reached << at;
        }
        QCOMPARE(at, start); // round the window and back
        for (QWidget *control : reached) {
            // A control can take its name from an accessible name or, like a button, from its own
            // caption. One without a text property gives an empty string here.
            const bool named = !control->accessibleName().isEmpty() || !control->property("text").toString().isEmpty();
            QVERIFY2(named, control->metaObject()->className());
        }
        // The test by class name also accepts derived classes, so a subclass of QTableView counts
        // as one.
        const auto has = [&](const char *kind) {
            return std::any_of(reached.begin(), reached.end(), [&](QWidget *w) { return w->inherits(kind); });
        };
        QStringList kinds;
        for (QWidget *control : reached)
            kinds << control->metaObject()->className();
        // This also catches a start widget that keeps Tab to itself: the walk then ends at once
        // with a single widget. The message lists what was reached.
        QVERIFY2(has("QTableView") && has("QPushButton") && has("QTabBar"), qPrintable(kinds.join(", ")));
        if (tab == 1)
            QVERIFY(has("QComboBox") && has("QRadioButton"));
    }
}

void StepsWindowTest::mnemonicsAreUniqueInEachTab_data()
{
    QTest::addColumn<InterfaceLanguage>("language");
    for (const InterfaceLanguage &language : InterfaceLanguage::All())
        QTest::newRow(language.row().code) << language;
}

void StepsWindowTest::mnemonicsAreUniqueInEachTab()
{
    // Alt and a letter must reach one control only: the tabs, the buttons
    // and what stands in the tab in front.
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    StepsWindow *steps = openSteps();
    QVERIFY(steps);
    auto *tabs = steps->findChild<QTabWidget *>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QStringList texts;
        // The captions of both tabs stay in view whichever is in front, so their letters count in
        // each round.
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        for (QWidget *widget : steps->findChildren<QWidget *>()) {
            // This leaves out the page behind. Its controls may share a letter with those in
            // front, as they are never shown together.
            if (!widget->isVisibleTo(steps))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                texts << label->text();
        }
        QStringList letters;
        for (const QString &text : texts) {
            const qsizetype at = text.indexOf('&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.mid(at + 1, 1).toLower();
        }
        // With no letters at all the comparison below would pass; at least four must have been
        // found.
        QVERIFY2(letters.size() >= 4, qPrintable(texts.join(", ")));
        // A set holds a repeated letter once: c, s, c, p makes a set of 3 against a list of 4, and
        // the test fails.
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }
}

VELKARIS_GUI_TEST_MAIN(StepsWindowTest)
#include "tst_stepswindow.moc"
