/*
 * Resizes the viewer for a magnification, then corrects both scroll bars from values saved
 * beforehand. The caller keeps the previous magnification, which tells a zoom from a plain
 * viewport change.
 */
#include "rip/editor/cut/preview/ZoomedViewer.h"

#include "rip/editor/cut/preview/CutZoom.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QScrollBar>
#include <QSize>

#include <algorithm>

namespace rip {

namespace {

// What the view measures along a scroll bar.
int wholeOf(const QScrollBar* bar)
{
    return bar->maximum() + bar->pageStep();
}

} // namespace

void ZoomedViewer::adjust(ViewerSpnPanel& panel, const QSize& picture, double m, double& previous)
{
    panel.stopListener();
    const QSize extent = panel.getViewport()->size();
    QScrollBar* h = panel.getHorizontalScrollBar();
    QScrollBar* v = panel.getVerticalScrollBar();
    // Read before the resize, which can change the bars' ranges and values.
    const int hWhole = wholeOf(h);
    const int hValue = h->value();
    const int vWhole = wholeOf(v);
    const int vValue = v->value();
    const int width = CutZoom::getScaledSize(picture.width(), m);
    const int height = CutZoom::getScaledSize(picture.height(), m);
    const QSize size(std::max(extent.width(), width), std::max(extent.height(), height));
    panel.getViewer()->setPreferredSize(size);
    panel.getViewer()->resize(size);
    // A viewport change at the same magnification leaves the scroll values alone, and so does a
    // zoom where the picture still fits the extent and the whole size stays equal.
    if ((hWhole != size.width() || vWhole != size.height()) && m != previous) {
        h->setValue(CutZoom::getCentredScroll(hValue, extent.width(), hWhole, size.width()));
        v->setValue(CutZoom::getCentredScroll(vValue, extent.height(), vWhole, size.height()));
    }
    previous = m;
    panel.startListener();
}

} // namespace rip
