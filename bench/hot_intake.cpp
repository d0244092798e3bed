// Intake of a hot folder as the operator meets it: K PostScript files of S bytes put into a
// watched folder at once (each renamed in whole), each taken by the road's own spool step
// (JobControler::startSpool: the colour method's store makes a job of it from the folder's
// print condition, and the road's builder queues its spool chain on the printer's channels:
// the pre-RIP and the analysis through the RIP engine, then the raster-preview inspection)
// until the last job has its previews. Against `cp` of the same files into another folder.
// Each repetition runs both, by turns. Two figures:
// - the intake's own part (until the spool step has taken the last file, less the time spent in
//   the spool step: the folder's passes, the settling and the hand-off) against `cp` (copy
//   time / intake time, 1 = as fast), and per file, beside the time with the spool step's own
//   making of the jobs;
// - the whole of it, until every job is spooled, per file: what an operator waits for.
// The wait before the first file of a pass (4000 ms in the program) and the settle interval
// (2000 ms) are shortened to 1 ms here and reported apart.

#include "HotInstallation.h"
#include "Pairs.h"

#include "cmn/dll/NativeLibraryLoader.h"
#include "platform/include/KivEngine.h"
#include "platform/include/ZvkFileIo3.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/instance/Controlers.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

constexpr int PRINTER = 1;
constexpr qint32 PROFILE_CODE = 1012;
const char* const DEVICE_ICC = "RS1300_Banner_720x1440_v3.icc";
const char* const CONDITION = "Intake";

class IntakeModel final : public rip::AbPropModel
{
public:
    IntakeModel() : rip::AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Bench"))) {}
};

class IntakeModels final : public rip::AbModelControler
{
public:
    IntakeModels()
    {
        model = std::make_shared<IntakeModel>();
        printer = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                    QStringLiteral("Bench"), QStringLiteral("Inner"));
        i_envPrn_m.insert(PRINTER, printer);
        i_propModel_m.insert(QStringLiteral("010201"), model);
    }
    std::shared_ptr<IntakeModel> model;
    std::shared_ptr<rip::PrinterEnv> printer;
};

class IntakeProfiles final : public rip::AbDeviceProfileControler
{
};

class IntakeStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
};

// The print conditions of the printer's colour method: the one the hot folder is bound to.
class IntakeConditions final : public rip::AbConditionControler
{
public:
    IntakeConditions() : AbConditionControler(PRINTER, 0) {}
    void put(const QString& name, std::shared_ptr<rip::PropCondition> condition) { _putProperty(name, std::move(condition)); }
    bool addCondition(const QString&, bool, QWidget*) override { return false; }
    bool copyCondition(const QString&, const QString&, QWidget*) override { return false; }
    bool removeCondition(const QString&, QWidget*) override { return false; }
};

// A small poster of about size bytes: a few shapes and text, the rest comments.
QByteArray poster(qint64 size, int n)
{
    QByteArray ps = QStringLiteral("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                                   "<< /PageSize [595 842] >> setpagedevice\n"
                                   "0.%1 0.2 0.7 0 setcmykcolor 40 40 515 300 rectfill\n"
                                   "0 0 0 1 setcmykcolor /Helvetica 48 selectfont 60 600 moveto (Poster %1) show\n")
                        .arg(n % 10)
                        .toLatin1();
    while (ps.size() < size - 20)
        ps += "% " + QByteArray(std::min<qsizetype>(70, size - 20 - ps.size()), 'x') + "\n";
    return ps + "showpage\n%%EOF\n";
}

struct Installation : HotInstallation
{
    std::atomic<int> taken{0};
    std::atomic<qint64> stepNsecs{0}; // in the spool step itself: the jobs made, their chains queued
    IntakeModels models;
    IntakeProfiles profiles;
    IntakeStat stat;
    IntakeConditions conditions;
    std::shared_ptr<rip::PropCondition> condition;

