/*
 * Finds the zoomed viewer by its component name, gives it a painter and a mouse filter, and
 * resizes it for the current magnification. A subclass must run build() before _setUpViewer(),
 * because the viewer is looked up among the built components. The panel owns the painter; the
 * viewer is handed just a raw pointer.
 */
#include "rip/editor/color/replace/preview/AbReplacePreviewPanel.h"

#include "rip/editor/color/replace/preview/ReplacePreviewGeometry.h"
#include "rip/editor/color/replace/preview/ReplaceViewerMouseAdapter.h"
#include "rip/editor/cut/preview/ZoomedViewer.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/viewer/AbStrategicViewerPainter.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QScrollArea>
#include <QSize>

namespace rip {

AbReplacePreviewPanel::AbReplacePreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab)
    : AbTabablePanel(name, parentTab)
    , i_mdtrGrp(group)
    , i_dMaxMagnification(ReplacePreviewGeometry::maxMagnification())
{
}

AbReplacePreviewPanel::~AbReplacePreviewPanel()
{
    // The viewer has to drop its raw pointer before i_painter is destroyed, which happens right
    // after this body.
    if (StrategicViewer* viewer = _getViewer())
        viewer->removePainter(i_painter.get());
}

void AbReplacePreviewPanel::_setUpViewer(std::unique_ptr<AbStrategicViewerPainter> painter)
{
    i_painter = std::move(painter);
    StrategicViewer* viewer = _getViewer();
    viewer->addPainter(i_painter.get());
    QPalette palette = viewer->palette();
    palette.setColor(QPalette::Window, ColorLiteral::COLOR_AREA_OUTSIDE);
    viewer->setPalette(palette);
    viewer->setUseClip(false);
    // Parented to this panel, so Qt deletes the filter together with the observer it calls.
    viewer->installEventFilter(new ReplaceViewerMouseAdapter(this, this));
}

ViewerSpnPanel* AbReplacePreviewPanel::_getViewerSpnPanel() const
{
    return dynamic_cast<ViewerSpnPanel*>(i_mprCmp.getComponent(QString::fromLatin1(PNL_PREVIEW)));
}

StrategicViewer* AbReplacePreviewPanel::_getViewer() const
{
    ViewerSpnPanel* panel = _getViewerSpnPanel();
    return panel != nullptr ? panel->getViewer() : nullptr;
}

QScrollArea* AbReplacePreviewPanel::_getScrollPane() const
{
    // Needs a built panel: unlike _getViewer(), the lookup result is used without a null check.
    return _getViewerSpnPanel()->getScrollPane();
}

void AbReplacePreviewPanel::_adjustViewerSize(const QSize& picture)
{
    ZoomedViewer::adjust(*_getViewerSpnPanel(), picture, i_dMagnification, i_dPreMagnification);
}

} // namespace rip
