#pragma once

#include "rip/logging/AbSpotLogger.h"

namespace rip {

// The print log of a layout folder: "Print.log" (settings "PrintLog.properties").
class PrintLogger final : public AbSpotLogger
{
public:
    explicit PrintLogger(const QString& path);

    static QString getLogFileName();

protected:
    LogSettings _getLogProperty() const override;
};

} // namespace rip
