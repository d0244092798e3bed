#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace rip {

class AbLengthSpinnerExPanel;
class EditJobStructure;
class IfTileMediator;

// The work area ("pl___c826"): the part of the job's scaled image that is cut into tiles, by
// its size and its offset inside the image; the button makes it the whole image.
class TileWorkPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_SIZE = "lb___c831";
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* LBL_OFFSET = "lb___e410";
    static constexpr const char* LBL_SCAN_OFFSET = "lb___c817o";
    static constexpr const char* SPI_SCAN_OFFSET = "sn_____so";
    static constexpr const char* LBL_FEED_OFFSET = "lb___c818o";
    static constexpr const char* SPI_FEED_OFFSET = "sn_____fo";
    static constexpr const char* BTN_MAX = "bt___o026";

    TileWorkPanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceDisp() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _changeValue(int which);
    void _pressMax();
    void _setEnabled();

    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    // Width, height, x, y.
    AbLengthSpinnerExPanel* i_spn[4] = {};
    QPushButton* i_btnMax = nullptr;
};

} // namespace rip
