#include "rip/editor/image/VrTileEditPanel.h"

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/TileDelegator.h"
#include "rip/editor/image/TileMediaInfoPanel.h"
#include "rip/editor/image/TileMovePanel.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/editor/image/TileSizeInfoPanel.h"
#include "rip/editor/image/VrTilePlacePanel.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/XmlAreaV.h"

namespace rip {

using K = TilePanelKit;

VrTileEditPanel::VrTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbTileEditPanel(editor, name, pane, editMode)
{
    _initialize();
}

QWidget* VrTileEditPanel::_createAreaInfoPanel()
{
    i_pnlMediaInfo = new TileMediaInfoPanel(this, K::L(PNL_MEDIA_INFO));
    i_pnlMediaInfo->build();
    return i_pnlMediaInfo;
}

QWidget* VrTileEditPanel::_createPlacePanel()
{
    i_pnlTilePlace = new VrTilePlacePanel(this, K::L(PNL_PLACE));
    i_pnlTilePlace->build();
    return i_pnlTilePlace;
}

bool VrTileEditPanel::_isScanCentering() const
{
    const auto roll = std::dynamic_pointer_cast<XmlAreaV>(i_prmArea);
    return roll && roll->isScanCentering();
}

void VrTileEditPanel::_setFamilyTarget()
{
    i_pnlTilePlace->forceSetTarget(i_prmArea, i_strctEditJob, i_prmTilePlace);
    i_pnlMove->forceSetScanCentering(_isScanCentering());
}

void VrTileEditPanel::forceSetPrnStatListener(ImageEditPrnStatListener* listener)
{
    AbTileEditPanel::forceSetPrnStatListener(listener);
    if (listener == nullptr)
        return;
    listener->addPrnStatRelatedObject(this);
    listener->addPrnStatRelatedObject(i_pnlMediaInfo);
}

void VrTileEditPanel::mediaStatusChanged()
{
    _report("mediaStatusChanged", [this] {
        _disp(D_SIZE);
        AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler();
        if (status != nullptr && status->getValidScan() > 0 && status->isMediaSizeChanged() && i_edtrJob != nullptr)
            i_edtrJob->showAdvice(MsgLocalizer::getInstance().getString(K::L(MSG_MEDIA_CHANGE)));
    });
}

void VrTileEditPanel::reportChangeCenter()
{
    _report("reportChangeCenter", [this] {
        i_pnlMove->forceSetScanCentering(_isScanCentering());
        _disp(D_MOVE | D_LAYOUT);
    });
}

void VrTileEditPanel::reportChangeEvenReverse()
{
    _report("reportChangeEvenReverse", [this] {
        i_dlgtTile->processEvenReverse();
        _disp(D_SIZE | D_ROTATE | D_LAYOUT);
    });
}

void VrTileEditPanel::reportChangeFreeLocation()
{
    _report("reportChangeFreeLocation", [this] {
        _deselect();
        i_dlgtTile->createPositionTile();
        _setPrevFreeLocation();
        _disp(D_SIZE | D_ROTATE | D_MOVE | D_LAYOUT);
    });
}

void VrTileEditPanel::reportPressRearrange()
{
    _report("reportPressRearrange", [this] {
        _deselect();
        i_dlgtTile->createPositionTile();
        _disp(D_SIZE | D_MOVE | D_LAYOUT);
    });
}

} // namespace rip
