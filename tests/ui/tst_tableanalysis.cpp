// "Анализ таблицы": opened once from the main window by its key and its
// menu item, fed by a file, by the clipboard and by the shipped example,
// its choices, the entries with the flagged ones marked, the plots and
// their cursor, the copy, the saves and a failed one, and every control
// named for a screen reader with mnemonics that differ.

#include "tests/support/equationtables.h"
#include "tests/support/mainwindow.h"

#include "core/model/numbers/sexagesimal.h"
#include "core/report/tablefitreport.h"
#include "i18n/interfacelanguage.h"
#include "ui/programlook.h"
#include "ui/tableanalysiswindow.h"
#include "ui/tablefitplot.h"

#include <QCheckBox>
#include <QPushButton>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace velkaris;

namespace {

// Looks the child up through the whole widget tree by object name and type. A missing name or one
// of another type ends in qFatal, which stops the whole run and not just the test, so callers use
// the result without a null check.
template <typename T = QWidget>
T *Field(QWidget *window, const char *name)
{
    auto *field = window->findChild<T *>(name);
    if (!field)
        qFatal("no field called %s", name);
    return field;
}

// A label that is hidden, or that sits on a tab not in front, counts as empty. Comparing with
// QString() therefore proves only that the user sees no text, not that the label's own text was
// cleared.
QString Shown(QWidget *window, const char *name)
{
    auto *label = Field<QLabel>(window, name);
    return label->isVisibleTo(window) ? label->text() : QString();
}

// A row of the entries as the view shows it, its cells joined by " | ".
QString Row(QWidget *window, int row)
{
    // The columns are counted at each call because a claimed e adds two of them. The last cell is
    // the mark, so the row of an unflagged entry ends in " | " with nothing after it.
    const QAbstractItemModel *model = Field<QTableView>(window, "Entries")->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells.join(" | ");
}

// The rows that the view draws apart.
QList<int> MarkedRows(QWidget *window)
{
    // A row counts as marked when its first cell has a background of its own; an ordinary row
    // gives an invalid QVariant for that role.
    const QAbstractItemModel *model = Field<QTableView>(window, "Entries")->model();
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::BackgroundRole).isValid())
            rows << row;
    }
    return rows;
}

// Running the pending events lets the new page take its size before a test asks a plot for points
// or sends it the pointer.
void ShowTab(QWidget *window, int tab)
{
    Field<QTabWidget>(window, "AnalysisTabs")->setCurrentIndex(tab);
    QApplication::processEvents();
}

// Types the text into a field as the user does, and leaves it with Return.
void Type(QWidget *window, const char *name, const QString &text)
{
    // Selecting the old text first makes the typed characters replace it; without this "120" would
    // be added to the "60" already there.
    auto *field = Field<QLineEdit>(window, name);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The text with % for the decimal separator of the locale in use.
QString Decimal(QString text)
{
    // In ru_RU "0%54" becomes "0,54". Each % is replaced, so an expected text cannot hold a real
    // percent sign. The separator is read at the moment of the call, so the default locale has to
    // be set before.
    return text.replace(u'%', QLocale().decimalPoint());
}

const QString kMaimonides = QStringLiteral(VELKARIS_DATA_FOLDER "/maimonides-sun-equation.tsv");

} // namespace

// The main window is made anew for each test and each data row by init() and closed by cleanup(),
// so a test starts without an analysis window and opens one through openAnalysis().
class TableAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnceByTheKeyAndTheMenu();
    void fedByAFile_data() { AddLocaleRows(); }
    void fedByAFile();
    void fedByThePasteWithTheMiscopiedMarked();
    void theExampleAndTheDishasSample();
    void aTableThatDoesNotReadChangesNothing();
    void choicesRefit();
    void plotsAndTheirCursor();
    void copiesTheRows();
    void savesTsvHtmlPdfAndPng();
    void failedSaveSaysSo();
    void followsTheUsersFont();
    void everyControlHasANameAndMnemonicsDiffer_data();
    void everyControlHasANameAndMnemonicsDiffer();

