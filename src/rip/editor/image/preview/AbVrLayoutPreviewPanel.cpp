/*
 * Shows the jobs on roll media, with margins, rulers, twin rolls and duplex marks, and extends
 * this to an editable preview. The display range is worked out first and leaves a margin in
 * i_dmRBMargin, which the setup methods for media, jobs and rulers then add to their positions so
 * that all of them line up. An origin with x equal to -1 marks centred placement and is not added
 * as a distance. Without a valid media width the normal display is replaced by an empty one.
 */
#include "rip/editor/image/preview/AbVrLayoutPreviewPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/IfLayoutMediator.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/viewer/AbPainterScale.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/ui/LengthUnit.h"

namespace rip {

namespace {

constexpr double DUPLEX_BAND_MM = 50.0;
constexpr double DUPLEX_GAP_MM = 20.0;

// Without a model the flag counts as off.
bool modelFlag(const char* key)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return model && model->getBoolean(QString::fromLatin1(key));
}

AbPrnStatControler* statControler()
{
    return EditorControler::getInstance().getPrnStatControler();
}

// Zero when there is no status controller, which _disp treats like missing media.
double validScan()
{
    AbPrnStatControler* c = statControler();
    return c != nullptr ? c->getValidScan() : 0.0;
}

} // namespace

// Works out the marks, 100 mm apart, that cover a job of height h. A last mark is added when the
// rest reaches past the mark's own 3 mm, or past 30 mm for a job under 100 mm. So 202 gives 3
// marks, 250 gives 4, and 20 gives a single mark with a pitch of 30.
AbVrLayoutPreviewPanel::DuplexLine AbVrLayoutPreviewPanel::duplexLineOf(double h)
{
    const int n = int(h / 100.0);
    const double rem = h - 100.0 * n;
    DuplexLine line;
    line.count = (n > 0 ? rem > 3.0 : rem > 30.0) ? n + 2 : n + 1;
    line.pitch = line.count > 1 ? 3.0 : 30.0;
    return line;
}

AbPreviewPanel* AbVrLayoutPreviewPanel::_createPreviewPanel()
{
    auto* panel = new VrPreviewPanel(this, QString::fromLatin1(PNL_PREVIEW));
    panel->build();
    return panel;
}

void AbVrLayoutPreviewPanel::_createPainter()
{
    i_painterMediaSize = std::make_unique<PainterMediaSize>();
    i_painterTwinRoll = std::make_unique<PainterTwinRoll>();
}

void AbVrLayoutPreviewPanel::_createScalePainter()
{
    AbPainterScale::createRulers(true, LengthUnit::current() == LengthUnit::INCH, i_painterScaleV, i_painterScaleH);
}

bool AbVrLayoutPreviewPanel::_isDuplex() const
{
    return i_prmLayout && i_prmLayout->queryDuplexPrint() != 0;
}

bool AbVrLayoutPreviewPanel::_isScanCentering() const
{
    // The cast gives null both for a missing area and for one of another type, and either counts
    // as not centred.
    const auto* roll = dynamic_cast<const XmlAreaV*>(i_prmArea.get());
    return roll != nullptr && roll->isScanCentering();
}

// Two rolls are shown only if the model has a twin roll, the printer setup has automatic media
// width on and the status lists more than one medium. A true result also proves that controller
// and status exist, which _setupPainter relies on.
bool AbVrLayoutPreviewPanel::_isTwoRolls() const
{
    AbPrnStatControler* c = statControler();
    if (c == nullptr || !modelFlag(AbPropModel::A_TWIN_ROLL) || c->getSetupProperty() == nullptr
        || !c->getSetupProperty()->getBoolean(QString::fromLatin1(AbPropPrnSetup::AUTO_MEDIA_WIDTH)))
        return false;
    const AbPrnStat* status = c->getStatus();
    return status != nullptr && status->getMediaCount() > 1;
}

