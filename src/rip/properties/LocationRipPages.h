#pragma once

#include "rip/properties/LocationPages.h"

namespace rip {

// The page location of a RIP-separation layout (its job 0): the pages are the process-colour
// plates chosen in the print document, 1 cyan, 2 magenta, 3 yellow, 4 black, so the bound
// stacks or nests one block per chosen plate.
class LocationRipPages : public LocationPages {
public:
    explicit LocationRipPages(std::shared_ptr<LayoutDir> dir);

    QList<qint32> queryPages() override;
};

} // namespace rip