private:
    // Gives null when the window does not come up, so each test checks the result before using it.
    // The test does not own the window.
    TableAnalysisWindow *openAnalysis();
    // Turns null by itself once the main window is destroyed, which lets a test check that it
    // outlived the analysis window.
    QPointer<Form1> form_;
};

// The texts expected below are in Russian, so the language is installed before the first window is
// built.
void TableAnalysisTest::initTestCase()
{
    ApplyProgramLook();
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
}

// Waiting for the window to be active matters because the tests go on to send it keys. Tests that
// set no locale of their own expect the decimal comma of ru_RU, as in "59,90".
void TableAnalysisTest::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
}

// QTest calls this after a failed test too. The language is put back here and not at the end of
// the English row, since a failing QVERIFY returns from the test at once.
void TableAnalysisTest::cleanup()
{
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    CloseMainWindow(form_);
}

TableAnalysisWindow *TableAnalysisTest::openAnalysis()
{
    // On a second call the analysis window may be the active one, so the main window is brought
    // back to the front before it gets the key.
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_))
        return nullptr;
    // The key goes to a control inside the main window, so F4 has to work while the focus is in a
    // field.
    QTest::keyClick(Control(form_, "Text5"), Qt::Key_F4);
    auto *window = TopLevelWindow<TableAnalysisWindow>("TableAnalysisWindow");
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void TableAnalysisTest::opensOnceByTheKeyAndTheMenu()
{
    QVERIFY(!TopLevelWindow("TableAnalysisWindow")); // made on first use
    QPointer<TableAnalysisWindow> window = openAnalysis();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Анализ таблицы"));
    // Having no parent and not being modal, the window stands on its own and leaves the main
    // window usable beside it.
    QVERIFY(!window->parentWidget() && !window->isModal());
    // F4 with the window already open has to give the very same object, not a second one that
    // looks alike.
    QCOMPARE(openAnalysis(), window.data());
    // Nothing to save or copy before a table.
    for (const char *name : {"CopyTable", "SaveTable", "SavePlot"})
        QVERIFY(!Field(window, name)->isEnabled());

    // The menu's item, by its mnemonic, gives the same window.
    QWidget *button = Control(form_, "Command18");
    // The event is made as the keyboard's menu key would make it, with the position given twice:
    // within the button and on the screen. sendEvent returns only when the handler has finished,
    // so the menu has to be shown without blocking for the check after it to be reached.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    auto *menu = form_->findChild<QMenu *>("WindowMenu");
    QVERIFY(menu && menu->isVisible());
    QAction *item = nullptr;
    // The item is found by its object name, so its text and shortcut can be checked separately
    // afterwards.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == "TableAnalysis")
            item = action;
    }
    QVERIFY(item);
    QCOMPARE(item->text(), QString("&Анализ таблицы…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F4));
    // A Cyrillic letter does not fit the char that keyClick takes, so the event is sent with the
    // letter as its text and no key code. The lower-case "а" has to match the mnemonic of "&Анализ
    // таблицы…".
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_unknown, "а", Qt::NoModifier);
    QTRY_VERIFY(!menu->isVisible());
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Counts the top-level windows by name, hidden ones included, so a second window that was made
    // but never shown would be caught as well.
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return w->objectName() == "TableAnalysisWindow"; }),
             1);

    // It fits the screen's free area, and Esc closes it.
    const QSize screen = window->screen()->availableGeometry().size();
    // The frame is measured, with its title bar and borders, and not the contents alone. On
    // failure the message also gives the smallest size the layout allows, which tells a bad
    // initial size from contents that cannot shrink enough.
    QVERIFY2(window->frameGeometry().width() <= screen.width() && window->frameGeometry().height() <= screen.height(),
             qPrintable(QString("%1x%2 (at least %3x%4) on %5x%6").arg(window->frameGeometry().width()).arg(window->frameGeometry().height())
                            .arg(window->minimumSizeHint().width()).arg(window->minimumSizeHint().height())
                            .arg(screen.width()).arg(screen.height())));
    // focusWidget() belongs to the whole application, so without this Esc could go to the main
    // window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The pointer turns null only when the window is destroyed, so merely hiding it would not
    // pass. The destruction may wait for the event loop, hence the repeated check. The main window
    // must survive it.
    QTRY_VERIFY(!window);
    QVERIFY(form_);
}

