/*
 * Turns the model controler's printers into table rows and keeps those rows in step by printer
 * number. Construction connects the table model and column layout to the view, then adds the
 * registered printers. Additions and changes go through _createPrinterInfo, which yields a row or,
 * on failure, nothing. Row positions are looked up anew in each call, so a removal leaves no stale
 * index behind.
 */
#include "tovra/model/table/PrinterTabler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "tovra/model/table/PrinterTableColumnModel.h"
#include "tovra/model/table/PrinterTableModel.h"

#include <QHeaderView>
#include <QTableView>

namespace tovra {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PrinterTabler::PrinterTabler(PrnManageWindow* window, QTableView* table)
    : i_ctlrModel(rip::Controlers::getModelControler())
    , i_mdtrPrn(window)
    , i_tblPrn(table)
    , i_tmdPrn(new PrinterTableModel(table))
{
    table->setModel(i_tmdPrn);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionsMovable(true);
    // The header takes its sections from the table model, so setModel has to come first.
    i_tcmPrn = std::make_unique<PrinterTableColumnModel>(*i_tmdPrn, *table->horizontalHeader());
    i_tcmPrn->initTableColumns();
    if (i_ctlrModel != nullptr)
        for (int n : i_ctlrModel->getPrinterNoIterator())
            addPrinter(n);
}

PrinterTabler::~PrinterTabler() = default;

std::optional<PrinterInfo> PrinterTabler::_createPrinterInfo(int printerNo) const
{
    try {
        const std::shared_ptr<rip::PrinterEnv> printer = i_ctlrModel ? i_ctlrModel->getPrinter(printerNo) : nullptr;
        // A null controler and an unknown number end here alike, and both leave through the catch
        // as an empty result.
        if (!printer)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer %1").arg(printerNo));
        PrinterInfo info;
        info.put(L(PrinterInfo::NUMBER), qint32(printerNo));
        info.put(L(PrinterInfo::NAME), printer->getPrinterName());
        info.put(L(PrinterInfo::MODEL), printer->getModel());
        info.put(L(PrinterInfo::COLOR), printer->getInnerModel());
        info.put(L(PrinterInfo::PORT), rip::OutPortLiteral::getOutPortName(printer->getPortCode()));
        return info;
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
        return std::nullopt;
    }
}

void PrinterTabler::addPrinter(int printerNo)
{
    if (const std::optional<PrinterInfo> info = _createPrinterInfo(printerNo))
        i_tmdPrn->addPrinter(*info);
}

void PrinterTabler::changePrinter(int printerNo)
{
    const int row = i_tmdPrn->getPrinterIndex(printerNo);
    const std::optional<PrinterInfo> info = _createPrinterInfo(printerNo);
    if (row < 0 || !info)
        return;
    // Starts from the row as shown and overwrites two values, so number, name and model keep what
    // the row already holds. The row was just found on the thread that changes rows, so getPrinter
    // has a value here.
    std::optional<PrinterInfo> shown = i_tmdPrn->getPrinter(row);
    shown->put(L(PrinterInfo::COLOR), info->get(L(PrinterInfo::COLOR)));
    shown->put(L(PrinterInfo::PORT), info->get(L(PrinterInfo::PORT)));
    i_tmdPrn->updatePrinter(row, *shown);
}

void PrinterTabler::removePrinter(int printerNo)
{
    // An unknown number gives row -1, which the table model ignores.
    i_tmdPrn->removePrinter(i_tmdPrn->getPrinterIndex(printerNo));
}

} // namespace tovra
