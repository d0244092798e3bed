/*
 * Builds a complete one-job RIP environment in a temporary folder, and takes it down again when
 * the object dies. The constructor points the process-wide sources of the rip library (install
 * folder, model, job and profile controllers, printer binder) at members of this object, then
 * fills the layout and job documents and writes the page file. A benchmark then takes the
 * documents from the accessors and passes them to the KivRip that binding() makes over the same
 * input file and folders. Because those sources are shared by the whole process, one installation
 * has to be destroyed before the next is built.
 */
#pragma once

// A temporary installation for the benchmarks that run the RIP through its binding: the
// engine program of the build in the engine folder, the profile folder the build made, printer
// 1 of a roll model with a device profile at the resolution asked for, and one layout of one
// job "J1" (a page of the size given, at 100 %) with its input file, documents and work folder.

#include "cmn/logging/Logger.h"
#include "platform/include/KivEngine.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/KivRip.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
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
#include "rip/properties/XmlSpool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <memory>

namespace ripbench {

inline constexpr int PRINTER = 1;
inline constexpr qint32 PROFILE = 1012;
// The constructor uses this name twice, in the profile record and in the print document, and both
// go with the code PROFILE. Change them together.
inline constexpr const char* ICC = "RS1300_Banner_720x1440_v3.icc";
// Millimetres per point: 1191 points * 25.4 / 72 is about 420.2 mm, the width of an A2 page.
inline constexpr double PT_MM = 25.4 / 72.0;

// The registered lambdas capture this, so the object must stay at its address while they are
// installed. The QTemporaryDir member and the declared destructor rule out copying and moving it.
class RipInstallation
{
public:
    // A page of w x h points, its PostScript given.
    RipInstallation(int dpi, double w, double h, const QByteArray& page)
    {
        rip::JobDocumentClasses::registerClasses();
        rip::XmlEnv::setInstallDirSource([this] { return i_dir.path(); });
        i_env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        i_env->setJobRootDirectory(i_dir.filePath(QStringLiteral("Jobs")));
        i_env->setRipNotifySleep(0);
        QDir().mkpath(i_dir.filePath(QStringLiteral("Kiv")));
        // The benchmark's own program folder has to hold the engine program, since the link takes
        // it from there. The folder Kiv is made first because link() creates no folders.
        QFile::link(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM),
                    i_dir.filePath(QStringLiteral("Kiv/")) + QLatin1String(platform::KIV_ENGINE_PROGRAM));
        QFile::link(QStringLiteral(TOVRA_BENCH_PROFILE_DIR), i_dir.filePath(QStringLiteral("Profile")));
        rip::Controlers::setModelControler(&i_models);
        rip::ClassUtil::setDirControlerSource(0, [this]() -> rip::AbDirControler* { return &i_dirs; });
        rip::ClassUtil::setDeviceProfileControlerSources([this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; },
                                                         [this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; },
                                                         {}, {});
        // Only PRINTER gets a model and a status controller; for another number the binding goes
        // back as it was constructed. Both pointers are borrowed from members, which is why the
        // destructor removes the binder.
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = i_models.model.get();
                b.stat = &i_stat;
            }
            return b;
        });
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(PROFILE);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", QString::fromLatin1(ICC));
        // One dpi value serves both directions, so a benchmark built on this class runs at square
        // resolutions such as 720 x 720.
        rows.set("ScanResolution", dpi);
        rows.set("FeedResolution", dpi);
        profile->setRecord(rows.getRecord());
        i_profiles.setDeviceProfiles({{PROFILE, profile}});

        auto layout = std::make_shared<rip::XmlLayout>();
        layout->setDefaults();
        layout->addJob(QStringLiteral("J1"), cmn::PtDouble());
        auto print = std::make_shared<rip::XmlPrint>();
        print->setPrinter(PRINTER);
        print->setDeviceProfile(PROFILE, QString::fromLatin1(ICC));
        print->setDefaults();
        auto area = std::make_shared<rip::XmlAreaV>();
        area->setDefaults();
        area->setPrintArea(std::make_shared<cmn::RectDouble>(0.0, 0.0, 1625.0, -1.0));
        i_layout = std::make_shared<rip::LayoutDir>(i_env->getLayoutDir_(0) + QStringLiteral("L1"), 0);
        i_layout->setLayoutParam(layout);
        i_layout->setPrintParam(print);
        i_layout->setAreaParam(area);
        // The name has to be the one given to addJob above, as it ties the job folder to the
        // layout's entry.
        i_job = i_dirs.getJobDir(QStringLiteral("J1"));
        auto rip = std::make_shared<rip::XmlRip>();
        rip->setDefaults();
        rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
        i_job->setRipInfo(rip);
        auto edit = std::make_shared<rip::XmlEdit>();
        edit->setPrinter(PRINTER);
        edit->setDefaults();
        // The page size in millimetres: 1191 x 1684 points become about 420.2 x 594.1 mm, which is
        // the 100 % size.
        edit->setScale(std::make_shared<cmn::DimDouble>(w * PT_MM, h * PT_MM));
        i_job->setEditParam(edit);
        QDir().mkpath(i_job->getWrkDir());
        i_sInput = i_job->getDir() + QStringLiteral("/page.ps");
        QFile f(i_sInput);
        f.open(QIODevice::WriteOnly);
        f.write(page);
        f.close();
        // The spool document as the analysis fills it: the page size spares the survey.
        i_spool.setDefaults();
        i_spool.setSpooled(1);
        i_spool.notifyResolutions(72, 72);
        // Fractions of a point are cut off here but kept in the edit document's size, so 595.5
        // would be noted as 595. Whole-point sizes keep the two equal.
        i_spool.notifyPaperSizes(int(w), int(h));
        i_log = cmn::Logger::getLogger(QStringLiteral("bench.rip"));
    }
    // Takes back what the constructor registered while the members are still alive, since the
    // lambdas and pointers would otherwise outlast them. This object's share of the environment is
    // dropped before disposeInstance().
    ~RipInstallation()
    {
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::ClassUtil::setDirControlerSource(0, {});
        rip::Controlers::setModelControler(nullptr);
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }

    // A RIP binding of the job, its progress started as a request starts it.
    std::unique_ptr<rip::KivRip> binding()
    {
        auto b = std::make_unique<rip::KivRip>(i_sInput, i_job->getDir(), i_job->getWrkDir(), i_log, i_models.printer);
        // The mutex belongs to the KivRip on the heap, so returning the unique_ptr does not move
        // it, and the lock is released before the caller gets to use the binding.
        QMutexLocker lock(&b->monitor());
        b->startProgress();
        return b;
    }

    // This and the other accessors returning references hand out objects the installation holds,
    // so they must not be used after it is gone.
    rip::XmlEnv& env() { return *i_env; }
    rip::XmlSpool& spool() { return i_spool; }
    rip::LayoutDir& layout() { return *i_layout; }
    const std::shared_ptr<rip::JobDir>& job() { return i_job; }
    rip::XmlEdit& edit() { return *i_job->getEditParam(); }

