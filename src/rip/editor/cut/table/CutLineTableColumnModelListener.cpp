/*
 * Links one header at a time to the column model: while attached, a resize of any section passes
 * the whole header to storeWidths.
 */
#include "rip/editor/cut/table/CutLineTableColumnModelListener.h"

#include "rip/editor/cut/table/CutLineTableColumnModel.h"

#include <QHeaderView>

namespace rip {

CutLineTableColumnModelListener::CutLineTableColumnModelListener(CutLineTableColumnModel* model)
    : i_tcmOwner(model)
{
}

void CutLineTableColumnModelListener::attach(QHeaderView* header)
{
    // Dropping the earlier connection first keeps a repeated attach from storing the widths twice
    // per change.
    detach();
    i_hdrTable = header;
    if (header != nullptr)
        i_cnnResize = QObject::connect(header, &QHeaderView::sectionResized, this, [this] { columnMarginChanged(); });
}

void CutLineTableColumnModelListener::detach()
{
    if (i_cnnResize)
        QObject::disconnect(i_cnnResize);
    i_hdrTable = nullptr;
}

void CutLineTableColumnModelListener::columnMarginChanged()
{
    if (i_hdrTable != nullptr)
        i_tcmOwner->storeWidths(i_hdrTable);
}

} // namespace rip
