#pragma once

#include "rip/editor/print/calibration/table/CalibrationInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QRecursiveMutex>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace rip {

// The calibrations of the job's device profile, one row each from row 0; nothing is editable.
// The model is the lock of listing, sorting, selecting and reading a row.
class CalibrationTableModel final : public QAbstractTableModel
{
public:
    static constexpr int COLUMNS = 3;

    CalibrationTableModel();

    QRecursiveMutex& getLock() const { return i_lock; }

    void addCalibration(const CalibrationInfo& info);
    void clearCalibration();
    // The row's record; null for -1 and for rows beyond the list.
    std::shared_ptr<CalibrationInfo> getCalibration(int row) const;
    // The row of the first calibration of that code; -1 if none.
    int getCalibrationIndex(qint32 code) const;
    std::shared_ptr<CalibrationInfo> getCalibrationInfo(qint32 code) const;
    bool isExistCalibration(qint32 code) const { return getCalibrationIndex(code) >= 0; }
    QStringList getKeys() const;
    QStringList getTitles() const;
    QList<bool> getDirections() const;
    // Sorts by the column's text in its next direction (stable) and reverses that direction.
    void sort(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void fireTableDataChanged();

    // The row the table should select for the document's mode and code: mode 0 none (-1);
    // mode 1 the code's row, else the newest row; mode 2 the newest row; other modes none.
    static int targetRow(std::optional<qint32> mode, std::optional<qint32> code, const CalibrationTableModel& model,
                         int newestRow);
    // The default width of a column by its key: 200 for type and date, 300 otherwise.
    static int defaultWidth(const QString& key);

private:
    mutable QRecursiveMutex i_lock;
    QList<std::shared_ptr<CalibrationInfo>> i_infCalibration_l;
    std::array<QString, COLUMNS> i_sKey_a;
    std::array<QString, COLUMNS> i_sClm_a;
    std::array<bool, COLUMNS> i_bDrc_a{{true, true, true}};
};

// What a selection of the calibration table changes in the document.
struct CalibrationSelection
{
    qint32 code = -1;
    // The mode to store, when it changes (to 1).
    std::optional<qint32> mode;

    // A selected row of that code: the code is stored; a row that is not the newest switches a
    // mode other than 1 to 1.
    static CalibrationSelection of(qint32 rowCode, bool newest, std::optional<qint32> mode);
};

} // namespace rip
