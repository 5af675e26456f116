// "Солнце на дату": opened once from the main window, its instant in three
// forms kept in step, the models beside the modern Sun, Ptolemy's steps,
// and the plot of the models less the modern Sun across the years.

#include "tests/support/controlnames.h"
#include "tests/support/windowinsides.h"
#include "tests/support/mainwindow.h"

#include "core/model/time/egyptiancalendar.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/model/sun/sundrift.h"
#include "core/model/time/calendar.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/report/theoryreport.h"
#include "core/text/numbertext.h"
#include "i18n/interfacelanguage.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/steptablemodel.h"
#include "ui/sunplot.h"
#include "ui/sunwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>

using namespace velkaris;

// The figures of Ptolemy's autumn equinox of 132 are the Almagest's (III.1)
// and Toomer's reduction of them; the Julian Day is computed apart from the
// program from the era's epoch, JD 1448638, and the longitude of Alexandria.

namespace {

// Looks through all descendants by object name, and a child of another type than T counts as
// missing. qFatal ends the whole test program, not just the running test, so callers use the
// result without checking it for null.
template <typename T = QWidget>
T *Field(QWidget *window, const char *name)
{
    auto *field = window->findChild<T *>(name);
    if (!field)
        qFatal("no field called %s", name);
    return field;
}

// The civil form as one line: "132-09-25 12:00:20 (юлианский)".
QString CivilLine(QWidget *sun)
{
    // Month and day are padded to two digits, the year is not, so year 132 stays "132". The time
    // stops at whole seconds: a difference below one second does not show here and has to be
    // tested through julianDay().
    return QString("%1-%2-%3 %4 %5")
        .arg(Field<QSpinBox>(sun, "CivilYear")->value())
        .arg(Field<QSpinBox>(sun, "CivilMonth")->value(), 2, 10, QChar('0'))
        .arg(Field<QSpinBox>(sun, "CivilDay")->value(), 2, 10, QChar('0'))
        .arg(Field<QTimeEdit>(sun, "CivilTime")->time().toString("HH:mm:ss"),
             Field<QLabel>(sun, "CivilCalendarInUse")->text());
}

// The Egyptian form as one line: "0 880 2 7 2" (era, year, month, day, hours).
QString EgyptianLine(QWidget *sun)
{
    // Era and month are combo box indices counted from 0, year and day are the numbers shown.
    // Athyr, the third month, is therefore 2, and the epagomenal days are 12. The hours are
    // written to six significant digits, as in 1.9944.
    return QString("%1 %2 %3 %4 %5")
        .arg(Field<QComboBox>(sun, "EgyptianEra")->currentIndex())
        .arg(Field<QSpinBox>(sun, "EgyptianYear")->value())
        .arg(Field<QComboBox>(sun, "EgyptianMonth")->currentIndex())
        .arg(Field<QSpinBox>(sun, "EgyptianDay")->value())
        .arg(Field<QDoubleSpinBox>(sun, "EgyptianHours")->value());
}

// Expects the month as an index from 0 and the hours as hours after noon. Era index 0 is
// Nabonassar. The fields are set one at a time, as a user would, so the window may see the dates
// in between. A field that already holds its value sends no change signal.
void SetEgyptian(QWidget *sun, int year, int month, int day, double hours)
{
    Field<QComboBox>(sun, "EgyptianEra")->setCurrentIndex(0);
    Field<QSpinBox>(sun, "EgyptianYear")->setValue(year);
    Field<QComboBox>(sun, "EgyptianMonth")->setCurrentIndex(month);
    Field<QSpinBox>(sun, "EgyptianDay")->setValue(day);
    Field<QDoubleSpinBox>(sun, "EgyptianHours")->setValue(hours);
}

// Types the text over the Julian Day's, as the user does, and enters it.
void TypeJulianDay(QWidget *sun, const QString &text)
{
    auto *field = Field<QLineEdit>(sun, "JulianDay");
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A value of the longitudes: the row of the quantity's key, `column` of
// the values (two for each theory, its degrees and its notation).
QString Cell(QWidget *sun, const QString &quantity, int column)
{
    auto *view = Field<QTableView>(sun, "Longitudes");
    const StepTable &table = static_cast<StepTableModel *>(view->model())->table();
    for (const QStringList &row : table.rows) {
        if (row[0] == quantity)
            return column + 2 < row.size() ? row[column + 2] : QString("<none>");
    }
    return QString("<no %1>").arg(quantity);
}

// The machine names of the longitudes' columns of values.
QStringList ValueKeys(QWidget *sun)
{
    auto *view = Field<QTableView>(sun, "Longitudes");
    return static_cast<StepTableModel *>(view->model())->table().columns.mid(2);
}

QListWidgetItem *TheoryRow(QWidget *sun, const QString &key)
{
    auto *list = Field<QListWidget>(sun, "Theories");
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == key)
            return list->item(row);
    }
    return nullptr;
}

bool IsChecked(QWidget *sun, const QString &key)
{
    const QListWidgetItem *row = TheoryRow(sun, key);
    return row && row->checkState() == Qt::Checked;
}

bool IsOffered(QWidget *sun, const QString &key)
{
    const QListWidgetItem *row = TheoryRow(sun, key);
    return row && (row->flags() & Qt::ItemIsEnabled);
}

// Checks or unchecks the theory as the user does: its row current, Space.
void CheckTheory(QWidget *sun, const QString &key, bool checked)
{
    auto *list = Field<QListWidget>(sun, "Theories");
    QListWidgetItem *row = TheoryRow(sun, key);
    QVERIFY2(row && (row->flags() & Qt::ItemIsEnabled), qPrintable(key));
    list->setCurrentItem(row);
    if (IsChecked(sun, key) != checked)
        QTest::keyClick(list->viewport(), Qt::Key_Space);
    QCOMPARE(IsChecked(sun, key), checked);
}

// How many values the longitudes show: two for each model.
int ValueColumns(QWidget *sun)
{
    return Field<QTableView>(sun, "Longitudes")->model()->columnCount() - 1;
}

// A reason counts only while its label can be seen. A label that is hidden, or that sits on a
// hidden page, reads as an empty string, which the tests take as "no complaint".
QString WhyOf(QWidget *sun, const char *name)
{
    auto *label = Field<QLabel>(sun, name);
    return label->isVisible() ? label->text() : QString();
}

SunPlot *PlotOf(QWidget *sun)
{
    return Field<SunPlot>(sun, "SunPlot");
}

// Finds the page by the plot inside it, not by a fixed index, so the order of the tabs may change
// without breaking the tests.
void ShowPlot(QWidget *sun)
{
    auto *tabs = Field<QTabWidget>(sun, "SunTabs");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(PlotOf(sun)))
            tabs->setCurrentIndex(i);
    }
}

// Ptolemy's tables typed as a theory file, under the key "ptolemy_file".
const QString kPtolemysFile = VELKARIS_DATA_FOLDER "/ptolemy.theory";

// A longitude to seconds of arc, as the window writes the notation.
QString ToSeconds(double degrees)
{
    return QString::fromStdString(FixedText(FixedFromDouble(degrees, 2, Rounding::Nearest)));
}

// The keys of the steps shown, in order.
QStringList StepKeys(QWidget *sun)
{
    QStringList keys;
    const StepTable &table = static_cast<StepTableModel *>(Field<QTableView>(sun, "SunSteps")->model())->table();
    for (const QStringList &row : table.rows)
        keys << row[0];
    return keys;
}

QString StepValue(QWidget *sun, const QString &key)
{
    const StepTable &table = static_cast<StepTableModel *>(Field<QTableView>(sun, "SunSteps")->model())->table();
    for (const QStringList &row : table.rows) {
        if (row[0] == key)
            return row[2];
    }
    return QString("<no %1>").arg(key);
}

void ChooseSteps(QWidget *sun, const QString &key)
{
    auto *choice = Field<QComboBox>(sun, "StepsTheory");
    const int at = choice->findData(key);
    QVERIFY2(at >= 0, qPrintable(key));
    choice->setCurrentIndex(at);
}

