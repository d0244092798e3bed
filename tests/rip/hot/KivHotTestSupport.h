#pragma once

#include "HotTestSupport.h"

#include "rip/dll/KivPsDriver.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/hot/KivHotControler.h"
#include "rip/pcmaclan/PcMaclanControler.h"
#include "rip/properties/PropSvcPrintSpooler.h"
#include "rip/service/ServiceControler.h"

#include <QJsonDocument>
#include <QJsonObject>

// The hot-folder controller of the program over the simulated spooler of the driver library,
// a print spooler service that starts and stops, and a share table, all in the test's folder.
class KivHotTest : public HotTest
{
protected:
    static constexpr const char* PPD = "ZVQN3EN.PPD";

    void SetUp() override
    {
        HotTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(i_env->queryPpdDir()));
        ASSERT_TRUE(QFile::copy(testsupport::sourceDir() + "/resources/PPD/" + PPD, i_env->queryPpdDir() + "/" + PPD));
        if (!rip::RegistryAccess::getInstance())
            rip::RegistryAccess::newInstance();
        rip::RegistryAccess::setStoreFile(i_dir.filePath("registry.json"));
        rip::NativeFileIo::setShareFile(i_dir.filePath("shares.json"));
        writeSpooler(QJsonObject{{"mode", "simulated"}});
        setService(QJsonObject{{"displayName", "Print Spooler"}, {"running", true}});
        rip::ServiceControler::getInstance().add(rip::PropSvcPrintSpooler::getInstance());
    }

    void TearDown() override
    {
        HotTest::TearDown();
        rip::ServiceControler::disposeInstance();
        rip::PropSvcPrintSpooler::disposeInstance();
        rip::PcMaclanControler::setInstance(nullptr);
    }

    void makeControler() override { i_ctlr = std::make_unique<rip::KivHotControler>(); }
    rip::KivHotControler& kiv() { return static_cast<rip::KivHotControler&>(ctlr()); }

    void writeSpooler(QJsonObject settings)
    {
        settings.insert("driverDir", i_dir.filePath("drivers"));
        ASSERT_TRUE(testsupport::writeFile(i_dir.filePath("spooler.json"), QJsonDocument(settings).toJson()));
        rip::KivPsDriver::setSpoolerFile(i_dir.filePath("spooler.json"));
    }
    QJsonObject spooler() const { return json(i_dir.filePath("spooler.json")); }
    // The names under one layer of the simulated spooler ("monitors", "ports", "printers").
    QStringList layer(const char* name) const { return spooler().value(name).toObject().keys(); }
    QString driverFile() const { return i_dir.filePath("drivers") + "/" + PPD; }

    // The print spooler service in the service table.
    void setService(const QJsonObject& spooler)
    {
        ASSERT_TRUE(testsupport::writeFile(i_dir.filePath("services.json"),
                                           QJsonDocument(QJsonObject{{"Spooler", spooler}}).toJson()));
        rip::ScmAccess::setServiceFile(i_dir.filePath("services.json"));
    }
    QJsonObject service() const { return json(i_dir.filePath("services.json")).value("Spooler").toObject(); }

    QJsonObject shares() const { return json(i_dir.filePath("shares.json")); }

    static QJsonObject json(const QString& path)
    {
        return QJsonDocument::fromJson(testsupport::readFile(path)).object();
    }

    // The questions asked so far.
    QStringList asked() const
    {
        QStringList out;
        for (const auto& e : i_presenter->questions())
            out << e.text;
        return out;
    }

    // The quiet information shown, as message keys' texts (shown at once, not through the queue).
    QStringList quiet() const
    {
        QStringList out;
        for (const auto& e : i_presenter->messages()) {
            if (e.kind == rip::MsgKind::QuietInfo)
                out << e.text;
        }
        return out;
    }

    static QString text(const char* key, const QString& a)
    {
        return rip::MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), a);
    }
};
