#pragma once

#include "rip/editor/image/preview/AbPreviewAdapter.h"

#include <QString>

namespace rip {

class IfLayoutPreviewObserver;

// An input adapter of a layout preview.
class AbLayPrevAdapter : public AbPreviewAdapter
{
public:
    explicit AbLayPrevAdapter(IfLayoutPreviewObserver* observer) : i_obsvLayoutPreview(observer) {}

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
