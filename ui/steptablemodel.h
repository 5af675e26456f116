#pragma once

#include "core/report/steptables.h"

#include <QAbstractTableModel>

namespace velkaris {

// The rows given of the table, in order, as tab-separated lines under the
// titles of the columns that a reader sees (all but the machine key).
QString RowsAsTsv(const StepTable &table, const QList<int> &rows);

// A table of steps for a view: the columns that a reader sees (all but the
// machine key), with their titles. The one place that knows them, for the
// view, the copy and the screen reader.
class StepTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const StepTable &table);
    const StepTable &table() const { return table_; }
    // Rows drawn apart, in the colours of a warning (the entries that a fit
    // flags); none unless set, and none again after setTable.
    void setMarkedRows(const QList<int> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows given, in order, as tab-separated lines under the titles.
    QString rowsAsTsv(const QList<int> &rows) const { return RowsAsTsv(table_, rows); }

private:
    StepTable table_;
    QList<int> markedRows_;
};

} // namespace velkaris
