#pragma once

#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionTabUtil.h"

#include <QList>

#include <memory>

namespace rip {

class XmlEdit;

// The image tab "pl___t200" of the condition window: the condition's layout settings (basics,
// and on the colour and application-separation methods the label items) applied to the jobs
// selected in the editor's image tab or to all its jobs, or taken from the one job selected
// there. A job's scale is made anew from its size at 100 % and the condition's ratio; a job
// whose size at 100 % cannot be known (a scale ratio of 0) is refused with an advice, and the
// colour method refuses paneled and tiled jobs; any refusal changes nothing. Roll models carry
// the scan centring of the area document with it.
class AbPropImagePanel : public AbPropAppliablePanel
{
public:
    static constexpr const char* BTN_APPLY_SELECTED = "bt211o034";
    static constexpr const char* BTN_APPLY_ALL = "bt213o035";
    static constexpr const char* BTN_TAKE = "bt215o037";
    static constexpr const char* PNL_INFO_IMAGE = "pl___t200";
    static constexpr const char* MSG_APPLY = "IJ1_CND040_APPLY_IMAGE";
    static constexpr const char* MSG_UPDATE = "IJ1_CND044_UPDATE_IMAGE";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setApplyEnabled(bool enabled) override;

    // The information panel of the method.
    virtual AbPropertyInfoPanel* _createInfoPanel() = 0;
    // The advice for jobs that cannot take the settings; null when all can.
    virtual QString _isAppliable(const QList<std::shared_ptr<XmlEdit>>& jobs);
    // The condition's settings into the jobs.
    virtual void _applyParam(const XmlEdit& condition, const QList<std::shared_ptr<XmlEdit>>& jobs);
    // The job's settings into the condition's document.
    virtual void _updateParam(const XmlEdit& job, XmlEdit& condition);
    // Whether the label items travel with the basics.
    virtual bool _hasLabelItems() const { return true; }

    void _processApply(const QList<std::shared_ptr<XmlEdit>>& jobs);
    void _processUpdate();

    ConditionTabUtil::Buttons i_btns;
};

// Colour method: paneled and tiled jobs are refused.
class ClPropImagePanel final : public AbPropImagePanel
{
public:
    using AbPropImagePanel::AbPropImagePanel;

protected:
    AbPropertyInfoPanel* _createInfoPanel() override;
    QString _isAppliable(const QList<std::shared_ptr<XmlEdit>>& jobs) override;
};

class ApPropImagePanel final : public AbPropImagePanel
{
public:
    using AbPropImagePanel::AbPropImagePanel;

protected:
    AbPropertyInfoPanel* _createInfoPanel() override;
};

// RIP separation: the basics only.
class RpPropImagePanel final : public AbPropImagePanel
{
public:
    using AbPropImagePanel::AbPropImagePanel;

protected:
    AbPropertyInfoPanel* _createInfoPanel() override;
    bool _hasLabelItems() const override { return false; }
};

} // namespace rip
