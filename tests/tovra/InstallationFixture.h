#pragma once

// A temporary installation with the profile database the build made, the workstation's model
// controller over its printer folder, hot folders kept as plain folders, and the registries of
// ports, status and commands made afresh for each test.

#include "rip/adjust/AdjustStoreScope.h"
#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbFixture.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/port/PortControlers.h"
#include "rip/printer/PrnCmdControlers.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropPrinter.h"
#include "rip/properties/PropVersion.h"
#include "rip/stat/AppStat.h"
#include "rip/versionup/VersionUpProcessor.h"
#include "platform/include/KivEngine.h"
#include "tovra/TovraClasses.h"
#include "tovra/model/ModelControler.h"
#include "support/SimulatedPrinter.h"
#include "support/TestSupport.h"
#include "tovra/DemoInstallation.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/PropPort1394.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace tovratest {

inline QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Hot folders as plain folders under the hot-folder root, numbered as the real controller
// numbers them.
class FolderHot : public rip::AbHotControler {
public:
    std::shared_ptr<rip::PropHotFolder> getProperty(qint32) override { return nullptr; }
    bool isExistPort(qint32 n) override { return dirs.contains(n); }
    std::optional<qint32> getNewPort() override { return freeNumber(1); }
    std::optional<qint32> getNewVxlPort() override { return freeNumber(-1); }
    bool addFolder(int, qint32 n, int, const QString& condition, const QString&) override
    {
        const QString dir = rip::XmlEnv::getInstance()->queryHotRootDir_() + condition;
        if (!QDir().mkpath(dir))
            return false;
        dirs.insert(n, dir);
        return true;
    }
    bool addShareFolder(qint32 n, const QString&) override { return dirs.contains(n); }
    bool setCondition(qint32 n, const QString&) override { return dirs.contains(n); }
    bool addPrinter(qint32 n) override { return dirs.contains(n); }
    bool removePrinter(qint32 n) override { return dirs.contains(n); }
    bool _addPrinter(qint32 n) override { return addPrinter(n); }
    bool _removePrinter(qint32 n) override { return removePrinter(n); }
    bool removeFiles(qint32 n) override
    {
        ++emptied;
        return dirs.contains(n);
    }
    bool removeShareFolder(qint32 n) override { return dirs.contains(n); }
    bool removeFolder(qint32 n) override
    {
        if (!dirs.contains(n))
            return false;
        QDir(dirs.take(n)).removeRecursively();
        return true;
    }

    QMap<qint32, QString> dirs;
    int emptied = 0;

private:
    std::optional<qint32> freeNumber(qint32 step)
    {
        for (qint32 n = step; qAbs(n) < 100; n += step)
            if (!dirs.contains(n))
                return n;
        return std::nullopt;
    }
};

class InstallationTest : public dbtest::ProfileDbFixture {
protected:
    void SetUp() override
    {
        ProfileDbFixture::SetUp();
        rip::JobDocumentClasses::registerClasses();
        rip::ProfileDbClasses::registerClasses();
        rip::ConditionClasses::registerClasses();
        tovra::TovraClasses::registerClasses();
        rip::AppStat::getInstance().setPackageDesc(QStringLiteral("tovra"));
        rip::ClassUtil::setHotControlerSource([this] { return &hot; });
        ASSERT_TRUE(QDir().mkpath(i_env->queryHotRootDir()));
        ASSERT_TRUE(QDir().mkpath(i_env->queryEnvDir()));
        // The pictures every installation ships.
        ASSERT_TRUE(QFile::link(testsupport::sourceDir() + QStringLiteral("/resources/Image"), i_env->queryImageDir()));
        disposeSingletons();
    }

    void TearDown() override
    {
        disposeSingletons();
        rip::ClassUtil::setHotControlerSource({});
        rip::AppStat::disposeInstance();
        ProfileDbFixture::TearDown();
    }

    void disposeSingletons()
    {
        rip::PrnStatControlers::setControlerFactory({});
        rip::PrnStatControlers::disposeInstance();
        rip::PrnCmdControlers::disposeInstance();
        rip::PortControlers::disposeInstance();
        rip::PortControlers::setVxlFileAppointer({});
        rip::ClConditionControlers::disposeInstance();
        rip::ApConditionControlers::disposeInstance();
        rip::RpConditionControlers::disposeInstance();
        rip::VxConditionControlers::disposeInstance();
        rip::VersionUpProcessor::disposeInstance();
        adjusttest::disposeStores();
        disposeControlers();
        rip::Controlers::setModelControler(&i_models);
        tovra::ModelControler::disposeInstance();
        rip::PropDebug::disposeInstance();
        rip::PropAppValue::disposeInstance();
        rip::PropVersion::disposeInstance();
    }

