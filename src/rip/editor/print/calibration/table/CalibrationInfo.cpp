/*
 * Turns one calibration item into the display texts of its table row once, at construction; later
 * reads by key only look these texts up.
 */
#include "rip/editor/print/calibration/table/CalibrationInfo.h"

#include "cmn/time/TimeCalc.h"
#include "rip/db/CalibrationItem.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

CalibrationInfo::CalibrationInfo(const CalibrationItem& item)
    : i_cdCalibration(item.getCode().value_or(-1))
    , i_dtCreate(item.getDate())
{
    // A type other than 1 or 2, or none, leaves the text empty.
    const qint32 type = item.getType().value_or(0);
    QString typeText;
    if (type == 1)
        typeText = LiteralLocalizer::getInstance().getString(QString::fromLatin1(LTR_TYPE_CALIBRATION));
    else if (type == 2)
        typeText = LiteralLocalizer::getInstance().getString(QString::fromLatin1(LTR_TYPE_MACHINE));
    i_sCell_m.insert(QString::fromLatin1(TYPE), typeText);
    i_sCell_m.insert(QString::fromLatin1(DATE), i_dtCreate.isValid() ? cmn::TimeCalc::labelTimeString(i_dtCreate) : QString());
    i_sCell_m.insert(QString::fromLatin1(COMMENT), item.getComment());
}

// Gives the stored date itself, not parsed from the text; other keys yield an invalid date.
QDateTime CalibrationInfo::getDate(const QString& key) const
{
    return key == QLatin1String(DATE) ? i_dtCreate : QDateTime();
}

} // namespace rip
