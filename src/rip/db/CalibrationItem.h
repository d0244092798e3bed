/*
 * Declares a plain value type whose copies are independent, with comparison by content and a table
 * that maps its fields to XML. Code and type are optional, so an absent value stays distinct from
 * zero through getters, setters and comparison.
 */
#pragma once

#include "rip/properties/XmlObject.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace rip {

template <class T> class XmlTable;

// One calibration of a device profile: its code, its type (1 a calibration, 2 a machine
// calibration), its creation date and the user's comment.
class CalibrationItem final : public XmlObject {
public:
    // Leaves code and type absent, the date invalid and the comment null.
    CalibrationItem() = default;
    CalibrationItem(qint32 code, qint32 type, const QDateTime& date, const QString& comment);
    // Chosen when code or type may be absent, for example when std::nullopt is passed; two plain
    // qint32 values match the other constructor exactly.
    CalibrationItem(std::optional<qint32> code, std::optional<qint32> type, const QDateTime& date,
                    const QString& comment);
    CalibrationItem(const CalibrationItem&) = default;
    CalibrationItem& operator=(const CalibrationItem&) = default;

    std::optional<qint32> getCode() const { return i_iCode; }
    std::optional<qint32> getType() const { return i_iType; }
    QDateTime getDate() const { return i_dtDate; }
    QString getComment() const { return i_sComment; }
    void setCode(std::optional<qint32> v) { i_iCode = v; }
    void setType(std::optional<qint32> v) { i_iType = v; }
    void setDate(const QDateTime& v) { i_dtDate = v; }
    void setComment(const QString& v) { i_sComment = v; }

    CalibrationItem clone() const { return *this; }
    // Equal code, type, date and comment.
    bool equals(const CalibrationItem* other) const;
    // Passes an address, so the null case of equals() does not arise here.
    bool operator==(const CalibrationItem& other) const { return equals(&other); }

    const XmlClass& xmlClass() const override;
    static const XmlTable<CalibrationItem>& xmlTable();

private:
    std::optional<qint32> i_iCode;
    std::optional<qint32> i_iType;
    QDateTime i_dtDate;
    QString i_sComment;
};

} // namespace rip
