#pragma once

#include "cmn/util/IgnoreCaseComparator.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace cmn {
class BOOLEAN;
class INTEGER;
}

namespace rip {

class AbProfileRecord;
class DbRecords;
class IfDbRows;
class ProfileDbAccess;
class XmlClass;
class XmlEnv;
class XmlObject;

// Base of the profile controllers: the installed profiles of one kind as records by code, the
// names by code and by name (ignoring case), the codes the database reported as installed, the
// folder of the profile files, and the XML cache of the records in the profile cache folder.
//
// The cache file holds the records and the name, size and modification time of the database
// file they were read from ("Profile_Backup.mdb" when it exists, else "Profile.mdb"). It is used
// only while that file still has exactly that name, size and time; otherwise, or when it cannot
// be read or holds anything but records of this controller's kind, it is deleted and the
// records come from the database. It is rewritten whenever a construction found new or removed
// codes.
//
// Each single operation holds the controller's lock; the contents do not change once built.
class AbProfileControler {
public:
    virtual ~AbProfileControler();

    AbProfileControler(const AbProfileControler&) = delete;
    AbProfileControler& operator=(const AbProfileControler&) = delete;

    // The number of codes the database reported as installed.
    qint32 getInstallCount() const;
    // The loaded profile codes, ascending.
    QList<qint32> getKeyIterator() const;
    // The code of the loaded profile of that name, ignoring case; none for an absent or empty
    // name or a name no loaded profile has.
    std::optional<qint32> getProfileCode(const QString& name) const;
    // The profile's name, or an empty text when no profile of that code is loaded.
    virtual QString getProfileName(const std::optional<qint32>& code) const;
    // "{0}{1}{2}" of the profile folder, the file separator and the name; a null text for a
    // name that would leave the folder.
    QString getProfilePath(const QString& name) const;
    // Whether the file at getProfilePath(name) exists.
    bool isProfileExist(const QString& name) const;
    // False when the code is not installed; otherwise the database's answer.
    bool isProfileExist(const std::optional<qint32>& code) const;
    // The code is in the installed set.
    bool isProfileInstalled(const std::optional<qint32>& code) const;
    // The name is not absent or empty and names a loaded profile (ignoring case).
    bool isProfileInstalled(const QString& name) const;

    // The database file and the cache file of this controller.
    QString getDbPath() const;
    QString getCachePath() const;

    // For tests: the folder of the profile files, and the loaded profiles by code and name (the
    // codes count as installed).
    void setProfileFolder(const QString& folder);
    void setProfiles(const QMap<qint32, QString>& codeToName);

    // What one kind of profile asks the database, the column of its codes, the class of its
    // records and its cache file name (a pattern for the per-model controllers).
    struct Questions {
        int (ProfileDbAccess::*count)(const XmlEnv&, cmn::INTEGER&);
        const char* countName;
        int (ProfileDbAccess::*enumerate)(const XmlEnv&, IfDbRows&);
        const char* enumerateName;
        int (ProfileDbAccess::*getDefault)(const XmlEnv&, cmn::INTEGER&);
        const char* getDefaultName;
        int (ProfileDbAccess::*isInstalled)(const XmlEnv&, qint32, cmn::BOOLEAN&);
        const char* isInstalledName;
        const char* codeColumn;
        const XmlClass& (*recordClass)();
        const char* cacheName;
    };

protected:
    using Records = QMap<qint32, std::shared_ptr<AbProfileRecord>>;
    // Builds the record of a code; null when the database failed (already reported).
    using Build = std::function<std::shared_ptr<AbProfileRecord>(qint32)>;

    // Without questions the controller asks the database nothing (tests fill it).
    AbProfileControler() : AbProfileControler(nullptr) {}
    explicit AbProfileControler(const Questions* questions);

    // The environment document of the database calls and folders; null: there is nothing to ask.
    virtual const XmlEnv* _env() const = 0;
    virtual QString _getCacheFileName() const = 0;
    virtual QString _getProfileDir(const XmlEnv& env) const = 0;
    // False when the code is not installed; otherwise the database's answer (a failure is shown
    // and requests the abnormal end).
    virtual bool _isProfileExist(const std::optional<qint32>& code) const;

    // The construction: cache, count (none installed: nothing is loaded and the cache stays),
    // installed codes, records of new codes, removal of codes no longer installed, what
    // follows (afterList: the default code of a device-profile controller), cache rewrite when
    // anything changed, name maps. False when the database failed: the failure was shown, the
    // abnormal end requested, and the controller is left empty.
    bool _build(const Build& build, const std::function<void()>& afterList = {});

    bool _loadCache();
    bool _saveCache();
    void _buildProfileKeyMap();
    void _clear();

    Records _records() const;
    std::shared_ptr<AbProfileRecord> _record(const std::optional<qint32>& code) const;
    // The same, as the records of a kind.
    template <class R>
    QList<std::shared_ptr<R>> _recordsOf() const
    {
        QList<std::shared_ptr<R>> out;
        for (const std::shared_ptr<AbProfileRecord>& r : _records())
            out.append(std::static_pointer_cast<R>(r));
        return out;
    }
    template <class R>
    std::shared_ptr<R> _recordOf(const std::optional<qint32>& code) const
    {
        return std::static_pointer_cast<R>(_record(code));
    }
    void _setRecords(const Records& records);
    // The name of a loaded code, or a null text.
    QString _getLoadedName(const std::optional<qint32>& code) const;
    bool _isInstalled(qint32 code) const;

private:
    // The database file the cache is compared with, as it is now; none when there is none.
    struct Stamp
    {
        QString name;
        qint64 size = 0;
        qint64 time = 0;
    };
    std::optional<Stamp> _referenceStamp() const;
    bool _isValidCache(const XmlObject* object) const;
    bool _isMatchingCache(const XmlObject* object) const;

    const Questions* i_questions;
    mutable QMutex i_lock;
    Records i_propProf_m;
    std::map<QString, qint32, cmn::IgnoreCaseComparator> i_keyProf_m;
    QMap<qint32, QString> i_sName_m;
    std::set<qint32> i_cdInstalled_s;
    QString i_sDirProf;
    QString i_sDbPath;
    std::optional<Stamp> i_stampDb;
};

} // namespace rip
