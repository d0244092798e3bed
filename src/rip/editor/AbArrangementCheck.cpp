/*
 * Decides whether jobs or tiles may be printed where they lie. The checks take the printable area
 * and the offset from the derived class, build one rectangle per job or tile and hand it to
 * _judge, which sorts it through _fit. A refusal shows its reason at once and ends the loop. An
 * overrun without a cut set is only remembered, so that a single question after the loop covers
 * them all. The interactive flag travels through each call and picks the window that speaks.
 */
#include "rip/editor/AbArrangementCheck.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/instance/Controlers.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/unit/UnitUtil.h"

#include <QWidget>

#include <algorithm>

namespace rip {

namespace {

// The answer _confirm counts as a no; any other value lets the action go on.
constexpr int ANSWER_NO = 1;
constexpr qint32 UNIT_MM = 0;
constexpr qint32 UNIT_INCH = 1;

} // namespace

double AbArrangementCheck::getUnitRoundMargin()
{
    const XmlEnv* env = XmlEnv::getInstance();
    // A missing environment document and an unset unit both become -1, which matches neither unit,
    // so the margin falls to 0.0.
    const qint32 unit = env ? env->getLengthUnit().value_or(-1) : -1;
    if (unit == UNIT_MM)
        return AbArrangementCheck::ROUND_MARGIN_MM;
    if (unit == UNIT_INCH)
        return AbArrangementCheck::ROUND_MARGIN_INCH;
    return 0.0;
}

namespace {

bool contains(const cmn::RectDouble& outer, const cmn::RectDouble& inner)
{
    // Edges may touch: an area reaching from 0 to 100 holds a rectangle from 90 to 100, but not
    // one from 90 to 100.001.
    return outer.getX() <= inner.getX() && outer.getY() <= inner.getY() &&
           inner.getX() + inner.getWidth() <= outer.getX() + outer.getWidth() &&
           inner.getY() + inner.getHeight() <= outer.getY() + outer.getHeight();
}

bool intersects(const cmn::RectDouble& a, const cmn::RectDouble& b)
{
    // Strict comparisons: a job that starts at x 100 beside an area ending at 100 does not meet
    // it.
    return a.getX() < b.getX() + b.getWidth() && b.getX() < a.getX() + a.getWidth() &&
           a.getY() < b.getY() + b.getHeight() && b.getY() < a.getY() + a.getHeight();
}

// The overlap of two rectangles (negative sides when they do not meet).
cmn::RectDouble overlap(const cmn::RectDouble& a, const cmn::RectDouble& b)
{
    // For x ranges 0..100 and 90..120 this gives start 90 and width 100 - 90 = 10; for 0..100 and
    // 130..150 the width is 100 - 130 = -30.
    const double x = std::max(a.getX(), b.getX());
    const double y = std::max(a.getY(), b.getY());
    return {x, y, std::min(a.getX() + a.getWidth(), b.getX() + b.getWidth()) - x,
            std::min(a.getY() + a.getHeight(), b.getY() + b.getHeight()) - y};
}

// The dimension serves as a shift: its width moves x and its height moves y, while the rectangle
// keeps its size.
cmn::RectDouble moved(const cmn::RectDouble& r, const cmn::DimDouble& by)
{
    return {by.getWidth() + r.getX(), by.getHeight() + r.getY(), r.getWidth(), r.getHeight()};
}

// A job without an edit document counts as having no cut set.
bool namesCutSet(const EditJobStructure& job)
{
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    return edit && !edit->getCutFile().isEmpty();
}

QString text(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString text(const char* key, const QString& arg)
{
    return MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), arg);
}

} // namespace

AbArrangementCheck::AbArrangementCheck(int printerNo) : i_nmPrn(printerNo), i_dRoundMargin(getUnitRoundMargin()) {}

bool AbArrangementCheck::_isUnlimitedLength(AbXmlArea&, const XmlLayout&)
{
    return false;
}