// Maimonides's table from its file: the independent fit's figures, in the
// locale's numbers.
void TableAnalysisTest::fedByAFile()
{
    QFETCH(QString, locale);
    // Set before the window is opened, so that it and Decimal() take their separator from the same
    // locale.
    QLocale::setDefault(QLocale(locale));
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->openFile(kMaimonides));
    QCOMPARE(Shown(window, "SourceLine"),
             QDir::toNativeSeparators(kMaimonides) + ": записей 17, пропущено 0, разрядов в записях 1");
    // The notation is the decimal value in base 60: 2.0795571 is 2, then 0.0795571 × 60 = 4.773,
    // then 0.773 × 60 = 46.4, hence 2;4,46. The figures also hang together: the arcsine of
    // 2.0795571 / 60 is 1.98623°, and the argument of the greatest equation is 90° more. No entry
    // is flagged, as the largest residue, 0.54, is below 1.5.
    QCOMPARE(Shown(window, "FitSummary").split('\n'),
             (QStringList{Decimal("e = 2;4,46 частей радиуса 60 (2%07955709906 ± 0%00188917826); по всем записям, "
                                  "до исключения отмеченных: 2;4,46."),
                          Decimal("Наибольшее уравнение 1;59,10 (1%98622855079°) при аргументе 91;59,10 "
                                  "(91%98622855079°)."),
                          Decimal("Остатки в единицах последнего знака (0;1°): среднеквадратичный 0%32, наибольший 0%54."),
                          "Ни одна запись не отмечена: все остатки не больше 1,5 ед."}));
    QCOMPARE(Shown(window, "FitWarnings"), QString());
    QCOMPARE(Field<QTableView>(window, "Entries")->model()->rowCount(), 17);
    // The residue is taken before the recomputed value is rounded for display. An entry of 40
    // minutes with a residue of 0.54 means a computed 39.46, shown as 0;39, though the two cells
    // seem to differ by a whole unit.
    QCOMPARE(Row(window, 1), Decimal("20 | 0;40 | 0;39 | 0%54 | "));
    QCOMPARE(Row(window, 16), Decimal("170 | 0;21 | 0;21 | -0%42 | "));
    QVERIFY(MarkedRows(window).isEmpty());
    for (const char *name : {"CopyTable", "SaveTable", "SavePlot"})
        QVERIFY(Field(window, name)->isEnabled());
}

