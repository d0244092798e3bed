#pragma once

#include "rip/properties/AbPropVxlDebugOutPort.h"

namespace rip {

// The IEEE 1394 port: the printer's device id on the bus and the number of debug files.
// Applying the defaults also sets the port driver's write time-out to 50 seconds.
class PropPort1394 final : public AbPropVxlDebugOutPort {
public:
    static constexpr const char* DEVICE_PORT_NO = "DevicePortNo";
    static constexpr const char* WRITE_DATA_TIME_OUT = "WriteDataTimeOut";
    static constexpr double WRITE_DATA_TMOUT = 50.0;
    // Stored in tenths of a second.
    static constexpr double TMOUT_SCALE = 10.0;
    static constexpr const char* UPGRADE_BELOW = "1.06";

    // An empty folder is the in-memory form.
    explicit PropPort1394(const QString& folder);
    PropPort1394() : PropPort1394(QString()) {}

    // The device paths of the plot and the status channel; empty without "DevicePortNo".
    QString queryPlotDevicePath() const;
    QString queryStatusDevicePath() const;
    // The driver's write time-out in seconds, and its setting (the registry call's status).
    double getWriteDataTmout() const;
    int setWriteDataTmout(double seconds);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPort1394(const PropPort1394& other) = default;
};

} // namespace rip
