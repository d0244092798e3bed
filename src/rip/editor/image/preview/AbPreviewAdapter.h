#pragma once

#include "cmn/widgets/IfEventListener.h"

namespace rip {

class StrategicViewer;

// An input adapter of a preview: it declares the kinds of listener it is, so that an owner adds
// it under the first kind it has and removes it under all of them.
class AbPreviewAdapter : public cmn::IfEventListener
{
public:
    static constexpr int KIND_MOUSE = 1;
    static constexpr int KIND_MOUSE_MOTION = 2;
    static constexpr int KIND_KEY = 4;
    static constexpr int KIND_MOUSE_WHEEL = 8;
    static constexpr int KIND_FOCUS = 16;

    virtual int getKinds() const = 0;

    // The kinds of any listener: none for one that is no adapter.
    static int kindsOf(const cmn::EventListenerPtr& listener);

    // A viewer's listener lists: added once under the first kind among mouse, motion, key (and
    // wheel where the surface takes wheel listeners); removed under every kind it has; cleared
    // of every key, mouse and motion listener.
    static void addTo(StrategicViewer* viewer, const cmn::EventListenerPtr& listener, bool wheel);
    static void removeFrom(StrategicViewer* viewer, const cmn::EventListenerPtr& listener);
    static void clearFrom(StrategicViewer* viewer);
};

} // namespace rip