void SetCivil(QWidget *sun, int calendar, int year, int month, int day, QTime time)
{
    Field<QComboBox>(sun, "CivilCalendar")->setCurrentIndex(calendar);
    Field<QSpinBox>(sun, "CivilYear")->setValue(year);
    Field<QSpinBox>(sun, "CivilMonth")->setValue(month);
    Field<QSpinBox>(sun, "CivilDay")->setValue(day);
    Field<QTimeEdit>(sun, "CivilTime")->setTime(time);
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace

class SunWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnceByTheKeyAndTheMenu();
    void theThreeFormsKeepInStep_data();
    void theThreeFormsKeepInStep();
    void aBadFormSaysWhyAndChangesNothing_data();
    void aBadFormSaysWhyAndChangesNothing();
    void aFormLeftAsWrittenChangesNothing_data();
    void aFormLeftAsWrittenChangesNothing();
    void aCorrectedDateClearsItsReason_data();
    void aCorrectedDateClearsItsReason();
    void aRefusedDateIsReadInTheCalendarChosen();
    void copiesTheTableAsTsv();
    void savesTheTablesWithTheInstantAndTheModel();
    void saveDialogProposesTheTableAndTheInstant();
    void keepsItsStateFromOneWindowToTheNext();
    void ptolemysLongitudesBesideTheModern_data();
    void ptolemysLongitudesBesideTheModern();
    void theCurrentCalculationFixedByAnEquinox();
    void stepsAtTheChosenPlaces();
    void plotIsComputedWhenFirstShown();
    void thePlotFollowsTheFixingEvent();
    void aFailedCalculationFallsBackToPtolemy();
    void plotCursorNamesTheYear_data();
    void plotCursorNamesTheYear();
    void savesThePlotAsPng();
    void failedSaveSaysSo();
    void theListIsTheTableOfTheories();
    void threeTheoriesSideBySide_data();
    void threeTheoriesSideBySide();
    void theStepsOfTheChosenTheory();
    void aCurveForEachTheory();
    void aBadTheoryFileSaysWhy_data();
    void aBadTheoryFileSaysWhy();
    void opensATheoryFromTheDialog_data();
    void opensATheoryFromTheDialog();
    void keepsTheTheoriesFromOneWindowToTheNext();
    void savesEveryTheoryCheckedInFull();
    void theTheoriesAreReachedByTab();
    void everyFieldHasANameAndMnemonicsAreUnique_data();
    void everyFieldHasANameAndMnemonicsAreUnique();

private:
    // Returns null if either window fails to come up, so each caller checks the result before
    // using it.
    SunWindow *openSun();
    // Turns null by itself when the form is deleted, which lets a test check that the main window
    // outlived the Sun window.
    QPointer<Form1> form_;
};

void SunWindowTest::initTestCase()
{
    ApplyProgramLook();
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
}

// Each test starts in the Russian locale. Tests with locale rows call OpenMainWindow() again with
// the row's own locale before they open the Sun window.
void SunWindowTest::init()
{
    QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
}

void SunWindowTest::cleanup()
{
    // The Sun window has no parent, so closing the main form would not delete it. Each pass
    // deletes one such window and looks again, until none is left.
    while (QWidget *sun = TopLevelWindow("SunWindow"))
        delete sun;
    // The mnemonics test may have switched the language to English, and the other tests compare
    // Russian texts.
    InstallInterfaceLanguage(InterfaceLanguage::Russian);
    CloseMainWindow(form_);
}

SunWindow *SunWindowTest::openSun()
{
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_))
        return nullptr;
    QTest::keyClick(Control(form_, kSpringDaysField), Qt::Key_F3);
    auto *sun = TopLevelWindow<SunWindow>("SunWindow");
    return sun && QTest::qWaitForWindowExposed(sun) ? sun : nullptr;
}

void SunWindowTest::opensOnceByTheKeyAndTheMenu()
{
    QVERIFY(!TopLevelWindow("SunWindow")); // nothing of it before it is asked for
    QPointer<SunWindow> sun = openSun();
    QVERIFY(sun);
    QCOMPARE(sun->windowTitle(), QString("Солнце на дату"));
    QVERIFY(!sun->parentWidget() && !sun->isModal());
    QCOMPARE(openSun(), sun.data());

    // The menu's item, with its mnemonic and key, gives the same window.
    QWidget *button = Control(form_, kCalculateButton);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    auto *menu = form_->findChild<QMenu *>("WindowMenu");
    QVERIFY(menu && menu->isVisible());
    const QList<QAction *> items = menu->actions();
    const auto found = std::find_if(items.begin(), items.end(), [](QAction *a) { return a->objectName() == "SunOnDate"; });
    QAction *item = found == items.end() ? nullptr : *found;
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Солнце &на дату…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F3));
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_unknown, "н", Qt::NoModifier);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(TopLevelWindow<SunWindow>("SunWindow"), sun.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == "SunWindow"; }),
             1);

    // It fits the screen's free area, and Esc closes it.
    const QSize screen = sun->screen()->availableGeometry().size();
    QVERIFY2(sun->width() <= screen.width() && sun->height() <= screen.height(),
             qPrintable(QString("%1x%2 on %3x%4").arg(sun->width()).arg(sun->height()).arg(screen.width()).arg(screen.height())));
    sun->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sun));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!sun);
    QVERIFY(form_);
}

void SunWindowTest::theThreeFormsKeepInStep_data()
{
    AddLocaleRows();
}

void SunWindowTest::theThreeFormsKeepInStep()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    SunWindow *sun = openSun();
    QVERIFY(sun);
    // Nabonassar 880 Athyr 7, 2 hours after noon at Alexandria.
    SetEgyptian(sun, 880, 1, 1, 0); // from another date first, so that each field changes
    SetEgyptian(sun, 880, 2, 7, 2);
    QCOMPARE(CivilLine(sun), QString("132-09-25 12:00:20 (юлианский)"));
    QCOMPARE(TextOf(sun, "JulianDay"), InLocale("1769539,00023"));
    QCOMPARE(WindowInspector::julianDay(*sun), 1448638 + 320901 + 2.0 / 24 - (29.0 + 55.0 / 60) / 360);

    // The Julian Day of 2000 January 1, noon UT: Nabonassar 2748 Pachon 13
    // (1002907 days after the epoch), 1;59,40 hours after noon at Alexandria.
    TypeJulianDay(sun, InLocale("2451545,0"));
    QCOMPARE(CivilLine(sun), QString("2000-01-01 12:00:00 (григорианский)"));
    QCOMPARE(EgyptianLine(sun), QString("0 2748 8 13 1.9944"));
    QCOMPARE(TextOf(sun, "JulianDay"), QString("2451545"));

    // The civil date: 1582 October 4, the last Julian day, then the reform's
    // first Gregorian one, a day later.
    Field<QTimeEdit>(sun, "CivilTime")->setTime(QTime(0, 0));
    Field<QSpinBox>(sun, "CivilYear")->setValue(1582);
    Field<QSpinBox>(sun, "CivilMonth")->setValue(10);
    Field<QSpinBox>(sun, "CivilDay")->setValue(4);
    QCOMPARE(TextOf(sun, "JulianDay"), InLocale("2299159,5"));
    Field<QSpinBox>(sun, "CivilDay")->setValue(15);
    QCOMPARE(TextOf(sun, "JulianDay"), InLocale("2299160,5"));
    QCOMPARE(CivilLine(sun), QString("1582-10-15 00:00:00 (григорианский)"));
    // The same instant in the Julian calendar.
    Field<QComboBox>(sun, "CivilCalendar")->setCurrentIndex(1);
    QCOMPARE(CivilLine(sun), QString("1582-10-05 00:00:00 (юлианский)"));
    QCOMPARE(TextOf(sun, "JulianDay"), InLocale("2299160,5"));
    // And the Egyptian date in the era of Philip: Nabonassar 2331 is Philip 1907.
    const QString nabonassar = EgyptianLine(sun);
    Field<QComboBox>(sun, "EgyptianEra")->setCurrentIndex(1);
    QCOMPARE(EgyptianLine(sun), "1 " + QString::number(nabonassar.section(' ', 1, 1).toInt() - 424) + " "
                                    + nabonassar.section(' ', 2));
}

