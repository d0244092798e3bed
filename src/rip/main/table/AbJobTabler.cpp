/*
 * Keeps the job list of each method and the execution list of each printer in step with the job
 * folders. Reports about a job read its folder on the calling thread, build a finished row or a
 * map of cell values, and pass it through _onGui to the table models. At start-up a method's
 * stored jobs are listed, resumed or set aside, and those to be spooled again wait until the
 * listing is over. Edits run the other way: copies and printer changes go from the active table to
 * all jobs sharing the layout, and a new printer also goes into their folders.
 */
#include "rip/main/table/AbJobTabler.h"

#include "rip/job/JobControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/GuiThread.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/image/ImageUtil.h"
#include "rip/job/JobSinks.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/main/table/AbJobTableColumnModel.h"
#include "rip/main/table/EditableListTableModel.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/printer/PrnCmdControler.h"
#include "rip/printer/PrnCmdControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"
#include "rip/stat/MemStatControler.h"
#include "rip/ui/AbTableCellEditor.h"
#include "rip/versionup/VersionUpProcessor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMutex>
#include <QSet>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString msg(const char* key, const QVariant& a)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a);
}

QString msg(const char* key, const QVariant& a, const QVariant& b)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a, b);
}

// The document of an editable job that keeps it out of the list: its spool document or its
// layout's layout document when it cannot be read (its path), else a null text.
QString unreadableDocument(JobDir& job, AbEditableDirControler& store)
{
    // The spool document is looked at first; when it is missing the layout is not examined at all,
    // so the text names one document only.
    if (!job.getSpoolInfo())
        return job.getDir() + QLatin1Char('/') + QLatin1String(XmlSpool::MY_FILE_NAME);
    const std::shared_ptr<LayoutDir> layout = store.getLayoutDir(job.getLayoutDir());
    // A null text, not merely an empty one, means that both documents can be read; the caller
    // tests with isNull.
    if (layout && layout->getLayoutParam())
        return QString();
    // When the layout folder itself is not found, the path is built from the folder recorded in
    // the job, so the message can still name a file.
    const QString folder = layout ? layout->getDir() : job.getLayoutDir();
    return folder + QLatin1Char('/') + QLatin1String(XmlLayout::MY_FILE_NAME);
}

// To be called from inside a catch block only, because it deals with the exception in flight.
// _checkAndAddJob writes its own log entry when the answer is false, and addJob passes the answer
// on.
bool handle()
{
    return SimpleExceptionHandler::getInstance().handleCurrentException();
}

// Does not come back, so code after a failed check can use the pointer without a further test. The
// callers' catch blocks lead on to handle().
[[noreturn]] void fail(const QString& why)
{
    cmn::ExceptionUtil::abnormalReturn(why);
}

// Gives a reference, so callers need no null check; a method without a store ends in fail()
// instead.
AbDirControler& storeOf(int method)
{
    AbDirControler* store = ClassUtil::getDirControlerInstance(method);
    if (!store)
        fail(QStringLiteral("no job store of method %1").arg(method));
    return *store;
}

// The arguments are the method's root folder and the job key, set side by side with no separator
// between them.
constexpr const char* LOG_INCOMPLETE = "Incomplete job : {0}{1}";
constexpr const char* LOG_REMOVED_PRN = "Jobs of removed printers set aside in {0}: {1}";
// The job list's own texts (Message bundle).
constexpr const char* MSG_KEPT_REMOVED_PRN = "IJ2_JOB025_KEEP_REMOVED_PRN";
constexpr const char* MSG_KEPT_UNREADABLE = "IJ3_JOB029_KEPT_UNREADABLE";
constexpr const char* MSG_CONFIRM_RESET = "CJ1_JOB142_CHG_PRN_RESET";
constexpr const char* SUB_FOLDER_REMOVED = "Removed";

// Guards c_fnPowerOff, which setPowerOffSender may replace while sendPowerOff is reading it on
// another thread.
QMutex c_lockPowerOff;
std::function<bool(int, QWidget*)> c_fnPowerOff;

// A sender that has been set takes the place of the printer's own command controller. False means
// that the power-off was not sent, which includes a printer without a controller.
bool sendPowerOff(int printerNo, QWidget* pane)
{
    std::function<bool(int, QWidget*)> sender;
    {
        // The lock is held only for the copy. The sender runs after it is released, so a slow
        // sender blocks nobody, and one that calls setPowerOffSender does not deadlock on this
        // non-recursive mutex.
        QMutexLocker guard(&c_lockPowerOff);
        sender = c_fnPowerOff;
    }
    if (sender)
        return sender(printerNo, pane);
    PrnCmdControler* command = PrnCmdControlers::getInstance().getControler(printerNo);
    return command && command->setPowerOff(pane);
}

} // namespace

// i_objGui is a plain QObject with two uses: it is the target object for steps handed to the GUI
// thread, and the parent that owns the table models and the execution column model.
AbJobTabler::AbJobTabler(IfJobTablerRoot* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables)
    : i_mdtrRoot(root)
    , i_tblList(listTable)
    , i_ctlrModel(Controlers::getModelControler())
    , i_objGui(std::make_unique<QObject>())
{
    for (auto it = printerTables.cbegin(); it != printerTables.cend(); ++it)
        i_tblPrn_m.insert(it.key(), it.value());
    // A failure here does not stop the construction: the property list stays empty, and
    // _isSeparationable then answers false.
    try {
        if (i_ctlrModel)
            i_propModel_s = i_ctlrModel->getRegisterModelProperties();
    } catch (...) {
        handle();
    }
}

AbJobTabler::~AbJobTabler()
{
    // Comes first, so that the global sinks no longer hand out a pointer to this object while it
    // is being taken apart. The models themselves are deleted later, together with i_objGui.
    uninstall();
    // The models go before the tables that may still show them.
    for (auto it = i_tblPrn_m.cbegin(); it != i_tblPrn_m.cend(); ++it) {
        if (it.value())
            it.value()->setModel(nullptr);
    }
    if (i_tblList)
        i_tblList->setModel(nullptr);
}

// Registers this object as the receiver of job reports. The shared pointers are built on an empty
// owner: get() returns this object, but they neither count references nor delete it. They must
// therefore be withdrawn before the object dies, which the destructor does through uninstall.
void AbJobTabler::install()
{
    // Not owned: the main window keeps the tabler.
    JobSinks::setJobListSink(std::shared_ptr<IfJobListSink>(std::shared_ptr<void>(), this));
    AbDirControler::setJobTabler(std::shared_ptr<IfJobTabler>(std::shared_ptr<void>(), this));
    i_bInstalled = true;
}

