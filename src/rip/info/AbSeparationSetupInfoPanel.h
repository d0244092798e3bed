/*
 * Declares the shared fields of the halftone panels and one concrete panel that lays them out.
 * Setting the print document only stores it; the fields change when forceDisp is called
 * afterwards. A null document is valid and leads to the clearing branch.
 */
#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropPrintPanel.h"

namespace rip {

// A forward declaration is enough because the header only holds and tests the shared pointer; code
// that calls the getters needs the full type.
class XmlPrint;

// The halftone setup of a separation job's print parameters: dot shape, screen ruling, the four
// screen angles and which plates print. The subclass arranges and fills the rows.
class AbSeparationSetupInfoPanel : public AbPropertyInfoPanel, public IfPropPrintPanel
{
public:
    static constexpr const char* LBL_TITL = "lb___t207";
    static constexpr const char* LBL_SHAP = "lb___p300";
    static constexpr const char* TXT_SHAP = "xf____shp";
    static constexpr const char* LBL_LINE = "lb___p203";
    static constexpr const char* NUM_LINE = "xf____lin";
    static constexpr const char* LBL_ANGL = "lb___u120";
    // Angle and plate labels end in the same p211 to p214, so the lb_a_ and lb_b_ prefixes are
    // what keep their names unique.
    static constexpr const char* LBL_ANGC = "lb_a_p211";
    static constexpr const char* LBL_ANGM = "lb_a_p212";
    static constexpr const char* LBL_ANGY = "lb_a_p213";
    static constexpr const char* LBL_ANGK = "lb_a_p214";
    static constexpr const char* NUM_ANGC = "xf____agc";
    static constexpr const char* NUM_ANGM = "xf____agm";
    static constexpr const char* NUM_ANGY = "xf____agy";
    static constexpr const char* NUM_ANGK = "xf____agk";
    static constexpr const char* LBL_BLOK = "lb___p210";
    static constexpr const char* LBL_BLKC = "lb_b_p211";
    static constexpr const char* LBL_BLKM = "lb_b_p212";
    static constexpr const char* LBL_BLKY = "lb_b_p213";
    static constexpr const char* LBL_BLKK = "lb_b_p214";
    static constexpr const char* TXT_BLKC = "xf____blc";
    static constexpr const char* TXT_BLKM = "xf____blm";
    static constexpr const char* TXT_BLKY = "xf____bly";
    static constexpr const char* TXT_BLKK = "xf____blk";

    void forceSetProperty(std::shared_ptr<XmlPrint> document) override { i_prmPrint = std::move(document); }
    // The flag keeps _dispProperty from running without a document, which it dereferences without
    // a test of its own.
    void forceDisp() override { _dispOrClear(i_prmPrint != nullptr); }

protected:
    // Leaves build() to the subclass, as the layout and display overrides do not exist yet at this
    // point.
    AbSeparationSetupInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void _createComponents() override;

    // Null until a document is set; shared with the caller, so the panel keeps it alive.
    std::shared_ptr<XmlPrint> i_prmPrint;
};

// The halftone setup of a RIP-separation job.
class RpSeparationSetupInfoPanel final : public AbSeparationSetupInfoPanel
{
public:
    RpSeparationSetupInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    void _layoutComponents() override;
    void _dispProperty() override;
};

} // namespace rip
