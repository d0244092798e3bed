#pragma once

#include "rip/properties/LocationPages.h"

namespace rip {

// The location of white-layer generation and page-layer print (the layout's job 0): two layer
// pages, and a bound of one block of copies.
class LocationWhites final : public LocationPages {
public:
    explicit LocationWhites(std::shared_ptr<LayoutDir> dir);

    // Always 1 and 2.
    QList<qint32> queryPages() override;

protected:
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;
};

} // namespace rip
