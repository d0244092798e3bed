#pragma once

#include "rip/editor/print/table/ProfileInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>

#include <array>
#include <memory>

namespace rip {

class DeviceProfile;

// The rows of the device profile table. Row 0 is the narrowing row: in the inkset, media,
// resolution and version columns it holds the value the shown profiles must have (or the "all"
// entry); rows 1 to n are the profiles that pass, in listing order until a column is sorted.
//
// The model is the lock of every sequence that reads and changes its rows (getLock()).
class AbProfileTableModel : public QAbstractTableModel
{
public:
    static constexpr int IDX_INKSET = 0;
    static constexpr int IDX_MEDIA = 1;
    static constexpr int IDX_RESOLUTION = 2;
    static constexpr int IDX_VERSION = 3;
    static constexpr int IDX_OTHERS = 4;
    static constexpr int COLUMNS = 5;
    // The literal key of the "all" entry (shown after one space, so that it sorts first).
    static constexpr const char* LTR_ALL = "v001";
    // How row 0 shows a narrowing value other than "all".
    static constexpr const char* PTN_LIMIT = ">> {0} <<";

    ~AbProfileTableModel() override;

    QRecursiveMutex& getLock() const { return i_lock; }

    QString getAllName() const { return i_sAll; }
    void addProfile(const ProfileInfo& info);
    // Adds the row's narrowing values to the value sets of their columns.
    void addLimitItem(const ProfileInfo& info);
    QStringList getKeys() const;
    QStringList getTitles() const;
    QList<bool> getDirections() const;
    // The values a narrowing column offers, sorted, "all" first; empty for "others" and for
    // an unknown key.
    QStringList getLimitItems(const QString& key) const;
    std::shared_ptr<ProfileInfo> getCurrentProfile() const { return i_curProf; }
    void setCurrentProfile(const std::shared_ptr<ProfileInfo>& info) { i_curProf = info; }
    // The shown profile of a table row (1 to n); null for row 0 and beyond.
    std::shared_ptr<ProfileInfo> getProfile(int row) const;
    // The table row of the first shown profile of that name, ignoring case; -1 if none.
    int getProfileIndex(const QString& name) const;
    bool isExistProfile(const QString& name) const { return getProfileIndex(name) > 0; }
    // Whether the narrowing column of that key has a value other than value.
    bool isSelectionChanged(const QString& key, const QString& value) const;
    void setLimitItem(const QString& key, const QString& value);
    QString getLimitValue(int column) const { return i_sCur_a.at(column); }
    // Shows again the profiles that pass every narrowing column, in listing order.
    void limit();
    // Narrowing from the profile: its inkset, media and version, every resolution; then limit().
    void initialLimit(const DeviceProfile* profile);
    // Sorts the shown profiles by the column in its next direction and reverses that direction.
    void sort(int column);

    // The text a cell shows: row 0 shows "" and "all" as they are, other values as
    // ">> {0} <<"; profile rows show their values.
    QString getShownText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    int findColumn(const QString& title) const;
    // Tells the views that every cell may have changed.
    void fireTableDataChanged();

    // The preferred widths of the columns for stored widths and the current total width:
    // wi / S x T each, cut to whole pixels; empty (keep the defaults) when the stored widths do
    // not sum to more than 0.
    static QList<int> scaleWidths(const QList<qint32>& stored, int total);

protected:
    AbProfileTableModel();

private:
    bool _passes(const ProfileInfo& info) const;
    int _columnOfKey(const QString& key) const;

    mutable QRecursiveMutex i_lock;
    QList<std::shared_ptr<ProfileInfo>> i_infProf_l;
    QList<std::shared_ptr<ProfileInfo>> i_infDisp_l;
    std::array<QString, COLUMNS> i_sKey_a;
    std::array<QString, COLUMNS> i_sClm_a;
    std::array<bool, COLUMNS> i_bDrc_a{{true, true, true, true, true}};
    std::array<bool, COLUMNS> i_bLmt_a{{true, true, true, true, false}};
    std::array<QSet<QString>, COLUMNS> i_sItm_sa;
    std::array<QString, COLUMNS> i_sCur_a;
    QString i_sAll;
    std::shared_ptr<ProfileInfo> i_curProf;
};

// The colour method's profiles.
class ClProfileTableModel final : public AbProfileTableModel
{
public:
    ClProfileTableModel() = default;
};

// The separation methods' profiles.
class SpProfileTableModel final : public AbProfileTableModel
{
public:
    SpProfileTableModel() = default;
};

} // namespace rip
