/*
 * Describes the cache content to the XML layer: three plain fields that identify the database
 * file, and the profile map, which needs its own writer and reader.
 */
#include "rip/db/ProfileCache.h"

#include "rip/db/ProfileXml.h"

namespace rip {

const XmlClass& ProfileCache::xmlClass() const
{
    return xmlTable();
}

const XmlTable<ProfileCache>& ProfileCache::xmlTable()
{
    static const XmlTable<ProfileCache> t = [] {
        XmlTable<ProfileCache> t(QStringLiteral("ProfileCache"), false, {}, profilexml::fullName("ProfileCache"));
        t.field(QStringLiteral("databaseName"), &ProfileCache::i_sDbName);
        t.field(QStringLiteral("databaseSize"), &ProfileCache::i_nDbSize);
        t.field(QStringLiteral("databaseTime"), &ProfileCache::i_nDbTime);
        t.property(
            QStringLiteral("profiles"),
            [](const ProfileCache& o) {
                // QMap iterates by ascending key, so the entries are written in code order
                // whatever the order of insertion.
                QList<XmlValue::Entry> entries;
                for (auto it = o.i_propProf_m.cbegin(); it != o.i_propProf_m.cend(); ++it)
                    entries.append({XmlValue::ofInt(it.key()), XmlValue::ofObject(it.value())});
                return XmlValue::ofMap(std::move(entries));
            },
            [](ProfileCache& o, const XmlValue& v) {
                // A null value is accepted and means no profiles, so records already held are
                // dropped.
                if (v.isNull()) {
                    o.i_propProf_m.clear();
                    return true;
                }
                if (v.type() != XmlValue::Type::Map)
                    return false;
                // The entries are collected aside, so one with a wrong key or value type rejects
                // the whole map and leaves the object's records as they were. If a code occurs
                // twice, the later entry replaces the earlier.
                Records records;
                for (const XmlValue::Entry& e : v.toMap()) {
                    if (e.first.type() != XmlValue::Type::Int || e.second.type() != XmlValue::Type::Object)
                        return false;
                    records.insert(e.first.toInt(), e.second.toObject());
                }
                o.i_propProf_m = std::move(records);
                return true;
            });
        return t;
    }();
    return t;
}

} // namespace rip
