#pragma once

#include "rip/properties/AbTextProperty.h"

#include <memory>
#include <optional>

namespace rip {

// The transfer settings of one output port kind of one printer, handed to the native print,
// cut, status and command calls, which read every value through the query operations.
//
// File: "OutPort" + the kind's description + ".properties" in the printer's settings folder.
// With a folder the file is loaded when present, else written with the defaults; without one
// (a printer being registered) the object holds its defaults in memory until setDir binds it.
// Defaults fill only absent keys.
class AbPropOutPort : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Output port({0}) setting";
    static constexpr const char* CLASS_PREFIX = "PropPort";
    static constexpr const char* FILE_PREFIX = "OutPort";
    static constexpr const char* MY_FILE_NAME = "OutPort{0}.properties";
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}";

    // Keys of every kind.
    static constexpr const char* OUT_BUF_SIZE = "OutBufSize";
    static constexpr const char* OUT_BUF_MIN = "OutBufMin";
    static constexpr const char* OUT_BUF_MAX = "OutBufMax";
    static constexpr const char* SYNC_MODE = "SyncMode";
    static constexpr const char* FIXED_LENGTH_TRANSFER = "FixedLengthTransfer";
    static constexpr const char* VXL_BUFFERS = "VxlBuffers";
    static constexpr const char* VXL_BUFFER_LINES = "VxlBufferLines";
    static constexpr const char* VXL_TRANS_WORKERS = "VxlTransWorkers";
    static constexpr const char* THROUGHPUT_LOG = "ThroughputLog";
    // Keys that several kinds share.
    static constexpr const char* PORT_NO = "PortNo";
    static constexpr const char* PORT_NO_MIN = "PortNoMin";
    static constexpr const char* PORT_NO_MAX = "PortNoMax";
    static constexpr const char* PRINTER_NAME = "PrinterName";
    static constexpr const char* WRITE_TM_OUT = "WriteTmOut";
    static constexpr const char* MAX_FILE_OUTPUT = "MaxFileOutput";
    // The obsolete switch that "MaxFileOutput" replaced.
    static constexpr const char* FILE_OUTPUT = "FileOutput";

    // The settings of a port kind by class name, "PropPort" + the kind's description, bound to
    // the folder (empty: in memory). Raises ClassNotFoundException for a code without a class.
    static std::shared_ptr<AbPropOutPort> newInstance(qint32 portCode, const QString& folder);
    // "PropPort" + description; a null text for a code without description.
    static QString getClassName(qint32 portCode);

    ~AbPropOutPort() override;

    // --- in slot order
    virtual bool isCommandActive() const;
    virtual bool isStatusActive() const;
    virtual bool queryFixedLengthTransfer() const;
    virtual qint32 queryVxlBufferLines() const;
    virtual qint32 queryVxlBuffers() const;
    virtual qint32 queryVxlTransWorkers() const;
    virtual qint32 queryOutBufMax() const;
    virtual qint32 queryOutBufMin() const;
    virtual qint32 queryOutBufSize() const;
    virtual qint32 queryPortCode() const;
    // The application-wide retry count and interval after a printer send error.
    virtual qint32 queryPrinterSendErrorRetryCounts() const;
    virtual qint32 queryPrinterSendErrorRetryInterval() const;
    virtual bool querySynchronous() const;
    virtual bool queryThroughputLog() const;
    // Points the object at its file in that folder; neither loads nor saves.
    virtual void setDir(const QString& folder);

    // The folder the object is bound to; empty in memory.
    QString getDir() const { return i_sDir; }
    // The printer whose settings folder the object is bound to; none when it is bound to no
    // printer's settings folder.
    std::optional<qint32> getPrinterNo() const;
    // The kind's description ("1394", "File", ...).
    QString getPortDescription() const;

protected:
    // The buffer defaults of a kind; a limit without value stays absent.
    struct BufferDefaults {
        qint32 size;
        std::optional<qint32> min;
        std::optional<qint32> max;
        bool sync;
        bool fixedLength;
    };

    AbPropOutPort(qint32 portCode, const QString& version, bool statusActive, bool commandActive);
    AbPropOutPort(const AbPropOutPort& other) = default;

    // The construction sequence: without a folder only the defaults; with one, the file is
    // loaded when present, else the defaults are written.
    void _initPort(const QString& folder);
    // The keys of every kind, each only when absent.
    void _setBufferDefaults(const BufferDefaults& defaults);

    qint32 i_cdPort;
    bool i_bStatusActive;
    bool i_bCommandActive;
    QString i_sDir;
};

} // namespace rip
