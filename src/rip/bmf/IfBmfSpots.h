#pragma once

#include <QString>

namespace rip {

class PropSpotInput;

// What the raster-preview reader reaches of a job's spot-colour file (PropSpotInput, one of the
// settings files above it): the name of a spot colour by its index. Installed at start-up as
// cmn::Installed<IfBmfSpots> (StoreServices::install()); without it no spot has a name and
// none is recorded.
class IfBmfSpots
{
public:
    virtual ~IfBmfSpots() = default;

    virtual QString getSpot(const PropSpotInput& spots, qint32 index) = 0;
    virtual void setSpot(PropSpotInput& spots, qint32 index, const QString& name) = 0;
};

} // namespace rip
