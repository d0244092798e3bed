/*
 * Edits the area that paneling fills, which the user gives either as two lengths or as two repeat
 * counts. The chosen way decides which pair of spinners is enabled. Entries come in through
 * update; a new way or count makes PanelingRule recompute the area, and the length spinners are
 * refreshed if it reports success, while an entered length is stored as it is. The mediator is
 * told after the job has been changed. Separately, the owner can have the job's stored counts or
 * sizes checked through the two forceCheck methods, which leave the controls alone.
 */
#include "rip/editor/image/paneling/PanelSizePanel.h"

#include "cmn/math/NumUtil.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelingRule.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

// The default lengths serve as limits for the repeat counts until forceSetScanLimit and
// forceSetFeedLimit replace them.
PanelSizePanel::PanelSizePanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPanel(mediator)
    , i_staImageEdit(state)
    , i_dMaxScan(PanelingRule::DEFAULT_MAX_SCAN_MM)
    , i_dMaxFeed(PanelingRule::DEFAULT_MAX_FEED_MM)
{
}

void PanelSizePanel::_createComponents()
{
    // The buttons are fetched by the ids 0, 1 and 2, which have to match the order of the names in
    // this list.
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({latin(RDO_DUMMY), latin(RDO_SIZE), latin(RDO_NUM)}, this);
    i_rdoDummy = dynamic_cast<cmn::StoppableRadioButton*>(group->button(0));
    i_rdoSize = dynamic_cast<cmn::StoppableRadioButton*>(group->button(1));
    i_rdoNum = dynamic_cast<cmn::StoppableRadioButton*>(group->button(2));
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_spnScan = lengths.create(latin(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeed = lengths.create(latin(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    NumberSpinnerExFactory& numbers = NumberSpinnerExFactory::getInstance();
    i_spnScanNum = numbers.create(latin(SPI_SCAN_NUM), this, 0, SPIN_COLUMNS);
    i_spnFeedNum = numbers.create(latin(SPI_FEED_NUM), this, 0, SPIN_COLUMNS);
    // A fixed outer range; how many repeats really fit depends on the job and is settled in
    // _updateCount.
    for (NumberSpinnerEx* count : {i_spnScanNum, i_spnFeedNum}) {
        count->setMinimum(0.0);
        count->setMaximum(double(PanelingRule::MAX_COUNT));
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{i_rdoDummy, i_rdoSize, i_rdoNum, i_spnScan, i_spnFeed,
                                                           i_spnScanNum, i_spnFeedNum})
        i_mprCmp.addComponent(widget);
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_SCAN_UNIT)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_FEED_UNIT)));
}

void PanelSizePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_rdoSize, 0, 0, 1, 3);
    grid->addWidget(i_spnScan, 1, 1);
    grid->addWidget(i_spnFeed, 2, 1);
    grid->addWidget(i_rdoNum, 3, 0, 1, 3);
    grid->addWidget(i_spnScanNum, 4, 1);
    grid->addWidget(i_mprCmp.getComponent(latin(LBL_SCAN_UNIT)), 4, 2);
    grid->addWidget(i_spnFeedNum, 5, 1);
    grid->addWidget(i_mprCmp.getComponent(latin(LBL_FEED_UNIT)), 5, 2);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(1, 1);
    // The hidden button lets the group show no way.
    i_rdoDummy->hide();
}

void PanelSizePanel::_stopListener()
{
    for (cmn::StoppableRadioButton* button : {i_rdoDummy, i_rdoSize, i_rdoNum})
        button->stopListener();
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
    i_spnScanNum->stopListener();
    i_spnFeedNum->stopListener();
}

void PanelSizePanel::_startListener()
{
    for (cmn::StoppableRadioButton* button : {i_rdoDummy, i_rdoSize, i_rdoNum})
        button->startListener();
    i_spnScan->startListener();
    i_spnFeed->startListener();
    i_spnScanNum->startListener();
    i_spnFeedNum->startListener();
}

// The controls keep their former content until forceDisp is called.
void PanelSizePanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

