#pragma once

#include "rip/editor/image/panel/AbPrintAreaInfoPanel.h"

namespace rip {

class FlTileEditPanel;

// The print area of the flatbed tiling tab ("pl_____ai").
class TilePrintAreaInfoPanel : public AbPrintAreaInfoPanel
{
public:
    TilePrintAreaInfoPanel(FlTileEditPanel* tab, const QString& name) : AbPrintAreaInfoPanel(name), i_mdtrTile(tab) {}

private:
    FlTileEditPanel* i_mdtrTile;
};

} // namespace rip
