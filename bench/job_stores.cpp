// The start-up pass of the job lists over the job stores: 40, 400, 4,000 and 10,000 jobs in
// each of the four methods, the editable ones with three pages of previews and a layout each.
// One pass is what the job lists do for every method: list the folders, make every handle,
// check every job's completeness and drop the handles again. The time per job is printed for
// each size; a linear pass keeps it flat. The first job of each method is made through the job
// folders themselves, the others are copies of it under their own keys (the documents name
// their key), so that 40,000 jobs are laid out in seconds. Takes about 1 GB of the temporary
// folder at the largest size.

#include "JobInstallation.h"
#include "Pairs.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/ApDirControler.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dir/RpDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"

#include "cmn/time/TimeCalc.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

constexpr int PAGES = 3;

class BenchModelSet final : public rip::AbPropModel {
public:
    BenchModelSet() : AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Roll")))
    {
        set(QString::fromLatin1(IS_VERTICAL), true);
    }
};

class BenchModels final : public rip::AbModelControler {
public:
    BenchModels()
    {
        auto set = std::make_shared<BenchModelSet>();
        i_propModel_m.insert(QStringLiteral("010201"), set);
        auto printer = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                         QStringLiteral("Roll"), QStringLiteral("Roll"));
        printer->setPropModel(set);
        i_envPrn_m.insert(1, printer);
    }
};

void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("jpeg");
}

// An installation whose job stores grow to the sizes asked, every job complete.
struct Installation : JobInstallation {
    BenchModels models;
    QDateTime start = QDateTime::fromString(QStringLiteral("2024-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    int jobs = 0; // per method
    // Per method: the files of the first job and of its layout, relative to the job root, with
    // their bytes.
    QList<QPair<QString, QByteArray>> templ[4];

    Installation() { rip::Controlers::setModelControler(&models); }

    QString key(int i) const { return cmn::TimeCalc::folderDateString(start.addMSecs(i)); }

    void growTo(int perMethod)
    {
        for (int method = 0; method < 4; ++method) {
            if (jobs == 0) {
                makeJob(method, key(0));
                recordTemplate(method);
            }
            for (int i = qMax(jobs, 1); i < perMethod; ++i)
                copyJob(method, key(i));
        }
        jobs = qMax(jobs, perMethod);
    }

    void makeJob(int method, const QString& key)
    {
        const QString folder = env->getOrgDir_(method) + key;
        QDir().mkpath(folder + QStringLiteral("/wrk"));
        rip::JobDir job(folder, method);
        job.setPrinterNo(1);
        job.setInputFilePath(folder + QStringLiteral("/in.ps"));
        if (method == 3) {
            job.createVxlInfo();
            job.saveVxlInfo();
            job.savePropDir();
            return;
        }
        job.setLayoutDir(key);
        job.savePropDir();
        auto spool = job.createSpoolInfo();
        spool->setPages(PAGES);
        job.saveSpoolInfo();
        job.createEditParam();
        job.saveEditParam();
        for (int page = 1; page <= PAGES; ++page) {
            touch(folder + QLatin1Char('/') + spool->queryJpegFileName(page));
            touch(folder + QLatin1Char('/') + spool->queryThumbnailFileName(page));
            for (int plate = 1; plate <= 4 && method == 2; ++plate) {
                touch(folder + QLatin1Char('/') + spool->querySeparationJpegFileName(plate));
                touch(folder + QLatin1Char('/') + spool->querySeparationThumbnailFileName(plate));
            }
        }
        const QString layoutFolder = env->getLayoutDir_(method) + key;
        QDir().mkpath(layoutFolder + QStringLiteral("/wrk"));
        auto layout = std::make_shared<rip::LayoutDir>(layoutFolder, method);
        layout->createLayoutParam()->addJob(key);
        layout->saveLayoutParam();
        layout->createPrintParam();
        layout->savePrintParam();
        layout->saveAreaParam(std::dynamic_pointer_cast<rip::AbXmlArea>(rip::AccessXml::newProperty(QStringLiteral("XmlAreaV"), 1)));
    }

    void recordTemplate(int method)
    {
        const QString root = env->getJobRootDirectory();
        QStringList folders{env->getOrgDir_(method) + key(0)};
        if (method != 3)
            folders << env->getLayoutDir_(method) + key(0);
        for (const QString& folder : folders) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                QFile f(file);
                f.open(QIODevice::ReadOnly);
                templ[method].append({file.mid(root.size()), f.readAll()});
            }
            QDirIterator dirs(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (dirs.hasNext())
                templ[method].append({dirs.next().mid(root.size()) + QLatin1Char('/'), QByteArray()});
        }
    }

    void copyJob(int method, const QString& k)
    {
        const QString root = env->getJobRootDirectory();
        const QByteArray from = key(0).toLatin1();
        const QByteArray to = k.toLatin1();
        for (const auto& [rel, bytes] : std::as_const(templ[method])) {
            const QString path = root + QString(rel).replace(key(0), k);
            if (path.endsWith(QLatin1Char('/'))) {
                QDir().mkpath(path);
                continue;
            }
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(bytes).replace(from, to));
        }
    }
};

