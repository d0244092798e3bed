#pragma once

#include "tovra/model/table/PrinterInfo.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QRecursiveMutex>
#include <QStringList>

#include <optional>

namespace tovra {

// The rows of the printer table, one PrinterInfo per registered printer in the order added,
// and its five columns: number, name, model, inner model and port. Changed only on the GUI
// thread (the table follows each change); the row list is also guarded for readers elsewhere.
class PrinterTableModel final : public QAbstractTableModel
{
public:
    explicit PrinterTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getRowCount() const { return rowCount(); }
    int getColumnCount() const { return columnCount(); }
    QString getColumnName(int column) const { return i_sClm_a.value(column); }
    QMetaType getColumnClass(int column) const { return i_cClm_a.value(column); }
    QStringList getKeys() const { return i_sKey_a; }
    QStringList getTitles() const { return i_sClm_a; }
    QList<QMetaType> getClasses() const { return i_cClm_a; }

    // The row's value under the column's key; invalid for a row beyond the last.
    QVariant getValueAt(int row, int column) const;
    bool isCellEditable(int, int) const { return false; }
    void setValueAt(const QVariant& value, int row, int column);

    void addPrinter(const PrinterInfo& info);
    // The row; none for -1 or a row beyond the last.
    std::optional<PrinterInfo> getPrinter(int row) const;
    // Replaced or removed; ignored for -1 or a row beyond the last.
    void updatePrinter(int row, const PrinterInfo& info);
    void removePrinter(int row);
    // The first row of that printer number / name, else -1.
    int getPrinterIndex(int printerNo) const;
    int getPrinterIndex(const QString& name) const;
    bool isExistPrinter(int printerNo) const { return getPrinterIndex(printerNo) >= 0; }
    // The column of that title, else -1.
    int findColumn(const QString& title) const { return int(i_sClm_a.indexOf(title)); }

private:
    bool _isRow(int row) const { return row >= 0 && row < i_infPrn_l.size(); }

    mutable QRecursiveMutex i_lock;
    QList<PrinterInfo> i_infPrn_l;
    QStringList i_sKey_a;
    QStringList i_sClm_a;
    QList<QMetaType> i_cClm_a;
};

} // namespace tovra