    // The workstation's model controller over the installation (made on first use) as the
    // program-wide one.
    tovra::ModelControler& models()
    {
        tovra::ModelControler& m = tovra::ModelControler::getInstance();
        rip::Controlers::setModelControler(&m);
        return m;
    }

    // The settings files of the Env folder, written before their first use.
    void writeEnvFile(const QString& name, const QByteArray& lines)
    {
        ASSERT_TRUE(testsupport::writeFile(i_env->queryEnvDir_() + name, "_VERSION=2.00\n" + lines));
    }
    void enablePorts() { writeEnvFile(L(rip::PropDebug::MY_FILE_NAME), "EnableNullPort=true\nEnablePrinterServerPort=true\n"); }

    // The built RIP engine in the installation's engine folder, where the installer puts it.
    void linkEngine()
    {
        const QString folder = i_env->queryInstallDir() + QStringLiteral("/Kiv/");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::link(testsupport::binDir() + QLatin1Char('/') + L(platform::KIV_ENGINE_PROGRAM),
                                folder + L(platform::KIV_ENGINE_PROGRAM)));
    }

    // A printer file as the registration writes it.
    void writePrinterFile(int printerNo, const QString& name, const QString& model, qint32 port,
                          const QString& inner = QStringLiteral("00"))
    {
        rip::PropPrinter file(printerNo);
        file.setPrinterName(name);
        file.setModelCode(model.left(4));
        file.setModelSubCode(model.mid(4));
        file.setModelInnerCode(inner);
        file.setModelName(name + QStringLiteral(" model"));
        file.setModelInnerName(QString(QLatin1String("")));
        file.setOutputPort(port);
        ASSERT_TRUE(file.saveProperty());
    }

    // A description as the registration dialog fills it.
    static std::shared_ptr<rip::PrinterEnv> newPrinter(const QString& name, const QString& model, qint32 port)
    {
        auto p = std::make_shared<rip::PrinterEnv>(model.left(4), model.mid(4), QStringLiteral("00"), model,
                                                   QString(QLatin1String("")));
        p->setPrinterName(name);
        p->setPortCode(port);
        p->createDefaultPortProperties();
        return p;
    }

    // The printer simulator of a printer of that model ("CCCCSS") on that port: on the USB 2.0
    // bus under the name address (rip::OutPortLiteral::PORT_USB2) or on the IEEE 1394 bus with
    // the device id address (PORT_1394); further arguments after it.
    static void startSimulatedPrinter(testsupport::SimulatedPrinter& sim, const QString& model, qint32 port,
                                      const QString& address, const QStringList& more = {})
    {
        const bool fireWire = port == rip::OutPortLiteral::PORT_1394;
        QString error;
        ASSERT_TRUE(sim.start(QStringList{QStringLiteral("--port"), fireWire ? QStringLiteral("1394") : QStringLiteral("usb2"),
                                          fireWire ? QStringLiteral("--device-id") : QStringLiteral("--usb-name"), address,
                                          QStringLiteral("--model"), model.left(4), QStringLiteral("--sub"), model.mid(4)}
                                  + more,
                              &error))
            << error.toStdString();
    }

    // That simulator started and the printer on it registered as the management window registers
    // one, as printer 1 with the demo's name (or that name); on the USB 2.0 bus unless the port
    // says otherwise.
    void addSimulatedPrinter(testsupport::SimulatedPrinter& sim, const QString& model, const QString& address,
                             const QStringList& more = {}, qint32 port = rip::OutPortLiteral::PORT_USB2,
                             const QString& name = {})
    {
        ASSERT_NO_FATAL_FAILURE(startSimulatedPrinter(sim, model, port, address, more));
        std::shared_ptr<rip::PrinterEnv> printer =
            newPrinter(name.isEmpty() ? L(tovra::DemoInstallation::PRINTER_NAME) : name, model, port);
        printer->getPortProperty(port)->set(L(port == rip::OutPortLiteral::PORT_1394 ? rip::PropPort1394::DEVICE_PORT_NO
                                                                                     : rip::AbPropOutPort::PRINTER_NAME),
                                            address);
        ASSERT_EQ(models().addPrinter(printer), 1);
    }

    QString printerFile(int n) const { return i_env->queryPrinterRootDir_() + rip::PropPrinter::getFileName(n); }
    QString printerDir(int n) const { return i_env->queryPrinterDir(n); }

    // A message of that key was shown (its text up to the first placeholder).
    bool shown(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        for (const auto& e : i_presenter->messages())
            if (e.text.startsWith(head))
                return true;
        return false;
    }

    FolderHot hot;
};

} // namespace tovratest
