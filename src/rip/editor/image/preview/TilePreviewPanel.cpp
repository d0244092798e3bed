/*
 * Shows a job with its work area and tile division and lets the user edit both by mouse and
 * keyboard. Scan always goes with x and the H indicator, feed with y and the V indicator. Adapters
 * turn input into process and report calls; these change the values in the job's XmlEdit directly,
 * repaint the affected painters and then tell the mediator. Geometry is read anew through
 * TileDivision for each action, so no copy can go stale. forceSetTarget must supply a job before
 * anything can be edited, and _disp rebuilds the painter lists of all surfaces.
 */
#include "rip/editor/image/preview/TilePreviewPanel.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbPainterTileDivision.h"
#include "rip/editor/image/preview/AbPainterTileIndicator.h"
#include "rip/editor/image/preview/PainterTileSelNo.h"
#include "rip/editor/image/preview/PainterTileWork.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/editor/image/preview/TileJobPrevPanel.h"
#include "rip/editor/image/preview/TilePrevAdapters.h"
#include "rip/editor/viewer/AbPainterScale.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/viewer/StrategicViewer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace rip {

namespace {

// For the Latin-1 names and labels used here, which serve as keys for finding components.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

// ----- steps

QStringList TilePreviewPanel::movementLabels()
{
    return {L("0.01"), L("0.1"), L("1"), L("10"), L("100")};
}

// Steps in millimetres for each label, in the same order as movementLabels. In inch mode the
// labels count inches, so index 0, shown as 0.01, is 0.01 * 25.4 = 0.254 mm.
QList<double> TilePreviewPanel::movementSteps(int unit)
{
    if (unit == LengthUnit::INCH)
        return {0.254, 2.54, 25.4, 254.0, 2540.0};
    return {0.01, 0.1, 1.0, 10.0, 100.0};
}

// Decimals the indicators show for each step, index for index with the labels: step 0.01 needs 2,
// step 0.1 needs 1, whole steps none. The three tables must keep the same length and order.
QList<int> TilePreviewPanel::movementDecimals()
{
    return {2, 1, 0, 0, 0};
}

// ----- geometry

int TilePreviewPanel::hitLine(StrategicViewer* viewer, const TileDivision& d, bool scan, const QPoint& p)
{
    const int count = scan ? d.scanCount : d.feedCount;
    for (int i = 0; i < count; ++i) {
        // Line positions are taken one dot lower than the conversion gives, so a line converted to
        // dot 100 is tested around 99. tileAt uses the same shift.
        const double at = scan ? viewer->convDoubleXToDot(d.scanLine(i)) - 1 : viewer->convDoubleYToDot(d.feedLine(i)) - 1;
        const int q = scan ? p.x() : p.y();
        // Both ends count, and the lowest index wins when two lines lie closer together than the
        // tolerance.
        if (at - DOTS_LINE <= q && q <= at + DOTS_LINE)
            return i;
    }
    // No line near the point; _pickLine then starts no drag.
    return -1;
}

// Decides what a press on the work area takes hold of. Corners are tried before the interior,
// since a point near a corner is often inside the area as well and would otherwise always move it
// instead of resizing it.
TilePreviewPanel::WorkHit TilePreviewPanel::workHitOf(StrategicViewer* viewer, const cmn::RectDouble& w, const QPoint& p)
{
    const double x = w.getX();
    const double y = w.getY();
    const double r = x + w.getWidth();
    const double t = y + w.getHeight();
    const struct
    {
        double x;
        double y;
        // The corner with the largest x and y carries the LT code. This fits the drag distances,
        // which are last point minus new point and so grow towards the left and the top.
        int corner;
    } corners[] = {{r, t, WORK_SIZE_CHANGE_LT}, {r, y, WORK_SIZE_CHANGE_LB}, {x, y, WORK_SIZE_CHANGE_RB}, {x, t, WORK_SIZE_CHANGE_RT}};
    for (const auto& c : corners) {
        const cmn::PtDouble dot = viewer->convPointToDot(cmn::PtDouble(c.x, c.y));
        // A square tolerance per axis, not a distance, so points just outside the area can still
        // take a corner.
        if (std::abs(p.x() - dot.getX()) <= DOTS_VALID && std::abs(p.y() - dot.getY()) <= DOTS_VALID)
            return {WORK_CHANGE_SIZE, c.corner};
    }
    const cmn::RectDouble rD = viewer->convRectToDot(w);
    // The corner value here has no effect: _setWorkChangeMode takes it over only for a size
    // change.
    if (rD.getX() <= p.x() && p.x() <= rD.getX() + rD.getWidth() && rD.getY() <= p.y()
        && p.y() <= rD.getY() + rD.getHeight())
        return {WORK_CHANGE_POS, WORK_SIZE_CHANGE_LT};
    return {};
}

// Brings one value of the work area back into the job size s, changing only the value named by
// idx; any other idx corrects position and size together. Which value gives way depends on idx:
// with a job width of 100, x 80 and width 30, the width case cuts the width to 20, while the
// offset case moves x back to 70.
void TilePreviewPanel::crctWorkValue(cmn::RectDouble& w, int idx, const cmn::DimDouble& s)
{
    switch (idx) {
    case IDX_WIDTH:
        // A negative width becomes 0 with x untouched; nearEdge relies on this when an edge is
        // dragged past the opposite one.
        if (w.getWidth() < 0)
            w.setWidth(0);
        else if (w.getX() + w.getWidth() > s.getWidth())
            w.setWidth(s.getWidth() - w.getX());
        break;
    case IDX_HEIGHT:
        if (w.getHeight() < 0)
            w.setHeight(0);
        else if (w.getY() + w.getHeight() > s.getHeight())
            w.setHeight(s.getHeight() - w.getY());
        break;
    case IDX_WIDTH_OFFSET:
        if (w.getX() < 0)
            w.setX(0);
        else if (w.getX() + w.getWidth() > s.getWidth())
            w.setX(s.getWidth() - w.getWidth());
        break;
    case IDX_HEIGHT_OFFSETT:
        if (w.getY() < 0)
            w.setY(0);
        else if (w.getY() + w.getHeight() > s.getHeight())
            w.setY(s.getHeight() - w.getHeight());
        break;
    default:
        // Order matters: the size is limited to the job before the overhang is tested, so pulling
        // the position back cannot make it negative for a valid job size. With a job width of 100,
        // x 90 and width 120 become width 100 and then x 0.
        w.setX(std::max(0.0, w.getX()));
        w.setY(std::max(0.0, w.getY()));
        w.setWidth(std::clamp(w.getWidth(), 0.0, std::max(0.0, s.getWidth())));
        w.setHeight(std::clamp(w.getHeight(), 0.0, std::max(0.0, s.getHeight())));
        if (w.getX() + w.getWidth() > s.getWidth())
            w.setX(s.getWidth() - w.getWidth());
        if (w.getY() + w.getHeight() > s.getHeight())
            w.setY(s.getHeight() - w.getHeight());
        break;
    }
}

// Resizes the work area by a drag of one corner, with dw and dh in job units. Each corner moves
// one edge per axis: the far edge changes only the length, the near edge changes position and
// length together so that the opposite edge stays put.
void TilePreviewPanel::changeWorkSize(cmn::RectDouble& w, int corner, double dw, double dh, const cmn::DimDouble& s)
{
    // The near edge of an axis moved: a drag past the far edge leaves nothing at the far
    // edge, a drag beyond the job's edge stops there.
    const auto nearEdge = [&s](cmn::RectDouble& r, bool scan, double d) {
        // Moving the near edge by d shifts the position by d and shortens the length by the same
        // d, which leaves their sum, the far edge, unchanged.
        const double at = (scan ? r.getX() : r.getY()) + d;
        const double extent = (scan ? r.getWidth() : r.getHeight()) - d;
        double pos = at;
        // Dragged past the far edge: at plus the negative extent is the old far edge. With x 10,
        // width 30 and d 35, at is 45 and extent -5, so the position becomes 40; the width
        // correction below then turns -5 into 0.
        if (extent < 0)
            pos = at + extent;
        double length = extent;
        if (pos < 0) {
            // Dragged below zero: the length is cut to what lies inside the job. With x 10, width
            // 30 and d -15, the position is -5 and extent 45, so the length becomes 40 and the far
            // edge stays at 40.
            length = pos + extent;
        }
        if (scan) {
            r.setX(pos);
            r.setWidth(length);
        } else {
            r.setY(pos);
            r.setHeight(length);
        }
        // A negative position still has to be set to 0, which only the offset case does. Otherwise
        // the position is already right and the length is what may need correcting.
        if (pos < 0)
            crctWorkValue(r, scan ? IDX_WIDTH_OFFSET : IDX_HEIGHT_OFFSETT, s);
        else
            crctWorkValue(r, scan ? IDX_WIDTH : IDX_HEIGHT, s);
    };
    // The near edge stays where it is; crctWorkValue stops the far one at the job's edge or at
    // zero width.
    const auto farWidth = [&] {
        w.setWidth(w.getWidth() + dw);
        crctWorkValue(w, IDX_WIDTH, s);
    };
    const auto farHeight = [&] {
        w.setHeight(w.getHeight() + dh);
        crctWorkValue(w, IDX_HEIGHT, s);
    };
    // LT moves both far edges and RB both near ones; the other two mix them, one axis each.
    switch (corner) {
    case WORK_SIZE_CHANGE_LT:
        farWidth();
        farHeight();
        break;
    case WORK_SIZE_CHANGE_LB:
        farWidth();
        nearEdge(w, false, dh);
        break;
    case WORK_SIZE_CHANGE_RB:
        nearEdge(w, true, dw);
        nearEdge(w, false, dh);
        break;
    case WORK_SIZE_CHANGE_RT:
        nearEdge(w, true, dw);
        farHeight();
        break;
    default:
        break;
    }
}

// Steps the selected line by delta within 0 to count - 2. With count 4, stepping up from 2 stays
// at 2, so the keys never reach the last line, index 3. With count 1 the result is -1, which means
// no line selected.
int TilePreviewPanel::keyLine(int current, int delta, int count)
{
    return std::min(std::max(current + delta, 0), count - 2);
}

// Finds the tile under a point and returns its numbers counted from 1, scan in x and feed in y:
// the first scan column in the third feed row gives (1, 3). Tiles include their borders, so on a
// shared border the tile met first wins, going through scan within feed. Outside all tiles the
// result is empty.
std::optional<QPoint> TilePreviewPanel::tileAt(StrategicViewer* viewer, const TileDivision& d, const QPoint& p)
{
    for (int j = 0; j < d.feedCount; ++j)
        for (int i = 0; i < d.scanCount; ++i) {
            const cmn::RectDouble rD = viewer->convRectToDot(d.tileRect(i, j));
            if (rD.getX() - 1 <= p.x() && p.x() <= rD.getX() - 1 + rD.getWidth() && rD.getY() - 1 <= p.y()
                && p.y() <= rD.getY() - 1 + rD.getHeight())
                return QPoint(i + 1, j + 1);
        }
    return std::nullopt;
}

// ----- building

TilePreviewPanel::TilePreviewPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrTile(mediator)
{
    _initialize();
}

// The member painters are destroyed before the base class deletes its child widgets, so the
// preview panel outlives them for a moment and has to let go of them here.
TilePreviewPanel::~TilePreviewPanel()
{
    // The surfaces hold raw pointers to the painters, and the closing window's focus change
    // must not reach a preview half gone.
    if (i_pnlPreview != nullptr) {
        i_pnlPreview->forceRemoveViewerPanelListener(i_lsnrFocus);
        i_pnlPreview->forceRemoveViewerPanelListener(i_lsnrKey);
        i_pnlPreview->forceClearViewerPainter();
        i_pnlPreview->forceClearScaleVPainter();
        i_pnlPreview->forceClearScaleHPainter();
        i_pnlPreview->forceClearIndicatorVPainter();
        i_pnlPreview->forceClearIndicatorHPainter();
    }
}

void TilePreviewPanel::_initialize()
{
    // The tables come before build() because _createComponents gives the labels to the combo box.
    // The unit is read once, so the steps keep the unit that was current at construction.
    i_sKeyMov_a = movementLabels();
    i_mmKeyMov_a = movementSteps(LengthUnit::current());
    i_dcmlsKeyMov_a = movementDecimals();
    // The lines below need build() done: they use i_pnlPreview, which _createComponents sets.
    build();
    // All adapters report to this panel through a plain pointer. The three motion adapters are
    // only created here; a press attaches them for the length of a drag.
    i_lsnrFocus = std::make_shared<TilePrevFocusAdapter>(this);
    i_lsnrKey = std::make_shared<TilePrevKeyAdapter>(this);
    i_lsnrMouse = std::make_shared<TilePrevMouseAdapter>(this);
    i_lsnrViewerMouse = std::make_shared<TilePrevViewerMouseAdapter>(this);
    i_lsnrViewerMouseMotion = std::make_shared<TilePrevViewerMouseMotionAdapter>(this);
    i_lsnrIndicatorVMouse = std::make_shared<TilePrevIndicatorVMouseAdapter>(this);
    i_lsnrIndicatorVMouseMotion = std::make_shared<TilePrevIndicatorVMouseMotionAdapter>(this);
    i_lsnrIndicatorHMouse = std::make_shared<TilePrevIndicatorHMouseAdapter>(this);
    i_lsnrIndicatorHMouseMotion = std::make_shared<TilePrevIndicatorHMouseMotionAdapter>(this);

    TileJobPrevPanel& p = *i_pnlPreview;
    // Each listener is taken off before it is put on, so that it is not registered twice.
    p.forceRemoveViewerPanelListener(i_lsnrFocus);
    p.forceSetViewerPanelListener(i_lsnrFocus);
    p.forceRemoveViewerPanelListener(i_lsnrKey);
    p.forceSetViewerPanelListener(i_lsnrKey);
    p.forceRemovePanelListener(i_lsnrMouse);
    p.forceSetPanelListener(i_lsnrMouse);
    p.forceClearViewerListener();
    p.forceClearScaleVListener();
    p.forceClearScaleHListener();
    p.forceClearIndicatorVListener();
    p.forceClearIndicatorHListener();
    // The focus adapter for the mouse sits on every surface, so a press on a ruler or an indicator
    // also asks for the keyboard focus, besides whatever else that surface does with it.
    p.forceSetViewerListener(i_lsnrMouse);
    p.forceSetViewerListener(i_lsnrViewerMouse);
    p.forceSetScaleVListener(i_lsnrMouse);
    p.forceSetScaleHListener(i_lsnrMouse);
    p.forceSetIndicatorVListener(i_lsnrMouse);
    p.forceSetIndicatorVListener(i_lsnrIndicatorVMouse);
    p.forceSetIndicatorHListener(i_lsnrMouse);
    p.forceSetIndicatorHListener(i_lsnrIndicatorHMouse);

    p.forceSetFocusable(true);
    // The rulers do not depend on the job, so they are made once and kept when the target changes.
    _createScalePainter();

    for (const char* name : {RDO_MOUSE_SIZE, CHK_DIV_DISP}) {
        auto* button = static_cast<QAbstractButton*>(i_mprCmp.getComponent(L(name)));
        auto* stoppable = dynamic_cast<cmn::IfStoppableListener*>(button);
        // The starting checks are set with the listeners stopped, since they are defaults and not
        // input that should cause a display through update.
        if (stoppable != nullptr)
            stoppable->stopListener();
        button->setChecked(true);
        if (stoppable != nullptr)
            stoppable->startListener();
    }
}

void TilePreviewPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_MOUSE)));
    // The group makes the two mouse modes exclusive; _isTileMode therefore asks only the tile
    // button.
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_MOUSE_SIZE), L(RDO_MOUSE_TILE)}, this);
    for (QAbstractButton* button : group->buttons())
        i_mprCmp.addComponent(button);
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_MOVEMENT)));
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_MOVEMENT), this, 5, i_sKeyMov_a, 2));
    i_mprCmp.addComponent(LengthUnitLabelFactory::getInstance().create(L(LBL_MOVEMENT_UNIT)));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DIV_DISP), this));
    // Must exist before the component map is used for the layout, which places i_pnlPreview
    // directly and not by name.
    i_pnlPreview = new TileJobPrevPanel(this, L(PNL_PREVIEW));
    i_pnlPreview->build();
    i_mprCmp.addComponent(i_pnlPreview);
}

