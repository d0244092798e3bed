#pragma once

#include "rip/localize/AbStrLocalizer.h"

namespace rip {

// Product-specific tooltips from a bundle named by the constructor. The constructor registers the new object as
// the class's instance; getInstance() answers it (null while none is registered) and
// disposeInstance() forgets it. Nothing in the workstation creates one.
class ProductTipLocalizer final : public AbStrLocalizer
{
public:
    explicit ProductTipLocalizer(const QString& bundleName);
    ~ProductTipLocalizer() override;

    static ProductTipLocalizer* getInstance();
    static void disposeInstance();
};

} // namespace rip
