#pragma once

#include "cmn/widgets/IfEventListener.h"

#include <QString>

#include <memory>

class QKeyEvent;

namespace rip {

class IfAreaImageObserver;

// The listeners of the print-area viewer's components; each forwards its events to the
// observer (a delegator). kinds() tells which listener lists of a component it belongs to.
class AbAreaImageAdapter : public cmn::IfEventListener
{
public:
    static constexpr int MOUSE = 1;
    static constexpr int MOTION = 2;
    static constexpr int KEY = 4;
    static constexpr int FOCUS = 8;

    explicit AbAreaImageAdapter(IfAreaImageObserver* observer) : i_obsArea(observer) {}
    virtual int kinds() const = 0;

    // The text name of a key as the observer receives it ("Up", "Down", "Left", "Right", ...).
    static QString keyName(const QKeyEvent& event);

protected:
    IfAreaImageObserver* i_obsArea;
};

using AreaImageAdapterPtr = std::shared_ptr<AbAreaImageAdapter>;

// Main viewer: press and release.
class AreaImageMouseAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// Main viewer, while the print area is dragged: moves it or resizes it by the drag mode.
class AreaImageMouseMotionListener final : public AbAreaImageAdapter
{
public:
    static constexpr int MODE_MOVE = 0;
    static constexpr int MODE_SCALE = 1;

    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
    void setDragMode(int mode) { i_iMode = mode; }
    int getDragMode() const { return i_iMode; }

private:
    int i_iMode = MODE_MOVE;
};

// The horizontal and vertical indicator strips: press and release, and the drag of the origin.
class AreaImageIndHMouseAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class AreaImageIndHMouseMotionListener final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class AreaImageIndVMouseAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class AreaImageIndVMouseMotionListener final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// The scaled viewer panel: a press, the keys and the focus.
class ScaleViewerPanelMouseAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class ScaleViewerPanelKeyAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return KEY; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class ScaleViewerPanelFocusAdapter final : public AbAreaImageAdapter
{
public:
    using AbAreaImageAdapter::AbAreaImageAdapter;
    int kinds() const override { return FOCUS; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

} // namespace rip
