/*
 * Edits the nesting flag and the two page gaps directly in the XmlEdit of one job. forceSetTarget
 * stores the job and forceDisp then fills the widgets from it. In the other direction, update
 * sends a change of the check box to _updateNest and leaves other sources to the base class. Each
 * handler writes a value that differs and then reports it to the mediator, if there is one.
 */
#include "rip/editor/image/panel/PlaceAlignPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfPlaceMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

PlaceAlignPanel::PlaceAlignPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name)
    : AbPlaceAlignPanel(mediator, state, name)
{
}

void PlaceAlignPanel::_createComponents()
{
    // The check box is registered under its name here, while the spinners, labels and button used
    // in _layoutComponents come from the base, so creation has to run before layout.
    i_chkNest = CheckBoxFactory::getInstance().create(panelName(CHK_NEST), this);
    i_mprCmp.addComponent(i_chkNest);
    AbPlaceAlignPanel::_createComponents();
}

void PlaceAlignPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    grid->addWidget(i_chkNest, 0, 0, 1, 2);
    grid->addWidget(at(LBL_SCAN), 1, 0);
    grid->addWidget(i_spnScan, 1, 1);
    grid->addWidget(at(LBL_FEED), 2, 0);
    grid->addWidget(i_spnFeed, 2, 1);
    grid->setColumnStretch(1, 1);
    // Pages are not rearranged: the button is made but not shown.
    i_btnRearrange->setParent(this);
    // The explicit hide keeps this child invisible when the panel itself is shown.
    i_btnRearrange->hide();
}

void PlaceAlignPanel::_startListener()
{
    AbPlaceAlignPanel::_startListener();
    i_chkNest->startListener();
}

void PlaceAlignPanel::_stopListener()
{
    AbPlaceAlignPanel::_stopListener();
    i_chkNest->stopListener();
}

void PlaceAlignPanel::forceSetTarget(const image_panels::Job& one)
{
    // The widgets keep showing the previous job until forceDisp is called.
    i_strctEditJob = one;
}

void PlaceAlignPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == panelName(CHK_NEST))
        _updateNest();
    else
        AbPlaceAlignPanel::update(source, event);
}

void PlaceAlignPanel::_updateNest()
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const bool nest = i_chkNest->isChecked();
    // An unset flag counts as not nested, so an unchecked box neither writes nor reports anything
    // for it.
    if (edit.getPageNest().value_or(false) == nest)
        return;
    edit.setPageNest(nest);
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeNest();
    // The gap across depends on the flag just stored.
    _setEnabled();
}

void PlaceAlignPanel::_updateMarginScan()
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double gap = i_spnScan->getLength();
    // An unset gap equals no length, so even a gap of 0 is stored and reported the first time.
    if (edit.getPageMarginScan() == gap)
        return;
    edit.setPageMarginScan(gap);
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeAlignMargin();
}

void PlaceAlignPanel::_updateMarginFeed()
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double gap = i_spnFeed->getLength();
    if (edit.getPageMarginFeed() == gap)
        return;
    edit.setPageMarginFeed(gap);
    if (i_mdtrPlace != nullptr)
        i_mdtrPlace->reportChangeAlignMargin();
}

void PlaceAlignPanel::forceDisp()
{
    // Listening stops while the widgets are filled, so that loading a job is not taken for an edit
    // by the operator and written back.
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_chkNest->setChecked(edit.getPageNest().value_or(false));
        i_spnScan->setLength(edit.getPageMarginScan().value_or(0.0));
        i_spnFeed->setLength(edit.getPageMarginFeed().value_or(0.0));
    } else {
        i_chkNest->setChecked(false);
        i_spnScan->setValue(QVariant());
        i_spnFeed->setValue(QVariant());
    }
    _startListener();
    _setEnabled();
}

void PlaceAlignPanel::_setEnabled()
{
    const int mode = i_staImageEdit.i_iEditMode;
    const bool job = i_strctEditJob != nullptr;
    // In normal mode an unnested job has the check box and the feed gap enabled, and a nested one
    // the scan gap too. In duplicate mode the feed gap alone is enabled, nested or not. Without a
    // job everything is off.
    const bool pages = job && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_PAGE_NEST);
    const bool nested = job && i_strctEditJob->getEditParam()->getPageNest().value_or(false);
    i_chkNest->setEnabled(pages);
    i_spnFeed->setEnabled(pages || (job && mode == ImageEditState::EDIT_DUPLICATE));
    i_spnScan->setEnabled(pages && nested);
}

} // namespace rip
