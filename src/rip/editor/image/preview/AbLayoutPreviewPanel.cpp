/*
 * Shows the jobs of a layout in a preview with two rulers and, in MODE_WORK, lets the user select
 * jobs and move them by mouse or arrow key. init() builds the widgets and listeners,
 * forceSetTarget() takes the jobs and builds their painters, and _disp() hands painters and rulers
 * to the preview panel. A press runs changeSelected(), pointer moves run _changeOffset(), and
 * changeEnd() closes the drag; the three share i_ptMouse, i_bDrag and i_selectedJob_l. Moves are
 * limited first, then written into each selected job's offset in mm, and last reported to the
 * mediator. Jobs are matched with their painters and their selection state by sub directory.
 */
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfLayoutMediator.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/LayPrevAdapters.h"
#include "rip/editor/viewer/AbPainterScale.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/LengthUnit.h"
#include "rip/viewer/StrategicViewer.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Limits in mm on either side of zero, to which rangeOf() cuts the first of its two rectangles.
constexpr double SCAN_CLIP_MM = 5000.0;
constexpr double FEED_CLIP_MM = 50000.0;

} // namespace

// The mediator is kept only in MODE_WORK and is null otherwise, which is why each report checks
// it. No widget exists yet at this point; init() has to run before a target is set, because
// forceSetTarget() uses i_pnlPreview without a check.
AbLayoutPreviewPanel::AbLayoutPreviewPanel(const QString& name, int mode, IfLayoutMediator* mediator)
    : AbMappablePanel(name)
    , i_iMode(mode)
    , i_mdtrLayout(mode == MODE_WORK ? mediator : nullptr)
{
}

AbLayoutPreviewPanel::~AbLayoutPreviewPanel()
{
    // The viewers hold raw pointers to the painters.
    if (i_pnlPreview != nullptr) {
        i_pnlPreview->forceClearViewerPainter();
        i_pnlPreview->forceClearScaleHPainter();
        i_pnlPreview->forceClearScaleVPainter();
    }
}

void AbLayoutPreviewPanel::init()
{
    _initialize();
}

// The labels pair by index with movementSteps(), so both lists need the same length and order for
// each unit.
QStringList AbLayoutPreviewPanel::movementLabels(int unit)
{
    if (unit == LengthUnit::INCH)
        return {L("0.25"), L("0.5"), L("1"), L("10"), L("100")};
    return {L("0.01"), L("0.1"), L("1"), L("10"), L("100")};
}

// The steps are in mm whatever the unit shown: the inch label 0.25 stands for 0.25 * 25.4 = 6.35.
QList<double> AbLayoutPreviewPanel::movementSteps(int unit)
{
    if (unit == LengthUnit::INCH)
        return {6.35, 12.7, 25.4, 254.0, 2540.0};
    return {0.01, 0.1, 1.0, 10.0, 100.0};
}

void AbLayoutPreviewPanel::_initialize()
{
    i_oPmn = nullptr;
    i_mprJobPainter.clear();
    // With position and size empty, forceSetTarget() asks the viewer to adjust its size, until
    // reportViewportSize() has filled both.
    i_ptViewPosition.reset();
    i_dmViewSize.reset();
    // The labels must be ready before build(), since _createComponents() passes them to the combo
    // box.
    if (i_iMode == MODE_WORK) {
        const int unit = LengthUnit::current();
        i_stKeyMov_a = movementLabels(unit);
        i_mmKeyMov_a = movementSteps(unit);
    }
    build();
    i_pnlPreview->forceSetFocusable(i_iMode == MODE_WORK);
    _createScalePainter();
    _createPainter();
    i_mprImageEditJob = std::make_shared<ImageEditJobMapper>();
    if (i_iMode == MODE_WORK) {
        i_lsnrFocus = std::make_shared<LayPrevFocusAdapter>(this);
        i_lsnrKey = std::make_shared<LayPrevKeyAdapter>(this);
        i_lsnrMouse = std::make_shared<LayPrevMouseAdapter>(this);
        // The motion and wheel listeners are created here but not attached. changeSelected()
        // attaches them when a drag may begin, and changeEnd() takes them off again.
        i_lsnrMouseMotion = std::make_shared<LayPrevMouseMotionListener>(this);
        i_lsnrMouseWheel = std::make_shared<LayPrevMouseWheelListener>(this);
        i_selectedJob_l.clear();
        i_pnlPreview->forceRemoveViewerSpnPanelListener(i_lsnrFocus);
        i_pnlPreview->forceSetViewerSpnPanelListener(i_lsnrFocus);
        i_pnlPreview->forceRemoveViewerSpnPanelListener(i_lsnrKey);
        i_pnlPreview->forceSetViewerSpnPanelListener(i_lsnrKey);
        i_pnlPreview->forceClearViewerListener();
        i_pnlPreview->forceSetViewerListener(i_lsnrMouse);
    }
}

