/*
 * Hands the name to the base, which also stores the area target.
 */
#include "rip/editor/image/panel/PrintAreaInfoPanel.h"

namespace rip::panel {

PrintAreaInfoPanel::PrintAreaInfoPanel(QObject* hub, const ImageEditState&, const QString& name)
    : AbPrintAreaInfoPanel(name)
    , i_mdtrImage(hub)
{
}

} // namespace rip::panel
