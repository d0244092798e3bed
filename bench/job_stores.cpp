// The start-up pass of the job lists over the job stores: 200 jobs in each of the four methods,
// the editable ones with three pages of previews and a layout each. One pass is what the job
// lists do for every method: list the folders, make every handle, check every job's
// completeness and drop the handles again.

#include "JobInstallation.h"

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

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

constexpr int JOBS = 200;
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

// An installation with 200 complete jobs of every method.
struct Installation : JobInstallation {
    BenchModels models;

    Installation()
    {
        rip::Controlers::setModelControler(&models);
        const QDateTime start = QDateTime::fromString(QStringLiteral("2024-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int method = 0; method < 4; ++method)
            for (int i = 0; i < JOBS; ++i)
                makeJob(method, cmn::TimeCalc::folderDateString(start.addMSecs(i)));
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

// Listing alone: the keys and their status words.
void BM_ListAllMethods(benchmark::State& state)
{
    installation();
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
BENCHMARK(BM_ListAllMethods)->Unit(benchmark::kMillisecond);

// The whole start-up pass: listing, handles, the completeness of every job, handles dropped.
void BM_StartUpCompletenessAllMethods(benchmark::State& state)
{
    installation();
    int complete = 0;
    for (auto _ : state) {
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
    }
    state.counters["complete"] = complete;
}
BENCHMARK(BM_StartUpCompletenessAllMethods)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    disposeStores();
    rip::Controlers::setModelControler(nullptr);
    return 0;
}
