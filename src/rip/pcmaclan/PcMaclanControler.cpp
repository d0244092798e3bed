#include "rip/pcmaclan/PcMaclanControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/PcMaclanLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/PropSvcAtServer.h"
#include "rip/properties/PropSvcAtSpool.h"
#include "rip/properties/XmlEnv.h"
#include "rip/service/ServiceControler.h"
#include "rip/stat/SysStat.h"

#include <QDir>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PcMaclanControler> c_snglThis;
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr int HIVE = RegistryLiteral::HKEY_LOCAL_MACHINE;

const char* const MSG_INSTALLED_PPD_COPIED = "IJ0_PCM001_PPD_COPYED";
const char* const MSG_CHANGE_SERVER = "IJ1_PCM002_CHANGE_SERVER";
const char* const MSG_CHANGE_SERVER_FAILED = "EJ1_PCM003_CHANGE_SERVER";
const char* const MSG_SHARE = "IJ1_HOT022_MAC_SHARE";
const char* const MSG_SHARE_FAILED = "EJ1_HOT020_MAC_SHARE";
const char* const MSG_UNSHARE = "IJ1_HOT023_MAC_DISSHARE";
const char* const MSG_UNSHARE_FAILED = "EJ1_HOT021_MAC_DISSHARE";
const char* const MSG_PPD_SHARE = "IJ1_PPD010_MAC_SHARE";
const char* const MSG_PPD_SHARE_FAILED = "EJ1_PPD012_MAC_SHARE";
const char* const MSG_PPD_UNSHARE = "IJ1_PPD011_MAC_DISSHARE";
const char* const MSG_PPD_UNSHARE_FAILED = "EJ1_PPD013_MAC_DISSHARE";
const char* const MSG_SPOOLER = "IJ1_DRV020_MAC_SHARE";
const char* const MSG_SPOOLER_FAILED = "EJ1_DRV022_MAC_SHARE";
const char* const MSG_UNSPOOLER = "IJ1_DRV021_MAC_DISSHARE";
const char* const MSG_UNSPOOLER_FAILED = "EJ1_DRV023_MAC_DISSHARE";
const char* const MSG_STOP_SERVICE = "IJ1_SVC000_STOP_SERVICE";
const char* const MSG_STOP_SERVICE_FAILED = "EJ1_SVC001_STOP_SERVICE";
const char* const MSG_START_SERVICE = "IJ1_SVC002_START_SERVICE";
const char* const MSG_START_SERVICE_FAILED = "EJ1_SVC003_START_SERVICE";

const char* const VALUE_TRUE = "True";
// The values of a hot folder's spooler, in the order they are written.
const char* const SPOOLER_EXTENSION = "ps";
const char* const SPOOLER_PAP_STATUS = "status: idle";
const char* const SPOOLER_PRINTER_TYPE = "LaserWriter";

QString text(const char* key, const QVariant& arg)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), arg);
}

QString text(const char* key)
{
    return MsgLocalizer::getInstance().getString(L(key));
}

QWidget* target()
{
    return ScmAccess::getInstance().getMessageComponent();
}

void logInfo(const QString& line)
{
    if (FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(cmn::Level::INFO, line);
}

RegistryAccess& registry()
{
    RegistryAccess* reg = RegistryAccess::getInstance();
    if (reg == nullptr)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the registry binding is missing"));
    return *reg;
}

// A registry write that failed ends the operation as an abnormal return.
void checked(int status, const QString& what)
{
    if (status != RegistryAccess::NATIVE_SUCCESS)
        cmn::ExceptionUtil::abnormalReturn(what);
}

// A name that becomes one registry key level: not empty and without the key separator.
bool isKeyName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('\\'));
}

bool sameIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

AbPropService& serviceOf(bool file)
{
    if (file)
        return PropSvcAtServer::getInstance();
    return PropSvcAtSpool::getInstance();
}
} // namespace

PcMaclanControler& PcMaclanControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PcMaclanControler());
    return *c_snglThis;
}

void PcMaclanControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void PcMaclanControler::setInstance(std::unique_ptr<PcMaclanControler> controler)
{
    QMutexLocker guard(&c_lock);
    c_snglThis = std::move(controler);
}