// A spreadsheet's cells on the clipboard, pasted by Ctrl+V: the three
// miscopied entries flagged, marked in the table and in red on the plot.
void TableAnalysisTest::fedByThePasteWithTheMiscopiedMarked()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    // The clipboard is filled before the window is activated and the key pressed, since the paste
    // reads what is there at that moment.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(TableLines(MiscopiedTable(), 1)));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    Field(window, "Entries")->setFocus();
    // The key goes to the view of the entries, so Ctrl+V must work with the focus in the table.
    // The checks after it follow without waiting: reading and fitting have to be done by the time
    // the key is handled.
    QTest::keyClick(Field(window, "Entries"), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(window->report());
    QVERIFY(Shown(window, "SourceLine").startsWith("буфер обмена: записей 45"));
    QVERIFY2(Shown(window, "FitSummary").contains("при аргументах 30, 120, 162."), qPrintable(Shown(window, "FitSummary")));
    QVERIFY(Shown(window, "FitSummary").startsWith("e = 2;29,58 частей"));
    // The flagged entries are left out of the final fit, so the summary gives both values: 2;29,15
    // with them and 2;29,58 without.
    QVERIFY(Shown(window, "FitSummary").contains("до исключения отмеченных: 2;29,15."));
    // Arguments go by 6 up to 90 and by 3 after it. Row 4 is 6 × 5 = 30; row 14 is 90, so row 24
    // is 90 + 10 × 3 = 120 and row 38 is 90 + 24 × 3 = 162.
    QCOMPARE(MarkedRows(window), (QList<int>{4, 24, 38}));
    // A miscopied degree shifts an entry by 60 units of the last place: 2;9 for 1;9 leaves +59.90,
    // and 1;7 for 2;7 in the next check leaves -59.61. The sign is that of entry minus computed
    // value.
    QCOMPARE(Row(window, 4), QString("30 | 2;9 | 1;9 | 59,90 | отмечена"));
    QCOMPARE(Row(window, 24), QString("120 | 1;7 | 2;7 | -59,61 | отмечена"));
}

void TableAnalysisTest::theExampleAndTheDishasSample()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    // Pressing the button checks its connection too, which a direct call of showExample() would
    // pass by.
    QTest::mouseClick(Field<QPushButton>(window, "Example"), Qt::LeftButton);
    QCOMPARE(Shown(window, "SourceLine"),
             QString("пример: Маймонид, «Мишне Тора», Законы освящения месяца 13:4: записей 17, пропущено 0, разрядов в записях 1"));
    QVERIFY(Shown(window, "FitSummary").startsWith("e = 2;4,46 частей"));
    // The shipped example is the file of the sources.
    QFile example(":/data/maimonides-sun-equation.tsv"), file(kMaimonides);
    QVERIFY(example.open(QIODevice::ReadOnly) && file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change to the data file that does not reach the program's
    // resources fails here.
    QCOMPARE(example.readAll(), file.readAll());

    QVERIFY(window->openFile(VELKARIS_DATA_FOLDER "/dishas-table-content-180.json"));
    QVERIFY(Shown(window, "FitSummary").contains("при аргументах 14, 15, 16, 17, 18, 19."));
    // The two warnings are separate lines. The first comes from the span of the arguments, 19 - 1
    // = 18 degrees; the second from residues that stay above 1.5 units even with 6 of the 19
    // entries left out.
    QCOMPARE(Shown(window, "FitWarnings").split('\n'),
             (QStringList{"Аргументы охватывают лишь 18°, меньше 90°: e определён плохо.",
                          "Остатки больше 1,5 ед. остаются и при 6 исключённых записях из 19: таблица не следует "
                          "модели ни при каком e или не на всём своём протяжении."}));
    // With two places the unit is the second one. The entry is -130 such units and the residue
    // -0.60, so the computed value is -129.40, shown rounded as -0;2,9.
    QCOMPARE(Row(window, 0), QString("1 | -0;2,10 | -0;2,9 | -0,60 | "));
}