void AbLayoutPreviewPanel::_createComponents()
{
    if (i_iMode == MODE_WORK) {
        i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_MOVEMENT)));
        i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_MOVEMENT), this, 5, i_stKeyMov_a, 2));
        i_mprCmp.addComponent(LengthUnitLabelFactory::getInstance().create(L(LBL_MOVEMENT_UNIT)));
    }
    i_pnlPreview = _createPreviewPanel();
    i_mprCmp.addComponent(i_pnlPreview);
}

void AbLayoutPreviewPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    if (i_iMode == MODE_WORK) {
        auto* row = new QWidget(this);
        auto* rowGrid = new QGridLayout(row);
        rowGrid->setContentsMargins(0, 0, 0, 0);
        rowGrid->setHorizontalSpacing(1);
        rowGrid->addWidget(i_mprCmp.getComponent(L(LBL_MOVEMENT)), 0, 0);
        rowGrid->addWidget(i_mprCmp.getComponent(L(CMB_MOVEMENT)), 0, 1);
        rowGrid->addWidget(i_mprCmp.getComponent(L(LBL_MOVEMENT_UNIT)), 0, 2);
        grid->addWidget(row, 0, 0, Qt::AlignRight);
    }
    grid->addWidget(i_pnlPreview, 1, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

// The step in mm for one key press. It is 0.0 in MODE_REFER, which has no combo box, and when no
// entry is chosen (index -1); a step of 0.0 makes _keyPressed() change nothing.
double AbLayoutPreviewPanel::_getKeyMovValue() const
{
    if (i_iMode == MODE_REFER)
        return 0.0;
    const auto* box = dynamic_cast<const cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_MOVEMENT)));
    const int index = box != nullptr ? box->currentIndex() : -1;
    return index >= 0 && index < i_mmKeyMov_a.size() ? i_mmKeyMov_a.at(index) : 0.0;
}

// To be called after init(), which resets the menu to null.
void AbLayoutPreviewPanel::forceSetPopupMenu(QMenu* menu)
{
    i_oPmn = menu;
}

// Bounds in mm for a job's scan offset as a whole, not for a single move; _getScanDistance()
// shortens a move so that the offset stays within them.
void AbLayoutPreviewPanel::forceSetMoveScanLimit(double minimum, double maximum)
{
    i_dMoveScanMin = minimum;
    i_dMoveScanMax = maximum;
}

void AbLayoutPreviewPanel::forceSetMoveFeedLimit(double minimum, double maximum)
{
    i_dMoveFeedMin = minimum;
    i_dMoveFeedMax = maximum;
}

void AbLayoutPreviewPanel::forceSetScaleScanLimit(double minimum, double maximum)
{
    i_dScaleScanMin = minimum;
    i_dScaleScanMax = maximum;
}

void AbLayoutPreviewPanel::forceSetScaleFeedLimit(double minimum, double maximum)
{
    i_dScaleFeedMin = minimum;
    i_dScaleFeedMax = maximum;
}

