#pragma once

#include "rip/editor/cut/IfCutControlColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <optional>

namespace rip {

class CutSetupPanel;

// The cut-after-print box of the cut tab's setup page: a drying wait, or the heaters at given
// temperatures for a given time, between printing and cutting. It edits the layout's print
// document.
class CutAfterPrintPanel final : public AbMappablePanel, public IfCutControlColleague
{
public:
    static constexpr const char* CHK_DRY_TIME = "cb___p710";
    static constexpr const char* SPI_DRY_TIME = "sn____dtm";
    static constexpr const char* LBL_DRY_TIME_UNIT = "lb___u052dtm";
    static constexpr const char* CHK_HEATER = "cb___p729";
    static constexpr const char* CHK_PRE_HEATER = "cb___p403";
    static constexpr const char* SPI_PRE_HEATER = "sn____prh";
    static constexpr const char* LBL_PRE_HEATER_UNIT = "lb___u021prh";
    static constexpr const char* CHK_PRINT_HEATER = "cb___p404";
    static constexpr const char* SPI_PRINT_HEATER = "sn____pth";
    static constexpr const char* LBL_PRINT_HEATER_UNIT = "lb___u021pth";
    static constexpr const char* CHK_AFTER_HEATER = "cb___p405";
    static constexpr const char* SPI_AFTER_HEATER = "sn____afh";
    static constexpr const char* LBL_AFTER_HEATER_UNIT = "lb___u021afh";
    static constexpr const char* CHK_HEATER_TIME = "cb___p730";
    static constexpr const char* SPI_HEATER_TIME = "sn____hwt";
    static constexpr const char* LBL_HEATER_TIME_UNIT = "lb___u052hwt";
    static constexpr const char* BORDER_CUT_AFTER_PRINT = "p709";
    static constexpr qint32 MAX_TIME = 6000;

    CutAfterPrintPanel(CutSetupPanel* mediator, const QString& name);

    using AbMappablePanel::update;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // One heater pair: its box, its spinner and the value it stores when switched on (none: the
    // model lacks its range, so the pair stays off).
    struct Pair {
        const char* box;
        const char* spinner;
        std::optional<qint32> onValue;
        std::optional<qint32> maximum;
    };

    void _setLimit();
    void _setEnabled();
    void _startListener();
    void _stopListener();
    std::optional<qint32> _stored(int pair) const;
    void _store(int pair, qint32 value);

    CutSetupPanel* i_mdtrCut;
    std::shared_ptr<XmlPrint> i_prmPrint;
    Pair i_pair_a[4];
};

} // namespace rip
