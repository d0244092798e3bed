/*
 * Shows the scale of the first selected job and turns input in its check boxes and spinners into
 * calls of BasicScaleRule, which changes the jobs. Target and limits are set from outside and must
 * belong to the same selection, since the rule matches limits to jobs by position. Input runs
 * through update to a handler, which calls the rule, passes scale changes to the mediator and
 * shows the result again. While values are shown, the listeners are stopped.
 */
#include "rip/editor/image/panel/BasicScalePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/panel/BasicScaleRule.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

BasicScalePanel::BasicScalePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicScalePanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    CheckBoxFactory& checks = CheckBoxFactory::getInstance();
    NumberSpinnerExFactory& numbers = NumberSpinnerExFactory::getInstance();
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_chkValid = checks.create(panelName(CHK_VALID), this);
    i_mprCmp.addComponent(i_chkValid);
    // The labels are kept only in the component map; _layoutComponents fetches them from there by
    // name.
    for (const char* label : {LBL_SCAN, LBL_SCAN_RATIO_UNIT, LBL_FEED, LBL_FEED_RATIO_UNIT})
        i_mprCmp.addComponent(labels.create(panelName(label)));
    i_spnScanRatio = numbers.create(panelName(SPI_SCAN_RATIO), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnScan = lengths.create(panelName(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeedRatio = numbers.create(panelName(SPI_FEED_RATIO), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeed = lengths.create(panelName(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    for (QWidget* spinner : {static_cast<QWidget*>(i_spnScanRatio), static_cast<QWidget*>(i_spnScan),
                             static_cast<QWidget*>(i_spnFeedRatio), static_cast<QWidget*>(i_spnFeed)})
        i_mprCmp.addComponent(spinner);
    i_chkFixRatio = checks.create(panelName(CHK_FIX_RATIO), this);
    i_mprCmp.addComponent(i_chkFixRatio);
}

void BasicScalePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    grid->addWidget(i_chkValid, 0, 0, 1, 4);
    grid->addWidget(at(LBL_SCAN), 1, 0);
    grid->addWidget(i_spnScanRatio, 1, 1);
    grid->addWidget(at(LBL_SCAN_RATIO_UNIT), 1, 2);
    grid->addWidget(i_spnScan, 1, 3);
    grid->addWidget(at(LBL_FEED), 2, 0);
    grid->addWidget(i_spnFeedRatio, 2, 1);
    grid->addWidget(at(LBL_FEED_RATIO_UNIT), 2, 2);
    grid->addWidget(i_spnFeed, 2, 3);
    grid->addWidget(i_chkFixRatio, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// Paired with _startListener around a display update. All six inputs stop together, as setting one
// value must not be taken as typed input while the others still show the previous job.
void BasicScalePanel::_stopListener()
{
    i_chkValid->stopListener();
    i_spnScanRatio->stopListener();
    i_spnScan->stopListener();
    i_spnFeedRatio->stopListener();
    i_spnFeed->stopListener();
    i_chkFixRatio->stopListener();
}

void BasicScalePanel::_startListener()
{
    i_chkValid->startListener();
    i_spnScanRatio->startListener();
    i_spnScan->startListener();
    i_spnFeedRatio->startListener();
    i_spnFeed->startListener();
    i_chkFixRatio->startListener();
}

void BasicScalePanel::forceSetTarget(const image_panels::Jobs& selected)
{
    // Copies the list of pointers, so edits reach the same jobs their owner holds. Nothing is
    // shown until forceDisp.
    i_strctEditJob_l = selected;
}

// Gives a spinner the bounds of the lead job, the first entry of each list; an empty list leaves
// the bound the spinner had. The two spinner classes are told apart by cast, and a null pointer
// matches neither, so limits set before _createComponents are stored by the caller but do not
// reach a spinner.
void BasicScalePanel::_setLimit(QWidget* spinner, const image_panels::Limits& minimum,
                                const image_panels::Limits& maximum)
{
    if (auto* number = dynamic_cast<NumberSpinnerEx*>(spinner)) {
        number->stopListener();
        if (!minimum.isEmpty())
            number->setMinimum(minimum.first());
        if (!maximum.isEmpty())
            number->setMaximum(maximum.first());
        number->startListener();
    } else if (auto* length = dynamic_cast<AbLengthSpinnerExPanel*>(spinner)) {
        length->stopListener();
        if (!minimum.isEmpty())
            length->setMinimum(minimum.first());
        if (!maximum.isEmpty())
            length->setMaximum(maximum.first());
        length->startListener();
    }
}

void BasicScalePanel::forceSetScanLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum)
{
    // The whole lists are kept as well, because the rule needs the limits of the other jobs too.
    i_lmtScale.i_mmScanMin_a = minimum;
    i_lmtScale.i_mmScanMax_a = maximum;
    _setLimit(i_spnScan, minimum, maximum);
}

void BasicScalePanel::forceSetFeedLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum)
{
    i_lmtScale.i_mmFeedMin_a = minimum;
    i_lmtScale.i_mmFeedMax_a = maximum;
    _setLimit(i_spnFeed, minimum, maximum);
}

void BasicScalePanel::forceSetScanRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum)
{
    i_lmtScale.i_mmScanRatioMin_a = minimum;
    i_lmtScale.i_mmScanRatioMax_a = maximum;
    _setLimit(i_spnScanRatio, minimum, maximum);
}

void BasicScalePanel::forceSetFeedRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum)
{
    i_lmtScale.i_mmFeedRatioMin_a = minimum;
    i_lmtScale.i_mmFeedRatioMax_a = maximum;
    _setLimit(i_spnFeedRatio, minimum, maximum);
}

// Brings the jobs within the limits stored last, so it belongs after the limit setters. It neither
// reports nor redisplays; forceDisp has to follow to show the corrected values.
void BasicScalePanel::forceCrctScale()
{
    BasicScaleRule::correct(i_strctEditJob_l, i_lmtScale);
}

// Finds the handler by the object name of the sender; a name that is none of these is ignored.
void BasicScalePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == panelName(CHK_VALID))
        _updateScaling();
    else if (name == panelName(SPI_SCAN_RATIO))
        _updatePercent(true);
    else if (name == panelName(SPI_FEED_RATIO))
        _updatePercent(false);
    else if (name == panelName(SPI_SCAN))
        _updateSize(true);
    else if (name == panelName(SPI_FEED))
        _updateSize(false);
    else if (name == panelName(CHK_FIX_RATIO))
        _updateFixedRatio();
}