bool PcMaclanControler::isInstalled()
{
    QMutexLocker guard(&i_lock);
    if (i_bChecked)
        return i_bInstalled;
    i_bChecked = true;
    i_bInstalled = false;
    try {
        RegistryAccess* reg = RegistryAccess::getInstance();
        if (reg == nullptr || !reg->isExistKey(HIVE, L(PcMaclanLiteral::RKEY_ROOT)))
            return false;
        if (!reg->isExistEntry(HIVE, L(PcMaclanLiteral::RKEY_INSTALL), L(PcMaclanLiteral::RENT_BOOT_PATH)))
            return false;
        QString dir = reg->getSzEntry(HIVE, L(PcMaclanLiteral::RKEY_INSTALL), L(PcMaclanLiteral::RENT_BOOT_PATH));
        if (dir.isEmpty())
            return false;
        while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
            dir.chop(1);
        i_sRootDir = dir;
        i_bInstalled = true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return i_bInstalled;
}

QString PcMaclanControler::getRootDirectory()
{
    isInstalled();
    QMutexLocker guard(&i_lock);
    return i_sRootDir;
}

QString PcMaclanControler::getRootDirectory_()
{
    return getRootDirectory() + QDir::separator();
}

QString PcMaclanControler::getAtServerPath()
{
    return getRootDirectory_() + L(PcMaclanLiteral::MDL_FILE_SERVER);
}

QString PcMaclanControler::getAtSpoolPath()
{
    return getRootDirectory_() + L(PcMaclanLiteral::MDL_PRINT_SERVER);
}

void PcMaclanControler::setMessageComponent(QWidget* component)
{
    ScmAccess::getInstance().setMessageComponent(component);
    if (RegistryAccess* reg = RegistryAccess::getInstance())
        reg->setMessageComponent(component);
}

bool PcMaclanControler::copyPpd()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (env == nullptr)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document"));
        const QString name = env->getPpdFileName();
        const QString source = env->queryPpdDir_() + name;
        const QString dest = getRootDirectory_() + name;
        if (!FileOperation::isModified(source, dest))
            return true;
        const bool copied = FileOperation::copyFileRetry(source, dest);
        if (copied)
            MsgIssue::quietInfo(target(), text(MSG_INSTALLED_PPD_COPIED));
        return copied;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PcMaclanControler::setupFileServer()
{
    try {
        RegistryAccess& reg = registry();
        const QString host = SysStat::getInstance().getHostName();
        const QString name = reg.getSzEntry(HIVE, L(PcMaclanLiteral::RKEY_SERVER_NAME), QString());
        const QString rebuild = reg.getSzEntry(HIVE, L(PcMaclanLiteral::RKEY_ALWAYS_REBUILD_DATABASE), QString());
        const bool renameServer = name.isEmpty() || !sameIgnoringCase(name, host);
        const bool setRebuild = rebuild.isEmpty() || !sameIgnoringCase(rebuild, L(VALUE_TRUE));
        if (!renameServer && !setRebuild)
            return true;
        const QString display = ServiceControler::getInstance().getServiceDisplayName(serviceOf(true));
        if (!_stopServer(Server::File)) {
            MsgIssue::warning(target(), text(MSG_CHANGE_SERVER_FAILED, display));
            return false;
        }
        MsgIssue::quietInfo(target(), text(MSG_CHANGE_SERVER, display));
        bool written = true;
        try {
            if (renameServer)
                checked(reg.setSzEntry(HIVE, L(PcMaclanLiteral::RKEY_SERVER_NAME), QString(), host),
                        L(PcMaclanLiteral::RKEY_SERVER_NAME));
            checked(reg.setSzEntry(HIVE, L(PcMaclanLiteral::RKEY_ALWAYS_REBUILD_DATABASE), QString(), L(VALUE_TRUE)),
                    L(PcMaclanLiteral::RKEY_ALWAYS_REBUILD_DATABASE));
        } catch (...) {
            written = SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        _startServer(Server::File);
        return written;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PcMaclanControler::addShareFolder(PropHotFolder& settings)
{
    return _changeShare(true, settings.getString(L(PropHotFolder::HOT_SHARE)),
                        settings.getString(L(PropHotFolder::HOT_DIR)), MSG_SHARE, MSG_SHARE_FAILED);
}

bool PcMaclanControler::removeShareFolder(PropHotFolder& settings)
{
    return _changeShare(false, settings.getString(L(PropHotFolder::HOT_SHARE)),
                        settings.getString(L(PropHotFolder::HOT_DIR)), MSG_UNSHARE, MSG_UNSHARE_FAILED);
}

bool PcMaclanControler::addSharePpdFolder()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    return _changeShare(true, env->queryPpdDesc(), env->queryPpdDir(), MSG_PPD_SHARE, MSG_PPD_SHARE_FAILED);
}

bool PcMaclanControler::removeSharePpdFolder()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    return _changeShare(false, env->queryPpdDesc(), env->queryPpdDir(), MSG_PPD_UNSHARE, MSG_PPD_UNSHARE_FAILED);
}

bool PcMaclanControler::addSpooler(PropHotFolder& settings)
{
    return _changeSpooler(true, settings);
}

bool PcMaclanControler::removeSpooler(PropHotFolder& settings)
{
    return _changeSpooler(false, settings);
}

bool PcMaclanControler::_changeShare(bool add, const QString& shareName, const QString& path, const char* infoKey,
                                     const char* warnKey)
{
    try {
        if (!isKeyName(shareName))
            cmn::ExceptionUtil::abnormalReturn(shareName);
        RegistryAccess& reg = registry();
        const QString key = L(PcMaclanLiteral::RKEY_FOLDER_) + shareName;
        if (reg.isExistKey(HIVE, key) == add)
            return true;
        if (!_stopServer(Server::File))
            return false;
        MsgIssue::quietInfo(target(), text(infoKey, path));
        const int status = add ? reg.setSzEntry(HIVE, key, QString(), path) : reg.delKey(HIVE, key);
        const bool done = status == RegistryAccess::NATIVE_SUCCESS;
        if (!done)
            MsgIssue::warning(target(), text(warnKey, path));
        _startServer(Server::File);
        return done;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PcMaclanControler::_changeSpooler(bool add, PropHotFolder& settings)
{
    try {
        const QString spooler = settings.queryMaclanSpoolerName();
        if (!isKeyName(spooler))
            cmn::ExceptionUtil::abnormalReturn(spooler);
        RegistryAccess& reg = registry();
        const QString key = L(PcMaclanLiteral::RKEY_SPOOLERS32_) + spooler;
        if (reg.isExistKey(HIVE, key) == add)
            return true;
        if (!_stopServer(Server::Print))
            return false;
        MsgIssue::quietInfo(target(), text(add ? MSG_SPOOLER : MSG_UNSPOOLER, spooler));
        const bool done = add ? _writeSpooler(key, settings)
                              : reg.delKey(HIVE, key) == RegistryAccess::NATIVE_SUCCESS;
        if (!done)
            MsgIssue::warning(target(), text(add ? MSG_SPOOLER_FAILED : MSG_UNSPOOLER_FAILED, spooler));
        _startServer(Server::Print);
        return done;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PcMaclanControler::_writeSpooler(const QString& key, PropHotFolder& settings)
{
    RegistryAccess& reg = registry();
    auto sz = [&](const char* name, const QString& value) {
        return reg.setSzEntry(HIVE, key, L(name), value) == RegistryAccess::NATIVE_SUCCESS;
    };
    auto dword = [&](const char* name, int value) {
        return reg.setDwordEntry(HIVE, key, L(name), value) == RegistryAccess::NATIVE_SUCCESS;
    };
    const QString empty = QStringLiteral("");
    return dword(PcMaclanLiteral::RENT_SPOOLER_AVAIL, 1)
           && sz(PcMaclanLiteral::RENT_SPOOLER_EXTENSION, L(SPOOLER_EXTENSION))
           && sz(PcMaclanLiteral::RENT_SPOOLER_FONT_LIST, settings.queryPpdFileName())
           && sz(PcMaclanLiteral::RENT_SPOOLER_GHOSTSCRIPT_OPTIONS, empty)
           && sz(PcMaclanLiteral::RENT_SPOOLER_INIDEFNAME, empty)
           && sz(PcMaclanLiteral::RENT_SPOOLER_PAP_STATUS, L(SPOOLER_PAP_STATUS))
           && sz(PcMaclanLiteral::RENT_SPOOLER_PORT, settings.queryPortName())
           && sz(PcMaclanLiteral::RENT_SPOOLER_PRINTER_TYPE, L(SPOOLER_PRINTER_TYPE))
           && sz(PcMaclanLiteral::RENT_SPOOLER_QUEUE, settings.queryPrinterName())
           && dword(PcMaclanLiteral::RENT_SPOOLER_QUOTE, 1)
           && dword(PcMaclanLiteral::RENT_SPOOLER_SPOOLER_TYPE, 1)
           && dword(PcMaclanLiteral::RENT_SPOOLER_USING_GHOSTSCRIPT, 0);
}

bool PcMaclanControler::_stopServer(Server server)
{
    ServiceControler& services = ServiceControler::getInstance();
    AbPropService& settings = serviceOf(server == Server::File);
    const QString display = services.getServiceDisplayName(settings);
    logInfo(text(MSG_STOP_SERVICE, display));
    if (services.stopService(settings))
        return true;
    const QString failed = text(MSG_STOP_SERVICE_FAILED, display);
    if (server == Server::File)
        MsgIssue::error(target(), failed);
    else
        MsgIssue::warning(target(), failed);
    return false;
}

void PcMaclanControler::_startServer(Server server)
{
    ServiceControler& services = ServiceControler::getInstance();
    AbPropService& settings = serviceOf(server == Server::File);
    const QString display = services.getServiceDisplayName(settings);
    logInfo(text(MSG_START_SERVICE, display));
    if (services.startService(settings))
        return;
    const QString failed = text(MSG_START_SERVICE_FAILED, display);
    if (server == Server::File)
        MsgIssue::error(target(), failed);
    else
        MsgIssue::warning(target(), failed);
}

} // namespace rip
