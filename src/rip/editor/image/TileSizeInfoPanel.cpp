/*
 * Displays two lengths derived from the print settings, the area and the job, and offers no
 * editing. forceSetTarget() just stores the three sources; forceDisp() must follow it to recompute
 * and show the values, with TileEntryRules and ArrangementCondition doing the calculation.
 */
#include "rip/editor/image/TileSizeInfoPanel.h"

#include "cmn/math/RectDouble.h"
#include "cmn/widgets/AbLengthTextField.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

using K = TilePanelKit;

TileSizeInfoPanel::TileSizeInfoPanel(AbTileEditPanel* tab, const QString& name) : AbMappablePanel(name), i_mdtrTile(tab)
{}

void TileSizeInfoPanel::_createComponents()
{
    // The labels are kept in the component map alone, and _layoutComponents() fetches them again
    // by name, so both methods must use the same constants.
    for (const char* label : {LBL_MARGIN, LBL_OUTPUT, LBL_OUTPUT_FEED})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(K::L(label)));
    LengthTextFieldFactory& fields = LengthTextFieldFactory::getInstance();
    i_txtMargin = fields.create(K::L(TXT_MARGIN), 2);
    i_txtOutputFeed = fields.create(K::L(TXT_OUTPUT_FEED), 2);
    for (cmn::AbLengthTextField* f : {i_txtMargin, i_txtOutputFeed}) {
        f->setReadOnly(true);
        i_mprCmp.addComponent(f);
    }
}

void TileSizeInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_MARGIN)), 0, 0, 1, 2);
    grid->addWidget(i_txtMargin, 0, 2);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_OUTPUT)), 1, 0);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_OUTPUT_FEED)), 1, 1);
    grid->addWidget(i_txtOutputFeed, 1, 2);
    grid->setColumnStretch(2, 1);
}

void TileSizeInfoPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print, const std::shared_ptr<AbXmlArea>& area,
                                       const std::shared_ptr<EditJobStructure>& job)
{
    i_prmPrint = print;
    i_prmArea = area;
    i_strctEditJob = job;
}

void TileSizeInfoPanel::forceDisp()
{
    K::guard([this] {
        // Print settings and job are both required. Without either one, the fields are emptied so
        // that lengths of an earlier job don't stay visible.
        if (!i_prmPrint || !i_strctEditJob) {
            for (cmn::AbLengthTextField* f : {i_txtMargin, i_txtOutputFeed}) {
                f->setEnabled(false);
                f->clear();
            }
            return;
        }
        const AbPropModel* model = EditorControler::getInstance().getModelProperty().get();
        // The margin field is greyed out while tiles are placed freely, though its value is still
        // filled in. A job with no such setting counts as not freely placed.
        i_txtMargin->setEnabled(!i_strctEditJob->getEditParam()->getTileFreeLocation().value_or(false));
        i_txtMargin->setLength(TileEntryRules::getTileMargin(*i_prmPrint, model));
        // The area is optional: without it the enclosing height passed on is 0.0, and the output
        // feed is still computed from that.
        const double enclosing =
            i_prmArea ? ArrangementCondition::getTilesArrangementRect(*i_prmArea, i_strctEditJob.get()).getHeight() : 0.0;
        i_txtOutputFeed->setEnabled(true);
        i_txtOutputFeed->setLength(TileEntryRules::getOutputFeed(enclosing, *i_prmPrint, model));
    });
}

} // namespace rip
