#pragma once

#include "rip/properties/AbPropVxlDebugOutPort.h"

#include <QMutex>

namespace rip {

// The USB 2.0 port: the printer's name on the bus, the write time-out and the number of debug
// files. The device paths are looked up by that name in the port list and kept once found.
class PropPortUsb2 final : public AbPropVxlDebugOutPort {
public:
    static constexpr const char* UPGRADE_BELOW = "1.01";

    // An empty folder is the in-memory form.
    explicit PropPortUsb2(const QString& folder);
    PropPortUsb2() : PropPortUsb2(QString()) {}

    QString queryPrinterName() const;
    qint32 queryWriteTimeout() const;
    // The device paths: when none is kept, the port list is refreshed and the path of
    // "PrinterName" kept; a failed refresh gives an empty text and keeps nothing.
    QString queryPlotDevicePath();
    QString queryStatusDevicePath();

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPortUsb2(const PropPortUsb2& other);

    QString _devicePath(QString& cached, bool plot);

    QMutex i_lockPath;
    QString i_sPlotPath{QLatin1String("")};
    QString i_sStatPath{QLatin1String("")};
};

} // namespace rip
