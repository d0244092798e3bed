#pragma once

class QSize;

namespace rip {

class ViewerSpnPanel;

// The viewer of a zoomed preview: as large as its picture at the magnification and never smaller
// than the visible extent. When the magnification changed the scroll bars move so that the
// centre of the visible extent stays on the same point of the picture.
class ZoomedViewer final
{
public:
    ZoomedViewer() = delete;

    // Sizes the viewer of the panel for a picture of that size (empty: the viewer fills the
    // extent) at magnification m, with the panel's listener stopped meanwhile; previous holds
    // the magnification of the last sizing and is set to m.
    static void adjust(ViewerSpnPanel& panel, const QSize& picture, double m, double& previous);
};

} // namespace rip