// Leaves the selection mapper as it is, so a job whose sub directory is marked there gets its
// selection painter enabled again.
void AbLayoutPreviewPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                          const std::shared_ptr<XmlPrint>& print, const Jobs& jobs)
{
    i_prmArea = area;
    i_prmLayout = layout;
    i_prmPrint = print;
    i_strctEditJob_l = jobs;
    _createJobPainter();
    if (!i_ptViewPosition || !i_dmViewSize)
        i_pnlPreview->forceViewerSizeAdjust();
}

// The mapper is shared with the caller, so later clicks change the caller's selection too; null
// starts with an empty one. It has to be set before the two create calls below, because both read
// it.
void AbLayoutPreviewPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                          const std::shared_ptr<XmlPrint>& print, const Jobs& jobs,
                                          const std::shared_ptr<ImageEditJobMapper>& selection)
{
    i_mprImageEditJob = selection ? selection : std::make_shared<ImageEditJobMapper>();
    i_prmArea = area;
    i_prmLayout = layout;
    i_prmPrint = print;
    i_strctEditJob_l = jobs;
    _createSelectedJobList();
    _createJobPainter();
    if (!i_ptViewPosition || !i_dmViewSize)
        i_pnlPreview->forceViewerSizeAdjust();
}

void AbLayoutPreviewPanel::reportFocusGet()
{
    i_pnlPreview->forceSetFocusDisp(true);
    i_pnlPreview->QWidget::update();
}

void AbLayoutPreviewPanel::reportFocusLost()
{
    i_pnlPreview->forceSetFocusDisp(false);
    i_pnlPreview->QWidget::update();
}

// Position and size are set together, and the rulers are set up again because their draw areas
// depend on both.
void AbLayoutPreviewPanel::reportViewportSize(const QPoint& position, const QSize& size)
{
    i_ptViewPosition = position;
    i_dmViewSize = size;
    _setupScalePainter();
}

QList<AbStrategicViewerPainter*> AbLayoutPreviewPanel::_createScaleHPainterList()
{
    return {i_painterScaleH.get()};
}

QList<AbStrategicViewerPainter*> AbLayoutPreviewPanel::_createScaleVPainterList()
{
    return {i_painterScaleV.get()};
}

// The range and the painters are set up first, then the old painter lists are replaced, and the
// panel is told to display last, so that it draws from the new state.
void AbLayoutPreviewPanel::_disp()
{
    i_pnlPreview->forceSetViewerDispRange(_getViewerDispRange());
    _setupScalePainter();
    _setupPainter();
    _setupJobPainter();
    i_pnlPreview->forceClearViewerPainter();
    i_pnlPreview->forceClearScaleVPainter();
    i_pnlPreview->forceClearScaleHPainter();
    i_pnlPreview->forceSetViewerPainter(_createViewerPainterList());
    i_pnlPreview->forceSetScaleVPainter(_createScaleVPainterList());
    i_pnlPreview->forceSetScaleHPainter(_createScaleHPainterList());
    i_pnlPreview->forceDisp();
}