// A table that cannot be read says why and leaves the one shown.
void TableAnalysisTest::aTableThatDoesNotReadChangesNothing()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->openFile(kMaimonides));
    const QString summary = Shown(window, "FitSummary");
    // The first line is good and the second is not, so a reader that kept what it had read so far
    // would be noticed. The reason counts lines from 1.
    QGuiApplication::clipboard()->setText("10\t0;20\n20\tabc\n");
    QVERIFY(!window->pasteTable());
    QCOMPARE(Shown(window, "ReadFailure"), QString("буфер обмена: строка 2: запись \"abc\" — не число"));
    QCOMPARE(Shown(window, "FitSummary"), summary);
    QVERIFY(!window->openFile("no such table.tsv"));
    // Only the start is compared, because the system's own reason follows the colon.
    QVERIFY(Shown(window, "ReadFailure").startsWith("Не удалось открыть файл «no such table.tsv»: "));
    QCOMPARE(Shown(window, "FitSummary"), summary);
    // A table that reads but cannot be fitted says why and shows no fit.
    QGuiApplication::clipboard()->setText("10\t0;20\n");
    // Success here means that the text was read as a table. The fit is a separate step, and when
    // it fails report() is null, so code that uses the report must not rely on this result alone.
    QVERIFY(window->pasteTable());
    QVERIFY(!window->report());
    QCOMPARE(Shown(window, "FitWarnings"), QString("для подбора e нужно не меньше 2 записей, а в таблице 1"));
    QCOMPARE(Shown(window, "FitSummary"), QString());
    QVERIFY(!Field(window, "SaveTable")->isEnabled());
    // The next good one clears the reason.
    QVERIFY(window->openFile(kMaimonides));
    QCOMPARE(Shown(window, "ReadFailure"), QString());
}

void TableAnalysisTest::choicesRefit()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->openFile(kMaimonides));
    // The report is looked at straight after the clicks, with no wait, so a choice has to refit
    // before its handler returns.
    QTest::mouseClick(Field<QCheckBox>(window, "FitArgument"), Qt::LeftButton);
    QTest::mouseClick(Field<QCheckBox>(window, "FitEntries"), Qt::LeftButton);
    QVERIFY(window->report()->choice.fitArgument && window->report()->choice.fitEntries);
    QVERIFY(Shown(window, "FitSummary").contains("Смещение аргумента d = "));
    QVERIFY(Shown(window, "FitSummary").contains("Смещение значений c = "));
    Field<QComboBox>(window, "FormChoice")->setCurrentIndex(1);
    QCOMPARE(window->report()->choice.form, EquationForm::Sine);
    // The index is not the number of places: index 3 means two places, and index 0 takes the
    // number from the text, which gives 1 for entries such as 0;20.
    Field<QComboBox>(window, "EntryPlaces")->setCurrentIndex(3); // 2
    QVERIFY(Shown(window, "SourceLine").endsWith("разрядов в записях 2"));
    QCOMPARE(window->report()->table.places, 2);
    Field<QComboBox>(window, "EntryPlaces")->setCurrentIndex(0); // by the text
    QCOMPARE(window->report()->table.places, 1);

    // A radius that is no number says why and changes nothing; a good one refits.
    Type(window, "Radius", "sixty");
    // The refused text stays out of the report, which keeps the radius of the last good choice,
    // 60.
    QCOMPARE(Shown(window, "ChoiceWhy"), QString("Радиус — не число."));
    QCOMPARE(window->report()->choice.radius, 60.0);
    Type(window, "Radius", "120");
    QCOMPARE(Shown(window, "ChoiceWhy"), QString());
    QCOMPARE(window->report()->choice.radius, 120.0);
    // Back to 60, because the claimed e and the residues expected further down belong to that
    // radius.
    Type(window, "Radius", "60");

    // A claimed e, in the notation, beside the fitted one.
    Field<QComboBox>(window, "FormChoice")->setCurrentIndex(0);
    // A second click clears each box, so e alone is fitted again and the row checked below has the
    // same figures as in the plain fit.
    for (const char *name : {"FitArgument", "FitEntries"})
        QTest::mouseClick(Field<QCheckBox>(window, name), Qt::LeftButton);
    Type(window, "Claimed", "2;4,45");
    // Values inside std::optional are compared exactly, without the tolerance QCOMPARE has for
    // plain doubles, so the expected one is built by JoinPlaces: 2 + 4/60 + 45/3600 = 2.0791666…
    QCOMPARE(window->report()->claimed, std::optional<double>(JoinPlaces(2, 4, 45)));
    QVERIFY(Shown(window, "FitSummary").contains("Заявленный e = 2;4,45 (2,07916666666): среднеквадратичный остаток 0,32 ед."));
    // The value by the claimed e and its residue come between the fitted pair and the mark, so the
    // row has seven cells instead of five.
    QCOMPARE(Row(window, 1), QString("20 | 0;40 | 0;39 | 0,54 | 0;39 | 0,54 | "));
    // 61 is above the radius of 60. The refusal must not drop the earlier claim, which the report
    // still holds.
    Type(window, "Claimed", "61");
    QCOMPARE(Shown(window, "ChoiceWhy"), QString("Заявленный e должен быть от 0 до радиуса."));
    QVERIFY(window->report()->claimed);
}

