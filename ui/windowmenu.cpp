#include "ui/windowmenu.h"

#include "core/model/orbit/datasets.h"
#include "core/model/modern/equinoxes.h"
#include "core/model/orbit/epochmodel.h"
#include "ui/epochswindow.h"
#include "ui/followscalculation.h"
#include "ui/onewindow.h"
#include "ui/seasonsyeardialog.h"
#include "ui/stepswindow.h"
#include "ui/sunwindow.h"
#include "ui/tableanalysiswindow.h"
#include "ui/tableanalysiswindow.h"
#include "ui/windowkeys.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <utility>

// The menu's texts stand in the catalogue under the main window, whose menu
// it is: hence translate("velkaris::Form1", ...) instead of tr().

namespace velkaris {

namespace {

using Kind = WindowMenuEntry::Kind;

QString Translated(const char *text)
{
    return QCoreApplication::translate("velkaris::Form1", text);
}

// "Времена года по современной теории…": a dialog that blocks nothing; the
// year chosen fills the days of its modern seasons as the fields show
// every value, cut after the eleventh decimal.
QWidget *MakeYearDialog(WindowMenu &menu)
{
    auto *dialog = new SeasonsYearDialog(menu.window());
    QObject::connect(dialog, &SeasonsYearDialog::yearChosen, &menu, [&menu](int year) {
        if (const std::optional<ModernSeasons> seasons = ModernSeasonsOf(year))
            menu.host().fillDaysAndCalculate(ShownSeasonInputs(*seasons), year);
    });
    return dialog;
}

// "Солнце на дату": it takes up where the last one was closed.
QWidget *MakeSunWindow(WindowMenu &menu)
{
    auto *window = new SunWindow;
    if (menu.sunState())
        window->restoreState(*menu.sunState());
    QObject::connect(window, &SunWindow::closing, &menu, [&menu, window] { menu.sunState() = window->state(); });
    return window;
}

// Not Ctrl+Z, Ctrl+Shift+Z or Alt+Backspace for "Вернуть прежние значения":
// a text box takes those for its own undo and redo. Ctrl+Shift with a
// letter a text box neither takes nor types, so while the item is off the
// key does nothing there.
constexpr WindowMenuEntry kEntries[] = {
    {.kind = Kind::Window,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "&Ход вычисления…"),
     .objectName = "Steps",
     .key = Qt::Key_F2,
     .make = [](WindowMenu &) -> QWidget * { return new StepsWindow; }},
    {.kind = Kind::Action,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "&Копировать все значения"),
     .objectName = "CopyAllValues",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_C,
     .act = [](WindowMenu &menu) { QGuiApplication::clipboard()->setText(menu.host().valuesAsTable()); }},
    {.kind = Kind::Separator},
    {.kind = Kind::DataSets,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "&Данные наблюдений"),
     .objectName = "DataSetsMenu"},
    {.kind = Kind::Window,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "Времена года по &современной теории…"),
     .objectName = "ModernSeasons",
     .make = MakeYearDialog},
    {.kind = Kind::Action,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "Ве&рнуть прежние значения"),
     .objectName = "RestoreBeforeChoice",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_R,
     .act = [](WindowMenu &menu) { menu.host().restoreBeforeChoice(); }},
    {.kind = Kind::Window,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "Модель по &эпохам"),
     .objectName = "EpochsModel",
     .make = [](WindowMenu &) -> QWidget * { return new EpochsWindow; }},
    {.kind = Kind::Window,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "Солнце &на дату…"),
     .objectName = "SunOnDate",
     .key = Qt::Key_F3,
     .make = MakeSunWindow},
    {.kind = Kind::Window,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "&Анализ таблицы…"),
     .objectName = "TableAnalysis",
     .key = Qt::Key_F4,
     .make = [](WindowMenu &) -> QWidget * { return new TableAnalysisWindow; }},
    {.kind = Kind::Separator},
    {.kind = Kind::Action,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "С&правка"),
     .objectName = "Help",
     .key = Qt::Key_F1,
     .act = [](WindowMenu &menu) { menu.host().showHelp(); }},
    {.kind = Kind::Action,
     .text = QT_TRANSLATE_NOOP("velkaris::Form1", "&Выход"),
     .objectName = "Quit",
     .key = Qt::CTRL | Qt::Key_Q,
     .act = [](WindowMenu &menu) { menu.host().quit(); }},
};

