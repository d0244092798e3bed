#include "rip/dll/KivPsDriver.h"

#include "cmn/dll/NativeLibraryLoader.h"
#include "platform/include/ZvkDvrCtrl3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEnv.h"

#include <QMutex>

namespace rip {

namespace {

QMutex c_lock;

// The hot folder's settings as the driver library reads them.
class QueueSettings final : public platform::IfZvkQueueSettings
{
public:
    QueueSettings(const XmlEnv* env, PropHotFolder& hot) : i_env(env), i_hot(hot) {}

    qint32 queryPrinterNo() override { return i_hot.queryPrinterNo(); }
    QString queryPrinterName() override { return i_hot.queryPrinterName(); }
    QString queryLastPrinterName() override { return i_hot.queryLastPrinterName(); }
    QString querySharedPrinterName() override { return i_hot.querySharedPrinterName(); }
    QString queryComment() override { return i_hot.queryComment(); }
    QString queryHotFolderName() override { return i_hot.queryHotFolderName(); }
    QString queryHotShareName() override { return i_hot.queryHotShareName(); }
    QString queryPortName() override { return i_hot.queryPortName(); }
    QString queryPortMonitorName() override { return i_hot.queryPortMonitorName(); }
    QString queryPortMonitorFileName() override { return i_hot.queryPortMonitorFileName(); }
    QString queryPpdFileName() override { return i_hot.queryPpdFileName(); }
    QString queryMaclanSpoolerName() override { return i_hot.queryMaclanSpoolerName(); }
    QString queryPpdDir() override { return i_env ? i_env->queryPpdDir() : QString(); }
    QString queryBinDir() override { return cmn::NativeLibraryLoader::getBinDir(); }
    QStringList queryIgnorePatterns() override
    {
        const auto words = i_env ? i_env->getIgnoreHotDetectionWords() : nullptr;
        return words ? QStringList(words->cbegin(), words->cend()) : QStringList();
    }

    void notifyMonitorExistence(bool exists) override { i_hot.notifyMonitorExistence(exists); }
    void notifyPortExistence(bool exists) override { i_hot.notifyPortExistence(exists); }
    void notifyDriverExistence(bool exists) override { i_hot.notifyDriverExistence(exists); }
    void notifyPrinterExistence(bool exists) override { i_hot.notifyPrinterExistence(exists); }

private:
    const XmlEnv* i_env;
    PropHotFolder& i_hot;
};

} // namespace

std::unique_ptr<KivPsDriver> KivPsDriver::c_snglThis;

platform::ZvkDvrCtrl3* KivPsDriver::_api()
{
    static NativeLibrary<platform::ZvkDvrCtrl3> lib(DLL_NAME, platform::ZVKDVRCTRL3_FACTORY, false);
    return lib.get();
}

KivPsDriver::KivPsDriver() = default;

KivPsDriver& KivPsDriver::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis = std::make_unique<KivPsDriver>();
    return *c_snglThis;
}

void KivPsDriver::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void KivPsDriver::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void KivPsDriver::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void KivPsDriver::setSpoolerFile(const QString& path)
{
    if (auto* api = _api())
        api->setSpoolerFile(path);
}

QString KivPsDriver::getPrinterDriverDir(const XmlEnv*)
{
    auto* api = _api();
    return api ? api->getPrinterDriverDir(*this) : QString();
}

// One queue operation of the library on the hot folder's settings.
#define KIVPSDRIVER_CALL(operation)                                                                                    \
    int KivPsDriver::operation(const XmlEnv* env, PropHotFolder& hot)                                                  \
    {                                                                                                                  \
        auto* api = _api();                                                                                            \
        if (!api)                                                                                                      \
            return NATIVE_FAILED;                                                                                      \
        QueueSettings settings(env, hot);                                                                              \
        return normalizeStatus(api->operation(*this, settings));                                                       \
    }

KIVPSDRIVER_CALL(addDriver)
KIVPSDRIVER_CALL(addPort)
KIVPSDRIVER_CALL(changeHotFolder)
KIVPSDRIVER_CALL(changePrinterName)
KIVPSDRIVER_CALL(isDriverExist)
KIVPSDRIVER_CALL(isPortExist)
KIVPSDRIVER_CALL(removeDriver)
KIVPSDRIVER_CALL(removePort)
KIVPSDRIVER_CALL(addMonitor)
KIVPSDRIVER_CALL(addPrinter)
KIVPSDRIVER_CALL(isMonitorExist)
KIVPSDRIVER_CALL(isPrinterExist)
KIVPSDRIVER_CALL(removeMonitor)
KIVPSDRIVER_CALL(removePrinter)

#undef KIVPSDRIVER_CALL

} // namespace rip
