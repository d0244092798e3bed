#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class ImageListModel;
class ImageListPane;
}

namespace rip {

// Image list panes; a press of the first button (one click) on the list is passed on, with the
// list as source, after the pane changed the marks, unless the pane selects nothing.
class ImageListPaneFactory final : public AbComponentFactory, public FactorySingleton<ImageListPaneFactory>
{
public:
    cmn::ImageListPane* create(const QString& name, IfComponentObserver* observer, cmn::ImageListModel* model);
    cmn::ImageListPane* create(const QString& name, IfComponentObserver* observer, cmn::ImageListModel* model,
                               int selection, int selImage, int decorateImage);
    cmn::ImageListPane* create(const QString& name, IfComponentObserver* observer, int selection, int selImage,
                               int decorateImage);

private:
    ImageListPaneFactory() = default;
    friend class FactorySingleton<ImageListPaneFactory>;
};

} // namespace rip
