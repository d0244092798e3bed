#pragma once

#include "rip/properties/XmlObject.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

template <class T> class XmlTable;

// The content of a profile cache file: the profile records by code, and the database file the
// records were read from (its name, size and modification time), which tells whether the cache
// still matches the database.
class ProfileCache final : public XmlObject {
public:
    using Records = QMap<qint32, std::shared_ptr<XmlObject>>;

    QString getDatabaseName() const { return i_sDbName; }
    void setDatabaseName(const QString& v) { i_sDbName = v; }
    std::optional<qint64> getDatabaseSize() const { return i_nDbSize; }
    void setDatabaseSize(std::optional<qint64> v) { i_nDbSize = v; }
    // Milliseconds since 1970-01-01T00:00:00Z.
    std::optional<qint64> getDatabaseTime() const { return i_nDbTime; }
    void setDatabaseTime(std::optional<qint64> v) { i_nDbTime = v; }
    const Records& getProfiles() const { return i_propProf_m; }
    void setProfiles(const Records& v) { i_propProf_m = v; }

    const XmlClass& xmlClass() const override;
    static const XmlTable<ProfileCache>& xmlTable();

private:
    QString i_sDbName;
    std::optional<qint64> i_nDbSize;
    std::optional<qint64> i_nDbTime;
    Records i_propProf_m;
};

} // namespace rip
