/*
 * Serves a StepTable to views and as tab-separated text, leaving out the first entry of the titles
 * and of each row. Column n of the model is entry n + 1 of the table, a shift that the column
 * count, cells, headers and text must share.
 */
#include "ui/steptablemodel.h"

#include <QColor>

namespace velkaris {

void StepTableModel::setTable(const StepTable &table)
{
    beginResetModel();
    table_ = table;
    // Marks are row numbers of the old table, so they go with it.
    markedRows_.clear();
    endResetModel();
}

void StepTableModel::setMarkedRows(const QList<int> &rows)
{
    markedRows_ = rows;
    // An empty table has no corner cells to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

int StepTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.rows.size());
}

// Without titles the subtraction would give -1.
int StepTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || table_.titles.isEmpty() ? 0 : int(table_.titles.size()) - 1;
}

QVariant StepTableModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && markedRows_.contains(index.row())) {
        if (role == Qt::BackgroundRole)
            return QColor(255, 222, 222);
        if (role == Qt::ForegroundRole)
            return QColor(140, 0, 0);
    }
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // value() gives an empty text where a row is shorter than the titles.
    return table_.rows[std::size_t(index.row())].value(index.column() + 1);
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return table_.titles.value(section + 1);
}

QString RowsAsTsv(const StepTable &table, const QList<int> &rows)
{
    QString tsv = table.titles.mid(1).join(u'\t') + u'\n';
    for (int row : rows)
        tsv += table.rows[std::size_t(row)].mid(1).join(u'\t') + u'\n';
    return tsv;
}

} // namespace velkaris