// The maximum has two uses: it bounds the length spinner, and it is kept as the length into which
// the repeats must fit when a count is clamped.
void PanelSizePanel::forceSetScanLimit(double minimum, double maximum)
{
    i_dMaxScan = maximum;
    i_spnScan->stopListener();
    i_spnScan->setMinimum(minimum);
    i_spnScan->setMaximum(maximum);
    i_spnScan->startListener();
}

void PanelSizePanel::forceSetFeedLimit(double minimum, double maximum)
{
    i_dMaxFeed = maximum;
    i_spnFeed->stopListener();
    i_spnFeed->setMinimum(minimum);
    i_spnFeed->setMaximum(maximum);
    i_spnFeed->startListener();
}

// Brings both stored counts within the present limits, taking an unset count as 1, so both are set
// afterwards. It neither reports nor refreshes the spinners; forceDisp has to follow for the
// result to be seen.
void PanelSizePanel::forceCheckPanelNm()
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    edit.setPanelScanCounts(
        PanelingRule::clampRepeats(edit.getPanelScanCounts().value_or(1), i_dMaxScan, edit.calcExtendedScanMm()));
    edit.setPanelFeedCounts(
        PanelingRule::clampRepeats(edit.getPanelFeedCounts().value_or(1), i_dMaxFeed, edit.calcExtendedFeedMm()));
    // Comes after both counts are corrected, so that the area is worked out from the final pair.
    PanelingRule::recomputeArea(*i_strctEditJob);
}

// Fills in missing sizes, and does so only when the area is given by size. Each direction is
// handled on its own: a stored 0 by 300 with an extended job size of 210 by 297 becomes 210 by
// 300.
void PanelSizePanel::forceCheckPanelSize()
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (edit.getPanelSizeWay().value_or(0) != XmlEdit::IDX_PANEL_WAY_SIZE)
        return;
    // Written as a negated test so that NaN is replaced too, along with unset, zero and negative
    // sizes.
    if (!(edit.getPanelScanSize().value_or(0.0) > 0.0))
        edit.setPanelScanSize(edit.calcExtendedScanMm());
    if (!(edit.getPanelFeedSize().value_or(0.0) > 0.0))
        edit.setPanelFeedSize(edit.calcExtendedFeedMm());
}

// Events from the hidden button match no branch and are ignored. The job check here covers the
// handlers below, which use the job unchecked.
void PanelSizePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_strctEditJob)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(RDO_SIZE))
        _updateWay(XmlEdit::IDX_PANEL_WAY_SIZE);
    else if (name == QLatin1String(RDO_NUM))
        _updateWay(XmlEdit::IDX_PANEL_WAY_NUM);
    else if (name == QLatin1String(SPI_SCAN_NUM) || name == QLatin1String(SPI_FEED_NUM))
        _updateCount(name == QLatin1String(SPI_SCAN_NUM));
    else if (name == QLatin1String(SPI_SCAN) || name == QLatin1String(SPI_FEED))
        _updateArea(name == QLatin1String(SPI_SCAN));
}

// The way is stored before recomputeArea, which gets just the job and so could not learn of the
// new choice otherwise.
void PanelSizePanel::_updateWay(int way)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (edit.getPanelSizeWay() == way)
        return;
    edit.setPanelSizeWay(way);
    if (PanelingRule::recomputeArea(*i_strctEditJob))
        _dispArea();
    if (i_mdtrPanel != nullptr)
        i_mdtrPanel->reportChangePanelSizeWay();
    // Has to follow the store, because the enabled pair of spinners is chosen from the way held in
    // the job.
    _setEnabled();
}

