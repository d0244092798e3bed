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
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "tovra/TovraClasses.h"
#include "tovra/ZvkTovra.h"
#include "tovra/model/ModelControler.h"

#include <QDir>

#include <cstdio>

namespace tovra {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

int fail(const char* what)
{
    std::fprintf(stderr, "tovra-demo: %s\n", what);
    return 1;
}
} // namespace

int DemoInstallation::make(const QString& installDir, const QString& jobRoot, const QString& usbName)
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
        rip::Prologue::dllInit();
        rip::Prologue::serviceInit(nullptr);
        ModelControler& models = ModelControler::getInstance();
        rip::Controlers::setModelControler(&models);
        TovraClasses::installBindings();
        if (models.getPrinterCount() > 0)
            return 0;

        const QString code = L(MODEL_CODE);
        const QString subCode = L(MODEL_SUB_CODE);
        const QString inner = L(INNER_CODE);
        const QString model = models.getModelName(code, subCode, QString(QLatin1String("")));
        if (model.isNull())
            return fail("the demo model is not in the profile database");
        auto printer = std::make_shared<rip::PrinterEnv>(code, subCode, inner, model, model);
        printer->setPrinterName(L(PRINTER_NAME));
        printer->setPortCode(rip::OutPortLiteral::PORT_USB2);
        printer->createDefaultPortProperties();
        if (const std::shared_ptr<rip::AbPropOutPort> port = printer->getPortProperty(rip::OutPortLiteral::PORT_USB2))
            port->set(L(rip::AbPropOutPort::PRINTER_NAME), usbName);
        const int printerNo = models.addPrinter(printer);
        if (printerNo < 0)
            return fail("the demo printer could not be registered");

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