void TableAnalysisTest::plotsAndTheirCursor()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(TableLines(MiscopiedTable(), 1)));
    QVERIFY(window->pasteTable());
    auto *residues = Field<TableFitPlot>(window, "ResiduePlot");
    auto *curve = Field<TableFitPlot>(window, "CurvePlot");
    QVERIFY(!Field(window, "CursorLine")->isVisibleTo(window)); // not under the entries
    ShowTab(window, 1);
    QCOMPARE(residues->entryCount(), 45);
    residues->setFocus();
    // PageDown and six steps to the left have to end at entry 4, the flagged 30. With one entry to
    // a step, PageDown must have stopped at entry 10.
    QTest::keyClick(residues, Qt::Key_PageDown);
    QTest::keyClick(residues, Qt::Key_Left);
    QTest::keyClick(residues, Qt::Key_Left);
    QTest::keyClick(residues, Qt::Key_Left);
    QTest::keyClick(residues, Qt::Key_Left);
    QTest::keyClick(residues, Qt::Key_Left);
    QTest::keyClick(residues, Qt::Key_Left);
    QCOMPARE(residues->cursorEntry(), 4);
    const QString at30 = QString("Аргумент 30: запись 2;9, по подобранному e 1;9, остаток 59,90 ед., отмечена");
    // The same sentence is expected in three places: from the plot, in the line below it, and as
    // the plot's accessible description, through which a screen reader can follow the cursor.
    QCOMPARE(residues->cursorText(), at30);
    QCOMPARE(Shown(window, "CursorLine"), at30);
    QCOMPARE(residues->accessibleDescription(), at30);
    QTest::keyClick(residues, Qt::Key_End);
    QCOMPARE(residues->cursorEntry(), 44);
    QTest::keyClick(residues, Qt::Key_Home);
    QCOMPARE(residues->cursorEntry(), 0);
    // A bar goes up for a positive residue, down for a negative one; the
    // miscopied ones are cut at the panel's edges, the others are not.
    const double zero = residues->pointOf(23).y(); // 117: a residue of 0,00
    // Widget coordinates grow downwards, so a smaller y is higher on the plot: a positive residue
    // lies below zero in number and above it on the screen.
    QVERIFY(residues->pointOf(2).y() < zero);   // 18: 0,43
    QVERIFY(residues->pointOf(3).y() > zero);   // 24: -0,11
    QVERIFY(residues->pointOf(4).y() < residues->pointOf(2).y());
    QVERIFY(residues->pointOf(24).y() > residues->pointOf(3).y());
    // Residues near 60 units would run far off a scale that shows the rest, which are under a unit
    // or so. Their points must still fall inside the widget, where they can be seen and pointed
    // at.
    for (int cut : {4, 24, 38})
        QVERIFY(residues->rect().contains(residues->pointOf(cut).toPoint()));
    // By the pointer, the nearest entry.
    QTest::mouseMove(residues, residues->pointOf(10).toPoint());
    QCOMPARE(residues->cursorEntry(), 10);

    ShowTab(window, 2);
    QCOMPARE(curve->entryCount(), 45);
    // Entry 14 is the argument 90, near the top of the curve, and entry 0 is 6, near its start.
    QVERIFY(curve->pointOf(14).y() < curve->pointOf(0).y()); // 90 degrees above 6
    QVERIFY(curve->pointOf(0).x() < curve->pointOf(44).x());
    // The line is shared by the plots and has to follow the one in front, not keep the text of the
    // residues.
    QCOMPARE(Shown(window, "CursorLine"), curve->cursorText());
    ShowTab(window, 0);
    QVERIFY(!Field(window, "CursorLine")->isVisibleTo(window));
}

