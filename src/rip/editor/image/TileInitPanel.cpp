/*
 * Runs the button that resets a job's tiling. A press reaches update, which changes the job's edit
 * parameters directly and then reports to the mediator; other events go on to the base panel.
 */
#include "rip/editor/image/TileInitPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

TileInitPanel::TileInitPanel(IfTileMediator* mediator, const QString& name) : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileInitPanel::_createComponents()
{
    i_btnInit = ButtonFactory::getInstance().create(K::L(BTN_INIT), this);
    i_mprCmp.addComponent(i_btnInit);
}

void TileInitPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(i_btnInit);
}

void TileInitPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        if (source != i_btnInit) {
            AbMappablePanel::update(source, event);
            return;
        }
        if (i_strctEditJob) {
            XmlEdit& edit = *i_strctEditJob->getEditParam();
            // The order matters: setTiling comes after the reset, so the job ends up tiled
            // whatever initTiling leaves in that flag.
            edit.initTiling();
            edit.setTiling(true);
        }
        // The press is reported even without a job, in which case no properties have been changed.
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportPressInit();
    });
}

} // namespace rip
