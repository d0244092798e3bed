/*
 * Declares the tabs that edit a device-adjustment set: three heater tabs on a common base, one tab
 * for the feed correction and one for the media feed speed. A tab reaches its own item through the
 * _getSource, _setSource, _getValue and _setValue overrides, which take the set as an argument, so
 * callers need not know which item the tab stands for. DeviceAdjustGroup creates the tabs whose
 * option the model has, and asks the heater tabs for their number and profile value when it plans
 * a send.
 */
#pragma once

#include "rip/editor/print/adjust/AbDeviceAdjustContent.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

namespace adjust {

// A heater of the set (1 pre-heater, 2 print heater, 3 after-heater) with its off box. (The
// printer status window has a heater page of the same simple name.)
class AbHeaterPanel : public AbDeviceAdjustContent
{
public:
    static constexpr const char* CHK_OFF = "cb603s041";
    static constexpr const char* LBL_UNIT_PROF = "lb_p_u021";
    static constexpr const char* LBL_UNIT_USER = "lb_u_u021";
    static constexpr const char* LTR_OFF = "v003";

    // The group hands this on as the heater's recommended value when it plans a send; an empty
    // optional is a different answer from a value of 0.
    std::optional<qint32> forceGetProfileValue() const override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // DeviceAdjustGroup::planHeaterSend uses this number minus 1 as an index into three slots, so
    // it must stay within 1 to 3; the print heater, 2, lands in slot 1.
    int getHeater() const { return i_nmHeater; }
    cmn::StoppableCheckBox* getOffBox() const { return i_chkOff; }

protected:
    // Protected, because the heater number and the two keys are settled by the subclasses, whose
    // own constructors take only the mediator and the tab pane.
    AbHeaterPanel(DeviceAdjustGroup* mediator, const QString& name, QTabWidget* pane, int heater, const char* minKey,
                  const char* maxKey);

    qint32 _getSource(const PropDeviceAdjust& set) const override;
    // Const covers the panel only: the set passed in is what gets changed.
    void _setSource(PropDeviceAdjust& set, qint32 source) const override;
    qint32 _getValue(const PropDeviceAdjust& set) const override;
    void _setValue(PropDeviceAdjust& set, qint32 value) const override;
    QString _profileText(qint32 value) const override;
    QString _unitKey(bool user) const override;
    void _dispUserValue() override;
    void _setEnabled() override;
    void _createComponents() override;
    void _layoutUserRows(QGridLayout* grid, int& row) override;
    void _processHeaterOnOff(cmn::StoppableCheckBox* box);

    int i_nmHeater;
    // Stays null until the off box is created, and getOffBox answers null up to then.
    cmn::StoppableCheckBox* i_chkOff = nullptr;
};

} // namespace adjust

class PreHeaterPanel final : public adjust::AbHeaterPanel
{
public:
    static constexpr const char* NAME = "pl___p403";
    PreHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane);
};

class PrintHeaterPanel final : public adjust::AbHeaterPanel
{
public:
    static constexpr const char* NAME = "pl___p404";
    PrintHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane);
};

class AfterHeaterPanel final : public adjust::AbHeaterPanel
{
public:
    static constexpr const char* NAME = "pl___p405";
    AfterHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane);
};

// The feed correction ("pl___p402").
class FeedCorrectionPanel final : public AbDeviceAdjustContent
{
public:
    static constexpr const char* NAME = "pl___p402";
    // This class does not derive from AbHeaterPanel, so the group's dynamic_cast passes over it
    // and its value stays out of the heater plan.
    FeedCorrectionPanel(DeviceAdjustGroup* mediator, QTabWidget* pane);
    std::optional<qint32> forceGetProfileValue() const override;

protected:
    qint32 _getSource(const PropDeviceAdjust& set) const override;
    void _setSource(PropDeviceAdjust& set, qint32 source) const override;
    qint32 _getValue(const PropDeviceAdjust& set) const override;
    void _setValue(PropDeviceAdjust& set, qint32 value) const override;
};

// The media feed speed ("pl___p408"), in steps of 10.
class MediaFeedSpeedPanel final : public AbDeviceAdjustContent
{
public:
    static constexpr const char* NAME = "pl___p408";
    static constexpr qint32 STEP_VALUE = 10;
    static constexpr const char* LBL_UNIT_PROF = "lb_p_u111";
    static constexpr const char* LBL_UNIT_USER = "lb_u_u111";
    MediaFeedSpeedPanel(DeviceAdjustGroup* mediator, QTabWidget* pane);
    std::optional<qint32> forceGetProfileValue() const override;

protected:
    qint32 _getSource(const PropDeviceAdjust& set) const override;
    void _setSource(PropDeviceAdjust& set, qint32 source) const override;
    qint32 _getValue(const PropDeviceAdjust& set) const override;
    void _setValue(PropDeviceAdjust& set, qint32 value) const override;
    qint32 _correct(qint32 value) const override;
    QString _unitKey(bool user) const override;
    void _createComponents() override;
};

} // namespace rip
