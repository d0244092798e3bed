#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/area/viewer/AreaImageAdapters.h"

#include <QPointF>
#include <QRectF>

namespace rip {

// What a print-area delegator needs of its viewer panel: the millimetre-to-pixel conversions of
// its viewers, the step of the arrow keys, the listeners of its components, the focus, and the
// reports that reach the print-area tab.
class IfAreaImageHost
{
public:
    // Listener targets.
    static constexpr int IDX_VIEWER = 0;
    static constexpr int IDX_IND_V = 1;
    static constexpr int IDX_IND_H = 2;

    virtual ~IfAreaImageHost() = default;

    // A point or rectangle in viewer millimetres as pixels of the target.
    virtual QPointF convPointToDot(int target, const cmn::PtDouble& mm) const = 0;
    virtual QRectF convRectToDot(const cmn::RectDouble& mm) const = 0;
    // The resolution of the target (dots per inch, x and y).
    virtual cmn::DimDouble getDpiOf(int target) const = 0;
    virtual double getKeyMovValue() const = 0;

    // The scaled viewer panel takes the keyboard focus; shows or hides its focus frame.
    virtual void requestPanelFocus() = 0;
    virtual void setPanelFocusImage(bool focus) = 0;

    // Listeners of the main viewer and the strips, by target; the panel's own listeners.
    virtual void setListener(int target, const AreaImageAdapterPtr& listener) = 0;
    virtual void removeListener(int target, const AreaImageAdapterPtr& listener) = 0;
    virtual void clearListener(int target) = 0;
    virtual void setScaleViewerPanelListener(const AreaImageAdapterPtr& listener) = 0;
    virtual void removeScaleViewerPanelListener(const AreaImageAdapterPtr& listener) = 0;

    virtual void reportCrctClipValue(int code) = 0;
    virtual void reportCrctOrgScan() = 0;
    virtual void reportCrctOrgFeed() = 0;
    virtual void reportDisp() = 0;
    virtual void reportChangePropValue() = 0;
};

} // namespace rip
