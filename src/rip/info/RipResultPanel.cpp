/*
 * Fills the parts of a result panel that concern the whole job: the page list, the print and cut
 * times and the ink amounts. The times come from the RIP information and are marked with the job
 * count of a layout, while the ink amounts are scaled by a factor taken from the edit and print
 * documents.
 */
#include "rip/info/RipResultPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

RipResultPanel::RipResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, int method)
    : AbResultPanel(name, std::move(model), method)
{
    build();
}

void RipResultPanel::_createTitleComponent()
{
    _addLabel(L(LBL_PAGES));
    _addTextField(L(TXT_PAGES));
}

void RipResultPanel::_layoutTitleComponent(QGridLayout& grid, int row)
{
    _showRow(grid, row, L(LBL_PAGES), L(TXT_PAGES));
}

void RipResultPanel::_dispTitle()
{
    const XmlRip::Pages pages = i_infRip->getPages();
    QString text;
    // The last page is added apart so that no separator trails: pages 1, 3 and 5 give "1, 3, 5". A
    // missing or empty list gives an empty text.
    if (pages && !pages->isEmpty()) {
        for (int i = 0; i + 1 < pages->size(); ++i)
            text += cmn::MessageFormat::format(L(PTN_PAGE), pages->at(i));
        text += QString::number(pages->last());
    }
    _setText(L(TXT_PAGES), text);
}

QString RipResultPanel::_layoutDuration(const std::optional<qint64>& millis) const
{
    const QString text = getDurationText(millis);
    // Without a layout document the job stands alone and counts as one, so its duration gets no
    // suffix.
    const int jobs = i_prmLayout ? i_prmLayout->queryJobCounts() : 1;
    if (text.isEmpty() || jobs == 1)
        return text;
    return cmn::MessageFormat::format(L(PTN_SHARED), text, jobs, LiteralLocalizer::getInstance().getString(L(KEY_JOBS)));
}

void RipResultPanel::_dispCmdPrnTime()
{
    _setText(L(TXT_PRINT_TIME), _layoutDuration(i_infRip->getTimeCmdPrn()));
}

void RipResultPanel::_dispCutTime()
{
    _setText(L(TXT_CUT_TIME), _layoutDuration(i_infRip->getTimeCut()));
}

// Either document may be null and then adds nothing to the factor. Two copies in 3 by 2 panels
// with 2 overprints give 2 * 6 * 2 = 24.
double RipResultPanel::getInkFactor(const XmlEdit* edit, const XmlPrint* print)
{
    double factor = 1.0;
    if (edit != nullptr) {
        factor = edit->queryDuplicate();
        if (edit->queryPaneling() != 0) {
            if (edit->queryPanelSizeWay() != 0) {
                factor *= edit->getPanelScanCounts().value_or(1) * edit->getPanelFeedCounts().value_or(1);
            } else {
                // Panels by size: the share of the trimmed image each panel covers; an image
                // without extent leaves the factor as it is.
                const double scan = edit->calcTrimedScanMm();
                // With a trimmed image of 1000 by 500 mm, panels of 500 by 250 mm give 0.5 * 0.5 =
                // 0.25. A missing panel size falls back to the full extent, a share of 1.
                const double feed = edit->calcTrimedFeedMm();
                if (scan > 0.0 && feed > 0.0)
                    factor *= edit->getPanelScanSize().value_or(scan) / scan * (edit->getPanelFeedSize().value_or(feed) / feed);
            }
        }
    }
    if (print != nullptr && print->queryOverprint() > 1)
        factor *= print->queryOverprint();
    return factor;
}

void RipResultPanel::_dispInkUsed()
{
    _dispInkAmounts(getInkFactor(i_prmEdit.get(), i_prmPrint.get()));
}

} // namespace rip
