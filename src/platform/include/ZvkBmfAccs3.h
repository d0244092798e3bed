#pragma once

// Raster-preview library: hands the preview pixel files that the pre-RIP left in the job's work
// folder (docs/engine.md, "Preview pixel files") to the job's raster-preview file object, row
// by row from the top, each row exactly once, after the job's spot colours.

#include "platform/include/ZvkNative.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Error numbers (source ZVK, a code of the library's own, a text).
inline constexpr int ZVK_BMF_ERR_INFO = 0xB01;    // the pre-RIP's description of its previews is missing or damaged
inline constexpr int ZVK_BMF_ERR_PAGE = 0xB02;    // a preview file is missing, damaged or of the wrong size
inline constexpr int ZVK_BMF_ERR_TAKEN = 0xB03;   // the raster-preview file object refused what it was handed
inline constexpr int ZVK_BMF_ERR_PAGES = 0xB04;   // the previews do not match the job's page count

// Largest preview side the library hands over.
inline constexpr int ZVK_BMF_MAX_SIDE = 65535;
inline constexpr int ZVK_BMF_PIXEL_BYTES = 6;

// What the library reads of the job's spool document.
class IfZvkBmfSpool
{
public:
    virtual qint32 queryPages() const = 0;

protected:
    ~IfZvkBmfSpool() = default;
};

// The job's raster-preview file object; pages count from 1. A false answer stops the
// inspection with a failure.
class IfZvkBmfOutput
{
public:
    virtual bool createSpotInfo() = 0;
    virtual void notifySpotData(qint32 index, const QString& name) = 0;
    virtual bool saveSpotInfo() = 0;
    virtual bool openOutputChannel(qint32 page, qint32 width, qint32 height) = 0;
    // One row: width pixels of six bytes.
    virtual bool notifyPreviewData(qint32 page, qint32 x, qint32 y, qint32 count, const QByteArray& row) = 0;
    virtual bool closeOutputChannel(qint32 page) = 0;

protected:
    ~IfZvkBmfOutput() = default;
};

class ZvkBmfAccs3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Reads the previews of the binding's work folder. Reports the page and percent through
    // the binding's progress; a stop ends it with ZVK_CANCEL (the page being handed over is
    // closed first).
    virtual int inspectBmf(IfNativeCallback& cb, const IfZvkBmfSpool& spool, IfZvkBmfOutput& out) = 0;

protected:
    ~ZvkBmfAccs3() = default;
};

inline constexpr const char* ZVKBMFACCS3_FACTORY = "ZvkBmfAccs3_create";
using ZvkBmfAccs3Factory = ZvkBmfAccs3* (*)();

} // namespace platform
