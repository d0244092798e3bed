#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"

namespace rip {

class XmlEdit;

// The name of the adjustment set of an edit document; which set is the subclass's choice. A
// document without a set shows the standard set's text.
class AbColorAdjustInfoPanel : public AbPropertyInfoPanel, public IfPropEditPanel
{
public:
    static constexpr const char* LBL = "lb___p102";
    static constexpr const char* TXT = "xf____adj";

    void forceSetProperty(std::shared_ptr<XmlEdit> document) override { i_prmEdit = std::move(document); }
    void forceDisp() override { _dispOrClear(i_prmEdit != nullptr); }

protected:
    AbColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void _createComponents() override;
    void _layoutComponents() override { _layoutRows({InfoRow{LBL, TXT}}); }
    // Shows a set name, or the standard set's text for none.
    void _dispSetName(const QString& name);

    std::shared_ptr<XmlEdit> i_prmEdit;
};

// The colour adjustment set of a colour job.
class ClColorAdjustInfoPanel final : public AbColorAdjustInfoPanel
{
public:
    ClColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    void _dispProperty() override;
};

// The separation adjustment set of a separation job.
class SpColorAdjustInfoPanel final : public AbColorAdjustInfoPanel
{
public:
    SpColorAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

protected:
    void _dispProperty() override;
};

} // namespace rip
