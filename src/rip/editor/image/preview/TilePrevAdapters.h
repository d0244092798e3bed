/*
 * Declares one small adapter per surface and event kind, all sharing a single observer pointer
 * held in the common base. getKinds names the kind of event an adapter is for, and handleEvent
 * picks out the matching events and calls the observer. The adapters keep no other state, so
 * whatever must last from press to release is kept by the observer.
 */
#pragma once

#include "rip/editor/image/preview/AbPreviewAdapter.h"

namespace rip {

class IfTilePreviewObserver;

// The input adapters of the tile preview: each forwards one kind of event of its surface to
// the preview, whatever the button.
class AbTilePrevAdapter : public AbPreviewAdapter
{
public:
    explicit AbTilePrevAdapter(IfTilePreviewObserver* observer) : i_obsvTilePreview(observer) {}

protected:
    // Not owned: the observer must outlive every event that can still reach the adapter.
    IfTilePreviewObserver* i_obsvTilePreview;
};

// A key press: its text.
class TilePrevKeyAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_KEY; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// A press anywhere on the preview asks for the keyboard focus.
class TilePrevMouseAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// Gain and loss of the focus go to two separate observer calls.
class TilePrevFocusAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_FOCUS; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// Press and release on the viewer; only the press carries the point and the viewer.
class TilePrevViewerMouseAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// Separate from the press adapter so that it can be attached for the length of a drag alone.
class TilePrevViewerMouseMotionAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE_MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// The H indicator carries the scan lines, measured along x.
class TilePrevIndicatorHMouseAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

// The V indicator carries the feed lines, measured along y.
class TilePrevIndicatorVMouseAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class TilePrevIndicatorHMouseMotionAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE_MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

class TilePrevIndicatorVMouseMotionAdapter final : public AbTilePrevAdapter
{
public:
    using AbTilePrevAdapter::AbTilePrevAdapter;
    int getKinds() const override { return KIND_MOUSE_MOTION; }
    void handleEvent(const cmn::ComponentEvent& event) override;
};

} // namespace rip