// The range of the instants as the window says it.
const QString kOutOfRange = "Момент вне допустимого интервала: от JD −0,5 (1 января −4712 года, юлианский) "
                            "до JD 2817152,5 (1 января 3001 года, григорианский), не включая его.";

void SunWindowTest::aBadFormSaysWhyAndChangesNothing_data()
{
    QTest::addColumn<QString>("form");   // "egyptian", "civil" or "jd"
    // The fields set in turn, as pairs: 0 the year, 1 the month (the
    // Egyptian from 0), 2 the day, and the value; the last makes no date.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("typed");  // the Julian Day's text
    QTest::addColumn<QString>("why");
    QTest::newRow("Athyr 31") << "egyptian" << QList<int>{2, 31} << "" << "В этом месяце нет такого дня.";
    QTest::newRow("24 hours after noon") << "egyptian" << QList<int>{3, 24} << ""
                                         << "Часы после полудня — от 0 до 24: египетский день идёт от полудня до "
                                            "полудня, так что утро — это предыдущий день и от 18 до 24 часов.";
    QTest::newRow("the sixth epagomenal day") << "egyptian" << QList<int>{2, 5, 1, 12, 2, 6} << ""
                                              << "Эпагоменальных дней только пять.";
    QTest::newRow("Egyptian year out of range") << "egyptian" << QList<int>{0, 3751} << "" << kOutOfRange;
    QTest::newRow("September 31") << "civil" << QList<int>{2, 31} << "" << "В этом месяце нет такого дня.";
    QTest::newRow("removed by the reform") << "civil" << QList<int>{0, 1582, 1, 10, 2, 10} << ""
                                           << "Этого дня нет: после 4 октября 1582 года сразу идёт 15 октября.";
    QTest::newRow("civil year out of range") << "civil" << QList<int>{0, 3001} << "" << kOutOfRange;
    QTest::newRow("no number") << "jd" << QList<int>{} << "17695x9" << "Это не число.";
    QTest::newRow("before JD -0.5") << "jd" << QList<int>{} << "-0,50001" << kOutOfRange;
    QTest::newRow("at the end") << "jd" << QList<int>{} << "2817152,5" << kOutOfRange;
}

void SunWindowTest::aBadFormSaysWhyAndChangesNothing()
{
    QFETCH(QString, form);
    QFETCH(QList<int>, steps);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    const char *whyLabel = form == "egyptian" ? "EgyptianWhy" : form == "civil" ? "CivilWhy" : "JulianDayWhy";
    const auto set = [&](int which, int value) {
        if (form == "egyptian" && which == 1)
            Field<QComboBox>(sun, "EgyptianMonth")->setCurrentIndex(value);
        else if (which == 3)
            Field<QDoubleSpinBox>(sun, "EgyptianHours")->setValue(value);
        else
            Field<QSpinBox>(sun, (form == "egyptian" ? std::array{"EgyptianYear", "", "EgyptianDay"}
                                                     : std::array{"CivilYear", "CivilMonth", "CivilDay"})[which])
                ->setValue(value);
    };
    for (int i = 0; i + 2 < steps.size(); i += 2)
        set(steps[i], steps[i + 1]);
    QCOMPARE(WhyOf(sun, whyLabel), QString());
    const QString civil = CivilLine(sun), egyptian = EgyptianLine(sun), julianDay = TextOf(sun, "JulianDay");
    const QString truth = Cell(sun, "true", 0);
    const double instant = WindowInspector::julianDay(*sun);
    if (form == "jd")
        TypeJulianDay(sun, typed);
    else
        set(steps[steps.size() - 2], steps.back());
    QCOMPARE(WhyOf(sun, whyLabel), why);
    QCOMPARE(WindowInspector::julianDay(*sun), instant);
    if (form != "civil")
        QCOMPARE(CivilLine(sun), civil);
    if (form != "egyptian")
        QCOMPARE(EgyptianLine(sun), egyptian);
    if (form != "jd")
        QCOMPARE(TextOf(sun, "JulianDay"), julianDay);
    QCOMPARE(Cell(sun, "true", 0), truth);

    // Another form's good date writes this one again: the reason goes.
    if (form == "egyptian")
        TypeJulianDay(sun, TextOf(sun, "JulianDay"));
    else
        SetEgyptian(sun, 880, 2, 8, 2);
    QCOMPARE(WhyOf(sun, whyLabel), QString());
}

void SunWindowTest::aFormLeftAsWrittenChangesNothing_data()
{
    QTest::addColumn<QString>("field");
    for (const char *field : {"JulianDay", "EgyptianHours", "CivilYear", "CivilTime"})
        QTest::newRow(field) << field;
}

// Into a field and out of it without typing: the instant is the one shown
// in the Egyptian form, to its last digit, not the field's rounded text.
void SunWindowTest::aFormLeftAsWrittenChangesNothing()
{
    QFETCH(QString, field);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    const double instant = WindowInspector::julianDay(*sun);
    QCOMPARE(Cell(sun, "mean", 0), QString("182,17862365855"));
    QWidget *widget = Field(sun, qPrintable(field));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    Field(sun, "EgyptianDay")->setFocus();
    QTRY_VERIFY(!widget->hasFocus());
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        emit line->editingFinished();
    QCOMPARE(WindowInspector::julianDay(*sun), instant);
    QCOMPARE(Cell(sun, "mean", 0), QString("182,17862365855"));
    QCOMPARE(EgyptianLine(sun), QString("0 880 2 7 2"));
}

void SunWindowTest::aCorrectedDateClearsItsReason_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("the epagomenal day 21, then 5") << "egyptian";
    QTest::newRow("April 31, then 30") << "civil";
}

void SunWindowTest::aCorrectedDateClearsItsReason()
{
    QFETCH(QString, form);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    const bool egyptian = form == "egyptian";
    const char *why = egyptian ? "EgyptianWhy" : "CivilWhy";
    if (egyptian) {
        SetEgyptian(sun, 880, kEpagomenalMonth, 1, 2);
        Field<QSpinBox>(sun, "EgyptianDay")->setValue(21);
    } else {
        Field<QSpinBox>(sun, "CivilMonth")->setValue(4);
        Field<QSpinBox>(sun, "CivilDay")->setValue(31);
    }
    QVERIFY(!WhyOf(sun, why).isEmpty());
    Field<QSpinBox>(sun, egyptian ? "EgyptianDay" : "CivilDay")->setValue(egyptian ? 5 : 30);
    QCOMPARE(WhyOf(sun, why), QString());
    if (egyptian)
        QCOMPARE(EgyptianLine(sun), QString("0 880 12 5 2"));
    else
        QVERIFY2(CivilLine(sun).contains("-04-30 "), qPrintable(CivilLine(sun)));
}

// 1582 October 10 is no date of the default calendar; the Julian calendar
// chosen over it reads it as typed.
void SunWindowTest::aRefusedDateIsReadInTheCalendarChosen()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    Field<QSpinBox>(sun, "CivilYear")->setValue(1582);
    Field<QSpinBox>(sun, "CivilMonth")->setValue(10);
    Field<QSpinBox>(sun, "CivilDay")->setValue(10);
    QCOMPARE(WhyOf(sun, "CivilWhy"), QString("Этого дня нет: после 4 октября 1582 года сразу идёт 15 октября."));
    const QString time = Field<QTimeEdit>(sun, "CivilTime")->time().toString("HH:mm:ss");
    Field<QComboBox>(sun, "CivilCalendar")->setCurrentIndex(1); // Julian
    QCOMPARE(WhyOf(sun, "CivilWhy"), QString());
    QCOMPARE(CivilLine(sun), "1582-10-10 " + time + " (юлианский)");
    // The same instant in the Gregorian calendar is ten days later.
    Field<QComboBox>(sun, "CivilCalendar")->setCurrentIndex(2);
    QCOMPARE(CivilLine(sun), "1582-10-20 " + time + " (григорианский)");
}

