/*
 * Builds a panel around a single StrategicViewer and sizes that viewer from the panel's current
 * width. setViewerSize has ViewerFit choose resolution and size, and passes both on to the viewer.
 */
#include "rip/viewer/ViewerPanel.h"

#include "cmn/math/NumUtil.h"
#include "cmn/widgets/GuiUtil.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerFit.h"

#include <QGridLayout>

namespace rip {

ViewerPanel::ViewerPanel(QWidget* parent)
    : QWidget(parent)
    , i_oViewer(new StrategicViewer(this))
{
    i_oViewer->setUseClip(false);
    i_oViewer->setBorderColor(QColor(Qt::black));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(INSET_SIZE, INSET_SIZE, INSET_SIZE, INSET_SIZE);
    grid->addWidget(i_oViewer, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    cmn::GuiUtil::shareName(this, i_oViewer);
}

void ViewerPanel::setDpi(const std::shared_ptr<cmn::DimDouble>& dpi)
{
    i_dmDpi = dpi;
    i_oViewer->setDpi(dpi);
}

void ViewerPanel::setViewerSize(const cmn::DimDouble& mm)
{
    const int w = width();
    // At a width of 500 this leaves 489 pixels; the extra 1 makes room for the pixel ViewerFit
    // adds, so the viewer is at most 490 wide, exactly the space between the margins.
    const int availableWidth = w - 2 * INSET_SIZE - 1;
    const int availableHeight = cmn::NumUtil::toInt(w / 1.62 - (2 * INSET_SIZE + 1));
    const ViewerFit fit = ViewerFit::fit(availableWidth, availableHeight, mm);
    setDpi(std::make_shared<cmn::DimDouble>(fit.dpi, fit.dpi));
    i_oViewer->setPreferredSize(fit.size);
    i_oViewer->resize(fit.size);
    if (layout() != nullptr)
        layout()->activate();
}

} // namespace rip
