/*
 * Shows one button that takes the bound job out of tile mode and then tells the mediator. A press
 * of that button is handled here, while an event from another source goes on to the base panel.
 */
#include "rip/editor/image/TileCancelPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

TileCancelPanel::TileCancelPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileCancelPanel::_createComponents()
{
    i_btnCancel = ButtonFactory::getInstance().create(K::L(BTN_CANCEL), this);
    i_mprCmp.addComponent(i_btnCancel);
}

void TileCancelPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(i_btnCancel);
}

void TileCancelPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        if (source != i_btnCancel) {
            AbMappablePanel::update(source, event);
            return;
        }
        // The flag is cleared before the report, so that a mediator that reads the job during
        // reportCancelTile() finds it untiled. Without a job the report still goes out.
        if (i_strctEditJob)
            i_strctEditJob->getEditParam()->setTiling(false);
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportCancelTile();
    });
}

} // namespace rip