void TilePreviewPanel::_layoutComponents()
{
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(at(LBL_MOUSE), 0, 0, Qt::AlignLeft);
    auto* modes = new QHBoxLayout();
    modes->addWidget(at(RDO_MOUSE_SIZE));
    modes->addWidget(at(RDO_MOUSE_TILE));
    modes->addStretch(1);
    grid->addLayout(modes, 1, 0);
    auto* steps = new QHBoxLayout();
    steps->setSpacing(1);
    steps->addWidget(at(LBL_MOVEMENT));
    steps->addWidget(at(CMB_MOVEMENT));
    steps->addWidget(at(LBL_MOVEMENT_UNIT));
    steps->addSpacing(10);
    // The sizes on the indicators can be switched off (they are on from the start).
    steps->addWidget(at(CHK_DIV_DISP));
    steps->addStretch(1);
    grid->addLayout(steps, 2, 0);
    grid->addWidget(i_pnlPreview, 3, 0);
    // The preview takes all spare height; the rows of controls above keep theirs.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
}

void TilePreviewPanel::_createScalePainter()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // Without a property model the rulers are made as for a vertical one.
    AbPainterScale::createRulers(!model || model->isVertical(), LengthUnit::current() == LengthUnit::INCH, i_painterScaleV,
                                 i_painterScaleH);
}