private:
    class Model final : public rip::AbPropModel
    {
    public:
        Model() : rip::AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Bench"))) {}
    };
    class Models final : public rip::AbModelControler
    {
    public:
        Models()
        {
            // The initialisers of model and printer below run before this body, so both pointers
            // are already set here.
            i_envPrn_m.insert(PRINTER, printer);
            // The key is the "0102" and "01" of the model item joined together; a change to either
            // needs the same change here and in the PrinterEnv.
            i_propModel_m.insert(QStringLiteral("010201"), model);
        }
        std::shared_ptr<Model> model = std::make_shared<Model>();
        std::shared_ptr<rip::PrinterEnv> printer = std::make_shared<rip::PrinterEnv>(
            QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"), QStringLiteral("Bench"), QStringLiteral("Inner"));
    };
    // Supplies the overrides with fixed answers: no job counts as printed, and duplicating or
    // resetting one reports false.
    class Dirs final : public rip::AbDirControler
    {
    public:
        Dirs() : rip::AbDirControler(0) {}
        bool _isPrinted(const QString&) override { return false; }
        bool duplicateJob(const QString&, cmn::STRING&, bool) override { return false; }
        bool resetJobCondition(const QString&) override { return false; }
    };
    class Profiles final : public rip::AbDeviceProfileControler
    {
    };
    class Stat final : public rip::AbPrnStatControler
    {
    public:
        qint32 getValidInktype(qint32) override { return 0; }
        qint32 getValidColorset(qint32) override { return 0; }
    };

    // Declared first and so destroyed last: the folder is removed only after the members that work
    // with paths inside it are gone.
    QTemporaryDir i_dir;
    std::shared_ptr<rip::XmlEnv> i_env;
    Models i_models;
    Dirs i_dirs;
    Profiles i_profiles;
    Stat i_stat;
    std::shared_ptr<rip::LayoutDir> i_layout;
    std::shared_ptr<rip::JobDir> i_job;
    rip::XmlSpool i_spool;
    QString i_sInput;
    std::shared_ptr<cmn::Logger> i_log;
};

} // namespace ripbench
