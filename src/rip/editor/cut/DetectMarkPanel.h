#pragma once

#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class CutSetupPanel;

// The register-mark detection box of the cut tab's setup page: off, roll (scan and feed repeat
// counts) or leaf (one repeat count), and the search position of the first and of the following
// detections. Every change goes straight into the job's edit document.
class DetectMarkPanel final : public AbMappablePanel, public IfCutControlColleague
{
public:
    static constexpr const char* RDO_DETECT_DUMMY = "rb____dmy";
    static constexpr const char* RDO_DETECT_OFF = "rb____off";
    static constexpr const char* RDO_DETECT_ROLL = "rb____rol";
    static constexpr const char* RDO_DETECT_LEAF = "rb____lea";
    static constexpr const char* PNL_ROLL = "pl____rol";
    static constexpr const char* LBL_REPEAT_ROLL = "lb___p712r";
    static constexpr const char* LBL_SCAN_ARROW = "lb____sar";
    static constexpr const char* SPI_SCAN_COUNT = "sn____sct";
    static constexpr const char* LBL_FEED_ARROW = "lb____far";
    static constexpr const char* SPI_FEED_COUNT = "sn____fct";
    static constexpr const char* PNL_LEAF = "pl____lea";
    static constexpr const char* LBL_REPEAT_LEAF = "lb___p712l";
    static constexpr const char* SPI_COUNT = "sn____cnt";
    static constexpr const char* LBL_SEARCH_POSITION = "lb___p713";
    static constexpr const char* LBL_FIRST_TIME = "lb___p714";
    static constexpr const char* RDO_FIRST_DUMMY = "rb____1dy";
    static constexpr const char* LBL_CONTINUE_TIME = "lb___p715";
    static constexpr const char* RDO_CONTINUE_DUMMY = "rb____2dy";
    static constexpr const char* BORDER_DETECT_MARK = "p711";
    // The position buttons of the first and of the following detections, positions 1 to 5.
    static constexpr const char* RDO_FIRST_POS[5] = {"rb____11_", "rb____121", "rb____122", "rb____13_", "rb____14_"};
    static constexpr const char* RDO_CONTINUE_POS[5] = {"rb____21_", "rb____221", "rb____222", "rb____23_", "rb____24_"};

    DetectMarkPanel(CutSetupPanel* mediator, const QString& name);

    using AbMappablePanel::update;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setLimit();
    void _setEnabled();
    void _startListener();
    void _stopListener();
    void _setListening(bool on);

    CutSetupPanel* i_mdtrCut;
    std::shared_ptr<XmlEdit> i_prmEdit;
};

} // namespace rip
