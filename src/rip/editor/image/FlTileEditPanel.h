/*
 * Supplies the flatbed parts of the tiling tab: the base obtains the panels through the create
 * overrides, and the placement panel reports back through IfFlTilePlaceMediator, which the tab
 * implements.
 */
#pragma once

#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/IfFlTilePlaceMediator.h"

namespace rip {

class FlTilePlacePanel;
class TilePrintAreaInfoPanel;

// The tiling tab of flatbed models: the print area in the information row.
class FlTileEditPanel : public AbTileEditPanel, public IfFlTilePlaceMediator
{
public:
    static constexpr const char* PNL_AREA_INFO = "pl_____ai";

    FlTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    void reportChangeEvenReverse() override;
    void reportChangeFreeLocation() override;
    void reportPressRearrange() override;

protected:
    QWidget* _createAreaInfoPanel() override;
    QWidget* _createPlacePanel() override;
    void _setFamilyTarget() override;

private:
    // Kept with their concrete types because the create methods return only QWidget pointers,
    // while _setFamilyTarget needs each panel's own forceSetTarget.
    TilePrintAreaInfoPanel* i_pnlPrintAreaInfo = nullptr;
    FlTilePlacePanel* i_pnlTilePlace = nullptr;
};

} // namespace rip
