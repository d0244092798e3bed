#pragma once

#include "rip/logging/AbSpotLogger.h"

namespace rip {

// The logs of a job folder: "PreRip.log", "Rip.log", "Vxl.log" (settings "JobLog.properties").
class JobLogger final : public AbSpotLogger
{
public:
    explicit JobLogger(const QString& path);

    static QString getPreRipLogFileName();
    static QString getRipLogFileName();
    static QString getVxlLogFileName();

protected:
    LogSettings _getLogProperty() const override;
};

} // namespace rip
