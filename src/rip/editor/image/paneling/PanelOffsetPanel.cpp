/*
 * Shows a numerator and a denominator in two spinners and writes what the user enters into the
 * current job's XmlEdit. A change arrives in update, which picks a handler by the source's object
 * name; the handler corrects the value, stores it if it differs and tells the mediator. In the
 * other direction, forceSetTarget picks the job and forceDisp copies its values into the spinners.
 * Code that fills a spinner does so between stopListener and startListener, so that the new value
 * is not taken for user input.
 */
#include "rip/editor/image/paneling/PanelOffsetPanel.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelingRule.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/editor/image/paneling/PanelSupport.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QLabel>

namespace rip {

PanelOffsetPanel::PanelOffsetPanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPanel(mediator)
    , i_staImageEdit(state)
{
}

void PanelOffsetPanel::_createComponents()
{
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    i_spnChild = spinners.create(QString::fromLatin1(SPI_CHILD), this, 0, SPIN_COLUMNS);
    i_spnMother = spinners.create(QString::fromLatin1(SPI_MOTHER), this, 0, SPIN_COLUMNS);
    QLabel* label = LabelFactory::getInstance().create(QString::fromLatin1(LBL_LINE), resourceIcon(ResourceLiteral::IMG_DIV_LINE));
    i_mprCmp.addComponent(i_spnChild);
    i_mprCmp.addComponent(label);
    i_mprCmp.addComponent(i_spnMother);
}

void PanelOffsetPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_spnChild);
    row->addWidget(i_mprCmp.getComponent(QString::fromLatin1(LBL_LINE)));
    row->addWidget(i_spnMother);
    row->addStretch(1);
}

void PanelOffsetPanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

// Uses the denominator spinner directly, so _createComponents must have run before.
void PanelOffsetPanel::forceSetDenominatorLimit(double minimum, double maximum)
{
    i_spnMother->stopListener();
    i_spnMother->setMinimum(minimum);
    i_spnMother->setMaximum(maximum);
    i_spnMother->startListener();
}

void PanelOffsetPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_strctEditJob)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(SPI_CHILD))
        _updateChild();
    else if (name == QLatin1String(SPI_MOTHER))
        _updateMother();
}

void PanelOffsetPanel::_show(NumberSpinnerEx* spinner, int value)
{
    spinner->stopListener();
    spinner->setValue(double(value));
    spinner->startListener();
}

// The numerator is held against the denominator on screen, not the stored one. A corrected number
// goes back to the spinner even when the job needs no change: if 9 is entered, clamped to 3 and 3
// is already stored, the spinner returns to 3 and nothing is reported.
void PanelOffsetPanel::_updateChild()
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int typed = cmn::NumUtil::roundInt(i_spnChild->getNumber().toDouble());
    const int mother = cmn::NumUtil::roundInt(i_spnMother->getNumber().toDouble());
    const int child = PanelingRule::clampNumerator(typed, mother);
    if (child != typed)
        _show(i_spnChild, child);
    // An unset stored value differs from every number, so a first entry is stored even if it
    // equals the default on display.
    if (edit.getPanelOffsetChild() == child)
        return;
    edit.setPanelOffsetChild(child);
    if (i_mdtrPanel != nullptr)
        i_mdtrPanel->reportChangePanelOffset();
}

void PanelOffsetPanel::_updateMother()
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int mother = cmn::NumUtil::roundInt(i_spnMother->getNumber().toDouble());
    if (edit.getPanelOffsetMother() == mother)
        return;
    edit.setPanelOffsetMother(mother);
    // Keeps the numerator below a lowered denominator: with 4 over 5 on screen, entering 3 stores
    // 3 and then 2, giving 2 over 3. The single report below comes after both values are stored.
    if (cmn::NumUtil::roundInt(i_spnChild->getNumber().toDouble()) >= mother) {
        edit.setPanelOffsetChild(mother - 1);
        _show(i_spnChild, mother - 1);
    }
    if (i_mdtrPanel != nullptr)
        i_mdtrPanel->reportChangePanelOffset();
}

// Unset values appear as 1 over 2, but these defaults are not written to the job. With no job both
// spinners get an empty QVariant.
void PanelOffsetPanel::forceDisp()
{
    i_spnChild->stopListener();
    i_spnMother->stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_spnChild->setValue(double(edit.getPanelOffsetChild().value_or(1)));
        i_spnMother->setValue(double(edit.getPanelOffsetMother().value_or(2)));
    } else {
        i_spnChild->setValue(QVariant());
        i_spnMother->setValue(QVariant());
    }
    i_spnChild->startListener();
    i_spnMother->startListener();
    const int type = i_strctEditJob ? i_strctEditJob->getEditParam()->getPanelType().value_or(0) : 0;
    // The job is tested first. Besides a job, editing needs the single-job state, the paneling
    // mode and one of the two patterns; an unset type counts as 0.
    const bool on = i_strctEditJob && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
        && i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL
        && (type == XmlEdit::IDX_PANEL_B || type == XmlEdit::IDX_PANEL_C);
    i_spnChild->setEnabled(on);
    i_spnMother->setEnabled(on);
}

} // namespace rip