// Can be called repeatedly; without a preceding install it does nothing.
void AbJobTabler::uninstall()
{
    if (!i_bInstalled)
        return;
    i_bInstalled = false;
    // Cleared only while the sink still is this object, so a tabler installed later keeps its
    // registration. The cast is needed because each base interface may lie at its own address
    // within the object.
    if (JobSinks::getJobListSink().get() == static_cast<IfJobListSink*>(this))
        JobSinks::setJobListSink(nullptr);
    if (AbDirControler::getJobTabler().get() == static_cast<IfJobTabler*>(this))
        AbDirControler::setJobTabler(nullptr);
}

void AbJobTabler::setPowerOffSender(std::function<bool(int, QWidget*)> sender)
{
    QMutexLocker guard(&c_lockPowerOff);
    c_fnPowerOff = std::move(sender);
}

// The folder is the job root, then "Removed", then the method's description, so the jobs of
// different methods stay apart. The text is null when there is no environment or no job root.
QString AbJobTabler::getRemovedPrinterDir(int method)
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!env || env->getJobRootDirectory().isEmpty())
        return QString();
    return env->getJobRootDirectory_() + L(SUB_FOLDER_REMOVED) + QLatin1Char('/') + MethodLiteral::getMethodDesc(method);
}

// Runs the step on the thread of i_objGui. The steps in this class capture their data by value, so
// they do not depend on the caller's JobDir or local variables still being there.
void AbJobTabler::_onGui(std::function<void()> step) const
{
    cmn::GuiThread::invoke(i_objGui.get(), std::move(step));
}

// ----- building -----

void AbJobTabler::_initTableModel()
{
    for (auto it = i_tblPrn_m.cbegin(); it != i_tblPrn_m.cend(); ++it) {
        QTableView* table = it.value();
        auto* model = new ExecListTableModel(table, it.key());
        model->setParent(i_objGui.get());
        i_tmdPrn_m.insert(it.key(), model);
        // One column model, created from the first printer's model, serves the tables of all
        // printers.
        if (!i_tcmExec)
            i_tcmExec = ExecTableColumnModel::create(model, this, i_objGui.get());
        // A printer without a table still gets its model, so its execution rows are kept and
        // counted although nothing shows them.
        if (table) {
            // A table view has no columns until it has a model, so the model is set before the
            // columns are laid out.
            table->setModel(model);
            i_tcmExec->initTableColumns(table);
        }
    }
}

// One registered printer model that can do separation is enough; null entries are skipped, and an
// empty list gives false.
bool AbJobTabler::_isSeparationable() const
{
    return std::any_of(i_propModel_s.cbegin(), i_propModel_s.cend(),
                       [](const std::shared_ptr<AbPropModel>& m) { return m && m->isSeparationable(); });
}

// The model goes into the map before the listing starts, because _addListRow finds it there by
// method and drops the row when there is none.
void AbJobTabler::_addListModel(int method, AbJobTableModel* model, bool listUp)
{
    model->setParent(i_objGui.get());
    i_tmdList_m.insert(method, model);
    if (listUp)
        _listupJobs(method);
}

// Lists the stored jobs of one method in key order, upgrades the layouts of an editable store,
// releases the folders and only then restarts unfinished jobs. An exception ends the listing
// early, but the steps after the catch block still run.
void AbJobTabler::_listupJobs(int method)
{
    const QString methodName = MethodLiteral::getMethodName(method);
    QWidget* pane = i_mdtrRoot ? i_mdtrRoot->getGuidance() : nullptr;
    AbDirControler* store = ClassUtil::getDirControlerInstance(method);
    QStringList removed;
    try {
        MsgIssue::quietInfo(pane, msg("IJ1_APP006_CHK_DIR", methodName));
        // Tested inside the try block so that a missing store is reported like other failures; for
        // the same reason the store is tested again before disposeDirs.
        if (!store)
            fail(QStringLiteral("no job store of method %1").arg(method));
        store->listupDirs();
        store->getDirs();
        QStringList keys = store->getJobKeySet();
        // Sorting makes the order of the rows independent of the order in which the store holds
        // its keys.
        std::sort(keys.begin(), keys.end());
        auto progress = [this](int i, int n) {
            if (!i_mdtrRoot || n <= 0)
                return;
            // Percent, cut to a whole number: of 3 jobs the first gives 33, the second 66 and the
            // third 100. The bar is touched only when the value rises.
            const int p = static_cast<int>(static_cast<float>(i) / static_cast<float>(n) * 100.0f);
            if (p > i_mdtrRoot->getProgress())
                i_mdtrRoot->setProgress(p);
        };
        // The progress step never lowers the bar, so it has to be put back to 0 before each pass;
        // the layouts below do the same.
        if (i_mdtrRoot)
            i_mdtrRoot->setProgress(0);
        int listed = 0;
        for (int i = 0; i < keys.size(); ++i) {
            progress(i + 1, keys.size());
            const std::shared_ptr<JobDir> job = store->getJobDir(keys.at(i));
            // Asked before _checkAndAddJob, which may move the folder away. A missing or
            // incomplete job counts as registered here, so that only whole jobs of a printer no
            // longer registered reach the removed list.
            const bool registered = !job || !store->isCompleteDir(keys.at(i)) || job->isRegisteredPrinterDir();
            const QString name = job && !registered ? job->getInputFileName() : QString();
            if (_checkAndAddJob(keys.at(i), *store))
                ++listed;
            else if (!registered)
                removed.append(name.isEmpty() ? keys.at(i) : name);
        }
        // Only editable stores have layouts. This pass has its own progress run, counted over the
        // layouts instead of the jobs.
        if (auto* editable = dynamic_cast<AbEditableDirControler*>(store)) {
            QStringList layouts = editable->getLayoutKeySet();
            std::sort(layouts.begin(), layouts.end());
            if (i_mdtrRoot)
                i_mdtrRoot->setProgress(0);
            for (int i = 0; i < layouts.size(); ++i) {
                progress(i + 1, layouts.size());
                VersionUpProcessor::getInstance().upgradeLayout(layouts.at(i), *editable);
            }
        }
        MsgIssue::quietInfo(pane, msg("IJ2_APP007_DETECT_JOB", listed, methodName));
    } catch (...) {
        handle();
    }
    // Stands outside the try block, so the names collected before a failure are still logged.
    if (!removed.isEmpty()) {
        AppLogger::getLogger()->log(cmn::Level::WARNING, L(LOG_REMOVED_PRN),
                                    QVariantList{getRemovedPrinterDir(method), removed.join(QStringLiteral(", "))});
    }
    if (store)
        store->disposeDirs();
    // Emptied before the jobs are started, so the keys of this method are not carried over into
    // the listing of the next one.
    const QStringList respool = std::exchange(i_respool_l, QStringList());
    for (const QString& key : respool)
        JobControler::getInstance().respoolJob(method, key);
}

