/*
 * Prepares an installation for its first start by running the program's own start-up sequence
 * without a window and registering two demo printers. Control runs through make, whose order
 * counts: the registry entry comes first, then the environment document, and the steps that save
 * files or register printers build on that. Most of the state lives in the program's singletons,
 * which the helpers fetch for themselves. Existing printers, job root, cut-object list and driver
 * files are kept, so a repeated run fills in only what is absent of these. The same constants feed
 * the simulator options and the registration, which keeps the simulated and the registered models
 * alike.
 */
#include "tovra/DemoInstallation.h"

#include "cmn/exception/StderrExceptionHandler.h"
#include "platform/include/RegistryStore.h"
#include "rip/literal/RegistryLiteral.h"
#include "rip/literal/VersionLiteral.h"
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
#include "rip/properties/PropVersion.h"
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

// Gives the exit code 1, so that a caller can report and leave in one return statement.
int fail(const char* what)
{
    std::fprintf(stderr, "tovra-demo: %s\n", what);
    return 1;
}

// Where the file stand-in reads a file's version: a text file of its name and this beside it.
const char* const VERSION_SUFFIX = ".version";

// QFile buffers its output, so a full disk may show only at the flush; that is why its result
// counts too.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The IEEE 1394 port's driver as the stand-in system folders hold one: the file and its version
// beside it. Start-up checks that version as soon as a 1394 port answers.
bool installFirewireDriver(const QString& drivers)
{
    // mkpath also succeeds when the folder already exists, so only an empty path or a folder that
    // cannot be made ends here.
    if (drivers.isEmpty() || !QDir().mkpath(drivers))
        return false;
    const QString file = QDir(drivers).filePath(QStringLiteral("FWPort.sys"));
    // A file that exists is left as it is and counts as success, so a driver or version already in
    // place is not replaced.
    const auto write = [](const QString& path, const QByteArray& bytes) { return QFileInfo::exists(path) || writeFile(path, bytes); };
    return write(file, QByteArray()) && write(file + L(VERSION_SUFFIX), QByteArrayLiteral("2.10.0.0\n"));
}

} // namespace

QStringList DemoInstallation::simulatorOptions(bool flatbed)
{
    // The flatbed printer gets no ink list, cutter or heater options; those are given for the roll
    // printer only.
    if (flatbed)
        return {QStringLiteral("--port"), QStringLiteral("1394"), QStringLiteral("--model"), L(FLAT_MODEL_CODE),
                QStringLiteral("--sub"), L(FLAT_MODEL_SUB_CODE), QStringLiteral("--model-name"), QStringLiteral("FB-1860"),
                QStringLiteral("--inkset"), L(FLAT_INKSET)};
    // The inks of the ink set, in the order of its colour table.
    return {QStringLiteral("--port"), QStringLiteral("usb2"), QStringLiteral("--model"), L(MODEL_CODE),
            QStringLiteral("--sub"), L(MODEL_SUB_CODE), QStringLiteral("--model-name"), QStringLiteral("RT-1620C"),
            QStringLiteral("--inkset"), L(INKSET), QStringLiteral("--inks"),
            QStringLiteral("Cyan,Magenta,Yellow,Black,Light Cyan,Light Magenta"), QStringLiteral("--cutter"),
            QStringLiteral("--heaters"), QStringLiteral("3")};
}

// The component files are marked first and the version property is saved last, so a failed write
// among the components leaves the installed version unrecorded.
bool DemoInstallation::recordVersion()
{
    // The programs and libraries of the program folder are this build's: each carries its
    // version beside it, where the file stand-in reads a file's version.
    if (const rip::XmlEnv* env = rip::XmlEnv::getInstance()) {
        const QByteArray version = QByteArray(rip::VersionLiteral::getVersion()) + '\n';
        // Lists only the files directly in the program folder, not those in its subfolders. Unlike
        // the driver's version file, these are rewritten on every run, so they follow the build.
        for (const QFileInfo& f : QDir(env->queryBinDir()).entryInfoList(QDir::Files))
            if (rip::PropVersion::isComponentFile(f) && !writeFile(f.absoluteFilePath() + L(VERSION_SUFFIX), version))
                return false;
    }
    rip::PropVersion& versions = rip::PropVersion::getInstance();
    versions.set(L(rip::PropVersion::INSTALLED_VERSION), L(rip::VersionLiteral::getVersion()));
    return versions.saveProperty();
}

// Needs the environment document to be loaded, since the place of the list comes from it; without
// one the answer is false.
bool DemoInstallation::shipCutObjects()
{
    const rip::XmlEnv* env = rip::XmlEnv::getInstance();
    if (env == nullptr)
        return false;
    // The folder and the file name are joined with no separator between them. A list that is
    // already there counts as success and is not read or changed.
    if (QFileInfo::exists(env->queryEnvDir_() + L(rip::PropCutObject::MY_FILE_NAME)))
        return true;
    rip::PropCutObject& cutObjects = rip::PropCutObject::getInstance();
    cutObjects.setCutColorName({L(CUT_COLOR_NAME)});
    return cutObjects.saveProperty();
}

