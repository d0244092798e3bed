#include "rip/dll/BmfAccess.h"

#include "platform/include/ZvkBmfAccs3.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlSpool.h"

namespace rip {

namespace {

ReplaceableLibrary<platform::ZvkBmfAccs3>& library()
{
    static ReplaceableLibrary<platform::ZvkBmfAccs3> lib(BmfAccess::DLL_NAME, platform::ZVKBMFACCS3_FACTORY);
    return lib;
}

class SpoolAdapter final : public platform::IfZvkBmfSpool
{
public:
    explicit SpoolAdapter(const XmlSpool& spool) : i_spool(spool) {}
    qint32 queryPages() const override { return i_spool.queryPages(); }

private:
    const XmlSpool& i_spool;
};

class OutputAdapter final : public platform::IfZvkBmfOutput
{
public:
    explicit OutputAdapter(BmfIo& io) : i_io(io) {}
    bool createSpotInfo() override { return i_io.createSpotInfo(); }
    void notifySpotData(qint32 index, const QString& name) override { i_io.notifySpotData(index, name); }
    bool saveSpotInfo() override { return i_io.saveSpotInfo(); }
    bool openOutputChannel(qint32 page, qint32 width, qint32 height) override
    {
        return i_io.openOutputChannel(page, width, height);
    }
    bool notifyPreviewData(qint32 page, qint32 x, qint32 y, qint32 count, const QByteArray& row) override
    {
        return i_io.notifyPreviewData(page, x, y, count, row);
    }
    bool closeOutputChannel(qint32 page) override { return i_io.closeOutputChannel(page); }

private:
    BmfIo& i_io;
};

} // namespace

BmfAccess::BmfAccess(const QString& jobDir, const QString& jobWorkDir, std::shared_ptr<cmn::Logger> logger)
{
    i_sSrcPath = QStringLiteral("");
    i_sJobDir = jobDir;
    i_sJobWorkDir = jobWorkDir;
    i_oLogger = std::move(logger);
}

platform::ZvkBmfAccs3* BmfAccess::_api()
{
    return library().get();
}

platform::ZvkBmfAccs3* BmfAccess::getLibrary()
{
    return library().loaded();
}

void BmfAccess::setLibraryForTest(platform::ZvkBmfAccs3* api)
{
    library().replace(api);
}

void BmfAccess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void BmfAccess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int BmfAccess::inspectBmf(const XmlEnv&, const XmlSpool& spool, BmfIo& bmfIo)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const SpoolAdapter s(spool);
    OutputAdapter out(bmfIo);
    return normalizeStatus(api->inspectBmf(*this, s, out));
}

} // namespace rip