// Decides what becomes of one stored job: resumed when incomplete, set aside when its printer is
// gone or its documents cannot be read, otherwise listed. True only when a row was added; all
// other outcomes, failures included, give false, so one bad folder does not end the listing.
bool AbJobTabler::_checkAndAddJob(const QString& key, AbDirControler& store)
{
    QWidget* pane = i_mdtrRoot ? i_mdtrRoot->getGuidance() : nullptr;
    try {
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            fail(QStringLiteral("no job folder %1").arg(key));
        if (!store.isCompleteDir(key)) {
            // The program ended while the job was being taken in or spooled: what is whole is
            // spooled again once the listing is over, a file not yet taken in goes back to its
            // hot folder, and only what cannot be resumed is kept aside in the error folder.
            const bool keep = PropAppValue::getInstance().getBoolean(L(PropAppValue::DEL_ON_SPOOL_ERR));
            const JobControler::Resumed r = JobControler::resumeUnfinishedJob(store, key, keep);
            // Only noted here; _listupJobs starts the spooling after it has gone through all
            // folders and released them.
            if (r.result == AbDirControler::Resume::Respool)
                i_respool_l.append(key);
            // A null key means that the resume step has nothing to tell the operator.
            if (!r.key.isNull()) {
                const QString text = MsgLocalizer::getInstance().getFormatString(r.key, r.args);
                r.warning ? MsgIssue::warning(pane, text) : MsgIssue::quietInfo(pane, text);
            }
            // Failed ends in the error path below in either case, Kept only with the setting off.
            // With the setting on, a kept job leaves here quietly after the message above.
            if (r.result == AbDirControler::Resume::Failed || (r.result == AbDirControler::Resume::Kept && !keep))
                fail(QStringLiteral("incomplete job folder"));
            return false;
        }
        if (!job->isRegisteredPrinterDir()) {
            // The name is read before the folder is moved; the folder path stands in for a job
            // without an input file name.
            QString name = job->getInputFileName();
            if (name.isEmpty())
                name = job->getDir();
            // Set aside where no start-up cleaning empties it, so the operator can still take
            // the job back.
            const QString folder = getRemovedPrinterDir(store.getMethod());
            store.setAsideJob(key, folder);
            MsgIssue::info(pane, msg(MSG_KEPT_REMOVED_PRN, name, folder));
            return false;
        }
        // Tested ahead of _makeListRow, which would only throw for a missing spool or layout
        // document, whereas here the operator is told which document it is and where the job lies.
        if (auto* editable = dynamic_cast<AbEditableDirControler*>(&store)) {
            // A job that cannot be listed is not left unseen under the job root: it goes where
            // the jobs go that cannot be used (kept in its folder with the setting off).
            const QString unreadable = unreadableDocument(*job, *editable);
            if (!unreadable.isNull()) {
                QString name = job->getInputFileName();
                if (name.isEmpty())
                    name = key;
                // Starts as the present folder, which stays the right answer when the setting is
                // off or nothing was moved.
                QString where = job->getDir();
                const XmlEnv* env = XmlEnv::getInstance();
                if (PropAppValue::getInstance().getBoolean(L(PropAppValue::DEL_ON_SPOOL_ERR)) && env) {
                    // Moved even when its layout could not be told (the answer is false then).
                    editable->removeIncompleteJob(key);
                    // The disk decides what the message says: the error folder is named only if a
                    // folder with the job's key is really there.
                    const QString aside = env->getErrDir_(store.getMethod()) + key;
                    if (QFileInfo(aside).isDir())
                        where = aside;
                }
                MsgIssue::warning(pane, MsgLocalizer::getInstance().getFormatString(L(MSG_KEPT_UNREADABLE),
                                                                                    QVariantList{name, unreadable, where}));
                return false;
            }
        }
        // The row is added directly and not through _onGui, which presumes that the listing itself
        // runs on the GUI thread.
        _addListRow(_makeListRow(*job));
        return true;
    } catch (...) {
        // The folder is logged here only when the handler answers false.
        if (!handle()) {
            const XmlEnv* env = XmlEnv::getInstance();
            const QString root = env ? env->getOrgDir_(store.getMethod()) : QString();
            AppLogger::getLogger()->log(cmn::Level::WARNING, L(LOG_INCOMPLETE), QVariantList{root, key});
        }
        return false;
    }
}

// ----- rows -----

QString AbJobTabler::_printerName(int printerNo) const
{
    // Without a model controller or with an unknown number the name is empty, so a row can still
    // be built for a job whose printer cannot be found.
    if (!i_ctlrModel)
        return QStringLiteral("");
    const std::shared_ptr<PrinterEnv> printer = i_ctlrModel->getPrinter(printerNo);
    return printer ? printer->getPrinterName() : QStringLiteral("");
}

// A null image stands for a missing spool document, a missing thumbnail name and an unreadable
// picture alike; callers need only test isNull.
QImage AbJobTabler::_readThumbnail(JobDir& job)
{
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    if (!spool)
        return QImage();
    const QString name = spool->queryThumbnailFileName(1);
    if (name.isEmpty())
        return QImage();
    return ImageUtil::getImage(job.getDir() + QLatin1Char('/') + name);
}

