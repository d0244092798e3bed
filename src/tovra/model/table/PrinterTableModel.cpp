/*
 * Serves the printer rows to a Qt view, without editing in the cells, and lets callers add,
 * replace, remove and find them. Rows sit in one list guarded by i_lock; the key list fixes the
 * column order, so a cell is reached from column to key to the PrinterInfo value. The lock is
 * released before any change signal goes out, because a connected view may call straight back into
 * rowCount() or data(), which take it again.
 */
#include "tovra/model/table/PrinterTableModel.h"

#include "rip/localize/LiteralLocalizer.h"

namespace tovra {

PrinterTableModel::PrinterTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // The order of the keys is the order of the columns; keys, titles and types are filled
    // together so that one index fits all three.
    for (const char* key : {PrinterInfo::NUMBER, PrinterInfo::NAME, PrinterInfo::MODEL, PrinterInfo::COLOR, PrinterInfo::PORT}) {
        i_sKey_a << QString::fromLatin1(key);
        i_sClm_a << rip::LiteralLocalizer::getInstance().getString(i_sKey_a.last());
        // The list is still empty for the first key only, so the number column is an integer and
        // the others are text.
        i_cClm_a << (i_cClm_a.isEmpty() ? QMetaType::fromType<qint32>() : QMetaType::fromType<QString>());
    }
}

int PrinterTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid())
        return 0;
    QMutexLocker lock(&i_lock);
    return int(i_infPrn_l.size());
}

int PrinterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(i_sKey_a.size());
}

QVariant PrinterTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return getValueAt(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant PrinterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return getColumnName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PrinterTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant PrinterTableModel::getValueAt(int row, int column) const
{
    QMutexLocker lock(&i_lock);
    // A row or column outside the table gives an empty value, also when the row has gone since the
    // caller asked for the count.
    if (!_isRow(row) || column < 0 || column >= i_sKey_a.size())
        return QVariant();
    return i_infPrn_l.at(row).get(i_sKey_a.at(column));
}

void PrinterTableModel::setValueAt(const QVariant& value, int row, int column)
{
    {
        QMutexLocker lock(&i_lock);
        if (!_isRow(row) || column < 0 || column >= i_sKey_a.size())
            return;
        i_infPrn_l[row].put(i_sKey_a.at(column), value);
    }
    emit dataChanged(index(row, column), index(row, column));
}

void PrinterTableModel::addPrinter(const PrinterInfo& info)
{
    // The present count is the index of the new last row: with three rows the new one becomes row
    // 3.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    {
        QMutexLocker lock(&i_lock);
        i_infPrn_l.append(info);
    }
    endInsertRows();
}

std::optional<PrinterInfo> PrinterTableModel::getPrinter(int row) const
{
    QMutexLocker lock(&i_lock);
    if (!_isRow(row))
        return std::nullopt;
    // The caller gets a copy, which stays usable after the row is changed or removed.
    return i_infPrn_l.at(row);
}

void PrinterTableModel::updatePrinter(int row, const PrinterInfo& info)
{
    {
        QMutexLocker lock(&i_lock);
        if (!_isRow(row))
            return;
        i_infPrn_l[row] = info;
    }
    // The whole row is announced, since any of its columns may differ.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void PrinterTableModel::removePrinter(int row)
{
    // Tested before beginRemoveRows(), which must not announce a row that does not exist.
    if (!getPrinter(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    {
        QMutexLocker lock(&i_lock);
        i_infPrn_l.removeAt(row);
    }
    endRemoveRows();
}

// Gives the row and not the number: with printers 1, 2 and 5 in that order, number 5 is found at
// row 2.
int PrinterTableModel::getPrinterIndex(int printerNo) const
{
    QMutexLocker lock(&i_lock);
    for (int i = 0; i < i_infPrn_l.size(); ++i)
        if (i_infPrn_l.at(i).get(QString::fromLatin1(PrinterInfo::NUMBER)) == QVariant(printerNo))
            return i;
    return -1;
}

int PrinterTableModel::getPrinterIndex(const QString& name) const
{
    // Names must match exactly, case included; if two rows share a name, the first one is found.
    QMutexLocker lock(&i_lock);
    for (int i = 0; i < i_infPrn_l.size(); ++i)
        if (i_infPrn_l.at(i).getString(QString::fromLatin1(PrinterInfo::NAME)) == name)
            return i;
    return -1;
}

} // namespace tovra
