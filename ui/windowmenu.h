#pragma once

#include "core/model/orbit/orbit.h"
#include "ui/calculationrecord.h"
#include "ui/sunwindowstate.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace velkaris {

class WindowMenu;

// What the window's menu asks of the main window.
struct WindowMenuHost {
    // The last calculation, none before the first.
    std::function<const std::optional<CalculationRecord> &()> lastCalculation;
    // Its values as "Копировать все значения" copies them.
    std::function<QString()> valuesAsTable;
    // Writes the inputs, in days, into the fields of days mode and calculates;
    // the year whose modern seasons they are, if they are, is shown.
    std::function<void(const OrbitInputs &days, std::optional<int> seasonsYear)> fillDaysAndCalculate;
    // Brings the fields back as they were before the last data set or year
    // filled them ("Вернуть прежние значения", Ctrl+Shift+R).
    std::function<void()> restoreBeforeChoice;
    std::function<void()> showHelp; // "С&правка", F1
    std::function<void()> quit;     // "&Выход", Ctrl+Q
};

// One entry of the window's menu, in the menu's order. Its text is the
// source text of the catalogue under the main window, whose menu it is
// (context "velkaris::Form1"), with its mnemonic; its action bears the
// object name. An entry with a key owns it in the main window from the
// start, and the menu shows it beside the text.
struct WindowMenuEntry {
    enum class Kind {
        Window,    // opens a window made by `make`, one at most, brought to the front when asked again
        Action,    // does `act`
        DataSets,  // the submenu of the data sets
        Separator,
    };
    Kind kind = Kind::Separator;
    const char *text = "";
    const char *objectName = "";
    QKeyCombination key = QKeyCombination::fromCombined(0); // its key, none where 0
    // A window that FollowsCalculation is handed the last calculation when
    // it is made and after each calculation.
    QWidget *(*make)(WindowMenu &menu) = nullptr;
    void (*act)(WindowMenu &menu) = nullptr;
};

// The entries: "Ход вычисления…" (F2), "Копировать все значения"
// (Ctrl+Shift+C), the data sets ("Данные наблюдений"), the dialog of a
// year, "Вернуть прежние значения" (Ctrl+Shift+R), "Модель по эпохам",
// "Солнце на дату…" (F3), "Анализ таблицы…" (F4), "Справка" (F1) and
// "Выход" (Ctrl+Q). A new window
// is its own files and one entry here.
std::span<const WindowMenuEntry> WindowMenuEntries();

// The main window's own menu, "WindowMenu", made of the entries, as a
// child of the window when it is first popped up, and the windows opened
// from it.
class WindowMenu : public QObject
{
    Q_OBJECT

public:
    WindowMenu(QWidget *window, WindowMenuHost host);

    // Shows the menu at `at`, in global coordinates.
    void popup(const QPoint &at);

    // A calculation has run, completed or failed: "Копировать все значения"
    // is on once it has read something, and each open window that follows
    // the calculation shows it.
    void calculationDone();

    // There is, or there is no longer, a choice to take back: "Вернуть
    // прежние значения" and its key are on or off.
    void setCanRestore(bool can);

    // For the entries: the main window, what it offers, and the state of
    // "Солнце на дату", kept while that window is closed.
    QWidget *window() const { return window_; }
    const WindowMenuHost &host() const { return host_; }
    std::optional<SunWindowState> &sunState() { return sunState_; }

private:
    QMenu *makeMenu();
    void addDataSetsMenu(QMenu *menu);
    void run(const WindowMenuEntry &entry);
    void open(const WindowMenuEntry &entry);
    QAction *actionOf(const char *objectName) const;

    QWidget *window_;
    WindowMenuHost host_;
    std::optional<SunWindowState> sunState_;
    std::vector<QAction *> actions_; // those of the entries with a key
    std::map<const WindowMenuEntry *, QPointer<QWidget>> windows_;
    QMenu *menu_ = nullptr;
};

} // namespace velkaris