// Ctrl+A and Ctrl+C copy the rows of the table in front under its titles,
// tab-separated; Ctrl+Shift+C the whole table, whatever is selected.
void SunWindowTest::copiesTheTableAsTsv()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    auto *view = Field<QTableView>(sun, "Longitudes");
    view->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 8);
    QCOMPARE(lines[0], QString("Величина\tТаблицы Птолемея, градусы\tТаблицы Птолемея, до секунд"));
    QCOMPARE(lines[1], "Дней от эпохи\t" + Cell(sun, "days_since_era", 0) + "\t");
    QCOMPARE(lines[2], QString("Средняя долгота\t182,17862365855\t182;10,43"));
    QCOMPARE(lines[3], QString("Апогей\t65,5\t65;30,0"));
    QCOMPARE(lines[6], QString("Истинная долгота\t") + Cell(sun, "true", 0) + "\t180;0,21");
    // One row selected: that row alone under the titles.
    view->clearSelection();
    view->selectRow(5);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines[0] + "\n" + lines[6] + "\n");
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join('\n') + "\n");
    // The steps' table on its tab, in the same way.
    Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(1);
    auto *steps = Field<QTableView>(sun, "SunSteps");
    steps->setFocus();
    QTest::keyClick(steps, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList stepLines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(stepLines.size(), 1 + steps->model()->rowCount());
    QVERIFY2(stepLines.contains("Средняя долгота\t182;11\t182,17862365855"), qPrintable(stepLines.join(" | ")));
}

// The tables saved as HTML begin with the instant in its three forms and
// every model in full.
void SunWindowTest::savesTheTablesWithTheInstantAndTheModel()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    Click(form_, kCalculateButton);
    CheckTheory(sun, "model", true);
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(2);
    Click(sun, "SameInstant");
    QTemporaryDir dir;
    for (int tab : {0, 1}) {
        Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(tab);
        const QString path = dir.filePath(QString("sun%1.html").arg(tab));
        QVERIFY(sun->saveTableTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QString &part : {QString("Гражданская дата, UT: 132-09-25 12:00:20 (юлианский)"),
                                    QString("Египетская дата: эра Набонассара, год 880, Атир, день 7, 2 ч после "
                                            "полудня в Александрии"),
                                    QString("Юлианский день, UT: 1769539,0002314814"),
                                    QString("апогей " + TextOf(form_, kAlfaAField) + "°, эксцентриситет 2,4820467492"),
                                    QString("год 365,25 дня; модель закреплена событием «осеннее равноденствие "
                                            "(180°)» в 132-09-25 12:00:20 UT (юлианский)")})
            QVERIFY2(html.contains(part.toHtmlEscaped()), qPrintable(QString("%1: %2").arg(tab).arg(part)));
        QVERIFY(html.contains(tab == 0 ? "Истинная долгота" : "Уравнение аномалии по таблице"));
    }
    QVERIFY(sun->saveTableTo(dir.filePath("sun.pdf")));
    QFile pdf(dir.filePath("sun.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

// Closed and opened again, the window shows the same instant and choices.
// The dialog proposes the table and the instant: Athyr 7 of 880, 2 hours
// after noon at Alexandria, is 132-09-25 12:00:20 UT (Julian).
void SunWindowTest::saveDialogProposesTheTableAndTheInstant()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    const struct {
        int tab;
        const char *button;
        const char *file;
    } saves[] = {{0, "SaveLongitudes", "velkaris-sun-longitudes-132-09-25_1200.html"},
                 {1, "SaveSunSteps", "velkaris-sun-steps-132-09-25_1200.html"}};
    for (const auto &[tab, button, file] : saves) {
        Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(tab);
        QCOMPARE(ProposedByDialog(Field<QPushButton>(sun, button)).file, QDir::home().filePath(file));
    }
}

void SunWindowTest::keepsItsStateFromOneWindowToTheNext()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    Click(form_, kCalculateButton);
    SetEgyptian(sun, 900, 5, 9, 7.25);
    CheckTheory(sun, "model", true);
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(1);
    Field<QComboBox>(sun, "Places")->setCurrentIndex(2);
    Click(sun, "Truncate");
    Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(1);
    const QString egyptian = EgyptianLine(sun), civil = CivilLine(sun);
    const double instant = WindowInspector::julianDay(*sun);
    QPointer<SunWindow> closed = sun;
    QTest::keyClick(Field(sun, "EgyptianDay"), Qt::Key_Escape);
    QTRY_VERIFY(!closed);
    SunWindow *again = openSun();
    QVERIFY(again);
    QCOMPARE(WindowInspector::julianDay(*again), instant);
    QCOMPARE(EgyptianLine(again), egyptian);
    QCOMPARE(CivilLine(again), civil);
    QVERIFY(IsChecked(again, "model"));
    QCOMPARE(Field<QComboBox>(again, "FixingEvent")->currentIndex(), 1);
    QCOMPARE(Field<QComboBox>(again, "Places")->currentIndex(), 2);
    QVERIFY(Field<QRadioButton>(again, "Truncate")->isChecked());
    QCOMPARE(Field<QTabWidget>(again, "SunTabs")->currentIndex(), 1);
    QCOMPARE(ValueColumns(again), 4);
}

void SunWindowTest::ptolemysLongitudesBesideTheModern_data()
{
    AddLocaleRows();
}

// Almagest III.1: the autumn equinox of 132, where Ptolemy's tables put the
// Sun at 180;0,21.
void SunWindowTest::ptolemysLongitudesBesideTheModern()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    QCOMPARE(ValueColumns(sun), 2);
    QVERIFY2(Cell(sun, "mean", 1).startsWith("182;10,43"), qPrintable(Cell(sun, "mean", 1)));
    QVERIFY2(Cell(sun, "anomaly", 1).startsWith("116;40,43"), qPrintable(Cell(sun, "anomaly", 1)));
    QVERIFY2(Cell(sun, "equation", 1).startsWith("2;10,22"), qPrintable(Cell(sun, "equation", 1)));
    QVERIFY2(Cell(sun, "true", 1).startsWith("180;0,21"), qPrintable(Cell(sun, "true", 1)));
    QVERIFY2(Cell(sun, "true", 0).startsWith(InLocale("180,0058")), qPrintable(Cell(sun, "true", 0)));
    // The modern Sun about 1.4 degrees further on, the difference that.
    const double modern = QLocale().toDouble(Cell(sun, "modern_apparent", 0));
    const double difference = QLocale().toDouble(Cell(sun, "minus_modern", 0));
    QVERIFY2(modern > 181.2 && modern < 181.6, qPrintable(Cell(sun, "modern_apparent", 0)));
    QVERIFY(std::abs(difference - (QLocale().toDouble(Cell(sun, "true", 0)) - modern)) < 1e-10);
    QVERIFY(Field<QLabel>(sun, "ModernLine")->text().contains(Cell(sun, "modern_apparent", 0)));
    // Ptolemy's tables before any calculation; the current one is not offered, and says why.
    QVERIFY(!IsOffered(sun, "model"));
    QVERIFY(Field<QLabel>(sun, "CurrentModelLine")->text().startsWith("Недоступен: расчёта ещё не было."));
}

void SunWindowTest::theCurrentCalculationFixedByAnEquinox()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    Click(form_, kCalculateButton); // Hipparchus's 94.5, 92.5, 365.25 days
    QVERIFY(IsOffered(sun, "model"));
    QCOMPARE(Field<QLabel>(sun, "CurrentModelLine")->text(),
             "Апогей " + TextOf(form_, kAlfaAField) + "°, эксцентриситет 2;28,55 частей (радиус 60), год 365,25 дня");
    CheckTheory(sun, "model", true);
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(2); // the autumn equinox
    Click(sun, "SameInstant");
    QCOMPARE(ValueColumns(sun), 4);
    QCOMPARE(Cell(sun, "true", 2), QString("180"));
    QCOMPARE(Cell(sun, "true", 3), QString("180;0,0"));
    QCOMPARE(Cell(sun, "modern_apparent", 2), Cell(sun, "modern_apparent", 0)); // beside the same modern Sun
    // The model's mean longitude puts the true Sun there.
    QVERIFY2(Cell(sun, "mean", 3).startsWith("182;"), qPrintable(Cell(sun, "mean", 3)));
    QCOMPARE(WindowInspector::chosenModel(*sun)->meanMotion, 360 / 365.25);

    // The summer solstice at that instant puts the true Sun at 90 there.
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(1);
    QCOMPARE(Cell(sun, "true", 2), QString("90"));
    // A day of the event's that the reform removed is refused beside it.
    // (132 October 10 first, a good day that moves the model.)
    Field<QSpinBox>(sun, "EventDay")->setValue(10);
    Field<QSpinBox>(sun, "EventMonth")->setValue(10);
    const QString moved = Cell(sun, "true", 2);
    QVERIFY(moved != "90");
    QCOMPARE(WhyOf(sun, "EventWhy"), QString());
    Field<QSpinBox>(sun, "EventYear")->setValue(1582);
    QCOMPARE(WhyOf(sun, "EventWhy"), QString("Этого дня нет: после 4 октября 1582 года сразу идёт 15 октября."));
    QCOMPARE(Cell(sun, "true", 2), moved);

    // The current calculation unchecked: Ptolemy's column alone.
    CheckTheory(sun, "model", false);
    QCOMPARE(ValueColumns(sun), 2);
}

