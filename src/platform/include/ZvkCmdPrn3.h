#pragma once

// Print-command library: turns the RIP data of a print into the printer-data stream and sends
// it through the port. Every print operation of the binding comes here with a source that
// names the rasters to print and where they go on the media.

#include "platform/include/PrinterPort.h"
#include "platform/include/ZvkNative.h"

namespace platform {

// One raster to print: its file and the page it belongs to.
struct ZvkPrintItem
{
    QString rasterPath;
    QString cutPath; // the cut lines of the same page (cut library); empty: none of its own
    int page = 0;
};

// Where an item goes on the media, in dots at its raster's resolutions: at a point the layout
// gives, or at the place the raster itself records, moved by an offset (a copy's step).
struct ZvkPlace
{
    bool absolute = false;
    int x = 0;
    int y = 0;
};

// What a print or cut reads of the layout, its documents and its locations.
class IfZvkPrintSource
{
public:
    virtual QString queryModelCode() = 0;
    virtual QString querySubCode() = 0;
    virtual int queryPass() = 0;
    virtual QString queryTitle() = 0;
    virtual int queryItemCount() = 0;
    virtual ZvkPrintItem queryItem(int index) = 0;
    virtual ZvkPlace queryItemPlace(int index, int scanDpi, int feedDpi) = 0;
    // Whether a spot colour plate is a cut line.
    virtual bool isCutName(const QString& plate) = 0;

protected:
    ~IfZvkPrintSource() = default;
};

class ZvkCmdPrn3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // operation: the binding's operation, for the log.
    virtual int print(IfNativeCallback& cb, const QString& operation, IfZvkPrintSource& source, IfZvkPortQuery& port) = 0;
    // A printer-data file, sent unchanged.
    virtual int vxlPrint(IfNativeCallback& cb, const QString& file, qint64 size, IfZvkPortQuery& port) = 0;

protected:
    ~ZvkCmdPrn3() = default;
};

inline constexpr const char* ZVKCMDPRN3_FACTORY = "ZvkCmdPrn3_create";
using ZvkCmdPrn3Factory = ZvkCmdPrn3* (*)();

} // namespace platform
