#include "rip/prologue/Prologue.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/exception/StderrExceptionHandler.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/InternalError.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "platform/include/InstanceLock.h"
#include "platform/include/UpdateJournal.h"
#include "rip/dll/IniAccess.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/SecurityControl.h"
#include "rip/env/folder/JobFolderSelector.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/KivLiteral.h"
#include "rip/literal/ProfileLiteral.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/literal/VersionLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/pcmaclan/PcMaclanControler.h"
#include "rip/firewall/IcsControler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropSvcAtServer.h"
#include "rip/properties/PropSvcAtSpool.h"
#include "rip/properties/PropSvcICS.h"
#include "rip/properties/PropSvcPrintSpooler.h"
#include "rip/properties/PropSvcVorelaRip.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlEnv.h"
#include "rip/service/ServiceControler.h"
#include "rip/stat/AppStat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <limits>
#include <memory>

#include <unistd.h>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

std::unique_ptr<platform::InstanceLock> c_lockInstance;

const char* const LOG_SUFFIX = "log";
// A registry root key handed to the profile manager: one plain key name.
const char* const PTN_REG_KEY = "^[A-Za-z0-9][A-Za-z0-9 ._-]{0,63}$";

QString product()
{
    return FoundationEnv::getProductName();
}

QString msg(const char* key)
{
    return MsgLocalizer::getInstance().getString(L(key));
}

QString msgProduct(const char* key)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(product()));
}

QString msgWith(const char* key, const QString& arg)
{
    return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(arg));
}

bool handled()
{
    return SimpleExceptionHandler::getInstance().handleCurrentException();
}

// The registry binding with the installation's root key.
RegistryAccess& registry()
{
    RegistryAccess* reg = RegistryAccess::getInstance();
    if (reg == nullptr) {
        RegistryAccess::newInstance();
        reg = RegistryAccess::getInstance();
    }
    if (reg == nullptr)
        throw cmn::InternalError(XmlEnv::NO_INSTALL_DIR);
    reg->setRootKey(RegistryLiteral::getRootKey());
    return *reg;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

int profileManagerTimeoutMsec()
{
    qint32 seconds = Prologue::PROFILE_MANAGER_TIMEOUT_SEC;
    try {
        PropDebug& debug = PropDebug::getInstance();
        if (debug.containsKey(L(Prologue::KEY_PROFILE_MANAGER_TIMEOUT))) {
            const qint32 configured = debug.getInteger(L(Prologue::KEY_PROFILE_MANAGER_TIMEOUT));
            if (configured > 0)
                seconds = configured;
        }
    } catch (...) {
        handled();
    }
    return static_cast<int>(qMin<qint64>(qint64(seconds) * 1000, std::numeric_limits<int>::max()));
}
} // namespace

QString Prologue::_getInstallDir(RegistryAccess& reg)
{
    return reg.getSzEntry(RegistryLiteral::HKEY_LOCAL_MACHINE, RegistryLiteral::getRootKey(),
                          L(RegistryLiteral::RENT_ROOT_DIR));
}

QString Prologue::programPath(const QString& binDir_, const QString& moduleName)
{
    QString name = moduleName.toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return binDir_ + name;
}

std::optional<QStringList> Prologue::profileManagerArguments(const QString& regRootKey)
{
    QStringList args{L(ARG_HIDE)};
    if (regRootKey.isEmpty())
        return args;
    static const QRegularExpression plain(L(PTN_REG_KEY));
    if (!plain.match(regRootKey).hasMatch())
        return std::nullopt;
    args.append(L(ARG_REG_ROOT) + regRootKey);
    return args;
}

bool Prologue::isRunAsRoot()
{
    return ::geteuid() == 0;
}

void Prologue::releaseInstanceLock()
{
    c_lockInstance.reset();
}

bool Prologue::_fail(const QString& text)
{
    MsgIssue::warning(text);
    return false;
}