// Cuts e to the clip limits, then returns the size of the box around e and m, and as rbMargin how
// far e begins before m. For scan, e from -6000 with width 8000 becomes -5000 with width 7000;
// with m from 0 to 1000 the size is 7000 and the margin 5000. m itself is not cut.
AbLayoutPreviewPanel::Range AbLayoutPreviewPanel::rangeOf(cmn::RectDouble e, const cmn::RectDouble& m)
{
    if (e.getX() < -SCAN_CLIP_MM) {
        // The width is reduced before X is replaced, because the amount cut off is worked out from
        // the old X. The far edge stays where it was.
        e.setWidth(e.getWidth() - (-SCAN_CLIP_MM - e.getX()));
        e.setX(-SCAN_CLIP_MM);
    }
    if (e.getX() + e.getWidth() > SCAN_CLIP_MM)
        e.setWidth(SCAN_CLIP_MM - e.getX());
    if (e.getY() < -FEED_CLIP_MM) {
        e.setHeight(e.getHeight() - (-FEED_CLIP_MM - e.getY()));
        e.setY(-FEED_CLIP_MM);
    }
    if (e.getY() + e.getHeight() > FEED_CLIP_MM)
        e.setHeight(FEED_CLIP_MM - e.getY());
    Range range;
    // One axis: the size runs from the smaller start to the larger end. With e from 100 to 300 and
    // m from 0 to 250, m starts first, so the size is 300 and the margin 0.
    const auto axis = [](double ep, double el, double mp, double ml, double& size, double& margin) {
        if (mp > ep) {
            size = std::max(ep + el, mp + ml) - ep;
            margin = mp - ep;
        } else {
            size = std::max(mp + ml, ep + el) - mp;
            margin = 0.0;
        }
    };
    double w = 0, h = 0, rw = 0, rh = 0;
    axis(e.getX(), e.getWidth(), m.getX(), m.getWidth(), w, rw);
    axis(e.getY(), e.getHeight(), m.getY(), m.getHeight(), h, rh);
    range.size = cmn::DimDouble(w, h);
    range.rbMargin = cmn::DimDouble(rw, rh);
    return range;
}

// Turns an origin in a range into a fraction counted from the far end, for each axis: origin 250
// in an extent of 1000 gives 1 - 0.25 = 0.75. An origin outside the range is clamped to 0 or 1,
// and an extent of zero or less gives 1.0 instead of a division by zero.
cmn::PtDouble AbLayoutPreviewPanel::anchorOf(double originX, double originY, double width, double height)
{
    const auto one = [](double origin, double extent) {
        const double v = extent > 0.0 ? 1.0 - origin / extent : 1.0;
        return std::clamp(v, 0.0, 1.0);
    };
    return {one(originX, width), one(originY, height)};
}

// A null pointer counts as a default rectangle.
cmn::RectDouble AbLayoutPreviewPanel::_rectOf(const std::shared_ptr<cmn::RectDouble>& r)
{
    return r ? *r : cmn::RectDouble();
}

// Does nothing until the rulers exist and the viewport has been reported. The origin is converted
// from mm to whole dots with each axis's own dpi, and each ruler's length is the viewport's extent
// less that origin.
void AbLayoutPreviewPanel::_setupScaleOrigin(double originXmm, double originYmm)
{
    if (!i_painterScaleH || !i_painterScaleV || !i_ptViewPosition || !i_dmViewSize)
        return;
    const cmn::DimDouble dpi = i_pnlPreview->forceGetDpi();
    const int x = int(cmn::SizeCalc::realDot(originXmm, dpi.getWidth()));
    const int y = int(cmn::SizeCalc::realDot(originYmm, dpi.getHeight()));
    i_painterScaleV->setDrawArea(*i_ptViewPosition, QSize(0, i_dmViewSize->height() - y));
    i_painterScaleH->setDrawArea(*i_ptViewPosition, QSize(i_dmViewSize->width() - x, 0));
}

// ----- editing

void AbLayoutPreviewPanel::_createJobPainter()
{
    // The viewer's list holds the painters about to go.
    i_pnlPreview->forceClearViewerPainter();
    i_mprJobPainter.clear();
    for (const std::shared_ptr<EditJobStructure>& job : i_strctEditJob_l) {
        std::unique_ptr<AbJobPainter> painter = JobPainterBuilder::buildJobPainter(i_prmArea, i_prmLayout, i_prmPrint, job);
        std::unique_ptr<AbSelectionPainter> selection = JobPainterBuilder::buildSelectionPainter(painter.get());
        std::unique_ptr<AbMotionPainter> motion = JobPainterBuilder::buildMotionPainter(painter.get());
        if (selection) {
            // Takes the state from the mapper, so that a selection outlives the rebuilding of the
            // painters.
            selection->setEnabled(i_mprImageEditJob && i_mprImageEditJob->getSelected(job->getSubDir()));
            // The whole-selection state goes to the selection painters of other kinds, not to a
            // JobSelectionPainter.
            if (!dynamic_cast<JobSelectionPainter*>(selection.get()))
                selection->setSelectionState(i_bWholeSelect);
        }
        // The selection and motion painters are built from a raw pointer to the job's painter, so
        // the painter may be moved away only after both exist.
        i_mprJobPainter.addPainter(job->getSubDir(), std::move(painter), std::move(selection), std::move(motion));
    }
}

