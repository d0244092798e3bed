#pragma once

#include "rip/editor/image/panel/AbMediaInfoPanel.h"

namespace rip {

class VrTileEditPanel;

// The media of the roll tiling tab ("pl_____mi"): only the width row and the button are laid
// out; the length caption and field are built and kept current but not shown.
class TileMediaInfoPanel : public AbMediaInfoPanel
{
public:
    TileMediaInfoPanel(VrTileEditPanel* tab, const QString& name);

protected:
    void _layoutComponents() override;

private:
    VrTileEditPanel* i_mdtrTile;
};

} // namespace rip