// Reads everything the list shows from the job folder, so the GUI step later needs no file access.
// It throws when a required document is missing, so a row is either built in full or not at all.
// Editable and printer-data jobs take their values from different documents.
std::shared_ptr<JobInfo> AbJobTabler::_makeListRow(JobDir& job)
{
    AbDirControler& store = storeOf(job.getMethod());
    const QString key = job.getSubDir();
    auto row = std::make_shared<JobInfo>(key, job.getPrinterNo(), job.getMethod());
    row->put(L(JobInfo::PRINTER), _printerName(job.getPrinterNo()));
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(&store)) {
        const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
        if (!spool)
            fail(QStringLiteral("no spool document in %1").arg(key));
        const std::shared_ptr<LayoutDir> layout = editable->getLayoutDir(job.getLayoutDir());
        if (!layout || !layout->getLayoutParam())
            fail(QStringLiteral("no layout of %1").arg(key));
        const QImage thumb = _readThumbnail(job);
        row->put(L(JobInfo::FILE), job.getInputFileName());
        row->put(L(JobInfo::FORMAT), spool->getFormat());
        row->put(L(JobInfo::STAT), JobStatLiteral::getStatusName(store.getJobStatus(key)));
        // A size that the document does not give is shown as 0.
        row->put(L(JobInfo::FILESIZE), QVariant(static_cast<qlonglong>(spool->getSpoolFileSize().value_or(0))));
        // Left unset while the job is being spooled; _changeJobStatus follows the same rule and
        // fills the cell once spooling is over.
        if (!store.isJobSpooling(key))
            row->put(L(JobInfo::RIPDATA), JobStatLiteral::getRipDataStatusName(editable->isExistRipData(key)));
        row->put(L(JobInfo::DATE), spool->getDate());
        // The copies cell starts at 1 with every new row; no stored number is read here.
        row->put(L(JobInfo::CYCLE), QVariant(1));
        // A job without a picture keeps the cell unset until changeThumbnail brings one.
        if (!thumb.isNull())
            row->put(L(JobInfo::THUMB), thumb);
    } else {
        // Jobs of a store that is not editable take size and date from the printer-data document,
        // and get no format, RIP data or thumbnail value.
        const std::shared_ptr<XmlVxl> vxl = job.getVxlInfo();
        if (!vxl)
            fail(QStringLiteral("no printer-data document in %1").arg(key));
        row->put(L(JobInfo::FILE), job.getInputFileName());
        row->put(L(JobInfo::STAT), JobStatLiteral::getStatusName(store.getJobStatus(key)));
        row->put(L(JobInfo::FILESIZE), QVariant(static_cast<qlonglong>(vxl->getVxlFileSize().value_or(0))));
        row->put(L(JobInfo::DATE), vxl->getDate());
        row->put(L(JobInfo::CYCLE), QVariant(1));
    }
    return row;
}

std::shared_ptr<JobInfo> AbJobTabler::_makeExecRow(JobDir& job, const QDateTime& key)
{
    AbDirControler& store = storeOf(job.getMethod());
    auto row = std::make_shared<JobInfo>(job.getSubDir(), job.getPrinterNo(), job.getMethod());
    row->put(L(JobInfo::PRINTER), _printerName(job.getPrinterNo()));
    row->put(L(JobInfo::FILE), job.getInputFileName());
    row->put(L(JobInfo::STAT), JobStatLiteral::getStatusName(store.getJobStatus(job.getSubDir())));
    // The time passed in by the caller, not a date from the job's documents. The same value is
    // later given to setProgressView when this row becomes the shown one.
    row->put(L(JobInfo::DATE), key);
    row->put(L(JobInfo::METHOD), MethodLiteral::getMethodName(job.getMethod()));
    return row;
}

// The row whose cell editor is open, found through the table's current cell and the delegate of
// its column. -1 when there is no table, no current cell, another kind of delegate or no edit
// going on.
int AbJobTabler::getEditingRow(QTableView* table)
{
    if (!table)
        return -1;
    const QModelIndex at = table->currentIndex();
    if (!at.isValid())
        return -1;
    auto* editor = dynamic_cast<AbTableCellEditor*>(table->itemDelegateForColumn(at.column()));
    return editor && editor->isEditing() ? at.row() : -1;
}

void AbJobTabler::_cancelListEdit()
{
    QTableView* table = i_tblList.data();
    if (getEditingRow(table) < 0)
        return;
    if (auto* editor = dynamic_cast<AbTableCellEditor*>(table->itemDelegateForColumn(table->currentIndex().column())))
        editor->cancelCellEditing();
}

// To be run on the GUI thread. A method without a list model drops the row, and the job count is
// then not refreshed either.
void AbJobTabler::_addListRow(const std::shared_ptr<JobInfo>& row)
{
    AbJobTableModel* model = i_tmdList_m.value(row->getMethod());
    if (!model)
        return;
    model->addJob(row);
    model->fireTableStatusChanged();
    // All methods share the one list table, so an edit open there is cancelled even when the new
    // row belongs to a list that is not shown.
    _cancelListEdit();
    if (i_mdtrRoot)
        i_mdtrRoot->updateJobCount();
}

void AbJobTabler::_addExecRow(int printerNo, const std::shared_ptr<JobInfo>& row)
{
    ExecListTableModel* model = i_tmdPrn_m.value(printerNo);
    if (!model)
        return;
    model->addJob(row);
    model->fireTableStatusChanged();
    // The first job of an idle printer is selected and opens the progress view. Later rows leave
    // the selection and the view alone, as they queue behind it.
    if (model->getRowCount() == 1) {
        if (QTableView* table = i_tblPrn_m.value(printerNo))
            table->selectRow(0);
        if (i_mdtrRoot)
            i_mdtrRoot->setProgressView(printerNo, row->getDate(L(JobInfo::DATE)));
    }
    if (i_mdtrRoot)
        i_mdtrRoot->reportExecJobCountChanged(printerNo);
}

// True means that the row was built and handed over; when building it fails, the handler's answer
// is returned.
bool AbJobTabler::addJob(JobDir& job)
{
    try {
        const std::shared_ptr<JobInfo> row = _makeListRow(job);
        _onGui([this, row]() { _addListRow(row); });
        return true;
    } catch (...) {
        return handle();
    }
}

// Both rows are built before either is shown, so a failure while reading leaves both tables as
// they were. They are added in one GUI step, the list row first.
void AbJobTabler::addSpoolJob(JobDir& job, const QDateTime& key)
{
    try {
        const std::shared_ptr<JobInfo> list = _makeListRow(job);
        const std::shared_ptr<JobInfo> exec = _makeExecRow(job, key);
        const int printerNo = job.getPrinterNo();
        _onGui([this, list, exec, printerNo]() {
            _addListRow(list);
            _addExecRow(printerNo, exec);
        });
    } catch (...) {
        handle();
    }
}

