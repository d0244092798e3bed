#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <optional>

namespace rip {

// Base of the profile controllers: the profiles a controller has loaded (code and name), the
// folder their files lie in, and the look-ups by name.
class AbProfileControler {
public:
    virtual ~AbProfileControler() = default;

    // The code of the loaded profile of that name, ignoring case; none for an absent or empty
    // name or a name no loaded profile has.
    std::optional<qint32> getProfileCode(const QString& name) const;
    // The profile's name, or an empty text when no profile of that code is loaded.
    virtual QString getProfileName(const std::optional<qint32>& code) const = 0;
    // "{0}{1}{2}" of the profile folder, the file separator and the name.
    QString getProfilePath(const QString& name) const;
    // Whether the file at getProfilePath(name) exists.
    bool isProfileExist(const QString& name) const;
    // The name is not absent or empty and names a loaded profile (ignoring case).
    bool isProfileInstalled(const QString& name) const;

    // The folder of the profile files and the loaded profiles (filled from the profile database;
    // tests set them directly).
    void setProfileFolder(const QString& folder);
    void setProfiles(const QMap<qint32, QString>& codeToName);

protected:
    AbProfileControler() = default;

    // The name of a loaded code, or a null text.
    QString _getLoadedName(const std::optional<qint32>& code) const;

private:
    mutable QMutex i_lock;
    QString i_sDirProf;
    QMap<qint32, QString> i_sName_m;   // code -> name
};

} // namespace rip
