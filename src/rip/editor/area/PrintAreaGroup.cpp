/*
 * Runs the editing group as a relay between the print-area tab and its sub-panels. Target and
 * display calls go down from the tab to the colleagues in the order they joined, and change
 * reports come up from them and are passed on to AbPrintAreaPanel unchanged. The update button
 * follows the current target, so its state is set again after each new target and each redisplay.
 */
#include "rip/editor/area/PrintAreaGroup.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/area/AbPrintAreaPanel.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/properties/AbPropArea.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

PrintAreaGroup::PrintAreaGroup(AbPrintAreaPanel* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrArea(mediator)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorLiteral::BACK_PANE);
    setPalette(palette);
    // Without auto-fill Qt would not paint the Window colour set above for a child widget.
    setAutoFillBackground(true);
}

void PrintAreaGroup::_createComponents()
{
    // Components are stored by name and looked up again by the same name, so this has to run
    // before the layout, forceSetTarget and forceDisp, which use the results directly.
    i_mprCmp.addComponent(TabbedPaneFactory::getInstance().create(L(TAB_AREA), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_UPDATE), this));
}

void PrintAreaGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(L(TAB_AREA)), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_UPDATE)), 1, 0, Qt::AlignRight);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

QTabWidget* PrintAreaGroup::forceGetAreaTab() const
{
    return dynamic_cast<QTabWidget*>(i_mprCmp.getComponent(L(TAB_AREA)));
}

QPushButton* PrintAreaGroup::getUpdateButton() const
{
    return dynamic_cast<QPushButton*>(i_mprCmp.getComponent(L(BTN_UPDATE)));
}

void PrintAreaGroup::forceAddColleague(IfPrintAreaColleague* colleague)
{
    if (auto* widget = dynamic_cast<QWidget*>(colleague))
        i_mprCmp.addComponent(widget);
    // A colleague added twice is listed once and so gets each broadcast once. The list holds plain
    // pointers and does not own the panels.
    if (!i_clgThis_l.contains(colleague))
        i_clgThis_l.append(colleague);
}

void PrintAreaGroup::forceSetTarget(const std::shared_ptr<AbPropArea>& area)
{
    i_propArea = area;
    for (IfPrintAreaColleague* c : i_clgThis_l)
        c->forceSetTarget(area);
    _setEnabled();
}

void PrintAreaGroup::forceDisp()
{
    for (IfPrintAreaColleague* c : i_clgThis_l)
        c->forceDisp();
    _setEnabled();
}

void PrintAreaGroup::forceReflectProperty(const std::shared_ptr<AbPropArea>& area)
{
    // Colleagues without the group interface are skipped. The area is just passed along;
    // i_propArea stays as it was.
    for (IfPrintAreaColleague* c : i_clgThis_l)
        if (auto* g = dynamic_cast<IfPrintAreaGroupColleague*>(c))
            g->forceReflectProperty(area);
}

void PrintAreaGroup::_setEnabled()
{
    // With no target the button is disabled, as it is for an area whose REMOVABLE flag is false.
    getUpdateButton()->setEnabled(i_propArea && i_propArea->getBoolean(L(AbPropArea::REMOVABLE)));
}

void PrintAreaGroup::reportChangePropValue(int code)
{
    i_mdtrArea->reportChangePropValue(code);
}

void PrintAreaGroup::reportCrctClipValue(int code)
{
    i_mdtrArea->reportCrctClipValue(code);
}

void PrintAreaGroup::reportCrctOrgScan()
{
    i_mdtrArea->reportCrctOrgScan();
}

void PrintAreaGroup::reportCrctOrgFeed()
{
    i_mdtrArea->reportCrctOrgFeed();
}

void PrintAreaGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    // The sender is recognised by object name; events from other components are ignored here.
    if (source != nullptr && source->objectName() == L(BTN_UPDATE))
        i_mdtrArea->reportUpdatePressed();
}

} // namespace rip