void AbJobTabler::addRipJob(JobDir& job, const QDateTime& key)
{
    try {
        const QImage thumb = _readThumbnail(job);
        // Without a thumbnail no execution row is added; addVxlJob, in contrast, does not ask for
        // one.
        if (thumb.isNull())
            return;
        const std::shared_ptr<JobInfo> exec = _makeExecRow(job, key);
        exec->put(L(JobInfo::THUMB), thumb);
        // Read now and captured as a number, so the step does not hold on to the caller's JobDir.
        const int printerNo = job.getPrinterNo();
        _onGui([this, exec, printerNo]() { _addExecRow(printerNo, exec); });
    } catch (...) {
        handle();
    }
}

void AbJobTabler::addVxlJob(JobDir& job, const QDateTime& key)
{
    try {
        const std::shared_ptr<JobInfo> exec = _makeExecRow(job, key);
        const int printerNo = job.getPrinterNo();
        _onGui([this, exec, printerNo]() { _addExecRow(printerNo, exec); });
    } catch (...) {
        handle();
    }
}

// Writes the same values into the job's list row and, if it is queued, its execution row; the two
// are separate JobInfo objects. With listRequired a missing list or list row is an error, while a
// missing execution row is normal.
void AbJobTabler::_setValues(int method, int printerNo, const QString& subDir, const QMap<QString, QVariant>& values,
                             bool listRequired)
{
    _onGui([this, method, printerNo, subDir, values, listRequired]() {
        // The step needs its own try block, because the callers' catch blocks no longer cover it
        // when it runs after they have returned.
        try {
            if (AbJobTableModel* model = i_tmdList_m.value(method)) {
                const int row = model->getJobIndex(subDir);
                if (row < 0 && listRequired)
                    fail(QStringLiteral("no list row of %1").arg(subDir));
                // getJob gives null for -1, so a job that has no row is passed over here.
                if (const AbJobTableModel::Row job = model->getJob(row)) {
                    for (auto it = values.cbegin(); it != values.cend(); ++it)
                        job->put(it.key(), it.value());
                    model->fireJobChanged(row);
                }
            } else if (listRequired) {
                fail(QStringLiteral("no list of method %1").arg(method));
            }
            if (ExecListTableModel* exec = i_tmdPrn_m.value(printerNo)) {
                const int row = exec->getJobIndex(subDir);
                if (const AbJobTableModel::Row job = exec->getJob(row)) {
                    for (auto it = values.cbegin(); it != values.cend(); ++it) {
                        // The execution table has other columns than the list: a value such as
                        // RIPDATA is put into its row only if the table has a column for it.
                        if (exec->getKeyColumn(it.key()) >= 0)
                            job->put(it.key(), it.value());
                    }
                    exec->fireJobChanged(row);
                }
            }
        } catch (...) {
            handle();
        }
    });
}

// Reads the status on the calling thread and sends it to both tables. Unlike changeJobStatus it
// lets exceptions through, so it is called within the try blocks of others.
void AbJobTabler::_changeJobStatus(JobDir& job)
{
    AbDirControler& store = storeOf(job.getMethod());
    const QString key = job.getSubDir();
    QMap<QString, QVariant> values;
    values.insert(L(JobInfo::STAT), JobStatLiteral::getStatusName(store.getJobStatus(key)));
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(&store)) {
        if (!store.isJobSpooling(key))
            values.insert(L(JobInfo::RIPDATA), JobStatLiteral::getRipDataStatusName(editable->isExistRipData(key)));
    }
    _setValues(job.getMethod(), job.getPrinterNo(), key, values, true);
}

void AbJobTabler::changeJobStatus(JobDir& job)
{
    try {
        _changeJobStatus(job);
    } catch (...) {
        handle();
    }
}

void AbJobTabler::changeDocumentInfo(JobDir& job)
{
    try {
        QMap<QString, QVariant> values;
        values.insert(L(JobInfo::FILE), job.getInputFileName());
        // A job without a spool document gets only its file name refreshed.
        if (const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo())
            values.insert(L(JobInfo::FORMAT), spool->getFormat());
        _setValues(job.getMethod(), job.getPrinterNo(), job.getSubDir(), values, true);
    } catch (...) {
        handle();
    }
}

void AbJobTabler::changeThumbnail(JobDir& job)
{
    try {
        const QImage thumb = _readThumbnail(job);
        // An unreadable or missing picture leaves the one already shown in place.
        if (thumb.isNull())
            return;
        _setValues(job.getMethod(), job.getPrinterNo(), job.getSubDir(), {{L(JobInfo::THUMB), thumb}}, true);
    } catch (...) {
        handle();
    }
}

// A job that is not in the list is no error here, and the job count is refreshed in either case.
void AbJobTabler::removeListJob(JobDir& job)
{
    const int method = job.getMethod();
    const QString key = job.getSubDir();
    _onGui([this, method, key]() {
        if (AbJobTableModel* model = i_tmdList_m.value(method)) {
            const int row = model->getJobIndex(key);
            if (row >= 0) {
                model->removeJob(row);
                model->fireTableStatusChanged();
            }
        }
        if (i_mdtrRoot)
            i_mdtrRoot->updateJobCount();
    });
}

// Sends the power-off that was requested with the job, then takes the row out. The removal stands
// outside the try block, so the row also goes when the power-off part fails with an exception.
void AbJobTabler::removeExecJob(JobDir& job)
{
    const int printerNo = job.getPrinterNo();
    const QString key = job.getSubDir();
    try {
        AbDirControler& store = storeOf(job.getMethod());
        if (store.isJobPowerOffSpecifing(key)) {
            QWidget* pane = i_mdtrRoot ? i_mdtrRoot->getGuidance() : nullptr;
            const QString name = _printerName(printerNo);
            if (sendPowerOff(printerNo, pane)) {
                const XmlEnv* env = XmlEnv::getInstance();
                // Shown in the message only; 0 when there is no environment or no timer value.
                const qint32 minutes = env ? env->getPrinterPowerOffTimer().value_or(0) : 0;
                MsgIssue::info(pane, msg("IJ2_JOB150_POWER_OFF", name, QString::number(minutes)));
            } else {
                MsgIssue::warning(pane, msg("EJ1_JOB151_POWER_OFF", name));
            }
            // The request is cleared whether or not the command got through, so it is not sent a
            // second time for this job. The status is read again afterwards, as it depends on this
            // flag.
            store.resetJobPowerOff(key);
            _changeJobStatus(job);
        }
    } catch (...) {
        handle();
    }
    _onGui([this, printerNo, key]() { _removeExecRow(printerNo, key); });
}