cmn::RectDouble AbVrLayoutPreviewPanel::_printArea() const
{
    if (!i_prmArea)
        return {};
    // Only a roll area has a duplex print area; another type falls through to the normal one.
    if (_isDuplex())
        if (auto* roll = dynamic_cast<XmlAreaV*>(i_prmArea.get()))
            return _rectOf(roll->queryDuplexPrintArea());
    return _rectOf(i_prmArea->queryPrintArea());
}

cmn::PtDouble AbVrLayoutPreviewPanel::_origin() const
{
    const AbXmlArea::PtRef origin = i_prmArea ? i_prmArea->getOrgPosition() : nullptr;
    return origin ? *origin : cmn::PtDouble();
}

double AbVrLayoutPreviewPanel::_getCenteringOffset()
{
    if (!i_prmArea || !i_prmPrint)
        return 0.0;
    const cmn::RectDouble r = ArrangementCondition::getArrangementRect(*i_prmPrint, *i_prmArea, i_strctEditJob_l);
    // The distance that brings the middle of the arrangement to the middle of the print area. For
    // an area 1000 wide and an arrangement 200 wide at x 50 it is 500 - 100 - 50 = 350, so the
    // jobs run from 400 to 600.
    if (!_isDuplex())
        return _rectOf(i_prmArea->queryPrintArea()).getWidth() / 2.0 - r.getWidth() / 2.0 - r.getX();
    // The same example with duplex printing: (1000 - 70) / 2 - 100 - 50 + 70 = 385, so the jobs
    // run from 435 to 635, centred in the 930 mm that remain.
    const double d = _printArea().getWidth();
    const double used = DUPLEX_BAND_MM + DUPLEX_GAP_MM;
    // With duplex printing the usable width starts 70 mm from the origin.
    return (d - used) / 2.0 - r.getWidth() / 2.0 - r.getX() + used;
}

// Besides returning the size, this stores the margin that the setup methods read, so it has to run
// before them. If a parameter is missing, the previous margin stays.
cmn::DimDouble AbVrLayoutPreviewPanel::_getViewerDispRange()
{
    if (!i_prmArea || !i_prmLayout || !i_prmPrint)
        return {};
    cmn::RectDouble e = ArrangementCondition::getExtendArrangementRect(*i_prmArea, *i_prmLayout, *i_prmPrint, i_strctEditJob_l);
    const cmn::RectDouble p = _printArea();
    const cmn::PtDouble o = _origin();
    const double w = validScan();
    cmn::RectDouble m;
    // The media rectangle is expressed relative to the origin. Here -1 is a marker, so only the
    // print area's x is taken off, and the arrangement is shifted by the centering offset instead.
    if (o.getX() == -1.0) {
        m = cmn::RectDouble(-p.getX(), -(p.getY() + o.getY()), w, 0.0);
        e.setX(e.getX() + _getCenteringOffset());
    } else {
        m = cmn::RectDouble(-(p.getX() + o.getX()), -(p.getY() + o.getY()), w, 0.0);
    }
    const Range range = rangeOf(e, m);
    i_dmRBMargin = range.rbMargin;
    return range.size;
}

void AbVrLayoutPreviewPanel::_setupPainter()
{
    const cmn::RectDouble p = _printArea();
    const cmn::DimDouble rb = i_dmRBMargin;
    if (_isTwoRolls()) {
        // Neither pointer needs a test here, as _isTwoRolls has just checked both.
        const AbPrnStat* status = statControler()->getStatus();
        const double left = status->getLeftOrg();
        const double right = status->getRigthMediaWidth();
        // The first rectangle runs from the left origin to the far edge of the print area, the
        // second from the print area's x to the right media width. With no margin, a left origin
        // of 700, a right width of 600 and an area from 5 to 1295, they span 700 to 1295 and 5 to
        // 600.
        i_painterTwinRoll->setPrintArea(
            cmn::RectDouble(rb.getWidth() + left, rb.getHeight() + p.getY(), p.getX() + p.getWidth() - left, 0.0),
            cmn::RectDouble(rb.getWidth() + p.getX(), rb.getHeight() + p.getY(), right - p.getX(), 0.0));
    } else {
        // Roll media is passed with a height of 0 together with the roll flag; other media keeps
        // its real height.
        const bool roll = PrnStatLiteral::isRollMedia(qint64(p.getHeight()));
        i_painterMediaSize->setPrintArea(
            cmn::RectDouble(p.getX() + rb.getWidth(), p.getY() + rb.getHeight(), p.getWidth(), roll ? 0.0 : p.getHeight()),
            roll);
    }
    const cmn::PtDouble o = _origin();
    const cmn::RectDouble a = i_prmArea ? _rectOf(i_prmArea->getPrintArea()) : cmn::RectDouble();
    cmn::PtDouble anchor = anchorOf(o.getX(), o.getY(), a.getWidth(), a.getHeight());
    // The marker -1 is no position within the area, so the horizontal anchor is set to the middle.
    if (o.getX() == -1.0)
        anchor.setX(0.5);
    i_pnlPreview->forceSetDispOrg(anchor);
}

