/*
 * Declares a panel that edits one shared XmlEdit document through widgets known by fixed names.
 * The owner hands over the document with forceSetTarget and then calls forceDisp to show it; from
 * then on, update stores each change it recognises by the sender's name.
 */
#pragma once

#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class CutSetupPanel;

namespace cut {

// The cut-options box of the cut tab's setup page: automatic cut, head withdrawal, origin
// renewal, the outer frame cut with its tool and values, sorting, sheet feed and the
// approximation. Every change goes straight into the job's edit document.
class CutOptionPanel final : public AbMappablePanel, public IfCutControlColleague
{
public:
    // These strings are the widgets' object names and their keys in the component map, so each
    // must be unique within the panel. Code should use the constants, since a mistyped name makes
    // at() return null.
    static constexpr const char* CHK_AUTO_CUT = "cb___p716";
    static constexpr const char* LBL_MAX_CUT_LEN = "lb___p717";
    static constexpr const char* SPI_MAX_CUT_LEN = "sn____mcl";
    static constexpr const char* CHK_DETAIL_CUT = "cb___p718";
    static constexpr const char* CHK_HEAD_WITHDRAWAL = "cb___p719";
    static constexpr const char* LBL_HEAD_SCAN_ARROW = "lb____hsa";
    static constexpr const char* CMB_HEAD_SCAN = "mx_____hs";
    static constexpr const char* LBL_HEAD_SCAN_PLUS = "lb____hsp";
    static constexpr const char* SPI_HEAD_SCAN_OFFSET = "sn____hso";
    static constexpr const char* LBL_HEAD_FEED_ARROW = "lb____hfa";
    static constexpr const char* CMB_HEAD_FEED = "mx_____hf";
    static constexpr const char* LBL_HEAD_FEED_PLUS = "lb____hfp";
    static constexpr const char* SPI_HEAD_FEED_OFFSET = "sn____hfo";
    static constexpr const char* CHK_ORG_RENEWAL = "cb___p721";
    static constexpr const char* CHK_OUTER_FRAME_CUT = "cb___p722";
    static constexpr const char* LBL_TOOL = "lb___p703";
    static constexpr const char* CMB_TOOL = "mx____tol";
    static constexpr const char* CHK_SPEED = "cb___u170";
    static constexpr const char* SPI_SPEED = "sn____spd";
    static constexpr const char* LBL_SPEED_UNIT = "lb___u172";
    static constexpr const char* CHK_PRESS = "cb___u180";
    static constexpr const char* SPI_PRESS = "sn____prs";
    static constexpr const char* LBL_PRESS_UNIT = "lb___u181";
    static constexpr const char* CHK_OFFSET = "cb___c825";
    static constexpr const char* SPI_OFFSET = "sn____ofs";
    static constexpr const char* LBL_OFFSET_UNIT = "lb___u011";
    static constexpr const char* CHK_SORT = "cb___p723";
    static constexpr const char* CHK_SHEET_FEED = "cb___p724";
    static constexpr const char* LBL_APPROXIMATION_TYPE = "lb___p725";
    static constexpr const char* CMB_APPROXIMATION_TYPE = "mx_____at";
    // A literal key for the title of the frame, not the name of a widget.
    static constexpr const char* BORDER_OPTION = "c813";
    // Upper limit of the three length fields: maximum cut length, scan offset and feed offset.
    static constexpr double MAX_LENGTH = 50999.99;

    CutOptionPanel(CutSetupPanel* mediator, const QString& name);

    using AbMappablePanel::update;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    // Would hide the inherited update overloads, which the using-declaration above keeps callable.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setLimit();
    void _setEnabled();
    void _startListener();
    void _stopListener();
    void _initHeadWithdrawal();
    void _initTool();
    void _initApproximationType();
    // Shared by the speed, pressure and offset boxes; key selects both the plotter default to read
    // and the document value to set.
    void _plotterDefault(const char* box, const char* spinner, const char* key, bool integer);

    CutSetupPanel* i_mdtrCut;
    // Null until forceSetTarget supplies a document; while it is null, update ignores events.
    std::shared_ptr<XmlEdit> i_prmEdit;
};

} // namespace cut
} // namespace rip
