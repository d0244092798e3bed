#pragma once

#include "rip/properties/XmlDeviceRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class XmlEnv;

// The halftones of one halftone group of a device profile ("HalfToneGroupCode"): parallel
// lists of codes and names in the database's order, the order in which the print-mode lists
// show them.
class HalftoneGroup final : public IfXmlHalftoneGroup {
public:
    // Loads the group with the printer's environment copy. A database failure shows
    // "EJ0_PRF000_NATIVE", requests the abnormal end and throws ProfileLoadException.
    HalftoneGroup(std::optional<qint32> groupCode, std::shared_ptr<XmlEnv> env);
    // A group of the given halftones, codes and names in parallel (tests; no database).
    HalftoneGroup(std::optional<qint32> groupCode, const QList<qint32>& codes, const QStringList& names)
        : i_cdGroup(groupCode), i_cdHalf_a(codes), i_sHalf_a(names) {}
    // The same, or null when the database failed.
    static std::shared_ptr<HalftoneGroup> load(std::optional<qint32> groupCode, std::shared_ptr<XmlEnv> env);

    std::optional<qint32> getGroupCode() const { return i_cdGroup; }
    QList<qint32> getHalftoneCodes() const { return i_cdHalf_a; }
    QStringList getHalftoneNames() const { return i_sHalf_a; }

    // The code at that position; -1 outside the group.
    qint32 getHalftoneCode(int index) const;
    // The name of the first position holding that code; a null text when the group lacks it.
    QString getHalftoneName(int code) const override;

private:
    std::optional<qint32> i_cdGroup;
    std::shared_ptr<XmlEnv> i_envApp;
    QList<qint32> i_cdHalf_a;
    QStringList i_sHalf_a;
};

} // namespace rip