// ----- target and display

void TilePreviewPanel::forceSetTarget(const std::shared_ptr<EditJobStructure>& job)
{
    // The surfaces' lists hold the painters about to go.
    i_pnlPreview->forceClearViewerPainter();
    // Only the lists of the surfaces showing job painters are emptied here; the rulers' painters
    // survive a change of target.
    i_pnlPreview->forceClearIndicatorVPainter();
    i_pnlPreview->forceClearIndicatorHPainter();
    i_strctEditJob = job;
    // The job painters are dropped together and made together below, so testing one of them, as
    // _disp does with i_painterTileJob, answers for all.
    i_painterTileJob.reset();
    i_painterIndicatorV.reset();
    i_painterIndicatorH.reset();
    i_painterTileWork.reset();
    i_painterTileDivisionScan.reset();
    i_painterTileDivisionFeed.reset();
    i_painterTileSelNo.reset();
    // A null job is a valid target: it leaves no painters, and the next _disp shows empty
    // surfaces.
    if (!job)
        return;
    const XmlEdit::DimRef scale = job->getEditParam()->getScale();
    // The viewer size is the job's scale, or a default DimDouble when the job has none.
    i_pnlPreview->forceSetViewerSize(scale ? *scale : cmn::DimDouble());
    // The unit decides the class of the indicator painters only; the remaining painters are the
    // same for both.
    if (LengthUnit::current() == LengthUnit::INCH) {
        i_painterIndicatorV = std::make_unique<PainterTileIndicatorVInch>(job);
        i_painterIndicatorH = std::make_unique<PainterTileIndicatorHInch>(job);
    } else {
        i_painterIndicatorV = std::make_unique<PainterTileIndicatorVMm>(job);
        i_painterIndicatorH = std::make_unique<PainterTileIndicatorHMm>(job);
    }
    // Nothing is drawn yet. The new painters get on the surfaces with the next _disp.
    i_painterTileJob = std::make_unique<TileJobPainter>(job);
    i_painterTileWork = std::make_unique<PainterTileWork>(job);
    i_painterTileDivisionScan = std::make_unique<PainterTileDivisionScan>(job);
    i_painterTileDivisionFeed = std::make_unique<PainterTileDivisionFeed>(job);
    i_painterTileSelNo = std::make_unique<PainterTileSelNo>(job);
}