    // The spool step of the road itself; the count tells when the last file is taken.
    Installation()
        : HotInstallation([this](qint32 printerNo, const QString& path, qint32 method, const QString& cond, bool force) {
            QElapsedTimer step;
            step.start();
            const bool ok = rip::JobControler::getInstance().startSpool(printerNo, path, method, cond, force);
            stepNsecs += step.nsecsElapsed();
            ++taken;
            return ok;
        })
    {
        const QString root = dir.filePath(QStringLiteral("install"));
        env->setJobRootDirectory(dir.filePath(QStringLiteral("Jobs")));
        env->setRipNotifySleep(0);
        // The engine and the profiles where the installer puts them.
        QDir().mkpath(root + QStringLiteral("/Kiv"));
        QFile::link(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM),
                    root + QStringLiteral("/Kiv/") + QLatin1String(platform::KIV_ENGINE_PROGRAM));
        QFile::link(QStringLiteral(TOVRA_BENCH_PROFILE_DIR), root + QStringLiteral("/Profile"));
        rip::JobDocumentClasses::registerClasses();
        rip::DirClasses::registerClasses();
        rip::JobClasses::registerClasses();
        rip::Controlers::setModelControler(&models);
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = models.model.get();
                b.stat = &stat;
            }
            return b;
        });
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(PROFILE_CODE);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", QString::fromLatin1(DEVICE_ICC));
        rows.set("ScanResolution", 720);
        rows.set("FeedResolution", 720);
        profile->setRecord(rows.getRecord());
        profiles.setDeviceProfiles({{PROFILE_CODE, profile}});
        rip::ClassUtil::setDeviceProfileControlerSources([this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
                                                         [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {}, {});
        // The condition the folder is bound to, with its documents' defaults.
        const QString folder = dir.filePath(QStringLiteral("conditions/") + QLatin1String(CONDITION));
        QDir().mkpath(folder);
        condition = std::make_shared<rip::PropCondition>(PRINTER, folder, false);
        condition->createSpoolInfo();
        condition->createEditParam();
        condition->createAreaParam();
        condition->createPrintParam()->setDeviceProfile(PROFILE_CODE, QString::fromLatin1(DEVICE_ICC));
        conditions.put(QLatin1String(CONDITION), condition);
        rip::ClassUtil::setConditionControlerSource(0, [this](qint32) -> rip::AbConditionControler* { return &conditions; });
        rip::KivJobChanneler::setConfigSource([] {
            rip::KivJobChanneler::Config config;
            config.threading = [] { return 2; };
            config.printers = [] { return QList<int>{PRINTER}; };
            return config;
        });
        rip::KivJobChanneler::getInstance();
    }

    ~Installation()
    {
        hot->stopAllFolder();
        rip::JobControler::getInstance().cancelAllJobs();
        while (rip::JobControler::getInstance().getExecutingJobCount() > 0)
            QThread::msleep(10);
        rip::KivJobChanneler::disposeInstance();
        rip::JobControler::disposeInstance();
        rip::KivJobChanneler::setConfigSource({});
        rip::ClassUtil::setConditionControlerSource(0, {});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::Controlers::setModelControler(nullptr);
    }

    // A watched folder bound to the condition, for one run.
    void newFolder()
    {
        ++folders;
        hot->addFolder(PRINTER, folders, 0, QLatin1String(CONDITION), QLatin1String(CONDITION));
        hotDir = env->queryHotRootDir_() + QLatin1String(CONDITION);
        QThread::msleep(300);
    }

    // The jobs of a run go, so that every run starts from an empty job list.
    void removeJobs()
    {
        rip::ClDirControler* store = rip::ClDirControler::getInstance();
        for (const QString& key : store->getJobKeySet())
            store->removeJob(key);
    }
};

std::unique_ptr<Installation>& theInstallation()
{
    static std::unique_ptr<Installation> i;
    return i;
}

Installation& installation()
{
    if (!theInstallation())
        theInstallation() = std::make_unique<Installation>();
    return *theInstallation();
}

