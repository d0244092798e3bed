#pragma once

#include <QObject>

namespace rip {

class IfReplacePreviewObserver;

// Mouse entered (the point), left, and pressed (point and button bits) on a preview's viewer.
// Installed as an event filter on the widget; it never consumes the event.
class ReplaceViewerMouseAdapter final : public QObject
{
public:
    explicit ReplaceViewerMouseAdapter(IfReplacePreviewObserver* observer, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IfReplacePreviewObserver* i_obsvPreview;
};

} // namespace rip
