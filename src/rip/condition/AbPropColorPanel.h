#pragma once

#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/ConditionCheck.h"

#include <QList>

#include <memory>

namespace rip {

class XmlEdit;
class XmlPrint;

// The colour tab "pl___t201" of the condition window: the condition's colour matching and
// adjustment sets, with all its print parameters, applied to the jobs selected in the editor's
// colour tab or to all its jobs, or taken from the first job selected there and the layout.
// Every precondition runs and warns; nothing changes when one failed. A take saves the edit
// document, then the print document.
class AbPropColorPanel : public AbPropAppliablePanel
{
public:
    static constexpr const char* BTN_APPLY_SELECTED = "bt212o034";
    static constexpr const char* BTN_APPLY_ALL = "bt213o035";
    static constexpr const char* BTN_TAKE = "bt216o037";
    static constexpr const char* MSG_APPLY_PRINT = "IJ1_CND042_APPLY_PRINT";
    static constexpr const char* MSG_APPLY_COLOR = "IJ1_CND041_APPLY_COLOR";
    static constexpr const char* MSG_UPDATE_COLOR = "IJ1_CND045_UPDATE_COLOR";
    static constexpr const char* MSG_UPDATE_PRINT = "IJ1_CND046_UPDATE_PRINT";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setApplyEnabled(bool enabled) override;

    // The information panels of the method, in display order.
    virtual void _createInfoPanels() = 0;
    // Whether this is the colour method (else a separation method).
    virtual bool _isColorMethod() const = 0;
    // The colour settings of one job into another document.
    virtual void _copyColor(const XmlEdit& from, XmlEdit& to) const = 0;
    // Apply to the jobs, take from the first job selected in the editor's colour tab.
    virtual void _processApplyActionPerformed(const QList<std::shared_ptr<XmlEdit>>& jobs);
    virtual void _processUpdateActionPerformed();
    // After the condition's colour settings went into the target jobs; layoutChanged tells
    // whether that changed the layout's device profile or special colour set.
    virtual void _afterApplyJobs(const XmlEdit&, const QList<std::shared_ptr<XmlEdit>>&, bool /*layoutChanged*/) {}
    // After the take was saved.
    virtual void _afterUpdate() {}

    // The condition's print parameters into the layout's, with their message and, when the
    // device profile changed, the editor told; true when it changed.
    bool _applyPrintParam(const XmlPrint& condition, XmlPrint& layout);
    // The layout's print parameters into the condition (saved); false when not saved.
    bool _updatePrintParam(const XmlPrint& layout);

    const QList<ConditionCheck::Item>& _checks(ConditionCheck::Direction direction) const;
    qint32 _profileMethod() const { return ConditionCheck::profileMethod(_isColorMethod()); }

    ConditionTabUtil::Buttons i_btns;
};

// Colour method: rendering (only for device profiles of major version 3 or more), matching and
// colour-adjustment panels.
class AbClPropColorPanel : public AbPropColorPanel
{
public:
    static constexpr const char* PNL_RENDERING = "pl___p140";
    static constexpr const char* PNL_MATCHING = "pl___p101";
    static constexpr const char* PNL_ADJUST = "pl___p400";

    using AbPropColorPanel::AbPropColorPanel;

    void forceSetTarget(std::shared_ptr<PropCondition> condition) override;

protected:
    void _createInfoPanels() override;
    bool _isColorMethod() const override { return true; }
    void _copyColor(const XmlEdit& from, XmlEdit& to) const override;
    // The rendering panel's visibility for the target's device profile.
    void _setRenderingVisible();

    AbPropertyInfoPanel* i_pnlRendering = nullptr;
};

// The colour method with the Kiv core: colour-replacement and special-colour panels, the
// special-colour one only for a condition with a special colour set.
class KivClPropColorPanel final : public AbClPropColorPanel
{
public:
    static constexpr const char* PNL_REPLACE = "pl___r000";
    static constexpr const char* PNL_SPECIAL = "pl___p600";

    using AbClPropColorPanel::AbClPropColorPanel;

    void forceDisp() override;
    void forceSetTarget(std::shared_ptr<PropCondition> condition) override;

protected:
    void _createInfoPanels() override;
    void _afterApplyJobs(const XmlEdit& condition, const QList<std::shared_ptr<XmlEdit>>& jobs,
                         bool layoutChanged) override;
    void _afterUpdate() override;
    void _setSpecialVisible();

    AbPropertyInfoPanel* i_pnlSpecial = nullptr;
};

// Separation methods: the separation adjustment panel and set.
class AbSpPropColorPanel : public AbPropColorPanel
{
public:
    static constexpr const char* PNL_ADJUST = "pl___p400";

    using AbPropColorPanel::AbPropColorPanel;

protected:
    void _createInfoPanels() override;
    bool _isColorMethod() const override { return false; }
    void _copyColor(const XmlEdit& from, XmlEdit& to) const override;
};

class KivApPropColorPanel final : public AbSpPropColorPanel
{
public:
    using AbSpPropColorPanel::AbSpPropColorPanel;
};

class KivRpPropColorPanel final : public AbSpPropColorPanel
{
public:
    using AbSpPropColorPanel::AbSpPropColorPanel;
};

} // namespace rip
