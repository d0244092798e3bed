/*
 * Declares the two sub-tabs that edit a print area inside PrintAreaGroup, one with spinners and
 * buttons for the origin, the other with radio buttons for placement. Both join the group as
 * colleagues: it hands them the edited area through forceSetTarget, refreshes them through
 * forceDisp and reaches forceReflectProperty through the second interface. Each panel holds the
 * area and the coordinates converter by shared pointer and the group by plain pointer.
 */
#pragma once

#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbCoordinatesConverter;
class AbLengthSpinnerExPanel;
class PrintAreaGroup;

// The origin sub-tab of the standard print-area group ("pl___p503"): the origin on both axes,
// typed in or set to the corner or the centre of the print area.
class OrgPanel final : public AbTabablePanel, public IfPrintAreaColleague, public IfPrintAreaGroupColleague
{
public:
    // The last letter of a button name tells the axis, s for scan and f for feed, while the stem
    // is shared: bt___v019s and bt___v019f are the two corner buttons.
    static constexpr const char* LBL_SCAN = "lb___c819";
    static constexpr const char* SPI_SCAN = "sn_______1";
    static constexpr const char* BTN_SCAN_CORNER = "bt___v019s";
    static constexpr const char* BTN_SCAN_CENTER = "bt___v020s";
    static constexpr const char* LBL_FEED = "lb___c820";
    static constexpr const char* SPI_FEED = "sn_______2";
    static constexpr const char* BTN_FEED_CORNER = "bt___v019f";
    static constexpr const char* BTN_FEED_CENTER = "bt___v020f";

    OrgPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
             std::shared_ptr<AbCoordinatesConverter> converter);

    void forceDisp() override;
    // PrintAreaGroup finds this method by a dynamic_cast to IfPrintAreaGroupColleague, so dropping
    // that base would silently end these calls.
    void forceReflectProperty(const std::shared_ptr<AbPropArea>& area) override;
    void forceSetTarget(const std::shared_ptr<AbPropArea>& area) override;
    // Declaring update here hides the overloads inherited from AbMappablePanel; the
    // using-declaration that follows makes them callable again.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    AbLengthSpinnerExPanel* getSpinner(const char* name) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _disp();
    void _setEnabled();
    void _store(const char* key, double value, int code);

    // A back pointer without ownership, so the group has to outlive the panel.
    PrintAreaGroup* i_mdtrGroup;
    std::shared_ptr<AbPropArea> i_propArea;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
};

// The placement sub-tab of the standard print-area group ("pl___p504"): whether jobs are
// aligned to the corner, the centre or the far end of the print area, per axis.
class PolicyPanel final : public AbTabablePanel, public IfPrintAreaColleague, public IfPrintAreaGroupColleague
{
public:
    static constexpr const char* LBL_SCAN = "lb___c819";
    static constexpr const char* RDO_SCAN_FRONT = "rb___v021s";
    static constexpr const char* RDO_SCAN_CENTER = "rb___v022s";
    static constexpr const char* RDO_SCAN_BACK = "rb___v032s";
    static constexpr const char* LBL_FEED = "lb___c820";
    static constexpr const char* RDO_FEED_FRONT = "rb___v021f";
    static constexpr const char* RDO_FEED_CENTER = "rb___v022f";
    static constexpr const char* RDO_FEED_BACK = "rb___v032f";

    PolicyPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
                std::shared_ptr<AbCoordinatesConverter> converter);

    void forceDisp() override;
    void forceReflectProperty(const std::shared_ptr<AbPropArea>& area) override;
    void forceSetTarget(const std::shared_ptr<AbPropArea>& area) override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    cmn::StoppableRadioButton* getRadio(const char* name) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _disp();
    void _setEnabled();

    PrintAreaGroup* i_mdtrGroup;
    // The group passes the same shared pointer to all its colleagues, so they work on one area
    // object, not on separate copies.
    std::shared_ptr<AbPropArea> i_propArea;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
};

} // namespace rip
