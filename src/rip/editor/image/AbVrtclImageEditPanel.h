#pragma once

#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/IfVrPlaceMediator.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"

namespace rip {

// The layout tab of a roll printer: the media information beside the size information, the
// whole placement across the media, and the per-row counts that follow the media width.
class AbVrtclImageEditPanel : public AbImageEditPanel, public IfVrPlaceMediator, public IfMediaStatusChanged
{
public:
    static constexpr const char* PNL_PLACE_WHOLE = "pl___c834";
    static constexpr const char* PNL_MEDIA_INFO = "pl_____mi";
    static constexpr const char* TTL_PLACE_WHOLE = "c834";

    using AbImageEditPanel::AbImageEditPanel;

    void forceSetPrnStatListener(ImageEditPrnStatListener* listener) override;
    // A new media width: the copies and pages per row follow; nothing is redisplayed.
    void mediaStatusChanged() override;

    void reportChangeCenter() override;
    void reportChangeDuplexPrint(bool wasVerso) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setTarget() override;

    // Scan centering of the state: the roll area's, false for any other area.
    bool _isScanCentering() const;

    HostedPanel<IfPlaceWholePanel> i_pnlPlaceWhole;
    HostedPanel<IfImageEditColleague> i_pnlMediaInfo;
};

} // namespace rip
