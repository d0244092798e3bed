/*
 * Answers the paneling and seal queries from the job's edit document and derives the job's bound
 * from those same answers. Panel sizes and seal margins along the feed pass through _correctFeed;
 * scan values, counts and mode values go out as the document gives them. _initBound asks through
 * the class's own queries, so the bound agrees with what a caller is told.
 */
#include "rip/properties/LocationPanel.h"

#include "rip/properties/XmlEdit.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

LocationPanel::LocationPanel(std::shared_ptr<LayoutDir> dir) : LocationPages(std::move(dir), 0) {}

qint32 LocationPanel::queryPaneling() { return i_prmEdit->queryPaneling(); }
qint32 LocationPanel::queryPanelSizeWay() { return i_prmEdit->queryPanelSizeWay(); }
qint32 LocationPanel::queryPanelScanCounts() { return i_prmEdit->queryPanelScanCounts(); }
qint32 LocationPanel::queryPanelFeedCounts() { return i_prmEdit->queryPanelFeedCounts(); }
qint32 LocationPanel::queryPanelScanSize(qint32 dpi) { return i_prmEdit->queryPanelScanSize(dpi); }
qint32 LocationPanel::queryPanelFeedSize(qint32 dpi) { return _correctFeed(i_prmEdit->queryPanelFeedSize(dpi)); }
qint32 LocationPanel::queryPanelOffsetChild() { return i_prmEdit->queryPanelOffsetChild(); }
qint32 LocationPanel::queryPanelOffsetMother() { return i_prmEdit->queryPanelOffsetMother(); }

qint32 LocationPanel::querySealCounts()
{
    QMutexLocker lock(&i_lock);
    return i_prmEdit->querySealCounts();
}
qint32 LocationPanel::querySealScanCounts()
{
    QMutexLocker lock(&i_lock);
    return i_prmEdit->querySealScanCounts();
}
qint32 LocationPanel::querySealMarginScan(qint32 dpi)
{
    QMutexLocker lock(&i_lock);
    return i_prmEdit->querySealMarginScan(dpi);
}
qint32 LocationPanel::querySealMarginFeed(qint32 dpi)
{
    QMutexLocker lock(&i_lock);
    return _correctFeed(i_prmEdit->querySealMarginFeed(dpi));
}
qint32 LocationPanel::querySealReferenceLine()
{
    QMutexLocker lock(&i_lock);
    return i_prmEdit->querySealReferenceLine();
}

void LocationPanel::_initBound(qint32 scanDpi, qint32 feedDpi)
{
    // Held in 64 bits so that a size times a count cannot overflow before _sizeDots turns the
    // result into a dimension.
    const qint64 eS = queryPageEditedScanSize();
    const qint64 eF = queryPageEditedFeedSize();
    QSize size(0, 0);
    if (queryPaneling() == XmlEdit::IDX_PANEL_SEAL) {
        // Counts below 1 are raised to 1, which keeps the division below defined and the number of
        // gaps from going negative.
        const qint64 seals = _atLeastOne(querySealCounts());
        qint64 across = _atLeastOne(querySealScanCounts());
        const qint64 rows = _ceilDiv(seals, across);
        // 10 seals at 4 across make 3 rows at the full width of 4, the last one partly filled; 3
        // seals at 4 across make one row, narrowed to 3 seals and 2 margins.
        if (rows == 1) across = seals;
        size = QSize(_sizeDots(eS * across + querySealMarginScan(scanDpi) * (across - 1)),
                     _sizeDots(eF * rows + querySealMarginFeed(feedDpi) * (rows - 1)));
    } else if (queryPanelSizeWay() == XmlEdit::IDX_PANEL_WAY_SIZE) {
        size = QSize(_sizeDots(queryPanelScanSize(scanDpi)), _sizeDots(queryPanelFeedSize(feedDpi)));
    } else if (queryPanelSizeWay() == XmlEdit::IDX_PANEL_WAY_NUM) {
        size = QSize(_sizeDots(eS * queryPanelScanCounts()), _sizeDots(eF * queryPanelFeedCounts()));
    }
    _initScanCenteredBound(scanDpi, feedDpi, size);
}

} // namespace rip
