#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Output port codes of printers, with their descriptions and Literal names, the port drivers
// and the device paths of a 1394 printer.
class OutPortLiteral final
{
public:
    OutPortLiteral() = delete;

    static constexpr qint32 PORT_NONE = -1;
    static constexpr qint32 PORT_NULL = 0;
    static constexpr qint32 PORT_1284 = 12840000;
    static constexpr qint32 PORT_1394 = 13940000;
    static constexpr qint32 PORT_FILE = 41730000;
    static constexpr qint32 PORT_USB = 65800000;
    static constexpr qint32 PORT_USB2 = 65800002;
    static constexpr qint32 PORT_USB_PARA = 65801284;
    static constexpr qint32 PORT_PSVR = 95080000;

    static constexpr const char* DESC_NULL = "Null";
    static constexpr const char* DESC_1284 = "1284";
    static constexpr const char* DESC_1394 = "1394";
    static constexpr const char* DESC_FILE = "File";
    static constexpr const char* DESC_USB = "Usb";
    static constexpr const char* DESC_USB2 = "Usb2";
    static constexpr const char* DESC_USB_PARA = "UsbPara";
    static constexpr const char* DESC_PSVR = "Psvr";

    // Literal keys of the port names.
    static constexpr const char* KEY_NAME_1284 = "c502";
    static constexpr const char* KEY_NAME_1394 = "c501";
    static constexpr const char* KEY_NAME_FILE = "c505";
    static constexpr const char* KEY_NAME_USB = "c503";
    static constexpr const char* KEY_NAME_USB2 = "c507";
    static constexpr const char* KEY_NAME_USB_PARA = "c504";
    static constexpr const char* KEY_NAME_PSVR = "c508";

    // Default TCP port of the printer-server connection.
    static constexpr qint32 DFLT_TCP_PORT = 19960;

    // Driver files of the 1394 and USB ports.
    static constexpr const char* DVR_1394 = "FWPORT.SYS";
    static constexpr const char* DVR_ZVSUB2D = "ZVUSB20D.SYS";
    static constexpr const char* DVR_ZVSUB2S = "ZVUSB20S.SYS";

    // Device paths of a 1394 printer's data and status channels: message patterns with the
    // device identifier as {0}; the quoted braces are literal braces.
    static constexpr const char* PATH_1394_PLOT =
        R"(\\?\1394#ZORVIK&Printer#{0}#'{'af8006d1-a63f-11d4-a2c5-0090cc0b07a7'}')";
    static constexpr const char* PATH_1394_STAT =
        R"(\\?\1394#ZORVIK&Printer_Status#{0}#'{'af8006d1-a63f-11d4-a2c5-0090cc0b07a7'}')";

    // The description of a port code; a null text for PORT_NONE and any unknown code.
    static QString getOutPortDesc(qint32 port);
    // The Literal name of a port code ("Null" itself for PORT_NULL); a null text for PORT_NONE
    // and any unknown code.
    static QString getOutPortName(qint32 port);

    static QString get1394PlotPath(const QString& id);
    static QString get1394StatusPath(const QString& id);
};

} // namespace rip
