#include "rip/dll/PsAnalyze.h"

#include "platform/include/ZvkPsAnlz3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlSpool.h"

namespace rip {

namespace {

ReplaceableLibrary<platform::ZvkPsAnlz3>& library()
{
    static ReplaceableLibrary<platform::ZvkPsAnlz3> lib(PsAnalyze::DLL_NAME, platform::ZVKPSANLZ3_FACTORY);
    return lib;
}

class EnvAdapter final : public platform::IfZvkAnalyzeEnv
{
public:
    explicit EnvAdapter(const XmlEnv& env) : i_env(env) {}
    QString queryKivRootDir() const override { return i_env.queryKivRootDir(); }
    qint64 queryDiskKeepByte() const override { return i_env.queryDiskKeepByte(); }

private:
    const XmlEnv& i_env;
};

class SpoolAdapter final : public platform::IfZvkAnalyzeSpool
{
public:
    explicit SpoolAdapter(XmlSpool& spool) : i_spool(spool) {}
    void notifyFormat(const QString& name) override { i_spool.notifyFormat(name); }
    void notifyClientType(qint32 type) override { i_spool.notifyClientType(type); }
    void notifyPages(qint32 count) override { i_spool.notifyPages(count); }
    void notifyResolutions(double scanDpi, double feedDpi) override { i_spool.notifyResolutions(scanDpi, feedDpi); }
    void notifyPaperSizes(qint32 scan, qint32 feed) override { i_spool.notifyPaperSizes(scan, feed); }
    void notifyTitle(const QString& title) override { i_spool.notifyTitle(title); }
    void notifyDscTitle(const QByteArray& bytes) override { i_spool.notifyDscTitle(bytes); }
    void notifyDscCreater(const QByteArray& bytes) override { i_spool.notifyDscCreater(bytes); }

private:
    XmlSpool& i_spool;
};

} // namespace

PsAnalyze::PsAnalyze(const QString& sourcePath, const QString& jobDir, const QString& jobWorkDir,
                     std::shared_ptr<cmn::Logger> logger)
{
    i_sSrcPath = sourcePath;
    i_sJobDir = jobDir;
    i_sJobWorkDir = jobWorkDir;
    i_oLogger = std::move(logger);
}

platform::ZvkPsAnlz3* PsAnalyze::_api()
{
    return library().get();
}

platform::ZvkPsAnlz3* PsAnalyze::getLibrary()
{
    return library().loaded();
}

void PsAnalyze::setLibraryForTest(platform::ZvkPsAnlz3* api)
{
    library().replace(api);
}

void PsAnalyze::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void PsAnalyze::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int PsAnalyze::analyzeFile(const XmlEnv& env, XmlSpool& spool)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    SpoolAdapter s(spool);
    return normalizeStatus(api->analyzeFile(*this, e, s));
}

} // namespace rip
