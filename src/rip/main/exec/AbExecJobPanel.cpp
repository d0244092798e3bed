/*
 * Builds and runs a printer's execution tab: a job table with a row-height slider above, the
 * progress view of one job below, and a splitter between them. Events from the table and slider
 * arrive in update, which finds the clicked or current row, takes the job's date as key and
 * fetches the matching progress model from the job controller. The scroll pane owns the view
 * shown, so replacing or clearing it deletes the old one. Components must be created before they
 * are laid out, and both before the settings are loaded, because loadProperty uses the slider and
 * splitter without checking them.
 */
#include "rip/main/exec/AbExecJobPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/TablePane.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/job/JobControler.h"
#include "rip/main/AbMainWindow.h"
#include "rip/job/ProgressViewModel.h"
#include "rip/main/exec/ProgressView.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/JobInfo.h"
#include "rip/main/table/JobTableRows.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"
#include "rip/ui/TablePaneFactory.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace rip {

namespace {

std::shared_ptr<ProgressViewModel> findView(const QDateTime& key)
{
    return JobControler::getInstance().getProgressView(key);
}

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

AbExecJobPanel::AbExecJobPanel(AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo)
    : AbTabablePanel(name, tab)
    , i_mdtrRoot(root)
    , i_nmPrn(printerNo)
{
    // A failure in these lookups is logged and the panel is still constructed, so users of the
    // printer environment and status controller must allow for their absence.
    try {
        if (AbModelControler* models = Controlers::getModelControler())
            i_envPrn = models->getPrinter(printerNo);
        i_ctlrStat = PrnStatControlers::getInstance().getControler(printerNo);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbExecJobPanel::_buildPanel()
{
    AbTabablePanel::_buildPanel();
    i_idxTab = -1;
    if (QTabWidget* tab = getParentTab()) {
        i_idxTab = tab->indexOf(this);
        // Not yet in the tab widget, the panel takes the index it would get if appended: with 3
        // tabs present, 3. The value is not refreshed when tabs move later, and updateProperty
        // relies on it.
        if (i_idxTab < 0)
            i_idxTab = tab->count();
    }
}

QWidget* AbExecJobPanel::_upperComponent()
{
    return i_pnlExec;
}

void AbExecJobPanel::_createComponents()
{
    i_pnlExec = PanelFactory::getInstance().create(L(PNL_EXEC));
    // A widget accepts only one layout; if the factory's layout stayed, the grid made in
    // _layoutComponents would not be installed.
    delete i_pnlExec->layout(); // laid out as a grid below
    i_mprCmp.addComponent(i_pnlExec);
    // A popup set beforehand is kept; the main window's is only the fallback.
    if (!i_mnuPopup && i_mdtrRoot)
        i_mnuPopup = i_mdtrRoot->getExecPopup();
    i_tblExec = TablePaneFactory::getInstance().create(L(TBL_EXEC), this, i_mnuPopup);
    i_mprCmp.addComponent(i_tblExec);
    i_sdrList = SliderFactory::getInstance().create(L(SDR_LIST), this, Qt::Vertical, 0, 100, 50);
    i_sdrList->setInvertedAppearance(true);
    i_mprCmp.addComponent(i_sdrList);
    i_spnPrgs = ScrollPaneFactory::getInstance().create(L(SPN_PRGS), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
                                                        ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    i_spnPrgs->setWidgetResizable(true);
    i_mprCmp.addComponent(i_spnPrgs);
}

void AbExecJobPanel::_layoutComponents()
{
    auto* upper = new QGridLayout(i_pnlExec);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(i_tblExec, 0, 0);
    upper->addWidget(i_sdrList, 0, 1, Qt::AlignRight);
    upper->setColumnStretch(0, 1);
    i_splVert = SplitPaneFactory::getInstance().create(L(SPL_VERT), this, Qt::Vertical, _upperComponent(), i_spnPrgs);
    i_mprCmp.addComponent(i_splVert);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(i_splVert, 0, 0);
}

QTableView* AbExecJobPanel::getTable()
{
    return i_tblExec ? i_tblExec->getTable() : nullptr;
}

void AbExecJobPanel::setProgressView(const QDateTime& key)
{
    try {
        const std::shared_ptr<ProgressViewModel> model = findView(key);
        // Asking again for the job already shown keeps its view, so repeated clicks neither
        // rebuild it nor lose its scroll position.
        if (!model || model == getShownModel())
            return;
        setProgressView(new ProgressView(model));
    } catch (...) {
        // The view shown stays.
    }
}

void AbExecJobPanel::setProgressView(QWidget* view)
{
    if (!i_spnPrgs || !view)
        return;
    // takeWidget hands ownership to the caller, hence the delete, which does nothing when the pane
    // is empty. The new view must not be the one already shown, since that is destroyed here
    // first.
    delete i_spnPrgs->takeWidget();
    i_spnPrgs->setWidget(view);
}

void AbExecJobPanel::clearProgressView()
{
    if (i_spnPrgs)
        delete i_spnPrgs->takeWidget();
}

QWidget* AbExecJobPanel::getProgressView() const
{
    return i_spnPrgs ? i_spnPrgs->widget() : nullptr;
}

std::shared_ptr<ProgressViewModel> AbExecJobPanel::getShownModel() const
{
    // Any widget other than a ProgressView counts as showing no model, so the next valid key
    // replaces it.
    auto* view = dynamic_cast<ProgressView*>(getProgressView());
    return view ? view->getModel() : nullptr;
}

void AbExecJobPanel::_showRowView(int row)
{
    // Qt reports -1 for a click below the last row and for a table without a current index; the
    // view shown then stays.
    if (row < 0)
        return;
    auto* model = dynamic_cast<AbJobTableModel*>(getTable() ? getTable()->model() : nullptr);
    if (!model)
        return;
    const AbJobTableModel::Row job = model->getJob(row);
    if (!job)
        return;
    const QDateTime key = job->getDate(L(JobInfo::DATE));
    // A job without a valid date has no key to look up, so the previous view remains.
    if (key.isValid())
        setProgressView(key);
}

void AbExecJobPanel::loadProperty()
{
    PropMainWindow& settings = PropMainWindow::getInstance();
    bool ok = false;
    int value = settings.getString(L(PropMainWindow::EXEC_LIST_ROW_H)).toInt(&ok);
    if (!ok)
        value = DEFAULT_ROW_H;
    i_sdrList->setValue(value);
    // The height is read back from the slider, not taken from value, because setValue clamps a
    // stored number outside the slider's range.
    if (QTableView* table = getTable())
        JobTableRows::applyRowHeight(table, i_sdrList->value());
    int split = settings.getString(L(PropMainWindow::EXEC_LIST_SPLIT_V)).toInt(&ok);
    if (!ok)
        split = DEFAULT_SPLIT_V;
    // The lower pane gets what remains, at least 1: a height of 500 with split 300 gives 300 and
    // 200, with split 600 it gives 600 and 1. QSplitter then scales such sizes to the space it
    // really has.
    i_splVert->setSizes({split, std::max(1, i_splVert->height() - split)});
    AbTabablePanel::loadProperty();
}

void AbExecJobPanel::updateProperty()
{
    // The setting keys carry no printer number, so all execution panels share them. Only the panel
    // built at tab index 1 writes; otherwise each would overwrite the others' values. The base
    // class update runs for every panel.
    if (i_idxTab == 1) {
        PropMainWindow& settings = PropMainWindow::getInstance();
        const QList<int> sizes = i_splVert->sizes();
        if (!sizes.isEmpty())
            settings.set(L(PropMainWindow::EXEC_LIST_SPLIT_V), static_cast<qint32>(sizes.first()));
        settings.set(L(PropMainWindow::EXEC_LIST_ROW_H), static_cast<qint32>(i_sdrList->value()));
    }
    AbTabablePanel::updateProperty();
}

void AbExecJobPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (!source)
        return;
    // Sources are told apart by object name, so the names given at creation must match those
    // tested here.
    const QString name = source->objectName();
    try {
        if (name == QLatin1String(SDR_LIST)) {
            if (QTableView* table = getTable())
                JobTableRows::applyRowHeight(table, i_sdrList->value());
            return;
        }
        if (name != QLatin1String(TBL_EXEC))
            return;
        QTableView* table = getTable();
        if (!table)
            return;
        if (event.getType() == cmn::ComponentEvent::MousePressed && source == table) {
            if (event.getClickCount() == 1) {
                _showRowView(table->rowAt(event.getPoint().y()));
            } else if (event.getClickCount() == 2) {
                // A row action that has been set replaces the property action; the two do not both
                // run.
                if (i_fnRowAction) {
                    i_fnRowAction();
                } else if (ActionMapper* actions = i_mdtrRoot ? i_mdtrRoot->getActionMapper() : nullptr) {
                    if (cmn::ObservableAction* action = actions->getAction(L(ACT_PROPERTY)))
                        action->forceAction();
                }
            }
        } else if (event.getType() == cmn::ComponentEvent::KeyReleased) {
            // By key release the table has already moved its current index, so the view follows
            // keyboard navigation. The released key itself is not examined.
            _showRowView(table->currentIndex().row());
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
