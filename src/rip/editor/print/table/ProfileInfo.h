#pragma once

#include "cmn/util/IfTypecastGetter.h"

#include <QHash>
#include <QString>

#include <memory>

namespace rip {

class DeviceProfile;

// One row of the device profile table: the cell texts of one device profile under the column
// keys, and the profile they were taken from.
class ProfileInfo final : public cmn::IfTypecastGetter
{
public:
    static constexpr const char* INKSET = "c202";
    static constexpr const char* MEDIA = "c203";
    static constexpr const char* RESOLUTION = "c204";
    static constexpr const char* VERSION = "c842";
    static constexpr const char* OTHERS = "c299";
    static constexpr const char* DOTTYPE = "c215";

    // The cells of a profile (inkset, media, resolution, version, other conditions).
    explicit ProfileInfo(std::shared_ptr<const DeviceProfile> profile);
    // A row of given cells (the name is the profile's name); for rows without a profile.
    ProfileInfo(const QString& name, const QHash<QString, QString>& cells);

    QString getName() const { return i_sName; }
    std::shared_ptr<const DeviceProfile> getProfileProperty() const { return i_propProf; }

    QString get(const QString& key) const { return i_sCell_m.value(key); }
    void put(const QString& key, const QString& value) { i_sCell_m.insert(key, value); }

    bool getBoolean(const QString& key) const override;
    QDateTime getDate(const QString& key) const override;
    double getDouble(const QString& key) const override;
    float getFloat(const QString& key) const override;
    qint32 getInteger(const QString& key) const override;
    qint64 getLong(const QString& key) const override;
    QString getString(const QString& key) const override { return get(key); }

private:
    std::shared_ptr<const DeviceProfile> i_propProf;
    QString i_sName;
    QHash<QString, QString> i_sCell_m;
};

} // namespace rip