void TableAnalysisTest::copiesTheRows()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->openFile(kMaimonides));
    auto *view = Field<QTableView>(window, "Entries");
    view->setFocus();
    // Emptied first, so that text left by an earlier paste cannot stand in for a copy that did not
    // happen.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The copied text ends in a line break, which would otherwise give an empty last line. The tab
    // at the end of a row stays: it stands before the empty mark.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 17);
    QCOMPARE(lines[0], QString("Аргумент\tЗапись\tПо подобранному e\tОстаток, ед.\tОтметка"));
    QCOMPARE(lines[1], QString("10\t0;20\t0;20\t-0,01\t"));
    view->clearSelection();
    view->selectRow(1);
    QTest::mouseClick(Field<QPushButton>(window, "CopyTable"), Qt::LeftButton);
    // With one row selected the header still comes first. Row 1 of the view is lines[2], because
    // lines[0] is the header.
    QCOMPARE(QGuiApplication::clipboard()->text(), lines[0] + "\n" + lines[2] + "\n");
}

void TableAnalysisTest::savesTsvHtmlPdfAndPng()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->openFile(kMaimonides));
    QTemporaryDir dir;
    // Only the path is passed, so its ending decides between TSV, HTML and PDF.
    QVERIFY(window->saveTo(dir.filePath("fit.tsv")));
    QFile tsv(dir.filePath("fit.tsv"));
    QVERIFY(tsv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(tsv.readAll());
    QCOMPARE(text, TableFitAsTsv(*window->report(), true)); // what velkaris-calc --notation fit-table prints
    QVERIFY(text.startsWith("entries\t17\n"));
    QVERIFY(text.contains("\ne_notation\t2;4,46\n"));

    QVERIFY(window->saveTo(dir.filePath("fit.html")));
    QFile html(dir.filePath("fit.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // The page must hold the course of the fit as well as its result: the starting value, 2.0765,
    // and the iterations that lead from it to 2.0796.
    for (const QString &part : {QString("<h1>Анализ таблицы уравнения</h1>"), QString("Итерация 1: e = "),
                                QString("Начало: e = 2,07652705335")})
        QVERIFY2(page.contains(part), qPrintable(part));
    QVERIFY(window->saveTo(dir.filePath("fit.pdf")));
    QFile pdf(dir.filePath("fit.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");

    // The plot in front, or the residues' from the entries.
    for (int tab : {0, 2}) {
        ShowTab(window, tab);
        const QString path = dir.filePath(QString("plot%1.png").arg(tab));
        QVERIFY(window->savePlotTo(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // QImage takes images of different pixel formats as unequal, so the picture read back and
        // the one drawn anew are both brought to RGB32 before they are compared.
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        auto *plot = Field<TableFitPlot>(window, tab == 0 ? "ResiduePlot" : "CurvePlot");
        QCOMPARE(image, plot->picture().toImage().convertToFormat(QImage::Format_RGB32));
        // Two empty images would compare as equal; the least size rules that out.
        QVERIFY(image.width() > 200 && image.height() > 100);
    }
}

void TableAnalysisTest::failedSaveSaysSo()
{
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->showExample());
    QTemporaryDir dir;
    for (const QString &name : {QString("fit.tsv"), QString("fit.html"), QString("plot.png")}) {
        const QString path = dir.filePath("no such folder/" + name);
        // Made before the save, because an open message box would hold the test inside the call. A
        // new one for each name keeps the count at exactly one message per failure.
        MessageBoxCloser closer;
        QVERIFY(!(name.endsWith(".png") ? window->savePlotTo(path) : window->saveTo(path)));
        QCOMPARE(closer.seen().size(), 1);
        QCOMPARE(closer.seen()[0].title, QString("Анализ таблицы"));
        // The folder does not exist, so the system's error is ENOENT. Its text is taken from Qt,
        // since the wording depends on the system.
        QCOMPARE(closer.seen()[0].text,
                 "Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + qt_error_string(ENOENT));
    }
}

void TableAnalysisTest::followsTheUsersFont()
{
    const QFont before = QApplication::font();
    QFont users = before;
    users.setPointSizeF(15);
    // Changed before the window is opened, so the window is built with the larger font. The plot
    // is checked apart because it draws its own text and is on a tab not yet shown.
    QApplication::setFont(users);
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QCOMPARE(window->font().pointSizeF(), 15.0);
    QCOMPARE(Field(window, "ResiduePlot")->font().pointSizeF(), 15.0);
    QApplication::setFont(before);
}

void TableAnalysisTest::everyControlHasANameAndMnemonicsDiffer_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

// In each tab, the mnemonics of what is shown differ; every control that
// takes the focus has a name for a screen reader.
void TableAnalysisTest::everyControlHasANameAndMnemonicsDiffer()
{
    QFETCH(bool, english);
    // Installed before the window is opened, so that its texts are made in the language under
    // test; cleanup() returns to Russian.
    InstallInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Russian);
    TableAnalysisWindow *window = openAnalysis();
    QVERIFY(window);
    QVERIFY(window->showExample());
    auto *tabs = Field<QTabWidget>(window, "AnalysisTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        ShowTab(window, tab);
        // Gathered anew for each tab, since controls on different tabs may share a letter. The tab
        // titles go in each time because they stay on screen whichever page is in front.
        QStringList texts;
        for (int t = 0; t < tabs->count(); ++t)
            texts << tabs->tabText(t);
        int named = 0;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            // Only a label with a buddy counts, as without one its mnemonic moves the focus
            // nowhere.
            if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            // Leaves out the inner parts of combo boxes and scroll areas, and the tab bar, which
            // belong to a larger control. parentWidget() is not null here, since findChildren
            // gives descendants only and never the window itself.
            const bool inner = widget->parentWidget()->inherits("QComboBox") || qobject_cast<QTabBar *>(widget)
                               || widget->parentWidget()->inherits("QAbstractScrollArea");
            // A button may go without an accessible name, as Qt gives a screen reader its text
            // instead.
            if ((widget->focusPolicy() & Qt::TabFocus) && !inner) {
                QVERIFY2(!widget->accessibleName().isEmpty() || qobject_cast<QAbstractButton *>(widget),
                         qPrintable(widget->metaObject()->className() + QString(" ") + widget->objectName()));
                ++named;
            }
        }
        // Guards against a loop that found next to nothing and so passed without checking.
        QVERIFY(named >= 10);
        QStringList letters;
        for (const QString &text : texts) {
            // Takes the letter after the first &, in lower case: "&Анализ" gives "а". Case is
            // dropped because Alt with the letter does not tell the two apart.
            const int at = text.indexOf('&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.mid(at + 1, 1).toLower();
        }
        // A letter used twice makes the list without duplicates shorter; the message then prints
        // all the letters of that tab.
        QStringList unique = letters;
        unique.removeDuplicates();
        QVERIFY2(unique.size() == letters.size(), qPrintable(QString("tab %1: %2").arg(tab).arg(letters.join(' '))));
        QVERIFY(letters.size() >= 14);
    }
    QCOMPARE(Field(window, "ResiduePlot")->accessibleName(),
             english ? QString("Plot of the residues by argument") : QString("График остатков по аргументу"));
}

// The test class is declared in a .cpp file with Q_OBJECT, so the code that moc makes for it is
// included here, after the class it describes.
VELKARIS_GUI_TEST_MAIN(TableAnalysisTest)
#include "tst_tableanalysis.moc"
