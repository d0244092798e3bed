/*
 * Holds the listed calibrations behind one recursive lock and serves them to the table view as
 * text. Rows are appended in the order given and reordered only by sort, so a row number is good
 * only until the next sort or clearing; the code is the lasting way to find a calibration. The two
 * static rules at the end decide, without touching a widget, which row suits the document and what
 * a selected row changes in it.
 */
#include "rip/editor/print/calibration/table/CalibrationTableModel.h"

#include "rip/editor/print/calibration/table/CalibrationComparator.h"
#include "rip/localize/LiteralLocalizer.h"

#include <algorithm>

namespace rip {

CalibrationTableModel::CalibrationTableModel()
{
    i_sKey_a = {QString::fromLatin1(CalibrationInfo::TYPE), QString::fromLatin1(CalibrationInfo::DATE),
                QString::fromLatin1(CalibrationInfo::COMMENT)};
    for (int i = 0; i < COLUMNS; ++i)
        i_sClm_a[i] = LiteralLocalizer::getInstance().getString(i_sKey_a[i]);
}

void CalibrationTableModel::addCalibration(const CalibrationInfo& info)
{
    QMutexLocker guard(&i_lock);
    beginInsertRows(QModelIndex(), i_infCalibration_l.size(), i_infCalibration_l.size());
    i_infCalibration_l.append(std::make_shared<CalibrationInfo>(info));
    endInsertRows();
}

void CalibrationTableModel::clearCalibration()
{
    QMutexLocker guard(&i_lock);
    beginResetModel();
    i_infCalibration_l.clear();
    endResetModel();
}

std::shared_ptr<CalibrationInfo> CalibrationTableModel::getCalibration(int row) const
{
    QMutexLocker guard(&i_lock);
    if (row < 0 || row >= i_infCalibration_l.size())
        return nullptr;
    return i_infCalibration_l.at(row);
}

int CalibrationTableModel::getCalibrationIndex(qint32 code) const
{
    QMutexLocker guard(&i_lock);
    for (int i = 0; i < i_infCalibration_l.size(); ++i)
        if (i_infCalibration_l.at(i)->getCalibrationCode() == code)
            return i;
    return -1;
}

std::shared_ptr<CalibrationInfo> CalibrationTableModel::getCalibrationInfo(qint32 code) const
{
    // An unknown code gives index -1, which getCalibration answers with null.
    return getCalibration(getCalibrationIndex(code));
}

QStringList CalibrationTableModel::getKeys() const
{
    return QStringList(i_sKey_a.begin(), i_sKey_a.end());
}

QStringList CalibrationTableModel::getTitles() const
{
    return QStringList(i_sClm_a.begin(), i_sClm_a.end());
}

QList<bool> CalibrationTableModel::getDirections() const
{
    QMutexLocker guard(&i_lock);
    return QList<bool>(i_bDrc_a.begin(), i_bDrc_a.end());
}

void CalibrationTableModel::sort(int column)
{
    QMutexLocker guard(&i_lock);
    if (column < 0 || column >= COLUMNS)
        return;
    // Each column keeps its own next direction, starting with ascending. The sort is stable, so
    // sorting by date and then by type leaves equal types in date order.
    const bool ascending = i_bDrc_a[column];
    // A reset makes attached views drop their selection, so the caller has to select its row
    // again.
    beginResetModel();
    std::stable_sort(i_infCalibration_l.begin(), i_infCalibration_l.end(), CalibrationComparator(*this, column, ascending));
    i_bDrc_a[column] = !ascending;
    endResetModel();
}

int CalibrationTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid())
        return 0;
    QMutexLocker guard(&i_lock);
    return static_cast<int>(i_infCalibration_l.size());
}

int CalibrationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant CalibrationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const std::shared_ptr<CalibrationInfo> info = getCalibration(index.row());
    return info ? QVariant(info->get(i_sKey_a[index.column()])) : QVariant();
}

QVariant CalibrationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < COLUMNS)
        return i_sClm_a[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CalibrationTableModel::fireTableDataChanged()
{
    beginResetModel();
    endResetModel();
}

// With codes 3, 7, 9 in rows 0 to 2 and newestRow 2, mode 1 with code 7 gives row 1, while mode 1
// with the unlisted code 8 gives row 2. The result is -1 too when the newest row is needed but
// newestRow is -1.
int CalibrationTableModel::targetRow(std::optional<qint32> mode, std::optional<qint32> code,
                                     const CalibrationTableModel& model, int newestRow)
{
    switch (mode.value_or(-1)) {
    case 1: {
        const int row = code ? model.getCalibrationIndex(*code) : -1;
        return row >= 0 ? row : newestRow;
    }
    case 2:
        return newestRow;
    default:
        return -1;
    }
}

int CalibrationTableModel::defaultWidth(const QString& key)
{
    return key == QLatin1String(CalibrationInfo::TYPE) || key == QLatin1String(CalibrationInfo::DATE) ? 200 : 300;
}

CalibrationSelection CalibrationSelection::of(qint32 rowCode, bool newest, std::optional<qint32> mode)
{
    CalibrationSelection s;
    s.code = rowCode;
    // An empty mode tells the caller to leave the document's mode alone. Under mode 2, an older
    // row sets 1, since "newest" no longer holds, while the newest row leaves 2 in place.
    if (!newest && mode.value_or(-1) != 1)
        s.mode = 1;
    return s;
}

} // namespace rip
