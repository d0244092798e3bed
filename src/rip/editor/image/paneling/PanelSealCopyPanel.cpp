/*
 * Moves the settings of a sheet of seals between one job and the controls. User changes enter
 * through update, which sends them by object name to a handler for counts, gaps or edge distance,
 * or stores the check box directly; after storing, the mediator gets a report that fits the kind
 * of change. Most values live in the job's XmlEdit, but the edge distance is the X part of the
 * offset in its PositionJob. The owner supplies the job and the limits and calls forceDisp to show
 * them, with the listeners paused while the controls are filled.
 */
#include "rip/editor/image/paneling/PanelSealCopyPanel.h"

#include "cmn/math/NumUtil.h"
#include "cmn/math/PtDouble.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfVlPanelMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelingRule.h"
#include "rip/editor/image/paneling/PanelSupport.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Until forceSetCopyLimit is called, counts are checked against the default lengths of
// PanelingRule.
PanelSealCopyPanel::PanelSealCopyPanel(IfVlPanelMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrVlPanel(mediator)
    , i_staImageEdit(state)
    , i_dMaxCountsScan(PanelingRule::DEFAULT_MAX_SCAN_MM)
    , i_dMaxCountsFeed(PanelingRule::DEFAULT_MAX_FEED_MM)
{
}

void PanelSealCopyPanel::_createComponents()
{
    NumberSpinnerExFactory& numbers = NumberSpinnerExFactory::getInstance();
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    LabelFactory& labels = LabelFactory::getInstance();
    i_spnCount = numbers.create(latin(SPI_COUNT), this, 0, SPIN_COLUMNS);
    i_spnRow = numbers.create(latin(SPI_ROW), this, 0, SPIN_COLUMNS);
    // This is the wide, fixed range. The tighter bound depends on the job's size and on the media
    // limits, so _updateCount works it out at each entry.
    for (NumberSpinnerEx* count : {i_spnCount, i_spnRow}) {
        count->setMinimum(1.0);
        count->setMaximum(double(PanelingRule::MAX_COUNT));
    }
    i_spnScanGap = lengths.create(latin(SPI_SCAN_GAP), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeedGap = lengths.create(latin(SPI_FEED_GAP), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnEdge = lengths.create(latin(SPI_EDGE), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_chkLine = CheckBoxFactory::getInstance().create(latin(CHK_LINE), this);
    for (QWidget* widget : std::initializer_list<QWidget*>{i_spnCount, i_spnRow, i_spnScanGap, i_spnFeedGap, i_spnEdge, i_chkLine})
        i_mprCmp.addComponent(widget);
    for (const char* label : {LBL_COUNT_UNIT, LBL_ROW_UNIT, LBL_COUNT, LBL_ROW, LBL_SCAN_GAP, LBL_FEED_GAP, LBL_EDGE})
        i_mprCmp.addComponent(labels.create(latin(label)));
}

void PanelSealCopyPanel::_layoutComponents()
{
    // The labels have no fields of their own and are looked up by name, which works once
    // _createComponents has put them in the map.
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(latin(name)); };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(at(LBL_COUNT), 0, 0);
    grid->addWidget(i_spnCount, 0, 1);
    grid->addWidget(at(LBL_COUNT_UNIT), 0, 2);
    grid->addWidget(at(LBL_ROW), 1, 0);
    grid->addWidget(i_spnRow, 1, 1);
    grid->addWidget(at(LBL_ROW_UNIT), 1, 2);
    grid->addWidget(at(LBL_SCAN_GAP), 2, 0);
    grid->addWidget(i_spnScanGap, 2, 1, 1, 2);
    grid->addWidget(at(LBL_FEED_GAP), 3, 0);
    grid->addWidget(i_spnFeedGap, 3, 1, 1, 2);
    grid->addWidget(at(LBL_EDGE), 4, 0);
    grid->addWidget(i_spnEdge, 4, 1, 1, 2);
    grid->addWidget(i_chkLine, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

void PanelSealCopyPanel::_stopListener()
{
    i_spnCount->stopListener();
    i_spnRow->stopListener();
    for (AbLengthSpinnerExPanel* spinner : {i_spnScanGap, i_spnFeedGap, i_spnEdge})
        spinner->stopListener();
    i_chkLine->stopListener();
}

void PanelSealCopyPanel::_startListener()
{
    i_spnCount->startListener();
    i_spnRow->startListener();
    for (AbLengthSpinnerExPanel* spinner : {i_spnScanGap, i_spnFeedGap, i_spnEdge})
        spinner->startListener();
    i_chkLine->startListener();
}

// Changes the target alone; the controls go on showing the former values until forceDisp is
// called.
void PanelSealCopyPanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

// The minimum is a number of seals, while the two maxima are lengths. They are kept here for
// _updateCount, which turns them into a number with the job's size, so the spinners get a new
// minimum but no new maximum.
void PanelSealCopyPanel::forceSetCopyLimit(double minimum, double maximumScan, double maximumFeed)
{
    i_dMaxCountsScan = maximumScan;
    i_dMaxCountsFeed = maximumFeed;
    for (NumberSpinnerEx* count : {i_spnCount, i_spnRow}) {
        count->stopListener();
        count->setMinimum(minimum);
        count->startListener();
    }
}

void PanelSealCopyPanel::forceSetScanMarginLimit(double minimum, double maximum)
{
    setLengthLimit(i_spnScanGap, minimum, maximum);
}

void PanelSealCopyPanel::forceSetFeedMarginLimit(double minimum, double maximum)
{
    setLengthLimit(i_spnFeedGap, minimum, maximum);
}

// Bounds the distance that _updateRollerMargin stores as the job's X offset.
void PanelSealCopyPanel::forceSetRollerMarginLimit(double minimum, double maximum)
{
    setLengthLimit(i_spnEdge, minimum, maximum);
}

// Events without a source or a job are dropped here, which is why the count and gap handlers use
// the job unchecked.
void PanelSealCopyPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_strctEditJob)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(SPI_COUNT) || name == QLatin1String(SPI_ROW)) {
        // One handler serves both count spinners; the flag is true for the seals per row and false
        // for the total.
        _updateCount(name == QLatin1String(SPI_ROW));
    } else if (name == QLatin1String(SPI_SCAN_GAP) || name == QLatin1String(SPI_FEED_GAP)) {
        _updateGap(name == QLatin1String(SPI_SCAN_GAP));
    } else if (name == QLatin1String(SPI_EDGE)) {
        _updateRollerMargin();
    } else if (name == QLatin1String(CHK_LINE)) {
        // Stored and reported at each event, without a comparison with the old state.
        i_strctEditJob->getEditParam()->setSealReferenceLine(i_chkLine->isChecked());
        if (i_mdtrVlPanel != nullptr)
            i_mdtrVlPanel->reportChangePanelSealCopyReferenceLine();
    }
}

// Lowers the entry to what fits, shows the lowered number, then stores and reports it if the job
// holds another one.
void PanelSealCopyPanel::_updateCount(bool perRow)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    NumberSpinnerEx* spinner = perRow ? i_spnRow : i_spnCount;
    int count = cmn::NumUtil::roundInt(spinner->getNumber().toDouble());
    const double width = edit.calcExtendedScanMm();
    // A row is limited across the media alone, whereas the total depends on both directions. The
    // job's extended sizes are used, not its plain page size.
    const int most = perRow ? PanelingRule::fitCount(i_dMaxCountsScan, width)
                            : PanelingRule::maxSeals(i_dMaxCountsScan, i_dMaxCountsFeed, width, edit.calcExtendedFeedMm());
    // Only the upper end is corrected here; the lower end is left to the spinner's minimum. If 12
    // is entered where 8 fit and 8 is already stored, the spinner returns to 8 and the method ends
    // without a report.
    if (count > most) {
        count = most;
        spinner->stopListener();
        spinner->setValue(double(count));
        spinner->startListener();
    }
    if ((perRow ? edit.getSealScanCounts() : edit.getSealCounts()) == count)
        return;
    if (perRow)
        edit.setSealScanCounts(count);
    else
        edit.setSealCounts(count);
    if (i_mdtrVlPanel != nullptr)
        i_mdtrVlPanel->reportChangePanelSealCopyCounts();
}

// The comparison is exact, so even a tiny difference in length counts as a change. An unset margin
// differs from every length, so entering 0 stores 0.
void PanelSealCopyPanel::_updateGap(bool scan)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double gap = (scan ? i_spnScanGap : i_spnFeedGap)->getLength();
    if ((scan ? edit.getSealMarginScan() : edit.getSealMarginFeed()) == gap)
        return;
    if (scan)
        edit.setSealMarginScan(gap);
    else
        edit.setSealMarginFeed(gap);
    if (i_mdtrVlPanel != nullptr)
        i_mdtrVlPanel->reportChangePanelSealCopyMargin();
}

