/*
 * Installs replaceable answers behind a print document: a binder leads from the printer number to
 * the model and its status, and a device store answers for profiles and adjustment sets. Both are
 * in place before a test calls newPrint(), which builds a document of printer 1. The answers are
 * plain public fields that a test can change before or after creating the document. TearDown()
 * takes the binder away and puts the earlier device store back, so nothing points into a finished
 * test.
 */
#pragma once

// A print document's surroundings for the tests, all stand-ins of the documents' own interfaces:
// printer 1 of a model whose keys a test fills, its printer status, its device profiles (of the
// colour and the separation methods) and its device-adjustment sets, and a fresh folder. Nothing
// of the stores is set up: no source of the class factory, no store registry, no model
// controller. The profiles are records as the profile database gives them.

#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlBoundPrinter.h"
#include "rip/properties/XmlDevices.h"
#include "rip/properties/XmlPrint.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace printtest {

inline constexpr int PRINTER = 1;
inline constexpr qint32 GLOSSY = 12;   // the profile every test printer has
inline constexpr qint32 WHITE_SET = 7; // its special ink set of three inks

class TestModel final : public rip::IfXmlModel {
public:
    void set(const QString& key, const QVariant& value) { keys.insert(key, value); }
    // Empties the keys and both lists but keeps the model codes and the replaceable flag.
    void clear()
    {
        keys.clear();
        dotSizes.clear();
        uvLevels.clear();
    }
    void setModel(const QString& modelCode, const QString& modelSubCode)
    {
        code = modelCode;
        subCode = modelSubCode;
    }

    bool getBoolean(const QString& key) const override { return keys.value(key).toBool(); }
    double getDouble(const QString& key) const override { return keys.value(key).toDouble(); }
    qint32 getInteger(const QString& key) const override { return keys.value(key).toInt(); }
    QList<qint32> getDotSizeDefault() const override { return dotSizes; }
    QString getModelCode() const override { return code; }
    QString getModelSubCode() const override { return subCode; }
    QList<qint32> getUvIlluminationValue() const override { return uvLevels; }
    bool isColorReplaceable() const override { return replaceable; }

    QMap<QString, QVariant> keys;
    // Held apart from the map: setting this key through set() does not change what
    // getDotSizeDefault() returns.
    QList<qint32> dotSizes;   // "O_DEF_DotSize"
    QList<qint32> uvLevels;   // "O_UvIlluminationValue"
    QString code = QStringLiteral("0102");
    QString subCode = QStringLiteral("01");
    bool replaceable = true;
};

class TestStat final : public rip::IfXmlPrinterStat {
public:
    // Reports neither a media setup nor a media status, so a document gets no media values from
    // the printer.
    std::optional<MediaSetup> getMediaSetup() const override { return std::nullopt; }
    std::optional<MediaStatus> getMediaStatus() const override { return std::nullopt; }
    // The ink set is the index and must be 0 or 1, as the arrays hold two entries.
    qint32 getValidInktype(qint32 inkset) override { return inktype[inkset]; }
    qint32 getValidColorset(qint32 inkset) override { return colorset[inkset]; }

    qint32 inktype[2] = {0, 0};
    qint32 colorset[2] = {0, 0};
};

// The device profiles and device-adjustment sets of printer 1; any other printer has none. A
// profile is looked up by code or name (ignoring case) in the colour method's profiles first,
// then in the separation methods'; by method, in that method's.
class TestDevices final : public rip::IfXmlDevices {
public:
    using Profiles = QMap<qint32, std::shared_ptr<rip::DeviceProfile>>;

    std::shared_ptr<const rip::IfXmlDeviceProfile> getProfileInfo(int printerNo,
                                                                  const std::optional<qint32>& code) const override
    {
        // Compares optional with optional: without a code, a profile that has one does not match,
        // and the result is null.
        return _find(printerNo, [&](const rip::DeviceProfile& p) { return p.getCode() == code; });
    }
    std::shared_ptr<const rip::IfXmlDeviceProfile> getProfileInfo(int printerNo, const QString& name) const override
    {
        // Method -1 stands for no restriction, so the separation profiles are searched when the
        // colour ones hold no match.
        return _byName(printerNo, -1, name);
    }
    std::optional<qint32> getProfileCode(int printerNo, const QString& name) const override
    {
        const std::shared_ptr<rip::DeviceProfile> p = _byName(printerNo, -1, name);
        return p ? p->getCode() : std::nullopt;
    }
    QString getProfileName(int printerNo, const std::optional<qint32>& code) const override
    {
        const std::shared_ptr<rip::DeviceProfile> p =
            _find(printerNo, [&](const rip::DeviceProfile& r) { return r.getCode() == code; });
        // An unknown code gives a null string instead of failing.
        return p ? p->getName() : QString();
    }
    bool isProfileExist(int printerNo, qint32 method, const QString& name) const override
    {
        return _byName(printerNo, method, name) != nullptr;
    }
    bool isProfileInstalled(int printerNo, qint32 method, const QString& name) const override
    {
        // The same test as for existence: in this store each profile that exists also counts as
        // installed.
        return _byName(printerNo, method, name) != nullptr;
    }
    bool isCalibrationExist(int printerNo, qint32 method, const QString& name,
                            const std::optional<qint32>& calibrationCode) const override
    {
        const std::shared_ptr<rip::DeviceProfile> p = _byName(printerNo, method, name);
        // False both when the profile is unknown and when it lacks the calibration; the first half
        // keeps a null profile from being dereferenced.
        return p && p->getCalibration(calibrationCode).has_value();
    }