// Clamps the entry against the limit and the job's extended size in the same direction, then
// stores it and updates the area.
void PanelSizePanel::_updateCount(bool scan)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    NumberSpinnerEx* spinner = scan ? i_spnScanNum : i_spnFeedNum;
    const int typed = cmn::NumUtil::roundInt(spinner->getNumber().toDouble());
    const int count = PanelingRule::clampRepeats(typed, scan ? i_dMaxScan : i_dMaxFeed,
                                                 scan ? edit.calcExtendedScanMm() : edit.calcExtendedFeedMm());
    // The spinner is corrected before the comparison with the stored count. If 12 is entered, 8 is
    // allowed and 8 is stored, the spinner returns to 8 but nothing is recomputed or reported.
    if (count != typed) {
        spinner->stopListener();
        spinner->setValue(double(count));
        spinner->startListener();
    }
    if ((scan ? edit.getPanelScanCounts() : edit.getPanelFeedCounts()) == count)
        return;
    if (scan)
        edit.setPanelScanCounts(count);
    else
        edit.setPanelFeedCounts(count);
    // A new count changes the area, so the lengths on screen are renewed before the mediator is
    // told.
    if (PanelingRule::recomputeArea(*i_strctEditJob))
        _dispArea();
    if (i_mdtrPanel != nullptr)
        i_mdtrPanel->reportChangePanelCounts();
}

// Stores the length without a clamp of its own, since the limits were given to the spinner. The
// repeat counts are not touched.
void PanelSizePanel::_updateArea(bool scan)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double length = (scan ? i_spnScan : i_spnFeed)->getLength();
    if ((scan ? edit.getPanelScanSize() : edit.getPanelFeedSize()) == length)
        return;
    if (scan)
        edit.setPanelScanSize(length);
    else
        edit.setPanelFeedSize(length);
    if (i_mdtrPanel != nullptr)
        i_mdtrPanel->reportChangePanelSize();
}

// Refreshes the two lengths and leaves the count spinners alone, one of which the user may be
// editing. Needs a job, which its callers have.
void PanelSizePanel::_dispArea()
{
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
    i_spnScan->setLength(edit.getPanelScanSize().value_or(0.0));
    i_spnFeed->setLength(edit.getPanelFeedSize().value_or(0.0));
    i_spnScan->startListener();
    i_spnFeed->startListener();
}

// Shows unset counts as 1 and unset lengths as 0 without storing them.
void PanelSizePanel::forceDisp()
{
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        // An unset way becomes -1, and a value that is neither of the two ways selects the hidden
        // button, so no visible choice is marked.
        const int way = edit.getPanelSizeWay().value_or(-1);
        (way == XmlEdit::IDX_PANEL_WAY_SIZE ? i_rdoSize : way == XmlEdit::IDX_PANEL_WAY_NUM ? i_rdoNum : i_rdoDummy)
            ->setChecked(true);
        i_spnScan->setLength(edit.getPanelScanSize().value_or(0.0));
        i_spnFeed->setLength(edit.getPanelFeedSize().value_or(0.0));
        i_spnScanNum->setValue(double(edit.getPanelScanCounts().value_or(1)));
        i_spnFeedNum->setValue(double(edit.getPanelFeedCounts().value_or(1)));
    } else {
        i_rdoDummy->setChecked(true);
        i_spnScan->setValue(QVariant());
        i_spnFeed->setValue(QVariant());
        i_spnScanNum->setValue(QVariant());
        i_spnFeedNum->setValue(QVariant());
    }
    _startListener();
    _setEnabled();
}

// Also called after a change of way, so that the right pair of spinners opens without a full
// forceDisp.
void PanelSizePanel::_setEnabled()
{
    const bool on = i_strctEditJob && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
        && i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL;
    const int way = i_strctEditJob ? i_strctEditJob->getEditParam()->getPanelSizeWay().value_or(-1) : -1;
    i_rdoSize->setEnabled(on);
    i_rdoNum->setEnabled(on);
    // Lengths and counts are not open together: with the size way the count spinners are disabled,
    // though they still show the stored counts, and the other way round.
    i_spnScan->setEnabled(on && way == XmlEdit::IDX_PANEL_WAY_SIZE);
    i_spnFeed->setEnabled(on && way == XmlEdit::IDX_PANEL_WAY_SIZE);
    i_spnScanNum->setEnabled(on && way == XmlEdit::IDX_PANEL_WAY_NUM);
    i_spnFeedNum->setEnabled(on && way == XmlEdit::IDX_PANEL_WAY_NUM);
}

} // namespace rip
