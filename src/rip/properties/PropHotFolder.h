#pragma once

#include "rip/properties/AbTextProperty.h"

#include <atomic>

namespace rip {

// The settings of one hot folder: the watched folder, its share, the printer queue, its port
// and share names and the printer, method and print condition the folder feeds. Numbers from 0
// up are normal printers' folders (with a printer queue); -1 down are the printer-data folders.
//
// File: the Env folder, "HotFolder_NN.properties" (HotFolder_01.properties) for numbers from 0
// up, "HotFolder-NN.properties" for negative ones. A stored file is loaded as it is; a new
// folder gets its defaults in memory (the hot-folder controller saves it).
//
// The existence flags report which Windows objects of the folder's queue exist, as the printer
// driver binding last told; they and the remembered printer name are never stored.
class PropHotFolder final : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "HotFolder({0}) setting";
    static constexpr const char* DESCRIPTION_PATTERN = "{0,number,##00}";
    static constexpr const char* MY_FILE_NAME = "HotFolder_{0,number,##00}.properties";
    static constexpr const char* MY_VXL_FILE_NAME = "HotFolder{0,number,##00}.properties";
    // The first printer-data hot folder.
    static constexpr qint32 PORT_VXL = -1;
    // The spooler names of the outside file and print server are cut to this length.
    static constexpr qsizetype MAX_MACLAN_SPOOLER_NAME = 31;
    static constexpr const char* MACLAN_SPOOLER_PATTERN = "{0}_{1}";

    static constexpr const char* HOT_DIR = "HotDir";
    static constexpr const char* HOT_SHARE = "HotShare";
    static constexpr const char* PRINTER_NO = "PrinterNo";
    static constexpr const char* METHOD = "Method";
    static constexpr const char* CONDITION = "Condition";
    static constexpr const char* COMMENT = "Comment";
    static constexpr const char* PORT_NAME = "PortName";
    static constexpr const char* PRINTER_NAME = "PrinterName";
    static constexpr const char* SHARED_PRINTER = "SharedPrinter";
    // Optional: how long (ms) a file must stay unchanged before it is taken.
    static constexpr const char* SETTLE_TIME = "SettleTime";

    // Default patterns ({0} the description).
    static constexpr const char* HOT_SHARE_PATTERN = "HOT_{0}";
    static constexpr const char* PORT_NAME_PATTERN = "QNP_MON{0}";
    static constexpr const char* PRINTER_NAME_PATTERN = "ZVK_{0}";
    static constexpr const char* SHARED_PRINTER_PATTERN = "ZVK_SHARE_{0}";

    explicit PropHotFolder(qint32 hotNo);

    qint32 getHotNo() const { return i_nmPort; }
    // The number with at least two digits ("01", "-01").
    QString getPortDescription() const { return i_sPortDescription; }
    static QString getFileName(qint32 hotNo);

    QString queryHotFolderName() const;
    QString queryHotShareName() const;
    qint32 queryPrinterNo() const;
    QString queryPortName() const;
    QString queryPrinterName() const;
    QString querySharedPrinterName() const;
    QString queryComment() const;
    // From the environment document.
    QString queryPortMonitorName() const;
    QString queryPortMonitorFileName() const;
    QString queryPpdFileName() const;
    // "PrinterName" + "_" + the computer's host name, cut to 31 characters.
    QString queryMaclanSpoolerName() const;

    // Remembers the current "PrinterName".
    void backupPrinterName();
    QString queryLastPrinterName() const { return i_sLastPrinterName; }

    void notifyMonitorExistence(bool exists) { i_bExistMonitor = exists; }
    void notifyPortExistence(bool exists) { i_bExistPort = exists; }
    void notifyDriverExistence(bool exists) { i_bExistDriver = exists; }
    void notifyPrinterExistence(bool exists) { i_bExistPrinter = exists; }
    bool getMonitorExistence() const { return i_bExistMonitor; }
    bool getPortExistence() const { return i_bExistPort; }
    bool getDriverExistence() const { return i_bExistDriver; }
    bool getPrinterExistence() const { return i_bExistPrinter; }

    // The base copy (the target shares the table, header and path) and also the number, the
    // remembered printer name, the description and the port and driver flags; the target's
    // monitor and printer flags stay.
    void copy(cmn::Copiable* target) const override;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropHotFolder(const PropHotFolder& other);

    qint32 i_nmPort;
    QString i_sPortDescription;
    QString i_sLastPrinterName;
    std::atomic<bool> i_bExistMonitor{false};
    std::atomic<bool> i_bExistPort{false};
    std::atomic<bool> i_bExistDriver{false};
    std::atomic<bool> i_bExistPrinter{false};
};

} // namespace rip
