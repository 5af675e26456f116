/*
 * Shows one calculation as two tables of steps, each in a tab, and rebuilds them when the
 * calculation or a choice changes. follow() keeps the inputs it could read, or puts a message in
 * their place, and then calls fillTables(), which computes both solutions and sets the models,
 * failure lines and column widths. The choices of places and rounding also lead to fillTables(),
 * which reuses the stored inputs. Saving goes through solution(), the same source as the tables,
 * while copying reads the model behind the tab in front.
 */
#include "ui/stepswindow.h"
#include "ui/routechoices.h"

#include "core/text/numbertext.h"
#include "core/model/orbit/ptolemyroute.h"
#include "core/report/workedsolution.h"
#include "ui/fitscreen.h"
#include "ui/programicon.h"
#include "ui/savefile.h"
#include "ui/steptablemodel.h"
#include "ui/windowkeys.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace velkaris {

namespace {

QTableView *NewStepView(StepTableModel *model, const QString &name, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setAccessibleName(name);
    // Whole rows, because selectedRowsAsTsv() asks the selection for complete rows; a few lone
    // cells would give it none.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false); // Tab goes on to the next control
    view->setWordWrap(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// A line of text by a table, hidden until it has something to say.
QLabel *NewNoteLine(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

// The label is visible exactly when FailureLine gives a text, so a line left from an earlier
// calculation is replaced or hidden at each filling.
void ShowFailure(QLabel *label, const StepTable &table)
{
    label->setText(FailureLine(table));
    label->setVisible(!label->text().isEmpty());
}

} // namespace

// The order matters: the models come before the pages, which hand them to their views, and the
// pages come before the connections, which need the choices that ptolemyPage() stores. follow()
// comes last, since it writes to widgets made throughout.
StepsWindow::StepsWindow()
{
    // Closing by the button or Esc destroys the window, so a pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StepsWindow"));
    setWindowTitle(tr("Ход вычисления"));
    setWindowIcon(ProgramIcon());
    FitToScreenWhenShown(this);

    inputsLine_ = new QLabel(this);
    inputsLine_->setWordWrap(true);
    inputsLine_->setTextFormat(Qt::PlainText);

    programSteps_ = new StepTableModel(this);
    ptolemySteps_ = new StepTableModel(this);
    tabs_ = new QTabWidget(this);
    tabs_->setAccessibleName(tr("Ход вычисления"));
    tabs_->tabBar()->setAccessibleName(tr("Вкладки: точный расчёт, по Птолемею"));

    // The order of the tabs is a rule of the class: solution(), tableInFront() and save() take
    // index 0 for the exact calculation and treat another index as Ptolemy's.
    tabs_->addTab(programPage(), tr("Точный &расчёт"));
    tabs_->addTab(ptolemyPage(), tr("По &Птолемею"));

    saveButton_ = new QPushButton(tr("&Сохранить…"), this);
    saveButton_->setObjectName(QStringLiteral("SaveSteps"));
    auto *closeButton = new QPushButton(tr("За&крыть"), this);
    saveButton_->setAccessibleDescription(tr("Сохранить ход вычисления открытой вкладки в HTML или PDF"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(inputsLine_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(saveButton_, &QPushButton::clicked, this, &StepsWindow::save);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(placesChoice_, &QComboBox::currentIndexChanged, this, &StepsWindow::fillTables);
    connect(roundingChoice_, &QButtonGroup::idClicked, this, &StepsWindow::fillTables);

    // Keys of the whole window, wherever the focus is in it.
    AddWindowKey(this, QKeySequence::SelectAll, [this] { selectAll(); });
    AddWindowKey(this, QKeySequence::Copy, [this] { copySelection(); });
    AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { showTab(+1); });
    // Qt reports Tab pressed with Shift as Key_Backtab, so the shortcut names that key.
    AddWindowKey(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { showTab(-1); });
    AddWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { close(); });

    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 150, metrics.height() * 34);
    // Starts in the state of no calculation: the message is set, the tables are empty and saving
    // is off.
    follow(std::nullopt);
}

QWidget *StepsWindow::programPage()
{
    auto *page = new QWidget;
    programView_ = NewStepView(programSteps_, tr("Шаги точного расчёта"), page);
    programFailure_ = NewNoteLine(page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(programView_);
    layout->addWidget(programFailure_);
    return page;
}

// The route's table under its choices: the places, and rounding or cutting.
QWidget *StepsWindow::ptolemyPage()
{
    auto *page = new QWidget;
    const RouteChoices choices =
        MakeRouteChoices(page, this, {tr("Ра&зрядов после точки с запятой:"), tr("Разрядов после точки с запятой"),
                                      tr("&округлять до ближайшего"), tr("о&тсекать")});
    // Kept for solution() and showApsidesLine(), which read the number of places from the item's
    // data and the rule from the checked button's id; those ids must therefore be values of
    // Rounding.
    placesChoice_ = choices.places;
    roundingChoice_ = choices.rounding;
    ptolemyView_ = NewStepView(ptolemySteps_, tr("Шаги по Птолемею"), page);
    ptolemyFailure_ = NewNoteLine(page);
    apsidesLine_ = NewNoteLine(page);
    apsidesLine_->setObjectName(QStringLiteral("ApsidesLine"));

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(choices.row);
    layout->addWidget(apsidesLine_);
    layout->addWidget(ptolemyView_);
    layout->addWidget(ptolemyFailure_);
    return page;
}

void StepsWindow::follow(const std::optional<CalculationRecord> &calculation)
{
    // Cleared first, so that a calculation whose inputs cannot be read does not leave the previous
    // one on show.
    shownInputs_.reset();
    shownAlfaA_.reset();
    if (calculation) {
        const CalculationRecord &last = *calculation;
        shownAlfaA_ = last.values[std::size_t(OrbitField::AlfaA)];
        const std::array<OrbitField, 3> fields = InputFields(last.mode);
        const auto read = [&](int i) { return last.values[std::size_t(fields[std::size_t(i)])]; };
        // All three inputs must be present, but a zero counts as present: the test is on the
        // optional, not on its number.
        if (read(0) && read(1) && read(2))
            shownInputs_ = OrbitInputs{last.mode, {*read(0), *read(1), *read(2)}};
        else
            inputsLine_->setText(tr("Последний расчёт не смог прочесть исходные данные: показать нечего."));
    } else {
        inputsLine_->setText(tr("Расчёта ещё не было: показать нечего. Нажмите «Рассчитать параметры для» в "
                            "главном окне."));
    }
    fillTables();
}

// Without inputs it leaves inputsLine_ alone, because follow() has just put the reason there.
void StepsWindow::fillTables()
{
    saveButton_->setEnabled(shownInputs_.has_value());
    // Called before the early return, so that a line about an earlier calculation is hidden too.
    showApsidesLine();
    if (!shownInputs_) {
        programSteps_->setTable({});
        ptolemySteps_->setTable({});
        ShowFailure(programFailure_, {});
        ShowFailure(ptolemyFailure_, {});
        return;
    }
    inputsLine_->setText(InputsLine(*shownInputs_));
    const WorkedSolution program = solution(0);
    const WorkedSolution ptolemy = solution(1);
    programSteps_->setTable(program.table);
    ptolemySteps_->setTable(ptolemy.table);
    ShowFailure(programFailure_, program.table);
    ShowFailure(ptolemyFailure_, ptolemy.table);
    // Each column as wide as its texts, but a long one (the formulas) no
    // wider than some sixty characters, its texts wrapped.
    const int widest = fontMetrics().averageCharWidth() * 60;
    for (QTableView *view : {programView_, ptolemyView_}) {
        // Columns are narrowed before the rows are measured, as the height of a wrapped text
        // depends on its column's width. With an average character of 7 pixels the limit is 420: a
        // column of 900 is set to 420, one of 200 stays.
        view->resizeColumnsToContents();
        for (int column = 0; column < view->model()->columnCount(); ++column)
            view->setColumnWidth(column, std::min(view->columnWidth(column), widest));
        view->resizeRowsToContents();
    }
}

// The route's apogee is the direction from T through O, in [0, 360); the
// window's AlfaA is the line of apsides, in [0, 180). Where the apogee of
// the exact column lies on the other end of that line, one line says so.
// The two are computed apart (the window with its ten-digit Pi) and agree
// to some 1e-8 degrees.
void StepsWindow::showApsidesLine()
{
    std::optional<double> apogee;
    if (shownInputs_ && shownAlfaA_) {
        const PtolemyRoute route = ComputePtolemyRoute(*shownInputs_, placesChoice_->currentData().toInt(),
                                                       Rounding(roundingChoice_->checkedId()));
        // When no step has this key, apogee stays empty and the line is hidden.
        for (const PtolemyStep &step : route.steps) {
            if (QLatin1String(step.info.key) == QLatin1String("apogee"))
                apogee = step.exact;
        }
    }
    // An apogee of 245.5 with an AlfaA of 65.5 leaves 0 and shows the line; an apogee of 65.5
    // leaves -180 and hides it. The tolerance must stay above the small disagreement of the two
    // calculations.
    const bool opposite = apogee && std::abs(*apogee - *shownAlfaA_ - 180) < 1e-6;
    apsidesLine_->setText(opposite ? tr("AlfaA окна — линия апсид: апогей = AlfaA + 180°") : QString());
    apsidesLine_->setVisible(opposite);
}

WorkedSolution StepsWindow::solution(int tab) const
{
    // saveTo() is public and can be called while the button is off; the solution then carries the
    // message of inputsLine_ and an empty table.
    if (!shownInputs_)
        return {windowTitle(), {inputsLine_->text()}, {}};
    if (tab == 0)
        return ProgramSolution(*shownInputs_);
    const auto rule = Rounding(roundingChoice_->checkedId());
    return PtolemySolution(*shownInputs_, placesChoice_->currentData().toInt(), rule);
}

QTableView *StepsWindow::tableInFront() const
{
    return tabs_->currentIndex() == 0 ? programView_ : ptolemyView_;
}

// Acts on the tab in front even when the focus is elsewhere, such as on the choice of places.
void StepsWindow::selectAll()
{
    tableInFront()->selectAll();
}

QString StepsWindow::selectedRowsAsTsv() const
{
    QTableView *view = tableInFront();
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows << index.row();
    // The selection's order need not be the table's: rows picked as 5, 2, 3 are copied as 2, 3, 5.
    std::sort(rows.begin(), rows.end());
    // The cast holds because NewStepView gives both views a StepTableModel; a proxy model between
    // them would break it.
    return static_cast<StepTableModel *>(view->model())->rowsAsTsv(rows);
}

// With nothing selected the clipboard keeps what it had, instead of receiving the titles alone.
void StepsWindow::copySelection()
{
    if (tableInFront()->selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(selectedRowsAsTsv());
}

void StepsWindow::showTab(int step)
{
    // The count is added because % keeps a negative sign in C++: from tab 0 of 2, a step of -1
    // gives (0 - 1 + 2) % 2 = 1, and from tab 1 a step of +1 gives 4 % 2 = 0.
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
}

void StepsWindow::save()
{
    const QString path = ChooseHtmlOrPdfPath(this, tr("Сохранить ход вычисления"),
                                             tabs_->currentIndex() == 0 ? QStringLiteral("velkaris-steps-exact")
                                                                        : QStringLiteral("velkaris-steps-ptolemy"));
    if (!path.isEmpty())
        saveTo(path);
}

// Computes the solution afresh from the stored inputs and the current choices, which are those the
// tables were filled from.
bool StepsWindow::saveTo(const QString &path)
{
    return SaveWorkedSolutionOrSay(this, path, solution(tabs_->currentIndex()));
}

} // namespace velkaris
