#include "rip/main/exec/AbProgressContent.h"

#include "cmn/time/TimeCalc.h"

namespace rip {

AbProgressContent::AbProgressContent(const QString& labelKey, Counter counter, bool separate, const QColor& bar,
                                     bool times, bool ripFamily)
    : ProgressRowModel(labelKey, counter, separate)
    , i_colBar(bar)
    , i_bTimes(times)
    , i_bRipFamily(ripFamily)
{
}

AbProgressContent::AbProgressContent(const QString& text, const QPoint& tile)
    : ProgressRowModel(QString(), Counter::None, true)
    , i_bTimes(false)
    , i_bRipFamily(false)
    , i_ptTile(tile)
{
    ProgressRowModel::setFileName(text);
}

AbProgressContent::Counter AbProgressContent::_keep(Counter given, Counter a, Counter b)
{
    return given != Counter::None && (given == a || given == b) ? given : Counter::None;
}

void AbProgressContent::start()
{
    if (getLabelKey().isEmpty())
        return;
    if (i_bRipFamily && isRunning())
        return;
    {
        QMutexLocker guard(&i_lockTime);
        i_dtPassed = -1;
        i_dtRemain = -1;
    }
    ProgressRowModel::start();
}

bool AbProgressContent::isIndeterminate() const
{
    return i_bRipFamily && isRunning() && getCurrentPercent() <= 0;
}

void AbProgressContent::notifyPercent(int percent)
{
    if (getLabelKey().isEmpty())
        return;
    // The times belong to the report that ends the step too, so the start is taken first.
    const QDateTime begun = getStartTime();
    ProgressRowModel::notifyPercent(percent);
    if (i_bTimes && begun.isValid())
        updateTimes(begun, QDateTime::currentDateTime());
}

void AbProgressContent::updateTimes(const QDateTime& start, const QDateTime& now)
{
    const int percent = getCurrentPercent();
    bool changed = false;
    {
        QMutexLocker guard(&i_lockTime);
        const qint64 elapsed = start.msecsTo(now);
        if (i_dtPassed < 0 || elapsed / 1000 != i_dtPassed / 1000) {
            i_dtPassed = elapsed;
            changed = true;
        }
        if ((elapsed > 1000 || percent > 10) && percent > 0) {
            const qint64 remain = cmn::TimeCalc::calcRemain(start, now, percent);
            if (i_dtRemain < 0 || remain / 1000 != i_dtRemain / 1000) {
                i_dtRemain = remain;
                changed = true;
            }
        }
    }
    if (changed)
        _changed();
}

qint64 AbProgressContent::getPassed() const
{
    QMutexLocker guard(&i_lockTime);
    return i_dtPassed;
}

qint64 AbProgressContent::getRemain() const
{
    QMutexLocker guard(&i_lockTime);
    return i_dtRemain;
}

using C = AbProgressContent::Counter;

const QColor PrgrsPreRead::COL_FG(255, 128, 0);
const QColor PrgrsPreRip::COL_FG(255, 0, 255);
const QColor PrgrsInspectBmf::COL_FG(0, 128, 0);
const QColor PrgrsRead::COL_FG(255, 128, 0);
const QColor PrgrsRender::COL_FG(255, 0, 0);
const QColor PrgrsCutData::COL_FG(128, 0, 0);
const QColor PrgrsRIPnPrint::COL_FG(128, 0, 255);
const QColor PrgrsCmdPrn::COL_FG(0, 0, 255);
const QColor PrgrsPrint::COL_FG(0, 255, 255);
const QColor PrgrsLayerPrn::COL_FG(0, 128, 128);
const QColor PrgrsCmdCut::COL_FG(0, 0, 128);
const QColor PrgrsEdtSep::COL_FG(128, 0, 0);
const QColor PrgrsJpegEncode::COL_FG(0, 128, 0);

PrgrsPreRead::PrgrsPreRead(Counter component)
    : AbProgressContent(QStringLiteral("s311"), _keep(component, C::Times), false, COL_FG, false, true)
{
}

PrgrsPreRip::PrgrsPreRip()
    : AbProgressContent(QStringLiteral("s312"), C::Page, false, COL_FG, false, true)
{
}

PrgrsInspectBmf::PrgrsInspectBmf()
    : AbProgressContent(QStringLiteral("s313"), C::Page, false, COL_FG, false, false)
{
}

PrgrsRead::PrgrsRead(Counter component)
    : AbProgressContent(QStringLiteral("s330"), _keep(component, C::Times), false, COL_FG, true, true)
{
}

PrgrsRender::PrgrsRender(Counter component)
    : AbProgressContent(QStringLiteral("s331"), _keep(component, C::Page), false, COL_FG, true, true)
{
}

PrgrsCutData::PrgrsCutData(Counter component)
    : AbProgressContent(QStringLiteral("s339"), _keep(component, C::Page), false, COL_FG, true, true)
{
}

PrgrsRIPnPrint::PrgrsRIPnPrint(Counter component)
    : AbProgressContent(QStringLiteral("s335"), _keep(component, C::Page, C::Times), false, COL_FG, true, true)
{
}

PrgrsCmdPrn::PrgrsCmdPrn(Counter component, bool separate)
    : AbProgressContent(QStringLiteral("s333"), _keep(component, C::Times), separate, COL_FG, true, false)
{
}

PrgrsPrint::PrgrsPrint(Counter component)
    : AbProgressContent(QStringLiteral("s334"), _keep(component, C::Times), false, COL_FG, true, false)
{
}

PrgrsLayerPrn::PrgrsLayerPrn(Counter component, bool separate)
    : AbProgressContent(QStringLiteral("s338"), _keep(component, C::Times), separate, COL_FG, true, false)
{
}

PrgrsCmdCut::PrgrsCmdCut(Counter component, bool separate)
    : AbProgressContent(QStringLiteral("s340"), _keep(component, C::Times), separate, COL_FG, true, false)
{
}

PrgrsEdtSep::PrgrsEdtSep(Counter component)
    : AbProgressContent(QStringLiteral("s332"), _keep(component, C::Page), false, COL_FG, true, false)
{
}

PrgrsJpegEncode::PrgrsJpegEncode()
    : AbProgressContent(QStringLiteral("s313"), C::Page, false, COL_FG, false, false)
{
}

PrgrsFileName::PrgrsFileName(const QString& fileName)
    : AbProgressContent(fileName, QPoint())
{
}

PrgrsTileNumber::PrgrsTileNumber(const QPoint& tile)
    : AbProgressContent(QStringLiteral("%1 - %2").arg(tile.x()).arg(tile.y()), tile)
{
}

} // namespace rip
