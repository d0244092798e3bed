/*
 * Edits a shared PlaceAlignParam: a policy number and a margin whose width is the scan gap and
 * whose height is the feed gap. forceSetTarget stores the record and forceDisp loads it into the
 * widgets. Changes come in through update, which handles the policy box itself and leaves other
 * sources to the base class. The handlers do nothing without a record and skip values that are
 * already stored.
 */
#include "rip/editor/image/panel/PlaceAlignParamPanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/PlaceAlignParam.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

PlaceAlignParamPanel::PlaceAlignParamPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name)
    : AbPlaceAlignPanel(mediator, state, name)
{
}

void PlaceAlignParamPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(panelName(LBL_POLICY)));
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    // The row index is stored as the policy number, so the order of these texts matters: row 0 is
    // nested, row 1 sequential. Reordering them would change the meaning of stored records.
    i_cmbPolicy = ComboBoxFactory::getInstance().create(
        panelName(CMB_POLICY), this, POLICY_ROWS,
        {literal.getString(panelName(POLICY_NEST)), literal.getString(panelName(POLICY_SEQUENTIAL))}, -1);
    i_mprCmp.addComponent(i_cmbPolicy);
    AbPlaceAlignPanel::_createComponents();
}

void PlaceAlignParamPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    grid->addWidget(at(LBL_POLICY), 0, 0);
    grid->addWidget(i_cmbPolicy, 0, 1);
    grid->addWidget(at(LBL_SCAN), 1, 0);
    grid->addWidget(i_spnScan, 1, 1);
    grid->addWidget(at(LBL_FEED), 2, 0);
    grid->addWidget(i_spnFeed, 2, 1);
    grid->addWidget(i_btnRearrange, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
}

void PlaceAlignParamPanel::_startListener()
{
    AbPlaceAlignPanel::_startListener();
    // The combo box belongs to this class, so both listener overrides have to add it to what the
    // base starts and stops.
    i_cmbPolicy->startListener();
}

void PlaceAlignParamPanel::_stopListener()
{
    AbPlaceAlignPanel::_stopListener();
    i_cmbPolicy->stopListener();
}

void PlaceAlignParamPanel::forceSetTarget(const std::shared_ptr<PlaceAlignParam>& param)
{
    i_prmAlign = param;
}

void PlaceAlignParamPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == panelName(CMB_POLICY))
        _updateAlignPolicy();
    else
        AbPlaceAlignPanel::update(source, event);
}

void PlaceAlignParamPanel::_updateAlignPolicy()
{
    if (!i_prmAlign)
        return;
    const int policy = i_cmbPolicy->currentIndex();
    // An index of -1 means that no row is selected, and the record then keeps its policy.
    if (policy >= 0 && policy != i_prmAlign->getAlignPolicy())
        i_prmAlign->setAlignPolicy(policy);
}

void PlaceAlignParamPanel::_updateMarginScan()
{
    if (!i_prmAlign)
        return;
    // The margin is changed in a local copy and written back whole, so the feed gap is preserved
    // and nothing takes effect before setMargin.
    cmn::DimDouble margin = i_prmAlign->getMargin();
    const double gap = i_spnScan->getLength();
    if (margin.getWidth() == gap)
        return;
    margin.setWidth(gap);
    i_prmAlign->setMargin(margin);
}

void PlaceAlignParamPanel::_updateMarginFeed()
{
    if (!i_prmAlign)
        return;
    // As for the scan gap, but the height changes and the width is carried over.
    cmn::DimDouble margin = i_prmAlign->getMargin();
    const double gap = i_spnFeed->getLength();
    if (margin.getHeight() == gap)
        return;
    margin.setHeight(gap);
    i_prmAlign->setMargin(margin);
}

void PlaceAlignParamPanel::forceDisp()
{
    _stopListener();
    if (i_prmAlign) {
        const int policy = i_prmAlign->getAlignPolicy();
        // A policy without a row shows as no selection: with two rows, 1 selects the second, while
        // 2 gives -1. The record itself is not altered.
        i_cmbPolicy->setCurrentIndex(policy >= 0 && policy < i_cmbPolicy->count() ? policy : -1);
        i_spnScan->setLength(i_prmAlign->getMargin().getWidth());
        i_spnFeed->setLength(i_prmAlign->getMargin().getHeight());
    } else {
        i_cmbPolicy->setCurrentIndex(-1);
        i_spnScan->setValue(QVariant());
        i_spnFeed->setValue(QVariant());
    }
    // Listening resumes once all three values are in place; before that, a half-loaded panel could
    // be written back to the record.
    _startListener();
    const int mode = i_staImageEdit.i_iEditMode;
    // The mode is read at each call, so a change of mode shows here after the next forceDisp.
    const bool on = i_prmAlign && mode != ImageEditState::EDIT_DUPLICATE && mode != ImageEditState::EDIT_PANEL;
    i_cmbPolicy->setEnabled(on);
    i_spnScan->setEnabled(on);
    i_spnFeed->setEnabled(on);
    i_btnRearrange->setEnabled(on);
}

} // namespace rip
