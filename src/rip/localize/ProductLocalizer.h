#pragma once

#include "rip/localize/AbStrLocalizer.h"

namespace rip {

// Product-specific labels from a bundle named by the constructor. The constructor registers the new object as
// the class's instance; getInstance() answers it (null while none is registered) and
// disposeInstance() forgets it. Nothing in the workstation creates one.
class ProductLocalizer final : public AbStrLocalizer
{
public:
    explicit ProductLocalizer(const QString& bundleName);
    ~ProductLocalizer() override;

    static ProductLocalizer* getInstance();
    static void disposeInstance();
};

} // namespace rip
