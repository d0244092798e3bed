#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace rip {

class AbLengthSpinnerExPanel;
class AbXmlArea;
class EditJobStructure;
class IfTileMediator;

// The even division ("pl___e421"): one tile width and one tile height; the button cuts the work
// area into tiles of those sizes, the last taking the rest.
class TileDividePanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* BTN_DIVIDE = "bt___o027";

    TileDividePanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<EditJobStructure>& job);
    void forceSetTileSizeLimit(double mm) { i_mmMinTile = mm; }
    void forceDisp() override;
    // Brings both stored intervals into range (scan, then feed).
    void forceCrctInterval();

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _changeInterval(bool scan);
    void _crctInterval(bool scan);
    void _setEnabled();

    IfTileMediator* i_mdtrTile;
    double i_mmMinTile;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    QPushButton* i_btnDivide = nullptr;
};

} // namespace rip
