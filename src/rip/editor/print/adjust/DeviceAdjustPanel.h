/*
 * Declares a tab that is driven through three colleague interfaces at once: showing and
 * retargeting to a job, a change of device profile, and the load, update and disposal of managed
 * properties. Its parts are held twice, as typed pointers for direct access and in lists by the
 * interface through which they can be addressed. The report methods are the way in for events
 * about a set, which is passed as a shared pointer.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

class QSplitter;

namespace rip {

class AbConditionsPanel;
class DeviceAdjustGroup;
class DeviceAdjustListPanel;
class IfDeviceAdjustColleague;
class PropDeviceAdjust;

// The device-adjustment tab ("pl___p400"): the list of the model's sets beside the items of the
// selected one. The job keeps only the set's name.
class DeviceAdjustPanel final : public AbTabablePanel,
                                public IfConditionColleague,
                                public IfDeviceProfileRelatedColleague,
                                public IfPropertyManagedColleague
{
public:
    static constexpr const char* SPL_ADJUST = "pp_______";
    static constexpr const char* PNL_LIST = "pl______0";
    static constexpr const char* PNL_GROUP = "pl______1";

    DeviceAdjustPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    void forceDeviceProfileChanged() override;
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;
    void loadProperty() override;
    void updateProperty() override;

    void reportNewPropertyCreated(const std::shared_ptr<PropDeviceAdjust>& set);
    void reportPropertySelectionChanged(const std::shared_ptr<PropDeviceAdjust>& set);
    void reportUpdatePressed();
    // While the heaters are being sent the tab takes no input.
    void setSending(bool sending);

    // Null as long as i_pnlList has not been assigned; it is handed out unchecked.
    DeviceAdjustListPanel* getListPanel() const { return i_pnlList; }
    DeviceAdjustGroup* getGroup() const { return i_pnlGrp; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbConditionsPanel* i_mdtrPrint;
    // A list of raw pointers deletes nothing, so it neither owns the parts nor keeps them alive.
    QList<IfDeviceAdjustColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProfRel_l;
    DeviceAdjustListPanel* i_pnlList = nullptr;
    DeviceAdjustGroup* i_pnlGrp = nullptr;
    QSplitter* i_splAdjust = nullptr;
};

} // namespace rip
