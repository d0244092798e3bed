#pragma once

#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/IfVrTilePlaceMediator.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"

namespace rip {

class TileMediaInfoPanel;
class VrTilePlacePanel;

// The tiling tab of roll models: the media in the information row, the centring across the
// media, and the advice when the media changes under a tiled job.
class VrTileEditPanel : public AbTileEditPanel, public IfVrTilePlaceMediator, public IfMediaStatusChanged
{
public:
    static constexpr const char* PNL_MEDIA_INFO = "pl_____mi";

    VrTileEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    void reportChangeCenter() override;
    void reportChangeEvenReverse() override;
    void reportChangeFreeLocation() override;
    void reportPressRearrange() override;
    void mediaStatusChanged() override;
    void forceSetPrnStatListener(ImageEditPrnStatListener* listener) override;

protected:
    QWidget* _createAreaInfoPanel() override;
    QWidget* _createPlacePanel() override;
    void _setFamilyTarget() override;

private:
    bool _isScanCentering() const;

    TileMediaInfoPanel* i_pnlMediaInfo = nullptr;
    VrTilePlacePanel* i_pnlTilePlace = nullptr;
};

} // namespace rip
