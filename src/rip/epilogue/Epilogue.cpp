#include "rip/epilogue/Epilogue.h"

#include "cmn/logging/Level.h"
#include "cmn/lang/LONG.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/io/ZipUtil.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/AppLogger.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rip {

namespace {
const char* const KEY_EXIT = "IJ1_APP000_EXIT";
const char* const KEY_CANT_EXIT_HOT = "AJ1_APP009_CANT_EXIT_HOT";
const char* const KEY_BACKING = "IJ0_BAK000_BACKKING";
const char* const PROFILE_DB_FILE = "Profile.mdb";

// One settings archive: its path pattern ({0} the backup folder with a separator, {1} the
// settings extension), what it holds, and the package index it is written for (-1: always).
struct SettingsArchive
{
    const char* pattern;
    QString (*source)(const XmlEnv&);
    qint32 package;
};

const SettingsArchive c_archives[] = {
    {"{0}ENVs.{1}", [](const XmlEnv& e) { return e.queryEnvDir(); }, -1},
    {"{0}CONDITIONs.{1}", [](const XmlEnv& e) { return e.queryConditionTopDir(); }, 0},
    {"{0}ADJUSTs.{1}", [](const XmlEnv& e) { return e.queryAdjustRootDir(); }, -1},
    {"{0}ProfileDB.{1}", [](const XmlEnv& e) { return e.queryProfileDir_() + QString::fromLatin1(PROFILE_DB_FILE); }, -1},
    {"{0}LOGs.{1}", [](const XmlEnv& e) { return e.queryAppLogDir(); }, -1},
    {"{0}PRINTERs.{1}", [](const XmlEnv& e) { return e.queryPrinterRootDir(); }, 1},
};

QMutex c_lock;
std::unique_ptr<Epilogue> c_snglThis;

QMutex c_lockHook;
Epilogue::EndHook c_hook;

// Set by the first shut-down that runs; later requests are turned away.
std::atomic<bool> c_bRunning{false};

Epilogue::EndHook _hook()
{
    QMutexLocker guard(&c_lockHook);
    return c_hook;
}
} // namespace

Epilogue& Epilogue::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new Epilogue());
    return *c_snglThis;
}

void Epilogue::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

Epilogue::EndHook Epilogue::setEndHook(EndHook hook)
{
    QMutexLocker guard(&c_lockHook);
    EndHook old = std::move(c_hook);
    c_hook = std::move(hook);
    return old;
}

bool Epilogue::_isTerminable()
{
    if (!AppStat::getInstance().isHotFolderChanging())
        return true;
    MsgIssue::advice(MsgLocalizer::getInstance().getFormatString(
        QString::fromLatin1(KEY_CANT_EXIT_HOT), QVariant(FoundationEnv::getProductName())));
    return false;
}

void Epilogue::exit(bool normal)
{
    if (!_isTerminable())
        return;
    const bool isAbort = !normal || AppStat::getInstance().isOutOfMemory();
    if (auto hook = _hook()) {
        hook(!isAbort);
        return;
    }
    if (isAbort)
        _abort();
    else
        _exit(true);
}

void Epilogue::abort()
{
    if (!_isTerminable())
        return;
    if (auto hook = _hook()) {
        hook(false);
        return;
    }
    _abort();
}

void Epilogue::_exit(bool normal)
{
    bool expected = false;
    if (!c_bRunning.compare_exchange_strong(expected, true))
        return;
    try {
        AppStat::getInstance().setFinalizing(true);
    } catch (...) {
    }
    // An abort writes no backups.
    if (normal)
        _backupFiles();
    _dllFinalize();
    try {
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(normal ? cmn::Level::INFO : cmn::Level::WARNING,
                                        MsgLocalizer::getInstance().getFormatString(
                                            QString::fromLatin1(KEY_EXIT),
                                            QVariant(FoundationEnv::getProductName())));
    } catch (...) {
    }
    _end(normal ? 0 : 1);
}

void Epilogue::_abort()
{
    _exit(false);
}

void Epilogue::_dllFinalize()
{
    // The native bindings release themselves here once they are present.
}

bool Epilogue::_backupFiles()
{
    SimpleExceptionHandler& h = SimpleExceptionHandler::getInstance();
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (env == nullptr)
            return false;
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->log(cmn::Level::INFO,
                                        MsgLocalizer::getInstance().getString(QString::fromLatin1(KEY_BACKING)));
        if (!FileOperation::makeDirs(env->queryBackupDir(), h))
            return false;
        bool all = FileOperation::copyFile(env->queryEnvDir_() + QString::fromLatin1(XmlEnv::MY_FILE_NAME),
                                           env->queryBackupDir_() + QString::fromLatin1(XmlEnv::MY_FILE_NAME));
        const qint32 package = AppStat::getInstance().getPackage();
        for (const SettingsArchive& a : c_archives) {
            if (a.package >= 0 && a.package != package)
                continue;
            const QString path = cmn::MessageFormat::format(QString::fromLatin1(a.pattern), env->queryBackupDir_(),
                                                            QString::fromLatin1(ArchiveLiteral::EXT_ENV));
            cmn::LONG added;
            if (!ZipUtil::makeArchive(path, a.source(*env), env->queryInstallDir(), added, h))
                all = false;
        }
        return all;
    } catch (...) {
        h.handleCurrentException();
        return false;
    }
}

void Epilogue::_end(int code)
{
    std::fflush(nullptr);
    std::exit(code);
}

} // namespace rip
