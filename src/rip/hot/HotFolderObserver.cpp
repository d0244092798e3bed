#include "rip/hot/HotFolderObserver.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/IfFilenameFilter.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/hot/HotMessageQueue.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/stat/MemStatControler.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QMutex& stepLock()
{
    static QMutex lock;
    return lock;
}

HotFolderObserver::SpoolStep& spoolStep()
{
    static HotFolderObserver::SpoolStep step;
    return step;
}

HotFolderObserver::SpoolStep& jobSpool()
{
    static HotFolderObserver::SpoolStep step;
    return step;
}

std::atomic<qint32> c_nFirstMoveDelay{HotFolderObserver::TM_FIRST_MOVE_DELAY};
std::atomic<qint64> c_nSettle{HotFolderObserver::TM_SETTLE_DEFAULT};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool spool(qint32 printerNo, const QString& path, qint32 method, const QString& condition, bool forceCopy)
{
    HotFolderObserver::SpoolStep step;
    {
        QMutexLocker guard(&stepLock());
        step = spoolStep() ? spoolStep() : jobSpool();
    }
    // Without the job road nothing is taken: the file stays where it is.
    return step && step(printerNo, path, method, condition, forceCopy);
}

// The compiled ignore patterns of the environment document. The set is compiled again only
// when it changes; a pattern that is not a regular expression is reported once and skipped.
struct IgnorePattern
{
    QString text;
    QRegularExpression expression;
};

class IgnorePatterns
{
public:
    static IgnorePatterns& instance()
    {
        static IgnorePatterns* p = new IgnorePatterns();
        return *p;
    }

    QList<IgnorePattern> current()
    {
        const XmlEnv* env = XmlEnv::getInstance();
        const std::shared_ptr<XmlEnv::WordSet> set = env ? env->getIgnoreHotDetectionWords() : nullptr;
        const XmlEnv::WordSet words = set ? *set : XmlEnv::WordSet();
        QMutexLocker guard(&i_lock);
        if (i_bCompiled && words == i_setWords)
            return i_ptn_l;
        i_ptn_l.clear();
        for (const QString& w : words) {
            QRegularExpression e(w);
            if (e.isValid()) {
                i_ptn_l.append(IgnorePattern{w, e});
            } else if (!i_setReported.contains(w)) {
                i_setReported.insert(w);
                const QString text = MsgLocalizer::getInstance().getFormatString(L(HotFolderObserver::MSG_BAD_PATTERN), w);
                if (!HotMessageQueue::post(MsgKind::Warning, text)) {
                    if (const auto log = AppLogger::getLogger())
                        log->log(cmn::Level::WARNING, text);
                }
            }
        }
        i_setWords = words;
        i_bCompiled = true;
        return i_ptn_l;
    }

private:
    QMutex i_lock;
    XmlEnv::WordSet i_setWords;
    bool i_bCompiled = false;
    QList<IgnorePattern> i_ptn_l;
    QSet<QString> i_setReported;
};

// The path of a file of the folder: made for every entry of every pass.
QString pathIn(const QString& hotDir, const QString& name)
{
    return hotDir + QLatin1StringView(AbTextProperty::FILE_SEPARATOR) + name;
}

void logInfo(const char* pattern, const QString& condition, const QString& name)
{
    if (const auto log = AppLogger::getLogger())
        log->log(cmn::Level::INFO, cmn::MessageFormat::format(L(pattern), condition, name));
}

QString message(const char* key)
{
    return MsgLocalizer::getInstance().getString(L(key));
}

QString message(const char* key, const QVariant& a)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), a);
}

std::shared_ptr<PropHotFolder> settingsOf(qint32 hotNo)
{
    AbHotControler* ctlr = ClassUtil::getHotControlerInstance();
    return ctlr ? ctlr->getProperty(hotNo) : nullptr;
}

enum class EntryKind { Missing, File, Folder, Other };