void BasicScalePanel::_updatePercent(bool scan)
{
    // The spinner's own number of decimals goes along, so the rule can compare the old and the new
    // value as they are displayed.
    NumberSpinnerEx* spinner = scan ? i_spnScanRatio : i_spnFeedRatio;
    if (!BasicScaleRule::typePercent(i_strctEditJob_l, i_lmtScale, scan, spinner->getNumber().toDouble(),
                                     spinner->getDecimal()))
        return;
    if (i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeScale();
    // Shown again even for accepted input: limits may have cut it, and with a fixed ratio the
    // other direction changes as well.
    _disp();
}

void BasicScalePanel::_updateSize(bool scan)
{
    AbLengthSpinnerExPanel* spinner = scan ? i_spnScan : i_spnFeed;
    if (i_strctEditJob_l.isEmpty() || !i_strctEditJob_l.first())
        return;
    const XmlEdit& lead = *i_strctEditJob_l.first()->getEditParam();
    // This is the trimmed size, the same quantity the size spinner shows, not the full size stored
    // in the scale.
    const double before = scan ? lead.calcTrimedScanMm() : lead.calcTrimedFeedMm();
    // Input equal to the old size at the spinner's decimals is refused too: at two decimals,
    // 148.50 typed over 148.504 changes no job.
    if (!BasicScaleRule::typeSize(i_strctEditJob_l, i_lmtScale, scan, spinner->getLength(), spinner->getDecimal())) {
        // A size that could not be taken shows the job's own again.
        if (before != spinner->getLength())
            _disp();
        return;
    }
    if (i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeScale();
    _disp();
}

void BasicScalePanel::_updateFixedRatio()
{
    const BasicScaleRule::Outcome outcome =
        BasicScaleRule::setFixedRatio(i_strctEditJob_l, i_lmtScale, i_chkFixRatio->isChecked());
    // Flag and scale are reported apart, since jobs whose two percentages are already equal change
    // only the flag.
    if (outcome.flagChanged && i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeFixedRatio();
    if (outcome.scaleChanged) {
        if (i_mdtrBasic != nullptr)
            i_mdtrBasic->reportChangeScale();
        _disp();
    }
}

void BasicScalePanel::_updateScaling()
{
    const BasicScaleRule::Outcome outcome = BasicScaleRule::setScaling(i_strctEditJob_l, i_chkValid->isChecked());
    if (!outcome.flagChanged)
        return;
    if (outcome.scaleChanged) {
        if (i_mdtrBasic != nullptr) {
            i_mdtrBasic->reportChangeScale();
            i_mdtrBasic->reportChangeScaleValid();
        }
        _disp();
    }
    // Needed even if the scale stayed the same: the spinners and the fixed ratio box follow the
    // scaling flag of the lead job.
    _setEnabled();
}

void BasicScalePanel::_disp()
{
    _stopListener();
    if (!i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first()) {
        const XmlEdit& lead = *i_strctEditJob_l.first()->getEditParam();
        // A job without a ratio counts as 100 percent in both directions.
        const cmn::DimDouble ratio = lead.getScaleRatio() ? *lead.getScaleRatio() : cmn::DimDouble(100.0, 100.0);
        i_chkValid->setChecked(lead.getScaling().value_or(false));
        i_chkFixRatio->setChecked(lead.getScaleFixedRatio().value_or(false));
        i_spnScanRatio->setValue(ratio.getWidth());
        i_spnFeedRatio->setValue(ratio.getHeight());
        i_spnScan->setLength(lead.calcTrimedScanMm());
        i_spnFeed->setLength(lead.calcTrimedFeedMm());
    } else {
        i_chkValid->setChecked(false);
        i_chkFixRatio->setChecked(false);
        // An empty QVariant is used instead of 0, which would read as a real percent or size.
        i_spnScanRatio->setValue(QVariant());
        i_spnFeedRatio->setValue(QVariant());
        i_spnScan->setValue(QVariant());
        i_spnFeed->setValue(QVariant());
    }
    _startListener();
}

// _disp alone leaves the enabled state as it is; after a new target both steps are needed.
void BasicScalePanel::forceDisp()
{
    _disp();
    _setEnabled();
}

void BasicScalePanel::_setEnabled()
{
    const bool jobs = !i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first();
    const bool scaling = jobs && i_strctEditJob_l.first()->getEditParam()->getScaling().value_or(false);
    i_chkValid->setEnabled(jobs);
    i_spnScanRatio->setEnabled(scaling);
    i_spnScan->setEnabled(scaling);
    i_spnFeedRatio->setEnabled(scaling);
    i_spnFeed->setEnabled(scaling);
    i_chkFixRatio->setEnabled(scaling);
}

} // namespace rip