bool Prologue::checkDuplication()
{
    const QString root = _getInstallDir(registry());
    if (root.isEmpty())
        throw cmn::InternalError(XmlEnv::NO_INSTALL_DIR);
    // The messages of this check may come before the environment document names the
    // localisation folder.
    if (!FoundationEnv::isEnvLoaded() && qEnvironmentVariableIsEmpty("TOVRA_LOCALIZE_DIR"))
        FoundationEnv::setLocalizeDir(QDir(root).filePath(L(XmlEnv::SUB_FOLDER_LOCALIZE)));
    if (c_lockInstance && c_lockInstance->isLocked())
        return true;
    auto lock = std::make_unique<platform::InstanceLock>(root);
    switch (lock->tryLock()) {
    case platform::InstanceLock::Result::Locked:
        // Looked at under the lock: the updater holds it while it changes the installation.
        if (platform::UpdateJournal::isUnfinished(root)) {
            lock.reset();
            return _fail(MsgIssue::concat(
                MsgLocalizer::getInstance().getFormatString(L(MSG_UPDATE_UNFINISHED), QVariant(product()),
                                                            QVariant(L(platform::UpdateJournal::RECOVER_COMMAND))),
                msgProduct(MSG_EXIT)));
        }
        c_lockInstance = std::move(lock);
        return true;
    case platform::InstanceLock::Result::Busy:
        return _fail(msgProduct(MSG_ALREADY_RUNNING));
    case platform::InstanceLock::Result::Failed:
        break;
    }
    return _fail(MsgIssue::concat(msgProduct(MSG_NO_PRIVILEGE), lock->path() + QStringLiteral(": ") + lock->errorString(),
                                  msgProduct(MSG_EXIT)));
}

bool Prologue::envInit()
{
    RegistryAccess& reg = registry();
    const QString rootKey = RegistryLiteral::getRootKey();
    XmlEnv::setRegRootKey(rootKey);
    if (_getInstallDir(reg).isEmpty())
        throw cmn::InternalError(XmlEnv::NO_INSTALL_DIR);
    if (!XmlEnv::initialize(cmn::StderrExceptionHandler::getInstance()))
        return false;
    FoundationEnv::setLocalizeDir(QString());
    SecurityControl::getInstance().setRegRootKey(rootKey);
    return true;
}

void Prologue::dirInitialize()
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (env == nullptr)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document"));
        SimpleExceptionHandler& h = SimpleExceptionHandler::getInstance();
        FileOperation::removeFiles(env->queryTmpDir(), h);
        if (!env->getJobRootDirectory().isEmpty())
            FileOperation::removeFiles(env->getErrRootDir(), h);
        const QString kivTemp = env->queryBinDir_() + L(KivLiteral::DIR_KIVRIPTEMP);
        if (exists(kivTemp))
            FileOperation::removePathsLater(kivTemp, h);
        const QDir bin(env->queryBinDir());
        const QString logDir_ = env->queryAppLogDir_();
        const QStringList logs = bin.entryList({QStringLiteral("*.") + L(LOG_SUFFIX)}, QDir::Files);
        for (const QString& name : logs) {
            const QString target = logDir_ + name;
            if (exists(target))
                QFile::remove(target);
            FileOperation::moveFile(bin.filePath(name), target);
        }
    } catch (...) {
        handled();
    }
}

void Prologue::localizerInit()
{
    if (!AppStat::getInstance().isLocalizeSupport())
        return;
    MsgLocalizer::getInstance().setShowDesc(true);
    LiteralLocalizer::getInstance().setShowDesc(true);
    ToolTipLocalizer::getInstance().setShowDesc(true);
}

bool Prologue::checkPrivilege()
{
    const XmlEnv* env = XmlEnv::getInstance();
    SecurityControl& security = SecurityControl::getInstance();
    if (isRunAsRoot() && FoundationEnv::isEnvLoaded())
        AppLogger::getLogger()->log(cmn::Level::WARNING, msgProduct(MSG_RUN_AS_ROOT));
    if (security.checkAdministrator(env))
        return true;
    if (!security.checkImpersonateAccount(env))
        return _fail(MsgIssue::concat(msgProduct(MSG_NO_PRIVILEGE), msgProduct(MSG_LOGON_ADMIN), msgProduct(MSG_EXIT)));
    if (!security.checkImpersonateUser(env))
        return _fail(MsgIssue::concat(msgProduct(MSG_NO_PRIVILEGE), msgProduct(MSG_LOGON_ADMIN), msg(MSG_CHECK_POLICY),
                                      msgProduct(MSG_EXIT)));
    return true;
}

