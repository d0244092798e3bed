/*
 * Places the base class's i_spnViewer in a one-cell grid without margins, so it fills the panel.
 */
#include "rip/viewer/ViewerSpnPanel.h"

#include <QGridLayout>
#include <QScrollArea>

namespace rip {

ViewerSpnPanel::ViewerSpnPanel(QWidget* parent)
    : AbViewerSpnPanel(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_spnViewer, 0, 0);
}

} // namespace rip
