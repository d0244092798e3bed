/*
 * Declares a panel with two spinners that edit one job's offset: the owner sets the job, then
 * calls forceDisp, and user changes go out through the mediator.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class IfPanelMediator;
class ImageEditState;
class NumberSpinnerEx;

// The drop offset of patterns B and C as a fraction of one job size: child over mother.
class PanelOffsetPanel final : public AbMappablePanel, public IfImageEditColleague, public IfPanelOffsetPanel
{
public:
    static constexpr const char* NAME = "pl___c825";
    // The object names of the two spinners decide which handler update calls, so they must differ.
    static constexpr const char* SPI_CHILD = "sn______n";
    static constexpr const char* SPI_MOTHER = "sn______d";
    static constexpr const char* LBL_LINE = "lb____img";
    static constexpr int SPIN_COLUMNS = 4;

    PanelOffsetPanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetDenominatorLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    // The using line above keeps the base class's other update overloads visible, which this one
    // would hide.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    NumberSpinnerEx* getChildSpinner() const { return i_spnChild; }
    NumberSpinnerEx* getMotherSpinner() const { return i_spnMother; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _show(NumberSpinnerEx* spinner, int value);
    void _updateChild();
    void _updateMother();

    IfPanelMediator* i_mdtrPanel;
    // Kept by reference and read in forceDisp, so the state must outlive the panel.
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
    // Null until _createComponents has run; the limit and display calls need both spinners.
    NumberSpinnerEx* i_spnChild = nullptr;
    NumberSpinnerEx* i_spnMother = nullptr;
};

} // namespace rip
