/*
 * Points the process-wide lookups for environment, models, directories, profiles and printers at
 * members of the fixture for the length of one test, then takes them away again. A test describes
 * its jobs and its area as plain values; layout() turns these into documents and attaches them to
 * a layout directory and to the job directories of the same method. A location created from that
 * layout reads them there, and editOf() and ripOf() reach the same job documents for comparison.
 * layout() therefore needs a finished SetUp(), and the two lookups need an earlier layout() with
 * the same method.
 */
#pragma once

// The surroundings of the location objects in the tests: a job root under a fresh folder, one
// directory controller per method, printer 1 of a model whose composition and cutting features
// a test switches, its device profile "Glossy" with two special ink sets, and builders of
// layouts whose documents are held in memory (or saved, for the tests that reload them).

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/InkLiteral.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/JobTestProcess.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace loctest {

inline constexpr int PRINTER = 1;
// 25.4 mm hold 254 dots, so 0.5 mm is exactly 5 dots and fractions first appear when a correction
// ratio is applied.
inline constexpr qint32 DPI = 254;   // ten dots a millimetre
inline constexpr qint32 GLOSSY = 12;
inline constexpr qint32 WHITE = 15;
inline constexpr qint32 CLEAR_SET = 7;   // white, CLEAR and CLEAR2
inline constexpr qint32 WHITE_SET = 3;   // white only

// Wraps a plain value in a new shared holder, the form in which the document setters take
// rectangles, points, sizes and lists.
template <class V>
std::shared_ptr<V> shared(V v)
{
    return std::make_shared<V>(std::move(v));
}

class TestModel final : public rip::AbPropModel {
public:
    // The codes 0102 and 01 recur in the printer record below and, joined as 010201, as the key of
    // the model map. Change them together.
    TestModel() : rip::AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Test"))) {}
};

// Printer 1 and its model set.
class TestModels final : public rip::AbModelControler {
public:
    TestModels()
    {
        model = std::make_shared<TestModel>();
        printer = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                    QStringLiteral("Test"), QStringLiteral("Inner"));
        // The base class maps share these objects with the two members, so a key that a test sets
        // on the model is seen through the controller as well.
        i_envPrn_m.insert(PRINTER, printer);
        i_propModel_m.insert(QStringLiteral("010201"), model);
    }
    std::shared_ptr<TestModel> model;
    std::shared_ptr<rip::PrinterEnv> printer;
};

// Gives the abstract controller the answers it needs: no job counts as printed, and duplicating or
// resetting a job reports false. Job directories come from the base class.
class TestDirs final : public rip::AbDirControler {
public:
    explicit TestDirs(int method) : rip::AbDirControler(method) {}
    bool _isPrinted(const QString&) override { return false; }
    bool duplicateJob(const QString&, cmn::STRING&, bool) override { return false; }
    bool resetJobCondition(const QString&) override { return false; }
};

class TestProfiles final : public rip::AbDeviceProfileControler {
public:
    TestProfiles() = default;
};

class TestStat final : public rip::AbPrnStatControler {
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
};

// One job of a layout as a test describes it.
struct Job {
    explicit Job(const QString& n, const cmn::PtDouble& o = {0.0, 0.0}, const QSize& e = {1000, 500},
                 const QList<qint32>& p = {1})
        : name(n), offset(o), edited(e), pages(p)
    {
    }
    // Ties the layout entry to the job directory, which layout() looks up by this name.
    QString name;
    cmn::PtDouble offset;
    // In dots, the width across the scan and the height along the feed. It goes into the RIP
    // document as the edited page size.
    QSize edited;
    QList<qint32> pages;
    // Runs after the defaults, so its values win. Left empty, the edit document keeps its
    // defaults.
    std::function<void(rip::XmlEdit&)> edit;
    // Runs last on the RIP document and can replace even the pages and the edited size above.
    std::function<void(rip::XmlRip&)> rip;
};

