/*
 * Compares calibration items by value and describes their XML form through one shared field table.
 * A new member has to be added to the constructors, equals() and the table, or it is lost in
 * comparison or in the XML.
 */
#include "rip/db/CalibrationItem.h"

#include "cmn/util/ObjectUtil.h"
#include "rip/db/ProfileXml.h"

namespace rip {

CalibrationItem::CalibrationItem(qint32 code, qint32 type, const QDateTime& date, const QString& comment)
    : i_iCode(code), i_iType(type), i_dtDate(date), i_sComment(comment)
{
}

CalibrationItem::CalibrationItem(std::optional<qint32> code, std::optional<qint32> type, const QDateTime& date,
                                 const QString& comment)
    : i_iCode(code), i_iType(type), i_dtDate(date), i_sComment(comment)
{
}

bool CalibrationItem::equals(const CalibrationItem* other) const
{
    // Settles the same object without comparing fields; a null pointer is unequal to any item.
    if (other == this)
        return true;
    if (!other)
        return false;
    return i_iCode == other->i_iCode && i_iType == other->i_iType && i_dtDate == other->i_dtDate &&
           cmn::ObjectUtil::equals(i_sComment, other->i_sComment);
}

const XmlClass& CalibrationItem::xmlClass() const
{
    return xmlTable();
}

const XmlTable<CalibrationItem>& CalibrationItem::xmlTable()
{
    // Built once, at the first call, and then shared, so xmlClass() returns the same address for
    // every item.
    static const XmlTable<CalibrationItem> t = [] {
        XmlTable<CalibrationItem> t(QStringLiteral("CalibrationItem"), false, {}, profilexml::fullName("CalibrationItem"));
        t.field(QStringLiteral("code"), &CalibrationItem::i_iCode);
        t.field(QStringLiteral("type"), &CalibrationItem::i_iType);
        t.field(QStringLiteral("date"), &CalibrationItem::i_dtDate);
        t.field(QStringLiteral("comment"), &CalibrationItem::i_sComment);
        return t;
    }();
    return t;
}

} // namespace rip
