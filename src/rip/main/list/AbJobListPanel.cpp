#include "rip/main/list/AbJobListPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "cmn/widgets/TablePane.h"
#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/main/AbMainWindow.h"
#include "rip/instance/ClassUtil.h"
#include "rip/main/command/CmdFileOpen.h"
#include "rip/main/command/CmdFileRestore.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/main/list/HotStatPanel.h"
#include "rip/main/table/AbGroupJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/main/table/JobTableRows.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropMainWindow.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/NumberSpinnerTableCellEditor.h"
#include "rip/ui/TablePaneFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSet>
#include <QTableView>
#include <QThread>

#include <memory>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

AbJobListPanel::AbJobListPanel(AbMainWindow* root, const QString& name, QTabWidget* tab)
    : AbTabablePanel(name, tab)
    , i_mdtrRoot(root)
{
    try {
        i_idxMethod = PropAppValue::getInstance().getInteger(L(PropAppValue::METHOD));
    } catch (...) {
        i_idxMethod = MethodLiteral::IDX_COLOR;
    }
}

AbJobListPanel::~AbJobListPanel() = default;

void AbJobListPanel::setDropSteps(JobListDropTargetAdapter::FilesStep open, JobListDropTargetAdapter::FilesStep restore)
{
    i_fnOpen = std::move(open);
    i_fnRestore = std::move(restore);
}

void AbJobListPanel::_createComponents()
{
    i_pnlList = PanelFactory::getInstance().create(L(PNL_LIST));
    delete i_pnlList->layout(); // laid out as a grid below
    i_mprCmp.addComponent(i_pnlList);
    i_lblMthd = LabelFactory::getInstance().create(L(LBL_MTHD));
    i_mprCmp.addComponent(i_lblMthd);
    i_cmbMthd = ComboBoxFactory::getInstance().create(L(CMB_MTHD), this, 4);
    i_mprCmp.addComponent(i_cmbMthd);
    i_numJob = NumberTextFieldFactory::getInstance().create(L(NUM_JOB), 0, 3);
    i_numJob->setReadOnly(true);
    i_mprCmp.addComponent(i_numJob);
    i_untJob = LabelFactory::getInstance().create(L(UNT_JOB));
    i_mprCmp.addComponent(i_untJob);
    i_pnlHot = new HotStatPanel(L(PNL_HOT));
    i_pnlHot->build();
    i_mprCmp.addComponent(i_pnlHot);
    i_tblJobs = TablePaneFactory::getInstance().create(L(TBL_JOBS), this, i_mdtrRoot ? i_mdtrRoot->getListPopup() : nullptr);
    i_mprCmp.addComponent(i_tblJobs);
    i_sdrList = SliderFactory::getInstance().create(L(SDR_LIST), this, Qt::Vertical, 0, 100, DEFAULT_ROW_H);
    i_sdrList->setInvertedAppearance(true);
    i_mprCmp.addComponent(i_sdrList);
}