bool Prologue::checkProfileDbAccessibility()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return true;
    const QString lock = env->queryProfileDir_() + L(ProfileLiteral::FNAME_PROFILE_DB_WRK);
    if (!exists(lock))
        return true;
    // In use while a living process holds its lock.
    if (platform::InstanceLock::isHeldElsewhere(lock))
        return _fail(MsgIssue::concat(msgProduct(MSG_DB_OPENED), msgProduct(MSG_EXIT)));
    // Left behind by a program that ended: nobody holds it.
    try {
        if (!QFile::remove(lock))
            cmn::ExceptionUtil::abnormalReturn(lock);
    } catch (...) {
        IgnoreExceptionHandler::getInstance().handleCurrentException();
    }
    return true;
}

bool Prologue::checkProfileDbUpdate()
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    if (exists(env->queryProfileDir_() + L(ProfileLiteral::FNAME_PROFILE_DB_NEW)))
        MsgIssue::info(MsgIssue::concat(msg(MSG_DB_UPDATE_1), msgProduct(MSG_DB_UPDATE_2)));
    const QString failed = MsgIssue::concat(msgProduct(MSG_UPDATE_FAILED), msgProduct(MSG_EXIT));
    try {
        const std::optional<QStringList> args = profileManagerArguments(AppStat::getInstance().getRegRootKey());
        const QString program = programPath(env->queryBinDir_(), ProfileLiteral::getTintbookModuleName());
        if (!args)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the registry key is no plain key name"));
        QProcess manager;
        manager.setProgram(program);
        manager.setArguments(*args);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        manager.start();
        if (!manager.waitForStarted())
            cmn::ExceptionUtil::abnormalReturn(program + QStringLiteral(": ") + manager.errorString());
        if (manager.state() != QProcess::NotRunning) {
            // Waited for in a loop of its own, so that the program stays responsive and a hung
            // manager ends the wait.
            QEventLoop loop;
            QTimer timeout;
            timeout.setSingleShot(true);
            QObject::connect(&manager, &QProcess::finished, &loop, &QEventLoop::quit);
            QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
            timeout.start(profileManagerTimeoutMsec());
            loop.exec();
            if (manager.state() != QProcess::NotRunning) {
                manager.kill();
                manager.waitForFinished(5000);
                cmn::ExceptionUtil::abnormalReturn(program + QStringLiteral(" did not end in time"));
            }
        }
        if (manager.exitStatus() != QProcess::NormalExit || manager.exitCode() != 0)
            cmn::ExceptionUtil::abnormalReturn(program + QStringLiteral(" failed with ") + QString::number(manager.exitCode()));
        return true;
    } catch (...) {
        handled();
    }
    return _fail(failed);
}

void Prologue::dllInit()
{
    NativeBindings::registerServiceBindings();
    bool socket = false;
    try {
        socket = PropDebug::getInstance().getBoolean(L(PropDebug::ENABLE_PSVR_PORT));
    } catch (...) {
        handled();
    }
    NativeBindings::dllInit(AppStat::getInstance().getPackage() == 1, socket);
}

void Prologue::cleanupReg()
{
    // The installer's logging policy belongs to the machine's administrator: nothing is
    // changed in it.
}

void Prologue::serviceInit(QWidget*)
{
    ServiceControler& services = ServiceControler::getInstance();
    services.add(PropSvcICS::getInstance());
    services.add(PropSvcVorelaRip::getInstance());
    services.add(PropSvcAtServer::getInstance());
    services.add(PropSvcAtSpool::getInstance());
    services.add(PropSvcPrintSpooler::getInstance());
}

