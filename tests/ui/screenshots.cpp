// Saves pictures of the windows for the README and for looking at them:
//   screenshots DIR
// The main window is shown after a calculation with its default texts, with
// the right-click menus of a field and of the window, the option frame
// enlarged, the help window as it opens, the bad-entry message box,
// "Ход вычисления" with each of its tabs, the window's menu with its data
// sets open, the dialog of the modern seasons (as it opens, and refusing
// a year out of its range), the route's tab where AlfaA and the apogee lie
// at the two ends of the line of apsides, the model across the epochs, and
// "Солнце на дату" with each of its tabs and its plot, again with three
// theories checked (Ptolemy's tables, Maimonides' and Ptolemy's typed as a
// file) at Maimonides' example, and "Анализ таблицы"
// empty, with its example and with a miscopied table on each tab. The windows speak
// the language that the program would (LANGUAGE=en for English), with
// numbers in the locale.

#include "tests/support/controlnames.h"
#include "tests/support/equationtables.h"
#include "tests/support/guitest.h"

#include "i18n/interfacelanguage.h"
#include "ui/epochswindow.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/seasonsyeardialog.h"
#include "ui/programlook.h"
#include "ui/stepswindow.h"
#include "ui/sunwindow.h"
#include "ui/tableanalysiswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QScreen>
#include <QSpinBox>
#include <QTimeEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace velkaris;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplyProgramLook();
    const InterfaceLanguage language = ChooseInterfaceLanguage(QLocale::system().uiLanguages());
    InstallInterfaceLanguage(language);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!dir.exists()) {
        std::fprintf(stderr, "screenshots: no folder %s\n", qPrintable(dir.path()));
        return 1;
    }
    const auto savePicture = [&dir](const QPixmap &picture, const char *name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (picture.save(path))
            return true;
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    };
    const auto save = [&savePicture](QWidget *window, const char *name) {
        return savePicture(window->grab(), name);
    };

    auto *form = new Form1;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "screenshots: the main window was not shown\n");
        return 1;
    }
    static_cast<QAbstractButton *>(Control(form, kCalculateButton))->click();
    QApplication::processEvents();
    bool saved = save(form, "main-window.png");

    // The option frame and its surroundings, four times as large, pixel for
    // pixel, to see where its lines run.
    QWidget *frame = Control(form, "Frame4");
    const QRect around = frame->geometry().adjusted(-8, -8, 8, 8);
    QPixmap enlarged = form->grab(around);
    enlarged = enlarged.scaled(enlarged.size() * 4);
    enlarged.setDevicePixelRatio(1);
    saved = savePicture(enlarged, "option-frame.png") && saved;

    // The right-click menu of a field, and the window's own.
    const auto grabMenu = [&save](const char *objectName, const char *file) {
        QApplication::processEvents();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(objectName) && widget->isVisible()) {
                const bool ok = save(widget, file);
                widget->close();
                return ok;
            }
        }
        std::fprintf(stderr, "screenshots: no %s was shown\n", objectName);
        return false;
    };
    emit Control(form, kAlfaAField)->customContextMenuRequested(QPoint(10, 10));
    saved = grabMenu("FieldMenu", "field-menu.png") && saved;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 5), form->mapToGlobal(QPoint(300, 5)));
    QApplication::sendEvent(form, &event);
    saved = grabMenu("WindowMenu", "window-menu.png") && saved;

    // The window's menu with "Данные наблюдений" open beside it, as one
    // picture of both.
    QApplication::sendEvent(form, &event);
    auto *menu = form->findChild<QMenu *>(QStringLiteral("WindowMenu"));
    auto *sets = form->findChild<QMenu *>(QStringLiteral("DataSetsMenu"));
    // The submenu opens by its mnemonic, in whichever language.
    const QString title = sets ? sets->menuAction()->text() : QString();
    const QString mnemonic = title.mid(title.indexOf(u'&') + 1, 1).toLower();
    QTest::sendKeyEvent(QTest::Click, menu, Qt::Key_unknown, mnemonic, Qt::NoModifier);
    QApplication::processEvents();
    if (!sets || !sets->isVisible()) {
        std::fprintf(stderr, "screenshots: the data sets' menu did not open\n");
        return 1;
    }
    const QRect both = menu->geometry().united(sets->geometry());
    QPixmap menus(both.size() * menu->devicePixelRatioF());
    menus.setDevicePixelRatio(menu->devicePixelRatioF());
    menus.fill(Qt::transparent);
    {
        QPainter painter(&menus);
        painter.drawPixmap(menu->pos() - both.topLeft(), menu->grab());
        painter.drawPixmap(sets->pos() - both.topLeft(), sets->grab());
    }
    saved = savePicture(menus, "data-sets-menu.png") && saved;
    sets->close();
    menu->close();

    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("ModernSeasons"))
            action->trigger();
    }
    QWidget *dialog = form->findChild<SeasonsYearDialog *>("SeasonsYearDialog");
    if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
        std::fprintf(stderr, "screenshots: the dialog of the modern seasons was not shown\n");
        return 1;
    }
    saved = save(dialog, "seasons-dialog.png") && saved;
    // A year out of the range, refused by the dialog's own line.
    dialog->findChild<QLineEdit *>()->setText(QStringLiteral("3001"));
    static_cast<QDialog *>(dialog)->accept();
    QApplication::processEvents();
    saved = save(dialog, "seasons-dialog-refused.png") && saved;
    dialog->close();

    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("EpochsModel"))
            action->trigger();
    }
    EpochsWindow *epochs = TopLevelWindow<EpochsWindow>("EpochsWindow");
    if (!epochs || !QTest::qWaitForWindowExposed(epochs)) {
        std::fprintf(stderr, "screenshots: the model across the epochs was not shown\n");
        return 1;
    }
    saved = save(epochs, "epochs-window.png") && saved;
    saved = epochs->saveTo(dir.filePath(QStringLiteral("epochs-plot.png"))) && saved;
    delete epochs;

    static_cast<QAbstractButton *>(Control(form, kAboutButton))->click();
    QWidget *help = TopLevelWindow<Form3>("Form3");
    if (!help || !QTest::qWaitForWindowExposed(help)) {
        std::fprintf(stderr, "screenshots: the help window was not shown\n");
        return 1;
    }
    saved = save(help, "help-window.png") && saved;
    delete help;

    // The message box of a text that is no number, grabbed and closed as
    // soon as it is shown.
    bool boxSaved = false;
    QTimer grabBox;
    QObject::connect(&grabBox, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        grabBox.stop();
        boxSaved = save(box, "message-box.png");
        box->buttons().value(0)->click();
    });
    grabBox.start(10);
    static_cast<QLineEdit *>(Control(form, kConverterField))->setText(QStringLiteral("abc"));
    static_cast<QAbstractButton *>(Control(form, "Command1"))->click();
    saved = boxSaved && saved;

    // "Ход вычисления" with each of its tabs in front.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        std::fprintf(stderr, "screenshots: the main window is not active\n");
    QTest::keyClick(Control(form, kConverterField), Qt::Key_F2);
    QWidget *steps = TopLevelWindow<StepsWindow>("StepsWindow");
    if (!steps || !QTest::qWaitForWindowExposed(steps)) {
        std::fprintf(stderr, "screenshots: the steps window was not shown\n");
        return 1;
    }
    saved = save(steps, "steps-program.png") && saved;
    steps->findChild<QTabWidget *>()->setCurrentIndex(1);
    QApplication::processEvents();
    saved = save(steps, "steps-ptolemy.png") && saved;
    // Arcs of 80 and 90 degrees: the route's apogee at 225, the window's
    // AlfaA at 45, and the line that tells how the two are one line.
    static_cast<QAbstractButton *>(Control(form, kAnglesOption))->click();
    static_cast<QLineEdit *>(Control(form, kSpringAngleField))->setText(QStringLiteral("80"));
    static_cast<QLineEdit *>(Control(form, kSummerAngleField))->setText(QStringLiteral("90"));
    static_cast<QAbstractButton *>(Control(form, kCalculateButton))->click();
    QApplication::processEvents();
    saved = save(steps, "steps-ptolemy-apsides.png") && saved;
    static_cast<QAbstractButton *>(Control(form, kDaysOption))->click();
    static_cast<QAbstractButton *>(Control(form, kCalculateButton))->click();
    QApplication::processEvents();
    // The worked solution as the window saves it, to be looked at too.
    saved = static_cast<StepsWindow *>(steps)->saveTo(dir.filePath(QStringLiteral("steps-ptolemy.pdf"))) && saved;
    delete steps;

    // "Солнце на дату" with the current calculation chosen, each tab in front.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("SunOnDate"))
            action->trigger();
    }
    auto *sun = TopLevelWindow<SunWindow>("SunWindow");
    if (!sun || !QTest::qWaitForWindowExposed(sun)) {
        std::fprintf(stderr, "screenshots: the Sun on a date was not shown\n");
        return 1;
    }
    static_cast<QAbstractButton *>(Control(form, kCalculateButton))->click();
    {
        auto *theories = static_cast<QListWidget *>(Control(sun, "Theories"));
        for (int row = 0; row < theories->count(); ++row) {
            if (theories->item(row)->data(Qt::UserRole).toString() == QLatin1String("model"))
                theories->item(row)->setCheckState(Qt::Checked);
        }
    }
    static_cast<QAbstractButton *>(Control(sun, "SameInstant"))->click();
    auto *sunTabs = static_cast<QTabWidget *>(Control(sun, "SunTabs"));
    const char *const sunPictures[] = {"sun-longitudes.png", "sun-steps.png", "sun-plot-tab.png"};
    for (int tab = 0; tab < sunTabs->count(); ++tab) {
        sunTabs->setCurrentIndex(tab);
        QApplication::processEvents();
        saved = save(sun, sunPictures[tab]) && saved;
    }
    saved = sun->saveTo(dir.filePath(QStringLiteral("sun-plot.png"))) && saved;
    {
        auto *theories = static_cast<QListWidget *>(Control(sun, "Theories"));
        for (int row = 0; row < theories->count(); ++row) {
            const QString key = theories->item(row)->data(Qt::UserRole).toString();
            theories->item(row)->setCheckState(key == QLatin1String("model") ? Qt::Unchecked : Qt::Checked);
        }
        sun->openTheory(QStringLiteral(VELKARIS_DATA_FOLDER "/ptolemy.theory"));
        // Maimonides' example: 1178 June 30 (Julian), 100 days after his era.
        static_cast<QComboBox *>(Control(sun, "CivilCalendar"))->setCurrentIndex(1);
        static_cast<QSpinBox *>(Control(sun, "CivilYear"))->setValue(1178);
        static_cast<QSpinBox *>(Control(sun, "CivilMonth"))->setValue(6);
        static_cast<QSpinBox *>(Control(sun, "CivilDay"))->setValue(30);
        static_cast<QTimeEdit *>(Control(sun, "CivilTime"))->setTime(QTime(16, 0));
        auto *steps = static_cast<QComboBox *>(Control(sun, "StepsTheory"));
        steps->setCurrentIndex(steps->findData(QStringLiteral("maimonides")));
    }
    const char *const theoryPictures[] = {"sun-theories-longitudes.png", "sun-theories-steps.png",
                                          "sun-theories-plot-tab.png"};
    // Enlarged as a user would, for the columns of three theories.
    sun->resize(QSize(1500, 900).boundedTo(sun->screen()->availableGeometry().size()));
    for (int tab = 0; tab < sunTabs->count(); ++tab) {
        sunTabs->setCurrentIndex(tab);
        QTest::qWait(100); // the layouts, nested, settle in turn
        saved = save(sun, theoryPictures[tab]) && saved;
    }
    saved = sun->saveTo(dir.filePath(QStringLiteral("sun-theories-plot.png"))) && saved;
    delete sun;

    // "Анализ таблицы" with the shipped example, then a table with three
    // miscopied entries on each tab, and its plots as they are saved.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("TableAnalysis"))
            action->trigger();
    }
    auto *analysis = TopLevelWindow<TableAnalysisWindow>("TableAnalysisWindow");
    if (!analysis || !QTest::qWaitForWindowExposed(analysis)) {
        std::fprintf(stderr, "screenshots: the analysis of a table was not shown\n");
        return 1;
    }
    saved = save(analysis, "table-analysis-empty.png") && saved;
    analysis->showExample();
    QApplication::processEvents();
    saved = save(analysis, "table-analysis.png") && saved;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(TableLines(MiscopiedTable(), 1)));
    analysis->pasteTable();
    auto *analysisTabs = static_cast<QTabWidget *>(Control(analysis, "AnalysisTabs"));
    const char *const analysisPictures[] = {"table-analysis-entries.png", "table-analysis-residues.png",
                                            "table-analysis-curve.png"};
    for (int tab = 0; tab < analysisTabs->count(); ++tab) {
        analysisTabs->setCurrentIndex(tab);
        QApplication::processEvents();
        saved = save(analysis, analysisPictures[tab]) && saved;
        if (tab > 0)
            saved = analysis->savePlotTo(dir.filePath(QStringLiteral("table-plot-%1.png").arg(tab))) && saved;
    }
    saved = analysis->saveTo(dir.filePath(QStringLiteral("table-analysis.pdf"))) && saved;
    delete analysis;
    delete form;
    return saved ? 0 : 1;
}
