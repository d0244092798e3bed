/*
 * Enters the two tiling tabs and the tile-exec panel into their registries under string names, the
 * panel together with its mediator type; this has to run before those names are looked up.
 */
#include "rip/editor/image/TileEditClasses.h"

#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/FlTileEditPanel.h"
#include "rip/editor/image/IfTileExecMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/TileExecPanel.h"
#include "rip/editor/image/VrTileEditPanel.h"

namespace rip {

void TileEditClasses::registerClasses()
{
    EditorTabs::registerTab<FlTileEditPanel>(QString::fromLatin1(EditorTabs::FL_TILE));
    EditorTabs::registerTab<VrTileEditPanel>(QString::fromLatin1(EditorTabs::VR_TILE));
    ImageEditPanelFactory::registerPanel<TileExecPanel, IfTileExecMediator>(
        QString::fromLatin1(ImageEditPanelFactory::TILE_EXEC));
}

} // namespace rip