    bool isExistDeviceAdjust(int printerNo, const QString& name) const override
    {
        // Notes the name before answering, also for another printer or an unknown set, so a test
        // can check what was asked and in which order.
        askedAdjustSets.append(name);
        return printerNo == PRINTER && adjustSets.contains(name);
    }
    QString getDefaultDeviceAdjustName(int printerNo) const override
    {
        return printerNo == PRINTER ? defaultAdjustSet : QString();
    }

    // Keyed like the database, but lookups compare the code and name inside the profile, not the
    // key. The key does set the order: of two profiles with the same name, the one with the lower
    // key is found first.
    Profiles colorProfiles;
    Profiles separationProfiles;
    QSet<QString> adjustSets;
    QString defaultAdjustSet = QStringLiteral("Standard set");
    // Mutable because the query that fills it is const.
    mutable QStringList askedAdjustSets;

private:
    template <class F>
    std::shared_ptr<rip::DeviceProfile> _find(int printerNo, F matches, qint32 method = -1) const
    {
        if (printerNo != PRINTER) return nullptr;
        for (const Profiles* profiles : {&colorProfiles, &separationProfiles}) {
            // Skips the map that does not belong to the method. Method 0 searches just the colour
            // map. For method 2 the colour map gives false != true and is skipped, and the
            // separation map gives false != false and is searched. A negative method skips
            // neither.
            if (method >= 0 && (method == 0) != (profiles == &colorProfiles)) continue;
            for (const std::shared_ptr<rip::DeviceProfile>& p : *profiles)
                if (p && matches(*p)) return p;
        }
        return nullptr;
    }
    std::shared_ptr<rip::DeviceProfile> _byName(int printerNo, qint32 method, const QString& name) const
    {
        // Ignores case but needs the whole name: "glossy" finds "Glossy", "Gloss" does not.
        return _find(
            printerNo, [&](const rip::DeviceProfile& p) { return p.getName().compare(name, Qt::CaseInsensitive) == 0; },
            method);
    }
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
    // The ink type, the colour set and the grey balance are the same for each profile made here; a
    // test that needs others must set its own record.
    rows.set("InkTypeCode", 1);
    rows.set("ColorsetCode", 2);
    rows.set("IsGrayBalance", true);
    p->setRecord(rows.getRecord());
    // Without a value the dot sizes are not set at all, which differs from passing an empty list:
    // that one is stored as an empty list.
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
        // Static, so the log folder lasts until the process ends. Each suite built on this fixture
        // installs the log again into the same folder.
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }

    void SetUp() override
    {
        rip::JobDocumentClasses::registerClasses();
        ASSERT_TRUE(i_dir.isValid());
        // Empties the log that the tests share, so logged() finds just the lines written since
        // this point.
        testlog::appLog()->clear();

        // Built anew for each test, so a change to the profile does not carry over into the next
        // one.
        glossy = makeProfile(GLOSSY, QStringLiteral("Glossy"), 1200, QList<qint32>{4, 6, 8});
        glossy->setSpecialInksets({makeInkset(WHITE_SET, {15, 136, 137}), makeInkset(3, {15})});
        glossy->setCalibrations({rip::CalibrationItem(5, 0, QDateTime(), QString())});
        devices = std::make_shared<TestDevices>();
        // The store shares the profile with the member, so a later change through glossy is seen
        // by lookups. The separation map starts empty.
        devices->colorProfiles = {{GLOSSY, glossy}};
        // Returns the store installed before, which TearDown() needs.
        i_devices = rip::IfXmlDevices::install(devices);

        // The binding points at the fixture's own model and status, so changes to their fields
        // reach documents that already exist. Other printer numbers get an empty binding.
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = &model;
                b.stat = &stat;
            }
            return b;
        });
    }

    void TearDown() override
    {
        // The binder captures this fixture and has to go before the fixture is destroyed.
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::IfXmlDevices::install(i_devices);
    }

    // A document of printer 1 with its defaults.
    std::shared_ptr<rip::XmlPrint> newPrint(const QString& profile = QStringLiteral("Glossy"))
    {
        // The code stays 12 whatever name is passed. newPrint("Matte") thus gives a document whose
        // code finds the profile "Glossy" while its name finds none, which shows whether code or
        // name was used.
        auto p = std::make_shared<rip::XmlPrint>();
        p->setPrinter(PRINTER);
        p->setDeviceProfile(GLOSSY, profile);
        p->setDefaults();
        return p;
    }

    // Builds a path in the test's own folder; it does not create the file.
    QString path(const QString& name) const { return i_dir.filePath(name); }

    // Whether a warning of the application log holds the text.
    static bool logged(const QString& part)
    {
        // Looks for the text anywhere in a line, with case counting. An empty log gives false.
        for (const QString& line : testlog::appLog()->lines())
            if (line.contains(part)) return true;
        return false;
    }

    TestModel model;
    TestStat stat;
    // Kept under its own type, so a test can add profiles and adjustment sets after the store is
    // installed.
    std::shared_ptr<TestDevices> devices;
    std::shared_ptr<rip::DeviceProfile> glossy;
    QTemporaryDir i_dir;
    std::shared_ptr<const rip::IfXmlDevices> i_devices;
};

} // namespace printtest
