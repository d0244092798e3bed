/*
 * Holds the rows behind a table view as texts and serves them to Qt by row and column, the column
 * number being turned into a cell key. Each access to the rows takes the recursive lock, so a
 * caller can hold getLock() over several calls without blocking itself. Adding, clearing, updating
 * and removing rows do not notify the views; the caller ends its changes with
 * fireTableDataChanged. Only sort announces its own change.
 */
#include "rip/editor/color/replace/table/ReplaceTableModel.h"

#include "rip/localize/LiteralLocalizer.h"

#include <algorithm>

namespace rip {

int ReplaceTableModel::ReplaceComparator::compare(const ReplaceInfo& a, const ReplaceInfo& b) const
{
    const QString ta = a.getString(i2_sKey);
    const QString tb = b.getString(i2_sKey);
    int result;
    // An absent cell is a null string and sorts before an empty but present one; two absent cells
    // are equal.
    if (ta.isNull() || tb.isNull())
        result = ta.isNull() == tb.isNull() ? 0 : (ta.isNull() ? -1 : 1);
    else
        result = QString::compare(ta, tb, Qt::CaseSensitive);
    // Reduced to -1, 0 or 1 before the direction is applied. Texts are compared by character, so
    // "10" comes before "9" in ascending order.
    result = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return i2_bForward ? result : -result;
}

ReplaceTableModel::ReplaceTableModel(int target, QObject* parent) : QAbstractTableModel(parent), i_iTarget(target)
{
    _setColumnInfo();
}

// Keys, titles and sort directions are parallel lists with one index per column, so they must grow
// together. Each column starts in ascending order.
void ReplaceTableModel::_setColumnInfo()
{
    const bool gradation = i_iTarget == TARGET_GRADATION;
    for (const char* key : {ReplaceInfo::SPOT, ReplaceInfo::INPUT, gradation ? ReplaceInfo::OUTPUT_UPPER : ReplaceInfo::OUTPUT,
                            gradation ? ReplaceInfo::OUTPUT_LOWER : ReplaceInfo::COLOR_DIFFERENCE}) {
        i_sKey_a << QString::fromLatin1(key);
        i_sClm_a << LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
        i_bDrc_a << true;
    }
}

QString ReplaceTableModel::getCellPrefix() const
{
    return QString::fromLatin1(i_iTarget == TARGET_GRADATION ? CELL_PREFIX_GRADATION : CELL_PREFIX_NORMAL);
}

void ReplaceTableModel::addReplace(const ReplaceInfo& info)
{
    QMutexLocker guard(&i_lock);
    i_infRep_l.append(info);
}

void ReplaceTableModel::clearInkData()
{
    QMutexLocker guard(&i_lock);
    for (ReplaceInfo& row : i_infRep_l)
        row.clearInkData();
}

void ReplaceTableModel::clearReplace()
{
    QMutexLocker guard(&i_lock);
    for (ReplaceInfo& row : i_infRep_l)
        row.clear();
    i_infRep_l.clear();
}

const ReplaceInfo* ReplaceTableModel::getReplace(int row) const
{
    QMutexLocker guard(&i_lock);
    return row < 0 || row >= i_infRep_l.size() ? nullptr : &i_infRep_l.at(row);
}

// The pointer leads into the row list and the lock is released on return. A caller that uses it
// should hold getLock() and drop the pointer once rows are added, removed or sorted.
ReplaceInfo* ReplaceTableModel::getReplace(int row)
{
    QMutexLocker guard(&i_lock);
    return row < 0 || row >= i_infRep_l.size() ? nullptr : &i_infRep_l[row];
}

ReplaceInfo* ReplaceTableModel::getReplace(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    return getReplace(getReplaceIndex(spot, kcmy));
}

// The first matching row wins if several match; -1 means none.
int ReplaceTableModel::getReplaceIndex(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const
{
    QMutexLocker guard(&i_lock);
    for (int i = 0; i < i_infRep_l.size(); ++i)
        if (i_infRep_l.at(i).matches(spot, kcmy))
            return i;
    return -1;
}

bool ReplaceTableModel::isExistReplace(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const
{
    return getReplaceIndex(spot, kcmy) >= 0;
}

void ReplaceTableModel::removeReplace(int row)
{
    QMutexLocker guard(&i_lock);
    if (row < 0 || row >= i_infRep_l.size())
        return;
    i_infRep_l[row].clear();
    i_infRep_l.removeAt(row);
}

// Finds the row by its address, not its content, so a copy of a row removes nothing. The nested
// call locks again, which the recursive mutex allows.
void ReplaceTableModel::removeReplace(const ReplaceInfo* info)
{
    QMutexLocker guard(&i_lock);
    for (int i = 0; i < i_infRep_l.size(); ++i)
        if (&i_infRep_l.at(i) == info) {
            removeReplace(i);
            return;
        }
}

void ReplaceTableModel::updateReplace(int row, const ReplaceInfo& info)
{
    QMutexLocker guard(&i_lock);
    if (row >= 0 && row < i_infRep_l.size())
        i_infRep_l[row] = info;
}

void ReplaceTableModel::sort(int column)
{
    QMutexLocker guard(&i_lock);
    if (column < 0 || column >= i_sKey_a.size())
        return;
    // The comparator takes the direction before it is flipped below: the first sort of a column is
    // ascending, the second descending. Rows with equal texts keep their order.
    std::stable_sort(i_infRep_l.begin(), i_infRep_l.end(), ReplaceComparator(i_sKey_a.at(column), i_bDrc_a.at(column)));
    i_bDrc_a[column] = !i_bDrc_a.at(column);
    fireTableDataChanged();
}

int ReplaceTableModel::size() const
{
    QMutexLocker guard(&i_lock);
    return int(i_infRep_l.size());
}

QList<ReplaceInfo> ReplaceTableModel::rows() const
{
    QMutexLocker guard(&i_lock);
    return i_infRep_l;
}

QString ReplaceTableModel::getValueAt(int row, int column) const
{
    QMutexLocker guard(&i_lock);
    if (row < 0 || row >= i_infRep_l.size() || column < 0 || column >= i_sKey_a.size())
        return QString();
    return i_infRep_l.at(row).getString(i_sKey_a.at(column));
}

void ReplaceTableModel::setValueAt(const QString& value, int row, int column)
{
    QMutexLocker guard(&i_lock);
    if (row >= 0 && row < i_infRep_l.size() && column >= 0 && column < i_sKey_a.size())
        i_infRep_l[row].put(i_sKey_a.at(column), value);
}

// A full reset makes attached views read everything again; they also lose their selection.
void ReplaceTableModel::fireTableDataChanged()
{
    beginResetModel();
    endResetModel();
}

void ReplaceTableModel::fireTableStructureChanged()
{
    beginResetModel();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, int(i_sKey_a.size()) - 1);
}

// The table is flat, so a valid parent, which would be a cell, has no children.
int ReplaceTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

int ReplaceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(i_sKey_a.size());
}

QVariant ReplaceTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QString text = getValueAt(index.row(), index.column());
    // An absent cell becomes an invalid QVariant, while an empty text stays a valid empty string.
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant ReplaceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < i_sClm_a.size())
        return i_sClm_a.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ReplaceTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace rip