AbArrangementCheck::Fit AbArrangementCheck::_fit(const cmn::RectDouble& area, const cmn::RectDouble& rect,
                                                 bool unlimited) const
{
    if (contains(area, rect))
        return Fit::Inside;
    if (!intersects(area, rect)) {
        // On unlimited media a rectangle that starts at or past the feed end gets its own answer,
        // whatever its x.
        if (unlimited && rect.getY() >= area.getY() + area.getHeight())
            return Fit::BeyondFeed;
        return Fit::Outside;
    }
    // Only the far feed end may be overrun by any amount. Across the media and at the feed start
    // the rectangle must fit exactly here, or the margin test below decides.
    if (unlimited && area.getX() <= rect.getX() && rect.getX() + rect.getWidth() <= area.getX() + area.getWidth() &&
        rect.getY() >= area.getY())
        return Fit::WithinMargin;
    // What sticks out is the size less the overlap, both sides of an axis summed. With margin
    // 0.005, 0.004 over one edge passes, but 0.003 over each of two opposite edges makes 0.006 and
    // does not.
    const cmn::RectDouble common = overlap(area, rect);
    if (rect.getWidth() - common.getWidth() <= i_dRoundMargin && rect.getHeight() - common.getHeight() <= i_dRoundMargin)
        return Fit::WithinMargin;
    return Fit::OutOfRange;
}

// Each Refuse has already shown its message, so callers just return. Note is silent and leaves the
// question to the caller.
AbArrangementCheck::Verdict AbArrangementCheck::_judge(const cmn::RectDouble& area, const cmn::RectDouble& rect,
                                                      bool unlimited, const Refusal& refusal, bool interactive)
{
    switch (_fit(area, rect, unlimited)) {
    case Fit::Inside:
    case Fit::WithinMargin:
        return Verdict::Pass;
    case Fit::BeyondFeed:
        _warn(MSG_OUT_MEDIA_FEED, _rollLengthText(), interactive);
        return Verdict::Refuse;
    case Fit::Outside:
        _warn(refusal.outside, refusal.outsideArg, interactive);
        return Verdict::Refuse;
    case Fit::OutOfRange:
        break;
    }
    if (!refusal.cutSet)
        return Verdict::Note;
    _warn(refusal.cut, refusal.cutArg, interactive);
    return Verdict::Refuse;
}

bool AbArrangementCheck::_isOverStrip(const cmn::RectDouble& rect, const cmn::RectDouble& strip) const
{
    // Rectangles that do not meet have a side of 0 or less here, which cannot exceed the margin.
    const cmn::RectDouble common = overlap(rect, strip);
    return common.getWidth() > i_dRoundMargin && common.getHeight() > i_dRoundMargin;
}

void AbArrangementCheck::showWarning(const QString& message, bool interactive)
{
    if (interactive)
        EditorControler::getInstance().showWarning(message);
    else
        MainWindow::getIfMainWindow().showWarning(message);
}

bool AbArrangementCheck::_confirm(const QString& question, bool interactive)
{
    // Over the window whose guidance pane speaks for the check.
    QWidget* pane = interactive ? EditorControler::getInstance().getGuidance() : MainWindow::getGuidance();
    // Without a guidance pane the question is still asked, only with no parent window.
    return MsgIssue::warningYesNo(pane ? pane->window() : nullptr, question) != ANSWER_NO;
}

void AbArrangementCheck::_warn(const char* key, bool interactive)
{
    showWarning(text(key), interactive);
}

void AbArrangementCheck::_warn(const char* key, const QString& arg, bool interactive)
{
    showWarning(text(key, arg), interactive);
}

// Names the fixed check length, not the height of the area that was compared.
QString AbArrangementCheck::_rollLengthText() const
{
    return UnitUtil::getLengthString(ROLL_CHECK_LENGTH_MM);
}

bool AbArrangementCheck::checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                             const Jobs& jobs, bool interactive)
{
    const cmn::RectDouble check = _getCheckPrintArea(area, layout);
    // No jobs means nothing to refuse; this also keeps the empty list away from the rectangle
    // calculation.
    if (jobs.isEmpty())
        return true;
    // One offset is worked out from the rectangle around all jobs and added to each, so the jobs
    // keep their places relative to one another.
    const cmn::DimDouble offset =
        _getCheckAddOffset(ArrangementCondition::getArrangementRect(print, area, jobs), area, layout);
    const bool unlimited = _isUnlimitedLength(area, layout);
    bool noted = false;
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        const cmn::RectDouble rect = moved(ArrangementCondition::getArrangementRect(print, area, job.get()), offset);
        const Verdict verdict = _judge(check, rect, unlimited,
                                       {MSG_JOB_AREA_OUT, {}, MSG_CUT_JOB_OUT_RANGE, {}, namesCutSet(*job)}, interactive);
        if (verdict == Verdict::Refuse)
            return false;
        // A noted job does not end the loop: a later one may still be refused, and then no
        // question is asked.
        noted = noted || verdict == Verdict::Note;
    }
    return !noted || _confirm(text(MSG_JOB_OUT_RANGE), interactive);
}

