#pragma once

#include "core/report/tablefitreport.h"
#include "core/text/equationtable.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velkaris {

class StepTableModel;
class TableFitPlot;

// "Анализ таблицы": a historical table of the equation of anomaly fitted by
// least squares (tablefitreport.h). The table comes from a file, from the
// clipboard (a spreadsheet puts its cells there as tab-separated lines), or
// is the shipped example, Maimonides's; the user chooses the model, what is
// fitted beside e, the radius, the places of the entries and a claimed e.
// The window shows the fit, the entries with their residues (the flagged
// ones marked), the residues by argument and the curve over the entries.
// Ctrl+A selects the entries, Ctrl+C copies the rows selected (all where
// none is) under their titles, Ctrl+V pastes a table, Ctrl+O opens one;
// the entries are saved as TSV (velkaris-calc fit-table's output), HTML or
// PDF (the worked solution), a plot as PNG.
// A top-level window without an owner, made on first use; it follows the
// user's font, fits the screen, closes with Esc and is destroyed when
// closed.
class TableAnalysisWindow : public QWidget
{
    Q_OBJECT

public:
    TableAnalysisWindow();

    // Reads a table, as "Открыть файл…" does once it is chosen, from the
    // clipboard as "Вставить из буфера" does, or the shipped example. A
    // table that cannot be read says why beside the source and changes
    // nothing: false.
    bool openFile(const QString &path);
    bool pasteTable();
    bool showExample();

    // The analysis shown, none before a table is read or when it cannot be
    // fitted.
    const std::optional<TableFitReport> &report() const { return report_; }

    // Saves the analysis at `path`: the TSV of velkaris-calc fit-table for
    // a name that ends in .tsv, else the worked solution as PDF (.pdf) or
    // HTML; the plot in front (the residues' from the table's tab) as PNG.
    // A file that cannot be written is said in a message box; false.
    bool saveTo(const QString &path);
    bool savePlotTo(const QString &path);

private:
    QWidget *sourcePart();
    QWidget *choicesPart();
    QWidget *entriesPage();
    QWidget *plotPage(TableFitPlot *plot);
    // `source` names the table in the window, `name` in the names of the
    // files that the window proposes to save ("maimonides-sun-equation").
    bool readTable(const QByteArray &bytes, const QString &source, const QString &name);
    QString proposedName() const;
    void analyse();
    void readChoices();
    void showReport();
    void showTabInFront();
    void copyRows();
    void chooseFileAndOpen();
    void chooseFileAndSave();
    void chooseFileAndSavePlot();
    TableFitPlot *plotInFront() const;

    std::optional<EquationTable> table_;
    QString source_;
    QString sourceName_;
    std::optional<TableFitReport> report_;
    double radius_ = 60;
    std::optional<double> claimed_;

    QLabel *sourceLine_ = nullptr;
    QLabel *readFailure_ = nullptr;
    QComboBox *form_ = nullptr;
    QCheckBox *fitArgument_ = nullptr;
    QCheckBox *fitEntries_ = nullptr;
    QLineEdit *radiusField_ = nullptr;
    QComboBox *places_ = nullptr;
    QLineEdit *claimedField_ = nullptr;
    QLabel *choiceWhy_ = nullptr;
    QLabel *summary_ = nullptr;
    QLabel *warnings_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    StepTableModel *entries_ = nullptr;
    QTableView *entriesView_ = nullptr;
    TableFitPlot *residuePlot_ = nullptr;
    TableFitPlot *curvePlot_ = nullptr;
    QLabel *cursorLine_ = nullptr;
    QPushButton *copyButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QPushButton *savePlotButton_ = nullptr;
};

} // namespace velkaris