// The print area and its placement.
struct Area {
    cmn::RectDouble areaMm{0.0, 0.0, 1000.0, -1.0};
    cmn::PtDouble orgMm{0.0, 0.0};
    qint32 policyScan = rip::AbXmlArea::IDX_PLCY_CORNER;
    qint32 policyFeed = rip::AbXmlArea::IDX_PLCY_CORNER;
    // Wider than the print area, so a centred result tells which of the two was used: the centres
    // lie at 6000 and 5000 dots.
    cmn::RectDouble duplexMm{0.0, 0.0, 1200.0, -1.0};
};

// An area that centres across the media: origin x -1 and the centre scan policy.
inline Area centring()
{
    // The feed policy and both areas keep their default values.
    Area a;
    a.orgMm = {-1.0, 0.0};
    a.policyScan = rip::AbXmlArea::IDX_PLCY_CENTER;
    return a;
}

class LocationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jobtest::installProcess(); }

    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test works without
        // its folder.
        ASSERT_TRUE(i_dir.isValid());
        rip::JobDocumentClasses::registerClasses();
        // Drops an environment left by an earlier user of the process, so that the next one is
        // made with this test's folder as its install directory.
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource([this] { return i_dir.path(); });
        // The object is made from its class name, which is why the classes are registered first.
        // The cast gives null for any other type, and the check below stops there.
        i_env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        ASSERT_TRUE(i_env);
        i_env->setJobRootDirectory(i_dir.filePath(QStringLiteral("Jobs")));
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>(1);
        // Keeps the presenter that was in place, so TearDown() can put it back.
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);

        rip::Controlers::setModelControler(&models);
        setComposition(true);
        for (int m = 0; m < 4; ++m) {
            dirs[m] = std::make_unique<TestDirs>(m);
            // m is captured by value because the function is called long after the loop has ended.
            // The caller gets a plain pointer; the fixture keeps ownership.
            rip::ClassUtil::setDirControlerSource(m, [this, m]() -> rip::AbDirControler* { return dirs[m].get(); });
        }

        auto glossy = std::make_shared<rip::DeviceProfile>();
        glossy->setCode(GLOSSY);
        rip::DbRecords rows;
        // A row must exist before its columns are set; getRecord() then hands that row to the
        // profile.
        rows.addRecord();
        rows.set("DeviceProfileName", QStringLiteral("Glossy"));
        glossy->setRecord(rows.getRecord());
        glossy->setSpecialInksets({inkset(CLEAR_SET, {WHITE, rip::InkLiteral::CLEAR, rip::InkLiteral::CLEAR2}),
                                   inkset(WHITE_SET, {WHITE})});
        profiles.setDeviceProfiles({{GLOSSY, glossy}});
        // The first two sources give the same profile store for any printer number; the other two
        // stay unset.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {}, {});
        // Printers other than 1 get an empty binding, without model or status. The pointers lead
        // into the fixture, so the binder must not outlive it.
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = models.model.get();
                b.stat = &stat;
            }
            return b;
        });
    }

    void TearDown() override
    {
        // The functions installed by SetUp() capture this fixture, which is destroyed after each
        // test. Left in place, they would be called on a dead object by the next user of the
        // process.
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        for (int m = 0; m < 4; ++m) rip::ClassUtil::setDirControlerSource(m, {});
        rip::Controlers::setModelControler(nullptr);
        rip::MsgIssue::setPresenter(i_oldPresenter);
        // Gives up the fixture's own reference first, so that disposing the instance does not
        // leave it alive here.
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }

    static std::shared_ptr<rip::SpecialInksetItem> inkset(qint32 code, const QList<qint32>& inks)
    {
        QList<std::shared_ptr<cmn::NameItem>> items;
        for (qint32 c : inks) items.append(std::make_shared<cmn::NameItem>(c, QStringLiteral("Ink %1").arg(c)));
        return std::make_shared<rip::SpecialInksetItem>(code, QStringLiteral("Set %1").arg(code), items);
    }

    // The model composes special colours (simultaneously) or not at all.
    void setComposition(bool on)
    {
        models.model->set(QString::fromLatin1(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION), on);
        // Stays off in both cases; the argument governs just the key above.
        models.model->set(QString::fromLatin1(rip::AbPropModel::F_COMPOSITION), false);
    }

    // A print document of printer 1 with its defaults and the profile "Glossy".
    std::shared_ptr<rip::XmlPrint> newPrint()
    {
        auto p = std::make_shared<rip::XmlPrint>();
        // Printer and profile are set before the defaults, so that defaults which depend on them
        // can be worked out.
        p->setPrinter(PRINTER);
        p->setDeviceProfile(GLOSSY, QStringLiteral("Glossy"));
        p->setDefaults();
        return p;
    }

    static std::shared_ptr<rip::XmlAreaV> newArea(const Area& a)
    {
        auto area = std::make_shared<rip::XmlAreaV>();
        // Here the defaults come first, because they would otherwise overwrite the values of the
        // area.
        area->setDefaults();
        area->setPrintArea(shared(a.areaMm));
        area->setDuplexPrintArea(shared(a.duplexMm));
        area->setOrgPosition(shared(a.orgMm));
        area->setPlacePolicyScan(a.policyScan);
        area->setPlacePolicyFeed(a.policyFeed);
        return area;
    }

    static std::shared_ptr<rip::XmlRip> newRip(const Job& j)
    {
        auto rip = std::make_shared<rip::XmlRip>();
        rip->setDefaults();
        rip->setPages(shared(j.pages));
        rip->notifyEditedScanSize(j.edited.width());
        rip->notifyEditedFeedSize(j.edited.height());
        if (j.rip) j.rip(*rip);
        return rip;
    }

    static std::shared_ptr<rip::XmlEdit> newEdit(const Job& j)
    {
        auto edit = std::make_shared<rip::XmlEdit>();
        edit->setPrinter(PRINTER);
        edit->setDefaults();
        if (j.edit) j.edit(*edit);
        return edit;
    }

    // A layout of the jobs, its documents and those of its jobs held in memory.
    std::shared_ptr<rip::LayoutDir> layout(const QList<Job>& jobs, const Area& area = {},
                                           const std::function<void(rip::XmlPrint&)>& print = {},
                                           qint32 duplex = rip::XmlLayout::IDX_DUPLEX_PRINT_OFF, int method = 0)
    {
        // Documents are attached by job name, so a second layout() with the same names and method
        // replaces those of the first. That lets a test loop over cases with a single job name.
        auto doc = std::make_shared<rip::XmlLayout>();
        doc->setDefaults();
        for (const Job& j : jobs) doc->addJob(j.name, j.offset);
        doc->setDuplexPrint(duplex);
        auto p = newPrint();
        // Runs after the defaults and the profile are in place, so a test states just the settings
        // it cares about.
        if (print) print(*p);
        auto dir = std::make_shared<rip::LayoutDir>(i_env->getLayoutDir_(method) + QStringLiteral("L1"), method);
        dir->setLayoutParam(doc);
        dir->setPrintParam(p);
        dir->setAreaParam(newArea(area));
        for (const Job& j : jobs) {
            // The job directory comes from the controller and not from the layout, so a location
            // and the test's own lookups arrive at the same documents.
            std::shared_ptr<rip::JobDir> job = dirs[method]->getJobDir(j.name);
            job->setRipInfo(newRip(j));
            job->setEditParam(newEdit(j));
        }
        return dir;
    }

    // The edit and RIP documents a location of the layout reads for a job.
    std::shared_ptr<rip::XmlEdit> editOf(const QString& job, int method = 0) { return dirs[method]->getJobDir(job)->getEditParam(); }
    // Pass the method that layout() was given: each method has its own controller and so its own
    // job directories.
    std::shared_ptr<rip::XmlRip> ripOf(const QString& job, int method = 0) { return dirs[method]->getJobDir(job)->getRipInfo(); }

    // Declared first and so destroyed last: the folder is removed after the controllers and
    // documents that refer to it are gone.
    QTemporaryDir i_dir;
    std::shared_ptr<rip::XmlEnv> i_env;
    TestModels models;
    TestProfiles profiles;
    TestStat stat;
    std::unique_ptr<TestDirs> dirs[4];
    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
};

} // namespace loctest
