/*
 * Copies the entries of a properties file into its own map at construction and answers later
 * lookups from that map, without reading the file again.
 */
#include "rip/localize/PropertyResourceBundle.h"

#include "cmn/util/SortedProperties.h"

namespace rip {

PropertyResourceBundle::PropertyResourceBundle(const QString& path) : i_sPath(path)
{
    cmn::SortedProperties props;
    props.loadFile(path);
    const QMap<QString, QString> entries = props.entries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        i_text_m.insert(it.key(), it.value());
}

QStringList PropertyResourceBundle::getKeys() const
{
    QStringList keys = i_text_m.keys();
    // Gives callers a fixed order that doesn't depend on the map's own.
    keys.sort();
    return keys;
}

QString PropertyResourceBundle::handleGetObject(const QString& key) const
{
    auto it = i_text_m.constFind(key);
    // A null string reports that the key is absent.
    return it == i_text_m.cend() ? QString() : it.value();
}

} // namespace rip
