#pragma once

#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

class QGridLayout;
class QPushButton;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbCoordinatesConverter;
class AbInfArea;
class AbLengthSpinnerExPanel;
class PrintAreaGroup;

// The first sub-tab of the print-area group ("pl___p502"): size and offsets of the print area
// of the preset shown, and the reset to the model's defaults. Values go through the tab's
// converter; each entry is written at once and reported with its change code, after which the
// tab corrects and shows everything again. An entry equal to the value stored (a size) or shown
// (an offset) writes and reports nothing. The spinners have no limits of their own.
class AbClipPanel : public AbTabablePanel, public IfPrintAreaColleague, public IfPrintAreaGroupColleague
{
public:
    static constexpr const char* BTN_DEFAULT = "bt___v007";
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn_______1";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn_______2";
    static constexpr const char* LBL_SCAN_OFFSET = "lb___c839";
    static constexpr const char* SPI_SCAN_OFFSET = "sn_______3";
    static constexpr const char* LBL_FEED_OFFSET = "lb___c840";
    static constexpr const char* SPI_FEED_OFFSET = "sn_______4";

    AbClipPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
                std::shared_ptr<AbCoordinatesConverter> converter, std::shared_ptr<AbInfArea> infArea);

    void forceDisp() override;
    void forceReflectProperty(const std::shared_ptr<AbPropArea>& area) override;
    void forceSetTarget(const std::shared_ptr<AbPropArea>& area) override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    AbLengthSpinnerExPanel* getSpinner(const char* name) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    virtual void _disp();
    virtual void _setEnabled() = 0;
    void _startListener();
    void _stopListener();
    bool _isRemovable() const;
    double _get(const char* key) const;
    // The five widgets of the base on or off.
    void _enableBase(bool on);
    // Lays out the default button and the label and spinner pairs from that row on.
    void _layoutPairs(QGridLayout* grid, int row, const QList<const char*>& pairs);

    PrintAreaGroup* i_mdtrGroup;
    std::shared_ptr<AbPropArea> i_propArea;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
    std::shared_ptr<AbInfArea> i_infArea;
};

class ClipPanel final : public AbClipPanel
{
public:
    using AbClipPanel::AbClipPanel;

protected:
    void _setEnabled() override;
};

// Adds the axis along which the print area is kept centred.
class FixOrgClipPanel final : public AbClipPanel
{
public:
    static constexpr const char* LBL_FIX_ORG = "lb___p505";
    static constexpr const char* RDO_FIX_ORG_SCAN = "rb___c819";
    static constexpr const char* RDO_FIX_ORG_FEED = "rb___c820";

    using AbClipPanel::AbClipPanel;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _disp() override;
    void _setEnabled() override;

private:
    void _choose(bool scan);

    cmn::StoppableRadioButton* i_rdoScan = nullptr;
    cmn::StoppableRadioButton* i_rdoFeed = nullptr;
};

// Only the sizes, and taking them from the media the printer detected ("bt___o041", placed
// beside the default button).
class DetectClipPanel final : public AbClipPanel
{
public:
    static constexpr const char* BTN_GET_AREA = "bt___o041";

    using AbClipPanel::AbClipPanel;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setEnabled() override;

private:
    void _getArea();
};

} // namespace rip
