#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class AbPropOutPort;

// The port of one printer number: the port set the printer prints through now, whether that
// port carries printer commands and status, and the port set to print one job with. It keeps
// only the number, so it stays valid when the printer's port kind changes or the number is
// given to a printer registered later. Reached through PortControlers::getControler.
class PortControler final {
public:
    // The printer-data extension of a file-output job ("{0}.vxl").
    static constexpr const char* VXL_FILE_PATTERN = "{0}.vxl";
    // The debug copy of the printer-data stream: temporary folder (with separator), printer
    // name, file index.
    static constexpr const char* VXL_DEBUG_PATTERN = "{0}{1}_{2}.vxl";

    explicit PortControler(int printerNo);

    int getPrinterNo() const { return i_nmPrn; }

    // The printer's port set of its stored port kind / of a given kind; null when the printer
    // or the set is unknown.
    std::shared_ptr<AbPropOutPort> getCurrentPortProperty() const;
    std::shared_ptr<AbPropOutPort> getPortProperty(qint32 portCode) const;
    // What the current port can carry; false without a current port.
    bool isCommandActive() const;
    bool isStatusActive() const;

    // The port set to print one job with: a copy of the printer's current set that belongs to
    // the job alone, so that jobs running at once never change each other's settings or the
    // registered set.
    //  - file output: the file is named by the time stamp when "AutoFileName" is on (unique
    //    within the process: two jobs of one millisecond get different names), otherwise the
    //    operator chooses it (PortControlers::setVxlFileAppointer); null when cancelled;
    //  - kinds with a debug copy of the data stream: the copy's path is
    //    "<tmp>/<printer>_<index>.vxl" with the registered set's next file index.
    // Null when the printer has no current port set.
    std::shared_ptr<AbPropOutPort> getJobPortProperty() const;

private:
    int i_nmPrn;
};

} // namespace rip