bool TilePreviewPanel::_isTileMode() const
{
    const auto* tile = static_cast<const QAbstractButton*>(i_mprCmp.getComponent(L(RDO_MOUSE_TILE)));
    return tile != nullptr && tile->isChecked();
}

bool TilePreviewPanel::_isDivDisp() const
{
    const auto* box = static_cast<const QAbstractButton*>(i_mprCmp.getComponent(L(CHK_DIV_DISP)));
    return box != nullptr && box->isChecked();
}

// Index of the chosen step, valid for the step and decimals tables, or -1 when there is no box, no
// choice or an index past the table. Callers must test for the negative value before using it.
int TilePreviewPanel::_stepIndex() const
{
    const auto* box = dynamic_cast<const cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_MOVEMENT)));
    const int index = box != nullptr ? box->currentIndex() : -1;
    return index >= 0 && index < i_mmKeyMov_a.size() ? index : -1;
}

// Without a valid choice the step is 0.0, so an arrow key then adds nothing to the line's value.
double TilePreviewPanel::_getKeyMovValue() const
{
    const int index = _stepIndex();
    return index >= 0 ? i_mmKeyMov_a.at(index) : 0.0;
}

// Redraws everything when one of the four watched controls changes, recognised by object name.
// Their state is not stored here: _disp and its helpers read it back from the widgets.
void TilePreviewPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    for (const char* watched : {RDO_MOUSE_SIZE, RDO_MOUSE_TILE, CMB_MOVEMENT, CHK_DIV_DISP})
        if (name == QLatin1String(watched)) {
            _disp();
            return;
        }
}

void TilePreviewPanel::_setupScalePainter()
{
    // Read anew for every display, because a new target can have another viewer size.
    const QSize size = i_pnlPreview->forceGetViewerSize();
    i_painterScaleV->setDrawArea(QPoint(0, 0), size);
    i_painterScaleH->setDrawArea(QPoint(0, 0), size);
}

