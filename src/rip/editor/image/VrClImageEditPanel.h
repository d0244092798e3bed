#pragma once

#include "rip/editor/image/ClImageEditPanel.h"
#include "rip/editor/image/IfVlPanelMediator.h"

namespace rip {

// The layout tab of a roll printer for colour jobs: besides the colour panels, the duplex print
// panel and the seal copies of the paneling group.
class VrClImageEditPanel final : public ClImageEditPanel<AbVrtclImageEditPanel>, public IfVlPanelMediator
{
public:
    static constexpr const char* PNL_DUPLEX_PRINT = "pl___l000";
    static constexpr const char* PNL_SEAL_COPY = "pl___e314";
    static constexpr const char* KEY_DUPLEX = "F_DuplexPrint";

    VrClImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode);
    VrClImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);

    void reportChangeDuplexPrint(bool wasVerso) override;
    void reportChangePanelType() override;
    void reportChangePanelSealCopyCounts() override;
    void reportChangePanelSealCopyMargin() override;
    void reportChangePanelSealCopyReferenceLine() override;
    void reportChangePanelSealCopyRollerMargin() override;

protected:
    void _createComponents() override;
    void _setSettingValueLimit() override;
    void _setTarget() override;

private:
    // Seal copies replace the panel offset and size while the one selected job is a seal.
    void _setPanelVisible();
    bool _hasDuplex() const { return _on(i_pnlPlaceDuplexPrint, KEY_DUPLEX); }

    HostedPanel<IfPlaceDuplexPrintPanel> i_pnlPlaceDuplexPrint;
    HostedPanel<IfPanelSealCopyPanel> i_pnlPanelSealCopy;
};

} // namespace rip
