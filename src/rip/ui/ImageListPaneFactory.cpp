#include "rip/ui/ImageListPaneFactory.h"

#include "cmn/widgets/ImageListPane.h"

namespace rip {

cmn::ImageListPane* ImageListPaneFactory::create(const QString& name, IfComponentObserver* observer,
                                                 cmn::ImageListModel* model)
{
    return create(name, observer, model, cmn::ImageListPane::SINGLE_SELECTION, cmn::ImageListPane::SELECT_RECT,
                  cmn::ImageListPane::DECORATE_NONE);
}

cmn::ImageListPane* ImageListPaneFactory::create(const QString& name, IfComponentObserver* observer,
                                                 cmn::ImageListModel* model, int selection, int selImage,
                                                 int decorateImage)
{
    auto* pane = new cmn::ImageListPane(model, selection, selImage, decorateImage);
    _setDesc(pane, name);
    pane->addListMouseListener(forwarder(observer, [pane](const cmn::ComponentEvent& event) {
        return event.getButton() == Qt::LeftButton && event.getClickCount() <= 1
               && pane->getSelection() != cmn::ImageListPane::NO_SELECTION;
    }));
    return pane;
}

cmn::ImageListPane* ImageListPaneFactory::create(const QString& name, IfComponentObserver* observer, int selection,
                                                 int selImage, int decorateImage)
{
    return create(name, observer, nullptr, selection, selImage, decorateImage);
}

} // namespace rip