// Rebuilds the list of jobs that moves act on, in the order of the selected keys. A key without a
// job in the current target is passed over.
void AbLayoutPreviewPanel::_createSelectedJobList()
{
    i_selectedJob_l.clear();
    if (!i_mprImageEditJob)
        return;
    for (const QString& key : i_mprImageEditJob->getSelectedKeyIterator())
        for (const std::shared_ptr<EditJobStructure>& job : i_strctEditJob_l)
            if (job->getSubDir() == key)
                i_selectedJob_l.append(job);
}

// The motion listener exists only after init() in MODE_WORK, hence the check.
void AbLayoutPreviewPanel::_setDragMode(int mode)
{
    if (i_lsnrMouseMotion)
        i_lsnrMouseMotion->setDragMode(mode);
}

// Handles a mouse press: it takes the focus with whatever button, but goes on to select only with
// button 1. A hit without Ctrl also sets i_ptMouse, the starting point without which no drag can
// begin.
void AbLayoutPreviewPanel::changeSelected(const QPoint& p, int modifiers, StrategicViewer* viewer)
{
    if (i_iMode != MODE_WORK)
        return;
    i_pnlPreview->forceRequestFocus();
    if (!(modifiers & MASK_BUTTON1))
        return;
    const std::shared_ptr<IfSearchResult> hit =
        i_mprJobPainter.searchPoint(viewer, p, i_mprImageEditJob->getSelectedKeyIterator());
    i_bDrag = false;
    i_ptMouse.reset();
    bool changed = false;
    if (hit)
        i_bWholeSelect = hit->isWholeSelect();
    // A Ctrl click changes the selection but leaves i_ptMouse empty, so it never starts a drag.
    if (modifiers & MASK_CTRL) {
        if (hit) {
            i_mprImageEditJob->setSelected(hit->getSubDir());
            if (AbSelectionPainter* selection = i_mprJobPainter.getSelectionPainter(hit->getSubDir()))
                selection->setEnabled();
            changed = true;
        }
    } else if (hit) {
        const QString key = hit->getSubDir();
        // A press on a job that is already selected keeps the whole selection, so that several
        // jobs can be dragged together. A press on an unselected job makes it the only one
        // selected.
        if (!i_mprImageEditJob->getSelected(key)) {
            i_mprImageEditJob->clearSelected();
            i_mprJobPainter.clearSelection();
            i_mprImageEditJob->setSelected(key, true);
            if (AbSelectionPainter* selection = i_mprJobPainter.getSelectionPainter(key))
                selection->setEnabled(true);
            changed = true;
        }
        if (AbSelectionPainter* selection = i_mprJobPainter.getSelectionPainter(key))
            selection->setSelectionState(i_bWholeSelect);
        i_ptMouse = p;
    } else if (!i_mprImageEditJob->getSelectedKeyIterator().isEmpty()) {
        // A press beside the jobs drops the selection, and it counts as a change only if there was
        // something to drop.
        i_mprImageEditJob->clearSelected();
        i_mprJobPainter.clearSelection();
        changed = true;
    }
    // Must come before the check below and before the report, as both rely on the list matching
    // the new selection.
    _createSelectedJobList();
    if (!i_selectedJob_l.isEmpty() && i_ptMouse) {
        // Each listener is removed before it is added, so that a second press without a
        // changeEnd() between does not register it twice.
        i_pnlPreview->forceRemoveViewerListener(i_lsnrMouseMotion);
        i_pnlPreview->forceSetViewerListener(i_lsnrMouseMotion);
        i_pnlPreview->forceRemoveViewerListener(i_lsnrMouseWheel);
        i_pnlPreview->forceSetViewerListener(i_lsnrMouseWheel);
        _setDragMode(LayPrevMouseMotionListener::MODE_MOVE);
    }
    if (changed)
        _reportChangeSelected();
}