void SunWindowTest::stepsAtTheChosenPlaces()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SetEgyptian(sun, 880, 2, 7, 2);
    auto *view = Field<QTableView>(sun, "SunSteps");
    // Finds a step by its name in the first column, so rows may be added or moved. The model is
    // asked for at each call, since a new choice of places might replace it. A missing step comes
    // back named in the result and shows in the failure message.
    const auto valueOf = [view](const QString &step) {
        QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0)).toString() == step)
                return model->data(model->index(row, 1)).toString();
        }
        return QString("<no %1>").arg(step);
    };
    // Index 0 is one sexagesimal place, and each step is rounded before the next uses it. The mean
    // 182;10,43 becomes 182;11 and the equation 2;10,22 becomes 2;10, which leaves 180;1. Rounding
    // only the final 180;0,21 would give 180;0.
    Field<QComboBox>(sun, "Places")->setCurrentIndex(0);
    QCOMPARE(valueOf("Истинная долгота"), QString("180;1"));
    QCOMPARE(valueOf("Средняя долгота"), QString("182;11"));
    Field<QComboBox>(sun, "Places")->setCurrentIndex(1);
    QCOMPARE(valueOf("Истинная долгота"), QString("180;0,21"));
    Click(sun, "Truncate");
    QCOMPARE(valueOf("Средняя долгота"), QString("182;10,43"));
}

void SunWindowTest::plotIsComputedWhenFirstShown()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    SunPlot *plot = PlotOf(sun);
    QVERIFY(plot->series().empty());
    ShowPlot(sun);
    QCOMPARE(plot->series().size(), std::size_t(1));
    const std::vector<YearDrift> years = plot->series()[0].years; // a copy: the series are replaced
    QCOMPARE(years.size(), std::size_t(2351));
    QCOMPARE(years.front().year, -750);
    QCOMPARE(years.back().year, 1600);
    QCOMPARE(plot->series()[0].name, QString("Таблицы Птолемея"));
    // Ptolemy's tables in 137: about a degree behind, within a band of two.
    const YearDrift year137 = years[137 + 750];
    QCOMPARE(year137.year, 137);
    QVERIFY(year137.least < year137.mean && year137.mean < year137.greatest);
    QVERIFY2(year137.mean > -1.5 && year137.mean < -0.5, qPrintable(DoubleToText(year137.mean)));

    // With the current calculation chosen, its series beside Ptolemy's.
    Click(form_, kCalculateButton);
    CheckTheory(sun, "model", true);
    QCOMPARE(plot->series().size(), std::size_t(2));
    QCOMPARE(plot->series()[1].name, QString("Текущий расчёт"));
    QCOMPARE(plot->series()[1].years.size(), std::size_t(2351));
    QVERIFY(plot->series()[1].years[137 + 750].mean != year137.mean);

    // Drawn where they are: Ptolemy's mean in the highlight colour.
    const QImage picture = plot->picture().toImage();
    const double ratio = plot->devicePixelRatioF();
    const QColor line = plot->palette().color(QPalette::Highlight);
    int found = 0;
    for (int year : {-500, 0, 500, 1000, 1500}) {
        const QPoint at = (plot->pointOf(year, years[std::size_t(year + 750)].mean) * ratio).toPoint();
        const QColor pixel = picture.pixelColor(at);
        found += std::abs(pixel.red() - line.red()) + std::abs(pixel.green() - line.green())
                     + std::abs(pixel.blue() - line.blue()) < 60;
    }
    QVERIFY2(found >= 4, qPrintable(QString::number(found)));
}

// Another event at the same instant fixes another model, and the plot
// draws that one.
void SunWindowTest::thePlotFollowsTheFixingEvent()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    Click(form_, kCalculateButton);
    CheckTheory(sun, "model", true);
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(2);
    ShowPlot(sun);
    SunPlot *plot = PlotOf(sun);
    QCOMPARE(plot->series().size(), std::size_t(2));
    const double autumn = plot->series()[1].years[137 + 750].mean;
    Field<QComboBox>(sun, "FixingEvent")->setCurrentIndex(1);
    QCOMPARE(plot->series().size(), std::size_t(2));
    const double summer = plot->series()[1].years[137 + 750].mean;
    // The summer solstice put at the autumn equinox's instant: the model's
    // Sun stands about 90 degrees behind.
    QVERIFY2(std::abs(LongitudeDifference(autumn, summer) - 90) < 5,
             qPrintable(DoubleToText(autumn) + " " + DoubleToText(summer)));
}

// After a calculation that failed, the window takes Ptolemy's tables and
// nothing of the calculation before it or of the failed one.
void SunWindowTest::aFailedCalculationFallsBackToPtolemy()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    Click(form_, kCalculateButton);
    CheckTheory(sun, "model", true);
    QCOMPARE(ValueColumns(sun), 4);
    SetText(form_, kSpringDaysField, "весна");
    {
        MessageBoxCloser closer;
        Click(form_, kCalculateButton);
    }
    QVERIFY(!IsOffered(sun, "model"));
    QVERIFY(!IsChecked(sun, "model"));
    QVERIFY(IsChecked(sun, "ptolemy"));
    QCOMPARE(Field<QLabel>(sun, "CurrentModelLine")->text(),
             QString("Недоступен: последний расчёт не дошёл до AlfaA и Eks2."));
    QCOMPARE(ValueKeys(sun), QStringList({"ptolemy_degrees", "ptolemy_notation"}));
    QVERIFY(!WindowInspector::chosenModel(*sun));
    ShowPlot(sun);
    QCOMPARE(PlotOf(sun)->series().size(), std::size_t(1));
}

void SunWindowTest::plotCursorNamesTheYear_data()
{
    AddLocaleRows();
}

void SunWindowTest::plotCursorNamesTheYear()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    SunWindow *sun = openSun();
    QVERIFY(sun);
    ShowPlot(sun);
    SunPlot *plot = PlotOf(sun);
    // The cursor starts at the year of the instant, 132, and follows it.
    QCOMPARE(plot->cursorYear(), 132);
    SetEgyptian(sun, 1, 0, 1, 0);
    QCOMPARE(plot->cursorYear(), -746);
    SetEgyptian(sun, 880, 2, 7, 2);
    QCOMPARE(plot->cursorYear(), 132);
    const std::vector<YearDrift> &years = plot->series()[0].years;
    const auto textOf = [&years](int year) {
        const YearDrift &drift = years[std::size_t(year + 750)];
        // Cut after the eleventh decimal, with the notation to the second.
        const auto shown = [](double degrees) {
            const long long seconds = std::llround(std::fabs(degrees) * 3600);
            const QString notation = QString("%1%2;%3,%4")
                                         .arg(degrees < 0 && seconds > 0 ? "-" : "")
                                         .arg(seconds / 3600)
                                         .arg(seconds / 60 % 60)
                                         .arg(seconds % 60);
            return QString(DoubleToText(std::trunc(degrees * 1e11) / 1e11) + "° (" + notation + ")")
                .replace('-', QChar(0x2212));
        };
        return QString("Год %1: Таблицы Птолемея — среднее %2, наименьшее %3, наибольшее %4")
            .arg(QString::number(year).replace('-', QChar(0x2212)))
            .arg(shown(drift.mean), shown(drift.least), shown(drift.greatest));
    };
    const QPointF at = plot->pointOf(1000, 0);
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QCOMPARE(plot->cursorYear(), 1000);
    QCOMPARE(plot->cursorText(), textOf(1000));
    QCOMPARE(Field<QLabel>(sun, "CursorLine")->text(), textOf(1000));
    QCOMPARE(plot->accessibleDescription(), textOf(1000));
    // No value has more than eleven decimals, nor an ASCII minus.
    QVERIFY(!plot->cursorText().contains(QRegularExpression("\\d[,.]\\d{12}")));
    QVERIFY(!plot->cursorText().contains('-'));

    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->cursorYear(), 1001);
    QTest::keyClick(plot, Qt::Key_PageDown);
    QCOMPARE(plot->cursorYear(), 1101);
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(plot->cursorYear(), 1600);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->cursorYear(), 1600);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(plot->cursorYear(), -750);
    QTest::keyClick(plot, Qt::Key_PageUp);
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(plot->cursorYear(), -750);
    QCOMPARE(Field<QLabel>(sun, "CursorLine")->text(), textOf(-750));
}

