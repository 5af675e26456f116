// The windows that are not designed to a fixed size fit a small screen
// whole: on one of 800 by 500 pixels each shows all its buttons. The suite
// runs on an offscreen screen of that size (tests/ui/smallscreen.json).

#include "tests/support/guitest.h"

#include "i18n/interfacelanguage.h"
#include "ui/epochswindow.h"
#include "ui/programlook.h"
#include "ui/seasonsyeardialog.h"
#include "ui/stepswindow.h"
#include "ui/sunwindow.h"
#include "ui/tableanalysiswindow.h"

#include <QAbstractButton>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace velkaris;

namespace {

using MakeWindow = std::function<QWidget *()>;

// The size has to agree with the screen that the suite's platform configuration sets up; both
// screenIsSmall() and each window row compare against it.
const QSize kSmallScreen(800, 500);

// Writes a rectangle for failure messages as position and size: one at x 10, y 20, 300 wide and 40
// high becomes "10,20 300x40".
QString RectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// Lets the factory travel in a test data column; the macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MakeWindow)

class FitScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    // Language and default locale belong to the whole process, so both are put back after every
    // row; otherwise the order of rows could change a result.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        InstallInterfaceLanguage(InterfaceLanguage::Russian);
    }

    void screenIsSmall();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};

void FitScreenTest::screenIsSmall()
{
    // Without the screen of the configuration, the checks below would
    // measure a larger one.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kSmallScreen);
}

void FitScreenTest::windowFitsTheScreen_data()
{
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<InterfaceLanguage>("language");
    // The rows hold factories, not windows: all rows are built before the first one runs, and a
    // window should be created only after its row's language is installed.
    const std::pair<const char *, MakeWindow> windows[] = {
        {"steps", [] { return new StepsWindow; }},
        {"epochs", [] { return new EpochsWindow; }},
        {"sun", [] { return new SunWindow; }},
        {"table", [] { return new TableAnalysisWindow; }},
        {"year", [] { return new SeasonsYearDialog(nullptr); }},
    };
    const std::pair<const char *, InterfaceLanguage> languages[] = {
        {"ru", InterfaceLanguage::Russian},
        {"en", InterfaceLanguage::English},
    };
    // Five windows in two languages give ten rows, named like "steps ru", since the length of the
    // translated texts affects how much room a window needs.
    for (const auto &[window, make] : windows) {
        for (const auto &[code, language] : languages)
            QTest::addRow("%s %s", window, code) << make << language;
    }
}

void FitScreenTest::windowFitsTheScreen()
{
    QFETCH(MakeWindow, make);
    QFETCH(InterfaceLanguage, language);
    QVERIFY(InstallInterfaceLanguage(language));
    QLocale::setDefault(QLocale("ru_RU"));
    const QPointer<QWidget> window = make();
    // The guard deletes the window even when a failed check returns early, and the QPointer turns
    // this into a harmless delete of null if the window has already gone.
    const auto closeWindow = qScopeGuard([&window] { delete window.data(); });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QRect area = window->screen()->availableGeometry();
    QCOMPARE(area.size(), kSmallScreen);
    // The frame is measured, not just the client area, so a title bar or border pushed off the
    // screen fails as well.
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QString("the window's frame %1 on the screen's %2")
                            .arg(RectText(window->frameGeometry()), RectText(area))));

    // Every button that the window shows stands whole inside it.
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    int shown = 0;
    for (QAbstractButton *button : buttons) {
        if (!button->isVisible())
            continue;
        ++shown;
        // A button's own position is relative to its parent, so its corner is mapped into the
        // window first; in a window 780 wide, a button 100 wide at x 700 would stick out by 20.
        const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
        QVERIFY2(window->rect().contains(place),
                 qPrintable(QString("\"%1\" at %2 in a window of %3")
                                .arg(button->text(), RectText(place), RectText(window->rect()))));
        // A rectangle inside the window is not enough: a button clipped away by a container or
        // covered by another widget has an empty visible region.
        QVERIFY2(!button->visibleRegion().isEmpty(), qPrintable(button->text()));
    }
    // Keeps the loop from passing without having checked a single button.
    QVERIFY(shown > 0);
}

VELKARIS_GUI_TEST_MAIN(FitScreenTest)
#include "tst_fitscreen.moc"