bool DemoInstallation::addPrinter(ModelControler& models, bool flatbed, const QString& device)
{
    const QString code = L(flatbed ? FLAT_MODEL_CODE : MODEL_CODE);
    const QString subCode = L(flatbed ? FLAT_MODEL_SUB_CODE : MODEL_SUB_CODE);
    const qint32 portCode = flatbed ? rip::OutPortLiteral::PORT_1394 : rip::OutPortLiteral::PORT_USB2;
    // The model name is looked up by code and sub code; a null name means that the pair cannot be
    // registered, and nothing has been changed by then.
    const QString model = models.getModelName(code, subCode, QString(QLatin1String("")));
    if (model.isNull())
        return false;
    auto printer = std::make_shared<rip::PrinterEnv>(code, subCode, L(INNER_CODE), model, model);
    printer->setPrinterName(L(flatbed ? FLAT_PRINTER_NAME : PRINTER_NAME));
    printer->setPortCode(portCode);
    // The port settings are created before they are fetched below, as the device is entered into
    // them and not into the printer itself.
    printer->createDefaultPortProperties();
    // The two ports find their device by different settings: IEEE 1394 by a device id, USB 2.0 by
    // the printer name on the bus.
    if (portCode == rip::OutPortLiteral::PORT_1394) {
        if (const std::shared_ptr<rip::PropPort1394> fw = printer->getProp1394())
            fw->set(L(rip::PropPort1394::DEVICE_PORT_NO), device);
    } else if (const std::shared_ptr<rip::AbPropOutPort> port = printer->getPortProperty(portCode)) {
        port->set(L(rip::AbPropOutPort::PRINTER_NAME), device);
    }
    // addPrinter of the model controller answers with a number, and a negative one means failure.
    return models.addPrinter(printer) >= 0;
}

int DemoInstallation::make(const QString& installDir, const QString& jobRoot, const QString& usbName,
                           const QString& flatDeviceId)
{
    try {
        rip::AppStat::getInstance().setPackageDesc(L(ZvkTovra::PACKAGE));
        platform::RegistryStore registry;
        const QString key = rip::RegistryLiteral::getRootKey();
        const int hive = rip::RegistryLiteral::HKEY_LOCAL_MACHINE;
        // The folder is stored absolute and without dot parts, so it does not depend on the
        // working directory: "demo/../inst" run from /home/x becomes "/home/x/inst". The second
        // value is written only if the first one was.
        if (registry.setSz(hive, key, L(rip::RegistryLiteral::RENT_ROOT_DIR), QDir::cleanPath(QDir(installDir).absolutePath()))
                != platform::RegistryStore::Change::Done
            || registry.setSz(hive, key, QStringLiteral("Version"), L(rip::VersionLiteral::getVersion()))
                   != platform::RegistryStore::Change::Done)
            return fail("the registry entry cannot be written");
        // Set before the start-up steps, so that messages they raise go to the headless presenter.
        rip::MsgIssue::setPresenter(std::make_shared<rip::HeadlessMsgPresenter>());
        TovraClasses::registerClasses();
        if (!rip::Prologue::checkDuplication())
            return fail("the installation is in use");
        if (!rip::Prologue::envInit())
            return fail("no environment document");
        rip::XmlEnv* env = rip::XmlEnv::getInstance();
        // A job root already in the document wins, and the jobRoot argument is then neither used
        // nor created.
        if (env->getJobRootDirectory().isEmpty()) {
            if (!QDir().mkpath(jobRoot))
                return fail("the job root cannot be made");
            env->setJobRootDirectory(QDir::cleanPath(QDir(jobRoot).absolutePath()));
            if (!env->saveProperty())
                return fail("the environment document cannot be saved");
        }
        // This and the next step read the environment document, so they have to follow envInit.
        if (!shipCutObjects())
            return fail("the cut-object list cannot be saved");
        if (!recordVersion())
            return fail("the version file cannot be saved");
        rip::Prologue::dllInit();
        rip::Prologue::serviceInit(nullptr);
        ModelControler& models = ModelControler::getInstance();
        // The model controller is made known before the bindings are installed and the printers
        // are registered.
        rip::Controlers::setModelControler(&models);
        TovraClasses::installBindings();
        // What is not registered yet: the roll printer on USB 2.0, the flatbed one on IEEE 1394.
        bool roll = false;
        bool flat = false;
        // Matching goes by code and sub code, not by printer name or device, so a printer of the
        // same model that was registered under another name also counts as present. Numbers
        // without a printer are passed over.
        for (int n : models.getPrinterNoIterator())
            if (const std::shared_ptr<rip::PrinterEnv> p = models.getPrinter(n)) {
                roll = roll || (p->getCode() == L(MODEL_CODE) && p->getSubCode() == L(MODEL_SUB_CODE));
                flat = flat || (p->getCode() == L(FLAT_MODEL_CODE) && p->getSubCode() == L(FLAT_MODEL_SUB_CODE));
            }
        // addPrinter runs only when the printer is absent, so a second run makes no duplicate. If
        // the flatbed one fails afterwards, the roll printer stays registered.
        if (!roll && !addPrinter(models, false, usbName))
            return fail("the demo printer could not be registered");
        if (!flat && !addPrinter(models, true, flatDeviceId))
            return fail("the demo flatbed printer could not be registered");
        if (!installFirewireDriver(env->getDriversDirectory()))
            return fail("the IEEE 1394 port driver cannot be installed");

        // Registering started the hot folders' watchers; they end before the bindings go.
        if (rip::AbHotControler* hot = rip::ClassUtil::getHotControlerInstance())
            hot->stopAllFolder();
        rip::NativeBindings::dllFinalize(true, false);
        // Given back last, after the watchers and the bindings have ended, so another instance
        // cannot start while they still run.
        rip::Prologue::releaseInstanceLock();
        return 0;
    } catch (...) {
        // An exception is reported here and goes no further; control then falls through to the
        // exit code 1.
        cmn::StderrExceptionHandler::getInstance().handleCurrentException();
    }
    return 1;
}

} // namespace tovra
