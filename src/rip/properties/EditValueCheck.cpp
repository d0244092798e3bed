#include "rip/properties/EditValueCheck.h"

#include "platform/include/KivEngine.h"
#include "rip/db/DbRecord.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <cmath>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

QString EditValueCheck::copyRefusal(qint64 copies, const QString& jobName)
{
    if (copies >= LimitLiteral::MIN_JOB_COPY && copies <= LimitLiteral::MAX_JOB_COPY)
        return QString();
    return MsgLocalizer::getInstance().getFormatString(L(MSG_COPY_COUNT), jobName, QString::number(copies));
}

QString EditValueCheck::copyRefusal(const XmlEdit& edit, const QString& jobName)
{
    return copyRefusal(edit.getDuplicateCount().value_or(LimitLiteral::MIN_JOB_COPY), jobName);
}

QString EditValueCheck::scaleRefusal(const XmlEdit& edit, const XmlPrint& print, const XmlSpool* spool,
                                     qint64 maxPagePixels, const QString& jobName)
{
    const qint32 scanDpi = print.queryIntegerDeviceProfileAttribute(L(DbRecord::SCAN_RESOLUTION));
    const qint32 feedDpi = print.queryIntegerDeviceProfileAttribute(L(DbRecord::FEED_RESOLUTION));
    if (scanDpi <= 0 || feedDpi <= 0)
        return QString();
    // As the RIP hands the scale on: the output size in dots when it has both sides, else the
    // ratios, which the engine applies to the page as the file gives it.
    const qint64 sizeScan = edit.queryScaleScan(scanDpi);
    const qint64 sizeFeed = edit.queryScaleFeed(feedDpi);
    const bool turned = edit.getRotate().value_or(0) % 180 != 0;
    double width = 0.0;
    double height = 0.0;
    if (sizeScan > 0 && sizeFeed > 0) {
        width = double(turned ? sizeFeed : sizeScan);
        height = double(turned ? sizeScan : sizeFeed);
    } else {
        const double ratioScan = edit.queryScaleScanRatio();
        const double ratioFeed = edit.queryScaleFeedRatio();
        if (!(ratioScan > 0) || !(ratioFeed > 0))
            return MsgLocalizer::getInstance().getFormatString(L(MSG_SCALE), jobName, platform::kivrefusal::scaleNotAboveZero());
        if (!spool)
            return QString();
        const cmn::DimDouble page = spool->queryPaperSizeMm();
        const double dotsScan = (turned ? feedDpi * ratioFeed : scanDpi * ratioScan) / 100.0;
        const double dotsFeed = (turned ? scanDpi * ratioScan : feedDpi * ratioFeed) / 100.0;
        width = std::max(1.0, std::round(page.getWidth() / 25.4 * dotsScan));
        height = std::max(1.0, std::round(page.getHeight() / 25.4 * dotsFeed));
    }
    if (!(width * height > double(maxPagePixels)))
        return QString();
    return MsgLocalizer::getInstance().getFormatString(
        L(MSG_SCALE), jobName,
        platform::kivrefusal::pageBeyondPixelLimit(1, qint64(width), qint64(height), scanDpi, feedDpi, maxPagePixels));
}

} // namespace rip
