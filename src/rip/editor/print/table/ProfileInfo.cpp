/*
 * Copies the texts of a device profile into cells under the column keys and converts them on
 * request. The typed getters all read through get(), so a missing key behaves like an empty text.
 */
#include "rip/editor/print/table/ProfileInfo.h"

#include "rip/db/DeviceProfile.h"

#include <QDateTime>

namespace rip {

ProfileInfo::ProfileInfo(std::shared_ptr<const DeviceProfile> profile)
    : i_propProf(std::move(profile))
{
    // A null profile gives a row with an empty name and no cells.
    if (!i_propProf)
        return;
    i_sName = i_propProf->getName();
    i_sCell_m.insert(QString::fromLatin1(INKSET), i_propProf->getInksetName());
    i_sCell_m.insert(QString::fromLatin1(MEDIA), i_propProf->getMediaName());
    i_sCell_m.insert(QString::fromLatin1(RESOLUTION), i_propProf->getResolutionName());
    i_sCell_m.insert(QString::fromLatin1(VERSION), i_propProf->getVersionName());
    i_sCell_m.insert(QString::fromLatin1(OTHERS), i_propProf->getOtherConditions());
}

ProfileInfo::ProfileInfo(const QString& name, const QHash<QString, QString>& cells)
    : i_sName(name)
    , i_sCell_m(cells)
{
}

bool ProfileInfo::getBoolean(const QString& key) const
{
    // Only "true" in any letter case counts; "1" or "yes" gives false.
    return get(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QDateTime ProfileInfo::getDate(const QString& key) const
{
    // Text that is not an ISO date gives an invalid QDateTime.
    return QDateTime::fromString(get(key), Qt::ISODate);
}

double ProfileInfo::getDouble(const QString& key) const
{
    return get(key).toDouble();
}

float ProfileInfo::getFloat(const QString& key) const
{
    return get(key).toFloat();
}

qint32 ProfileInfo::getInteger(const QString& key) const
{
    // Text that is not a whole number in range gives 0: "12" gives 12, "12.5" gives 0.
    return get(key).toInt();
}

qint64 ProfileInfo::getLong(const QString& key) const
{
    return get(key).toLongLong();
}

} // namespace rip
