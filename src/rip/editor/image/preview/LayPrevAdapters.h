#pragma once

#include "cmn/widgets/IfEventListener.h"

#include <QString>

namespace rip {

class IfLayoutPreviewObserver;

// An input adapter of a layout preview: it declares the kinds of listener it is, so that an
// owner adds it under the first kind it has and removes it under all of them.
class AbLayPrevAdapter : public cmn::IfEventListener
{
public:
    static constexpr int KIND_MOUSE = 1;
    static constexpr int KIND_MOUSE_MOTION = 2;
    static constexpr int KIND_KEY = 4;
    static constexpr int KIND_MOUSE_WHEEL = 8;
    static constexpr int KIND_FOCUS = 16;

    explicit AbLayPrevAdapter(IfLayoutPreviewObserver* observer) : i_obsvLayoutPreview(observer) {}
    virtual int getKinds() const = 0;

    // The kinds of any listener: none for one that is no adapter.
    static int kindsOf(const cmn::EventListenerPtr& listener);

protected:
    IfLayoutPreviewObserver* i_obsvLayoutPreview;
};

// A press selects; a release opens the popup menu (a right-button release) or ends a motion.
class LayPrevMouseAdapter final : public AbLayPrevAdapter
{
public:
    using AbLayPrevAdapter::AbLayPrevAdapter;
    int getKinds() const override { return KIND_MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// A drag moves (or scales) the selected jobs; plain moves do nothing.
class LayPrevMouseMotionListener final : public AbLayPrevAdapter
{
public:
    static constexpr int MODE_MOVE = 0;
    static constexpr int MODE_SCALE = 1;

    using AbLayPrevAdapter::AbLayPrevAdapter;
    int getKinds() const override { return KIND_MOUSE_MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
    void setDragMode(int mode) { i_iDragMode = mode; }
    int getDragMode() const { return i_iDragMode; }

private:
    int i_iDragMode = MODE_MOVE;
};

// A wheel turn ends a motion; it neither zooms nor scrolls through this listener.
class LayPrevMouseWheelListener final : public AbLayPrevAdapter
{
public:
    using AbLayPrevAdapter::AbLayPrevAdapter;
    int getKinds() const override { return KIND_MOUSE_WHEEL; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class LayPrevKeyAdapter final : public AbLayPrevAdapter
{
public:
    using AbLayPrevAdapter::AbLayPrevAdapter;
    int getKinds() const override { return KIND_KEY; }
    void handleEvent(const cmn::ComponentEvent& event) override;

    // The text of a key: "Up", "Down", "Left", "Right" for the arrows, else Qt's name.
    static QString keyText(int key);
};

class LayPrevFocusAdapter final : public AbLayPrevAdapter
{
public:
    using AbLayPrevAdapter::AbLayPrevAdapter;
    int getKinds() const override { return KIND_FOCUS; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

} // namespace rip
