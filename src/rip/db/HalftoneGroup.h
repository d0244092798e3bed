#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace rip {

// The halftones of one halftone group of a device profile ("HalfToneGroupCode"): parallel
// lists of codes and names in the database's order.
class HalftoneGroup final {
public:
    HalftoneGroup(std::optional<qint32> groupCode, const QList<qint32>& codes, const QStringList& names)
        : i_cdGroup(groupCode), i_cdHalf_a(codes), i_sHalf_a(names) {}

    std::optional<qint32> getGroupCode() const { return i_cdGroup; }
    QList<qint32> getHalftoneCodes() const { return i_cdHalf_a; }
    QStringList getHalftoneNames() const { return i_sHalf_a; }

    // The name of the first position holding that code; a null text when the group lacks it.
    QString getHalftoneName(int code) const;

private:
    std::optional<qint32> i_cdGroup;
    QList<qint32> i_cdHalf_a;
    QStringList i_sHalf_a;
};

} // namespace rip
