#include "rip/dll/PrnStatIo.h"

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/STRING.h"
#include "platform/include/ZvkPrnStat3.h"
#include "rip/dll/IfPrnStatRecord.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

namespace rip {

namespace {

// The status library fills the record through this.
class StatusSink final : public platform::IfZvkStatusSink
{
public:
    explicit StatusSink(IfPrnStatRecord& status) : i_stat(status) {}

    void notifyGeneralStatus(int status, int error, const QString& h1, const QString& h2, const QString& h3,
                             const QString& h4, qint64 printLength, qint64 life, qint64 scans, qint64 printedArea,
                             int wiper, int wipings, int rubbings, float headGap, int filled,
                             const QString& printerName) override
    {
        i_stat.notifyGeneralStatus(status, error, h1, h2, h3, h4, printLength, life, scans, printedArea, wiper, wipings,
                                   rubbings, headGap, filled, printerName);
    }
    void notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                             const QString& engineVersion, const QString& command, const QString& commandVersion) override
    {
        i_stat.notifyLiteralStatus(statusVersion, maker, model, engineVersion, command, commandVersion);
    }
    void notifyMediaStatus(qint64 width, qint64 length, float thickness, int count, int scanOrg, int validRight,
                           int leftOrg, qint64 residual) override
    {
        i_stat.notifyMediaStatus(width, length, thickness, count, scanOrg, validRight, leftOrg, residual);
    }
    void notifyInkStatus(int slot, int inkType, int inkColor, int maker, int version, const QString& lotNo,
                         int limitYear, int limitMonth, int capacity, qint64 serial, int write, int illuminant,
                         int icInfo, int exchanges) override
    {
        i_stat.notifyInkStatus(slot, inkType, inkColor, maker, version, lotNo, limitYear, limitMonth, capacity, serial,
                               write, illuminant, icInfo, exchanges);
    }
    void notifyInkRemain(int slot, int percent, float cc, qint64 shots) override
    {
        i_stat.notifyInkRemain(slot, percent, cc, shots);
    }
    void notifyInkset(int index, const QString& name) override { i_stat.notifyInkset(index, name); }
    void notifyHeaterStatus(int index, int temperature, int state) override
    {
        i_stat.notifyHeaterStatus(index, temperature, state);
    }
    void notifyAreaStatus(int p1x, int p1y, int p2x, int p2y) override { i_stat.notifyAreaStatus(p1x, p1y, p2x, p2y); }
    void notifyDuplexStatus(int mode, qint64 scan) override { i_stat.notifyDuplexStatus(mode, scan); }

private:
    IfPrnStatRecord& i_stat;
};

QMutex& printingLock()
{
    static QMutex lock;
    return lock;
}

std::function<bool(int)>& printingQuery()
{
    static std::function<bool(int)> query;
    return query;
}

} // namespace

void PrnStatIo::setPrintingQuery(std::function<bool(int printerNo)> query)
{
    QMutexLocker guard(&printingLock());
    printingQuery() = std::move(query);
}

platform::ZvkPrnStat3* PrnStatIo::_api()
{
    static NativeLibrary<platform::ZvkPrnStat3> lib(DLL_NAME, platform::ZVKPRNSTAT3_FACTORY, false);
    return lib.get();
}

PrnStatIo::PrnStatIo()
{
    i_oLogger = PrnStatLogger::getLogger();
}

PrnStatIo::PrnStatIo(int printerNo) : i_nmPrn(printerNo), i_printer(std::make_unique<PrinterTarget>(printerNo))
{
    i_oLogger = PrnStatLogger::getLogger();
    setTarget(i_printer.get());
}

PrnStatIo::~PrnStatIo() = default;

void PrnStatIo::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void PrnStatIo::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int PrnStatIo::getRefreshedStatus(const QString& modelCode, AbPropOutPort& port, IfPrnStatRecord& status, bool literal,
                                  bool general, bool media, bool inkStatus, bool inkRemain, bool inkset, bool heater,
                                  bool area, bool duplex, int inkSlots, int maxInksets, int heaters)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    SyncCall sync(*this);
    OutPortQuery query(port);
    StatusSink sink(status);
    const platform::StatusSelection selection{literal, general, media, inkStatus, inkRemain, inkset, heater, area,
                                              duplex, inkSlots, maxInksets, heaters};
    return normalizeStatus(api->getRefreshedStatus(*this, modelCode, query, sink, selection));
}

int PrnStatIo::getModelStatus(AbPropOutPort& port, cmn::STRING& model, cmn::INTEGER& engineStatus)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    SyncCall sync(*this);
    OutPortQuery query(port);
    QString text;
    int engine = 0;
    const int status = normalizeStatus(api->getModelStatus(*this, query, text, engine));
    if (status == NATIVE_SUCCESS) {
        model.setString(text);
        engineStatus.setint(engine);
    }
    return status;
}

void PrnStatIo::_showWarning(const QString& text)
{
    std::function<bool(int)> printing;
    {
        QMutexLocker guard(&printingLock());
        printing = printingQuery();
    }
    if (i_nmPrn >= 0 && printing && printing(i_nmPrn))
        return;
    AbRipNativeParent::_showWarning(text);
}

} // namespace rip
