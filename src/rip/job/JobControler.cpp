/*
 * Runs the table of executing job structures, each filed under a date that also fixes its place in
 * the print order. A start method has the job builder make a structure, gives it a unique key,
 * files it and lets it queue its steps. The structure stays filed until it reports through update,
 * is cancelled or fails to queue. After a report or a cancel the registered channels are woken,
 * since a print waiting for its turn may now be first. Structures are called with the table lock
 * released.
 */
#include "rip/job/JobControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/STRING.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/job/AbJobBuilder.h"
#include "rip/job/AbMethodChannel.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/IfJobListSink.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/job/ProgressViewModel.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"

#include <QFileInfo>

#include <algorithm>

namespace rip {

namespace {
// Guards c_ctrlThis; where the channel lock is needed too, as in _forgetMethodChannel, this one is
// taken first.
QMutex c_lock;
std::unique_ptr<JobControler> c_ctrlThis;
QMutex c_lockClock;
std::function<QDateTime()> c_fnClock;

QDateTime now()
{
    // Held while the clock function runs, so that function must not call setClockSource, which
    // would wait for this lock for ever.
    QMutexLocker guard(&c_lockClock);
    return c_fnClock ? c_fnClock() : QDateTime::currentDateTime();
}
} // namespace

JobControler& JobControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_ctrlThis)
        c_ctrlThis.reset(new JobControler());
    return *c_ctrlThis;
}

void JobControler::disposeInstance()
{
    std::unique_ptr<JobControler> old;
    {
        QMutexLocker guard(&c_lock);
        // Moved out under the lock and destroyed after its release, so that code reached from the
        // destructor can still take c_lock.
        old = std::move(c_ctrlThis);
    }
}

void JobControler::setClockSource(std::function<QDateTime()> clock)
{
    QMutexLocker guard(&c_lockClock);
    // An empty function brings the system time back.
    c_fnClock = std::move(clock);
}

JobControler::Key JobControler::_createJobStructKey()
{
    // Under the start lock.
    Key key = now();
    // Two starts in one millisecond, or a clock set back, would give equal or falling keys. With a
    // last key of 10:00:00.500 and a clock at 10:00:00.498, the new key is 10:00:00.501.
    if (i_dtLastKey.isValid() && key <= i_dtLastKey)
        key = i_dtLastKey.addMSecs(1);
    {
        QMutexLocker guard(&i_lockTable);
        // Steps past a key still in the table, because an insert under it would replace the
        // structure filed there.
        while (i_strcExec_m.contains(key))
            key = key.addMSecs(1);
    }
    i_dtLastKey = key;
    return key;
}

void JobControler::_enterStructure(const Structure& structure)
{
    // Held from the making of the key until the last step is queued, so structures started on
    // several threads queue their steps in key order and do not mix them.
    QMutexLocker start(&i_lockStart);
    const Key key = _createJobStructKey();
    structure->_setKey(key);
    {
        QMutexLocker guard(&i_lockTable);
        // Filed before requestMethods, because a worker may take up a step while others are still
        // being queued, and isFirstPrintJob and update look in the table.
        i_strcExec_m.insert(key, structure);
    }
    try {
        structure->requestMethods();
    } catch (...) {
        // A structure that could not be queued whole must not stay in the table for ever.
        {
            QMutexLocker guard(&i_lockTable);
            i_strcExec_m.remove(key);
        }
        // Steps queued before the failure are cancelled too; the exception then goes on to the
        // caller, whose handler reports it.
        structure->cancelMethods();
        throw;
    }
}