void SunWindowTest::savesThePlotAsPng()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.png");
    QVERIFY(sun->saveTo(path)); // the plot not yet shown: computed for the file
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    SunPlot *plot = PlotOf(sun);
    QCOMPARE(plot->series().size(), std::size_t(1));
    // The plot at the foot of the picture, as it is drawn...
    const QImage drawn = plot->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), drawn.width());
    QVERIFY2(image.height() > drawn.height() + 40, qPrintable(QString::number(image.height())));
    QCOMPARE(image.copy(0, image.height() - drawn.height(), drawn.width(), drawn.height()), drawn);
    // ...under lines of text: the title, the models and the instant.
    const QRgb background = image.pixel(0, 0);
    int inked = 0;
    for (int y = 0; y < image.height() - drawn.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != background;
    }
    QVERIFY2(inked > 500, qPrintable(QString::number(inked)));
}

void SunWindowTest::failedSaveSaysSo()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    QTemporaryDir dir;
    // The parent folder does not exist, so the system's reason is ENOENT, "no such file or
    // directory". The expected text is built with qt_error_string(), because its wording depends
    // on the machine.
    const QString path = dir.filePath("no such folder/sun.png");
    // Has to exist before saveTo(), since a modal message would hold up the call and the test with
    // it.
    MessageBoxCloser closer;
    QVERIFY(!sun->saveTo(path));
    QCOMPARE(closer.seen().size(), 1);
    QCOMPARE(closer.seen()[0].title, QString("Солнце на дату"));
    // The same words as every window's failed save, with the system's reason.
    QCOMPARE(closer.seen()[0].text,
             "Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + qt_error_string(ENOENT));
}

// The list holds the built-in theories in their table's order, Ptolemy's
// checked, and the current calculation last, offered once there is one.
void SunWindowTest::theListIsTheTableOfTheories()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    auto *list = Field<QListWidget>(sun, "Theories");
    const std::span<const SolarTheory> builtIn = BuiltInTheories();
    QCOMPARE(list->count(), qsizetype(builtIn.size()) + 1);
    for (std::size_t row = 0; row < builtIn.size(); ++row) {
        const QString key = QString::fromStdString(builtIn[row].key);
        QCOMPARE(list->item(int(row))->data(Qt::UserRole).toString(), key);
        QCOMPARE(IsChecked(sun, key), key == "ptolemy");
        QVERIFY(IsOffered(sun, key));
        if (key != "ptolemy")
            QCOMPARE(list->item(int(row))->text(), TheoryName(builtIn[row]));
        QCOMPARE(list->item(int(row))->toolTip(), TheorySource(builtIn[row]));
    }
    QVERIFY(TheoryRow(sun, "ptolemy"));
    QCOMPARE(TheoryRow(sun, "ptolemy")->text(), QString("Таблицы Птолемея"));
    QCOMPARE(list->item(list->count() - 1)->data(Qt::UserRole).toString(), QString("model"));
    QCOMPARE(list->item(list->count() - 1)->text(), QString("Текущий расчёт"));
    QVERIFY(!IsOffered(sun, "model"));
    Click(form_, kCalculateButton);
    QVERIFY(IsOffered(sun, "model"));
    QVERIFY(!IsChecked(sun, "model"));
    // Ptolemy's tables alone, as the window has always begun.
    QCOMPARE(ValueKeys(sun), QStringList({"ptolemy_degrees", "ptolemy_notation"}));
    QCOMPARE(Field<QComboBox>(sun, "StepsTheory")->count(), 1);
}

void SunWindowTest::threeTheoriesSideBySide_data()
{
    AddLocaleRows();
}

// Ptolemy's tables, Maimonides' and Ptolemy's typed as a file, a column
// each in the list's order; each at its own check figure, as TheoryPlaceAt
// gives it.
void SunWindowTest::threeTheoriesSideBySide()
{
    QFETCH(QString, locale);
    QVERIFY(OpenMainWindow(form_, locale, WindowWait::Active));
    SunWindow *sun = openSun();
    QVERIFY(sun);
    CheckTheory(sun, "maimonides", true);
    QVERIFY(sun->openTheory(kPtolemysFile));
    QVERIFY(IsChecked(sun, "ptolemy_file"));
    QCOMPARE(ValueKeys(sun), QStringList({"ptolemy_degrees", "ptolemy_notation", "maimonides_degrees",
                                          "maimonides_notation", "ptolemy_file_degrees", "ptolemy_file_notation"}));
    const QStringList titles =
        static_cast<StepTableModel *>(Field<QTableView>(sun, "Longitudes")->model())->table().titles;
    QCOMPARE(titles.mid(2), QStringList({"Таблицы Птолемея, градусы", "Таблицы Птолемея, до секунд",
                                         "Маймонид, Мишне Тора, градусы", "Маймонид, Мишне Тора, до секунд",
                                         "Ptolemy, Almagest (typed), градусы", "Ptolemy, Almagest (typed), до секунд"}));

    // Maimonides' example: 100 days after his era, the eve of the Sabbath,
    // 14 Tammuz 4938 (1178 June 30, Julian).
    SetCivil(sun, 1, 1178, 6, 30, QTime(16, 0));
    const TheoryPlace maimonides =
        TheoryPlaceAt(*FindBuiltInTheory("maimonides"), InstantOfCalendarDate({1178, 6, 30}, 16, Calendar::Julian));
    QCOMPARE(Cell(sun, "days_since_era", 2), QString("100"));
    QCOMPARE(Cell(sun, "mean", 3), QString("105;37,25"));
    QCOMPARE(Cell(sun, "apogee", 3), QString("86;45,23"));
    QCOMPARE(Cell(sun, "anomaly", 3), QString("18;52,2"));
    QCOMPARE(Cell(sun, "equation", 3), QString("0;38,0"));
    QCOMPARE(Cell(sun, "true", 3), QString("104;59,25"));
    QVERIFY2(Cell(sun, "true", 2).startsWith(InLocale("104,99027")), qPrintable(Cell(sun, "true", 2)));
    QCOMPARE(Cell(sun, "true", 2), ShownText(maimonides.place.trueLongitude));
    QCOMPARE(Cell(sun, "true", 3), ToSeconds(maimonides.place.trueLongitude));
    QCOMPARE(Cell(sun, "apogee", 2), ShownText(maimonides.apogee));

    // Ptolemy's autumn equinox of 132, by his tables and by his file alike.
    SetEgyptian(sun, 880, 2, 7, 2);
    const TheoryPlace ptolemy =
        TheoryPlaceAt(*FindBuiltInTheory("ptolemy"), InstantOfEgyptianDate({EgyptianEra::Nabonassar, 880, 2, 7}, 2));
    QCOMPARE(Cell(sun, "true", 1), QString("180;0,21"));
    QCOMPARE(Cell(sun, "true", 0), ShownText(ptolemy.place.trueLongitude));
    QCOMPARE(Cell(sun, "days_since_era", 0), ShownText(ptolemy.daysSinceEra));
    for (const char *quantity : {"days_since_era", "mean", "apogee", "anomaly", "equation", "true", "modern_apparent",
                                 "minus_modern"}) {
        QCOMPARE(Cell(sun, quantity, 4), Cell(sun, quantity, 0));
        QCOMPARE(Cell(sun, quantity, 5), Cell(sun, quantity, 1));
    }
    // Maimonides' beside them, before the first Tammuz of his era by days.
    QCOMPARE(Cell(sun, "modern_apparent", 2), Cell(sun, "modern_apparent", 0));
    QVERIFY2(QLocale().toDouble(Cell(sun, "days_since_era", 2)) < -380000, qPrintable(Cell(sun, "days_since_era", 2)));

    // Ptolemy's tables unchecked: his column goes, the others stay in order.
    CheckTheory(sun, "ptolemy", false);
    QCOMPARE(ValueKeys(sun), QStringList({"maimonides_degrees", "maimonides_notation", "ptolemy_file_degrees",
                                          "ptolemy_file_notation"}));
    QCOMPARE(Cell(sun, "true", 3), QString("180;0,21"));
}

