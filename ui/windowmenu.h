#pragma once

#include "core/model/orbit.h"
#include "ui/calculationrecord.h"
#include "ui/sunwindowstate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace velkaris {

class EpochsWindow;
class SeasonsYearDialog;
class StepsWindow;
class SunWindow;
class TableAnalysisWindow;

// What the window's menu asks of the main window.
struct WindowMenuHost {
    // The last calculation, none before the first.
    std::function<const std::optional<CalculationRecord> &()> lastCalculation;
    // Its values as "Копировать все значения" copies them.
    std::function<QString()> valuesAsTable;
    // Writes the inputs, in days, into the fields of days mode and calculates.
    std::function<void(const OrbitInputs &days)> fillDaysAndCalculate;
    // Brings the fields back as they were before the last data set or year
    // filled them ("Вернуть прежние значения", Ctrl+Shift+R).
    std::function<void()> restoreBeforeChoice;
    std::function<void()> showHelp; // "С&правка", F1
    std::function<void()> quit;     // "&Выход", Ctrl+Q
};

// The main window's own menu, "WindowMenu", and the windows opened from it:
// "Ход вычисления…" (F2), "Копировать все значения" (Ctrl+Shift+C), the
// data sets ("Данные наблюдений"), the dialog of a year, "Модель по эпохам",
// "Вернуть прежние значения" (Ctrl+Shift+R), "Солнце на дату…" (F3),
// "Анализ таблицы…" (F4), "Справка" (F1) and "Выход" (Ctrl+Q). Its keys are the window's from the
// start; the menu itself is made, as a child of the window, when it is
// first popped up. Each window of the menu opens once at most.
class WindowMenu : public QObject
{
    Q_OBJECT

public:
    WindowMenu(QWidget *window, WindowMenuHost host);

    // Shows the menu at `at`, in global coordinates.
    void popup(const QPoint &at);

    // A calculation has run, completed or failed: "Копировать все значения"
    // is on once it has read something, and "Ход вычисления" shows it.
    void calculationDone();

    // There is, or there is no longer, a choice to take back: "Вернуть
    // прежние значения" and its key are on or off.
    void setCanRestore(bool can);

private:
    QMenu *makeMenu();
    void addDataSetsMenu(QMenu *menu);
    void copyAllValues();
    void showSteps();
    void openYearDialog();
    void openEpochsWindow();
    void showSunWindow();
    void showTableAnalysis();

    QWidget *window_;
    WindowMenuHost host_;
    std::optional<SunWindowState> sunState_; // kept while "Солнце на дату" is closed
    QAction *stepsAction_ = nullptr;
    QAction *sunAction_ = nullptr;
    QAction *tableAction_ = nullptr;
    QAction *copyAllValuesAction_ = nullptr;
    QAction *restoreAction_ = nullptr;
    QAction *helpAction_ = nullptr;
    QAction *quitAction_ = nullptr;
    QMenu *menu_ = nullptr;
    QPointer<StepsWindow> stepsWindow_;
    QPointer<SeasonsYearDialog> yearDialog_; // made when the menu's item is chosen
    QPointer<EpochsWindow> epochsWindow_;    // likewise, without an owner
    QPointer<SunWindow> sunWindow_;          // likewise
    QPointer<TableAnalysisWindow> tableWindow_; // likewise
};

} // namespace velkaris
