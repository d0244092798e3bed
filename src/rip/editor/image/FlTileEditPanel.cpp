/*
 * Builds the area information and placement panels of the flatbed tiling tab and answers the
 * placement panel's reports. Each report hands _report its name and a lambda that changes the
 * tiles through i_dlgtTile first and then calls _disp with flags for the parts to show again.
 */
#include "rip/editor/image/FlTileEditPanel.h"

#include "rip/editor/image/FlTilePlacePanel.h"
#include "rip/editor/image/TileDelegator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/editor/image/TilePrintAreaInfoPanel.h"

namespace rip {

using K = TilePanelKit;

FlTileEditPanel::FlTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbTileEditPanel(editor, name, pane, editMode)
{
    // Called here because a virtual call from the base constructor would not reach this class's
    // overrides.
    _initialize();
}

QWidget* FlTileEditPanel::_createAreaInfoPanel()
{
    i_pnlPrintAreaInfo = new TilePrintAreaInfoPanel(this, K::L(PNL_AREA_INFO));
    i_pnlPrintAreaInfo->build();
    return i_pnlPrintAreaInfo;
}

QWidget* FlTileEditPanel::_createPlacePanel()
{
    i_pnlTilePlace = new FlTilePlacePanel(this, K::L(PNL_PLACE));
    i_pnlTilePlace->build();
    return i_pnlTilePlace;
}

void FlTileEditPanel::_setFamilyTarget()
{
    // Neither pointer is tested, so both create methods must have run before a target is set.
    i_pnlPrintAreaInfo->forceSetTarget(i_prmArea);
    i_pnlTilePlace->forceSetTarget(i_strctEditJob, i_prmTilePlace);
}

void FlTileEditPanel::reportChangeEvenReverse()
{
    _report("reportChangeEvenReverse", [this] {
        i_dlgtTile->processEvenReverse();
        _disp(D_SIZE | D_ROTATE | D_LAYOUT);
    });
}

void FlTileEditPanel::reportChangeFreeLocation()
{
    _report("reportChangeFreeLocation", [this] {
        _deselect();
        i_dlgtTile->createPositionTile();
        _setPrevFreeLocation();
        // Includes D_ROTATE, which a plain rearrange leaves out.
        _disp(D_SIZE | D_ROTATE | D_MOVE | D_LAYOUT);
    });
}

void FlTileEditPanel::reportPressRearrange()
{
    _report("reportPressRearrange", [this] {
        _deselect();
        i_dlgtTile->createPositionTile();
        _disp(D_SIZE | D_MOVE | D_LAYOUT);
    });
}

} // namespace rip
