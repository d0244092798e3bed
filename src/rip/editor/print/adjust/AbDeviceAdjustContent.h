#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/adjust/IfDeviceAdjustColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QString>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLineEdit;

namespace cmn {
class NumberSpinner;
}

namespace rip {

class AbDeviceProfileControler;
class DeviceAdjustGroup;
class DeviceProfile;

// One item of a device-adjustment set (a heater, the feed correction, the media feed speed) as
// a tab of the group: where its value comes from (the printer's operation panel, the device
// profile or the set), the profile's recommendation and the set's own value.
class AbDeviceAdjustContent : public AbTabablePanel, public IfDeviceAdjustColleague, public IfDeviceProfileRelatedColleague
{
public:
    static constexpr const char* RDO_OPNL = "rb602v016";
    static constexpr const char* RDO_PROF = "rb603v017";
    static constexpr const char* RDO_USER = "rb604v018";
    static constexpr const char* TXT_PROF = "xf604____";
    static constexpr const char* SPI_USER = "xf605____";

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<PropDeviceAdjust>& set) override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    // The profile's recommendation for this item; none when it has none.
    virtual std::optional<qint32> forceGetProfileValue() const = 0;
    // Writes the choice on screen (source and spinner value) into the set.
    virtual void forceReflectProperty(const std::shared_ptr<PropDeviceAdjust>& set);

    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The source the radio buttons show: 0 panel, 1 profile, otherwise 2.
    qint32 getShownSource() const;
    cmn::NumberSpinner* getSpinner() const { return i_spiUser; }

protected:
    AbDeviceAdjustContent(DeviceAdjustGroup* mediator, const QString& name, QTabWidget* pane, const char* minKey,
                          const char* maxKey);

    // The set's keys of this item.
    virtual qint32 _getSource(const PropDeviceAdjust& set) const = 0;
    virtual void _setSource(PropDeviceAdjust& set, qint32 source) const = 0;
    virtual qint32 _getValue(const PropDeviceAdjust& set) const = 0;
    virtual void _setValue(PropDeviceAdjust& set, qint32 value) const = 0;
    // The text of the profile's value.
    virtual QString _profileText(qint32 value) const { return QString::number(value); }
    // A spinner value as the set takes it.
    virtual qint32 _correct(qint32 value) const { return value; }
    // The unit label after the profile field and the spinner; empty for none.
    virtual QString _unitKey(bool user) const;

    virtual void _dispProfileValue();
    virtual void _dispSelection();
    virtual void _dispUserValue();
    virtual void _setEnabled();
    bool _isRemovable() const;
    // Stores the spinner's value when it differs from the set's.
    virtual void _processUserValue();

    void _createComponents() override;
    void _layoutComponents() override;
    // The rows of the set's own value (a heater adds its off box).
    virtual void _layoutUserRows(QGridLayout* grid, int& row);

    DeviceAdjustGroup* i_mdtrDevice;
    AbDeviceProfileControler* i_ctlrProf = nullptr;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<PropDeviceAdjust> i_propAdj;
    std::shared_ptr<DeviceProfile> i_propProf;
    int i_nRow = 0;
    qint32 i_iMin = 0;
    qint32 i_iMax = 0;
    QButtonGroup* i_grpSource = nullptr;
    QLineEdit* i_txtProf = nullptr;
    cmn::NumberSpinner* i_spiUser = nullptr;
};

} // namespace rip