// Can be called from outside the class and not just through update, so it checks for a job itself.
void PanelSealCopyPanel::_updateRollerMargin()
{
    if (!i_strctEditJob)
        return;
    PositionJob& position = i_strctEditJob->getPositionJob();
    // The present offset is the starting point so that its Y part survives: with (5, 12) stored,
    // entering 8 gives (8, 12). An unset offset reads as (0, 0), so entering 0 then changes
    // nothing and leaves it unset.
    cmn::PtDouble offset = position.getOffset().value_or(cmn::PtDouble(0.0, 0.0));
    const double distance = i_spnEdge->getLength();
    if (offset.getX() == distance)
        return;
    offset.setX(distance);
    position.setOffset(offset);
    if (i_mdtrVlPanel != nullptr)
        i_mdtrVlPanel->reportChangePanelSealCopyRollerMargin();
}

// Fills the controls from the job, showing 1 for unset counts, 0 for unset lengths and no check
// mark for an unset line; none of these defaults is stored. With no job the spinners get an empty
// QVariant.
void PanelSealCopyPanel::forceDisp()
{
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_spnCount->setValue(double(edit.getSealCounts().value_or(1)));
        i_spnRow->setValue(double(edit.getSealScanCounts().value_or(1)));
        i_spnScanGap->setLength(edit.getSealMarginScan().value_or(0.0));
        i_spnFeedGap->setLength(edit.getSealMarginFeed().value_or(0.0));
        i_spnEdge->setLength(i_strctEditJob->getPositionJob().getOffset().value_or(cmn::PtDouble(0.0, 0.0)).getX());
        i_chkLine->setChecked(edit.getSealReferenceLine().value_or(false));
    } else {
        i_spnCount->setValue(QVariant());
        i_spnRow->setValue(QVariant());
        for (AbLengthSpinnerExPanel* spinner : {i_spnScanGap, i_spnFeedGap, i_spnEdge})
            spinner->setValue(QVariant());
        i_chkLine->setChecked(false);
    }
    _startListener();
    // Evaluated at each display, so a change of job state or edit mode shows in the controls after
    // the next forceDisp.
    const bool on = i_strctEditJob && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
        && i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL;
    for (QWidget* widget : std::initializer_list<QWidget*>{i_spnCount, i_spnRow, i_spnScanGap, i_spnFeedGap, i_spnEdge, i_chkLine})
        widget->setEnabled(on);
}

} // namespace rip
