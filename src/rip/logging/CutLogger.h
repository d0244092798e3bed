#pragma once

#include "rip/logging/AbSpotLogger.h"

namespace rip {

// The cut log of a layout folder: "Cut.log" (settings "CutLog.properties").
class CutLogger final : public AbSpotLogger
{
public:
    explicit CutLogger(const QString& path);

    static QString getLogFileName();

protected:
    LogSettings _getLogProperty() const override;
};

} // namespace rip
