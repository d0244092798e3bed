#include "rip/db/CalibrationItem.h"

namespace rip {

CalibrationItem::CalibrationItem(qint32 code, qint32 type, const QDateTime& date, const QString& comment)
    : i_iCode(code), i_iType(type), i_dtDate(date), i_sComment(comment)
{
}

} // namespace rip
