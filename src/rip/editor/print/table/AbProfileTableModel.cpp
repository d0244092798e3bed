/*
 * Keeps every profile in one list and those passing the narrowing in a second, which is what the
 * table shows. Row 0 is not a profile but the row of narrowing picks, so table row n is entry n -
 * 1 of the shown list. A pick is stored by setLimitItem or setData and takes effect when limit()
 * rebuilds the shown list. Methods holding the lock call others that take it again, so the lock
 * has to be recursive.
 */
#include "rip/editor/print/table/AbProfileTableModel.h"

#include "rip/editor/print/table/ProfileComparator.h"

#include "cmn/util/MessageFormat.h"
#include "rip/db/DeviceProfile.h"
#include "rip/localize/LiteralLocalizer.h"

#include <algorithm>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

AbProfileTableModel::AbProfileTableModel()
{
    // This order fixes the column numbers, and the IDX_ constants used in initialLimit must agree
    // with it.
    i_sKey_a = {L(ProfileInfo::INKSET), L(ProfileInfo::MEDIA), L(ProfileInfo::RESOLUTION), L(ProfileInfo::VERSION),
                L(ProfileInfo::OTHERS)};
    const LiteralLocalizer& literals = LiteralLocalizer::getInstance();
    for (int i = 0; i < COLUMNS; ++i)
        i_sClm_a[i] = literals.getString(i_sKey_a[i]);
    // The leading space sorts this entry ahead of ordinary values and keeps it distinct from a
    // value spelled the same.
    i_sAll = QLatin1Char(' ') + literals.getString(L(LTR_ALL));
    for (int i = 0; i < COLUMNS; ++i) {
        if (!i_bLmt_a[i])
            continue;
        i_sItm_sa[i].insert(i_sAll);
        i_sCur_a[i] = i_sAll;
    }
}

AbProfileTableModel::~AbProfileTableModel() = default;

// Both lists share one copy, so a later change through setData shows in both. The row is shown
// whatever the current picks are, and views hear nothing until limit() or fireTableDataChanged()
// is called.
void AbProfileTableModel::addProfile(const ProfileInfo& info)
{
    QMutexLocker guard(&i_lock);
    auto row = std::make_shared<ProfileInfo>(info);
    i_infProf_l.append(row);
    i_infDisp_l.append(row);
}

// Adds the profile's values to the choices only, not to the rows. Columns that cannot be narrowed
// are left out.
void AbProfileTableModel::addLimitItem(const ProfileInfo& info)
{
    QMutexLocker guard(&i_lock);
    for (int i = 0; i < COLUMNS; ++i)
        if (i_bLmt_a[i])
            i_sItm_sa[i].insert(info.get(i_sKey_a[i]));
}

QStringList AbProfileTableModel::getKeys() const
{
    return QStringList(i_sKey_a.begin(), i_sKey_a.end());
}

QStringList AbProfileTableModel::getTitles() const
{
    return QStringList(i_sClm_a.begin(), i_sClm_a.end());
}

QList<bool> AbProfileTableModel::getDirections() const
{
    QMutexLocker guard(&i_lock);
    return QList<bool>(i_bDrc_a.begin(), i_bDrc_a.end());
}

int AbProfileTableModel::_columnOfKey(const QString& key) const
{
    for (int i = 0; i < COLUMNS; ++i)
        if (i_sKey_a[i] == key)
            return i;
    return -1;
}

QStringList AbProfileTableModel::getLimitItems(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    const int column = _columnOfKey(key);
    if (column < 0 || !i_bLmt_a[column])
        return {};
    QStringList items(i_sItm_sa[column].begin(), i_sItm_sa[column].end());
    // Sorting gives a fixed order that starts with the "all" entry. The comparison is
    // case-sensitive, so "Zeta" comes before "alpha".
    std::sort(items.begin(), items.end());
    return items;
}

// With three profiles shown, rows 1 to 3 give a profile, while row 0 and row 4 give null.
std::shared_ptr<ProfileInfo> AbProfileTableModel::getProfile(int row) const
{
    QMutexLocker guard(&i_lock);
    if (row <= 0 || row > i_infDisp_l.size())
        return nullptr;
    return i_infDisp_l.at(row - 1);
}

