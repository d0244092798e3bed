/*
 * Fills the tabler with one list model per job method. The base step runs first, then the colour
 * model, the separation models where _isSeparationable() allows them, and the printer-data-file
 * model are added under their method indexes.
 */
#include "tovra/main/table/JobTabler.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/main/table/AbJobTableColumnModel.h"
#include "rip/stat/MemStatControler.h"
#include "tovra/main/table/MpEditableListTableModel.h"
#include "tovra/main/table/MpVxlListTableModel.h"

#include <QTableView>

namespace tovra {

using rip::MethodLiteral;

JobTabler::JobTabler(rip::IfJobTablerRoot* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables)
    : AbJobTabler(root, listTable, printerTables)
{
    // Named with its class because a constructor call stops at this level anyway; the base
    // constructor cannot reach this override.
    JobTabler::_initTableModel();
}

void JobTabler::_initTableModel()
{
    try {
        AbJobTabler::_initTableModel();
        auto* colour = new MpEditableListTableModel(i_tblList, MethodLiteral::IDX_COLOR);
        _addListModel(MethodLiteral::IDX_COLOR, colour);
        // The editable column model is built from the colour list's model; the separation lists
        // add no column model here.
        i_tcmEditable = rip::EditableTableColumnModel::create(colour, this, i_objGui.get());
        if (_isSeparationable()) {
            _addListModel(MethodLiteral::IDX_APP_SEP, new MpEditableListTableModel(i_tblList, MethodLiteral::IDX_APP_SEP));
            _addListModel(MethodLiteral::IDX_RIP_SEP, new MpEditableListTableModel(i_tblList, MethodLiteral::IDX_RIP_SEP));
        }
        auto* vxl = new MpVxlListTableModel(i_tblList);
        _addListModel(MethodLiteral::IDX_VXL, vxl);
        i_tcmVxl = rip::VxlTableColumnModel::create(vxl, this, i_objGui.get());
    } catch (...) {
        rip::SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    rip::MemStatControler::getInstance().forceGc();
}

} // namespace tovra
