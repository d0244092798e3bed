#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace rip {

// One calibration of a device profile: its code, its type, its creation date and the user's
// comment.
class CalibrationItem {
public:
    CalibrationItem() = default;
    CalibrationItem(qint32 code, qint32 type, const QDateTime& date, const QString& comment);

    std::optional<qint32> getCode() const { return i_iCode; }
    std::optional<qint32> getType() const { return i_iType; }
    QDateTime getDate() const { return i_dtDate; }
    QString getComment() const { return i_sComment; }

private:
    std::optional<qint32> i_iCode;
    std::optional<qint32> i_iType;
    QDateTime i_dtDate;
    QString i_sComment;
};

} // namespace rip
