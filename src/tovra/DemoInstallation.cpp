#include "tovra/DemoInstallation.h"

#include "cmn/exception/StderrExceptionHandler.h"
#include "platform/include/RegistryStore.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/dll/NativeBindings.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/HeadlessMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/prologue/Prologue.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "tovra/TovraClasses.h"
#include "tovra/ZvkTovra.h"
#include "tovra/model/ModelControler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace tovra {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

int fail(const char* what)
{
    std::fprintf(stderr, "tovra-demo: %s\n", what);
    return 1;
}
// The IEEE 1394 port's driver as the stand-in system folders hold one: the file and its version
// beside it. Start-up checks that version as soon as a 1394 port answers.
bool installFirewireDriver(const QString& drivers)
{
    if (drivers.isEmpty() || !QDir().mkpath(drivers))
        return false;
    const QString file = QDir(drivers).filePath(QStringLiteral("FWPort.sys"));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        if (QFileInfo::exists(path))
            return true;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    };
    return write(file, QByteArray()) && write(file + QStringLiteral(".version"), QByteArrayLiteral("2.10.0.0\n"));
}

} // namespace

bool DemoInstallation::shipCutObjects()
{
    const rip::XmlEnv* env = rip::XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    if (QFileInfo::exists(env->queryEnvDir_() + L(rip::PropCutObject::MY_FILE_NAME)))
        return true;
    rip::PropCutObject& cutObjects = rip::PropCutObject::getInstance();
    cutObjects.setCutColorName({L(CUT_COLOR_NAME)});
    return cutObjects.saveProperty();
}

int DemoInstallation::make(const QString& installDir, const QString& jobRoot, const QString& usbName,
                           const QString& flatDeviceId)
{
    try {
        rip::AppStat::getInstance().setPackageDesc(L(ZvkTovra::PACKAGE));
        platform::RegistryStore registry;
        const QString key = rip::RegistryLiteral::getRootKey();
        const int hive = rip::RegistryLiteral::HKEY_LOCAL_MACHINE;
        if (registry.setSz(hive, key, L(rip::RegistryLiteral::RENT_ROOT_DIR), QDir::cleanPath(QDir(installDir).absolutePath()))
                != platform::RegistryStore::Change::Done
            || registry.setSz(hive, key, QStringLiteral("Version"), QStringLiteral(TOVRA_VERSION))
                   != platform::RegistryStore::Change::Done)
            return fail("the registry entry cannot be written");
        rip::MsgIssue::setPresenter(std::make_shared<rip::HeadlessMsgPresenter>());
        TovraClasses::registerClasses();
        if (!rip::Prologue::checkDuplication())
            return fail("the installation is in use");
        if (!rip::Prologue::envInit())
            return fail("no environment document");
        rip::XmlEnv* env = rip::XmlEnv::getInstance();
        if (env->getJobRootDirectory().isEmpty()) {
            if (!QDir().mkpath(jobRoot))
                return fail("the job root cannot be made");
            env->setJobRootDirectory(QDir::cleanPath(QDir(jobRoot).absolutePath()));
            if (!env->saveProperty())
                return fail("the environment document cannot be saved");
        }
        if (!shipCutObjects())
            return fail("the cut-object list cannot be saved");
        rip::Prologue::dllInit();
        rip::Prologue::serviceInit(nullptr);
        ModelControler& models = ModelControler::getInstance();
        rip::Controlers::setModelControler(&models);
        TovraClasses::installBindings();
        // What is not registered yet: the roll printer on USB 2.0, the flatbed one on IEEE 1394.
        bool roll = false;
        bool flat = false;
        for (int n : models.getPrinterNoIterator())
            if (const std::shared_ptr<rip::PrinterEnv> p = models.getPrinter(n)) {
                roll = roll || (p->getCode() == L(MODEL_CODE) && p->getSubCode() == L(MODEL_SUB_CODE));
                flat = flat || (p->getCode() == L(FLAT_MODEL_CODE) && p->getSubCode() == L(FLAT_MODEL_SUB_CODE));
            }
        const auto add = [&](const char* code, const char* subCode, const char* name, qint32 portCode,
                             const QString& device) -> bool {
            const QString model = models.getModelName(L(code), L(subCode), QString(QLatin1String("")));
            if (model.isNull())
                return false;
            auto printer = std::make_shared<rip::PrinterEnv>(L(code), L(subCode), L(INNER_CODE), model, model);
            printer->setPrinterName(L(name));
            printer->setPortCode(portCode);
            printer->createDefaultPortProperties();
            if (portCode == rip::OutPortLiteral::PORT_1394) {
                if (const std::shared_ptr<rip::PropPort1394> fw = printer->getProp1394())
                    fw->set(L(rip::PropPort1394::DEVICE_PORT_NO), device);
            } else if (const std::shared_ptr<rip::AbPropOutPort> port = printer->getPortProperty(portCode)) {
                port->set(L(rip::AbPropOutPort::PRINTER_NAME), device);
            }
            return models.addPrinter(printer) >= 0;
        };
        if (!roll && !add(MODEL_CODE, MODEL_SUB_CODE, PRINTER_NAME, rip::OutPortLiteral::PORT_USB2, usbName))
            return fail("the demo printer could not be registered");
        if (!flat && !add(FLAT_MODEL_CODE, FLAT_MODEL_SUB_CODE, FLAT_PRINTER_NAME, rip::OutPortLiteral::PORT_1394,
                          flatDeviceId))
            return fail("the demo flatbed printer could not be registered");
        if (!installFirewireDriver(env->getDriversDirectory()))
            return fail("the IEEE 1394 port driver cannot be installed");

        // Registering started the hot folders' watchers; they end before the bindings go.
        if (rip::AbHotControler* hot = rip::ClassUtil::getHotControlerInstance())
            hot->stopAllFolder();
        rip::NativeBindings::dllFinalize(true, false);
        rip::Prologue::releaseInstanceLock();
        return 0;
    } catch (...) {
        cmn::StderrExceptionHandler::getInstance().handleCurrentException();
    }
    return 1;
}

} // namespace tovra