// Brings both indicator painters in line with the controls and the selected lines. It uses them
// unchecked, so it may run only while a job is set.
void TilePreviewPanel::_setupIndicatorPainter()
{
    const int index = _stepIndex();
    for (const auto& [painter, line] : {std::pair{i_painterIndicatorV.get(), i_idxIndicatorVMovingLine},
                                        std::pair{i_painterIndicatorH.get(), i_idxIndicatorHMovingLine}}) {
        painter->setOperateMode(_isTileMode() ? AbPainterTileIndicator::MODE_OPERATE_SELECT
                                              : AbPainterTileIndicator::MODE_OPERATE_WORK);
        painter->setDrawStart(0);
        painter->setDivValDrawing(_isDivDisp());
        // Decimals follow the chosen movement step: 0.01 gives 2, 10 gives 0, as does no valid
        // step.
        painter->setDispDecimal(index >= 0 ? i_dcmlsKeyMov_a.at(index) : 0);
        painter->setMovingLine(line);
    }
}

void TilePreviewPanel::_setupPainter()
{
    i_painterTileDivisionScan->setDrawStart(0);
    i_painterTileDivisionFeed->setDrawStart(0);
    i_painterTileSelNo->setTileSelNoDrawing(_isTileMode());
}

// Full redraw: it empties all five surfaces, fills them again if a job is set, and displays.
// Clearing first keeps painters from piling up over repeated calls, and without a job it is all
// that happens.
void TilePreviewPanel::_disp()
{
    TileJobPrevPanel& p = *i_pnlPreview;
    p.forceClearViewerPainter();
    p.forceClearScaleVPainter();
    p.forceClearScaleHPainter();
    p.forceClearIndicatorVPainter();
    p.forceClearIndicatorHPainter();
    if (i_strctEditJob && i_painterTileJob) {
        // The painters take their settings before they are handed to the surfaces and shown.
        _setupScalePainter();
        _setupIndicatorPainter();
        _setupPainter();
        p.forceSetViewerPainter({i_painterTileJob.get(), i_painterTileWork.get(), i_painterTileDivisionScan.get(),
                                 i_painterTileDivisionFeed.get(), i_painterTileSelNo.get()});
        p.forceSetScaleVPainter({i_painterScaleV.get()});
        p.forceSetScaleHPainter({i_painterScaleH.get()});
        p.forceSetIndicatorVPainter({i_painterIndicatorV.get()});
        p.forceSetIndicatorHPainter({i_painterIndicatorH.get()});
    }
    p.forceDisp();
}

// Moves the highlight on the V indicator to the line in i_idxIndicatorVMovingLine. The painter
// still holds the old line during the first step, so setMovingLine has to come between the two
// paints. With sizes shown the first paint is replaced by clearing the whole indicator.
void TilePreviewPanel::_paintIndicatorV()
{
    if (!i_painterIndicatorV)
        return;
    i_painterIndicatorV->setDrawStart(0);
    if (_isDivDisp())
        i_pnlPreview->forceClearIndicatorV();
    else
        i_pnlPreview->forcePaintIndicatorV(i_painterIndicatorV.get());
    i_painterIndicatorV->setMovingLine(i_idxIndicatorVMovingLine);
    i_pnlPreview->forcePaintIndicatorV(i_painterIndicatorV.get());
}

// Same sequence as _paintIndicatorV, for the scan lines.
void TilePreviewPanel::_paintIndicatorH()
{
    if (!i_painterIndicatorH)
        return;
    i_painterIndicatorH->setDrawStart(0);
    if (_isDivDisp())
        i_pnlPreview->forceClearIndicatorH();
    else
        i_pnlPreview->forcePaintIndicatorH(i_painterIndicatorH.get());
    i_painterIndicatorH->setMovingLine(i_idxIndicatorHMovingLine);
    i_pnlPreview->forcePaintIndicatorH(i_painterIndicatorH.get());
}

// Sets the selected feed line from outside. Unlike a pick by mouse or key it does not report to
// the mediator, so a caller reacting to such a report starts no loop. An unchanged index costs no
// repaint.
void TilePreviewPanel::forceSetFeedDivIndex(int index)
{
    if (index == i_idxIndicatorVMovingLine)
        return;
    i_idxIndicatorVMovingLine = index;
    _paintIndicatorV();
}

// Counterpart for the scan lines, equally silent towards the mediator.
void TilePreviewPanel::forceSetScanDivIndex(int index)
{
    if (index == i_idxIndicatorHMovingLine)
        return;
    i_idxIndicatorHMovingLine = index;
    _paintIndicatorH();
}

// ----- division lines