// The menu items' texts for names: each name's '&'s kept as such, and its
// mnemonic on its first capital letter that no name before it has taken,
// whatever the language ("аль-&Баттани, IX в."); on its first letter not
// taken where its capitals are, and on none where every letter is.
QStringList WithMnemonics(const QStringList &names)
{
    QStringList texts;
    QList<QChar> taken;
    for (const QString &name : names) {
        qsizetype at = -1;
        for (const bool capitalsOnly : {true, false}) {
            for (qsizetype i = 0; at < 0 && i < name.size(); ++i) {
                const QChar c = name[i];
                if (c.isLetter() && (!capitalsOnly || c.isUpper()) && !taken.contains(c.toLower()))
                    at = i;
            }
        }
        QString text = name;
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (at >= 0) {
            taken << name[at].toLower();
            text.insert(at + name.left(at).count(QLatin1Char('&')), QLatin1Char('&'));
        }
        texts << text;
    }
    return texts;
}

} // namespace

std::span<const WindowMenuEntry> WindowMenuEntries()
{
    return kEntries;
}

WindowMenu::WindowMenu(QWidget *window, WindowMenuHost host)
    : QObject(window), window_(window), host_(std::move(host))
{
    // The entries with a key own it from the start; the others are made
    // with the menu, as its own items.
    for (const WindowMenuEntry &entry : kEntries) {
        if (entry.key.toCombined() != 0) {
            QAction *action = AddWindowKey(window_, QKeySequence(entry.key), [this, &entry] { run(entry); },
                                           Translated(entry.text));
            action->setObjectName(QLatin1String(entry.objectName));
            actions_.push_back(action);
        }
    }
    // Until a calculation has read something, and a data set or a year has
    // filled the fields.
    actionOf("CopyAllValues")->setEnabled(false);
    actionOf("RestoreBeforeChoice")->setEnabled(false);
}

QAction *WindowMenu::actionOf(const char *objectName) const
{
    for (QAction *action : actions_) {
        if (action->objectName() == QLatin1String(objectName))
            return action;
    }
    qFatal("the window menu has no entry %s", objectName);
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
    for (const WindowMenuEntry &entry : kEntries) {
        switch (entry.kind) {
        case Kind::Separator: menu->addSeparator(); break;
        case Kind::DataSets: addDataSetsMenu(menu); break;
        case Kind::Window:
        case Kind::Action:
            if (entry.key.toCombined() != 0) {
                menu->addAction(actionOf(entry.objectName));
            } else {
                QAction *action = menu->addAction(Translated(entry.text), this, [this, &entry] { run(entry); });
                action->setObjectName(QLatin1String(entry.objectName));
            }
            break;
        }
    }
    return menu;
}

// "Данные наблюдений": each classical data set fills the days and calculates.
void WindowMenu::addDataSetsMenu(QMenu *menu)
{
    const auto entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [](const WindowMenuEntry &e) { return e.kind == Kind::DataSets; });
    QMenu *sets = menu->addMenu(Translated(entry->text));
    sets->setObjectName(QLatin1String(entry->objectName));
    QStringList names;
    for (const DataSet &set : DataSets())
        names << QCoreApplication::translate("DataSets", set.name);
    const QStringList texts = WithMnemonics(names);
    for (std::size_t i = 0; i < DataSets().size(); ++i) {
        const DataSet &set = DataSets()[i];
        QAction *item = sets->addAction(texts[qsizetype(i)], this, [this, &set] { host_.fillDaysAndCalculate(InputsOf(set), std::nullopt); });
        item->setObjectName(QLatin1String(set.key));
    }
}

void WindowMenu::run(const WindowMenuEntry &entry)
{
    if (entry.kind == Kind::Window)
        open(entry);
    else
        entry.act(*this);
}

// One window at most for each entry, made when first asked for.
void WindowMenu::open(const WindowMenuEntry &entry)
{
    QPointer<QWidget> &window = windows_[&entry];
    const bool made = !window;
    ShowTheOne(window, [this, &entry] { return entry.make(*this); });
    if (made) {
        if (auto *follower = dynamic_cast<FollowsCalculation *>(window.data()))
            follower->follow(host_.lastCalculation());
    }
}

void WindowMenu::calculationDone()
{
    const std::optional<CalculationRecord> &last = host_.lastCalculation();
    const bool readSomething =
        last && std::any_of(last->values.begin(), last->values.end(), [](const auto &v) { return v.has_value(); });
    actionOf("CopyAllValues")->setEnabled(readSomething);
    for (const auto &[entry, window] : windows_) {
        if (auto *follower = dynamic_cast<FollowsCalculation *>(window.data()))
            follower->follow(last);
    }
}

void WindowMenu::setCanRestore(bool can)
{
    actionOf("RestoreBeforeChoice")->setEnabled(can);
}

} // namespace velkaris
