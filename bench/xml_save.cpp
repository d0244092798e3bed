// The cost of a safe document save: the full save of the environment document (backup copy,
// encode to a temporary file renamed over the file, read-back check, backup refresh) of an
// unchanged and of a changed document, against a plain write of the same bytes, and the encode
// and decode alone. The two "AgainstPlainWrite" runs put the saves and the plain writes by
// turns (Pairs.h), a batch of each per pair, and give the ratio of their times.

#include "rip/adjust/DocumentStores.h"
#include "rip/prologue/ProgramServices.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlExceptionHandler.h"

#include "Pairs.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<rip::XmlEnv> env;
    QString path;
    QByteArray bytes;

    Fixture()
    {
        rip::FoundationEnv::setEnvLoaded(false);
        rip::XmlClassRegistry::registerPropertiesClasses();
        const QString root = dir.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        env->setModelCode(QStringLiteral("0102"));
        env->setModelSubCode(QStringLiteral("01"));
        env->setJobRootDirectory(root + QStringLiteral("/Jobs"));
        env->setDiskKeepGb(5);
        path = env->getXmlPath();
        env->saveProperty(path);
        bytes = rip::XmlCodec::encode(*env, rip::XmlExceptionHandler::getInstance());
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

constexpr int BATCH = 200;

double timed(const std::function<void()>& op)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < BATCH; ++i) op();
    return t.nsecsElapsed() / 1e9;
}

void plainWrite(Fixture& f)
{
    QFile out(f.dir.filePath(QStringLiteral("Plain.xml")));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(f.bytes);
    out.close();
}

void BM_FullSave(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.env->saveProperty(f.path));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// The usual save: the document has changed since it was last saved, so the backup refresh
// after the write copies the file.
void BM_FullSaveChanged(benchmark::State& state)
{
    Fixture& f = fixture();
    qint32 keep = 5;
    for (auto _ : state) {
        keep = keep == 5 ? 6 : 5;
        f.env->setDiskKeepGb(keep);
        benchmark::DoNotOptimize(f.env->saveProperty(f.path));
    }
    f.env->setDiskKeepGb(5);
    f.env->saveProperty(f.path);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PlainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) plainWrite(f);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_Encode(benchmark::State& state)
{
    Fixture& f = fixture();
    rip::XmlExceptionHandler& h = rip::XmlExceptionHandler::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(rip::XmlCodec::encode(*f.env, h));
}

void BM_Decode(benchmark::State& state)
{
    Fixture& f = fixture();
    rip::XmlExceptionHandler& h = rip::XmlExceptionHandler::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(rip::XmlCodec::decode(f.bytes, h));
}

void BM_SaveAgainstPlainWrite(benchmark::State& state)
{
    Fixture& f = fixture();
    const bool changed = state.range(0) != 0;
    qint32 keep = 5;
    bool failed = false;
    const PairResult p = runPairs(
        state,
        [&] {
            const double t = timed([&] {
                if (changed) {
                    keep = keep == 5 ? 6 : 5;
                    f.env->setDiskKeepGb(keep);
                }
                failed = !f.env->saveProperty(f.path) || failed;
            });
            return failed ? -1.0 : t;
        },
        [&] { return timed([&] { plainWrite(f); }); });
    f.env->setDiskKeepGb(5);
    f.env->saveProperty(f.path);
    reportPairs(state, p, "save", "plain_write",
                changed ? QStringLiteral("save of a changed document vs plain write (time)")
                        : QStringLiteral("save of an unchanged document vs plain write (time)"));
}

BENCHMARK(BM_SaveAgainstPlainWrite)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullSaveChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rip::ProgramServices::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