// Shortens a scan move so that each selected job stays within the limits, giving one distance for
// them all and thus keeping their spacing. With a maximum of 100, offsets of 90 and 50 and a move
// of 20, the first job cuts it to 10 and the second accepts 10. A job without an offset counts as
// 0.
double AbLayoutPreviewPanel::_getScanDistance(double distance) const
{
    // A zero move returns at once; otherwise a job already beyond a limit would be pulled back by
    // a move meant for the other axis.
    if (distance == 0.0)
        return 0.0;
    for (const std::shared_ptr<EditJobStructure>& job : i_selectedJob_l) {
        const double offset = job->getPositionJob().getOffset().value_or(cmn::PtDouble()).getX();
        if (offset + distance < i_dMoveScanMin)
            distance = i_dMoveScanMin - offset;
        else if (offset + distance > i_dMoveScanMax)
            distance = i_dMoveScanMax - offset;
    }
    return distance;
}

// The feed counterpart of _getScanDistance(), working on the Y offset and the feed limits.
double AbLayoutPreviewPanel::_getFeedDistance(double distance) const
{
    if (distance == 0.0)
        return 0.0;
    for (const std::shared_ptr<EditJobStructure>& job : i_selectedJob_l) {
        const double offset = job->getPositionJob().getOffset().value_or(cmn::PtDouble()).getY();
        if (offset + distance < i_dMoveFeedMin)
            distance = i_dMoveFeedMin - offset;
        else if (offset + distance > i_dMoveFeedMax)
            distance = i_dMoveFeedMax - offset;
    }
    return distance;
}

// Adds the distances without checking limits, so the caller has to pass them through
// _getScanDistance() and _getFeedDistance() first. scanFixedFor may be empty; where it returns
// true, that job keeps its scan offset while the others move.
void AbLayoutPreviewPanel::_moveSelected(double scan, double feed, bool scanFixed, bool feedFixed,
                                         const std::function<bool(const EditJobStructure&)>& scanFixedFor)
{
    for (const std::shared_ptr<EditJobStructure>& job : i_selectedJob_l) {
        PositionJob& position = job->getPositionJob();
        // The offset is a copy: the move is written back.
        cmn::PtDouble offset = position.getOffset().value_or(cmn::PtDouble());
        if (!scanFixed && !(scanFixedFor && scanFixedFor(*job)))
            offset.setX(offset.getX() + scan);
        if (!feedFixed)
            offset.setY(offset.getY() + feed);
        position.setOffset(offset);
    }
}

void AbLayoutPreviewPanel::_changeOffset(const QPoint& p, StrategicViewer* viewer, bool feedFixed,
                                         const std::function<bool(const EditJobStructure&)>& scanFixedFor)
{
    if (i_selectedJob_l.isEmpty() || !i_ptMouse)
        return;
    // Set even when the limits swallow the whole move, so changeEnd() still reports the end of
    // this drag.
    i_bDrag = true;
    // Last point minus current point: moving the pointer from x 120 to 130 gives -10, so the scan
    // offset falls to the right, as it does for the Right key.
    const QPoint step = *i_ptMouse - p;
    // The new point becomes the start of the next step, because each call adds only the movement
    // since the last one.
    i_ptMouse = p;
    const cmn::DimDouble& dpi = *viewer->getDpi();
    const double scan = _getScanDistance(cmn::SizeCalc::mm(double(step.x()), dpi.getWidth()));
    const double feed = _getFeedDistance(cmn::SizeCalc::mm(double(step.y()), dpi.getHeight()));
    if (scan == 0.0 && feed == 0.0)
        return;
    _moveSelected(scan, feed, false, feedFixed, scanFixedFor);
    // The frames are drawn after the offsets have been written back, and each motion painter gets
    // its viewer before it draws.
    for (const std::shared_ptr<EditJobStructure>& job : i_selectedJob_l)
        if (AbMotionPainter* motion = i_mprJobPainter.getMotionPainter(job->getSubDir())) {
            motion->setViewer(viewer);
            motion->drawMoveFrame();
        }
    if (i_mdtrLayout != nullptr)
        i_mdtrLayout->reportChangePrevMove();
}

