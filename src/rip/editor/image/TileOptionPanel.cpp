/*
 * Connects three check boxes to the print flags in a job's edit parameters. forceDisp copies the
 * flags into the boxes, and update carries a changed box back, storing the flag before its own
 * report goes to the mediator. Each branch compares with the stored flag first, so a box that
 * already agrees with the job causes neither a write nor a report.
 */
#include "rip/editor/image/TileOptionPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QVBoxLayout>

namespace rip {

using K = TilePanelKit;

TileOptionPanel::TileOptionPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileOptionPanel::_createComponents()
{
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    i_chkParting = boxes.create(K::L(CHK_PARTING), this);
    i_chkNumber = boxes.create(K::L(CHK_NUMBER), this);
    i_chkCutline = boxes.create(K::L(CHK_CUTLINE), this);
    // The initializer list names QWidget* as its type so that all three boxes can be handled
    // through one base pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkParting, i_chkNumber, i_chkCutline})
        i_mprCmp.addComponent(w);
}

void TileOptionPanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkParting, i_chkNumber, i_chkCutline})
        column->addWidget(w);
}

void TileOptionPanel::forceDisp()
{
    K::guard([this] {
        // Without a job the pointer stays null; the tests on it below then clear and disable all
        // three boxes.
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        K::showChecked(i_chkParting, edit && edit->getTilePrintOverlapLine().value_or(false));
        K::showChecked(i_chkNumber, edit && edit->getTilePrintNumber().value_or(false));
        K::showChecked(i_chkCutline, edit && edit->getPrintCutline().value_or(false));
        // The overlap line needs an overlap above 0 and at least one side. The box still shows its
        // stored flag while disabled, so the choice is not lost when the overlap is switched off.
        i_chkParting->setEnabled(edit && TileEntryRules::hasOverlapSide(*edit));
        i_chkNumber->setEnabled(edit != nullptr);
        i_chkCutline->setEnabled(edit != nullptr);
    });
}

void TileOptionPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        // A null source is sorted out here because it would compare equal to a box pointer that is
        // still null. Without a job there is nothing to store, so the event goes to the base
        // panel.
        if (!i_strctEditJob || source == nullptr) {
            AbMappablePanel::update(source, event);
            return;
        }
        XmlEdit& edit = *i_strctEditJob->getEditParam();
        if (source == i_chkParting) {
            // An unset flag counts as off, so an unchecked box does not write an explicit false
            // over it.
            if (edit.getTilePrintOverlapLine().value_or(false) == i_chkParting->isChecked())
                return;
            edit.setTilePrintOverlapLine(i_chkParting->isChecked());
            if (i_mdtrTile != nullptr)
                i_mdtrTile->reportChangePrintParting();
        } else if (source == i_chkNumber) {
            if (edit.getTilePrintNumber().value_or(false) == i_chkNumber->isChecked())
                return;
            edit.setTilePrintNumber(i_chkNumber->isChecked());
            if (i_mdtrTile != nullptr)
                i_mdtrTile->reportChangePrintNumber();
        } else if (source == i_chkCutline) {
            if (edit.getPrintCutline().value_or(false) == i_chkCutline->isChecked())
                return;
            edit.setPrintCutline(i_chkCutline->isChecked());
            if (i_mdtrTile != nullptr)
                i_mdtrTile->reportChangePrintCutline();
        } else {
            AbMappablePanel::update(source, event);
        }
    });
}

} // namespace rip
