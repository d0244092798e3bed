/*
 * Keeps the mode buttons and the calibration table in step with the document's calibration mode
 * and code. Data runs two ways: _disp and _selectRow carry the document to the widgets, while
 * update takes the operator's events and writes them through _setMode and _takeSelectedRow. The
 * way to the widgets is muted, by stopped button listeners and by i_bShowing, so that showing a
 * value is not taken for a choice. i_idxNewest is a row number and is fetched again after each
 * relisting or sort, before a row is selected by it.
 */
#include "rip/editor/print/calibration/CalibrationPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/TablePane.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/TableHeaderClick.h"
#include "rip/editor/print/calibration/table/CalibrationTableModel.h"
#include "rip/editor/print/calibration/table/CalibrationTabler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/TablePaneFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTableView>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

CalibrationPanel::CalibrationPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
{
    // Called in this body because the base constructor could not reach the overrides of this
    // class, and _createComponents reads i_mdtrPrint, which is set only by now.
    build();
}

CalibrationPanel::~CalibrationPanel() = default;

void CalibrationPanel::_createComponents()
{
    // The order is the mode number: _disp checks the button at index mode, and _takeSelectedRow
    // takes index 1 for the chosen calibration.
    i_grpMode = RadioButtonGroupFactory::getInstance().create({L(RDO_CALIB_NOT_USED), L(RDO_CALIB_USED), L(RDO_CALIB_NEWEST)}, this);
    for (QAbstractButton* b : i_grpMode->buttons())
        i_mprCmp.addComponent(b);
    i_tblCalib = TablePaneFactory::getInstance().create(L(TBL_CALIB), this);
    i_tblCalib->getTable()->setSelectionMode(QAbstractItemView::SingleSelection);
    i_mprCmp.addComponent(i_tblCalib);
    i_tbrCalibration = std::make_unique<CalibrationTabler>(i_tblCalib->getTable(), i_mdtrPrint->getProfileControler());
}

void CalibrationPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    auto* radios = new QHBoxLayout();
    for (QAbstractButton* b : i_grpMode->buttons())
        radios->addWidget(b);
    radios->addStretch(1);
    grid->addLayout(radios, 0, 0);
    grid->addWidget(i_tblCalib, 1, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

QTableView* CalibrationPanel::getTable() const
{
    return i_tblCalib != nullptr ? i_tblCalib->getTable() : nullptr;
}

void CalibrationPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    i_tbrCalibration->forceSetTarget(print);
    // The index counts rows of the list just rebuilt, so it is fetched after the relisting. The
    // model reset has dropped the table's selection; the next forceDisp puts it back.
    i_idxNewest = i_tbrCalibration->forceGetNewestIndex();
}

void CalibrationPanel::forceDisp()
{
    _disp();
}

// A code belongs to the profile it was chosen from, so it is reset to -1. A calibration in use
// falls back to the newest one: mode 1 with code 7 becomes mode 2 with code -1. Mode 0 or a
// missing mode stays as it is.
void CalibrationPanel::forceDeviceProfileChanged()
{
    if (!i_prmPrint)
        return;
    i_tbrCalibration->forceSetTarget(i_prmPrint);
    i_idxNewest = i_tbrCalibration->forceGetNewestIndex();
    if (i_prmPrint->getCalibrationMode().value_or(0) != 0) {
        i_prmPrint->setCalibrationMode(2);
        getTable()->clearSelection();
    }
    i_prmPrint->setCalibrationCode(-1);
    _disp();
}

// Brackets each setChecked made by the panel, which would otherwise come back through update as
// the operator's choice. Pair it with _startListener.
void CalibrationPanel::_stopListener()
{
    for (QAbstractButton* b : i_grpMode->buttons())
        if (auto* r = dynamic_cast<cmn::StoppableRadioButton*>(b))
            r->stopListener();
}

void CalibrationPanel::_startListener()
{
    for (QAbstractButton* b : i_grpMode->buttons())
        if (auto* r = dynamic_cast<cmn::StoppableRadioButton*>(b))
            r->startListener();
}

void CalibrationPanel::_disp()
{
    if (!i_prmPrint)
        return;
    _stopListener();
    const qint32 mode = i_prmPrint->getCalibrationMode().value_or(-1);
    const QList<QAbstractButton*> buttons = i_grpMode->buttons();
    if (mode >= 0 && mode < buttons.size()) {
        buttons.at(mode)->setChecked(true);
    } else if (QAbstractButton* checked = i_grpMode->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step. This branch serves a missing mode or one outside 0 to 2, which
        // shows no button checked.
        i_grpMode->setExclusive(false);
        checked->setChecked(false);
        i_grpMode->setExclusive(true);
    }
    _startListener();
    _selectRow();
}