// The common course of the start methods: true once the structure is queued, otherwise what the
// exception handler answers. The checks rely on skip and abnormalReturn throwing, since the lines
// after them use the pointers as they are. build is called before this method returns, so the
// lambdas can capture their arguments by reference.
bool JobControler::_start(const std::function<Structure(AbJobBuilder&, const Key&)>& build)
{
    try {
        if (AppStat::getInstance().isFinalizing())
            cmn::ExceptionUtil::skip(QStringLiteral("Finalizing."));
        AbJobBuilder* builder = ClassUtil::getJobBuilderInstance();
        if (!builder)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job builder."));
        // Built with a provisional key; the structure is given its key when it is entered.
        const Structure structure = build(*builder, now());
        if (!structure)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job structure was built."));
        _enterStructure(structure);
        return true;
    } catch (...) {
        // The operator is told that the job could not be started and to look in the log.
        return SimpleExceptionHandler::getInstance().handleCurrentExceptionWithReason(LOG_NOT_STARTED);
    }
}

// For commands given a layout and a number of copies; the builder takes the key last.
#define TOVRA_START_LAYOUT(NAME, BUILD)                                                            \
    bool JobControler::NAME(const Layout& layout, int copies)                                      \
    {                                                                                              \
        return _start([&](AbJobBuilder& b, const Key& k) { return b.BUILD(layout, copies, k); }); \
    }
// For commands given one job of a layout and no copy count, as the RIP-only ones are.
#define TOVRA_START_JOB_LAYOUT(NAME, BUILD)                                                        \
    bool JobControler::NAME(const Job& job, const Layout& layout)                                  \
    {                                                                                              \
        return _start([&](AbJobBuilder& b, const Key& k) { return b.BUILD(job, layout, k); });     \
    }
// For commands given a job, its layout and a copy count, which here are the RIPnPrint ones.
#define TOVRA_START_JOB_LAYOUT_COPIES(NAME, BUILD)                                                 \
    bool JobControler::NAME(const Job& job, const Layout& layout, int copies)                      \
    {                                                                                              \
        return _start(                                                                             \
            [&](AbJobBuilder& b, const Key& k) { return b.BUILD(job, layout, copies, k); });       \
    }

// Each line pairs a start method with its builder method: startAppRipOnly(job, layout) calls
// buildAppRipOnly(job, layout, key). The Vxl print, which has no layout, and the tile commands
// that choose between two builder methods are written out below.
TOVRA_START_LAYOUT(startAnywherePrintOnly, buildAnywherePrintOnly)
TOVRA_START_LAYOUT(startAnywhereRIP_Print, buildAnywhereRIP_Print)
TOVRA_START_LAYOUT(startAppPagesPrintOnly, buildAppPagesPrintOnly)
TOVRA_START_LAYOUT(startAppPagesRIP_Print, buildAppPagesRIP_Print)
TOVRA_START_JOB_LAYOUT(startAppRipOnly, buildAppRipOnly)
TOVRA_START_LAYOUT(startColorPagesCutOnly, buildColorPagesCutOnly)
TOVRA_START_LAYOUT(startColorPagesPrintOnly, buildColorPagesPrintOnly)
TOVRA_START_LAYOUT(startColorPagesPrint_Cut, buildColorPagesPrint_Cut)
TOVRA_START_LAYOUT(startColorPagesRIP_Print, buildColorPagesRIP_Print)
TOVRA_START_LAYOUT(startColorPagesRIP_Print_Cut, buildColorPagesRIP_Print_Cut)
TOVRA_START_JOB_LAYOUT_COPIES(startColorRIPnPrint, buildColorRIPnPrint)
TOVRA_START_JOB_LAYOUT_COPIES(startColorRIPnPrint_Cut, buildColorRIPnPrint_Cut)
TOVRA_START_JOB_LAYOUT(startColorRipOnly, buildColorRipOnly)
TOVRA_START_LAYOUT(startJobLayerPrintOnly, buildJobLayerPrintOnly)
TOVRA_START_LAYOUT(startJobLayerRIP_Print, buildJobLayerRIP_Print)
TOVRA_START_LAYOUT(startPageLayerPrintOnly, buildPageLayerPrintOnly)
TOVRA_START_LAYOUT(startPanelPrintOnly, buildPanelPrintOnly)
TOVRA_START_LAYOUT(startPanelRIP_Print, buildPanelRIP_Print)
TOVRA_START_JOB_LAYOUT(startPanelRipOnly, buildPanelRipOnly)
TOVRA_START_LAYOUT(startRipPagesPrintOnly, buildRipPagesPrintOnly)
TOVRA_START_LAYOUT(startRipPagesRIP_Print, buildRipPagesRIP_Print)
TOVRA_START_JOB_LAYOUT(startRipRipOnly, buildRipRipOnly)
TOVRA_START_LAYOUT(startSpecialGenerateRIP_Print, buildSpecialGenerateRIP_Print)
TOVRA_START_JOB_LAYOUT_COPIES(startSpecialGenerateRIPnPrint, buildSpecialGenerateRIPnPrint)
TOVRA_START_JOB_LAYOUT(startSpecialGenerateRipOnly, buildSpecialGenerateRipOnly)
TOVRA_START_LAYOUT(startSpecialLayerPrintOnly, buildSpeciaLayerPrintOnly)
TOVRA_START_JOB_LAYOUT(startTileRipOnly, buildTileRipOnly)
TOVRA_START_LAYOUT(startWhiteGenerateRIP_Print, buildWhiteGenerateRIP_Print)
TOVRA_START_JOB_LAYOUT_COPIES(startWhiteGenerateRIPnPrint, buildWhiteGenerateRIPnPrint)
TOVRA_START_JOB_LAYOUT(startWhiteGenerateRipOnly, buildWhiteGenerateRipOnly)

