#pragma once

#include <QObject>

namespace rip {

class IfReplacePreviewObserver;

// Wheel turns over a preview's scroll pane; the turn still scrolls the pane.
// Installed as an event filter on the widget; it never consumes the event.
class ReplaceViewerMouseWheelListener final : public QObject
{
public:
    explicit ReplaceViewerMouseWheelListener(IfReplacePreviewObserver* observer, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IfReplacePreviewObserver* i_obsvPreview;
};

} // namespace rip
