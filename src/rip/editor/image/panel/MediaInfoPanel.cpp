/*
 * Hands the name to the shared base panel and keeps the hub pointer.
 */
#include "rip/editor/image/panel/MediaInfoPanel.h"

namespace rip {

MediaInfoPanel::MediaInfoPanel(QObject* hub, const ImageEditState&, const QString& name)
    : AbMediaInfoPanel(name)
    , i_mdtrImage(hub)
{
}

} // namespace rip
