/*
 * Keeps the row selected in the profile table and the device profile of the job in step, in both
 * directions. A user's row choice goes through update() into i_prmPrint, and the mediator is then
 * told of the change. The other way, forceDisp() looks up the job's profile name and selects its
 * row. Both directions need a target from forceSetTarget(); until one is set they do nothing. The
 * table model is shared state, so its rows and its order are read and changed under its lock.
 */
#include "rip/editor/print/DeviceProfilePanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/TablePane.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/TableHeaderClick.h"
#include "rip/editor/print/table/AbProfileTableColumnModel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/editor/print/table/AbProfileTabler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/TablePaneFactory.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace rip {

DeviceProfilePanel::DeviceProfilePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane,
                                       qint32 method)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
    , i_idxMethod(method)
{
    // Run from this constructor's body, where virtual calls reach the overrides of this class;
    // from a base constructor they would not.
    build();
}

void DeviceProfilePanel::_createComponents()
{
    i_tblProf = TablePaneFactory::getInstance().create(QString::fromLatin1(TBL_PROF), this);
    i_tblProf->getTable()->setSelectionMode(QAbstractItemView::SingleSelection);
    i_mprCmp.addComponent(i_tblProf);
}

void DeviceProfilePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(i_tblProf, 0, 0);
}

QTableView* DeviceProfilePanel::getTable()
{
    return i_tblProf != nullptr ? i_tblProf->getTable() : nullptr;
}

// Null before the table exists and also when the table holds a model of another type; callers then
// leave the table alone.
AbProfileTableModel* DeviceProfilePanel::_model() const
{
    return i_tblProf != nullptr ? dynamic_cast<AbProfileTableModel*>(i_tblProf->getTable()->model()) : nullptr;
}

void DeviceProfilePanel::forceDisp()
{
    _selectRow(true);
}

// Stores the target only; the table keeps its selection until forceDisp() runs.
void DeviceProfilePanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
}

void DeviceProfilePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr || i_tblProf == nullptr)
        return;
    QTableView* table = i_tblProf->getTable();
    if (source != table && source != table->horizontalHeader() && source != i_tblProf)
        return;
    if (event.getType() == cmn::ComponentEvent::MousePressed) {
        // A press with a click count of 2 is ignored, so a double click does not sort a second
        // time.
        if (source == table->horizontalHeader() && event.getClickCount() == 1)
            _processTableHeaderClicked(event);
    } else if (event.getType() == cmn::ComponentEvent::ValueChanged) {
        _processTableSelectionChanged();
    }
}

void DeviceProfilePanel::_processTableHeaderClicked(const cmn::ComponentEvent& event)
{
    AbProfileTableModel* model = _model();
    if (model == nullptr)
        return;
    const int column = sortColumnAt(i_tblProf->getTable()->horizontalHeader(), event.getPoint());
    if (column < 0)
        return;
    {
        // The lock is held for the sort alone and released at the end of the block, because
        // _selectRow() takes it again.
        QMutexLocker guard(&model->getLock());
        model->sort(column);
    }
    // Sorting moves the profiles to other rows, so the selection is put back on the row that now
    // holds the job's profile.
    _selectRow(false);
}

void DeviceProfilePanel::_processTableSelectionChanged()
{
    AbProfileTableModel* model = _model();
    if (model == nullptr || !i_prmPrint)
        return;
    const QModelIndexList rows = i_tblProf->getTable()->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.constFirst().row();
    // Row 0 is not accepted as a profile choice: the selection returns to the job's profile, and
    // the job stays unchanged. _selectRow() likewise takes only rows from 1 up.
    if (row == 0) {
        _selectRow(false);
        return;
    }
    QString name;
    {
        QMutexLocker guard(&model->getLock());
        const std::shared_ptr<ProfileInfo> info = model->getProfile(row);
        if (!info)
            return;
        model->setCurrentProfile(info);
        name = info->getName();
    }
    // Ends the round trip: when _selectRow() selects the row of the job's own profile, the
    // resulting change stops here and nothing is reported. Letter case is ignored in the
    // comparison.
    if (name.compare(i_prmPrint->getDeviceProfileName(), Qt::CaseInsensitive) == 0)
        return;
    AbDeviceProfileControler* profiles = i_mdtrPrint->getProfileControler();
    if (profiles == nullptr)
        return;
    // Code and name are set together, and before the report, so that whoever reacts to it reads
    // the new profile from the job.
    i_prmPrint->setDeviceProfile(profiles->getProfileCode(name), name);
    i_mdtrPrint->reportProfileChanged();
}

bool DeviceProfilePanel::_selectRow(bool initial)
{
    AbProfileTableModel* model = _model();
    if (model == nullptr || !i_prmPrint)
        return false;
    try {
        AbDeviceProfileControler* profiles = i_mdtrPrint->getProfileControler();
        const QString name = i_prmPrint->getDeviceProfileName();
        const std::shared_ptr<DeviceProfile> profile = profiles != nullptr ? profiles->getProfileInfo(name) : nullptr;
        if (initial && profile) {
            model->initialLimit(profile.get());
            model->fireTableDataChanged();
            // The widths are fitted after the model has announced its new rows, so they follow the
            // contents now shown.
            if (AbProfileTabler* tabler = i_mdtrPrint->getProfileTabler(); tabler != nullptr && tabler->getColumnModel() != nullptr)
                tabler->getColumnModel()->fitUnstoredWidths();
        }
        QMutexLocker guard(&model->getLock());
        const int row = model->getProfileIndex(name);
        // Without a row from 1 up for this name the current selection stays as it is.
        if (row < 1)
            return false;
        QTableView* table = i_tblProf->getTable();
        model->setCurrentProfile(model->getProfile(row));
        // value(0) on an empty list gives an invalid index with row -1, which differs from every
        // row accepted above. With row 3 already selected and 3 wanted, selectRow() is skipped and
        // no further selection change is raised.
        if (table->selectionModel()->selectedRows().value(0).row() != row || !table->selectionModel()->hasSelection())
            table->selectRow(row);
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

} // namespace rip
