#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// "Debug.properties" in the Env folder: maintenance switches that an engineer puts there by hand
// (maximum number of printers, extra port kinds, the IEEE 1394 bus check, job backup). Read only:
// loaded when the file exists and its missing keys filled in memory; never written.
class PropDebug final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "Debug.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Debug setting";

    static constexpr const char* ENABLE_JOB_BACKUP = "EnableJobBackup";
    static constexpr const char* MAX_PRINTER = "MaxPrinter";
    static constexpr const char* IGNORE_1394_BUS_REPETITION = "Ignore1394BusRepetition";
    static constexpr const char* ENABLE_NULL_PORT = "EnableNullPort";
    static constexpr const char* ENABLE_PSVR_PORT = "EnablePrinterServerPort";
    static constexpr qint32 DEFAULT_MAX_PRINTER = 4;

    static PropDebug& getInstance() { return PropSingleton<PropDebug>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropDebug>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // Job backup is offered with the outside RIP engine's core, the only core of the system;
    // "EnableJobBackup" decides only for other cores.
    bool isJobBackuppable() const;

    // The file is never written by the system: a save does nothing and succeeds.
    bool _saveProperty(const QString& path) override;

protected:
    void _setDefaults() override;

private:
    PropDebug();
    void _initInstance();

    friend class PropSingleton<PropDebug>;
};

} // namespace rip
