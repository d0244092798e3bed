#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class EditJobStructure;
class IfTileMediator;

// The print options of the tiles ("pl___c813"): the line where the overlap begins, the tile
// numbers and the job's cut line.
class TileOptionPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* CHK_PARTING = "cb___e450";
    static constexpr const char* CHK_NUMBER = "cb___e451";
    static constexpr const char* CHK_CUTLINE = "cb___e131";

    TileOptionPanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceDisp() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    cmn::StoppableCheckBox* i_chkParting = nullptr;
    cmn::StoppableCheckBox* i_chkNumber = nullptr;
    cmn::StoppableCheckBox* i_chkCutline = nullptr;
};

} // namespace rip
