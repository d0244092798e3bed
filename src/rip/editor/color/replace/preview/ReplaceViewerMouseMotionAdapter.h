#pragma once

#include <QObject>

namespace rip {

class IfReplacePreviewObserver;

// Mouse moves over a preview's viewer (the viewer needs mouse tracking on).
// Installed as an event filter on the widget; it never consumes the event.
class ReplaceViewerMouseMotionAdapter final : public QObject
{
public:
    explicit ReplaceViewerMouseMotionAdapter(IfReplacePreviewObserver* observer, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IfReplacePreviewObserver* i_obsvPreview;
};

} // namespace rip
