#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/adjust/DeviceAdjustRules.h"
#include "rip/editor/print/adjust/IfDeviceAdjustColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <functional>

class QPushButton;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbDeviceAdjustContent;
class DeviceAdjustPanel;

// The items of the selected set as tabs ("tp_______"), with the buttons that send its heater
// temperatures to the printer ("bt603o038") and save it ("bt600o021").
class DeviceAdjustGroup final : public AbMappablePanel, public IfDeviceAdjustColleague, public IfDeviceProfileRelatedColleague
{
public:
    static constexpr const char* TAB_ITEMS = "tp_______";
    static constexpr const char* BTN_SEND = "bt603o038";
    static constexpr const char* BTN_SAVE = "bt600o021";
    static constexpr const char* MSG_PRE_APPLIED = "IJ1_EDT200_PRE_HEATER_APPLIED";
    static constexpr const char* MSG_PRN_APPLIED = "IJ1_EDT201_PRN_HEATER_APPLIED";
    static constexpr const char* MSG_AFT_APPLIED = "IJ1_EDT202_AFT_HEATER_APPLIED";

    // Sends a plan to the printer and answers whether it took it; runs on a worker thread.
    using HeaterSender = std::function<bool(const DeviceAdjustRules::HeaterSend&)>;

    DeviceAdjustGroup(DeviceAdjustPanel* mediator, const QString& name);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<PropDeviceAdjust>& set) override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    void forceReflectProperty(const std::shared_ptr<PropDeviceAdjust>& set);
    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QList<AbDeviceAdjustContent*> getContents() const { return i_clgAdj_l; }
    // What the selected set sends for the model's heaters.
    DeviceAdjustRules::HeaterSend planHeaterSend() const;
    // Replaces the way plans reach the printer (null: the printer-command controller).
    static void setHeaterSender(HeaterSender sender);
    // True while a send is under way.
    bool isSending() const { return i_bSending; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setButtonsEnabled();
    void _sendHeaters();
    void _heatersSent(bool ok, const DeviceAdjustRules::HeaterSend& plan);

    DeviceAdjustPanel* i_mdtrDev;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<PropDeviceAdjust> i_propAdj;
    QList<AbDeviceAdjustContent*> i_clgAdj_l;
    cmn::StoppableTabbedPane* i_tabItems = nullptr;
    QPushButton* i_btnSend = nullptr;
    QPushButton* i_btnSave = nullptr;
    bool i_bSending = false;
};

} // namespace rip
