#include "rip/main/table/AbJobTableModel.h"

#include "rip/literal/LiteralText.h"
#include "rip/main/table/JobInfo.h"

#include <QAbstractItemView>
#include <QImage>

#include <algorithm>

namespace rip {

namespace {

int _sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

AbJobTableModel::JobComparator::JobComparator(const AbJobTableModel& model, int column, bool forward)
    : i_sKey(model.i_sKey_a.value(column))
    , i_cValue(model.getColumnClass(column))
    , i_bForward(forward)
{
}

int AbJobTableModel::JobComparator::compare(const JobInfo& a, const JobInfo& b) const
{
    int result = 0;
    switch (i_cValue) {
    case ValueClass::Image:
        return 0;
    case ValueClass::String:
        result = QString::compare(a.getString(i_sKey), b.getString(i_sKey), Qt::CaseSensitive);
        break;
    default: {
        const QVariant va = a.get(i_sKey);
        const QVariant vb = b.get(i_sKey);
        if (!va.isValid() || !vb.isValid()) {
            result = (va.isValid() ? 1 : 0) - (vb.isValid() ? 1 : 0);
        } else if (i_cValue == ValueClass::Date) {
            result = _sign(va.toDateTime().toMSecsSinceEpoch() - vb.toDateTime().toMSecsSinceEpoch());
        } else if (i_cValue == ValueClass::Boolean) {
            result = (va.toBool() ? 1 : 0) - (vb.toBool() ? 1 : 0);
        } else {
            result = _sign(va.toLongLong() - vb.toLongLong());
        }
    }
    }
    result = _sign(result);
    return i_bForward ? result : -result;
}

AbJobTableModel::AbJobTableModel(QAbstractItemView* table)
    : i_tblThis(table)
{
}

AbJobTableModel::~AbJobTableModel() = default;

AbJobTableModel::ValueClass AbJobTableModel::getKeyClass(const QString& key)
{
    if (key == QLatin1String(JobInfo::THUMB))
        return ValueClass::Image;
    if (key == QLatin1String(JobInfo::FILESIZE))
        return ValueClass::Long;
    if (key == QLatin1String(JobInfo::DATE))
        return ValueClass::Date;
    if (key == QLatin1String(JobInfo::CYCLE))
        return ValueClass::Integer;
    return ValueClass::String;
}

void AbJobTableModel::_setColumns(const QStringList& keys)
{
    i_sKey_a = keys;
    i_sClm_a.clear();
    i_cClm_a.clear();
    i_bDrc_a.clear();
    for (const QString& key : keys) {
        i_sClm_a.append(LiteralText::get(key));
        i_cClm_a.append(getKeyClass(key));
        i_bDrc_a.append(true);
    }
}

void AbJobTableModel::addJob(const Row& row)
{
    if (!row)
        return;
    const int at = i_infJob_l.size();
    beginInsertRows(QModelIndex(), at, at);
    i_infJob_l.append(row);
    endInsertRows();
}

void AbJobTableModel::updateJob(int row, const Row& job)
{
    if (row < 0 || row >= i_infJob_l.size() || !job)
        return;
    i_infJob_l[row] = job;
    fireJobChanged(row);
}

void AbJobTableModel::removeJob(int row)
{
    if (row < 0 || row >= i_infJob_l.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    i_infJob_l.removeAt(row);
    endRemoveRows();
}

AbJobTableModel::Row AbJobTableModel::getJob(int row) const
{
    if (row < 0 || row >= i_infJob_l.size())
        return nullptr;
    return i_infJob_l.at(row);
}

int AbJobTableModel::getJobIndex(const QString& subDir) const
{
    for (int i = 0; i < i_infJob_l.size(); ++i) {
        if (i_infJob_l.at(i)->getSubDir() == subDir)
            return i;
    }
    return -1;
}

bool AbJobTableModel::isExistJob(const QString& subDir) const
{
    return getJobIndex(subDir) >= 0;
}

int AbJobTableModel::findColumn(const QString& title) const
{
    return i_sClm_a.indexOf(title);
}

QString AbJobTableModel::getColumnName(int column) const
{
    return i_sClm_a.value(column);
}

AbJobTableModel::ValueClass AbJobTableModel::getColumnClass(int column) const
{
    return i_cClm_a.value(column, ValueClass::String);
}

QVariant AbJobTableModel::getValueAt(int row, int column) const
{
    if (row < 0 || row >= i_infJob_l.size() || column < 0 || column >= i_sKey_a.size())
        return QVariant();
    return i_infJob_l.at(row)->get(i_sKey_a.at(column));
}

void AbJobTableModel::setValueAt(const QVariant& value, int row, int column)
{
    if (!value.isValid() || row < 0 || row >= i_infJob_l.size() || column < 0 || column >= i_sKey_a.size())
        return;
    QVariant stored = value;
    const ValueClass cls = getColumnClass(column);
    if (cls == ValueClass::Integer && stored.typeId() != QMetaType::Int)
        stored = QVariant(stored.toInt());
    else if (cls == ValueClass::String && stored.typeId() != QMetaType::QString)
        stored = QVariant(stored.toString());
    i_infJob_l.at(row)->put(i_sKey_a.at(column), stored);
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

bool AbJobTableModel::isCellEditable(int, int column) const
{
    const QString key = i_sKey_a.value(column);
    return key == QLatin1String(JobInfo::CYCLE) || key == QLatin1String(JobInfo::PRINTER);
}

void AbJobTableModel::fireTableStatusChanged()
{
    if (i_infJob_l.isEmpty() || i_sKey_a.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(i_infJob_l.size() - 1, i_sKey_a.size() - 1));
}

void AbJobTableModel::fireJobChanged(int row)
{
    if (row < 0 || row >= i_infJob_l.size() || i_sKey_a.isEmpty())
        return;
    emit dataChanged(index(row, 0), index(row, i_sKey_a.size() - 1));
}

void AbJobTableModel::sort(int column)
{
    if (column < 0 || column >= i_sKey_a.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<JobInfo*> owners;
    owners.reserve(before.size());
    for (const QModelIndex& at : before)
        owners.append(i_infJob_l.value(at.row()).get());

    std::stable_sort(i_infJob_l.begin(), i_infJob_l.end(), JobComparator(*this, column, i_bDrc_a.at(column)));
    i_bDrc_a[column] = !i_bDrc_a.at(column);

    QHash<JobInfo*, int> rowOf;
    for (int i = 0; i < i_infJob_l.size(); ++i)
        rowOf.insert(i_infJob_l.at(i).get(), i);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i)
        after.append(index(rowOf.value(owners.at(i), before.at(i).row()), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void AbJobTableModel::sort(int column, Qt::SortOrder)
{
    sort(column);
}

int AbJobTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : i_infJob_l.size();
}

int AbJobTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : i_sKey_a.size();
}

QVariant AbJobTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QVariant value = getValueAt(index.row(), index.column());
    switch (role) {
    case ValueRole:
        return value;
    case Qt::DisplayRole:
    case Qt::EditRole:
        return getColumnClass(index.column()) == ValueClass::Image ? QVariant() : value;
    case Qt::DecorationRole:
        return getColumnClass(index.column()) == ValueClass::Image ? value : QVariant();
    default:
        return QVariant();
    }
}

bool AbJobTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !isCellEditable(index.row(), index.column()))
        return false;
    setValueAt(value, index.row(), index.column());
    return true;
}

Qt::ItemFlags AbJobTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && isCellEditable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant AbJobTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return getColumnName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace rip
