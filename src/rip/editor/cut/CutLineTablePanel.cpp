/*
 * Keeps the selected colour of the cut-line table as a spot index rather than a row, so that it
 * survives sorting and refilling. A user's selection runs from update through _rowSelected into
 * i_idxSpot and on to the group; _selectRow goes the other way and finds the row for the stored
 * index again. The two do not loop, because _rowSelected ignores a spot that is already stored.
 * Switching the display mode drops the selection, and model lookups by row or spot are done under
 * the model's lock.
 */
#include "rip/editor/cut/CutLineTablePanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/TablePane.h"
#include "rip/editor/cut/CutLineGroup.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/TablePaneFactory.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace rip {

using cutui::at;
using cutui::L;

CutLineTablePanel::CutLineTablePanel(CutLineGroup* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
{
    // Creates the table and the radio buttons that the lines below look up.
    build();
    QTableView* table = getTable();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(false);
    // Turns off Qt's own reaction to header clicks, such as selecting a column; presses on the
    // header are handled by _sort instead.
    table->horizontalHeader()->setSectionsClickable(false);
    at<QAbstractButton>(i_mprCmp, RDO_IMAGE_USED)->setChecked(true);
}

void CutLineTablePanel::_createComponents()
{
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_IMAGE_USED), L(RDO_IMAGE_NOT_USED)}, this);
    for (QAbstractButton* button : group->buttons())
        i_mprCmp.addComponent(button);
    i_mprCmp.addComponent(TablePaneFactory::getInstance().create(L(TBL_CUT), this));
}

void CutLineTablePanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(i_mprCmp.getComponent(L(RDO_IMAGE_USED)));
    column->addWidget(i_mprCmp.getComponent(L(RDO_IMAGE_NOT_USED)));
    // The stretch of 1 gives the table all the spare height.
    column->addWidget(i_mprCmp.getComponent(L(TBL_CUT)), 1);
}

QTableView* CutLineTablePanel::getTable()
{
    auto* pane = at<cmn::TablePane>(i_mprCmp, TBL_CUT);
    return pane ? pane->getTable() : nullptr;
}

CutLineTableModel* CutLineTablePanel::_model() const
{
    auto* pane = at<cmn::TablePane>(i_mprCmp, TBL_CUT);
    // Null while the table holds no model or one of another type; callers then treat the table as
    // having no rows.
    return pane ? dynamic_cast<CutLineTableModel*>(pane->getTable()->model()) : nullptr;
}

void CutLineTablePanel::forceDisp()
{
    _selectRow();
}

void CutLineTablePanel::forceClearSelection()
{
    // With no spot _selectRow finds no row, so it clears the table's selection and reports the
    // empty spot to the group.
    i_idxSpot.reset();
    _selectRow();
}

void CutLineTablePanel::_selectRow()
{
    QTableView* table = getTable();
    CutLineTableModel* model = _model();
    int row = -1;
    if (model != nullptr && i_idxSpot) {
        // Held only for the lookup, so the selection change and the report below run with the lock
        // released.
        QMutexLocker guard(&model->getLock());
        row = model->getCutLineIndex(*i_idxSpot);
    }
    QItemSelectionModel* selection = table->selectionModel();
    if (selection != nullptr && row >= 0) {
        const QModelIndexList rows = selection->selectedRows();
        // The right row is already the only one selected, so neither the selection nor the scroll
        // position is touched.
        if (rows.size() == 1 && rows.first().row() == row)
            return;
        // The selection event this causes ends in _rowSelected, as the row's spot equals
        // i_idxSpot; the group therefore gets no report on this path.
        table->selectRow(row);
        table->scrollTo(model->index(row, 0));
        return;
    }
    if (selection != nullptr)
        selection->clearSelection();
    i_mdtrCut->reportSelecteCutLineInfoChanged(i_idxSpot);
}

void CutLineTablePanel::_rowSelected()
{
    // _changeDisplayMode sets the mode before it clears the selection, so events from that step
    // already stop here when switching to the unused entries.
    if (i_iMode == DSP_IMAGE_NOT_USED)
        return;
    QTableView* table = getTable();
    CutLineTableModel* model = _model();
    if (model == nullptr || table->selectionModel() == nullptr)
        return;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    std::optional<qint32> spot;
    {
        QMutexLocker guard(&model->getLock());
        // The row belongs to the model, so its spot is copied out while the lock is held and the
        // pointer is not used afterwards.
        if (const CutLineInfo* info = model->getCutLine(rows.first().row()))
            spot = info->getSpot();
    }
    if (!spot || spot == i_idxSpot)
        return;
    // Stored before the reports, so getSelectedSpot already answers the new colour when the group
    // reacts.
    i_idxSpot = spot;
    i_mdtrCut->reportSelecteCutLineInfo();
    i_mdtrCut->reportSelecteCutLineInfoChanged(spot);
}

void CutLineTablePanel::_changeDisplayMode(int mode)
{
    i_iMode = mode;
    i_idxSpot.reset();
    if (QItemSelectionModel* selection = getTable()->selectionModel())
        selection->clearSelection();
    // The group hears that no colour is selected before it hears of the new mode, so the old
    // colour is dropped before the rows change.
    i_mdtrCut->reportSelecteCutLineInfoChanged(std::nullopt);
    i_mdtrCut->reportChangeDisplayMode(mode);
    getTable()->setSelectionMode(mode == DSP_IMAGE_NOT_USED ? QAbstractItemView::NoSelection
                                                            : QAbstractItemView::SingleSelection);
}

void CutLineTablePanel::_sort(const cmn::ComponentEvent& event)
{
    QHeaderView* header = getTable()->horizontalHeader();
    CutLineTableModel* model = _model();
    // The second press of a double click is ignored, so it does not sort again.
    if (model == nullptr || event.getClickCount() > 1)
        return;
    const QPoint point = event.getPoint();
    const int column = header->logicalIndexAt(point);
    if (column < 0)
        return;
    // A press on a section's edge starts a resize, not a sort.
    const int left = header->sectionViewportPosition(column);
    const int right = left + header->sectionSize(column);
    // For a section from 100 to 160, presses at 104 to 156 sort, while 103 and 157 lie within 4
    // pixels of an edge and do not.
    if (point.x() - left < 4 || right - point.x() < 4)
        return;
    model->sort(column);
    model->fireTableDataChanged();
    // Sorting moves the rows, so the selected colour is looked up at its new position.
    _selectRow();
}

void CutLineTablePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(RDO_IMAGE_USED)) {
            _changeDisplayMode(DSP_IMAGE_USED);
        } else if (name == QLatin1String(RDO_IMAGE_NOT_USED)) {
            // The header is tested before the event type, so its other events end in that branch
            // and are not taken for a key or a row selection.
            _changeDisplayMode(DSP_IMAGE_NOT_USED);
        } else if (dynamic_cast<QHeaderView*>(source) != nullptr) {
            if (event.getType() == cmn::ComponentEvent::MousePressed)
                _sort(event);
        } else if (event.getType() == cmn::ComponentEvent::KeyReleased) {
            if (auto* key = dynamic_cast<QKeyEvent*>(event.getEvent()); key != nullptr && key->key() == Qt::Key_Escape)
                i_mdtrCut->reportCancelSetup();
        } else if (event.getType() == cmn::ComponentEvent::ValueChanged) {
            _rowSelected();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
