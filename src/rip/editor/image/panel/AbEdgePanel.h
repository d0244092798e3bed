#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class AbLengthSpinnerExPanel;

// The four edge widths of the layout and tiling tabs (top, bottom, left, right; mm or inch by
// the length unit, 2 decimals). A typed width goes to the _updateEdge... of its side; what it
// extends is the subclass's.
class AbEdgePanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_TOP = "lb___e111";
    static constexpr const char* SPI_TOP = "sn______t";
    static constexpr const char* LBL_BOTTOM = "lb___e112";
    static constexpr const char* SPI_BOTTOM = "sn______b";
    static constexpr const char* LBL_LEFT = "lb___e113";
    static constexpr const char* SPI_LEFT = "sn______l";
    static constexpr const char* LBL_RIGHT = "lb___e114";
    static constexpr const char* SPI_RIGHT = "sn______r";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    explicit AbEdgePanel(const QString& name);

    virtual void _startListener();
    virtual void _stopListener();
    virtual void _updateEdgeBottom() = 0;
    virtual void _updateEdgeLeft() = 0;
    virtual void _updateEdgeRight() = 0;
    virtual void _updateEdgeTop() = 0;
    // With the listeners paused: the minimum and maximum of all four spinners (mm).
    virtual void forceSetEdgeLimit(double min, double max);
    void forceDisp() override = 0;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    AbLengthSpinnerExPanel* getTopSpinner() const { return i_spnTop; }
    AbLengthSpinnerExPanel* getBottomSpinner() const { return i_spnBottom; }
    AbLengthSpinnerExPanel* getLeftSpinner() const { return i_spnLeft; }
    AbLengthSpinnerExPanel* getRightSpinner() const { return i_spnRight; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // The four spinners in layout order: top, bottom, left, right.
    QList<AbLengthSpinnerExPanel*> _spinners() const { return {i_spnTop, i_spnBottom, i_spnLeft, i_spnRight}; }

    AbLengthSpinnerExPanel* i_spnTop = nullptr;
    AbLengthSpinnerExPanel* i_spnBottom = nullptr;
    AbLengthSpinnerExPanel* i_spnLeft = nullptr;
    AbLengthSpinnerExPanel* i_spnRight = nullptr;
};

} // namespace rip
