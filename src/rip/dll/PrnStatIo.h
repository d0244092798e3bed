#pragma once

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/PrinterTarget.h"

#include <functional>

#include <memory>

namespace cmn {
class INTEGER;
class STRING;
}

namespace platform {
class ZvkPrnStat3;
}

namespace rip {

class IfPrnStatRecord;
class AbPropOutPort;

// Binding of the printer-status library: reads a printer's status into its status record.
// Logs to the printer status log. One per status controller (with its printer's number) and
// one per printer setting dialog (without). Its operations run one at a time per binding.
class PrnStatIo final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkPrnStat3";

    // Without a printer: no target.
    PrnStatIo();
    // For a registered printer, whose name its driver errors carry.
    explicit PrnStatIo(int printerNo);
    ~PrnStatIo() override;

    static void initialize();
    static void cleaning();

    // Whether a registered printer prints now; the printers' status controllers install it at
    // start-up (LayerServices). Without it no printer counts as printing.
    static void setPrintingQuery(std::function<bool(int printerNo)> query);

    int getPrinterNo() const { return i_nmPrn; }

    // Fills the record with the groups the nine selections ask for: identity strings, general
    // status, media, ink status, ink remains, inksets, heaters, LED-pointer points, duplex; the
    // counts bound the slot, inkset and heater indexes. 0 on success.
    int getRefreshedStatus(const QString& modelCode, AbPropOutPort& port, IfPrnStatRecord& status, bool literal,
                           bool general, bool media, bool inkStatus, bool inkRemain, bool inkset, bool heater,
                           bool area, bool duplex, int inkSlots, int maxInksets, int heaters);
    // The connected printer's model text and engine state.
    int getModelStatus(AbPropOutPort& port, cmn::STRING& model, cmn::INTEGER& engineStatus);

protected:
    // No warning while the printer prints (the error is still logged).
    void _showWarning(const QString& text) override;

private:
    static platform::ZvkPrnStat3* _api();

    qint32 i_nmPrn = -1;
    std::unique_ptr<PrinterTarget> i_printer;
};

} // namespace rip