// The entry itself, not what a link points to.
EntryKind kindOf(const QString& path, struct stat& st)
{
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

// Every name of a listing.
class EveryName final : public cmn::IfFilenameFilter
{
public:
    bool accept(const QString&, const QString&) const override { return true; }
};

} // namespace

void HotFolderObserver::setSpoolStep(SpoolStep step)
{
    QMutexLocker guard(&stepLock());
    spoolStep() = std::move(step);
}

void HotFolderObserver::setJobSpool(SpoolStep step)
{
    QMutexLocker guard(&stepLock());
    jobSpool() = std::move(step);
}

void HotFolderObserver::setFirstMoveDelay(qint32 msec)
{
    c_nFirstMoveDelay = msec > 0 ? msec : TM_FIRST_MOVE_DELAY;
}

qint32 HotFolderObserver::getFirstMoveDelay()
{
    return c_nFirstMoveDelay;
}

void HotFolderObserver::setSettleInterval(qint64 msec)
{
    c_nSettle = msec >= 0 ? msec : TM_SETTLE_DEFAULT;
}

qint64 HotFolderObserver::getSettleInterval()
{
    return c_nSettle;
}

qint64 HotFolderObserver::_settleOf(const PropHotFolder& prop, const QString& hotDir)
{
    qint64 settle = c_nSettle;
    if (prop.containsKey(L(PropHotFolder::SETTLE_TIME))) {
        bool ok = false;
        const qint64 v = prop.getString(L(PropHotFolder::SETTLE_TIME)).trimmed().toLongLong(&ok);
        if (ok && v >= 0)
            settle = v;
    }
    // Writers on other machines hold no file open here: only an unchanged file tells.
    if (settle < TM_SETTLE_DEFAULT && FileOperation::isNetworkFolder(hotDir))
        settle = TM_SETTLE_DEFAULT;
    return settle;
}

qint64 HotFolderObserver::_heldRecheckOf(qint64 settle)
{
    return std::max<qint64>(settle / 2, TM_HELD_RECHECK_MIN);
}

bool HotFolderObserver::_isSettled(const QString& path, const FileId& id, qint64 settle)
{
    const qint64 now = steadyMs();
    auto it = i_seenPath_m.find(path);
    if (it == i_seenPath_m.end())
        it = i_seenPath_m.insert(path, Sighting{id, now});
    else if (!(it->id == id))
        *it = Sighting{id, now};
    const qint64 left = it->since + settle - now;
    if (left <= 0)
        return true;
    _scheduleRecheck(left);
    return false;
}

HotFolderObserver::HotFolderObserver(qint32 printerNo, qint32 hotNo) : i_nmPrn(printerNo), i_nmPort(hotNo) {}

HotFolderObserver::~HotFolderObserver() = default;

void HotFolderObserver::inspectFolder()
{
    _inspectFolder();
}

void HotFolderObserver::update()
{
    _inspectFolder();
}

void HotFolderObserver::notifyStart()
{
    try {
        {
            QMutexLocker guard(&i_lock);
            i_bWatching = true;
        }
        if (const auto prop = settingsOf(i_nmPort))
            HotMessageQueue::post(MsgKind::QuietInfo, message(MSG_START, prop->getString(L(PropHotFolder::CONDITION))));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // The watch is in place: what is in the folder already is taken now, and whatever
    // arrives meanwhile is reported as a change afterwards.
    _inspectFolder();
}

void HotFolderObserver::notifyStop(bool)
{
    QMutexLocker guard(&i_lock);
    if (i_bEnded)
        return;
    try {
        if (const auto prop = settingsOf(i_nmPort))
            HotMessageQueue::post(MsgKind::QuietInfo, message(MSG_STOP, prop->getString(L(PropHotFolder::CONDITION))));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    _cleanup();
    i_bEnded = true;
    i_bWatching = false;
}

bool HotFolderObserver::queryStop()
{
    return i_bStop;
}

void HotFolderObserver::setStop()
{
    // Seen at once by a running pass, which then ends before its next file.
    i_bStop = true;
    QMutexLocker guard(&i_lock);
    i_errPath_l.clear();
}

bool HotFolderObserver::_isStopping() const
{
    return i_bStop || AppStat::getInstance().isFinalizing();
}

bool HotFolderObserver::_waitFirstMove() const
{
    QDeadlineTimer deadline(c_nFirstMoveDelay.load());
    while (!deadline.hasExpired()) {
        if (_isStopping())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, HOT_CHECK_INTVL)));
    }
    return !_isStopping();
}