void TilePreviewPanel::_changeDivPosition(bool scan, double distance)
{
    if (!i_strctEditJob || !i_painterTileJob)
        return;
    // Works on the job's own settings, so a change is in effect at once for painters and mediator.
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int idx = scan ? i_idxIndicatorHMovingLine : i_idxIndicatorVMovingLine;
    // No line selected, or an index beyond what a job can hold; this also limits how far the array
    // below can grow.
    if (idx < 0 || idx >= XmlEdit::MAX_TILE_DIV)
        return;
    AbPainterTileDivision* division = scan ? i_painterTileDivisionScan.get() : i_painterTileDivisionFeed.get();
    AbPainterTileIndicator* indicator = scan ? i_painterIndicatorH.get() : i_painterIndicatorV.get();
    const auto paintIndicator = [this, scan, indicator] {
        if (scan)
            i_pnlPreview->forcePaintIndicatorH(indicator);
        else
            i_pnlPreview->forcePaintIndicatorV(indicator);
    };
    // First paint, still with the old values, beginning at the moved line. The paint after the
    // change uses the same draw start, so both cover the same range of lines.
    division->setDrawStart(idx);
    i_pnlPreview->forcePaintViewer(division);
    if (_isDivDisp()) {
        indicator->setDrawStart(0);
        if (scan)
            i_pnlPreview->forceClearIndicatorH();
        else
            i_pnlPreview->forceClearIndicatorV();
    } else {
        indicator->setDrawStart(idx);
        paintIndicator();
    }
    // The stored array itself takes the new size.
    XmlEdit::DoubleArrayRef sizes = scan ? edit.getTileScanPositions() : edit.getTileFeedPositions();
    if (!sizes) {
        sizes = std::make_shared<XmlEdit::DoubleArray>();
        if (scan)
            edit.setTileScanPositions(sizes);
        else
            edit.setTileFeedPositions(sizes);
    }
    // Fills the array up to idx with empty entries; an empty entry counts as 0.0 when the distance
    // is added. An array of {50} with idx 2 and distance 1 becomes {50, empty, 1}.
    while (sizes->size() <= idx)
        sizes->append(std::nullopt);
    (*sizes)[idx] = sizes->at(idx).value_or(0.0) + distance;
    // The correction reports come before the second paint, so that the paint shows any value
    // adjusted in response. The interval report follows at the very end, once the display matches
    // the job.
    if (i_mdtrTile != nullptr) {
        if (scan)
            i_mdtrTile->reportCrctScanPosition();
        else
            i_mdtrTile->reportCrctFeedPosition();
        i_mdtrTile->reportCrctSelection();
    }
    i_pnlPreview->forcePaintViewer(division);
    paintIndicator();
    // A later repaint of the surfaces draws every line again.
    division->setDrawStart(0);
    indicator->setDrawStart(0);
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeTilePrevDivInterval();
}

// Starts dragging the division line under the point, if there is one and the mouse is not in tile
// mode. The hit line also becomes the selected one for the arrow keys.
void TilePreviewPanel::_pickLine(bool scan, const QPoint& p, StrategicViewer* viewer)
{
    if (_isTileMode() || !i_strctEditJob || viewer == nullptr)
        return;
    std::optional<QPoint>& last = scan ? i_ptIndicatorHMouse : i_ptIndicatorVMouse;
    // Cleared before the hit test, so a press that misses leaves no old start point for _dragLine
    // to continue from.
    last.reset();
    const int i = hitLine(viewer, TileDivision::of(*i_strctEditJob->getEditParam()), scan, p);
    if (i < 0)
        return;
    last = p;
    if (scan) {
        i_idxIndicatorHMovingLine = i;
        // The motion listener is attached only now that a line is held; _releaseLine takes it off
        // again.
        i_pnlPreview->forceRemoveIndicatorHListener(i_lsnrIndicatorHMouseMotion);
        i_pnlPreview->forceSetIndicatorHListener(i_lsnrIndicatorHMouseMotion);
        _paintIndicatorH();
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTilePrevScanDivIndex(i);
    } else {
        i_idxIndicatorVMovingLine = i;
        i_pnlPreview->forceRemoveIndicatorVListener(i_lsnrIndicatorVMouseMotion);
        i_pnlPreview->forceSetIndicatorVListener(i_lsnrIndicatorVMouseMotion);
        _paintIndicatorV();
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTilePrevFeedDivIndex(i);
    }
}

// Moves the held line by the distance since the previous event, not since the press, so the steps
// add up over the drag.
void TilePreviewPanel::_dragLine(bool scan, const QPoint& p, StrategicViewer* viewer)
{
    std::optional<QPoint>& last = scan ? i_ptIndicatorHMouse : i_ptIndicatorVMouse;
    if (!last || !i_strctEditJob || viewer == nullptr)
        return;
    // Old minus new: going from x 100 to x 90 gives +10, so a drag to the left or upwards raises
    // the value, in agreement with the Left and Up keys.
    const int delta = scan ? last->x() - p.x() : last->y() - p.y();
    last = p;
    const cmn::DimDouble dpi = *viewer->getDpi();
    // Dots become millimetres with the resolution of the axis being dragged.
    const double mm = cmn::SizeCalc::mm(qint32(delta), scan ? dpi.getWidth() : dpi.getHeight());
    const TileDivision d = TileDivision::of(*i_strctEditJob->getEditParam());
    // The far edge of the work area follows for one step only.
    const bool farEdge = scan ? i_idxIndicatorHMovingLine == d.scanCount - 1 : i_idxIndicatorVMovingLine == d.feedCount - 1;
    _changeDivPosition(scan, mm);
    // Without its motion listener the surface sends no more drags until the next press picks a
    // line again.
    if (farEdge) {
        if (scan)
            i_pnlPreview->forceRemoveIndicatorHListener(i_lsnrIndicatorHMouseMotion);
        else
            i_pnlPreview->forceRemoveIndicatorVListener(i_lsnrIndicatorVMouseMotion);
    }
}

// Ends a drag on either axis. It also runs for a press that hit nothing, so start point and
// listener may already be gone.
void TilePreviewPanel::_releaseLine(bool scan)
{
    if (scan) {
        i_ptIndicatorHMouse.reset();
        i_pnlPreview->forceRemoveIndicatorHListener(i_lsnrIndicatorHMouseMotion);
    } else {
        i_ptIndicatorVMouse.reset();
        i_pnlPreview->forceRemoveIndicatorVListener(i_lsnrIndicatorVMouseMotion);
    }
}