// Ends a press or drag. The starting point is cleared and the listeners are taken off even if
// nothing was dragged, but the frames are cleared and the end is reported only after a real drag.
void AbLayoutPreviewPanel::changeEnd()
{
    if (i_iMode != MODE_WORK)
        return;
    i_ptMouse.reset();
    i_pnlPreview->forceRemoveViewerListener(i_lsnrMouseMotion);
    i_pnlPreview->forceRemoveViewerListener(i_lsnrMouseWheel);
    if (!i_bDrag)
        return;
    // One end per drag: a wheel turn and the release that follows it end it once.
    i_bDrag = false;
    for (const std::shared_ptr<EditJobStructure>& job : i_selectedJob_l)
        if (AbMotionPainter* motion = i_mprJobPainter.getMotionPainter(job->getSubDir()))
            motion->clearDrawRect();
    if (i_mdtrLayout != nullptr)
        i_mdtrLayout->reportEndPrevMotion();
}

// Offsets grow to the left and upwards, so Left and Up add the step while Right and Down subtract
// it. Other keys, and a key along a fixed axis, change nothing.
void AbLayoutPreviewPanel::_keyPressed(const QString& keyText, bool scanFixed, bool feedFixed)
{
    if (i_iMode != MODE_WORK || i_selectedJob_l.isEmpty())
        return;
    const double step = _getKeyMovValue();
    double scan = 0.0;
    double feed = 0.0;
    if (keyText == QLatin1String("Left"))
        scan = scanFixed ? 0.0 : step;
    else if (keyText == QLatin1String("Right"))
        scan = scanFixed ? 0.0 : -step;
    else if (keyText == QLatin1String("Up"))
        feed = feedFixed ? 0.0 : step;
    else if (keyText == QLatin1String("Down"))
        feed = feedFixed ? 0.0 : -step;
    else
        return;
    scan = _getScanDistance(scan);
    feed = _getFeedDistance(feed);
    if (scan == 0.0 && feed == 0.0)
        return;
    // The fixed flags are passed as false because a fixed axis already has a distance of 0 here.
    _moveSelected(scan, feed, false, false, {});
    // A key press is a complete motion, so the change and its end are reported together, whereas a
    // drag reports its end in changeEnd().
    if (i_mdtrLayout != nullptr) {
        i_mdtrLayout->reportChangePrevMove();
        i_mdtrLayout->reportEndPrevMotion();
    }
}

// Clears the selection in the three places that hold it: the mapper, the selection painters and
// the job list. The mediator is not told; a caller that needs that uses _reportChangeSelected().
void AbLayoutPreviewPanel::_clearJobSelect()
{
    if (i_mprImageEditJob)
        i_mprImageEditJob->clearSelected();
    i_mprJobPainter.clearSelection();
    i_selectedJob_l.clear();
}

void AbLayoutPreviewPanel::_reportChangeSelected()
{
    if (i_mdtrLayout != nullptr)
        i_mdtrLayout->reportChangePrevSelected();
}

void AbLayoutPreviewPanel::_reportShowAdvice(const QString& text)
{
    if (i_mdtrLayout != nullptr)
        i_mdtrLayout->reportShowAdvice(text);
}

// x and y are relative to the component and are mapped to the screen for the menu. Without a
// selected job no menu opens.
void AbLayoutPreviewPanel::showPopup(QWidget* component, int x, int y)
{
    if (i_oPmn && !i_selectedJob_l.isEmpty() && component != nullptr)
        i_oPmn->popup(component->mapToGlobal(QPoint(x, y)));
}

} // namespace rip
