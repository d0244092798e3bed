#pragma once

#include "rip/editor/cut/table/CutLineInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QRecursiveMutex>
#include <QStringList>

namespace rip {

// The rows of one display mode of the cut-line table. The model is the lock around every
// sequence that reads and changes its rows (getLock). Cells are never editable.
class CutLineTableModel final : public QAbstractTableModel
{
public:
    explicit CutLineTableModel(QObject* parent = nullptr);

    QRecursiveMutex& getLock() const { return i_lock; }

    void addCutLine(const CutLineInfo& row);
    void clearCutLine();
    // Every row back to not cut, without tool, speed, pressure and offset.
    void clearCutLineData();
    // Null for -1 and for a row at or past the end.
    const CutLineInfo* getCutLine(int row) const;
    CutLineInfo* getCutLine(int row);
    // The first row of that spot index; only an index above 0 matches.
    CutLineInfo* getCutLineBySpot(qint32 spot);
    int getCutLineIndex(qint32 spot) const;
    bool isExistCutLine(qint32 spot) const { return getCutLineIndex(spot) >= 0; }
    void removeCutLine(int row);
    void updateCutLine(int row, const CutLineInfo& info);
    int size() const;
    QList<CutLineInfo> rows() const;

    QStringList getKeys() const { return i_sKey_a; }
    QStringList getTitles() const { return i_sClm_a; }
    QList<bool> getDirections() const { return i_bDrc_a; }
    int findColumn(const QString& title) const { return int(i_sClm_a.indexOf(title)); }
    // Sorts by the column in its current direction (stable), then reverses the direction for the
    // next time.
    void sort(int column);
    // The rows changed: the views read them again.
    void fireTableDataChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    mutable QRecursiveMutex i_lock;
    QList<CutLineInfo> i_infCut_l;
    QStringList i_sKey_a;
    QStringList i_sClm_a;
    QList<bool> i_bDrc_a;
};

} // namespace rip
