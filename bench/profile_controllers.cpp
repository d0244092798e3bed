// Building the colour-method device-profile controllers of all 32 models: cold (no caches: every
// profile read from the database and the caches written) against warm (up-to-date caches: only
// the list questions and the halftone groups).

#include "rip/db/ClProfileControlers.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/PrinterModels.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

class BenchModelSet final : public rip::AbPropModel {
public:
    BenchModelSet(const QString& code, const QString& sub) : AbPropModel(rip::ModelItem(code, sub, code + sub)) {}
};

// Fills the inherited maps straight from the printer table: the property sets are keyed by model
// key, the printer environments by a running number.
class BenchModels final : public rip::AbModelControler {
public:
    BenchModels()
    {
        int printerNo = 0;
        for (const rip::PrinterModels::Row& row : rip::PrinterModels::getRows()) {
            const QString model = row.getKey();
            // The key splits after four characters: "020501" gives code "0205" and sub code "01",
            // and BenchModelSet joins them again for its item.
            auto set = std::make_shared<BenchModelSet>(model.left(4), model.mid(4));
            set->set(QString::fromLatin1(rip::AbPropModel::O_DOT_SIZE),
                     model == QLatin1String("020501") || model == QLatin1String("060105"));
            i_propModel_m.insert(model, set);
            const QString inner = model == QLatin1String("070101") ? QStringLiteral("02") : QStringLiteral("00");
            // The increment comes before the insert, so the first row gets number 1; buildAll()
            // counts from 1 to the row count and relies on this.
            i_envPrn_m.insert(++printerNo, std::make_shared<rip::PrinterEnv>(model.left(4), model.mid(4), inner, model, model));
        }
    }
};

struct Installation {
    QTemporaryDir dir;
    std::shared_ptr<rip::XmlEnv> env;
    BenchModels models;

    Installation()
    {
        const QString from = QStringLiteral(TOVRA_BENCH_PROFILE_DIR);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Cutting off the source prefix keeps the subfolders: with a source of /a/p, the file
            // /a/p/x/y lands in Profile/x/y under the temporary folder.
            const QString to = dir.path() + QStringLiteral("/Profile") + file.mid(from.size());
            // QFile::copy does not create missing folders, so the target's folder has to exist
            // first.
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(file, to);
        }
        rip::FoundationEnv::setEnvLoaded(false);
        rip::XmlClassRegistry::registerPropertiesClasses();
        const QString root = dir.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        // The cast leaves env null if the result is not an XmlEnv; main tests this before any
        // benchmark runs.
        env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        // Hands out the address of a member, so it must be withdrawn before this object is
        // destroyed.
        rip::Controlers::setModelControler(&models);
    }
    // Lies inside the temporary copy, so deleting it leaves the source profiles untouched.
    QString cacheDir() const { return dir.path() + QStringLiteral("/Profile/Cache"); }

    // Builds every model's controller anew; the number of profiles loaded.
    int buildAll()
    {
        // Drops the controllers of the previous call; otherwise a repeated call could be answered
        // from those already built.
        rip::ClProfileControlers::disposeInstance();
        int profiles = 0;
        for (int printerNo = 1; printerNo <= int(rip::PrinterModels::getRows().size()); ++printerNo)
            profiles += rip::ClProfileControlers::getInstance().getControler(printerNo)->getInstallCount();
        return profiles;
    }
};

// Points at a local of main, which sets it before the benchmarks run.
Installation* c_inst = nullptr;

void BM_ControllersCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Needed in every iteration, since the build before it has written the caches again; the
        // deletion is kept out of the measured time.
        QDir(c_inst->cacheDir()).removeRecursively();
        state.ResumeTiming();
        benchmark::DoNotOptimize(c_inst->buildAll());
    }
}

void BM_ControllersWarm(benchmark::State& state)
{
    // An untimed build fills the caches, so the first measured pass is warm even when this
    // benchmark is run alone.
    c_inst->buildAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(c_inst->buildAll());
}

BENCHMARK(BM_ControllersCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControllersWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    Installation installation;
    if (!installation.env) {
        std::fprintf(stderr, "no environment document\n");
        return 1;
    }
    c_inst = &installation;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The clean-up runs while the installation still exists: its destructor removes the models and
    // the temporary folder when main returns.
    rip::ClProfileControlers::disposeInstance();
    rip::ProfileDbAccess::cleaning();
    rip::Controlers::setModelControler(nullptr);
    return 0;
}
