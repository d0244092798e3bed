// Building the colour-method device-profile controllers of all 32 models: cold (no caches: every
// profile read from the database and the caches written) against warm (up-to-date caches: only
// the list questions and the halftone groups).

#include "rip/db/ClProfileControlers.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/instance/Controlers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "rip/prologue/LayerServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const char* const MODELS[] = {"010201", "010301", "010302", "010401", "010501", "010502", "012201", "013301",
                              "013302", "013303", "020201", "020202", "020203", "020301", "020501", "050101",
                              "050201", "070101", "030201", "030202", "030203", "030204", "040201", "040202",
                              "040203", "060101", "060102", "060103", "060104", "060105", "060106", "060201"};

class BenchModelSet final : public rip::AbPropModel {
public:
    BenchModelSet(const QString& code, const QString& sub) : AbPropModel(rip::ModelItem(code, sub, code + sub)) {}
};

class BenchModels final : public rip::AbModelControler {
public:
    BenchModels()
    {
        int printerNo = 0;
        for (const char* m : MODELS) {
            const QString model = QString::fromLatin1(m);
            auto set = std::make_shared<BenchModelSet>(model.left(4), model.mid(4));
            set->set(QString::fromLatin1(rip::AbPropModel::O_DOT_SIZE),
                     model == QLatin1String("020501") || model == QLatin1String("060105"));
            i_propModel_m.insert(model, set);
            const QString inner = model == QLatin1String("070101") ? QStringLiteral("02") : QStringLiteral("00");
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
            const QString to = dir.path() + QStringLiteral("/Profile") + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(file, to);
        }
        rip::FoundationEnv::setEnvLoaded(false);
        rip::XmlClassRegistry::registerPropertiesClasses();
        const QString root = dir.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        rip::Controlers::setModelControler(&models);
    }
    QString cacheDir() const { return dir.path() + QStringLiteral("/Profile/Cache"); }

    // Builds every model's controller anew; the number of profiles loaded.
    int buildAll()
    {
        rip::ClProfileControlers::disposeInstance();
        int profiles = 0;
        for (int printerNo = 1; printerNo <= int(std::size(MODELS)); ++printerNo)
            profiles += rip::ClProfileControlers::getInstance().getControler(printerNo)->getInstallCount();
        return profiles;
    }
};

Installation* c_inst = nullptr;

void BM_ControllersCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(c_inst->cacheDir()).removeRecursively();
        state.ResumeTiming();
        benchmark::DoNotOptimize(c_inst->buildAll());
    }
}

void BM_ControllersWarm(benchmark::State& state)
{
    c_inst->buildAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(c_inst->buildAll());
}

BENCHMARK(BM_ControllersCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControllersWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // What the lower layers reach of the higher ones, as the program installs it.
    rip::LayerServices::install();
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
    rip::ClProfileControlers::disposeInstance();
    rip::ProfileDbAccess::cleaning();
    rip::Controlers::setModelControler(nullptr);
    return 0;
}
