// Port-manager stand-in: the ports are those the running simulated printers publish in the
// device folder; the PC's IEEE 1394 interfaces are counted in a small file.

#include "platform/include/PlatformData.h"
#include "platform/include/PrinterLink.h"
#include "platform/include/ZvkPortMgr3.h"

#include <QMutex>
#include <QSet>

namespace {

using namespace platform;

class Ports final : public ZvkPortMgr3
{
public:
    Ports() : i_store(platformFile("TOVRA_PORT_FILE", QStringLiteral("ports.json"))) {}

    void initialize() override {}
    void cleaning() override {}

    void setPortFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_store.setPath(path);
    }

    int check1394BusRepetition(IfNativeCallback&) override
    {
        QMutexLocker lock(&i_lock);
        return i_store.read().value(QStringLiteral("ieee1394Interfaces")).toInt(1) > 1 ? 1 : 0;
    }

    int checkUsb2PrinterNameRepetition(IfNativeCallback&) override
    {
        QSet<QString> seen;
        for (const DeviceAd& ad : readDeviceAds(deviceDir())) {
            if (ad.portCode != portcode::USB2 || ad.printerName.isEmpty())
                continue;
            if (seen.contains(ad.printerName))
                return 1;
            seen.insert(ad.printerName);
        }
        return 0;
    }

    int enumPorts(IfNativeCallback&, qint32 portCode, IfZvkRecordSink& records) override
    {
        for (const DeviceAd& ad : readDeviceAds(deviceDir())) {
            if (ad.portCode != portCode)
                continue;
            records.addRecord();
            records.set(QStringLiteral("PortCode"), ad.portCode);
            records.set(QStringLiteral("PortNo"), ad.portNo);
            if (portCode == portcode::USB2)
                records.set(QStringLiteral("PrinterName"), ad.printerName);
            if (portCode == portcode::IEEE1394)
                records.set(QStringLiteral("DevicePortNo"), ad.deviceId);
            records.set(QStringLiteral("PlotPath"), ad.plotPath);
            records.set(QStringLiteral("StatPath"), ad.statPath);
        }
        return ZVK_SUCCESS;
    }

private:
    QMutex i_lock;
    JsonStore i_store;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkPortMgr3* ZvkPortMgr3_create()
{
    static Ports instance;
    return &instance;
}
