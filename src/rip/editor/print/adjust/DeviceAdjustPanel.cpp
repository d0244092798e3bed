/*
 * Joins the list of sets and the item tabs in one splitter and carries messages between them, so
 * neither panel knows the other. A selection or a new set goes from the list to the group, and a
 * press of the save button goes from the group to the list, which holds the loaded set. Calls from
 * outside are passed to both children or, for updating and disposing sets, to the list alone.
 */
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"

#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/SplitDivider.h"
#include "rip/editor/print/adjust/DeviceAdjustGroup.h"
#include "rip/editor/print/adjust/DeviceAdjustListPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QSplitter>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

DeviceAdjustPanel::DeviceAdjustPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
{
    build();
}

void DeviceAdjustPanel::_createComponents()
{
    i_pnlList = new DeviceAdjustListPanel(this, L(PNL_LIST));
    i_pnlGrp = new DeviceAdjustGroup(this, L(PNL_GROUP));
    // The list stands first on purpose: its forceDisp loads the document's set and hands it to the
    // group, so the group already has its target when its own forceDisp follows.
    i_clgThis_l = {i_pnlList, i_pnlGrp};
    i_clgProfRel_l = {i_pnlList, i_pnlGrp};
    i_splAdjust = SplitPaneFactory::getInstance().create(L(SPL_ADJUST), this, Qt::Horizontal, i_pnlList, i_pnlGrp);
    i_mprCmp.addComponent(i_pnlList);
    i_mprCmp.addComponent(i_pnlGrp);
    i_mprCmp.addComponent(i_splAdjust);
}

void DeviceAdjustPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_splAdjust, 0, 0);
}

void DeviceAdjustPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    for (IfDeviceAdjustColleague* c : i_clgThis_l)
        c->forceSetTarget(print);
}

void DeviceAdjustPanel::forceDisp()
{
    for (IfDeviceAdjustColleague* c : i_clgThis_l)
        c->forceDisp();
}

void DeviceAdjustPanel::forceDeviceProfileChanged()
{
    for (IfDeviceProfileRelatedColleague* c : i_clgProfRel_l)
        c->forceDeviceProfileChanged();
}

void DeviceAdjustPanel::forcePropertyUpdate()
{
    i_pnlList->forcePropertyUpdate();
}

void DeviceAdjustPanel::forcePropertyDispose()
{
    i_pnlList->forcePropertyDispose();
}

void DeviceAdjustPanel::loadProperty()
{
    // Uses the same key as updateProperty, so the divider position stored there is the one read
    // here.
    loadDivider(i_splAdjust, PropEditorWindow::PRINT_ADJUST_SPLIT_H, std::nullopt);
    AbTabablePanel::loadProperty();
}

void DeviceAdjustPanel::updateProperty()
{
    storeDivider(i_splAdjust, PropEditorWindow::PRINT_ADJUST_SPLIT_H);
    AbTabablePanel::updateProperty();
}

void DeviceAdjustPanel::reportNewPropertyCreated(const std::shared_ptr<PropDeviceAdjust>& set)
{
    i_pnlGrp->forceReflectProperty(set);
}

void DeviceAdjustPanel::reportPropertySelectionChanged(const std::shared_ptr<PropDeviceAdjust>& set)
{
    i_pnlGrp->forceSetTarget(set);
}

void DeviceAdjustPanel::reportUpdatePressed()
{
    i_pnlList->forcePropertySave();
}

void DeviceAdjustPanel::setSending(bool sending)
{
    // Disabling the whole conditions panel keeps the user from changing the set while the printer
    // is being sent its temperatures. Qt disables the children along with it, and on enabling
    // leaves those off that were disabled on their own. Without a mediator only this tab is
    // blocked.
    if (i_mdtrPrint != nullptr)
        i_mdtrPrint->setEnabled(!sending);
    else
        setEnabled(!sending);
}

} // namespace rip