void HotFolderObserver::waitStop()
{
    while (_isWatching())
        QThread::msleep(HOT_CHECK_INTVL);
}

bool HotFolderObserver::isEnded() const
{
    QMutexLocker guard(&i_lock);
    return i_bEnded;
}

QStringList HotFolderObserver::getErrorPaths() const
{
    QMutexLocker guard(&i_lock);
    return i_errPath_l;
}

HotFolderObserver::FileId HotFolderObserver::_idOf(const struct ::stat& st)
{
    return FileId{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
                  static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool HotFolderObserver::_isWatching() const
{
    QMutexLocker guard(&i_lock);
    return i_bWatching;
}

void HotFolderObserver::_addError(const QString& path)
{
    if (!i_errPath_l.contains(path))
        i_errPath_l.append(path);
}

void HotFolderObserver::_inspectFolder()
{
    AppStat& stat = AppStat::getInstance();
    if (stat.isFinalizing() || stat.isJobRestoring() || stat.isOutOfMemory())
        return;
    {
        QMutexLocker guard(&i_lock);
        try {
            _pass();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
    try {
        MemStatControler::getInstance().invokeGc();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void HotFolderObserver::_pass()
{
    if (_isStopping() || i_bEnded)
        return;
    const bool noSpace = DiskStatControler::getInstance()._isNoMoreWorkSpace();
    const QList<IgnorePattern> patterns = IgnorePatterns::instance().current();
    const std::shared_ptr<PropHotFolder> prop = settingsOf(i_nmPort);
    if (!prop)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No settings of hot folder %1.").arg(i_nmPort));
    const QString hotDir = prop->getString(L(PropHotFolder::HOT_DIR));
    const QString condition = prop->getString(L(PropHotFolder::CONDITION));
    const qint32 method = prop->getInteger(L(PropHotFolder::METHOD));

    // One listing and one look at each entry serve the Mac check and the sightings: the names
    // alone, since the look at each entry tells the folders apart.
    const std::optional<QStringList> names
        = FileOperation::getFilteredList(hotDir, EveryName(), SimpleExceptionHandler::getInstance());
    QList<Listed> listed;
    listed.reserve(names ? names->size() : 0);
    for (const QString& name : names.value_or(QStringList())) {
        Listed entry{name, pathIn(hotDir, name)};
        const EntryKind kind = kindOf(entry.path, entry.st);
        // A link to a folder is passed over as a folder is.
        if (kind == EntryKind::Folder || (kind == EntryKind::Other && S_ISLNK(entry.st.st_mode) && QFileInfo(entry.path).isDir()))
            continue;
        entry.file = kind == EntryKind::File;
        listed.append(std::move(entry));
    }
    qint64 wait = 0;
    if (_isOsxCoping(listed, wait)) {
        _scheduleRecheck(wait);
        return;
    }
    const qint64 settle = _settleOf(*prop, hotDir);
    // Every file is seen before the wait of the first one, so that the wait counts toward the
    // settle interval of all of them.
    QMap<QString, Sighting> seen;
    for (const Listed& entry : std::as_const(listed)) {
        if (!entry.file || entry.st.st_size <= 0 || i_takenPath_m.value(entry.path) == _idOf(entry.st))
            continue;
        const auto was = i_seenPath_m.constFind(entry.path);
        seen.insert(entry.path, was != i_seenPath_m.cend() && was->id == _idOf(entry.st)
                                    ? *was : Sighting{_idOf(entry.st), steadyMs()});
    }
    i_seenPath_m = seen;
    // Which files some process holds open, looked up for all of them at once, after the wait.
    std::optional<QSet<QString>> open;
    auto isOpen = [&](const QString& name) {
        if (!open)
            open = FileOperation::getUnmovableNames(hotDir);
        // When it cannot be told, the file is asked for alone.
        return open ? open->contains(name) : !FileOperation::isMovable(pathIn(hotDir, name));
    };
    // The files of this pass to hand on, as they were when found settled.
    struct Detected
    {
        const Listed* entry;
        FileId id;
    };
    QList<Detected> detected;
    detected.reserve(listed.size());
    qint32 count = 0;
    bool waited = false;
    bool askedAlone = false;
    for (const Listed& entry : std::as_const(listed)) {
        if (_isStopping())
            break;
        const QString& name = entry.name;
        const QString& path = entry.path;
        struct stat st {};
        const EntryKind kind = kindOf(path, st);
        if (kind == EntryKind::Folder || kind == EntryKind::Missing)
            continue;
        if (i_errPath_l.contains(path))
            continue;
        if (kind == EntryKind::Other) {
            // A link could make the job read a file from anywhere; a device or pipe
            // is no print file.
            HotMessageQueue::post(MsgKind::Warning, message(MSG_NOT_FILE, name));
            _addError(path);
            continue;
        }
        FileId id = _idOf(st);
        if (i_takenPath_m.value(path) == id)
            continue;
        if (noSpace) {
            const XmlEnv* env = XmlEnv::getInstance();
            const QString space = MsgLocalizer::getInstance().getFormatString(
                L(MSG_NO_SPACE), env ? env->getJobDrive() : QString(), env ? env->queryDiskKeepGb() : 0);
            HotMessageQueue::post(MsgKind::Warning,
                                  cmn::MessageFormat::format(L(PTN_CONNECT), space, message(MSG_EXPAND_SPACE)));
            HotMessageQueue::post(MsgKind::Warning, message(MSG_IGNORE, name));
            continue;
        }
        bool ignored = false;
        for (const IgnorePattern& p : patterns) {
            if (p.expression.match(name).hasMatch()) {
                HotMessageQueue::post(MsgKind::Advice,
                                      cmn::MessageFormat::format(L(PTN_IGNORED), message(MSG_IGNORE, name), p.text));
                _addError(path);
                i_seenPath_m.remove(path);
                ignored = true;
                break;
            }
        }
        if (ignored)
            continue;
        if (st.st_size <= 0)
            continue;
        // A file held open is looked at again soon, whatever happens in the folder: its writer
        // may reach it through a link from elsewhere, whose writes and close no watch of this
        // folder sees. The first file is asked for alone before the wait: who holds what in the
        // whole folder is looked up after it, once for the rest of the pass.
        const bool alone = count == 0 && !waited && !askedAlone;
        askedAlone = askedAlone || alone;
        if (alone ? !FileOperation::isMovable(path) : isOpen(name)) {
            _scheduleRecheck(_heldRecheckOf(settle));
            if (count > 0)
                break;
            continue;
        }
        if (count == 0 && !waited) {
            // A stop or the program's end during the wait leaves the file where it is.
            if (!_waitFirstMove())
                break;
            waited = true;
            if (kindOf(path, st) != EntryKind::File)
                continue;
            id = _idOf(st);
            // Who holds what is looked up after the wait (again, where a file before this one was
            // held), once for the rest of the pass.
            open.reset();
            if (isOpen(name)) {
                _scheduleRecheck(_heldRecheckOf(settle));
                continue;
            }
        }
        // A writer that closes the file between its writes holds nothing open: the file is
        // taken once it has stopped changing.
        if (!_isSettled(path, id, settle))
            continue;
        if (kindOf(path, st) != EntryKind::File)
            continue;
        i_seenPath_m.remove(path);
        logInfo(LOG_DETECTED, condition, name);
        detected.append({&entry, id});
        ++count;
    }
    // The files found are handed on after the look at all of them: each spool step makes a job,
    // and the looks between two of them would each begin with cold caches.
    for (const Detected& d : std::as_const(detected)) {
        if (_isStopping())
            break;
        const QString& path = d.entry->path;
        struct stat st {};
        // The files handed on before it took their time: one that went meanwhile is passed over,
        // one that changed is looked at again once it has settled.
        const EntryKind kind = kindOf(path, st);
        if (kind == EntryKind::Missing)
            continue;
        if (kind != EntryKind::File || _idOf(st) != d.id) {
            _scheduleRecheck(settle);
            continue;
        }
        if (spool(i_nmPrn, path, method, condition, false)) {
            // At the program's end the job controller accepts a file without taking it.
            const bool left = AppStat::getInstance().isFinalizing() && kindOf(path, st) == EntryKind::File
                && _idOf(st) == d.id;
            if (!left)
                i_takenPath_m.insert(path, d.id);
        } else {
            HotMessageQueue::post(MsgKind::Warning, message(MSG_IGNORE, d.entry->name));
            _addError(path);
        }
    }
}

bool HotFolderObserver::_isOsxCoping(const QList<Listed>& listed, qint64& wait)
{
    const QDateTime now = QDateTime::currentDateTime();
    bool coping = false;
    wait = 0;
    for (const Listed& entry : listed) {
        if (!entry.file || entry.st.st_size != 0)
            continue;
        const qint64 msec = static_cast<qint64>(entry.st.st_mtim.tv_sec) * 1000 + entry.st.st_mtim.tv_nsec / 1000000;
        if (msec == 0)
            continue;
        const qint64 age = cmn::TimeCalc::subtractDate(QDateTime::fromMSecsSinceEpoch(msec), now);
        if (age >= 0 && age < TMOUT_OSX_COPY_WAIT) {
            coping = true;
            wait = std::max(wait, TMOUT_OSX_COPY_WAIT - age);
        }
    }
    return coping;
}

void HotFolderObserver::_scheduleRecheck(qint64 msec)
{
    const qint64 at = steadyMs() + std::max<qint64>(msec, 1);
    if (i_bRecheck) {
        qint64 was = i_nRecheckAt;
        while (at < was && !i_nRecheckAt.compare_exchange_weak(was, at)) {
        }
        return;
    }
    const std::weak_ptr<HotFolderObserver> self = weak_from_this();
    if (self.expired())
        return;
    i_bRecheck = true;
    i_nRecheckAt = at;
    std::thread([self] {
        while (true) {
            const auto obs = self.lock();
            if (!obs || obs->queryStop() || obs->isEnded()) {
                if (obs) {
                    QMutexLocker guard(&obs->i_lock);
                    obs->i_bRecheck = false;
                }
                return;
            }
            const qint64 left = obs->i_nRecheckAt - steadyMs();
            if (left <= 0)
                break;
            // Short slices, so that a stop is seen soon.
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, HOT_CHECK_INTVL)));
        }
        if (const auto obs = self.lock()) {
            {
                QMutexLocker guard(&obs->i_lock);
                obs->i_bRecheck = false;
            }
            obs->_inspectFolder();
        }
    }).detach();
}

void HotFolderObserver::_cleanup()
{
    try {
        const std::shared_ptr<PropHotFolder> prop = settingsOf(i_nmPort);
        const QString condition = prop ? prop->getString(L(PropHotFolder::CONDITION)) : QString();
        for (auto it = i_takenPath_m.cbegin(); it != i_takenPath_m.cend(); ++it) {
            struct stat st {};
            if (kindOf(it.key(), st) != EntryKind::File)
                continue;
            // Only the very file that was taken; one that came later under its name was not.
            if (_idOf(st) != it.value() || !FileOperation::isMovable(it.key()))
                continue;
            FileOperation::removePathsLater(it.key(), SimpleExceptionHandler::getInstance());
            logInfo(LOG_DELETED, condition, it.key().section(u'/', -1));
        }
        i_takenPath_m.clear();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
