/*
 * Reads a table of arguments and entries of the Sun's equation, fits a model to it, and shows the
 * entries with their residues, two plots and a summary. A file, the clipboard and the built-in
 * example all go through readTable(), which replaces table_ only after a successful read and then
 * calls analyse(). analyse() combines table_ with the choices in the widgets and with radius_ and
 * claimed_, makes report_ anew, and ends in showReport(), which passes it to the entries' model
 * and both plots. A changed choice takes the same path from analyse() on, without reading the
 * table again. Copying and saving work from report_ and do nothing while it is empty.
 */
#include "ui/tableanalysiswindow.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/fieldtext.h"
#include "core/text/numbertext.h"
#include "ui/fitscreen.h"
#include "ui/programicon.h"
#include "ui/savefile.h"
#include "ui/steptablemodel.h"
#include "ui/tablefitplot.h"
#include "ui/windowkeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace velkaris {

namespace {

// The shipped example, compiled in.
constexpr const char *kExamplePath = ":/data/maimonides-sun-equation.tsv";

// Makes a wrapping line whose text the mouse can select. The format is fixed to plain text because
// file names and other outside text are shown here; with automatic detection, QLabel could take a
// name holding tags for rich text.
QLabel *NewLine(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A line that says why something was refused, hidden while it says nothing.
QLabel *NewWhyLine(QWidget *parent, const QString &name)
{
    QLabel *label = NewLine(parent, name);
    // A palette role rather than a fixed colour, so that the line stands out and still follows the
    // user's colour scheme.
    label->setForegroundRole(QPalette::Link);
    label->hide();
    return label;
}

// An empty reason clears the line and hides it, so callers pass the outcome either way and need
// not hide an old message themselves.
void ShowWhy(QLabel *label, const QString &why)
{
    label->setText(why);
    label->setVisible(!why.isEmpty());
}

// The description goes to assistive technology and is not drawn; the object name lets the button
// be found without its translated text.
QPushButton *NewButton(const QString &text, const QString &name, const QString &description, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleDescription(description);
    return button;
}

} // namespace

// The order of building matters. The model and the plots exist before the pages that hold them,
// and every label, button and choice exists before showReport() is first called, since that writes
// to nearly all of them.
TableAnalysisWindow::TableAnalysisWindow()
{
    // Closing deletes the window, so it must be created with new, and nobody may keep a bare
    // pointer to it past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TableAnalysisWindow"));
    setWindowTitle(tr("Анализ таблицы"));
    setWindowIcon(ProgramIcon());
    FitToScreenWhenShown(this);

    entries_ = new StepTableModel(this);
    // Both plots start without a parent; plotPage() gives each one to its page, which then owns
    // it.
    residuePlot_ = new TableFitPlot(TableFitPlot::Kind::Residues);
    residuePlot_->setObjectName(QStringLiteral("ResiduePlot"));
    curvePlot_ = new TableFitPlot(TableFitPlot::Kind::Curve);
    curvePlot_->setObjectName(QStringLiteral("CurvePlot"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("AnalysisTabs"));
    tabs_->setAccessibleName(tr("Результаты анализа"));
    tabs_->addTab(entriesPage(), tr("&Записи"));
    tabs_->addTab(plotPage(residuePlot_), tr("О&статки"));
    tabs_->addTab(plotPage(curvePlot_), tr("Крива&я"));

    summary_ = NewLine(this, QStringLiteral("FitSummary"));
    summary_->setAccessibleName(tr("Итог подбора"));
    warnings_ = NewWhyLine(this, QStringLiteral("FitWarnings"));
    cursorLine_ = NewLine(this, QStringLiteral("CursorLine"));
    cursorLine_->setAccessibleName(tr("Запись у курсора"));

    copyButton_ = NewButton(tr("Коп&ировать"), QStringLiteral("CopyTable"),
                            tr("Копировать выделенные записи или все записи как строки с табуляцией"), this);
    saveButton_ = NewButton(tr("Со&хранить…"), QStringLiteral("SaveTable"),
                            tr("Сохранить записи с остатками в TSV или ход подбора в HTML или PDF"), this);
    savePlotButton_ = NewButton(tr("Сохранить &график…"), QStringLiteral("SavePlot"),
                                tr("Сохранить график вкладки в файл PNG"), this);
    auto *closeButton = NewButton(tr("За&крыть"), QStringLiteral("Close"), {}, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cursorLine_, 1);
    buttons->addStretch(); // where the cursor's line is hidden
    // Aligned to the top, so that the buttons keep their place and height when the cursor's line
    // beside them wraps to several lines.
    for (QPushButton *button : {copyButton_, saveButton_, savePlotButton_, closeButton})
        buttons->addWidget(button, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sourcePart());
    layout->addWidget(choicesPart());
    layout->addWidget(summary_);
    layout->addWidget(warnings_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(copyButton_, &QPushButton::clicked, this, &TableAnalysisWindow::copyRows);
    connect(saveButton_, &QPushButton::clicked, this, &TableAnalysisWindow::chooseFileAndSave);
    connect(savePlotButton_, &QPushButton::clicked, this, &TableAnalysisWindow::chooseFileAndSavePlot);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Connected only after the tabs are added. The first addTab() already changes the current
    // index from -1 to 0, and showTabInFront() would then have run before cursorLine_ was made.
    connect(tabs_, &QTabWidget::currentChanged, this, &TableAnalysisWindow::showTabInFront);
    // Both plots share one cursor line, so a plot writes to it only while its own tab is in front.
    for (TableFitPlot *plot : {residuePlot_, curvePlot_})
        connect(plot, &TableFitPlot::cursorMoved, this, [this, plot] {
            if (plot == plotInFront())
                cursorLine_->setText(plot->cursorText());
        });

    // Keys of the whole window; a field that is being edited keeps its own.
    AddWindowKey(this, Qt::Key_Escape, [this] { close(); });
    // Selecting and copying act on the entries whichever tab is in front.
    AddWindowKey(this, QKeySequence::SelectAll, [this] { entriesView_->selectAll(); });
    AddWindowKey(this, QKeySequence::Copy, [this] { copyRows(); });
    AddWindowKey(this, QKeySequence::Paste, [this] { pasteTable(); });
    AddWindowKey(this, QKeySequence::Open, [this] { chooseFileAndOpen(); });
    AddWindowKey(this, QKeySequence::Save, [this] { chooseFileAndSave(); });

    // With no table read yet, this puts the instructions in the source line and disables the copy
    // and save buttons.
    showReport();
    const QFontMetrics metrics = fontMetrics();
    QSize size = sizeHint().expandedTo(QSize(metrics.averageCharWidth() * 150, metrics.height() * 48));
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
}

// Where the table comes from, and what was read.
QWidget *TableAnalysisWindow::sourcePart()
{
    auto *part = new QGroupBox(tr("Таблица"), this);
    part->setObjectName(QStringLiteral("SourcePart"));
    auto *open = NewButton(tr("&Открыть файл…"), QStringLiteral("OpenFile"),
                           tr("Открыть таблицу: строки «аргумент, табуляция, запись» или запись DISHAS в JSON"), part);
    auto *paste = NewButton(tr("&Вставить из буфера"), QStringLiteral("PasteTable"),
                            tr("Взять таблицу из буфера обмена, куда её кладёт электронная таблица"), part);
    auto *example = NewButton(tr("&Пример: Маймонид"), QStringLiteral("Example"),
                              tr("Таблица уравнения Солнца Маймонида, «Мишне Тора», Законы освящения месяца 13:4"),
                              part);
    sourceLine_ = NewLine(part, QStringLiteral("SourceLine"));
    sourceLine_->setAccessibleName(tr("Прочитанная таблица"));
    readFailure_ = NewWhyLine(part, QStringLiteral("ReadFailure"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {open, paste, example})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(part);
    layout->addLayout(buttons);
    layout->addWidget(sourceLine_);
    layout->addWidget(readFailure_);
    connect(open, &QPushButton::clicked, this, &TableAnalysisWindow::chooseFileAndOpen);
    connect(paste, &QPushButton::clicked, this, &TableAnalysisWindow::pasteTable);
    connect(example, &QPushButton::clicked, this, &TableAnalysisWindow::showExample);
    return part;
}

// The model and what is fitted.
QWidget *TableAnalysisWindow::choicesPart()
{
    auto *part = new QGroupBox(tr("Подбор"), this);
    part->setObjectName(QStringLiteral("ChoicesPart"));
    form_ = new QComboBox(part);
    form_->setObjectName(QStringLiteral("FormChoice"));
    form_->addItem(tr("Простой эксцентр"), int(EquationForm::Eccentric));
    form_->addItem(tr("Синусный вариант"), int(EquationForm::Sine));
    form_->setAccessibleName(tr("Модель"));
    form_->setToolTip(tr("q(x) = arctg(e sin(x + d) / (R + e cos(x + d))) + c или arcsin(e sin(x + d) / R) + c"));
    auto *formLabel = new QLabel(tr("&Модель:"), part);
    formLabel->setBuddy(form_);
    fitArgument_ = new QCheckBox(tr("смещение &аргумента d"), part);
    fitArgument_->setObjectName(QStringLiteral("FitArgument"));
    fitEntries_ = new QCheckBox(tr("смещение з&начений c"), part);
    fitEntries_->setObjectName(QStringLiteral("FitEntries"));
    auto *fittedLabel = new QLabel(tr("Подбирать кроме e:"), part);

    // The text reaches radius_ only through readChoices(), after an edit, so it has to agree with
    // the value radius_ starts with; otherwise the first fit would use another radius than the one
    // shown.
    radiusField_ = new QLineEdit(Int32ToText(60), part);
    radiusField_->setObjectName(QStringLiteral("Radius"));
    radiusField_->setAccessibleName(tr("Радиус модели, частей"));
    auto *radiusLabel = new QLabel(tr("&Радиус:"), part);
    radiusLabel->setBuddy(radiusField_);
    places_ = new QComboBox(part);
    places_->setObjectName(QStringLiteral("EntryPlaces"));
    // The number of places travels as the item's data and not as its index: -1 at index 0 keeps
    // the places found in the text, and index 1 means 0 places.
    places_->addItem(tr("По тексту"), -1);
    for (int places = 0; places <= kMostEntryPlaces; ++places)
        places_->addItem(Int32ToText(places), places);
    places_->setAccessibleName(tr("Разрядов в записях таблицы"));
    auto *placesLabel = new QLabel(tr("Разрядов в &таблице:"), part);
    placesLabel->setBuddy(places_);
    claimedField_ = new QLineEdit(part);
    claimedField_->setObjectName(QStringLiteral("Claimed"));
    claimedField_->setAccessibleName(tr("Заявленный в источнике эксцентриситет e, частей"));
    // A placeholder is not the field's text: while it shows, text() is empty and readChoices()
    // takes that as no claim.
    claimedField_->setPlaceholderText(QStringLiteral("2;4,45"));
    auto *claimedLabel = new QLabel(tr("Заявленн&ый e:"), part);
    claimedLabel->setBuddy(claimedField_);
    choiceWhy_ = NewWhyLine(part, QStringLiteral("ChoiceWhy"));

    const int field = fontMetrics().averageCharWidth() * 12;
    radiusField_->setMaximumWidth(field);
    claimedField_->setMaximumWidth(field * 3 / 2);
    // Two columns of choices, so that a narrow screen holds them.
    auto *grid = new QGridLayout(part);
    // Puts a label into one grid column and its widgets into the next, packed to the left. Calls
    // therefore use columns 0 and 2, and the widgets fall in columns 1 and 3, the two that stretch
    // below.
    const auto add = [grid](int row, int column, QWidget *label, std::initializer_list<QWidget *> widgets) {
        grid->addWidget(label, row, column);
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, row, column + 1);
    };
    add(0, 0, formLabel, {form_});
    add(1, 0, fittedLabel, {fitArgument_, fitEntries_});
    add(2, 0, claimedLabel, {claimedField_});
    add(0, 2, radiusLabel, {radiusField_});
    add(1, 2, placesLabel, {places_});
    grid->addWidget(choiceWhy_, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Connected after the items are added, because filling an empty combo box already changes its
    // index from -1 to 0 and would start an analysis while the window is still being built.
    connect(form_, &QComboBox::currentIndexChanged, this, &TableAnalysisWindow::analyse);
    connect(places_, &QComboBox::currentIndexChanged, this, &TableAnalysisWindow::analyse);
    for (QCheckBox *box : {fitArgument_, fitEntries_})
        connect(box, &QCheckBox::toggled, this, &TableAnalysisWindow::analyse);
    // Read when editing finishes (Enter or loss of focus) and not at each keystroke, so that a
    // half-typed number is not refused.
    for (QLineEdit *line : {radiusField_, claimedField_})
        connect(line, &QLineEdit::editingFinished, this, &TableAnalysisWindow::readChoices);
    return part;
}

QWidget *TableAnalysisWindow::entriesPage()
{
    auto *page = new QWidget;
    entriesView_ = new QTableView(page);
    entriesView_->setObjectName(QStringLiteral("Entries"));
    entriesView_->setModel(entries_);
    entriesView_->setAccessibleName(tr("Записи таблицы с остатками"));
    // Whole rows are selected because copyRows() asks for selectedRows(), which returns only rows
    // selected in every column.
    entriesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    entriesView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    entriesView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of walking through its cells, so the
    // keyboard can reach the rest of the window.
    entriesView_->setTabKeyNavigation(false);
    entriesView_->verticalHeader()->hide();
    entriesView_->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(entriesView_);
    return page;
}

// Takes the plot over: it becomes a child of the page, and the tab widget in turn owns the page.
// plotInFront() relies on this parentage to tell which plot a tab holds.
QWidget *TableAnalysisWindow::plotPage(TableFitPlot *plot)
{
    auto *page = new QWidget;
    plot->setParent(page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(plot);
    return page;
}

bool TableAnalysisWindow::openFile(const QString &path)
{
    // Only for display, in messages and in the source line; the file is opened by the path as
    // given.
    const QString source = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWhy(readFailure_, tr("Не удалось открыть файл «%1»: %2").arg(source, file.errorString()));
        return false;
    }
    // One byte more than a table may have, so that a longer one is told.
    return readTable(file.read(kLongestTableInput + 1), source, FileNamePart(QFileInfo(path).completeBaseName()));
}

// The text is turned into UTF-8 bytes so that it passes through the same reader as a file. The
// fixed name "clipboard" goes into proposed file names, while the translated one is what the
// window shows.
bool TableAnalysisWindow::pasteTable()
{
    return readTable(QGuiApplication::clipboard()->text().toUtf8(), tr("буфер обмена"), QStringLiteral("clipboard"));
}

bool TableAnalysisWindow::showExample()
{
    QFile file(QString::fromLatin1(kExamplePath));
    file.open(QIODevice::ReadOnly);
    return readTable(file.readAll(), tr("пример: Маймонид, «Мишне Тора», Законы освящения месяца 13:4"),
                     QFileInfo(QString::fromLatin1(kExamplePath)).completeBaseName());
}

// True means that the table was read, not that the fit succeeded: a failed fit is reported by
// analyse() in the warnings line.
bool TableAnalysisWindow::readTable(const QByteArray &bytes, const QString &source, const QString &name)
{
    try {
        // The reader throws before anything is assigned, so after a refusal the former table, its
        // source and its report stay on show, with the reason beside them.
        table_ = ReadEquationTable(bytes);
    } catch (const EquationTableError &error) {
        ShowWhy(readFailure_, tr("%1: %2").arg(source, TableReadFailure(error, Wording::Translated)));
        return false;
    }
    source_ = source;
    sourceName_ = name;
    ShowWhy(readFailure_, {});
    analyse();
    return true;
}

// The radius and the claimed e as typed: a text that is no good number says
// why and changes nothing.
void TableAnalysisWindow::readChoices()
{
    QString why;
    try {
        const double radius = TextToDouble(radiusField_->text());
        // radius_ changes before the claim is checked, so a claim typed together with a new radius
        // is measured against the new one. If the radius is refused, the former one serves.
        if (radius > 0)
            radius_ = radius;
        else
            why = tr("Радиус должен быть больше 0.");
    } catch (const NumberError &) {
        why = tr("Радиус — не число.");
    }
    const QString claimed = claimedField_->text().trimmed();
    try {
        // An empty field is a valid choice: it reads as no value and so clears an earlier claim,
        // whereas a text that is refused leaves the earlier claim in place.
        const std::optional<double> read = claimed.isEmpty() ? std::nullopt : std::optional(TextToDouble(claimed));
        // Zero is allowed and the radius itself is not: with radius 60, 0 and 59 are accepted, 60
        // and 70 refused.
        if (!read || (*read >= 0 && *read < radius_))
            claimed_ = read;
        else
            why += (why.isEmpty() ? QString() : QStringLiteral(" ")) + tr("Заявленный e должен быть от 0 до радиуса.");
    } catch (const NumberError &) {
        why += (why.isEmpty() ? QString() : QStringLiteral(" ")) + tr("Заявленный e — не число.");
    }
    // Both fields may be refused at once; their reasons stand in one line, joined by a space, and
    // the line hides when there are none.
    ShowWhy(choiceWhy_, why);
    // Runs even after a refusal, with the last accepted values in place of the refused ones.
    analyse();
}

// Makes report_ from the table and the present choices. Each way out passes through showReport(),
// so the window never keeps results of earlier choices.
void TableAnalysisWindow::analyse()
{
    if (!table_) {
        showReport();
        return;
    }
    TableFitChoice choice;
    choice.form = EquationForm(form_->currentData().toInt());
    choice.fitArgument = fitArgument_->isChecked();
    choice.fitEntries = fitEntries_->isChecked();
    choice.radius = radius_;
    const int places = places_->currentData().toInt();
    // The chosen places apply to a copy and table_ stays as read, so going back to the places of
    // the text needs no second reading.
    const EquationTable table = places < 0 ? *table_ : WithPlaces(*table_, places);
    // Written before the fit, so that the line tells what was read even when the fit then fails.
    sourceLine_->setText(tr("%1: записей %2, пропущено %3, разрядов в записях %4")
                             .arg(source_, Int32ToText(int32_t(table.entries().size())),
                                  Int32ToText(int32_t(table.missing)), Int32ToText(table.places)));
    // Emptied first: if the fit throws, report_ stays empty and showReport() clears the results
    // instead of leaving the former ones under a failure message.
    report_.reset();
    // A claim can outlive the radius it was checked against. With 50 accepted at radius 60 and the
    // radius then set to 40, readChoices() refuses the text 50 but claimed_ still holds it; here
    // 50 is not below 40, so the fit gets no claim.
    const std::optional<double> claimed = claimed_ && *claimed_ < radius_ ? claimed_ : std::nullopt;
    try {
        report_ = ReportTableFit(table, choice, claimed, source_);
        // The same line carries the warnings of a successful fit or the reason of a failed one.
        // With no warnings the joined text is empty and the line hides.
        ShowWhy(warnings_, TableFitWarnings(*report_, Wording::Translated).join(u'\n'));
    } catch (const TableFitError &error) {
        ShowWhy(warnings_, TableFitFailure(error, choice, table.entries().size(), Wording::Translated));
    } catch (const NumberError &) {
        ShowWhy(warnings_, tr("Подбор не удался: записи слишком велики."));
    }
    showReport();
}

// Brings every widget in line with report_, or clears them when it is empty. It can be called at
// any time once the window is built.
void TableAnalysisWindow::showReport()
{
    const bool shown = report_.has_value();
    // Instructions stand here only until a first table is read; after that analyse() writes this
    // line.
    if (!table_)
        sourceLine_->setText(tr("Откройте файл, вставьте таблицу из буфера обмена (строки «аргумент, табуляция, "
                                "запись», аргумент — средняя аномалия от апогея, запись — уравнение, в градусах "
                                "или как 1;59) или возьмите пример."));
    summary_->setText(shown ? TableFitSummary(*report_).join(u'\n') : QString());
    summary_->setVisible(shown);
    entries_->setTable(shown ? TableFitEntries(*report_) : StepTable{});
    if (shown) {
        QList<int> flagged;
        // Flagged entries are numbered among the entries, but the model marks rows, so each number
        // is translated first. If rows were 0, 2, 3, flagged entry 1 would mark row 2.
        const std::vector<std::size_t> rows = report_->table.rowsOfEntries();
        for (const LeftOutEntry &out : report_->analysis.flagged)
            flagged << int(rows[out.entry]);
        entries_->setMarkedRows(flagged);
    }
    // Columns before rows, since the height a wrapped text needs depends on the width of its
    // column.
    entriesView_->resizeColumnsToContents();
    entriesView_->resizeRowsToContents();
    residuePlot_->setReport(report_);
    curvePlot_->setReport(report_);
    for (QPushButton *button : {copyButton_, saveButton_, savePlotButton_})
        button->setEnabled(shown);
    // The plots have just received another report, so the cursor's text is fetched again.
    showTabInFront();
}

// The cursor's line under a plot, none under the entries.
void TableAnalysisWindow::showTabInFront()
{
    TableFitPlot *plot = plotInFront();
    cursorLine_->setText(plot ? plot->cursorText() : QString());
    cursorLine_->setVisible(plot != nullptr);
}

// Finds the plot by asking which one lies inside the current page, so the order of the tabs does
// not matter. Null means that the entries are in front. At least one tab must exist, as the
// current page is used untested.
TableFitPlot *TableAnalysisWindow::plotInFront() const
{
    QWidget *page = tabs_->currentWidget();
    for (TableFitPlot *plot : {residuePlot_, curvePlot_}) {
        if (page->isAncestorOf(plot))
            return plot;
    }
    return nullptr;
}

void TableAnalysisWindow::copyRows()
{
    // Needed although the button is disabled without a report, because Ctrl+C reaches this method
    // directly.
    if (!report_)
        return;
    QList<int> rows;
    for (const QModelIndex &index : entriesView_->selectionModel()->selectedRows())
        rows << index.row();
    // No selection means the whole table.
    if (rows.isEmpty()) {
        for (int row = 0; row < entries_->rowCount(); ++row)
            rows << row;
    }
    // The selection need not come in table order: rows picked as 5 and then 2 are copied as 2, 5.
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(entries_->rowsAsTsv(rows));
}

// The name that the save dialogs propose: the window's and the table's.
QString TableAnalysisWindow::proposedName() const
{
    // The example's file gives "velkaris-table-fit-maimonides-sun-equation"; a pasted table gives
    // "velkaris-table-fit-clipboard".
    return sourceName_.isEmpty() ? QStringLiteral("velkaris-table-fit") : QStringLiteral("velkaris-table-fit-") + sourceName_;
}

void TableAnalysisWindow::chooseFileAndOpen()
{
    const QString path = ChooseFileToOpen(this, tr("Открыть таблицу"), tr("Таблицы (*.tsv *.txt *.json);;Все файлы (*)"));
    // An empty path means that the dialog was cancelled, and the present table stays.
    if (!path.isEmpty())
        openFile(path);
}

bool TableAnalysisWindow::saveTo(const QString &path)
{
    if (!report_)
        return false;
    // The ending of the path picks the format, in any letter case: "a.TSV" is written as
    // tab-separated text, and any other ending goes to the worked solution's writer.
    if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive)) {
        const QByteArray tsv = TableFitAsTsv(*report_, true).toUtf8();
        // A write counts as done only if all bytes were taken; a short count or -1 is a failure.
        return SaveFileOrSay(this, path, [&tsv](QIODevice &file) { return file.write(tsv) == tsv.size(); });
    }
    return SaveWorkedSolutionOrSay(this, path, TableFitSolution(*report_));
}

void TableAnalysisWindow::chooseFileAndSave()
{
    if (!report_)
        return;
    const QString path = ChooseTsvHtmlOrPdfPath(this, tr("Сохранить анализ таблицы"), proposedName());
    if (!path.isEmpty())
        saveTo(path);
}

// Saves the plot in front, or the residues when the entries are in front, so a picture can be
// saved from any tab.
bool TableAnalysisWindow::savePlotTo(const QString &path)
{
    if (!report_)
        return false;
    TableFitPlot *plot = plotInFront();
    return SavePngOrSay(this, path, (plot ? plot : residuePlot_)->picture());
}

void TableAnalysisWindow::chooseFileAndSavePlot()
{
    if (!report_)
        return;
    TableFitPlot *plot = plotInFront();
    // The proposed ending matches what savePlotTo() will draw: "-curve" for the curve's tab,
    // "-residues" for the residues' tab and also for the entries, where plot is null.
    const QString path = ChoosePngPath(this, proposedName() + (plot == curvePlot_ ? QStringLiteral("-curve")
                                                                                   : QStringLiteral("-residues")));
    if (!path.isEmpty())
        savePlotTo(path);
}

} // namespace velkaris
