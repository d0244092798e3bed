#pragma once

#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>

#include <memory>

class QPushButton;
class QTabWidget;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbPrintAreaPanel;

// The editing group of the print-area tab ("pl_______g"): a tab pane that the sub-panels of the
// variant join, and the update button that saves the preset shown (enabled only for a preset
// that may be changed). It is the mediator of the sub-panels and passes their reports to the tab.
class PrintAreaGroup final : public AbMappablePanel, public IfPrintAreaColleague
{
public:
    static constexpr const char* TAB_AREA = "tp_______";
    static constexpr const char* BTN_UPDATE = "bt700o021";

    PrintAreaGroup(AbPrintAreaPanel* mediator, const QString& name);

    void forceAddColleague(IfPrintAreaColleague* colleague);
    void forceDisp() override;
    QTabWidget* forceGetAreaTab() const;
    void forceReflectProperty(const std::shared_ptr<AbPropArea>& area);
    void forceSetTarget(const std::shared_ptr<AbPropArea>& area) override;
    void reportChangePropValue(int code);
    void reportCrctClipValue(int code);
    void reportCrctOrgScan();
    void reportCrctOrgFeed();

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    QPushButton* getUpdateButton() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();

    AbPrintAreaPanel* i_mdtrArea;
    QList<IfPrintAreaColleague*> i_clgThis_l;
    std::shared_ptr<AbPropArea> i_propArea;
};

} // namespace rip