QList<AbStrategicViewerPainter*> AbVrLayoutPreviewPanel::_createViewerPainterList()
{
    // The list holds raw pointers to painters that the panel keeps. Exactly one media painter
    // comes first and the jobs last; AbVrLayPrevPanel inserts its own painters between them and
    // depends on this order.
    QList<AbStrategicViewerPainter*> painters;
    if (_isTwoRolls())
        painters.append(i_painterTwinRoll.get());
    else
        painters.append(i_painterMediaSize.get());
    painters.append(i_mprJobPainter.getPainter());
    return painters;
}

void AbVrLayoutPreviewPanel::_setupJobPainter()
{
    // Setting 0 when the area is not centred also removes an offset left from an earlier area.
    i_mprJobPainter.setCenteringOffset(_isScanCentering() ? _getCenteringOffset() : 0.0);
    i_mprJobPainter.setRBMargin(i_dmRBMargin);
}

void AbVrLayoutPreviewPanel::_setupScalePainter()
{
    const cmn::RectDouble p = _printArea();
    const cmn::PtDouble o = _origin();
    // The rulers' zero point uses the same margin as the media painter, and leaves out the
    // origin's x when it is the marker -1.
    const double x = o.getX() == -1.0 ? p.getX() + i_dmRBMargin.getWidth() : o.getX() + p.getX() + i_dmRBMargin.getWidth();
    _setupScaleOrigin(x, o.getY() + p.getY() + i_dmRBMargin.getHeight());
}

void AbVrLayoutPreviewPanel::_disp()
{
    if (validScan() > 0.0) {
        i_bMadiaSizeError = false;
        AbLayoutPreviewPanel::_disp();
        return;
    }
    AbPrnStatControler* c = statControler();
    if (c != nullptr)
        c->showMediaStatusView();
    // The flag lets the advice, the clearing and the selection report happen once, until a valid
    // width resets it. The media status view above is requested on every call.
    if (!i_bMadiaSizeError) {
        i_bMadiaSizeError = true;
        if (i_iMode == MODE_WORK && c != nullptr)
            _reportShowAdvice(c->getInvalidMediaMessage());
        i_pnlPreview->forceClearViewerPainter();
        i_pnlPreview->forceClearScaleVPainter();
        i_pnlPreview->forceClearScaleHPainter();
        if (i_iMode == MODE_WORK) {
            // Cleared before the report, so that listeners hear of the empty selection. A tile
            // preview forgets its tile here and reports (0, 0).
            _clearJobSelect();
            _reportChangeSelected();
        }
        i_pnlPreview->forceDisp();
    }
}

// ----- editable roll preview

AbVrLayPrevPanel::AbVrLayPrevPanel(const QString& name)
    : AbVrLayoutPreviewPanel(name, MODE_REFER)
{
}

AbVrLayPrevPanel::AbVrLayPrevPanel(IfLayoutMediator* mediator, const QString& name)
    : AbVrLayoutPreviewPanel(name, MODE_WORK, mediator)
{
}

void AbVrLayPrevPanel::_createPainter()
{
    AbVrLayoutPreviewPanel::_createPainter();
    i_painterDuplexPrintLine = std::make_unique<PainterDuplexPrintLine>();
    i_painterReferenceLine = std::make_unique<PainterReferenceLine>();
}

