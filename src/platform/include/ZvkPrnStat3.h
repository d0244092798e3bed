#pragma once

// Printer-status library: reads a printer's status through its port's status channel.

#include "platform/include/PrinterPort.h"
#include "platform/include/PrinterStatus.h"
#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkPrnStat3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Fills the record with the selected groups. A printer of another model than modelCode
    // (four digits; empty: any) is an error.
    virtual int getRefreshedStatus(IfNativeCallback& cb, const QString& modelCode, IfZvkPortQuery& port,
                                   IfZvkStatusSink& status, const StatusSelection& selection) = 0;
    // The connected printer's model text and engine state.
    virtual int getModelStatus(IfNativeCallback& cb, IfZvkPortQuery& port, QString& model, int& engineStatus) = 0;

protected:
    ~ZvkPrnStat3() = default;
};

inline constexpr const char* ZVKPRNSTAT3_FACTORY = "ZvkPrnStat3_create";
using ZvkPrnStat3Factory = ZvkPrnStat3* (*)();

} // namespace platform
