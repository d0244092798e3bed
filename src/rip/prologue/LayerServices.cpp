#include "rip/prologue/LayerServices.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/Installed.h"
#include "rip/adjust/DocumentStores.h"
#include "rip/dir/DocumentFolders.h"
#include "rip/dll/AbPsDriver.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/dll/PrnStatIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/instance/ClassUtil.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/logging/IfInstallation.h"
#include "rip/instance/IfXmlFactory.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/job/JobControler.h"
#include "rip/adjust/DocumentDevices.h"
#include "rip/notification/IfSoundSettings.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropLog.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropSound.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "rip/properties/XmlObject.h"
#include "rip/prologue/StoreServices.h"
#include "rip/stat/MemStatControler.h"

#include <QList>

#include <mutex>
#include <stdexcept>

namespace rip {

namespace {

// The units the base formats lengths in are the environment document's.
static_assert(XmlEnv::IDX_UNIT_LEN_MM == 0 && XmlEnv::IDX_UNIT_LEN_INCH == 1);

class Installation final : public IfInstallation
{
public:
    bool isEnvLoaded() override { return XmlEnv::getInstance() != nullptr; }

    std::optional<QString> queryAppLogDir_() override
    {
        const XmlEnv* env = XmlEnv::getInstance();
        return env ? std::optional<QString>(env->queryAppLogDir_()) : std::nullopt;
    }

    std::optional<QString> queryLocalizeDir_() override
    {
        const XmlEnv* env = XmlEnv::getInstance();
        return env ? std::optional<QString>(env->queryLocalizeDir_()) : std::nullopt;
    }

    std::optional<QString> queryImageDir_() override
    {
        const XmlEnv* env = XmlEnv::getInstance();
        return env ? std::optional<QString>(env->queryImageDir_()) : std::nullopt;
    }

    std::optional<qint32> getLengthUnit() override
    {
        const XmlEnv* env = XmlEnv::getInstance();
        return env ? env->getLengthUnit() : std::nullopt;
    }

    std::optional<LogSettings> queryLogSettings(const QString& propClassName) override
    {
        // The settings files live in the environment folder: without the environment document
        // every key is absent.
        if (XmlEnv::getInstance() == nullptr)
            return std::nullopt;
        try {
            return AbPropLog::querySettings(propClassName);
        } catch (const std::logic_error&) {
            // A settings object asked for while its own file is read answers with the class's
            // defaults (AbPropLog::querySettings); anything else refused leaves every key absent.
            return std::nullopt;
        }
    }

    QString getProductName() override
    {
        // The version settings live in the installation: asked once the environment exists.
        return XmlEnv::getInstance() != nullptr ? PropVersion::getInstance().getProductName() : QString();
    }

    QString getProduct() override { return PropVersion::getInstance().getProduct(); }

    bool isExist(const QString& path, bool& exists) override
    {
        cmn::BOOLEAN found;
        if (!FileOperation::isExist(path, found, SimpleExceptionHandler::getInstance()))
            return false;
        exists = found.booleanValue();
        return true;
    }

    qint32 getMaxPrinter() override
    {
        return PropDebug::getInstance().getInteger(QString::fromLatin1(PropDebug::MAX_PRINTER));
    }
};

class SoundSettings final : public IfSoundSettings
{
public:
    bool isSoundNotify() override { return PropSound::getInstance().isNotify(); }

    QString getSoundFile(SoundIssue::Kind kind) override
    {
        return PropSound::getInstance().getString(QString::fromLatin1(soundKey(kind)));
    }

private:
    static const char* soundKey(SoundIssue::Kind kind)
    {
        switch (kind) {
        case SoundIssue::Kind::Info:
            return PropSound::INFO;
        case SoundIssue::Kind::Advice:
            return PropSound::ADVICE;
        case SoundIssue::Kind::Error:
            return PropSound::ERROR;
        case SoundIssue::Kind::Warning:
            return PropSound::WARNING;
        case SoundIssue::Kind::Detect:
            return PropSound::DETECT;
        }
        return PropSound::INFO;
    }
};

class ApplicationRun final : public IfApplicationRun
{
public:
    void exit(bool normal) override { Epilogue::getInstance().exit(normal); }
    void abort() override { Epilogue::getInstance().abort(); }
    qint32 getExecutingJobCount() override { return JobControler::getInstance().getExecutingJobCount(); }
    void forceGc() override { MemStatControler::getInstance().forceGc(); }
};

class XmlFactory final : public IfXmlFactory
{
public:
    std::shared_ptr<AbXmlProperty> create(const QString& fullName) override
    {
        try {
            const XmlClass* cls = XmlClassRegistry::findByFullName(fullName);
            if (cls == nullptr)
                throw ClassNotFoundException(fullName);
            std::shared_ptr<AbXmlProperty> doc = std::dynamic_pointer_cast<AbXmlProperty>(cls->create());
            if (!doc)
                throw ClassCastException(QStringLiteral("%1 is not an XML document").arg(fullName));
            return doc;
        } catch (...) {
            XmlExceptionHandler::getInstance().handleCurrentException();
            return nullptr;
        }
    }
};

// The bindings that show their messages on the message target: the registry, process, file,
// service and printer-driver bindings (the hot-folder controller shows the driver's messages
// where it does).
QList<AbRipNativeParent*> targetBindings()
{
    QList<AbRipNativeParent*> bindings;
    if (RegistryAccess* reg = RegistryAccess::getInstance())
        bindings.append(reg);
    bindings.append(&NativeProcess::getInstance());
    bindings.append(&NativeFileIo::getInstance());
    bindings.append(&ScmAccess::getInstance());
    if (AbPsDriver* driver = ClassUtil::getPsDriverInstance())
        bindings.append(driver);
    return bindings;
}

// Whether a registered printer prints now, as its status controller knows.
bool isPrinting(int printerNo)
{
    if (!PrnStatControlers::isExistInstance())
        return false;
    PrnStatControlers& controlers = PrnStatControlers::getInstance();
    if (!controlers.isExistControler(printerNo))
        return false;
    AbPrnStatControler* controler = controlers.getControler(printerNo);
    return controler && controler->isPrinting();
}

void followTarget(QWidget* target, QWidget* replaced)
{
    for (AbRipNativeParent* binding : targetBindings())
        if (replaced == nullptr || binding->getMessageComponent() == replaced)
            binding->setMessageComponent(target);
}

} // namespace

void LayerServices::install()
{
    cmn::Installed<IfInstallation>::install(std::make_shared<Installation>());
    cmn::Installed<IfSoundSettings>::install(std::make_shared<SoundSettings>());
    cmn::Installed<IfApplicationRun>::install(std::make_shared<ApplicationRun>());
    cmn::Installed<IfXmlFactory>::install(std::make_shared<XmlFactory>());
    // The documents find the stores, their folders and the printers' devices, and save through
    // the file operations with their retries.
    DocumentStores::install();
    DocumentFolders::install();
    DocumentDevices::install();
    // The folders of the stores reach the stores above them.
    StoreServices::install();
    PrnStatIo::setPrintingQuery(&isPrinting);
    HotFolderObserver::setJobSpool([](qint32 printerNo, const QString& path, qint32 method, const QString& condition,
                                      bool forceCopy) {
        return JobControler::getInstance().startSpool(printerNo, path, method, condition, forceCopy);
    });
    static std::once_flag c_follower;
    std::call_once(c_follower, [] { MainWindow::addMessageTargetFollower(&followTarget); });
}

} // namespace rip