void BM_HotIntakeVsCp(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const qint64 size = state.range(1);
    Installation& inst = installation();
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    if (cp.isEmpty()) {
        state.SkipWithError("no cp");
        return;
    }
    QList<double> intakes;
    QList<double> owns;
    QList<double> roads;
    QList<double> copies;
    QList<double> speeds;
    int spooled = 0;
    bool copyFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir staging;
        QTemporaryDir copyTarget;
        QStringList names;
        QStringList sources;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("file%1.ps").arg(i, 5, 10, QLatin1Char('0'));
            sources << staging.filePath(names.last());
            QFile f(sources.last());
            f.open(QIODevice::WriteOnly);
            f.write(poster(size, i));
        }
        inst.newFolder();
        inst.taken = 0;
        inst.stepNsecs = 0;
        state.ResumeTiming();

        // The baseline: one cp of all the files, before or after the intake by turns.
        const auto copy = [&] {
            QElapsedTimer t;
            t.start();
            QProcess::execute(cp, QStringList(sources) << copyTarget.path());
            return t.nsecsElapsed() / 1e9;
        };
        double c = copyFirst ? copy() : 0;
        QElapsedTimer intake;
        intake.start();
        for (int i = 0; i < count; ++i)
            QFile::rename(sources.at(i), inst.hotDir + QLatin1Char('/') + names.at(i));
        while (inst.taken < count)
            QThread::usleep(100);
        const double t = intake.nsecsElapsed() / 1e9;
        while (rip::JobControler::getInstance().getExecutingJobCount() > 0)
            QThread::usleep(500);
        const double road = intake.nsecsElapsed() / 1e9;
        if (!copyFirst) {
            // the files went into the jobs: the same files again for the copy
            for (int i = 0; i < count; ++i) {
                QFile f(sources.at(i));
                f.open(QIODevice::WriteOnly);
                f.write(poster(size, i));
            }
            c = copy();
        }
        copyFirst = !copyFirst;

        state.SetIterationTime(road);
        // the intake's own part: the folder's passes, the settling and the hand-off of each
        // file, without the spool step it hands the file to
        const double own = t - inst.stepNsecs.load() / 1e9;
        intakes.append(t);
        owns.append(own);
        roads.append(road);
        copies.append(c);
        speeds.append(own > 0 ? c / own : 0);
        state.PauseTiming();
        spooled += int(rip::ClDirControler::getInstance()->getJobKeySet().size());
        inst.hot->removeFolder(inst.folders);
        inst.removeJobs();
        state.ResumeTiming();
    }
    const double t = medianOf(intakes);
    const double own = medianOf(owns);
    const double c = medianOf(copies);
    const double road = medianOf(roads);
    state.counters["intake_ms"] = t * 1e3;
    state.counters["intake_own_ms"] = own * 1e3;
    state.counters["intake_own_per_file_ms"] = own * 1e3 / count;
    state.counters["cp_ms"] = c * 1e3;
    state.counters["speed_vs_cp"] = medianOf(speeds);
    state.counters["spooled_per_file_ms"] = road * 1e3 / count;
    state.counters["jobs_spooled"] = double(spooled) / double(state.iterations());
    state.counters["first_move_delay_ms"] = rip::HotFolderObserver::getFirstMoveDelay();
    state.counters["settle_ms"] = static_cast<double>(rip::HotFolderObserver::getSettleInterval());
    std::fprintf(stderr,
                 "intake of %d files of %lld bytes: its own part %.2fx the speed of cp (%.2f-%.2fx; median of %d runs; %.1f ms, "
                 "%.3f ms a file; cp %.1f ms); with the spool step's job making %.1f ms a file; spooled through the engine "
                 "%.1f ms a file; load %s\n",
                 count, static_cast<long long>(size), medianOf(speeds), *std::min_element(speeds.cbegin(), speeds.cend()),
                 *std::max_element(speeds.cbegin(), speeds.cend()), int(speeds.size()), own * 1e3, own * 1e3 / count, c * 1e3,
                 t * 1e3 / count, road * 1e3 / count, qPrintable(machineLoad()));
    state.SetItemsProcessed(state.iterations() * count);
}

// The look for files held open in a folder of ten files (one of them held open by this
// process), as a pass makes it: each file asked for by a lease, against the look through every
// process's open files that the library makes where no lease is granted.
void BM_HeldFileLookVsProcesses(benchmark::State& state)
{
    const auto processesOnly = reinterpret_cast<platform::ZvkFileIo3LookByProcesses>(
        cmn::NativeLibraryLoader::resolve(QStringLiteral("ZvkFileIo3"), platform::ZVKFILEIO3_LOOK_BY_PROCESSES, nullptr));
    if (!processesOnly) {
        state.SkipWithError("no look through the processes to be had");
        return;
    }
    QTemporaryDir folder;
    for (int i = 0; i < 10; ++i) {
        QFile f(folder.filePath(QStringLiteral("file%1.ps").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(poster(4 << 10, i));
    }
    QFile held(folder.filePath(QStringLiteral("file3.ps")));
    held.open(QIODevice::ReadOnly);
    rip::NativeFileIo& io = rip::NativeFileIo::getInstance();
    const auto look = [&](bool byProcesses) {
        processesOnly(byProcesses ? 1 : 0);
        QStringList names;
        QElapsedTimer t;
        t.start();
        const int status = io.listUsing(nullptr, folder.path(), names);
        const double s = t.nsecsElapsed() / 1e9;
        return status == 0 && names == QStringList{QStringLiteral("file3.ps")} ? s : -1.0;
    };
    const PairResult p = runPairs(state, [&] { return look(false); }, [&] { return look(true); });
    processesOnly(0);
    reportPairs(state, p, "lease", "processes",
                QStringLiteral("look for files held open in a folder of 10 files, by lease against the processes' descriptors"));
}

} // namespace

BENCHMARK(BM_HeldFileLookVsProcesses)->Iterations(101)->Unit(benchmark::kMicrosecond);

// Every file goes through the engine twice (about a second a file here), so the runs are few.
BENCHMARK(BM_HotIntakeVsCp)->Args({10, 4 << 10})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotIntakeVsCp)->Args({100, 4 << 10})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theInstallation().reset();
    return 0;
}
