/*
 * Decides whether jobs fit on roll media. The print area is chosen first, duplex or single-sided,
 * and gives both the rectangle to check against and the centring offset. On a twin-roll printer
 * the strip between the rolls is tested with that same offset before the general check runs, and a
 * hit there ends the check.
 */
#include "rip/editor/AbVrtclArrangementCheck.h"

#include "cmn/math/NumUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"

namespace rip {

std::shared_ptr<cmn::RectDouble> AbVrtclArrangementCheck::_printArea(AbXmlArea& area, const XmlLayout& layout)
{
    // An absent duplex setting counts as single-sided. The reference cast throws std::bad_cast
    // when a duplex layout comes with an area that is not an XmlAreaV.
    if (layout.getDuplexPrint().value_or(0) != 0)
        return dynamic_cast<XmlAreaV&>(area).queryDuplexPrintArea();
    return area.queryPrintArea();
}

bool AbVrtclArrangementCheck::_isUnlimitedLength(AbXmlArea& area, const XmlLayout& layout)
{
    const std::shared_ptr<cmn::RectDouble> printArea = _printArea(area, layout);
    // Without a print area the length counts as limited.
    return printArea && PrnStatLiteral::isRollMedia(cmn::NumUtil::toLong(printArea->getHeight()));
}

cmn::RectDouble AbVrtclArrangementCheck::_getCheckPrintArea(AbXmlArea& area, const XmlLayout& layout)
{
    const std::shared_ptr<cmn::RectDouble> printArea = _printArea(area, layout);
    if (!printArea)
        return {};
    // A roll height is a marker for endless media, not a usable length, so a fixed check length
    // stands in for it.
    const double height = PrnStatLiteral::isRollMedia(cmn::NumUtil::toLong(printArea->getHeight()))
                              ? ROLL_CHECK_LENGTH_MM
                              : printArea->getHeight();
    return {0.0, 0.0, printArea->getWidth(), height};
}

// The offset moves the middle of the jobs' bounding rectangle onto the middle of the media; it
// acts across the media only, so the feed part stays 0.
cmn::DimDouble AbVrtclArrangementCheck::_getCheckAddOffset(const cmn::RectDouble& jobs, AbXmlArea& area,
                                                           const XmlLayout& layout)
{
    auto& roll = dynamic_cast<XmlAreaV&>(area);
    if (!roll.isScanCentering())
        return {0.0, 0.0};
    if (layout.getDuplexPrint().value_or(0) == 0) {
        const std::shared_ptr<cmn::RectDouble> printArea = roll.queryPrintArea();
        const double width = printArea ? printArea->getWidth() : 0.0;
        // With a width of 1000 and jobs at x 100, 200 wide, the offset is 500 - 100 - 100 = 300,
        // which puts them at 400 to 600.
        return {width / 2.0 - jobs.getWidth() / 2.0 - jobs.getX(), 0.0};
    }
    const std::shared_ptr<cmn::RectDouble> duplex = roll.queryDuplexPrintArea();
    const double margins = DUPLEX_MARGIN_MM + DUPLEX_FEED_MARGIN_MM;
    const double width = duplex ? duplex->getWidth() : 0.0;
    // The 70 mm of margins lie before the centred span: a duplex width of 1070 leaves 1000, and
    // jobs at x 100, 200 wide, get 500 - 100 - 100 + 70 = 370. They then lie at 470 to 670, around
    // 570.
    return {(width - margins) / 2.0 - jobs.getWidth() / 2.0 - jobs.getX() + margins, 0.0};
}

// A strip exists only if the model has twin rolls, the setup uses the automatic media width and
// the status reports more than one medium; a missing model, setup or status means no strip.
std::optional<cmn::RectDouble> AbVrtclArrangementCheck::_getTwinRollMiddleArea()
{
    const AbModelControler* models = Controlers::getModelControler();
    const std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(i_nmPrn) : nullptr;
    if (!model || !model->getBoolean(QString::fromLatin1(AbPropModel::A_TWIN_ROLL)))
        return std::nullopt;
    AbPrnStatControler* status = PrnStatControlers::getInstance().getControler(i_nmPrn);
    const AbPropPrnSetup* setup = status ? status->getSetupProperty() : nullptr;
    if (!setup || !setup->getBoolean(QString::fromLatin1(AbPropPrnSetup::AUTO_MEDIA_WIDTH)))
        return std::nullopt;
    const AbPrnStat* now = status->getStatus();
    if (!now || now->getMediaCount() <= 1)
        return std::nullopt;
    const double right = now->getRigthMediaWidth();
    const double left = now->getLeftOrg();
    // Runs from the right medium's width to the left medium's origin: 600 and 650 give a strip at
    // x 600, 50 wide.
    return cmn::RectDouble(right, 0.0, left - right, ROLL_CHECK_LENGTH_MM);
}

bool AbVrtclArrangementCheck::_isOverMiddle(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                            const Jobs& jobs, const cmn::RectDouble& strip)
{
    // One offset is taken from the rectangle around all jobs and added to each, so their spacing
    // is kept.
    const cmn::RectDouble all = ArrangementCondition::getArrangementRect(print, area, jobs);
    const cmn::DimDouble offset = _getCheckAddOffset(all, area, layout);
    // Copies are laid out one by one only for a job that stands alone; several jobs are tested by
    // their own rectangles below.
    const std::shared_ptr<XmlEdit> edit = jobs.size() == 1 ? jobs.first()->getEditParam() : nullptr;
    const int copies = edit ? edit->getDuplicateCount().value_or(1) : 1;
    if (copies > 1) {
        // Each copy on its own: rows of copies across the media, one pitch apart.
        const cmn::RectDouble job = ArrangementCondition::getArrangementRect(print, area, jobs.first().get());
        const double width = edit->calcExtendedScanMm();
        const double height = edit->calcExtendedFeedMm();
        const int perRow = edit->getDuplicateScanCount().value_or(1);
        double scan = 0.0;
        double feed = 0.0;
        for (int k = 1; k <= copies; ++k) {
            const cmn::RectDouble copy(offset.getWidth() + job.getX() + scan, offset.getHeight() + job.getY() + feed,
                                       width, height);
            if (_isOverStrip(copy, strip))
                return true;
            // Copy k closes its row when k is a multiple of perRow: 5 copies at 2 per row make
            // rows of 2, 2 and 1. The perRow > 0 test also keeps the modulo from dividing by zero;
            // without a positive count the copies form a single column.
            if (perRow > 0 && k % perRow != 0) {
                scan += width + edit->getDuplicateMarginScan().value_or(0.0);
            } else {
                feed += height + edit->getDuplicateMarginFeed().value_or(0.0);
                scan = 0.0;
            }
        }
        return false;
    }
    for (const std::shared_ptr<EditJobStructure>& job : jobs) {
        const cmn::RectDouble rect = ArrangementCondition::getArrangementRect(print, area, job.get());
        const cmn::RectDouble placed(offset.getWidth() + rect.getX(), offset.getHeight() + rect.getY(), rect.getWidth(),
                                     rect.getHeight());
        if (_isOverStrip(placed, strip))
            return true;
    }
    return false;
}

bool AbVrtclArrangementCheck::checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout,
                                                  const Jobs& jobs, bool interactive)
{
    if (const std::optional<cmn::RectDouble> strip = _getTwinRollMiddleArea()) {
        if (_isOverMiddle(print, area, layout, jobs, *strip)) {
            _warn(MSG_JOB_MIDDLE_AREA, interactive);
            return false;
        }
    }
    return AbArrangementCheck::checkJobArrangement(print, area, layout, jobs, interactive);
}

} // namespace rip