Installation& installation()
{
    static Installation c_inst;
    return c_inst;
}

rip::AbDirControler* store(int method)
{
    switch (method) {
    case 0:
        return rip::ClDirControler::getInstance();
    case 1:
        return rip::ApDirControler::getInstance();
    case 2:
        return rip::RpDirControler::getInstance();
    default:
        return rip::VxDirControler::getInstance();
    }
}

void disposeStores()
{
    rip::ClDirControler::disposeInstance();
    rip::ApDirControler::disposeInstance();
    rip::RpDirControler::disposeInstance();
    rip::VxDirControler::disposeInstance();
}

// The whole start-up pass: listing, handles, the completeness of every job, handles dropped.
// The sizes run from small to large, so the installation only grows.
void BM_StartUpCompletenessAllMethods(benchmark::State& state)
{
    const int perMethod = int(state.range(0));
    installation().growTo(perMethod);
    int complete = 0;
    QList<double> seconds;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        disposeStores();
        complete = 0;
        for (int method = 0; method < 4; ++method) {
            rip::AbDirControler* s = store(method);
            s->listupDirs();
            s->getDirs();
            for (const QString& key : s->getJobKeySet())
                complete += s->isCompleteDir(key) ? 1 : 0;
            s->disposeDirs();
        }
        seconds.append(t.nsecsElapsed() / 1e9);
    }
    if (complete != 4 * perMethod)
        state.SkipWithError("not every job is complete");
    const double perJobUs = medianOf(seconds) / (4.0 * perMethod) * 1e6;
    state.counters["complete"] = complete;
    state.counters["per_job_us"] = perJobUs;
    static double firstPerJobUs = 0;
    if (firstPerJobUs == 0)
        firstPerJobUs = perJobUs;
    std::fprintf(stderr, "start-up check at %d jobs per method: %.1f us per job (median of %d), %.2fx the per-job time at the smallest size\n",
                 perMethod, perJobUs, int(state.iterations()), perJobUs / firstPerJobUs);
}
BENCHMARK(BM_StartUpCompletenessAllMethods)->Arg(40)->Arg(400)->Arg(4000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Listing alone: the keys and their status words (after the start-up passes, at the largest
// size).
void BM_ListAllMethods(benchmark::State& state)
{
    installation().growTo(int(state.range(0)));
    int jobs = 0;
    for (auto _ : state) {
        disposeStores();
        jobs = 0;
        for (int method = 0; method < 4; ++method) {
            store(method)->listupDirs();
            jobs += store(method)->getJobCount();
        }
    }
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_ListAllMethods)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    disposeStores();
    rip::Controlers::setModelControler(nullptr);
    return 0;
}
