#pragma once

#include "tovra/model/table/PrinterInfo.h"

#include <QPointer>
#include <QTableView>

#include <memory>
#include <optional>

class QTableView;

namespace rip {
class AbModelControler;
}

namespace tovra {

class PrinterTableColumnModel;
class PrinterTableModel;
class PrnManageWindow;

// Keeps the printer table of the management window: fills it with the registered printers in
// number order, applies the stored column layout, and follows the window's register, change
// and remove actions. GUI thread only.
class PrinterTabler final
{
public:
    PrinterTabler(PrnManageWindow* window, QTableView* table);
    ~PrinterTabler();

    PrinterTabler(const PrinterTabler&) = delete;
    PrinterTabler& operator=(const PrinterTabler&) = delete;

    // Appends the row of that registered printer.
    void addPrinter(int printerNo);
    // Refreshes the inner model name and the port name of that printer's row.
    void changePrinter(int printerNo);
    // Removes that printer's row.
    void removePrinter(int printerNo);

    PrinterTableModel* getTableModel() const { return i_tmdPrn; }
    PrinterTableColumnModel* getColumnModel() const { return i_tcmPrn.get(); }
    QTableView* getTable() const { return i_tblPrn; }

private:
    // The row of a printer from its description; none (the failure handed to the exception
    // handler) when the printer is unknown.
    std::optional<PrinterInfo> _createPrinterInfo(int printerNo) const;

    rip::AbModelControler* i_ctlrModel;
    PrnManageWindow* i_mdtrPrn;
    QPointer<QTableView> i_tblPrn;
    PrinterTableModel* i_tmdPrn;
    std::unique_ptr<PrinterTableColumnModel> i_tcmPrn;
};

} // namespace tovra