// Null tells the caller that this is no tiling case: several jobs or none, no model, a model that
// does not tile, or a tiling flag that is off or unset.
std::shared_ptr<EditJobStructure> AbArrangementCheck::_getTilingJob(const Jobs& jobs) const
{
    if (jobs.size() != 1)
        return nullptr;
    const AbModelControler* models = Controlers::getModelControler();
    const std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(i_nmPrn) : nullptr;
    if (!model || !model->getBoolean(QString::fromLatin1(AbPropModel::F_TILING)))
        return nullptr;
    const std::shared_ptr<XmlEdit> edit = jobs.first()->getEditParam();
    return edit && edit->getTiling().value_or(false) ? jobs.first() : nullptr;
}

// Expects a job with an edit document, such as _getTilingJob returns.
bool AbArrangementCheck::_checkTileArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                               const Jobs& jobs, const EditJobStructure& job, bool interactive,
                                               bool roll, const std::optional<cmn::RectDouble>& strip)
{
    const cmn::RectDouble check = _getCheckPrintArea(area, layout);
    cmn::DimDouble offset =
        _getCheckAddOffset(ArrangementCondition::getArrangementRect(print, area, jobs), area, layout);
    // An area without width gives nothing to check against and passes. Zero height does the same
    // only when roll is false.
    if (check.getWidth() == 0.0 || (!roll && check.getHeight() == 0.0))
        return true;
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    const XmlEdit::TileListRef tiles = edit->getTilePrintTile();
    if (!tiles || tiles->isEmpty())
        return true;
    const bool unlimited = _isUnlimitedLength(area, layout);
    auto* rollArea = dynamic_cast<XmlAreaV*>(&area);
    const bool centreTiles =
        roll && !edit->getTileFreeLocation().value_or(false) && rollArea && rollArea->isScanCentering();
    // Tile numbers start at 1, so 0 can stand for no tile noted yet.
    int firstOut = 0;
    int number = 0;
    for (const QPoint& tile : *tiles) {
        ++number;
        if (centreTiles) {
            const std::shared_ptr<cmn::RectDouble> printArea = area.queryPrintArea();
            // Only the shift across the media is replaced; the feed shift stays. A print area 1000
            // wide and a tile 300 wide give 500 - 150 = 350.
            offset.setWidth((printArea ? printArea->getWidth() : 0.0) / 2.0 -
                            JobSizeCalc::getTileSize(&job, &tile).getWidth() / 2.0);
        }
        const cmn::RectDouble placed = ArrangementCondition::_getTileArrangementRect(area, &job, tile);
        const cmn::RectDouble rect = roll ? moved(placed, offset) : placed;
        const QString place = QString::number(number);
        // Tested before the area, since a tile over the strip is refused even where it lies inside
        // the check area.
        if (strip && _isOverStrip(rect, *strip)) {
            _warn(MSG_TILE_MIDDLE_AREA, place, interactive);
            return false;
        }
        const Verdict verdict = _judge(check, rect, unlimited,
                                       {MSG_TILE_AREA_OUT, place, MSG_CUT_TILE_OUT_RANGE,
                                        QString::number(firstOut == 0 ? number : firstOut), namesCutSet(job)},
                                       interactive);
        if (verdict == Verdict::Refuse)
            return false;
        // Keeps the lowest number: with tiles 2 and 5 over the edge the question names tile 2.
        if (verdict == Verdict::Note && firstOut == 0)
            firstOut = number;
    }
    return firstOut == 0 || _confirm(text(MSG_TILE_OUT_RANGE, QString::number(firstOut)), interactive);
}

} // namespace rip
