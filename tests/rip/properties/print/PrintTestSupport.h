#pragma once

// A print document's surroundings for the tests: printer 1 of a model whose keys a test fills,
// its printer status, its colour and separation profile controllers and its device-adjustment
// store, all in memory, and a fresh folder.

#include "rip/adjust/AdjustStoreScope.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/DbRecords.h"
#include "rip/instance/ClassUtil.h"
#include "rip/logging/LogCapture.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlPrint.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace printtest {

inline constexpr int PRINTER = 1;
inline constexpr qint32 GLOSSY = 12;   // the profile every test printer has
inline constexpr qint32 WHITE_SET = 7; // its special ink set of three inks

class TestModel final : public rip::AbPropModel {
public:
    TestModel() : rip::AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Test"))) {}
    void setModel(const QString& code, const QString& subCode)
    {
        i_itmModel = rip::ModelItem(code, subCode, QStringLiteral("Test"));
    }
    bool isColorReplaceable() const override { return replaceable; }

    bool replaceable = true;
};

class TestStat final : public rip::AbPrnStatControler {
public:
    qint32 getValidInktype(qint32 inkset) override { return inktype[inkset]; }
    qint32 getValidColorset(qint32 inkset) override { return colorset[inkset]; }

    qint32 inktype[2] = {0, 0};
    qint32 colorset[2] = {0, 0};
};

class TestProfiles final : public rip::AbDeviceProfileControler {
public:
    TestProfiles() = default;
};

// A profile record as the profile database gives it.
inline std::shared_ptr<rip::DeviceProfile> makeProfile(qint32 code, const QString& name, qint32 feedResolution,
                                                       std::optional<QList<qint32>> dotSizes = std::nullopt)
{
    auto p = std::make_shared<rip::DeviceProfile>();
    p->setCode(code);
    rip::DbRecords rows;
    rows.addRecord();
    rows.set("DeviceProfileName", name);
    rows.set("FeedResolution", feedResolution);
    rows.set("InkTypeCode", 1);
    rows.set("ColorsetCode", 2);
    rows.set("IsGrayBalance", true);
    p->setRecord(rows.getRecord());
    if (dotSizes) {
        QList<cmn::INTEGER> holders;
        for (qint32 v : *dotSizes) holders.append(cmn::INTEGER(v));
        p->setDotSize(holders);
    }
    return p;
}

inline std::shared_ptr<rip::SpecialInksetItem> makeInkset(qint32 code, QList<qint32> inkCodes)
{
    QList<std::shared_ptr<cmn::NameItem>> inks;
    for (qint32 c : inkCodes) inks.append(std::make_shared<cmn::NameItem>(c, QStringLiteral("Ink %1").arg(c)));
    return std::make_shared<rip::SpecialInksetItem>(code, QStringLiteral("Set %1").arg(code), inks);
}

class PrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }

    void SetUp() override
    {
        rip::JobDocumentClasses::registerClasses();
        ASSERT_TRUE(i_dir.isValid());
        testlog::appLog()->clear();

        glossy = makeProfile(GLOSSY, QStringLiteral("Glossy"), 1200, QList<qint32>{4, 6, 8});
        glossy->setSpecialInksets({makeInkset(WHITE_SET, {15, 136, 137}), makeInkset(3, {15})});
        glossy->setCalibrations({rip::CalibrationItem(5, 0, QDateTime(), QString())});
        colorProfiles.setDeviceProfiles({{GLOSSY, glossy}});
        colorProfiles.setProfileFolder(i_dir.path());

        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = &model;
                b.stat = &stat;
            }
            return b;
        });
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &colorProfiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &separationProfiles; },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return !c->getProfileName(code).isEmpty(); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c->isProfileInstalled(name); });
        // The device-adjustment store of printer 1 (model 010201) under the test folder.
        i_stores = std::make_unique<adjusttest::AdjustStoreScope>(i_dir.path());
        i_stores->printers().addPrinter(PRINTER, QStringLiteral("010201"));
    }

    void TearDown() override
    {
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        i_stores.reset();
    }

    // A document of printer 1 with its defaults.
    std::shared_ptr<rip::XmlPrint> newPrint(const QString& profile = QStringLiteral("Glossy"))
    {
        auto p = std::make_shared<rip::XmlPrint>();
        p->setPrinter(PRINTER);
        p->setDeviceProfile(GLOSSY, profile);
        p->setDefaults();
        return p;
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }
    // A file of the device-adjustment store of printer 1.
    QString deviceSet(const QString& name) const { return i_dir.filePath(QStringLiteral("Adjust/Device/010201/") + name); }

    // Whether a warning of the application log holds the text.
    static bool logged(const QString& part)
    {
        for (const QString& line : testlog::appLog()->lines())
            if (line.contains(part)) return true;
        return false;
    }

    TestModel model;
    TestStat stat;
    TestProfiles colorProfiles;
    TestProfiles separationProfiles;
    std::shared_ptr<rip::DeviceProfile> glossy;
    QTemporaryDir i_dir;
    std::unique_ptr<adjusttest::AdjustStoreScope> i_stores;
};

} // namespace printtest