void TilePreviewPanel::processIndicatorHMousePressed(const QPoint& p, StrategicViewer* viewer)
{
    _pickLine(true, p, viewer);
}

void TilePreviewPanel::processIndicatorVMousePressed(const QPoint& p, StrategicViewer* viewer)
{
    _pickLine(false, p, viewer);
}

void TilePreviewPanel::processIndicatorHMouseDragged(const QPoint& p, StrategicViewer* viewer)
{
    _dragLine(true, p, viewer);
}

void TilePreviewPanel::processIndicatorVMouseDragged(const QPoint& p, StrategicViewer* viewer)
{
    _dragLine(false, p, viewer);
}

void TilePreviewPanel::processIndicatorHMouseReleased()
{
    _releaseLine(true);
}

void TilePreviewPanel::processIndicatorVMouseReleased()
{
    _releaseLine(false);
}

// ----- work area

cmn::DimDouble TilePreviewPanel::_jobSize() const
{
    const XmlEdit::DimRef scale = i_strctEditJob ? i_strctEditJob->getEditParam()->getScale() : nullptr;
    return scale ? *scale : cmn::DimDouble();
}

// Points into the job's stored rectangle, so writing through it edits the job. Null without a job
// or a work area, and callers must test for that.
cmn::RectDouble* TilePreviewPanel::_work() const
{
    return i_strctEditJob ? i_strctEditJob->getEditParam()->getTileWorkSize().get() : nullptr;
}

void TilePreviewPanel::_setWorkChangeMode(const QPoint& p, StrategicViewer* viewer)
{
    const cmn::RectDouble* work = _work();
    if (work == nullptr)
        return;
    const WorkHit hit = workHitOf(viewer, *work, p);
    // The mode is always taken over, the corner only for a resize.
    i_iWorkChangeMode = hit.mode;
    if (hit.mode == WORK_CHANGE_SIZE)
        i_iWorkSizeChangeMode = hit.corner;
}

void TilePreviewPanel::processViewerMousePressed(const QPoint& p, StrategicViewer* viewer)
{
    if (!i_strctEditJob || !i_painterTileJob || viewer == nullptr)
        return;
    // In tile mode a press picks a tile to print and starts no drag.
    if (_isTileMode()) {
        _selectPrintTileNo(p, viewer);
        return;
    }
    // Reset first, because _setWorkChangeMode returns without touching the mode when there is no
    // work area, and a mode from an earlier drag would then start a new one.
    i_iWorkChangeMode = WORK_CHANGE_NONE;
    _setWorkChangeMode(p, viewer);
    if (i_iWorkChangeMode != WORK_CHANGE_NONE) {
        i_ptViewerMouse = p;
        i_pnlPreview->forceRemoveViewerListener(i_lsnrViewerMouseMotion);
        i_pnlPreview->forceSetViewerListener(i_lsnrViewerMouseMotion);
    }
}

// Needs a start point from a press and a work area; the two change methods use both without
// testing again.
void TilePreviewPanel::processViewerMouseDragged(const QPoint& p, StrategicViewer* viewer)
{
    if (!i_ptViewerMouse || viewer == nullptr || _work() == nullptr)
        return;
    if (i_iWorkChangeMode == WORK_CHANGE_SIZE)
        _changeWorkSize(p, viewer);
    else if (i_iWorkChangeMode == WORK_CHANGE_POS)
        _changeWorkOffset(p, viewer);
}

void TilePreviewPanel::processViewerMouseReleased()
{
    if (_isTileMode())
        return;
    i_ptViewerMouse.reset();
    // Only a press that took hold of something attached the motion listener, so only then is it
    // removed.
    if (i_iWorkChangeMode != WORK_CHANGE_NONE) {
        i_pnlPreview->forceRemoveViewerListener(i_lsnrViewerMouseMotion);
        i_iWorkChangeMode = WORK_CHANGE_NONE;
    }
}

// Paints work area, division lines and indicators. It is called in pairs around a change: with
// erase true while the job still has the old values, then with false for the new ones.
void TilePreviewPanel::_paintWork(bool erase)
{
    TileJobPrevPanel& p = *i_pnlPreview;
    if (erase) {
        // Draw starts go back to 0 for both paints of the pair, as the work area affects all
        // lines.
        i_painterTileDivisionScan->setDrawStart(0);
        i_painterTileDivisionFeed->setDrawStart(0);
        i_painterIndicatorV->setDrawStart(0);
        i_painterIndicatorH->setDrawStart(0);
    }
    p.forcePaintViewer(i_painterTileWork.get());
    p.forcePaintViewer(i_painterTileDivisionScan.get());
    p.forcePaintViewer(i_painterTileDivisionFeed.get());
    // When sizes are shown the indicators are cleared in the first pass, and only the second one
    // paints them.
    if (erase && _isDivDisp()) {
        p.forceClearIndicatorV();
        p.forceClearIndicatorH();
    } else {
        p.forcePaintIndicatorV(i_painterIndicatorV.get());
        p.forcePaintIndicatorH(i_painterIndicatorH.get());
    }
}

