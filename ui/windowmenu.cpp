#include "ui/windowmenu.h"

#include "core/model/datasets.h"
#include "core/model/equinoxes.h"
#include "ui/epochswindow.h"
#include "ui/onewindow.h"
#include "ui/seasonsyeardialog.h"
#include "ui/stepswindow.h"
#include "ui/sunwindow.h"
#include "ui/tableanalysiswindow.h"
#include "ui/windowkeys.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <utility>

// The menu's texts stand in the catalogue under the main window, whose menu
// it is: hence translate("velkaris::Form1", ...) instead of tr().

namespace velkaris {

namespace {

// A menu item's text for a name: its '&'s kept as such, and the mnemonic
// on its first capital letter, whatever the language ("аль-&Баттани, IX в.").
QString WithMnemonic(const QString &name)
{
    QString text = name;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    const auto capital = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isUpper(); });
    text.insert(capital == text.end() ? 0 : capital - text.begin(), QLatin1Char('&'));
    return text;
}

} // namespace

WindowMenu::WindowMenu(QWidget *window, WindowMenuHost host)
    : QObject(window), window_(window), host_(std::move(host))
{
    stepsAction_ = AddWindowKey(window_, Qt::Key_F2, [this] { showSteps(); },
                                QCoreApplication::translate("velkaris::Form1", "&Ход вычисления…"));
    sunAction_ = AddWindowKey(window_, Qt::Key_F3, [this] { showSunWindow(); },
                              QCoreApplication::translate("velkaris::Form1", "Солнце &на дату…"));
    sunAction_->setObjectName(QStringLiteral("SunOnDate"));
    tableAction_ = AddWindowKey(window_, Qt::Key_F4, [this] { showTableAnalysis(); },
                                QCoreApplication::translate("velkaris::Form1", "&Анализ таблицы…"));
    tableAction_->setObjectName(QStringLiteral("TableAnalysis"));
    copyAllValuesAction_ = AddWindowKey(window_, Qt::CTRL | Qt::SHIFT | Qt::Key_C, [this] { copyAllValues(); },
                                        QCoreApplication::translate("velkaris::Form1", "&Копировать все значения"));
    copyAllValuesAction_->setEnabled(false); // until a calculation has read something
    // Not Ctrl+Z, Ctrl+Shift+Z or Alt+Backspace: a text box takes those for
    // its own undo and redo. Ctrl+Shift with a letter a text box neither
    // takes nor types, so while the item is off the key does nothing there.
    restoreAction_ = AddWindowKey(window_, Qt::CTRL | Qt::SHIFT | Qt::Key_R, [this] { host_.restoreBeforeChoice(); },
                                  QCoreApplication::translate("velkaris::Form1", "Ве&рнуть прежние значения"));
    restoreAction_->setObjectName(QStringLiteral("RestoreBeforeChoice"));
    restoreAction_->setEnabled(false); // until a data set or a year has filled the fields
    helpAction_ = AddWindowKey(window_, Qt::Key_F1, [this] { host_.showHelp(); },
                               QCoreApplication::translate("velkaris::Form1", "С&правка"));
    quitAction_ = AddWindowKey(window_, Qt::CTRL | Qt::Key_Q, [this] { host_.quit(); },
                               QCoreApplication::translate("velkaris::Form1", "&Выход"));
}

void WindowMenu::popup(const QPoint &at)
{
    if (!menu_)
        menu_ = makeMenu();
    menu_->popup(at);
}

QMenu *WindowMenu::makeMenu()
{
    auto *menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    menu->addAction(stepsAction_);
    menu->addAction(copyAllValuesAction_);
    menu->addSeparator();
    addDataSetsMenu(menu);
    menu->addAction(QCoreApplication::translate("velkaris::Form1", "&Сезоны года по современной теории…"), this,
                    &WindowMenu::openYearDialog)
        ->setObjectName(QStringLiteral("ModernSeasons"));
    menu->addAction(restoreAction_);
    menu->addAction(QCoreApplication::translate("velkaris::Form1", "Модель по &эпохам"), this,
                    &WindowMenu::openEpochsWindow)
        ->setObjectName(QStringLiteral("EpochsModel"));
    menu->addAction(sunAction_);
    menu->addAction(tableAction_);
    menu->addSeparator();
    menu->addAction(helpAction_);
    menu->addAction(quitAction_);
    return menu;
}

// "Данные наблюдений": each classical data set fills the days and calculates.
void WindowMenu::addDataSetsMenu(QMenu *menu)
{
    QMenu *sets = menu->addMenu(QCoreApplication::translate("velkaris::Form1", "&Данные наблюдений"));
    sets->setObjectName(QStringLiteral("DataSetsMenu"));
    for (const DataSet &set : DataSets()) {
        QAction *item = sets->addAction(WithMnemonic(QCoreApplication::translate("DataSets", set.name)), this,
                                        [this, &set] { host_.fillDaysAndCalculate(InputsOf(set)); });
        item->setObjectName(QLatin1String(set.key));
    }
}

void WindowMenu::calculationDone()
{
    const std::optional<CalculationRecord> &last = host_.lastCalculation();
    const bool readSomething =
        last && std::any_of(last->values.begin(), last->values.end(), [](const auto &v) { return v.has_value(); });
    copyAllValuesAction_->setEnabled(readSomething);
    if (stepsWindow_)
        stepsWindow_->follow(last);
    if (sunWindow_)
        sunWindow_->follow(last);
}

void WindowMenu::setCanRestore(bool can)
{
    restoreAction_->setEnabled(can);
}

void WindowMenu::copyAllValues()
{
    QGuiApplication::clipboard()->setText(host_.valuesAsTable());
}

// "Ход вычисления": one window at most, made when first asked for.
void WindowMenu::showSteps()
{
    ShowTheOne(stepsWindow_, [this] {
        auto *window = new StepsWindow;
        window->follow(host_.lastCalculation());
        return window;
    });
}

// "Сезоны года по современной теории…": one dialog at most, which blocks
// nothing; the year chosen fills the days of its modern seasons.
void WindowMenu::openYearDialog()
{
    ShowTheOne(yearDialog_, [this] {
        auto *dialog = new SeasonsYearDialog(window_);
        connect(dialog, &SeasonsYearDialog::yearChosen, this, [this](int year) {
            if (const std::optional<ModernSeasons> seasons = ModernSeasonsOf(year))
                host_.fillDaysAndCalculate({SeasonMode::Days, {seasons->spring, seasons->summer, seasons->year}});
        });
        return dialog;
    });
}

// "Модель по эпохам": one window at most, without an owner, as the help window.
void WindowMenu::openEpochsWindow()
{
    ShowTheOne(epochsWindow_, [] { return new EpochsWindow; });
}

} // namespace velkaris

namespace velkaris {

// "Солнце на дату": one window at most, without an owner, made when first
// asked for; it follows each calculation as the steps window does.
void WindowMenu::showSunWindow()
{
    ShowTheOne(sunWindow_, [this] {
        auto *window = new SunWindow;
        if (sunState_)
            window->restoreState(*sunState_);
        window->follow(host_.lastCalculation());
        connect(window, &SunWindow::closing, this, [this, window] { sunState_ = window->state(); });
        return window;
    });
}

// "Анализ таблицы": one window at most, without an owner, made when first
// asked for.
void WindowMenu::showTableAnalysis()
{
    ShowTheOne(tableWindow_, [] { return new TableAnalysisWindow; });
}

} // namespace velkaris