// Returns a table row, hence the + 1. Only shown profiles are searched, so -1 can also mean that
// the narrowing hides the profile.
int AbProfileTableModel::getProfileIndex(const QString& name) const
{
    QMutexLocker guard(&i_lock);
    for (int i = 0; i < i_infDisp_l.size(); ++i)
        if (i_infDisp_l.at(i)->getName().compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return -1;
}

// False as well for an unknown key or a column without narrowing, where a pick could have no
// effect.
bool AbProfileTableModel::isSelectionChanged(const QString& key, const QString& value) const
{
    QMutexLocker guard(&i_lock);
    const int column = _columnOfKey(key);
    return column >= 0 && i_bLmt_a[column] && i_sCur_a[column] != value;
}

void AbProfileTableModel::setLimitItem(const QString& key, const QString& value)
{
    QMutexLocker guard(&i_lock);
    const int column = _columnOfKey(key);
    if (column >= 0 && i_bLmt_a[column])
        i_sCur_a[column] = value;
}

// Every narrowed column must match exactly, including case; a column set to "all" accepts
// anything. The caller holds the lock.
bool AbProfileTableModel::_passes(const ProfileInfo& info) const
{
    for (int i = 0; i < COLUMNS; ++i)
        if (i_bLmt_a[i] && i_sCur_a[i] != i_sAll && i_sCur_a[i] != info.get(i_sKey_a[i]))
            return false;
    return true;
}

// Rebuilds from the full list in the order profiles were added, so an earlier sort is lost. The
// reset also invalidates the views' row numbers and selection, so a wanted profile must be found
// again with getProfileIndex.
void AbProfileTableModel::limit()
{
    QMutexLocker guard(&i_lock);
    beginResetModel();
    i_infDisp_l.clear();
    for (const auto& info : i_infProf_l)
        if (_passes(*info))
            i_infDisp_l.append(info);
    endResetModel();
}

// Starts from the given profile's own values but leaves the resolution open, so its variants at
// other resolutions are listed too. With null the present picks stay and are simply applied again.
void AbProfileTableModel::initialLimit(const DeviceProfile* profile)
{
    QMutexLocker guard(&i_lock);
    if (profile != nullptr) {
        i_sCur_a[IDX_INKSET] = profile->getInksetName();
        i_sCur_a[IDX_MEDIA] = profile->getMediaName();
        i_sCur_a[IDX_RESOLUTION] = i_sAll;
        i_sCur_a[IDX_VERSION] = profile->getVersionName();
    }
    limit();
}

void AbProfileTableModel::sort(int column)
{
    QMutexLocker guard(&i_lock);
    if (column < 0 || column >= COLUMNS)
        return;
    const bool ascending = i_bDrc_a[column];
    beginResetModel();
    // A stable sort keeps the earlier order among equal rows: sorting by version and then by media
    // leaves the versions ordered within each medium.
    std::stable_sort(i_infDisp_l.begin(), i_infDisp_l.end(), ProfileComparator(*this, column, ascending));
    // Each column remembers its own direction and turns it after every sort, so sorting it twice
    // reverses the order.
    i_bDrc_a[column] = !ascending;
    endResetModel();
}

QString AbProfileTableModel::getShownText(int row, int column) const
{
    QMutexLocker guard(&i_lock);
    if (column < 0 || column >= COLUMNS)
        return {};
    if (row == 0) {
        const QString value = i_sCur_a[column];
        // The "all" entry and empty values are shown bare; only a real pick is set into the
        // pattern.
        if (!i_bLmt_a[column] || value.isEmpty() || value == i_sAll)
            return value;
        return cmn::MessageFormat::format(L(PTN_LIMIT), QVariantList{value});
    }
    const std::shared_ptr<ProfileInfo> info = getProfile(row);
    return info ? info->get(i_sKey_a[column]) : QString();
}

int AbProfileTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    QMutexLocker guard(&i_lock);
    // The narrowing row is counted too, so the table has one row even when no profile passes.
    return static_cast<int>(i_infDisp_l.size()) + 1;
}

int AbProfileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant AbProfileTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return getShownText(index.row(), index.column());
    // Editors get the bare value, not the decorated text of row 0, so that it can match an entry
    // of the combo box.
    if (role == Qt::EditRole) {
        QMutexLocker guard(&i_lock);
        if (index.row() == 0)
            return i_sCur_a[index.column()];
        const std::shared_ptr<ProfileInfo> info = getProfile(index.row());
        return info ? info->get(i_sKey_a[index.column()]) : QVariant();
    }
    return {};
}

bool AbProfileTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QMutexLocker guard(&i_lock);
    if (index.row() == 0) {
        // A narrowing pick itself arrives through the tabler's combo-box event.
        if (value.isNull() || !i_bLmt_a[index.column()])
            return false;
        // Only stores the pick; the shown rows stay the same until limit() runs.
        i_sCur_a[index.column()] = value.toString();
    } else if (const std::shared_ptr<ProfileInfo> info = getProfile(index.row())) {
        // flags() adds no editing for these rows, so this branch serves calls from code. It
        // changes the shared profile but does not check it against the picks again.
        info->put(i_sKey_a[index.column()], value.toString());
    } else {
        return false;
    }
    // Still under the lock: a directly connected view may call data() from here, which takes it
    // again on the same thread.
    emit dataChanged(index, index);
    return true;
}

QVariant AbProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < COLUMNS)
        return i_sClm_a[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AbProfileTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() == 0 && i_bLmt_a[index.column()])
        f |= Qt::ItemIsEditable;
    return f;
}

// Compares localized titles, so the title must come from getTitles or headerData, not from the
// keys.
int AbProfileTableModel::findColumn(const QString& title) const
{
    for (int i = 0; i < COLUMNS; ++i)
        if (i_sClm_a[i] == title)
            return i;
    return -1;
}

void AbProfileTableModel::fireTableDataChanged()
{
    beginResetModel();
    endResetModel();
}

QList<int> AbProfileTableModel::scaleWidths(const QList<qint32>& stored, int total)
{
    // 64-bit arithmetic keeps width times total from overflowing.
    qint64 sum = 0;
    for (qint32 w : stored)
        sum += w;
    // Without a positive sum there are no proportions to apply; the empty result makes the caller
    // leave the widths alone.
    if (sum <= 0)
        return {};
    QList<int> widths;
    for (qint32 w : stored)
        widths.append(static_cast<int>(static_cast<qint64>(w) * total / sum));
    return widths;
}

} // namespace rip
