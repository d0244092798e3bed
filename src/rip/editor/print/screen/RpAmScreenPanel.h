/*
 * Declares the tab that edits the screening values of one shared print document. forceSetTarget
 * only swaps the document, so forceDisp has to follow before the widgets show it. After that,
 * update stores each edit at once, with no separate apply step. The widget names double as lookup
 * keys in the tab's component map.
 */
#pragma once

#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

namespace cmn {
class ListPane;
class NumberSpinner;
}

namespace rip {

class AbConditionsPanel;
class XmlPrint;

// The AM-screen tab of RIP-separation jobs ("pl___t207"): dot shape, screen ruling and the
// four screen angles, written into the document as they change.
class RpAmScreenPanel final : public AbTabablePanel, public IfConditionColleague
{
public:
    static constexpr const char* LST_SHAPE = "lt_____sp";
    static constexpr const char* LBL_SHAPE = "lb___p300";
    static constexpr const char* SPI_LPI = "sn____lpi";
    static constexpr const char* LBL_LPI = "lb___p203";
    static constexpr const char* SPI_ANGLE_C = "sn______c";
    static constexpr const char* LBL_ANGLE_C = "lb___p211";
    static constexpr const char* SPI_ANGLE_M = "sn______m";
    static constexpr const char* LBL_ANGLE_M = "lb___p212";
    static constexpr const char* SPI_ANGLE_Y = "sn______y";
    static constexpr const char* LBL_ANGLE_Y = "lb___p213";
    static constexpr const char* SPI_ANGLE_K = "sn______k";
    static constexpr const char* LBL_ANGLE_K = "lb___p214";
    static constexpr const char* PNL_AM = "pl_____am";
    static constexpr const char* SPN_AM = "sp_____am";
    static constexpr const char* LBL_ANGLE = "lb___u120";
    // The literal key of a shape's name, with the shape code + 1.
    static constexpr const char* PTN_SHAPE = "p3{0,number,##00}";
    // Serves as both the length of the list and the limit of valid codes, 0 to 9. A higher value
    // also needs a literal for each new key that getShapeKey yields.
    static constexpr int SHAPES = 10;

    RpAmScreenPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override { i_prmPrint = print; }
    using AbTabablePanel::update;
    // Declaring this overload alone would hide the other update overloads of the base class, which
    // is why they are brought in just above.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The literal key of a shape code's name.
    static QString getShapeKey(int code);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initList();
    void _startListener();
    void _stopListener();
    cmn::NumberSpinner* _spinner(const char* name, int decimals, int columns, double minimum, double maximum);

    AbConditionsPanel* i_mdtrPrint;
    // Empty until forceSetTarget is called; until then forceDisp and update return at once.
    std::shared_ptr<XmlPrint> i_prmPrint;
    // This and the spinners below are set in _createComponents, and the other methods use them
    // without a null test.
    cmn::ListPane* i_lstShape = nullptr;
    cmn::NumberSpinner* i_spiLpi = nullptr;
    cmn::NumberSpinner* i_spiC = nullptr;
    cmn::NumberSpinner* i_spiM = nullptr;
    cmn::NumberSpinner* i_spiY = nullptr;
    cmn::NumberSpinner* i_spiK = nullptr;
};

} // namespace rip
