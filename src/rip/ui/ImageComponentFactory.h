#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QImage>

namespace cmn {
class ImageComponent;
}

namespace rip {

// Image components with a lowered bevel border (2 pixels).
class ImageComponentFactory final : public AbComponentFactory, public FactorySingleton<ImageComponentFactory>
{
public:
    cmn::ImageComponent* create(const QString& name, const QImage& image = QImage());

private:
    ImageComponentFactory() = default;
    friend class FactorySingleton<ImageComponentFactory>;
};

} // namespace rip
