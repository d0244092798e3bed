/*
 * Places a ruler above and a ruler left of the base class's scroll pane and keeps them at the
 * resolution given to the viewer.
 */
#include "rip/viewer/ScaleViewerSpnPanel.h"

#include "rip/viewer/StrategicViewer.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rip {

namespace {

QFrame* holder(QScrollArea* pane, QWidget* ruler, bool horizontal)
{
    auto* frame = new QFrame();
    // The ruler gets the pane's frame style and line width, so that its drawing starts at the same
    // offset as the pane's content. The layouts take over ownership: the ruler becomes a child of
    // the frame, and the frame a child of the panel whose grid it joins.
    frame->setFrameStyle(pane->frameStyle());
    frame->setLineWidth(pane->lineWidth());
    QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QVBoxLayout(frame))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(frame));
    box->setContentsMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(), frame->frameWidth());
    box->addWidget(ruler);
    return frame;
}

} // namespace

ScaleViewerSpnPanel::ScaleViewerSpnPanel(QWidget* parent)
    : AbViewerSpnPanel(parent)
    , i_oScaleV(new StrategicViewer())
    , i_oScaleH(new StrategicViewer())
{
    i_oViewer->setPreferredSize(QSize(25, 25));
    i_oScaleH->setUseClip(false);
    i_oScaleV->setUseClip(false);
    // Each ruler is fixed only across its length; along it, the stretch of row 1 and column 1 lets
    // it grow with the pane.
    i_oScaleH->setFixedHeight(SCALE_H_HEIGHT);
    i_oScaleV->setFixedWidth(SCALE_V_WIDTH);
    i_spnViewer->setMinimumSize(25, 25);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    grid->addWidget(holder(i_spnViewer, i_oScaleH, true), 0, 1);
    grid->addWidget(holder(i_spnViewer, i_oScaleV, false), 1, 0);
    grid->addWidget(i_spnViewer, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
}

void ScaleViewerSpnPanel::setDpi(const std::shared_ptr<cmn::DimDouble>& dpi)
{
    AbViewerSpnPanel::setDpi(dpi);
    i_oScaleH->setDpi(dpi);
    i_oScaleV->setDpi(dpi);
}

} // namespace rip