// Takes out a row and moves selection and progress view to the job that should be shown next. The
// selection is remembered by job folder, because row numbers shift with the removal.
void AbJobTabler::_removeExecRow(int printerNo, const QString& subDir)
{
    ExecListTableModel* model = i_tmdPrn_m.value(printerNo);
    if (!model)
        return;
    QTableView* table = i_tblPrn_m.value(printerNo);
    QString remembered;
    int firstSelected = -1;
    if (table && table->selectionModel()) {
        QModelIndexList rows = table->selectionModel()->selectedRows();
        // Qt does not promise an order for the selected rows, so they are sorted to find the
        // topmost one.
        std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        if (!rows.isEmpty()) {
            firstSelected = rows.first().row();
            if (const AbJobTableModel::Row job = model->getJob(firstSelected))
                remembered = job->getSubDir();
        }
    }
    const int at = model->getJobIndex(subDir);
    int next = 0;
    if (at >= 0) {
        model->removeJob(at);
        model->fireTableStatusChanged();
        // With A, B, C and B selected: removing B gives min(1, 1) = 1, so C moves up into the
        // selection. With C selected, removing C gives min(1, 2) = 1, which is B. Removing A while
        // B is selected finds B again at 0. With nothing selected the first row is taken.
        if (remembered.isNull())
            next = 0;
        else if (remembered == subDir)
            next = std::min(model->getRowCount() - 1, firstSelected);
        else
            next = model->getJobIndex(remembered);
    }
    if (i_mdtrRoot)
        i_mdtrRoot->reportExecJobCountChanged(printerNo);
    // With no rows left there is nothing to select, so the progress view is cleared. This also
    // catches the -1 that the choice above gives when the last row has gone.
    if (model->getRowCount() == 0) {
        if (i_mdtrRoot)
            i_mdtrRoot->clearProgressView(printerNo);
        return;
    }
    // Reduces a selection of several rows to the single one chosen below.
    if (table)
        table->clearSelection();
    // Also keeps out the -1 of a remembered job that is no longer in the model.
    if (next >= 0 && next < model->getRowCount()) {
        if (table)
            table->selectRow(next);
        if (i_mdtrRoot)
            i_mdtrRoot->setProgressView(printerNo, model->getJob(next)->getDate(L(JobInfo::DATE)));
    }
}

void AbJobTabler::removeJob(JobDir& job)
{
    removeListJob(job);
    removeExecJob(job);
}

void AbJobTabler::clearProgressView(int printerNo)
{
    _onGui([this, printerNo]() {
        if (i_mdtrRoot)
            i_mdtrRoot->clearProgressView(printerNo);
    });
}

// ----- tables -----

void AbJobTabler::setActiveTable(QTableView* table)
{
    i_tblActive = table;
    // Copies and printer edits work on this model, found by row number alone, so it has to be the
    // model of the table the operator is working in. It is null for no table or for a model of
    // another kind.
    i_tmdActive = table ? dynamic_cast<AbJobTableModel*>(table->model()) : nullptr;
}

AbJobTableModel* AbJobTabler::getListModel(int method) const
{
    return i_tmdList_m.value(method);
}

ExecListTableModel* AbJobTabler::getExecModel(int printerNo) const
{
    return i_tmdPrn_m.value(printerNo);
}

// Switches the one list table over to the jobs of a method. The model becomes the active one even
// when there is no table; an unknown method changes nothing.
void AbJobTabler::setListModel(int method)
{
    AbJobTableModel* model = i_tmdList_m.value(method);
    if (!model)
        return;
    i_tmdActive = model;
    if (QTableView* table = i_tblList.data()) {
        // Setting a model makes a Qt view drop its selection, so it is left alone when the right
        // one is already in place.
        if (table->model() != model) {
            table->setModel(model);
            // Editable lists and the other lists have different column sets, so the column model
            // is picked by the kind of the table model.
            AbJobTableColumnModel* columns = dynamic_cast<EditableListTableModel*>(model) ? i_tcmEditable : i_tcmVxl;
            if (columns)
                columns->initTableColumns(table);
        }
        i_tblActive = table;
    }
    model->fireTableStatusChanged();
}

// ----- groups -----

QStringList AbJobTabler::_groupKeys(AbJobTableModel& model, int row)
{
    // Collects the keys of all jobs that share the row's layout, in the order of the layout
    // document. Printer-data jobs have no layout and form a group of their own. A missing row,
    // folder or layout throws, so a change to a group never goes ahead with only part of it known.
    const AbJobTableModel::Row job = model.getJob(row);
    if (!job)
        fail(QStringLiteral("no row %1").arg(row));
    auto* editable = dynamic_cast<AbEditableDirControler*>(&storeOf(job->getMethod()));
    if (!editable)
        return {job->getSubDir()};
    const std::shared_ptr<JobDir> folder = editable->getJobDir(job->getSubDir());
    if (!folder)
        fail(QStringLiteral("no job folder %1").arg(job->getSubDir()));
    const std::shared_ptr<LayoutDir> layout = editable->getLayoutDir(folder->getLayoutDir());
    const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
    if (!doc)
        fail(QStringLiteral("no layout of %1").arg(job->getSubDir()));
    QStringList keys;
    QListIterator<PositionJob> it = doc->queryJobIterator();
    while (it.hasNext()) {
        const QString key = it.next().getSubDir();
        // A job can stand at several positions of the layout but counts once: positions A, B, A
        // give A, B.
        if (!keys.contains(key))
            keys.append(key);
    }
    // The row's own job is put in front when the document does not name it, so the result is never
    // empty.
    if (!keys.contains(job->getSubDir()))
        keys.prepend(job->getSubDir());
    return keys;
}

// Brings the list rows of all jobs in the row's layout into line with the layout document. A
// negative row, a vanished job or a store without layouts is ignored, while a layout that cannot
// be read is reported.
void AbJobTabler::updateListGroup(EditableListTableModel* model, int row)
{
    if (!model || row < 0)
        return;
    try {
        const AbJobTableModel::Row job = model->getJob(row);
        if (!job)
            return;
        auto* editable = dynamic_cast<AbEditableDirControler*>(&storeOf(job->getMethod()));
        if (!editable)
            return;
        const std::shared_ptr<JobDir> folder = editable->getJobDir(job->getSubDir());
        // Each step passes a null on to the next, so a missing folder, layout or document ends in
        // the one failure below.
        const std::shared_ptr<LayoutDir> layout = folder ? editable->getLayoutDir(folder->getLayoutDir()) : nullptr;
        const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
        if (!doc)
            fail(QStringLiteral("no layout of %1").arg(job->getSubDir()));
        QList<int> rows;
        QListIterator<PositionJob> it = doc->queryJobIterator();
        while (it.hasNext()) {
            const int at = model->getJobIndex(it.next().getSubDir());
            // Jobs of the layout that are not in the list are skipped, and a job with several
            // positions gives its row once.
            if (at >= 0 && !rows.contains(at))
                rows.append(at);
        }
        model->updateGroup(rows, *doc);
        model->fireTableStatusChanged();
    } catch (...) {
        handle();
    }
}