// The steps of the theory chosen among those checked: Maimonides' in his
// own order, the period sums, the course and its rounding, the table.
void SunWindowTest::theStepsOfTheChosenTheory()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    auto *tabs = Field<QTabWidget>(sun, "SunTabs");
    tabs->setCurrentIndex(1);
    SetCivil(sun, 1, 1178, 6, 30, QTime(16, 0));
    Field<QComboBox>(sun, "Places")->setCurrentIndex(1);
    QCOMPARE(tabs->tabText(1), QString("&Ход по Птолемею"));
    QCOMPARE(StepKeys(sun).first(), QString("days"));
    const QStringList ptolemys = StepKeys(sun);

    // A theory checked is the one shown.
    CheckTheory(sun, "maimonides", true);
    auto *choice = Field<QComboBox>(sun, "StepsTheory");
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->currentData().toString(), QString("maimonides"));
    QCOMPARE(tabs->tabText(1), QString("&Ход по правилам теории"));
    QCOMPARE(StepKeys(sun), QStringList({"days_since_era", "mean_sum_100", "mean_motion", "mean_at_era",
                                         "mean_longitude", "apogee_sum_100", "apogee_motion", "apogee_at_era",
                                         "apogee", "anomaly", "anomaly_taken", "table_low", "table_high", "equation",
                                         "true_longitude"}));
    QCOMPARE(StepValue(sun, "mean_sum_100"), QString("98;33,53"));
    QCOMPARE(StepValue(sun, "mean_longitude"), QString("105;37,25"));
    QCOMPARE(StepValue(sun, "apogee"), QString("86;45,23"));
    QCOMPARE(StepValue(sun, "anomaly"), QString("18;52,2"));
    QCOMPARE(StepValue(sun, "anomaly_taken"), QString("19;0,0"));
    QCOMPARE(StepValue(sun, "equation"), QString("0;38,0"));
    QCOMPARE(StepValue(sun, "true_longitude"), QString("104;59,25"));
    // At minutes, and back to Ptolemy's, whose steps are as they were.
    Field<QComboBox>(sun, "Places")->setCurrentIndex(0);
    QCOMPARE(StepValue(sun, "true_longitude"), QString("104;59"));
    ChooseSteps(sun, "ptolemy");
    QCOMPARE(tabs->tabText(1), QString("&Ход по Птолемею"));
    Field<QComboBox>(sun, "Places")->setCurrentIndex(1);
    QCOMPARE(StepKeys(sun), ptolemys);
    // Unchecked, Ptolemy's steps give way to the first theory checked.
    CheckTheory(sun, "ptolemy", false);
    QCOMPARE(choice->count(), 1);
    QCOMPARE(StepValue(sun, "true_longitude"), QString("104;59,25"));
    CheckTheory(sun, "maimonides", false);
    QCOMPARE(choice->count(), 0);
    QVERIFY(StepKeys(sun).isEmpty());
    QCOMPARE(ValueColumns(sun), 0);
}

// A curve for each theory checked, named in the legend and at the cursor.
void SunWindowTest::aCurveForEachTheory()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    CheckTheory(sun, "maimonides", true);
    QVERIFY(sun->openTheory(kPtolemysFile));
    SunPlot *plot = PlotOf(sun);
    QVERIFY(plot->series().empty());
    ShowPlot(sun);
    QCOMPARE(plot->series().size(), std::size_t(3));
    QCOMPARE(plot->series()[0].name, QString("Таблицы Птолемея"));
    QCOMPARE(plot->series()[1].name, QString("Маймонид, Мишне Тора"));
    QCOMPARE(plot->series()[2].name, QString("Ptolemy, Almagest (typed)"));
    // Ptolemy's file drifts as his tables do; Maimonides' stands apart.
    const std::vector<YearDrift> ptolemy = DriftByYear(*FindBuiltInTheory("ptolemy"), kFirstDriftYear, kLastDriftYear);
    for (std::size_t s : {std::size_t(0), std::size_t(2)}) {
        QCOMPARE(plot->series()[s].years.size(), ptolemy.size());
        for (std::size_t year : {std::size_t(0), std::size_t(887), std::size_t(2350)})
            QCOMPARE(plot->series()[s].years[year].mean, ptolemy[year].mean);
    }
    const std::vector<YearDrift> maimonides =
        DriftByYear(*FindBuiltInTheory("maimonides"), kFirstDriftYear, kLastDriftYear);
    QCOMPARE(plot->series()[1].years[1928].mean, maimonides[1928].mean);
    QVERIFY(plot->series()[1].years[1928].mean != ptolemy[1928].mean);
    for (const SunDriftSeries &series : plot->series())
        QVERIFY2(plot->cursorText().contains(series.name + " — среднее"), qPrintable(plot->cursorText()));
    // Ptolemy's tables unchecked: two curves.
    CheckTheory(sun, "ptolemy", false);
    QCOMPARE(plot->series().size(), std::size_t(2));
    QCOMPARE(plot->series()[0].name, QString("Маймонид, Мишне Тора"));
    QVERIFY(!plot->cursorText().contains("Таблицы Птолемея"));
}

void SunWindowTest::aBadTheoryFileSaysWhy_data()
{
    QTest::addColumn<QByteArray>("text"); // the file's; none: no file
    QTest::addColumn<QString>("why");     // after the file's name
    QTest::newRow("no file") << QByteArray() << "не прочитана: REASON";
    QTest::newRow("unknown key") << QByteArray("key = typo\nmean_motoin = 1\n")
                                 << "не прочитана: строка 2: неизвестный ключ «mean_motoin»";
    QTest::newRow("an era that is no date")
        << QByteArray("key = bad_era\nera = 1178-02-30 12:00\nmean_at_era = 0\nmean_motion = 1\neccentricity = 2\n")
        << "не прочитана: строка 2: era \"1178-02-30 12:00\": В этом месяце нет такого дня.";
    QTest::newRow("a key the list has") << QByteArray("key = maimonides\nera = JD 2151000\nmean_at_era = 0\n"
                                                      "mean_motion = 1\neccentricity = 2\n")
                                        << "не добавлена: в списке уже есть теория с ключом «maimonides».";
}

// Said beside the list, with no box to close; the list and the table stay
// as they were, and a file that reads clears it.
void SunWindowTest::aBadTheoryFileSaysWhy()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    QTemporaryDir dir;
    const QString path = text.isEmpty() ? dir.filePath("none.theory") : WriteFile(dir, "bad.theory", text);
    const int rows = Field<QListWidget>(sun, "Theories")->count();
    QVERIFY(!sun->openTheory(path));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(WhyOf(sun, "TheoryWhy"),
             "Теория из файла «" + QDir::toNativeSeparators(path) + "» " + QString(why).replace("REASON", qt_error_string(ENOENT)));
    QCOMPARE(Field<QListWidget>(sun, "Theories")->count(), rows);
    QCOMPARE(ValueKeys(sun), QStringList({"ptolemy_degrees", "ptolemy_notation"}));
    QVERIFY(sun->openTheory(kPtolemysFile));
    QCOMPARE(WhyOf(sun, "TheoryWhy"), QString());
    // The same file again: its key is taken.
    QVERIFY(!sun->openTheory(kPtolemysFile));
    QCOMPARE(WhyOf(sun, "TheoryWhy"), "Теория из файла «" + QDir::toNativeSeparators(kPtolemysFile)
                                          + "» не добавлена: в списке уже есть теория с ключом «ptolemy_file».");
    QCOMPARE(Field<QListWidget>(sun, "Theories")->count(), rows + 1);
}

