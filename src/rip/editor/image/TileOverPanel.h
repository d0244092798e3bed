/*
 * Declares a panel that keeps the overlap limits and the current target between calls, and edits
 * the job through shared pointers. Its widgets must be created before limits are set or values
 * shown.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class AbLengthSpinnerExPanel;
class AbXmlArea;
class EditJobStructure;
class IfTileMediator;

// The overlap ("pl___e430"): how far each tile reaches into its neighbours and on which sides.
class TileOverPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* SPI_OVERLAP = "sn_____ol";
    static constexpr const char* CHK_TOP = "cb______t";
    static constexpr const char* CHK_BOTTOM = "cb______b";
    static constexpr const char* CHK_LEFT = "cb______l";
    static constexpr const char* CHK_RIGHT = "cb______r";

    TileOverPanel(IfTileMediator* mediator, const QString& name);

    // Only stores the two pointers; forceDisp has to follow for the widgets to show the new job.
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<EditJobStructure>& job);
    // Replaces both limits and the spinner's range, but leaves the stored overlap alone;
    // forceCrctOverlap applies the new maximum.
    void forceSetTileOverlapLimit(double min, double max);
    // Cuts the overlap by the print area; true when it changed (false without a job).
    bool forceCrctOverlap();
    void forceDisp() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _changeOverlap();
    void _changeSide(cmn::StoppableCheckBox* box);
    void _setEnabled();

    IfTileMediator* i_mdtrTile;
    // These defaults hold until forceSetTileOverlapLimit is called.
    double i_mmMinOverlap = 5.0;
    double i_mmMaxOverlap = 100.0;
    // May be null, in which case the overlap is not cut.
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    // Null until _createComponents has run, as are the boxes below.
    AbLengthSpinnerExPanel* i_spnOverlap = nullptr;
    cmn::StoppableCheckBox* i_chkTop = nullptr;
    cmn::StoppableCheckBox* i_chkBottom = nullptr;
    cmn::StoppableCheckBox* i_chkLeft = nullptr;
    cmn::StoppableCheckBox* i_chkRight = nullptr;
};

} // namespace rip
