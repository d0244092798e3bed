/*
 * Gives the enabling conditions one way to get from the screen to the job data: tabler to active
 * table to selected rows to job infos, and separately from the shown method to its store, job
 * folders and layout documents. Lookups of the window, table or store answer null or an empty
 * list, whereas a missing job or layout folder throws. Conditions are therefore expected to run
 * inside a try block that ends in handleFailure, as everyRow does. The only state held is the
 * replaceable tabler source, guarded by a mutex.
 */
#include "rip/main/enabler/SelectionWalk.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

#include "cmn/exception/ExceptionUtil.h"

#include <QItemSelectionModel>
#include <QMutex>
#include <QTableView>

#include <algorithm>
#include <set>

namespace rip {

namespace {
QMutex c_lock;
std::function<AbJobTabler*()> c_fnTabler;
} // namespace

// An empty function removes the source, and getTabler falls back to the main window.
void SelectionWalk::setTablerSource(std::function<AbJobTabler*()> source)
{
    QMutexLocker guard(&c_lock);
    c_fnTabler = std::move(source);
}

AbJobTabler* SelectionWalk::getTabler()
{
    // The source is copied under the lock and called after it is released. QMutex is not
    // recursive, so a source that itself called setTablerSource or getTabler would deadlock if it
    // ran under the lock.
    std::function<AbJobTabler*()> f;
    {
        QMutexLocker guard(&c_lock);
        f = c_fnTabler;
    }
    if (f)
        return f();
    AbMainWindow* window = MainWindow::getWindow();
    return window ? window->getTabler() : nullptr;
}

AbJobTableModel* SelectionWalk::getActiveModel()
{
    AbJobTabler* tabler = getTabler();
    return tabler ? tabler->getActiveTableModel() : nullptr;
}

bool SelectionWalk::isExecListActive()
{
    return dynamic_cast<ExecListTableModel*>(getActiveModel()) != nullptr;
}

QList<int> SelectionWalk::getSelectedRows()
{
    AbJobTabler* tabler = getTabler();
    QTableView* table = tabler ? tabler->getActiveTable() : nullptr;
    QList<int> rows;
    if (!table || !table->selectionModel())
        return rows;
    // Qt's selectedRows reports only rows selected across all their columns, so a single marked
    // cell does not count as a row.
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        rows.append(index.row());
    // Qt promises no order here, and std::unique removes only adjacent equals, so the sort has to
    // come first: 5, 2, 5 becomes 2, 5, 5 and then 2, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<std::shared_ptr<JobInfo>> SelectionWalk::getSelectedJobs()
{
    QList<std::shared_ptr<JobInfo>> jobs;
    AbJobTableModel* model = getActiveModel();
    if (!model)
        return jobs;
    for (int row : getSelectedRows()) {
        // A skipped row shortens the result, so positions in this list must not be matched with
        // those of getSelectedRows.
        if (std::shared_ptr<JobInfo> job = model->getJob(row))
            jobs.append(job);
    }
    return jobs;
}

int SelectionWalk::getMethod()
{
    return MainWindow::getIfMainWindow().getMethod();
}

AbDirControler* SelectionWalk::getDirControler()
{
    return ClassUtil::getDirControlerInstance(getMethod());
}

AbEditableDirControler* SelectionWalk::getEditableDirControler()
{
    // The cast gives null both when there is no store and when the store keeps no layouts; callers
    // cannot tell the two apart.
    return dynamic_cast<AbEditableDirControler*>(getDirControler());
}

std::shared_ptr<JobDir> SelectionWalk::getJobDir(AbDirControler& store, const JobInfo& row)
{
    std::shared_ptr<JobDir> job = store.getJobDir(row.getSubDir());
    if (!job)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(row.getSubDir()));
    return job;
}

std::shared_ptr<LayoutDir> SelectionWalk::getLayoutDir(AbEditableDirControler& store, JobDir& job)
{
    std::shared_ptr<LayoutDir> layout = store.getLayoutDir(job.getLayoutDir());
    if (!layout)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout folder %1").arg(job.getLayoutDir()));
    return layout;
}

std::shared_ptr<XmlLayout> SelectionWalk::getLayoutParam(AbEditableDirControler& store, JobDir& job)
{
    std::shared_ptr<XmlLayout> doc = getLayoutDir(store, job)->_getLayoutParam();
    if (!doc)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout document %1").arg(job.getLayoutDir()));
    return doc;
}

QStringList SelectionWalk::getLayoutJobKeys(AbEditableDirControler& store, const QList<std::shared_ptr<JobInfo>>& rows)
{
    // The set both orders the names and drops repeats: layouts holding B, A and A, C give A, B, C.
    // One row without a job folder or layout document throws and ends the whole collection.
    std::set<QString> keys;
    for (const std::shared_ptr<JobInfo>& row : rows) {
        std::shared_ptr<XmlLayout> layout = getLayoutParam(store, *getJobDir(store, *row));
        QListIterator<PositionJob> it = layout->queryJobIterator();
        while (it.hasNext())
            keys.insert(it.next().getSubDir());
    }
    return QStringList(keys.begin(), keys.end());
}

bool SelectionWalk::everyRow(bool bShow, const char* key, const RowTest& passes, bool editableOnly, bool noStore)
{
    try {
        const QList<std::shared_ptr<JobInfo>> rows = getSelectedJobs();
        // Tested before the store, so noStore matters only when rows are selected.
        if (rows.isEmpty())
            return true;
        AbDirControler* store = editableOnly ? getEditableDirControler() : getDirControler();
        if (!store)
            return noStore;
        for (const std::shared_ptr<JobInfo>& row : rows) {
            // The walk stops at the first refusal: with rows 2, 4 and 7 selected and 4 failing, 7
            // is not tested and a single advice appears.
            if (!passes(*store, *row)) {
                advise(bShow, key);
                return false;
            }
        }
        return true;
    } catch (...) {
        return handleFailure();
    }
}

std::shared_ptr<AbPropModel> SelectionWalk::getModel(int printerNo)
{
    const AbModelControler* models = Controlers::getModelControler();
    return models ? models->getModelProperty(printerNo) : nullptr;
}

bool SelectionWalk::isSpecialColorCapable(const AbPropModel* model)
{
    return model && (model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable());
}

bool SelectionWalk::isSpecialColorComposed(AbEditableDirControler& store, const XmlLayout& layout,
                                           const XmlPrint* print, bool overprint)
{
    // Overprint belongs to the print settings, so it decides without opening any placed job; an
    // unset value counts as off.
    if (overprint && print && print->getSpecialColorOverPrint().value_or(false))
        return true;
    QListIterator<PositionJob> it = layout.queryJobIterator();
    while (it.hasNext()) {
        std::shared_ptr<JobDir> placed = store.getJobDir(it.next().getSubDir());
        // Unlike getJobDir above, a placed job whose folder or edit document is missing is passed
        // over instead of throwing, so it cannot make the layout count as composed.
        std::shared_ptr<XmlEdit> edit = placed ? placed->getEditParam() : nullptr;
        if (edit && (edit->getSpecialColorComposition().value_or(false) || edit->getClearComposition().value_or(false)))
            return true;
    }
    return false;
}

void SelectionWalk::advise(bool bShow, const char* key)
{
    if (bShow)
        MsgIssue::advice(MainWindow::getGuidance(), MsgLocalizer::getInstance().getString(QString::fromLatin1(key)));
}

void SelectionWalk::advise(bool bShow, const char* key, const QString& arg)
{
    if (bShow)
        MsgIssue::advice(MainWindow::getGuidance(),
                         MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), QVariant(arg)));
}

bool SelectionWalk::handleFailure()
{
    // Works on the exception currently in flight, so it has to be called from within a catch
    // block.
    SimpleExceptionHandler::getInstance().handleCurrentException();
    return false;
}

} // namespace rip
