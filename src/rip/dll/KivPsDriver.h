#pragma once

#include "rip/dll/AbPsDriver.h"

#include <memory>

namespace platform {
class ZvkDvrCtrl3;
}

namespace rip {

// Binding of the printer-driver library: the four layers of a hot folder's printer queue
// (port monitor, port, driver, queue). Installing goes monitor, port, driver, queue, each
// added only when its existence check says it is missing; removing goes queue, driver, port,
// and the monitor after the last queue.
class KivPsDriver final : public AbPsDriver
{
public:
    static constexpr const char* DLL_NAME = "ZvkDvrCtrl3";

    KivPsDriver();

    static KivPsDriver& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Setting of the stand-in: the spooler file (mode, print system, simulated queues).
    static void setSpoolerFile(const QString& path);

    int addDriver(const XmlEnv* env, PropHotFolder& hot) override;
    int addPort(const XmlEnv* env, PropHotFolder& hot) override;
    int changeHotFolder(const XmlEnv* env, PropHotFolder& hot) override;
    int changePrinterName(const XmlEnv* env, PropHotFolder& hot) override;
    int isDriverExist(const XmlEnv* env, PropHotFolder& hot) override;
    int isPortExist(const XmlEnv* env, PropHotFolder& hot) override;
    int removeDriver(const XmlEnv* env, PropHotFolder& hot) override;
    int removePort(const XmlEnv* env, PropHotFolder& hot) override;

    int addMonitor(const XmlEnv* env, PropHotFolder& hot);
    int addPrinter(const XmlEnv* env, PropHotFolder& hot);
    // The printer-driver folder.
    QString getPrinterDriverDir(const XmlEnv* env);
    int isMonitorExist(const XmlEnv* env, PropHotFolder& hot);
    int isPrinterExist(const XmlEnv* env, PropHotFolder& hot);
    int removeMonitor(const XmlEnv* env, PropHotFolder& hot);
    int removePrinter(const XmlEnv* env, PropHotFolder& hot);

private:
    static platform::ZvkDvrCtrl3* _api();

    static std::unique_ptr<KivPsDriver> c_snglThis;
};

} // namespace rip