void AbJobTabler::updateListGroupByRow(int row)
{
    updateListGroup(dynamic_cast<EditableListTableModel*>(i_tmdActive), row);
}

// Acts only when the list of this method is the one on show, since the selection belongs to the
// shared table. Of several selected rows the topmost decides the group.
void AbJobTabler::updateListGroupByMethod(int method)
{
    auto* model = dynamic_cast<EditableListTableModel*>(i_tmdList_m.value(method));
    if (!model || !i_tblList || i_tblList->model() != model || !i_tblList->selectionModel())
        return;
    QModelIndexList rows = i_tblList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    updateListGroup(model, rows.first().row());
}

// ----- copies and printer -----

void AbJobTabler::_updateListGroupCycle(int row, int copies)
{
    auto* model = dynamic_cast<EditableListTableModel*>(i_tmdActive);
    if (!model)
        return;
    try {
        const AbJobTableModel::Row job = model->getJob(row);
        if (!job)
            return;
        // A group of one has no other rows to bring into line, so nothing is drawn again.
        const QStringList keys = _groupKeys(*model, row);
        if (keys.size() <= 1)
            return;
        QList<int> rows;
        for (const QString& key : keys) {
            const int at = model->getJobIndex(key);
            // The edited row is left out: changeCycle and updateCycle have already set it, and
            // when called from update its cell is still being edited.
            if (at >= 0 && key != job->getSubDir())
                rows.append(at);
        }
        model->updateGroupCycle(copies, rows);
        model->fireTableStatusChanged();
    } catch (...) {
        handle();
    }
}

// Sets the row itself, then the other jobs of its layout. A model that is not editable has no
// groups, so there the second step returns at once.
void AbJobTabler::changeCycle(int row, int copies)
{
    AbJobTableModel* model = i_tmdActive;
    if (!model || !model->getJob(row))
        return;
    model->setValueAt(QVariant(copies), row, model->getKeyColumn(L(JobInfo::CYCLE)));
    _updateListGroupCycle(row, copies);
}

void AbJobTabler::updateCycle(cmn::NumberSpinner* spinner, int row)
{
    if (!spinner || !spinner->getTextField())
        return;
    bool ok = false;
    // The typed text is taken, not the spinner's stored number, so an entry not yet confirmed
    // counts too. With a range of 1 to 99, " 5 " gives 5, while an empty text, "abc" and "120"
    // change nothing.
    const int copies = spinner->getTextField()->text().trimmed().toInt(&ok, 10);
    if (!ok || copies < spinner->getMinimum() || copies > spinner->getMaximum())
        return;
    AbJobTableModel* model = i_tmdActive;
    if (!model || !model->getJob(row))
        return;
    model->setValueAt(QVariant(copies), row, model->getKeyColumn(L(JobInfo::CYCLE)));
    if (dynamic_cast<EditableListTableModel*>(model))
        _updateListGroupCycle(row, copies);
}

// Tells whether the whole group of the row can move to the printer, and advises the operator when
// it cannot. Nothing is changed here; exceptions go to changePrinter.
bool AbJobTabler::_isPrinterChangeable(int row, int printerNo)
{
    AbJobTableModel* model = i_tmdActive;
    QWidget* pane = i_mdtrRoot ? i_mdtrRoot->getGuidance() : nullptr;
    const AbJobTableModel::Row job = model ? model->getJob(row) : nullptr;
    if (!job)
        return false;
    AbDirControler& store = storeOf(job->getMethod());
    const QStringList keys = _groupKeys(*model, row);
    // The printer is changed for the whole layout, so one job that is not on standby holds back
    // all of them.
    for (const QString& key : keys) {
        if (!store.isJobStandby(key)) {
            MsgIssue::advice(pane, MsgLocalizer::getInstance().getString(QStringLiteral("AJ0_JOB200_NOT_STANDBY")));
            return false;
        }
    }
    if (auto* editable = dynamic_cast<AbEditableDirControler*>(&store)) {
        const std::shared_ptr<JobDir> folder = editable->getJobDir(job->getSubDir());
        const std::shared_ptr<LayoutDir> layout = folder ? editable->getLayoutDir(folder->getLayoutDir()) : nullptr;
        const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
        // A layered group can go only to a printer whose model supports composition.
        if (doc && doc->queryGroupKind() == JobStatLiteral::IDX_GRP_LAYERED) {
            const std::shared_ptr<PrinterEnv> printer = i_ctlrModel ? i_ctlrModel->getPrinter(printerNo) : nullptr;
            const std::shared_ptr<AbPropModel> prop = printer ? printer->getPropModel() : nullptr;
            bool composition = false;
            // Caught here so that a property that cannot be read counts as not supported, and the
            // operator gets the advice instead of an error report.
            try {
                composition = prop && prop->getBoolean(L(AbPropModel::F_COMPOSITION));
            } catch (...) {
                composition = false;
            }
            if (!composition) {
                MsgIssue::advice(pane, msg("AJ1_JOB233_CHANGE_TO_UNSUPPORT", LiteralText::get("o115")));
                return false;
            }
        }
    }
    return true;
}