void SunWindowTest::opensATheoryFromTheDialog_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("the button") << false;
    QTest::newRow("Ctrl+O") << true;
}

// "Открыть теорию…" and Ctrl+O ask for the file; the file chosen is added,
// checked, before the current calculation.
void SunWindowTest::opensATheoryFromTheDialog()
{
    QFETCH(bool, byKey);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    ++ExpectedBoxScopes();
    // Typed as the user types a file's name, the whole path.
    const bool asked = AnswerFileDialog(kPtolemysFile, [&] {
        if (byKey) {
            sun->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(sun));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        } else {
            Click(sun, "OpenTheory");
        }
    });
    --ExpectedBoxScopes();
    QVERIFY(asked);
    QVERIFY(IsChecked(sun, "ptolemy_file"));
    auto *list = Field<QListWidget>(sun, "Theories");
    QCOMPARE(list->item(list->count() - 2)->data(Qt::UserRole).toString(), QString("ptolemy_file"));
    QCOMPARE(list->item(list->count() - 2)->text(), QString("Ptolemy, Almagest (typed)"));
}

// The theories opened and those checked, and the one whose steps are
// shown, go on to the next window of the run.
void SunWindowTest::keepsTheTheoriesFromOneWindowToTheNext()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    QVERIFY(sun->openTheory(kPtolemysFile));
    CheckTheory(sun, "maimonides", true);
    CheckTheory(sun, "ptolemy", false);
    const QStringList keys = ValueKeys(sun);
    QCOMPARE(Field<QComboBox>(sun, "StepsTheory")->currentData().toString(), QString("maimonides"));
    QPointer<SunWindow> closed = sun;
    sun->close();
    QTRY_VERIFY(!closed);
    SunWindow *again = openSun();
    QVERIFY(again);
    QVERIFY(!IsChecked(again, "ptolemy"));
    QVERIFY(IsChecked(again, "maimonides"));
    QVERIFY(IsChecked(again, "ptolemy_file"));
    QCOMPARE(ValueKeys(again), keys);
    QCOMPARE(Field<QComboBox>(again, "StepsTheory")->currentData().toString(), QString("maimonides"));
}

// The saved longitudes name every theory checked in full.
void SunWindowTest::savesEveryTheoryCheckedInFull()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    CheckTheory(sun, "maimonides", true);
    QVERIFY(sun->openTheory(kPtolemysFile));
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.html");
    QVERIFY(sun->saveTableTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (const QString &part :
         {QString("Таблицы Птолемея (Альмагест III.1–III.7): апогей 65;30°"),
          QString("Маймонид, Мишне Тора (ключ maimonides, Маймонид, Мишне Тора, Законы освящения месяца 12–13): "
                  "эпоха 1178-03-22 15:39:04 (юлианский), JD 2151403,15212"),
          QString("дни от эпохи считаются целыми; средняя долгота в эпоху 7;3,32°, её движение по суммам за периоды: "
                  "1 дн. — 0;59,8°, 10 дн. — 9;51,23°, 100 дн. — 98;33,53°, 1000 дн. — 265;38,50°, 10000 дн. — "
                  "136;28,20°; апогей в эпоху 86;45,8°, его движение по суммам за периоды: 10 дн. — 0;0,1,30°"),
          QString("уравнение по таблице из"),
          QString("аргумент округляется до целого градуса."),
          QString("Ptolemy, Almagest (typed) (ключ ptolemy_file, Almagest III.1-III.7): эпоха −746-02-26 "
                  "10:00:20 (юлианский), JD 1448637,91689"),
          QString("средняя долгота в эпоху 330;45°, её движение 0;59,8,17,13,12,31° в день; апогей в эпоху 65;30°, "
                  "неподвижен; уравнение по эксцентриситету 2;30 частей (радиус 60).")})
        QVERIFY2(html.contains(part.toHtmlEscaped()), qPrintable(part + "\n" + html));
    // The steps saved are those of the theory chosen, headed by it in full.
    Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(1);
    ChooseSteps(sun, "maimonides");
    QVERIFY(sun->saveTableTo(path));
    QFile steps(path);
    QVERIFY(steps.open(QIODevice::ReadOnly));
    const QString stepsHtml = QString::fromUtf8(steps.readAll());
    QVERIFY(stepsHtml.contains(QString("Маймонид, Мишне Тора (ключ maimonides").toHtmlEscaped()));
    QVERIFY(stepsHtml.contains(QString("Аномалия, округлённая до градуса").toHtmlEscaped()));
    QVERIFY(!stepsHtml.contains(QString("Таблицы Птолемея (Альмагест").toHtmlEscaped()));
}

// From the first field, Tab comes to the list, the open command and, on
// the steps' tab, the choice of the theory; Space checks the list's row.
void SunWindowTest::theTheoriesAreReachedByTab()
{
    SunWindow *sun = openSun();
    QVERIFY(sun);
    Field<QTabWidget>(sun, "SunTabs")->setCurrentIndex(1);
    sun->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sun));
    Field(sun, "CivilYear")->setFocus();
    QTRY_VERIFY(Field(sun, "CivilYear")->hasFocus());
    QStringList reached;
    for (int press = 0; press < 80 && !reached.contains("CivilYear"); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char *name : {"Theories", "OpenTheory", "StepsTheory"})
        QVERIFY2(reached.contains(name), qPrintable(reached.join(' ')));
    auto *list = Field<QListWidget>(sun, "Theories");
    list->setFocus();
    list->setCurrentItem(TheoryRow(sun, "maimonides"));
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(IsChecked(sun, "maimonides"));
    QCOMPARE(Field<QComboBox>(sun, "StepsTheory")->currentData().toString(), QString("maimonides"));
}

void SunWindowTest::everyFieldHasANameAndMnemonicsAreUnique_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

// In each tab, the mnemonics of what is shown differ; every control that
// takes the focus has a name for a screen reader.
void SunWindowTest::everyFieldHasANameAndMnemonicsAreUnique()
{
    QFETCH(bool, english);
    InstallInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Russian);
    Click(form_, kCalculateButton);
    SunWindow *sun = openSun();
    QVERIFY(sun);
    auto *tabs = Field<QTabWidget>(sun, "SunTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        QStringList texts;
        for (int t = 0; t < tabs->count(); ++t)
            texts << tabs->tabText(t);
        for (QWidget *widget : sun->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(sun))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts << button->text();
            const bool inner = widget->parentWidget()->inherits("QAbstractSpinBox")
                               || widget->parentWidget()->inherits("QComboBox");
            if ((widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar *>(widget) && !inner
                && !widget->inherits("QAbstractScrollArea") == !qobject_cast<QAbstractItemView *>(widget)) {
                const bool named = !widget->accessibleName().isEmpty() || qobject_cast<QAbstractButton *>(widget);
                QVERIFY2(named, qPrintable(widget->metaObject()->className() + QString(" ") + widget->objectName()));
            }
        }
        QStringList letters;
        for (const QString &text : texts) {
            const int at = text.indexOf('&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.mid(at + 1, 1).toLower();
        }
        QStringList unique = letters;
        unique.removeDuplicates();
        QVERIFY2(unique.size() == letters.size(), qPrintable(QString("tab %1: %2").arg(tab).arg(letters.join(' '))));
    }
    QCOMPARE(PlotOf(sun)->accessibleName().isEmpty(), false);
}

VELKARIS_GUI_TEST_MAIN(SunWindowTest)
#include "tst_sunwindow.moc"