#undef TOVRA_START_LAYOUT
#undef TOVRA_START_JOB_LAYOUT
#undef TOVRA_START_JOB_LAYOUT_COPIES

bool JobControler::startVxlPrint(const Job& job, int copies)
{
    return _start([&](AbJobBuilder& b, const Key& k) { return b.buildVxlPrint(job, copies, k); });
}

// The tile print commands print in free locations when the tiled job says so.
static bool isFreeTileLocation(const std::shared_ptr<LocationTiles>& tiles)
{
    // A missing tile location, job, edit parameter set or setting counts as not free, which leads
    // to the plain tile print.
    const std::shared_ptr<JobDir> job = tiles ? tiles->getJobDir() : nullptr;
    const std::shared_ptr<XmlEdit> edit = job ? job->getEditParam() : nullptr;
    return edit && edit->getTileFreeLocation().value_or(false);
}

// The tile locations are made once and serve both the choice and the builder. This happens inside
// the function given to _start, so an exception is handled like a failed build. A null layout
// gives null tiles and goes to buildTilePrintOnly.
bool JobControler::startTilePrintOnly(const Layout& layout, int copies)
{
    return _start([&](AbJobBuilder& b, const Key& k) {
        const std::shared_ptr<LocationTiles> tiles = layout ? layout->createLocationTiles() : nullptr;
        return isFreeTileLocation(tiles) ? b.buildTileAnywherePrintOnly(layout, copies, k, tiles)
                                         : b.buildTilePrintOnly(layout, copies, k, tiles);
    });
}

// Chooses as startTilePrintOnly does, between the two builds that also RIP the tiles.
bool JobControler::startTileRIP_Print(const Layout& layout, int copies)
{
    return _start([&](AbJobBuilder& b, const Key& k) {
        const std::shared_ptr<LocationTiles> tiles = layout ? layout->createLocationTiles() : nullptr;
        return isFreeTileLocation(tiles) ? b.buildTileAnywhereRIP_Print(layout, copies, k, tiles)
                                         : b.buildTileRIP_Print(layout, copies, k, tiles);
    });
}