void AbJobListPanel::_layoutComponents()
{
    auto* tab = new QGridLayout(this);
    tab->setContentsMargins(0, 0, 0, 0);
    tab->addWidget(i_pnlList, 0, 0);

    auto* methodBox = new QFrame();
    methodBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* box = new QGridLayout(methodBox);
    box->setContentsMargins(1, 1, 1, 1);
    box->addWidget(i_lblMthd, 0, 0, Qt::AlignRight);
    box->addWidget(i_cmbMthd, 0, 1, Qt::AlignLeft);
    box->addWidget(i_numJob, 0, 2, Qt::AlignLeft);
    box->addWidget(i_untJob, 0, 3, Qt::AlignLeft);

    auto* hotFrame = new QFrame();
    hotFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* hotBox = new QGridLayout(hotFrame);
    hotBox->setContentsMargins(1, 1, 1, 1);
    hotBox->addWidget(i_pnlHot, 0, 0);

    auto* strip = new QWidget();
    auto* top = new QGridLayout(strip);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(methodBox, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    top->setColumnStretch(1, 1);
    top->addWidget(hotFrame, 0, 2, Qt::AlignRight | Qt::AlignTop);

    auto* list = new QGridLayout(i_pnlList);
    list->setContentsMargins(1, 1, 1, 0);
    list->addWidget(strip, 0, 0);
    list->addWidget(i_tblJobs, 1, 0);
    list->addWidget(i_sdrList, 0, 1, 2, 1, Qt::AlignRight);
    list->setColumnStretch(0, 1);
    list->setRowStretch(1, 1);
}

QTableView* AbJobListPanel::getTable()
{
    return i_tblJobs ? i_tblJobs->getTable() : nullptr;
}

void AbJobListPanel::forceInitTable()
{
    const int remembered = i_idxMethod;
    i_lstMethod_m.clear();
    {
        const QSignalBlocker quiet(i_cmbMthd);
        i_cmbMthd->clear();
    }
    QList<int> methods{MethodLiteral::IDX_COLOR};
    if (i_tbrJob && i_tbrJob->getListModel(MethodLiteral::IDX_APP_SEP))
        methods << MethodLiteral::IDX_APP_SEP << MethodLiteral::IDX_RIP_SEP;
    methods << MethodLiteral::IDX_VXL;
    int selected = 0;
    {
        const QSignalBlocker quiet(i_cmbMthd);
        for (int method : methods) {
            const QString name = MethodLiteral::getMethodName(method);
            i_lstMethod_m.insert(name, method);
            if (method == remembered)
                selected = i_cmbMthd->count();
            i_cmbMthd->addItem(name);
        }
        i_cmbMthd->setCurrentIndex(selected);
    }
    // The refill's selection is a method choice too.
    update(i_cmbMthd, cmn::ComponentEvent::item(i_cmbMthd, true, i_cmbMthd->currentText()));
}

void AbJobListPanel::_processFileOpen(const QStringList& files)
{
    CmdFileOpen::openFiles(files, window());
}

void AbJobListPanel::_processJobRestore(const QStringList& files)
{
    CmdFileRestore::restoreFiles(files, window());
}

void AbJobListPanel::forceInitDropTarget()
{
    if (i_dropThis)
        return;
    if (!i_fnOpen)
        i_fnOpen = [this](const QStringList& files) { _processFileOpen(files); };
    if (!i_fnRestore)
        i_fnRestore = [this](const QStringList& files) { _processJobRestore(files); };
    i_dropThis = new JobListDropTargetAdapter(i_fnOpen, i_fnRestore, this);
    i_dropThis->install(this);
    i_dropThis->install(getTable());
}

void AbJobListPanel::updateJobCount()
{
    // The list of the shown method, not the active table's model: with a printer's tab in
    // front that would be the printer's execution list.
    QTableView* table = getTable();
    const auto* shown = table ? dynamic_cast<const AbJobTableModel*>(table->model()) : nullptr;
    if (!shown || !i_numJob)
        return;
    try {
        i_numJob->setText(QString::number(shown->getRowCount()));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbJobListPanel::updateHotState()
{
    if (i_pnlHot)
        i_pnlHot->showState();
}

int AbJobListPanel::getShownJobCount() const
{
    return i_numJob ? i_numJob->text().toInt() : 0;
}

void AbJobListPanel::loadProperty()
{
    bool ok = false;
    int value = PropMainWindow::getInstance().getString(L(PropMainWindow::JOB_LIST_ROW_H)).toInt(&ok);
    if (!ok)
        value = DEFAULT_ROW_H;
    i_sdrList->setValue(value);
    if (QTableView* table = getTable())
        JobTableRows::applyRowHeight(table, i_sdrList->value());
    AbTabablePanel::loadProperty();
}

void AbJobListPanel::updateProperty()
{
    PropMainWindow::getInstance().set(L(PropMainWindow::JOB_LIST_ROW_H), static_cast<qint32>(i_sdrList->value()));
    AbTabablePanel::updateProperty();
}

void AbJobListPanel::sortByColumn(int column)
{
    QTableView* table = getTable();
    AbJobTableModel* model = i_tbrJob ? i_tbrJob->getActiveTableModel() : nullptr;
    if (!table || !model || table->model() != model || column < 0)
        return;
    if (AbJobTabler::getEditingRow(table) >= 0) {
        const QModelIndex at = table->currentIndex();
        if (auto* editor = dynamic_cast<NumberSpinnerTableCellEditor*>(table->itemDelegateForColumn(at.column()))) {
            i_tbrJob->updateCycle(dynamic_cast<cmn::NumberSpinner*>(editor->getComponent()), at.row());
            editor->stopCellEditing();
        }
    }
    QSet<QString> selected;
    if (QItemSelectionModel* selection = table->selectionModel()) {
        for (const QModelIndex& row : selection->selectedRows())
            if (const AbJobTableModel::Row job = model->getJob(row.row()))
                selected.insert(job->getSubDir());
    }
    model->sort(column);
    table->clearSelection();
    if (QItemSelectionModel* selection = table->selectionModel()) {
        for (const QString& key : selected) {
            const int row = model->getJobIndex(key);
            if (row >= 0)
                selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    model->fireTableStatusChanged();
}

void AbJobListPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (!source)
        return;
    const QString name = source->objectName();
    try {
        if (name == QLatin1String(CMB_MTHD)) {
            if (event.getType() != cmn::ComponentEvent::ItemStateChanged
                || event.getStateChange() != cmn::ComponentEvent::SELECTED)
                return;
            if (!i_lstMethod_m.contains(i_cmbMthd->currentText()))
                return;
            i_idxMethod = i_lstMethod_m.value(i_cmbMthd->currentText());
            try {
                PropAppValue& settings = PropAppValue::getInstance();
                settings.set(L(PropAppValue::METHOD), static_cast<qint32>(i_idxMethod));
                settings.saveProperty();
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
            if (i_tbrJob)
                i_tbrJob->setListModel(i_idxMethod);
            updateJobCount();
        } else if (name == QLatin1String(SDR_LIST)) {
            if (QTableView* table = getTable())
                JobTableRows::applyRowHeight(table, i_sdrList->value());
        } else if (name == QLatin1String(TBL_JOBS) && event.getType() == cmn::ComponentEvent::MousePressed) {
            MemStatControler::getInstance().invokeGc();
            QTableView* table = getTable();
            if (!table)
                return;
            if (source == table->horizontalHeader() && event.getClickCount() == 1) {
                sortByColumn(table->horizontalHeader()->logicalIndexAt(event.getPoint().x()));
            } else if (source == table && event.getClickCount() == 1) {
                if (i_tbrJob && dynamic_cast<AbGroupJobTableModel*>(i_tbrJob->getActiveTableModel()))
                    i_tbrJob->updateListGroupByRow(table->rowAt(event.getPoint().y()));
            } else if (source == table && event.getClickCount() == 2) {
                if (i_fnRowAction) {
                    i_fnRowAction();
                } else if (ActionMapper* actions = i_mdtrRoot ? i_mdtrRoot->getActionMapper() : nullptr) {
                    if (cmn::ObservableAction* action = actions->getAction(L(ACT_EDIT)))
                        action->forceAction();
                }
            }
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
