/*
 * Sorts input listeners into a viewer's lists by the bit mask that an adapter reports about
 * itself. Adding and removing go through the same mask lookup, and a listener that reports no
 * known kind leaves the viewer unchanged.
 */
#include "rip/editor/image/preview/AbPreviewAdapter.h"

#include "rip/viewer/StrategicViewer.h"

namespace rip {

// A null pointer or a listener of another class fails the cast and yields 0.
int AbPreviewAdapter::kindsOf(const cmn::EventListenerPtr& listener)
{
    const auto* adapter = dynamic_cast<const AbPreviewAdapter*>(listener.get());
    return adapter != nullptr ? adapter->getKinds() : 0;
}

void AbPreviewAdapter::addTo(StrategicViewer* viewer, const cmn::EventListenerPtr& listener, bool wheel)
{
    const int kinds = kindsOf(listener);
    if (kinds & KIND_MOUSE)
        viewer->addMouseListener(listener);
    else if (kinds & KIND_MOUSE_MOTION)
        viewer->addMouseMotionListener(listener);
    else if (kinds & KIND_KEY)
        viewer->addKeyListener(listener);
    else if (wheel && (kinds & KIND_MOUSE_WHEEL))
        viewer->addMouseWheelListener(listener);
}

void AbPreviewAdapter::removeFrom(StrategicViewer* viewer, const cmn::EventListenerPtr& listener)
{
    // A mask of 3 was added as mouse listener alone, yet both lists are asked to drop it.
    const int kinds = kindsOf(listener);
    if (kinds & KIND_MOUSE)
        viewer->removeMouseListener(listener);
    if (kinds & KIND_MOUSE_MOTION)
        viewer->removeMouseMotionListener(listener);
    if (kinds & KIND_KEY)
        viewer->removeKeyListener(listener);
    if (kinds & KIND_MOUSE_WHEEL)
        viewer->removeMouseWheelListener(listener);
}

void AbPreviewAdapter::clearFrom(StrategicViewer* viewer)
{
    viewer->clearMouseListener();
    viewer->clearMouseMotionListener();
    viewer->clearKeyListener();
}

} // namespace rip
