#include "rip/editor/cut/table/CutLineTableModel.h"

#include "rip/editor/cut/CutLineRules.h"
#include "rip/editor/cut/table/CutLineComparator.h"
#include "rip/localize/LiteralLocalizer.h"

#include <algorithm>

namespace rip {

CutLineTableModel::CutLineTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    for (const char* key : {CutLineInfo::CUT_NAME, CutLineInfo::CUT, CutLineInfo::TOOL, CutLineInfo::SPEED,
                            CutLineInfo::PRESS, CutLineInfo::OFFSET}) {
        i_sKey_a << QString::fromLatin1(key);
        i_sClm_a << LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
        i_bDrc_a << true;
    }
}

void CutLineTableModel::addCutLine(const CutLineInfo& row)
{
    QMutexLocker guard(&i_lock);
    i_infCut_l.append(row);
}

void CutLineTableModel::clearCutLine()
{
    QMutexLocker guard(&i_lock);
    i_infCut_l.clear();
}

void CutLineTableModel::clearCutLineData()
{
    QMutexLocker guard(&i_lock);
    for (CutLineInfo& row : i_infCut_l)
        CutLineRules::setCutLineData(row, std::nullopt);
}

const CutLineInfo* CutLineTableModel::getCutLine(int row) const
{
    QMutexLocker guard(&i_lock);
    return row < 0 || row >= i_infCut_l.size() ? nullptr : &i_infCut_l.at(row);
}

CutLineInfo* CutLineTableModel::getCutLine(int row)
{
    QMutexLocker guard(&i_lock);
    return row < 0 || row >= i_infCut_l.size() ? nullptr : &i_infCut_l[row];
}

CutLineInfo* CutLineTableModel::getCutLineBySpot(qint32 spot)
{
    return getCutLine(getCutLineIndex(spot));
}

int CutLineTableModel::getCutLineIndex(qint32 spot) const
{
    QMutexLocker guard(&i_lock);
    if (spot <= 0)
        return -1;
    for (int i = 0; i < i_infCut_l.size(); ++i)
        if (i_infCut_l.at(i).getSpot() == spot)
            return i;
    return -1;
}

void CutLineTableModel::removeCutLine(int row)
{
    QMutexLocker guard(&i_lock);
    if (row >= 0 && row < i_infCut_l.size())
        i_infCut_l.removeAt(row);
}

void CutLineTableModel::updateCutLine(int row, const CutLineInfo& info)
{
    QMutexLocker guard(&i_lock);
    if (row >= 0 && row < i_infCut_l.size())
        i_infCut_l[row] = info;
}

int CutLineTableModel::size() const
{
    QMutexLocker guard(&i_lock);
    return int(i_infCut_l.size());
}

QList<CutLineInfo> CutLineTableModel::rows() const
{
    QMutexLocker guard(&i_lock);
    return i_infCut_l;
}

void CutLineTableModel::sort(int column)
{
    QMutexLocker guard(&i_lock);
    if (column < 0 || column >= i_sKey_a.size())
        return;
    std::stable_sort(i_infCut_l.begin(), i_infCut_l.end(), CutLineComparator(i_sKey_a.at(column), i_bDrc_a.at(column)));
    i_bDrc_a[column] = !i_bDrc_a.at(column);
}

void CutLineTableModel::fireTableDataChanged()
{
    beginResetModel();
    endResetModel();
}

int CutLineTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

int CutLineTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(i_sKey_a.size());
}

QVariant CutLineTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= i_sKey_a.size())
        return {};
    QMutexLocker guard(&i_lock);
    const CutLineInfo* row = getCutLine(index.row());
    if (row == nullptr)
        return {};
    return row->getString(i_sKey_a.at(index.column()));
}

QVariant CutLineTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < i_sClm_a.size())
        return i_sClm_a.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CutLineTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace rip