// Distance in millimetres since the last point, old minus new as in _dragLine. It also moves the
// stored point on, so it must be called exactly once per drag event, and only while a start point
// is set.
cmn::DimDouble TilePreviewPanel::_viewerStep(const QPoint& p, StrategicViewer* viewer)
{
    const QPoint d = *i_ptViewerMouse - p;
    i_ptViewerMouse = p;
    const cmn::DimDouble dpi = *viewer->getDpi();
    const cmn::PtDouble mm = cmn::SizeCalc::mm(d, dpi.getWidth(), dpi.getHeight());
    return {mm.getX(), mm.getY()};
}

void TilePreviewPanel::_changeWorkOffset(const QPoint& p, StrategicViewer* viewer)
{
    // Must precede the change, as it paints the area at its old place.
    _paintWork(true);
    const cmn::DimDouble dmm = _viewerStep(p, viewer);
    cmn::RectDouble& work = *_work();
    work.setX(work.getX() + dmm.getWidth());
    work.setY(work.getY() + dmm.getHeight());
    // Corrects position and size together, so the area stops at the job's edge instead of
    // shrinking against it: width 30 in a job of 100 gets no further than x 70.
    crctWorkValue(work, IDX_ALL, _jobSize());
    _paintWork(false);
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeTilePrevWorkOffset();
}

void TilePreviewPanel::_changeWorkSize(const QPoint& p, StrategicViewer* viewer)
{
    _paintWork(true);
    const cmn::DimDouble dmm = _viewerStep(p, viewer);
    // Uses the corner chosen at the press for the whole drag, even when the pointer has since
    // crossed the opposite edge.
    changeWorkSize(*_work(), i_iWorkSizeChangeMode, dmm.getWidth(), dmm.getHeight(), _jobSize());
    // A new size can affect the division lines, so both axes are reported for correction before
    // the second paint. Moving the area, as in _changeWorkOffset, needs neither report.
    if (i_mdtrTile != nullptr) {
        i_mdtrTile->reportCrctScanPosition();
        i_mdtrTile->reportCrctFeedPosition();
    }
    _paintWork(false);
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeTilePrevWorkSize();
}

// ----- tiles to print

void TilePreviewPanel::_selectPrintTileNo(const QPoint& p, StrategicViewer* viewer)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    // Tiles can be picked only when the print order is set to specified tiles. A missing order
    // counts as the RB_LT one and so also ends here.
    if (edit.getTilePrintOrder().value_or(XmlEdit::IDX_TILE_PRINT_RB_LT) != XmlEdit::IDX_TILE_PRINT_SPECIFY)
        return;
    const std::optional<QPoint> tile = tileAt(viewer, TileDivision::of(edit), p);
    if (!tile)
        return;
    XmlEdit::TileListRef tiles = edit.getTilePrintTile();
    if (!tiles) {
        tiles = std::make_shared<XmlEdit::TileList>();
        edit.setTilePrintTile(tiles);
    }
    // The list keeps the order of the clicks and holds each tile once; another click on a listed
    // tile neither adds nor removes it.
    if (tiles->contains(*tile))
        return;
    tiles->append(*tile);
    // The full display brings up the new selection before the mediator hears of it.
    _disp();
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeTilePrevPrintTileNo();
}

// ----- keys and focus

void TilePreviewPanel::reportKeyPressed(const QString& keyText)
{
    if (_isTileMode() || !i_strctEditJob)
        return;
    const TileDivision d = TileDivision::of(*i_strctEditJob->getEditParam());
    const double step = _getKeyMovValue();
    // Lines can be moved up to the last index, count - 1, although Q and A select only up to count
    // - 2; the last one gets selected by mouse or from outside.
    const bool feedLine = i_idxIndicatorVMovingLine >= 0 && i_idxIndicatorVMovingLine <= d.feedCount - 1;
    const bool scanLine = i_idxIndicatorHMovingLine >= 0 && i_idxIndicatorHMovingLine <= d.scanCount - 1;
    if (keyText == QLatin1String("Up")) {
        // Without a selected line that still exists in the current division the arrow keys do
        // nothing.
        if (feedLine)
            _changeFeedDivPosition(step);
    } else if (keyText == QLatin1String("Down")) {
        if (feedLine)
            _changeFeedDivPosition(-step);
    } else if (keyText == QLatin1String("Left")) {
        if (scanLine)
            _changeScanDivPosition(step);
    } else if (keyText == QLatin1String("Right")) {
        if (scanLine)
            _changeScanDivPosition(-step);
    } else if (keyText == QLatin1String("Q") || keyText == QLatin1String("A")) {
        i_idxIndicatorVMovingLine = keyLine(i_idxIndicatorVMovingLine, keyText == QLatin1String("Q") ? 1 : -1, d.feedCount);
        _paintIndicatorV();
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTilePrevFeedDivIndex(i_idxIndicatorVMovingLine);
    } else if (keyText == QLatin1String("Z") || keyText == QLatin1String("X")) {
        // Z raises and X lowers the scan index, by the same rules.
        i_idxIndicatorHMovingLine = keyLine(i_idxIndicatorHMovingLine, keyText == QLatin1String("Z") ? 1 : -1, d.scanCount);
        _paintIndicatorH();
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTilePrevScanDivIndex(i_idxIndicatorHMovingLine);
    }
}

void TilePreviewPanel::processRequestFocus()
{
    i_pnlPreview->forceRequestFocus();
}

// The flag is set before _disp, so that this display already shows the focus state.
void TilePreviewPanel::reportFocusGet()
{
    i_pnlPreview->forceSetFocusDisp(true);
    _disp();
}

void TilePreviewPanel::reportFocusLost()
{
    i_pnlPreview->forceSetFocusDisp(false);
    _disp();
}

} // namespace rip