void CalibrationPanel::_selectRow()
{
    CalibrationTableModel* model = i_tbrCalibration->getModel();
    // Held until the row is selected, so that the row number still fits the list. The mutex is
    // recursive, as targetRow locks it again through getCalibrationIndex.
    QMutexLocker guard(&model->getLock());
    const int target = CalibrationTableModel::targetRow(i_prmPrint->getCalibrationMode(), i_prmPrint->getCalibrationCode(),
                                                        *model, i_idxNewest);
    QTableView* table = getTable();
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    const int current = selected.isEmpty() ? -1 : selected.constFirst().row();
    if (current == target)
        return;
    // The row shows the document's calibration: selecting it chooses nothing.
    const QScopedValueRollback<bool> showing(i_bShowing, true);
    if (target >= 0) {
        table->selectRow(target);
        table->scrollTo(model->index(target, 0));
    } else {
        table->clearSelection();
    }
}

// Writes the mode first, since _disp reads it back to find the row. That selection is muted, so
// the row's code is then taken explicitly: mode 2 with the newest row holding code 9 stores 9.
// Mode 0 selects no row, so nothing is taken and the cleared code stays -1.
void CalibrationPanel::_setMode(qint32 mode, bool clearCode)
{
    i_prmPrint->setCalibrationMode(mode);
    if (clearCode)
        i_prmPrint->setCalibrationCode(-1);
    _disp();
    // The operator's mode brings its row, and the row's calibration is the operator's choice.
    _takeSelectedRow();
}

void CalibrationPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // Before a document is set there is nothing to write to, so events are dropped.
    if (source == nullptr || !i_prmPrint)
        return;
    try {
        const QString name = source->objectName();
        QTableView* table = getTable();
        if (name == QLatin1String(RDO_CALIB_NOT_USED)) {
            _setMode(0, true);
        } else if (name == QLatin1String(RDO_CALIB_USED)) {
            _setMode(1, false);
        } else if (name == QLatin1String(RDO_CALIB_NEWEST)) {
            _setMode(2, false);
        } else if (source == table->horizontalHeader()) {
            // Only a press with click count 1 sorts; further presses of a multiple click would
            // reverse the order again.
            if (event.getType() == cmn::ComponentEvent::MousePressed && event.getClickCount() == 1)
                _processTableHeaderClicked(event);
        } else if (source == table) {
            if (event.getType() == cmn::ComponentEvent::KeyReleased) {
                auto* key = dynamic_cast<QKeyEvent*>(event.getEvent());
                if (key != nullptr && key->key() == Qt::Key_Escape)
                    _setMode(0, true);
            } else if (event.getType() == cmn::ComponentEvent::ValueChanged) {
                _processTableSelectionChanged();
            }
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CalibrationPanel::_processTableSelectionChanged()
{
    if (!i_bShowing)
        _takeSelectedRow();
}

void CalibrationPanel::_takeSelectedRow()
{
    const QModelIndexList selected = getTable()->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.constFirst().row();
    // The record and its comparison with i_idxNewest are read under one lock, so both refer to the
    // same order of rows. The document is written after the lock is released.
    CalibrationSelection change;
    {
        CalibrationTableModel* model = i_tbrCalibration->getModel();
        QMutexLocker guard(&model->getLock());
        const std::shared_ptr<CalibrationInfo> info = model->getCalibration(row);
        if (!info)
            return;
        change = CalibrationSelection::of(info->getCalibrationCode(), row == i_idxNewest, i_prmPrint->getCalibrationMode());
    }
    i_prmPrint->setCalibrationCode(change.code);
    if (change.mode) {
        i_prmPrint->setCalibrationMode(*change.mode);
        // The mode has just become 1, so the button follows it. With the listeners running, this
        // would enter update and run _setMode once more.
        _stopListener();
        i_grpMode->buttons().at(1)->setChecked(true);
        _startListener();
    }
}

void CalibrationPanel::_processTableHeaderClicked(const cmn::ComponentEvent& event)
{
    const int column = sortColumnAt(getTable()->horizontalHeader(), event.getPoint());
    if (column < 0)
        return;
    CalibrationTableModel* model = i_tbrCalibration->getModel();
    {
        QMutexLocker guard(&model->getLock());
        // The rows move; the selection is put back on the document's calibration below.
        model->sort(column);
    }
    // Sorting moves the newest calibration to another row. With the old index, _selectRow would
    // pick whichever calibration now stands there.
    i_idxNewest = i_tbrCalibration->forceGetNewestIndex();
    _selectRow();
}

} // namespace rip
