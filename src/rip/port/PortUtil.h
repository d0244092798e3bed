#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace rip {

class PortRecords;

// The port checks of start-up and of the registration dialogs, and the listing of the printer
// ports on the PC through the port manager. A check that fails shows its message itself; the
// caller only sees false.
class PortUtil final {
public:
    PortUtil() = delete;

    static constexpr const char* MSG_1394_DRIVER = "AJ1_PRN006_1394_MULTI_DVR_VUP";
    static constexpr const char* MSG_1394_TWO = "EJ0_PRN003_1394IF_2CONNENT";
    static constexpr const char* MSG_1394_ONE = "AJ0_PRN004_1394IF_1CONNECT";
    static constexpr const char* MSG_USB2_SAME = "EJ0_PRN007_USB2_SAME_NAME";
    static constexpr const char* MSG_USB2_UNIQUE = "AJ0_PRN008_USB2_UNIQUE_NAME";
    // The lowest IEEE 1394 driver version that serves several printers, and its text.
    static constexpr float MIN_1394_DRIVER_VERSION = 2.0f;
    static constexpr const char* MIN_1394_DRIVER_TEXT = "2.00";

    // The IEEE 1394 checks, then the USB 2.0 check; false at the first failure.
    static bool checkAllPortProblem();
    // The checks of one port kind: IEEE 1394 driver version and bus repetition, USB 2.0 name
    // repetition; any other kind passes without asking the port manager.
    static bool checkPortProblem(qint32 portCode);
    // The IEEE 1394 ports, then the USB 2.0 ports, into the records; false when the port
    // manager fails for either.
    static bool enumPrinterPorts(PortRecords& records);

    // A driver version text as a number: the text up to its second point ("1.10.2" reads 1.1);
    // none for an empty or malformed text.
    static std::optional<float> _getDriverVersion(const QString& text);
    static bool _check1394DriverVersion(qsizetype portCount);
    static bool _check1394BusRepetition();
    static bool _checkUsb2PrinterNameRepetition();
    // The IEEE 1394 ports found; 0 when the listing fails.
    static qsizetype _get1394PortCount();
};

} // namespace rip
