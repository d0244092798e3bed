#pragma once

#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/ConditionCheck.h"

#include <QList>

#include <memory>

namespace rip {

class XmlEdit;

// The print tab "pl___t202" of the condition window: the condition's device profile, print
// mode, device adjustment and calibration, with its colour settings, applied to the layout and
// every job of the editor, or taken from the layout and the first job selected in the editor's
// colour tab. Every precondition runs and warns; nothing changes when one failed. A take saves
// the print document, then the edit document.
class AbPropPrintPanel : public AbPropAppliablePanel
{
public:
    static constexpr const char* BTN_APPLY = "bt210o033";
    static constexpr const char* BTN_TAKE = "bt214o036";
    static constexpr const char* PNL_PROFILE = "pl___c201";
    static constexpr const char* PNL_MODE = "pl___p000";
    static constexpr const char* PNL_DEVICE_ADJUST = "pl___p400";
    static constexpr const char* PNL_CALIBRATION = "pl___c222";
    static constexpr const char* MSG_APPLY_PRINT = "IJ1_CND042_APPLY_PRINT";
    static constexpr const char* MSG_APPLY_COLOR = "IJ1_CND041_APPLY_COLOR";
    static constexpr const char* MSG_UPDATE_PRINT = "IJ1_CND046_UPDATE_PRINT";
    static constexpr const char* MSG_UPDATE_COLOR = "IJ1_CND045_UPDATE_COLOR";

    using AbPropAppliablePanel::AbPropAppliablePanel;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setApplyEnabled(bool enabled) override;

    // The print-mode panel of the method.
    virtual AbPropertyInfoPanel* _createModePanel() = 0;
    // Panels after the calibration panel.
    virtual void _createMorePanels() {}
    virtual bool _isColorMethod() const = 0;
    virtual void _copyColor(const XmlEdit& from, XmlEdit& to) const = 0;

    void _processApply();
    void _processUpdate();

    ConditionTabUtil::Buttons i_btns;
};

// Colour method: the colour print-mode panel.
class AbClPropPrintPanel : public AbPropPrintPanel
{
public:
    using AbPropPrintPanel::AbPropPrintPanel;

protected:
    AbPropertyInfoPanel* _createModePanel() override;
    bool _isColorMethod() const override { return true; }
};

// Colour method with the Kiv core: the colour, replacement and special-colour sets travel too.
class KivClPropPrintPanel final : public AbClPropPrintPanel
{
public:
    using AbClPropPrintPanel::AbClPropPrintPanel;

protected:
    void _copyColor(const XmlEdit& from, XmlEdit& to) const override;
};

// Separation methods: the separation print-mode panel and the separation set.
class AbSpPropPrintPanel : public AbPropPrintPanel
{
public:
    using AbPropPrintPanel::AbPropPrintPanel;

protected:
    AbPropertyInfoPanel* _createModePanel() override;
    bool _isColorMethod() const override { return false; }
    void _copyColor(const XmlEdit& from, XmlEdit& to) const override;
};

class KivApPropPrintPanel final : public AbSpPropPrintPanel
{
public:
    using AbSpPropPrintPanel::AbSpPropPrintPanel;
};

// RIP separation adds the separation-setup panel.
class KivRpPropPrintPanel final : public AbSpPropPrintPanel
{
public:
    static constexpr const char* PNL_SETUP = "pl___t207";

    using AbSpPropPrintPanel::AbSpPropPrintPanel;

protected:
    void _createMorePanels() override;
};

} // namespace rip