bool Prologue::getVersions(QWidget* pane)
{
    try {
        MsgIssue::quietInfo(pane, msg(MSG_VERSION));
        PropVersion& versions = PropVersion::getInstance();
        const bool result = versions.setAppVersion(L(VersionLiteral::getAppVersion()));
        versions.setBinVersions();
        versions.setDriverVersions();
        versions.setWindowsVersions();
        PcMaclanControler& server = PcMaclanControler::getInstance();
        if (server.isInstalled())
            versions.setPcMaclanVersions(server.getRootDirectory());
        versions.saveProperty();
        if (const XmlEnv* env = XmlEnv::getInstance()) {
            const QString copy = env->queryAppLogDir_() + PropVersion::getFileName();
            QFile::remove(copy);
            FileOperation::copyFile(versions.getPath(), copy);
        }
        return result;
    } catch (...) {
        return handled();
    }
}

void Prologue::checkJobFolderSelection(QWidget* pane)
{
    XmlEnv* env = XmlEnv::getInstance();
    if (env == nullptr || !env->getJobRootDirectory().isEmpty())
        return;
    MsgIssue::info(pane, msg(MSG_NO_FOLDER));
    QString folder = JobFolderSelector(nullptr).getFolder();
    if (folder.isEmpty())
        folder = env->getDefaultJobRootDir();
    env->setJobRootDirectory(QDir::cleanPath(folder));
    env->saveProperty();
}

bool Prologue::stopVorela(QWidget* pane)
{
    ServiceControler& services = ServiceControler::getInstance();
    AbPropService& service = PropSvcVorelaRip::getInstance();
    const bool found = services.isExistService(service);
    AppStat::getInstance().setVorelaExist(found);
    if (!found)
        return true;
    const QString display = services.getServiceDisplayName(service);
    MsgIssue::quietInfo(pane, msgWith(MSG_STOP_SERVICE, display));
    if (services.stopService(service))
        return true;
    MsgIssue::error(pane, msgWith(MSG_STOP_SERVICE_FAILED, display));
    return false;
}

void Prologue::initKiv(QWidget*)
{
    try {
        const XmlEnv* env = XmlEnv::getInstance();
        if (env == nullptr)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document"));
        IniAccess& ini = IniAccess::getInstance();
        const QString section = L(KivLiteral::WININI_SECTION);
        const QString key = L(KivLiteral::WININI_LOCATION);
        const QString location = ini.getWinIniString(section, key, QStringLiteral(""));
        if (location.isEmpty() || QString::compare(location, env->queryBinDir(), Qt::CaseInsensitive) != 0)
            ini.setWinIniString(section, key, env->queryBinDir());
    } catch (...) {
        handled();
    }
}

void Prologue::preparePcMaclan(QWidget* pane)
{
    PcMaclanControler& server = PcMaclanControler::getInstance();
    if (!server.isInstalled())
        return;
    MsgIssue::quietInfo(pane, msg(MSG_PCM_INSTALLED));
    server.setMessageComponent(pane);
    server.copyPpd();
    server.setupFileServer();
}

void Prologue::checkFirewallSetting(QWidget* pane)
{
    if (!PropVersion::getInstance().isWindowsXpSp2orLater() || !PcMaclanControler::getInstance().isInstalled())
        return;
    IcsControler& ics = IcsControler::getInstance();
    ics.setMessageComponent(pane);
    ics.checkExceptions();
}

namespace {
// The hot-folder controller, reporting into the pane.
AbHotControler& hotControler(QWidget* pane)
{
    AbHotControler* hot = ClassUtil::getHotControlerInstance();
    if (hot == nullptr)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no hot-folder controller"));
    hot->setMessageComponent(pane);
    return *hot;
}
} // namespace

void Prologue::preparePpdSharing(QWidget* pane)
{
    try {
        hotControler(pane).addSharePpdFolder();
    } catch (...) {
        handled();
    }
}

bool Prologue::checkDriverVersion(QWidget* pane)
{
    try {
        return hotControler(pane).updateDriver();
    } catch (...) {
        return handled();
    }
}

} // namespace rip
