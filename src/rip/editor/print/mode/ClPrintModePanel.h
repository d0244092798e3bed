#pragma once

#include "rip/editor/print/mode/AbPrintModePanel.h"

namespace rip {

// The print-mode tab of colour jobs: the common settings and the pass, special colour set,
// halftone, smooth gradation, fast print, colour UV and clear-ink choices that the device
// profile offers.
class ClPrintModePanel final : public AbPrintModePanel
{
public:
    static constexpr const char* LBL_PASS = "lb___p001";
    static constexpr const char* LST_PASS = "lt601____";
    static constexpr const char* LBL_SP_COLOR = "lb___p016";
    static constexpr const char* LST_SP_COLOR = "lt603____";
    static constexpr const char* LBL_COLOR = "lb___c184";
    static constexpr const char* LBL_COLOR_UV = "lb___p022";
    static constexpr const char* RDO_COLOR_UV_PNL = "rb602v016uv";
    static constexpr const char* RDO_COLOR_UV_PRINT = "rb608v041";
    static constexpr const char* LBL_COLOR_UV_ILL = "lb___p023";
    static constexpr const char* CMB_COLOR_UV_ILL = "mx602____";
    static constexpr const char* LBL_CLEAR = "lb___p024";
    static constexpr const char* LBL_CLEAR_TIMES = "lb___c407";
    static constexpr const char* NUM_CLEAR_TIMES = "xf609____";
    static constexpr const char* LBL_CLEAR_UV = "lb___p022cl";
    static constexpr const char* RDO_CLEAR_UV_PNL = "rb602v016cluv";
    static constexpr const char* RDO_CLEAR_UV_PRINT = "rb608v041cl";
    static constexpr const char* RDO_CLEAR_UV_TIMES = "rb609v042";
    static constexpr const char* NUM_CLEAR_UV_TIMES = "xf608____";
    // Followed by the pass index 0 or 1.
    static constexpr const char* PNL_CLEAR_UV_ILL = "pl____ill";
    static constexpr const char* LBL_CLEAR_UV_ILL = "lb___p023cl";
    static constexpr const char* CMB_CLEAR_UV_ILL = "mx602____cl";
    static constexpr const char* LBL_HALF = "lb___c210";
    static constexpr const char* LST_HALF = "lt602____";
    static constexpr const char* CHK_SMOOTH = "cb605p018";
    static constexpr const char* CHK_FAST = "cb602p007";
    static constexpr int CLEAR_UV_PASSES = 2;

    ClPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    void forceDisp() override;
    void forceDeviceProfileChanged() override;
    using AbPrintModePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QWidget* getClearInkGroup() const { return i_pnlUV; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    bool _uvPlaced() const;
    QList<qint32> _offeredPasses(const DeviceProfile& profile) const;
    // The pass and halftone lists filled for the profile. Shown (show), the document's value is
    // selected and nothing is stored; otherwise the selection (the profile's default after a
    // profile change, else the document's value or the first entry) is stored.
    void _initPass(bool profileChanged, bool show = false);
    void _initSpColorset();
    void _initHalftone(bool profileChanged, bool show = false);
    void _initFastPrint(bool profileChanged);
    void _initSelectMaskPattern();
    void _initSmoothGradation();
    void _initDensity2Layer();
    void _initColorUvIrradiation();
    void _initClearUvIrradiation();
    bool _IsContainClear() const;
    void _selectIllumination(const QString& combo, qint32 value);
    QList<qint32> _setCodes() const;

    QWidget* i_pnlUV = nullptr;
};

} // namespace rip
