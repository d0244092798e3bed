/*
 * Builds the printers, stores and environment that the job-document tests need and takes them down
 * again after each test. SetUp installs this fixture's objects behind process-wide hooks: the
 * XmlEnv singleton and its folder sources, the model controller, the print-area stores and the
 * printer binder. A document made by newDoc receives its model, status controller or area store
 * through that binder. Several hooks hold raw pointers or a captured this, so TearDown has to
 * withdraw them before the members die. The Test classes mainly open protected parts of their base
 * classes to the tests.
 */
#pragma once

// The surroundings of the job documents in the tests: a roll-fed printer 1 with its setup and
// status, a flatbed printer 2 with its print-area store, model sets whose keys a test fills, a
// temporary installation with the environment document as the singleton, and a fresh folder.

#include "rip/adjust/PrintAreaControler.h"
#include "support/TestSupport.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/instance/Controlers.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/JobTestProcess.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace jobdocs {

// These numbers are the keys in the model controller and in the printer binder. Any other number
// gets an empty binding.
inline constexpr int ROLL = 1;
inline constexpr int FLAT = 2;

// Holds its keys like a real model, but answers the two capability questions from public fields,
// so a test can flip them between two calls without building a new model.
class TestModel final : public rip::AbPropModel {
public:
    TestModel(const QString& code, bool vertical)
        : rip::AbPropModel(rip::ModelItem(code, QStringLiteral("01"), QStringLiteral("Test ") + code))
    {
        set(QString::fromLatin1(IS_VERTICAL), vertical);
    }
    bool isColorReplaceable() const override { return replaceable; }
    bool isPagesJobEditable() const override { return pagesEditable; }
    bool replaceable = true;
    bool pagesEditable = true;
};

class TestSetup final : public rip::AbPropPrnSetup {
public:
    TestSetup(const QString& folder, rip::PrinterEnv& printer) : rip::AbPropPrnSetup(folder, printer) {}
};

class TestStatus final : public rip::AbPrnStat {
public:
    explicit TestStatus(rip::AbPrnStatControler& c) : rip::AbPrnStat(c) {}
};

// The setters write the base class's members directly, so a test can exchange setup or status at
// will. Ink type and colour set are answered with 0 whatever is asked.
class TestStat final : public rip::AbPrnStatControler {
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }
    void setStatus(std::shared_ptr<rip::AbPrnStat> s) { i_statPrn = std::move(s); }
};

// Its model code "0302" is that of the flatbed printer. The constructor fills the defaults, so
// addPreset only has to overwrite the values it cares about.
class TestPreset final : public rip::AbPropArea {
public:
    TestPreset(rip::AbAdjustControler& store, const QString& name)
        : rip::AbPropArea(store, name, rip::ModelItem(QStringLiteral("0302"), QStringLiteral("01"), QStringLiteral("Flat")),
                          QStringLiteral("2.00"))
    {
        setDefaults();
    }
};

// The registered printers and their models.
class TestModels final : public rip::AbModelControler {
public:
    void add(int printerNo, std::shared_ptr<rip::PrinterEnv> printer, std::shared_ptr<rip::AbPropModel> model)
    {
        // Both maps change under one lock, so that a reader holding it doesn't find a printer
        // without its model. Printers are keyed by number, but models by code and sub-code: two
        // printers with the same codes would share one entry, and the later model would replace
        // the earlier.
        QMutexLocker lock(&i_lock);
        i_envPrn_m.insert(printerNo, printer);
        i_propModel_m.insert(_getModelKey(printer->getCode(), printer->getSubCode()), std::move(model));
    }
};

class JobDocsTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before the first SetUp.
    static void SetUpTestSuite() { jobtest::installProcess(); }

    // The order counts: folders first, then the environment that points at them, then printers and
    // models, and last the stores and the binder, which use all of these. A derived fixture has to
    // call this before its own preparation.
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        rip::JobDocumentClasses::registerClasses();
        for (const char* sub : {"install/Bin", "install/Env", "install/Log", "install/Tmp", "windows", "setup", "area"})
            ASSERT_TRUE(QDir().mkpath(i_dir.filePath(QString::fromLatin1(sub))));
        // A former instance has to go before the new one is made; the assertion below confirms
        // that the constructed document has become the singleton.
        rip::XmlEnv::disposeInstance();
        const QString root = i_dir.filePath("install"), win = i_dir.filePath("windows");
        // The lambdas hold copies of the paths, because they are called after the local variables
        // here are gone.
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        rip::XmlEnv::setWindowsDirSource([win] { return win; });
        i_env = std::make_unique<rip::XmlEnv>();
        ASSERT_EQ(rip::XmlEnv::getInstance(), i_env.get());

        rollPrinter = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                        QStringLiteral("Roll"), QStringLiteral("Roll"));
        rollPrinter->setPrinterName(QStringLiteral("Roll 1"));
        rollPrinter->setPropModel(rollModel);
        flatPrinter = std::make_shared<rip::PrinterEnv>(QStringLiteral("0302"), QStringLiteral("01"), QStringLiteral("00"),
                                                        QStringLiteral("Flat"), QStringLiteral("Flat"));
        flatPrinter->setPrinterName(QStringLiteral("Flat 2"));
        flatPrinter->setPropModel(flatModel);
        models.add(ROLL, rollPrinter, rollModel);
        models.add(FLAT, flatPrinter, flatModel);
        // The controller keeps a plain pointer to a member of this fixture, which is why TearDown
        // sets it back to null.
        rip::Controlers::setModelControler(&models);
        setup = std::make_shared<TestSetup>(i_dir.filePath("setup"), *rollPrinter);
        stat.setSetup(setup);
        // The flatbed printer's print-area store under the installation (with its default preset).
        rip::PrintAreaControlers::disposeInstance();
        // Disposing first makes the stores start afresh on this test's installation folder, not on
        // that of the test before.
        areaStore = rip::PrintAreaControlers::getInstance().getControler(FLAT);
        ASSERT_TRUE(areaStore);

        // The roll printer gets a status controller and no area store, the flatbed the reverse.
        // The binding holds raw pointers into the fixture, so documents must not use it after
        // TearDown.
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == ROLL) {
                b.model = rollModel.get();
                b.stat = &stat;
            } else if (printerNo == FLAT) {
                b.model = flatModel.get();
                b.area = areaStore;
            }
            return b;
        });
    }

    // The binder goes first, as it points to the fixture's members and to the area store that is
    // disposed next. The environment goes after the stores, and its folder sources after it.
    void TearDown() override
    {
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::PrintAreaControlers::disposeInstance();
        rip::Controlers::setModelControler(nullptr);
        i_env.reset();
        rip::XmlEnv::setInstallDirSource({});
        rip::XmlEnv::setWindowsDirSource({});
    }

    // A document as the persistence layer makes one: bound to the printer, defaults filled.
    template <class D>
    static std::shared_ptr<D> newDoc(int printerNo)
    {
        // The printer is bound before the defaults are filled, so that defaults depending on the
        // model can find it.
        auto d = std::make_shared<D>();
        d->setPrinter(printerNo);
        d->setDefaults();
        return d;
    }

    // A print-area preset of the flatbed store, written to its file; the store's object of it.
    std::shared_ptr<rip::AbPropArea> addPreset(const QString& name, double x, double y, double scan, double feed)
    {
        // This object serves just to write the file. The store's own object is fetched at the end,
        // and that is the one to change or compare in a test.
        auto p = std::make_shared<TestPreset>(*areaStore, name);
        p->set(QString::fromLatin1(rip::AbPropArea::AREA_X), x);
        p->set(QString::fromLatin1(rip::AbPropArea::AREA_Y), y);
        p->set(QString::fromLatin1(rip::AbPropArea::AREA_SCAN), scan);
        p->set(QString::fromLatin1(rip::AbPropArea::AREA_FEED), feed);
        p->set(QString::fromLatin1(rip::AbPropArea::ORG_X), 0.0);
        p->set(QString::fromLatin1(rip::AbPropArea::ORG_Y), 0.0);
        p->set(QString::fromLatin1(rip::AbPropArea::PLCY_SCAN), qint32(0));
        p->set(QString::fromLatin1(rip::AbPropArea::PLCY_FEED), qint32(0));
        // An EXPECT, since an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(p->saveProperty());
        // Drops what the store may hold under this name, so that the preset returned reflects the
        // values just saved.
        areaStore->disposeProperty(name);
        return areaStore->getProperty(name);
    }

    // The roll printer's setup: the operator's media width or the width the printer reports.
    void setMedia(bool automatic, double userWidth, double marginRight, double marginLeft)
    {
        // All three lengths are doubles and the right margin comes before the left, so swapped
        // arguments would compile unnoticed.
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), automatic);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), userWidth);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::MARGIN_RIGHT), marginRight);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::MARGIN_LEFT), marginLeft);
    }

    // The media the roll printer reports.
    void reportMedia(qint64 scan, qint64 feed, qint64 duplexScan)
    {
        // The status is completed before it is handed over and replaces the former one as a whole.
        // Until a test calls this, the fixture has set no status.
        auto s = std::make_shared<TestStatus>(stat);
        s->notifyMediaStatus(scan, feed, 0.2f, 1, 0, 0, 0, feed);
        s->notifyDuplexStatus(1, duplexScan);
        stat.setStatus(s);
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }

    static QByteArray read(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool write(const QString& p, const QByteArray& bytes)
    {
        // Unlike QFile, this helper creates the folders above the file, so tests can write into
        // new subfolders directly.
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // Declared first and therefore destroyed last, so the folder outlives the members that hold
    // paths into it.
    testsupport::FixtureFolder i_dir;
    std::unique_ptr<rip::XmlEnv> i_env;
    // The models exist before SetUp runs, as it hands them to the printers. The roll model is
    // vertical, the flatbed model is not.
    std::shared_ptr<TestModel> rollModel = std::make_shared<TestModel>(QStringLiteral("0102"), true);
    std::shared_ptr<TestModel> flatModel = std::make_shared<TestModel>(QStringLiteral("0302"), false);
    std::shared_ptr<rip::PrinterEnv> rollPrinter;
    std::shared_ptr<rip::PrinterEnv> flatPrinter;
    TestModels models;
    std::shared_ptr<TestSetup> setup;
    TestStat stat;
    // Borrowed from PrintAreaControlers and gone once its instance is disposed.
    rip::PrintAreaControler* areaStore = nullptr;
};

} // namespace jobdocs
