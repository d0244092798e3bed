#pragma once

#include "rip/editor/color/replace/table/ReplaceInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QRecursiveMutex>
#include <QStringList>

namespace rip {

// The rows of one view of the replace table, for the multi-colour editor (target 1: name,
// input, replacement, colour difference) or the gradation editor (target 2: name, input, upper
// and lower amounts). The model is the lock around every sequence that reads and changes
// several rows (getLock). Cells are never editable; all values are texts.
class ReplaceTableModel final : public QAbstractTableModel
{
public:
    static constexpr int TARGET_NORMAL = 1;
    static constexpr int TARGET_GRADATION = 2;
    static constexpr const char* CELL_PREFIX_NORMAL = "ColorReplaceTableW{0,number,##00}";
    static constexpr const char* CELL_PREFIX_GRADATION = "ColorReplaceGradationTableW{0,number,##00}";

    // Orders two rows by the text of one column: a row without a text before one with a text,
    // then by character codes (case-sensitive); descending is the exact reverse.
    class ReplaceComparator final
    {
    public:
        ReplaceComparator(const QString& key, bool forward) : i2_sKey(key), i2_bForward(forward) {}
        // Negative, 0 or positive as a sorts before, with or after b.
        int compare(const ReplaceInfo& a, const ReplaceInfo& b) const;
        bool operator()(const ReplaceInfo& a, const ReplaceInfo& b) const { return compare(a, b) < 0; }

    private:
        QString i2_sKey;
        bool i2_bForward;
    };

    explicit ReplaceTableModel(int target, QObject* parent = nullptr);

    QRecursiveMutex& getLock() const { return i_lock; }
    int getTarget() const { return i_iTarget; }

    void addReplace(const ReplaceInfo& info);
    void clearInkData();
    void clearReplace();
    QString getCellPrefix() const;
    QStringList getKeys() const { return i_sKey_a; }
    QStringList getTitles() const { return i_sClm_a; }
    QList<bool> getDirections() const { return i_bDrc_a; }
    // Null for a row out of range.
    const ReplaceInfo* getReplace(int row) const;
    ReplaceInfo* getReplace(int row);
    ReplaceInfo* getReplace(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    int getReplaceIndex(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const;
    bool isExistReplace(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) const;
    void removeReplace(int row);
    void removeReplace(const ReplaceInfo* info);
    void updateReplace(int row, const ReplaceInfo& info);
    // Sorts by the column in its current direction (stable), then flips that column's
    // direction; announces the change.
    void sort(int column);
    int size() const;
    QList<ReplaceInfo> rows() const;
    int findColumn(const QString& title) const { return int(i_sClm_a.indexOf(title)); }
    // The cell text under the column's key; null when absent or the row is out of range.
    QString getValueAt(int row, int column) const;
    void setValueAt(const QString& value, int row, int column);
    // The rows changed: the views read them again.
    void fireTableDataChanged();
    void fireTableStructureChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void _setColumnInfo();

    mutable QRecursiveMutex i_lock;
    QList<ReplaceInfo> i_infRep_l;
    int i_iTarget;
    QStringList i_sKey_a;
    QStringList i_sClm_a;
    QList<bool> i_bDrc_a;
};

} // namespace rip
