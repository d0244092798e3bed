#pragma once

#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/IfPosAdjLedMediator.h"
#include "rip/editor/image/IfPosAdjRegisterMarkMediator.h"

namespace rip {

// The layout tab of a flatbed printer: the print-area information beside the size information,
// and the position adjustments by the LED pointer and by a register mark where the model offers
// them.
class AbFlatImageEditPanel : public AbImageEditPanel, public IfPosAdjLedMediator, public IfPosAdjRegisterMarkMediator
{
public:
    static constexpr const char* PNL_PRINT_AREA_INFO = "pl_____ai";
    static constexpr const char* PNL_POS_ADJ_LED = "pl___e210pal";
    static constexpr const char* PNL_POS_ADJ_REG_MARK = "pl___e505";
    static constexpr const char* TTL_POS_ADJ_LED = "e210";
    static constexpr const char* TTL_POS_ADJ_REG_MARK = "e505";
    static constexpr const char* KEY_LED = "A_PositionAdjustmentLED";
    static constexpr const char* KEY_REG_MARK = "A_PositionAdjustmentRegisterMark";

    using AbImageEditPanel::AbImageEditPanel;

    void forceSetPrnStatListener(ImageEditPrnStatListener* listener) override;

    void reportChangeMove() override;
    void reportChangePrevMove() override;
    void reportChangePrevScale() override;
    void reportChangeRotate() override;
    void reportChangeScale() override;
    void reportChangeTriming() override;
    void reportPressRearrange() override;

    void reportChangePosAdjLed() override;
    void reportChangePosAdjRegisterMark() override;
    void reportGetLed() override;
    void reportGetRegisterMark() override;
    void reportImageOriginPoint(double scan, double feed) override;
    void reportLedState(int state) override;
    void reportRegisterMarkState(int state) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setSettingValueLimit() override;
    void _setTarget() override;

    // The LED panel forgets its chosen alignment, when it is there.
    void _clearLed();
    void _dispRegMark();
    bool _hasLed() const { return i_pnlPosAdjLed && _feature(KEY_LED); }
    bool _hasRegMark() const { return i_pnlPosAdjRegMark && _feature(KEY_REG_MARK); }
    // Scan centering of the state: never on a table.
    bool _isScanCentering() const { return false; }

    HostedPanel<IfPrintAreaInfoPanel> i_pnlPrintAreaInfo;
    HostedPanel<IfPosAdjLedPanel> i_pnlPosAdjLed;
    HostedPanel<IfPosAdjRegisterMarkPanel> i_pnlPosAdjRegMark;
};

} // namespace rip
