#pragma once

#include <QList>
#include <QMetaObject>

class QHeaderView;

namespace tovra {

class PrinterTableModel;

// The column layout of the printer table in the window settings: "TableW{nn}" the width and
// "TableC{nn}" the position of column nn. Widths are kept as proportions: the stored widths are
// spread over the table's current total width. Once applied, every change of a column's width
// stores the widths of all columns (in memory; the window saves the file when it closes).
// Column moves are not stored.
class PrinterTableColumnModel final
{
public:
    static constexpr const char* PROP_WIDTH = "TableW{0,number,##00}";
    static constexpr const char* PROP_POS = "TableC{0,number,##00}";

    PrinterTableColumnModel(PrinterTableModel& rows, QHeaderView& header);
    ~PrinterTableColumnModel();

    PrinterTableColumnModel(const PrinterTableColumnModel&) = delete;
    PrinterTableColumnModel& operator=(const PrinterTableColumnModel&) = delete;

    // Applies the stored widths, then the stored positions, then starts storing width changes.
    void initTableColumns();
    // The width given to each column (in model order) by the stored widths; empty before.
    QList<int> getPreferredWidths() const { return i_iWidth_a; }
    // Stores the current width of every column (by title, in model order).
    void storeWidths() const;

private:
    // The current index of the column with that model column's title.
    int _visualIndexOfTitle(int column) const;

    PrinterTableModel& i_tmdPrinter;
    QHeaderView& i_hdrTable;
    QList<int> i_iWidth_a;
    QMetaObject::Connection i_cnctListener;
};

} // namespace tovra