bool AbVrLayPrevPanel::_isSeal(const EditJobStructure& job) const
{
    // A job without a panel type counts as having panels off.
    return job.getEditParam()->getPanelType().value_or(XmlEdit::IDX_PANEL_OFF) == XmlEdit::IDX_PANEL_SEAL;
}

bool AbVrLayPrevPanel::_hasReferenceLine() const
{
    // The line is drawn for a single job only, so it is left out as soon as a second one joins the
    // list.
    return i_strctEditJob_l.size() == 1 && _isSeal(*i_strctEditJob_l.first());
}

QList<AbStrategicViewerPainter*> AbVrLayPrevPanel::_createViewerPainterList()
{
    QList<AbStrategicViewerPainter*> painters = AbVrLayoutPreviewPanel::_createViewerPainterList();
    // Position 1 is just after the media painter. If the reference line is inserted, the duplex
    // marks move on to position 2, and both stay ahead of the jobs.
    int at = 1;
    if (_hasReferenceLine())
        painters.insert(at++, i_painterReferenceLine.get());
    if (modelFlag(AbPropModel::F_DUPLEX_PRINT))
        painters.insert(at, i_painterDuplexPrintLine.get());
    return painters;
}

void AbVrLayPrevPanel::_setupPainter()
{
    AbVrLayoutPreviewPanel::_setupPainter();
    const cmn::DimDouble rb = i_dmRBMargin;
    const int side = i_prmLayout ? i_prmLayout->queryDuplexPrint() : 0;
    // Side and draw flag are set before the early return, so that an emptied job list does not
    // keep the reference line of the previous job.
    i_painterDuplexPrintLine->setPrintSide(side);
    i_painterReferenceLine->setDraw(false);
    if (i_strctEditJob_l.isEmpty() || !i_prmPrint)
        return;
    const EditJobStructure& first = *i_strctEditJob_l.first();
    const double h = JobSizeCalc::getJobOutputSize(*i_prmPrint, &first).getHeight();
    const cmn::PtDouble offset = first.getPositionJob().getOffset().value_or(cmn::PtDouble());
    if (side != 0) {
        const cmn::RectDouble d = _printArea();
        const DuplexLine line = duplexLineOf(h);
        // Side 2 uses the job height itself. Otherwise the area ends with the last mark: a job 250
        // high has 4 marks and gets 100 * 3 + 3 = 303.
        const double height = side == 2 ? h : 100.0 * (line.count - 1) + line.pitch;
        i_painterDuplexPrintLine->setDrawArea(
            cmn::RectDouble(rb.getWidth(), rb.getHeight() + offset.getY(), d.getWidth(), height));
    }
    if (_hasReferenceLine()) {
        i_painterReferenceLine->setDraw(first.getEditParam()->getSealReferenceLine().value_or(false));
        i_painterReferenceLine->setLineSize(cmn::RectDouble(rb.getWidth(), rb.getHeight() + offset.getY(), 0.0, h));
    }
}

void AbVrLayPrevPanel::changeOffset(const QPoint& p, StrategicViewer* viewer)
{
    const bool centred = _isScanCentering();
    const bool back = i_prmLayout && i_prmLayout->queryDuplexPrint() == 2;
    // The scan direction is decided for each job: under a centred area it is held for all of them,
    // otherwise just for seal jobs.
    _changeOffset(p, viewer, back, [this, centred](const EditJobStructure& job) { return centred || _isSeal(job); });
}

void AbVrLayPrevPanel::reportKeyPressed(const QString& keyText)
{
    // Unlike a drag, a key press decides once for the whole selection, by its first job. With
    // nothing selected only the centring of the area counts.
    const bool scanFixed = _isScanCentering() || (!i_selectedJob_l.isEmpty() && _isSeal(*i_selectedJob_l.first()));
    const bool back = i_prmLayout && i_prmLayout->queryDuplexPrint() == 2;
    _keyPressed(keyText, scanFixed, back);
}

} // namespace rip