// Moves all jobs of the row's layout to another printer: collect and compare, ask, change the
// folders, then bring the rows up to date. False when the operator declines; a job that cannot be
// reset throws after the rollback.
bool AbJobTabler::_updateListGroupPrinter(int row, int printerNo, const QString& printerName)
{
    AbJobTableModel* model = i_tmdActive;
    QWidget* pane = i_mdtrRoot ? i_mdtrRoot->getGuidance() : nullptr;
    const AbJobTableModel::Row first = model ? model->getJob(row) : nullptr;
    if (!first || !i_ctlrModel)
        return false;
    AbDirControler& store = storeOf(first->getMethod());
    const std::shared_ptr<PrinterEnv> target = i_ctlrModel->getPrinter(printerNo);
    if (!target)
        fail(QStringLiteral("no printer %1").arg(printerNo));

    struct Move
    {
        std::shared_ptr<JobDir> job;
        int oldPrinter;
        bool reset;
    };
    // Everything is checked before anything is changed.
    QList<Move> moves;
    QStringList names;
    bool anyReset = false;
    for (const QString& key : _groupKeys(*model, row)) {
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            fail(QStringLiteral("no job folder %1").arg(key));
        const int old = job->getPrinterNo();
        const std::shared_ptr<PrinterEnv> before = i_ctlrModel->getPrinter(old);
        // The conditions can stay only if the old printer is still known and all three codes
        // agree. Two printers with equal code and sub code but different inner codes therefore
        // need a reset.
        const bool reset = !before || before->getCode() != target->getCode()
                           || before->getSubCode() != target->getSubCode()
                           || before->getInnerCode() != target->getInnerCode();
        anyReset = anyReset || reset;
        moves.append({job, old, reset});
        names.append(job->getInputFileName());
    }
    const QString list = names.join(QStringLiteral(", "));
    // One question covers the whole group, even if only one job needs the reset. Any answer but 0
    // leaves every folder untouched.
    if (anyReset) {
        const QString question = MsgIssue::concat(msg(MSG_CONFIRM_RESET, list),
                                                  MsgLocalizer::getInstance().getString(QStringLiteral("CJ0_MSC003_OK")));
        if (MsgIssue::warningYesNo(pane, question) != 0)
            return false;
    }
    QList<Move> done;
    for (const Move& m : moves) {
        // The number is set before the reset, because the conditions are fitted to the printer the
        // job has at that moment.
        m.job->setPrinterNo(printerNo);
        // Noted before the reset is tried, so that the job whose reset fails is also put back.
        done.append(m);
        if (m.reset && !store.resetJobCondition(m.job->getSubDir())) {
            // Back to the old printer, all of them, so the layout stays on one printer; a job
            // already reset is fitted to its old printer again.
            for (const Move& back : done) {
                // With jobs A, B, C that all need a reset, and B failing: A and B get their old
                // number back and are saved, A is reset once more, and C was never touched.
                back.job->setPrinterNo(back.oldPrinter);
                if (back.reset && back.job != m.job)
                    store.resetJobCondition(back.job->getSubDir());
                back.job->savePropDir();
            }
            fail(QStringLiteral("the conditions of %1 could not be reset").arg(m.job->getSubDir()));
        }
        m.job->savePropDir();
    }
    QList<int> rows;
    // Rows are looked up by job key only now; a group member without a row has been moved on disk
    // all the same and is skipped here.
    for (const Move& m : moves) {
        const int at = model->getJobIndex(m.job->getSubDir());
        if (at >= 0)
            rows.append(at);
    }
    if (auto* editable = dynamic_cast<EditableListTableModel*>(model)) {
        editable->updateGroupPrinter(printerNo, printerName, rows);
    } else {
        for (int at : rows) {
            // The row holds the printer twice, as a number and as the name in the cell, so both
            // are changed together.
            model->getJob(at)->setPrinterNo(printerNo);
            model->getJob(at)->put(L(JobInfo::PRINTER), printerName);
        }
    }
    // A reset can change a job's status and RIP data, so these cells are read again from the store
    // for every moved job.
    for (const Move& m : moves)
        _changeJobStatus(*m.job);
    if (anyReset)
        MsgIssue::advice(pane, msg("AJ1_JOB141_CHG_PRN", list));
    model->fireTableStatusChanged();
    MsgIssue::info(pane, msg("IJ1_JOB140_CHG_PRN", list));
    return true;
}

// False covers a refused change, a declined question and a failure alike; update then puts the old
// name back into the combo box.
bool AbJobTabler::changePrinter(int row, int printerNo)
{
    try {
        if (!_isPrinterChangeable(row, printerNo))
            return false;
        return _updateListGroupPrinter(row, printerNo, _printerName(printerNo));
    } catch (...) {
        handle();
        return false;
    }
}

// Takes changes from the cell editors. The editor is told apart by its object name, which is the
// column key, and the row is the one being edited in the active table; without an open edit
// nothing happens.
void AbJobTabler::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!source)
        return;
    const QString name = source->objectName();
    QTableView* table = i_tblActive.data();
    const int row = getEditingRow(table);
    if (name == QLatin1String(JobInfo::CYCLE)) {
        auto* spinner = dynamic_cast<cmn::NumberSpinner*>(source);
        if (!spinner || row < 0 || !dynamic_cast<EditableListTableModel*>(i_tmdActive))
            return;
        _updateListGroupCycle(row, spinner->getNumber().toInt());
    } else if (name == QLatin1String(JobInfo::PRINTER)) {
        auto* combo = qobject_cast<QComboBox*>(source);
        if (!combo || row < 0 || !i_ctlrModel)
            return;
        const int printerNo = i_ctlrModel->getPrinterNo(combo->currentText());
        if (changePrinter(row, printerNo))
            return;
        const QString current = i_tmdActive ? i_tmdActive->getJob(row)->getString(L(JobInfo::PRINTER)) : QString();
        auto* stoppable = dynamic_cast<cmn::StoppableComboBox*>(combo);
        // The listener is stopped while the old name is put back, so that this is not taken for
        // another choice by the operator.
        if (stoppable)
            stoppable->stopListener();
        combo->setCurrentText(current);
        if (stoppable)
            stoppable->startListener();
    }
}

QStringList AbJobTabler::getComboBoxItems(QComboBox*, const QVariant&)
{
    QStringList names;
    try {
        if (!i_ctlrModel)
            return names;
        auto* editable = dynamic_cast<EditableListTableModel*>(i_tmdActive);
        // In an editable list of a separation method only printers whose model can do separation
        // are offered; in other lists all printers are.
        const bool separation = editable && MethodLiteral::isSeparation(editable->getMethod());
        for (const std::shared_ptr<PrinterEnv>& printer : i_ctlrModel->getPrinterIterator()) {
            if (!printer)
                continue;
            if (separation) {
                const std::shared_ptr<AbPropModel> prop = printer->getPropModel();
                if (!prop || !prop->isSeparationable())
                    continue;
            }
            names.append(printer->getPrinterName());
        }
    } catch (...) {
        handle();
    }
    // After a failure this holds the names gathered up to that point.
    return names;
}

} // namespace rip