// Takes a file in by one of two ways, depending on the store. An editable store makes the job from
// a print condition, and a spool structure is queued for it. With another store no structure is
// queued: the job goes straight into the job list and the finish message is shown at once.
bool JobControler::startSpool(int printerNo, const QString& path, int method, const QString& condition,
                              bool forceCopy)
{
    try {
        AbDirControler* store = &_spoolStore(method);
        AbConditionControler* conditions = ClassUtil::getConditionControlerInstance(printerNo, method);
        // Asked before createJob, so that no job is made when the list is full.
        if (!store->checkJobCount()) {
            JobSinks::showWarning(QString::fromLatin1(JobMessages::MAX_OVER));
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("The job list is full."));
        }
        const QString fileName = QFileInfo(path).fileName();
        cmn::STRING key;
        if (auto* editable = dynamic_cast<AbEditableDirControler*>(store)) {
            // A missing condition controller is treated like a missing condition.
            const std::shared_ptr<PropCondition> properties = conditions ? conditions->getProperty(condition) : nullptr;
            if (!properties) {
                // A hot folder bound to a condition removed meanwhile: the file stays where it is.
                JobSinks::showWarning(QString::fromLatin1(JobMessages::SPL_ERR), {fileName});
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No print condition [%1].").arg(condition));
            }
            if (!editable->createJob(printerNo, path, key, *properties, forceCopy))
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job was made of [%1].").arg(path));
            // The job is fetched by the key that createJob filled in; a null job is caught in
            // _enterSpool.
            _enterSpool(printerNo, store->getJobDir(key.getString()), key.getString());
        } else {
            if (!store->createJob(printerNo, path, key, forceCopy))
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job was made of [%1].").arg(path));
            const std::shared_ptr<JobDir> job = store->getJobDir(key.getString());
            if (!job)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job [%1].").arg(key.getString()));
            JobSinks::getJobListSink()->addJob(*job);
            JobSinks::showQuietInfo(QString::fromLatin1(JobMessages::SPL_FINISH), {fileName});
        }
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// Answers an existing store or throws, so callers need no null check but must call it inside their
// try block.
AbDirControler& JobControler::_spoolStore(int method)
{
    if (AppStat::getInstance().isFinalizing())
        cmn::ExceptionUtil::normalReturn(QStringLiteral("Finalizing."));
    AbDirControler* store = ClassUtil::getDirControlerInstance(method);
    if (!store)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job store of method %1.").arg(method));
    return *store;
}

// Shared by the first spool and the respool. The job is checked here, so callers can pass on what
// getJobDir gave them. The key only serves the message; the structure gets its own in
// _enterStructure.
void JobControler::_enterSpool(int printerNo, const std::shared_ptr<JobDir>& job, const QString& key)
{
    if (!job)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No job [%1].").arg(key));
    AbJobBuilder* builder = ClassUtil::getJobBuilderInstance();
    const Structure structure = builder ? builder->buildSpool(printerNo, job, now()) : nullptr;
    if (!structure)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No spool structure was built."));
    _enterStructure(structure);
}

bool JobControler::respoolJob(int method, const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _spoolStore(method).getJobDir(key);
        // The work folder is cleared before the structure is entered, as a worker may take up the
        // first step as soon as it is queued.
        if (job)
            FileOperation::removeFiles(job->getWrkDir(), SimpleExceptionHandler::getInstance());
        // For a null job the 0 is not used as a printer number, because _enterSpool throws first.
        _enterSpool(job ? job->getPrinterNo() : 0, job, key);
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// Lets the store settle one unfinished job and puts together the operator's message without
// showing it. For Dropped and Failed the message key stays null, which tells the caller to show
// nothing.
JobControler::Resumed JobControler::resumeUnfinishedJob(AbDirControler& store, const QString& key, bool keep)
{
    QString name;
    // The name is read before the store acts, since the job may be moved or gone afterwards. If it
    // cannot be read, the key stands in for it and the resuming goes on.
    try {
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (job && job->isExistDirProperty())
            name = job->getFileName();
    } catch (...) {
        name.clear();
    }
    if (name.isEmpty())
        name = key;
    QString where;
    Resumed out;
    out.result = store.resumeUnfinishedJob(key, keep, where);
    switch (out.result) {
    case AbDirControler::Resume::Respool:
        out.key = QString::fromLatin1(JobMessages::RESPOOL);
        out.args = {name};
        break;
    case AbDirControler::Resume::Returned:
        out.key = QString::fromLatin1(JobMessages::RETURNED);
        out.args = {name, where};
        break;
    case AbDirControler::Resume::Kept:
        out.key = QString::fromLatin1(JobMessages::KEPT_BAD);
        out.args = {name, where};
        out.warning = true;
        break;
    case AbDirControler::Resume::Dropped:
    case AbDirControler::Resume::Failed:
        break;
    }
    return out;
}

// Works in two passes: the store settles its incomplete jobs, then those to be spooled again are
// queued. An exception ends the first pass, but the jobs collected until then are still queued.
// The result holds only the keys for which respoolJob answered true.
QStringList JobControler::resumeUnfinishedJobs(int method)
{
    QStringList respool;
    AbDirControler* store = ClassUtil::getDirControlerInstance(method);
    if (!store)
        return respool;
    try {
        store->listupDirs();
        QStringList keys = store->getJobKeySet();
        // Text order, which also becomes the order of queueing: job10 comes before job9.
        std::sort(keys.begin(), keys.end());
        for (const QString& key : std::as_const(keys)) {
            if (store->isCompleteDir(key))
                continue;
            const Resumed r = resumeUnfinishedJob(*store, key, true);
            if (r.result == AbDirControler::Resume::Respool)
                respool.append(key);
            if (!r.key.isNull())
                r.warning ? JobSinks::showWarning(r.key, r.args) : JobSinks::showQuietInfo(r.key, r.args);
        }
        // The directories are disposed of before the second pass, where respoolJob asks the store
        // for each job again.
        store->disposeDirs();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    QStringList queued;
    for (const QString& key : std::as_const(respool)) {
        if (respoolJob(method, key))
            queued.append(key);
    }
    return queued;
}

bool JobControler::startTileRIPnPrint(const Job& job, const Layout& layout, int copies)
{
    return _start([&](AbJobBuilder& b, const Key& k) {
        const XmlEnv* env = XmlEnv::getInstance();
        // The optimised build needs both settings present and true; an unset one, or no
        // environment at all, leads to the plain build.
        const bool optimize = env && env->getRipPrintCreateCmyk().value_or(false)
            && env->getRipPrintCreateBinary().value_or(false);
        return optimize ? b.buildTileRIPnPrintOptimize(job, layout, copies, k)
                        : b.buildTileRIPnPrint(job, layout, copies, k);
    });
}

void JobControler::cancelJob(const Key& key)
{
    try {
        Structure structure;
        {
            QMutexLocker guard(&i_lockTable);
            // Finds and removes the entry in one step, so of a cancel and an update at the same
            // time only one gets it; an unknown key gives null. The local pointer keeps the
            // structure alive while it is cancelled outside the lock.
            structure = i_strcExec_m.take(key);
        }
        if (!structure)
            cmn::ExceptionUtil::skip(QStringLiteral("No structure of that key."));
        structure->cancelMethods();
        _wakeChannels();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void JobControler::cancelAllJobs()
{
    try {
        // A copy of the entries, so that the table is not locked during the cancelling. A
        // structure entered after this copy is not cancelled here.
        QList<QPair<Key, Structure>> entries;
        {
            QMutexLocker guard(&i_lockTable);
            for (auto it = i_strcExec_m.cbegin(); it != i_strcExec_m.cend(); ++it)
                entries.append({it.key(), it.value()});
        }
        // Newest first: with prints A, B and C in key order, C and B have left the table before A
        // does, so the end of A does not give B the turn.
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            {
                QMutexLocker guard(&i_lockTable);
                const auto found = i_strcExec_m.constFind(it->first);
                // Erased only if the key still leads to the same structure, which may have left
                // through update meanwhile; its methods are cancelled either way.
                if (found != i_strcExec_m.constEnd() && found.value() == it->second)
                    i_strcExec_m.erase(found);
            }
            it->second->cancelMethods();
        }
        _wakeChannels();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

qint32 JobControler::getExecutingJobCount() const
{
    QMutexLocker guard(&i_lockTable);
    return static_cast<qint32>(i_strcExec_m.size());
}

QList<JobControler::Key> JobControler::getExecutingKeys() const
{
    QMutexLocker guard(&i_lockTable);
    return i_strcExec_m.keys();
}

std::shared_ptr<ProgressViewModel> JobControler::getProgressView(const Key& key)
{
    try {
        Structure structure;
        {
            QMutexLocker guard(&i_lockTable);
            structure = i_strcExec_m.value(key);
        }
        // An unknown key, such as that of a job that has just ended, goes to the handler and is
        // answered with null, so callers must check the result.
        if (!structure)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No structure of that key."));
        return structure->getProgressPanel();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

// Whether no older print structure stands before the key, on the given printer or, with 0, on all
// of them. The walk relies on the table giving its structures in rising key order. Say it holds a
// print of 10:00, a RIP-only job of 10:01 and the print of 10:02 that is asked about: the print of
// 10:00 makes the answer false. Once that has left, the RIP-only job is passed over, the walk
// reaches 10:02 and the answer is true.
bool JobControler::isFirstPrintJob(const Key& key, int printerNo)
{
    try {
        // A snapshot: the structures are asked after the table lock is released.
        QList<Structure> structures;
        {
            QMutexLocker guard(&i_lockTable);
            structures = i_strcExec_m.values();
        }
        for (const Structure& structure : structures) {
            if (printerNo > 0 && structure->getPrinterNo() != printerNo)
                continue;
            // The key itself or a newer one is reached, so the older structures have been looked
            // at; a key no longer in the table can end here too.
            if (!(structure->getKey() < key))
                return true;
            if (structure->isPrintJobStructure())
                return false;
        }
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        // After a failure the caller is told to go ahead, so a print is not held back by an answer
        // that could not be worked out.
        return true;
    }
}

bool JobControler::isFirstPrintJob(const Key& key)
{
    return isFirstPrintJob(key, 0);
}

void JobControler::addMethodChannel(AbMethodChannel* channel)
{
    QMutexLocker guard(&i_lockChannel);
    // The set holds plain pointers and does not own the channels, so a channel must be taken out
    // through _forgetMethodChannel before it is gone.
    i_cnlMthd_s.insert(channel);
}

void JobControler::_forgetMethodChannel(AbMethodChannel* channel)
{
    // The instance is used directly: getInstance would wait for this same lock, and a channel that
    // outlives the controller must not bring a new one into being.
    QMutexLocker guard(&c_lock);
    if (!c_ctrlThis)
        return;
    QMutexLocker channels(&c_ctrlThis->i_lockChannel);
    c_ctrlThis->i_cnlMthd_s.remove(channel);
}

void JobControler::_wakeChannels()
{
    // Under the channel lock: a channel that is being destroyed waits in _forgetMethodChannel
    // until the wake is done.
    QMutexLocker guard(&i_lockChannel);
    // wake must not add or remove a channel, since the set is being walked.
    for (AbMethodChannel* channel : std::as_const(i_cnlMthd_s))
        channel->wake();
}

qsizetype JobControler::getMethodChannelCount() const
{
    QMutexLocker guard(&i_lockChannel);
    return i_cnlMthd_s.size();
}

void JobControler::update(AbJobStructure& structure)
{
    try {
        const Key key = structure.getKey();
        bool left = false;
        {
            QMutexLocker guard(&i_lockTable);
            const auto found = i_strcExec_m.constFind(key);
            // The pointer is compared as well as the key. If a cancel has already taken the entry,
            // left stays false and the channels are not woken a second time.
            left = found != i_strcExec_m.constEnd() && found.value().get() == &structure;
            if (left)
                i_strcExec_m.erase(found);
        }
        // The next print of a printer may now have its turn.
        if (left)
            _wakeChannels();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
