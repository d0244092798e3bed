/*
 * Keeps the installed profiles of one kind in memory and answers lookups by code or name from
 * there. _build() fills the records from the XML cache, corrects them against the database's list
 * of codes, and builds the name maps last. One lock, i_lock, guards the shared maps, set, paths
 * and stamp; it is taken for short stretches and must not be held while calling another method
 * that takes it. Subclasses supply the environment document, the folder, the cache file name and
 * the record builder.
 */
#include "rip/db/AbProfileControler.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/db/AbProfileRecord.h"
#include "rip/dll/ProfileDbAccess.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/util/MessageFormat.h"
#include "rip/db/DbRecords.h"
#include "rip/db/ProfileCache.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbError.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/ProfileLiteral.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlExceptionHandler.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

// False also when the check itself fails, so callers treat an unreadable path like a missing file.
bool exists(const QString& path)
{
    cmn::BOOLEAN b;
    return FileOperation::isExist(path, b, handler()) && b.booleanValue();
}

} // namespace

AbProfileControler::AbProfileControler(const Questions* questions) : i_questions(questions)
{
}
AbProfileControler::~AbProfileControler() = default;

// ------------------------------------------------------------------ queries

qint32 AbProfileControler::getInstallCount() const
{
    QMutexLocker lock(&i_lock);
    return qint32(i_cdInstalled_s.size());
}

QList<qint32> AbProfileControler::getKeyIterator() const
{
    QMutexLocker lock(&i_lock);
    // Without records, as after setProfiles() on a fresh controller, the codes come from the name
    // map instead.
    return i_propProf_m.isEmpty() ? i_sName_m.keys() : i_propProf_m.keys();
}

std::optional<qint32> AbProfileControler::getProfileCode(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    QMutexLocker lock(&i_lock);
    const auto it = i_keyProf_m.find(name);
    return it == i_keyProf_m.end() ? std::nullopt : std::optional<qint32>(it->second);
}

QString AbProfileControler::getProfilePath(const QString& name) const
{
    // The null text returned here is what isProfileExist() tests for, so a rejected name never
    // reaches the file check.
    if (!FileOperation::isPlainName(name))
        return QString();
    QMutexLocker lock(&i_lock);
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), i_sDirProf, QStringLiteral("/"), name);
}

bool AbProfileControler::isProfileExist(const QString& name) const
{
    const QString path = getProfilePath(name);
    return !path.isNull() && exists(path);
}

bool AbProfileControler::isProfileExist(const std::optional<qint32>& code) const
{
    return _isProfileExist(code);
}

bool AbProfileControler::_isProfileExist(const std::optional<qint32>& code) const
{
    const XmlEnv* env = _env();
    // isProfileInstalled() is false for an absent code, so *code has a value in the database call
    // below.
    if (!isProfileInstalled(code) || !env || !i_questions)
        return false;
    cmn::BOOLEAN installed;
    try {
        ProfileDbError::check((ProfileDbAccess::getInstance().*i_questions->isInstalled)(*env, *code, installed),
                              i_questions->isInstalledName);
    } catch (...) {
        ProfileDbError::report();
        return false;
    }
    return installed.booleanValue();
}

QString AbProfileControler::getProfileName(const std::optional<qint32>& code) const
{
    const QString name = _getLoadedName(code);
    // Turns the null text for an unknown code into an empty one; code that must tell the two apart
    // uses _getLoadedName().
    return name.isNull() ? QString(QLatin1String("")) : name;
}

bool AbProfileControler::isProfileInstalled(const std::optional<qint32>& code) const
{
    return code && _isInstalled(*code);
}

bool AbProfileControler::isProfileInstalled(const QString& name) const
{
    return getProfileCode(name).has_value();
}

bool AbProfileControler::_isInstalled(qint32 code) const
{
    QMutexLocker lock(&i_lock);
    return i_cdInstalled_s.count(code) != 0;
}

QString AbProfileControler::getDbPath() const
{
    QMutexLocker lock(&i_lock);
    return i_sDbPath;
}

QString AbProfileControler::getCachePath() const
{
    const XmlEnv* env = _env();
    // The pattern puts no separator between folder and file name, so the folder text has to end
    // with one.
    return env ? cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryProfileCacheDir_(), _getCacheFileName())
               : QString();
}

void AbProfileControler::setProfileFolder(const QString& folder)
{
    QMutexLocker lock(&i_lock);
    i_sDirProf = folder;
}

void AbProfileControler::setProfiles(const QMap<qint32, QString>& codeToName)
{
    QMutexLocker lock(&i_lock);
    i_sName_m = codeToName;
    i_keyProf_m.clear();
    i_cdInstalled_s.clear();
    for (auto it = codeToName.cbegin(); it != codeToName.cend(); ++it) {
        // Codes are visited in ascending order and names compare without case, so the highest code
        // wins: with 3 \"A.icc\" and 7 \"a.icc\", getProfileCode() gives 7 for either spelling,
        // while both codes keep their names.
        i_keyProf_m.insert_or_assign(it.value(), it.key());
        i_cdInstalled_s.insert(it.key());
    }
}

AbProfileControler::Records AbProfileControler::_records() const
{
    QMutexLocker lock(&i_lock);
    // Returns a copy of the map, so callers can loop over it without the lock; the record objects
    // themselves are shared with the controller.
    return i_propProf_m;
}

std::shared_ptr<AbProfileRecord> AbProfileControler::_record(const std::optional<qint32>& code) const
{
    if (!code)
        return nullptr;
    QMutexLocker lock(&i_lock);
    return i_propProf_m.value(*code);
}

void AbProfileControler::_setRecords(const Records& records)
{
    QMutexLocker lock(&i_lock);
    i_propProf_m = records;
}

QString AbProfileControler::_getLoadedName(const std::optional<qint32>& code) const
{
    if (!code)
        return QString();
    QMutexLocker lock(&i_lock);
    return i_sName_m.value(*code);
}

void AbProfileControler::_clear()
{
    QMutexLocker lock(&i_lock);
    i_propProf_m.clear();
    i_keyProf_m.clear();
    i_sName_m.clear();
    i_cdInstalled_s.clear();
}

// A later code replaces an earlier one of the same name (ignoring case).
void AbProfileControler::_buildProfileKeyMap()
{
    QMutexLocker lock(&i_lock);
    i_keyProf_m.clear();
    i_sName_m.clear();
    for (auto it = i_propProf_m.cbegin(); it != i_propProf_m.cend(); ++it) {
        const QString name = it.value() ? it.value()->getName() : QString();
        // A record without a name stays reachable by code but is left out of both name maps.
        if (name.isNull())
            continue;
        i_sName_m.insert(it.key(), name);
        i_keyProf_m.insert_or_assign(name, it.key());
    }
}

// ------------------------------------------------------------------ construction

bool AbProfileControler::_build(const Build& build, const std::function<void()>& afterList)
{
    ProfileDbClasses::registerXmlClasses();
    const XmlEnv* env = _env();
    // Having nothing to ask counts as success, and the controller stays as it was.
    if (!env || !i_questions)
        return true;
    const Questions& q = *i_questions;
    {
        // The block releases the lock before going on: i_lock is not recursive, and _loadCache(),
        // _records() and _clear() take it themselves, so holding it across them would deadlock.
        QMutexLocker lock(&i_lock);
        i_sDirProf = _getProfileDir(*env);
        i_sDbPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryProfileDir_(),
                                               L(ProfileLiteral::FNAME_PROFILE_DB));
    }
    // Taken before the database is read: a database changed while this runs makes the cache
    // written below stale at once.
    const std::optional<Stamp> stamp = _referenceStamp();
    {
        QMutexLocker lock(&i_lock);
        // Must be set before _loadCache(), which compares the cache file with it; _saveCache()
        // writes the same value later.
        i_stampDb = stamp;
    }
    _loadCache();
    try {
        ProfileDbAccess& db = ProfileDbAccess::getInstance();
        cmn::INTEGER count;
        ProfileDbError::check((db.*q.count)(*env, count), q.countName);
        if (count.intValue() <= 0) {
            // Drops the records that _loadCache() may just have brought in.
            _clear();
            return true;
        }
        DbRecords list;
        ProfileDbError::check((db.*q.enumerate)(*env, list), q.enumerateName);
        // Works on a copy, so the member map changes in one step further down, once the whole list
        // has been processed.
        Records records = _records();
        std::set<qint32> installed;
        bool changed = false;
        for (int i = 0; i < list.size(); ++i) {
            const qint32 code = list.getRecord(i).getInteger(L(q.codeColumn));
            installed.insert(code);
            // A cached record is taken over without asking the database for its row again. The
            // check also skips a code that the list gives twice.
            if (records.contains(code))
                continue;
            std::shared_ptr<AbProfileRecord> record = build(code);
            // One record that cannot be built fails the whole construction: the handler below
            // empties the controller instead of leaving it partly filled.
            if (!record)
                throw ProfileLoadException(QStringLiteral("profile %1").arg(code));
            records.insert(code, record);
            changed = true;
        }
        // keys() returns a separate list, so removing from the map inside the loop does not
        // disturb it. With 1, 2 and 3 cached and 2, 3 and 4 installed, the loop above builds 4,
        // this one removes 1, and the cache is rewritten.
        for (const qint32 code : records.keys())
            if (installed.count(code) == 0) {
                records.remove(code);
                changed = true;
            }
        {
            QMutexLocker lock(&i_lock);
            i_propProf_m = records;
            i_cdInstalled_s = installed;
        }
        // Runs after the records and installed codes are published, so the callback can look up by
        // code. The name maps are built further down, so lookups by name do not work in it yet.
        if (afterList)
            afterList();
        // The result is ignored: when false comes back, the construction still succeeds with the
        // records in memory.
        if (changed)
            _saveCache();
        _buildProfileKeyMap();
        return true;
    } catch (...) {
        ProfileDbError::report();
        _clear();
        return false;
    }
}

std::optional<AbProfileControler::Stamp> AbProfileControler::_referenceStamp() const
{
    const XmlEnv* env = _env();
    if (!env)
        return std::nullopt;
    // The first file found decides. Its name is part of the stamp, so a backup file that appears
    // or disappears makes the cache stale even if size and time agree.
    for (const char* name : {ProfileLiteral::FNAME_PROFILE_DB_BAK, ProfileLiteral::FNAME_PROFILE_DB}) {
        const QFileInfo fi(cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryProfileDir_(), L(name)));
        if (fi.exists())
            return Stamp{L(name), fi.size(), fi.lastModified().toMSecsSinceEpoch()};
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ cache

bool AbProfileControler::_isValidCache(const XmlObject* object) const
{
    try {
        return _isMatchingCache(object);
    } catch (...) {
        // A record whose columns have other types than the database gives.
        return false;
    }
}

bool AbProfileControler::_isMatchingCache(const XmlObject* object) const
{
    // The cast gives null for a null object too, which is how a file that could not be decoded
    // gets rejected.
    const auto* cache = dynamic_cast<const ProfileCache*>(object);
    if (!cache)
        return false;
    std::optional<Stamp> stamp;
    {
        QMutexLocker lock(&i_lock);
        stamp = i_stampDb;
    }
    // With no database file there is no stamp, and the cache is refused as well.
    if (!stamp || cache->getDatabaseName() != stamp->name || cache->getDatabaseSize() != stamp->size ||
        cache->getDatabaseTime() != stamp->time)
        return false;
    // Classes are compared by address, which relies on each record class returning the same table
    // object at every call. A record of another kind fails here even if its columns look alike.
    const XmlClass& cls = i_questions->recordClass();
    for (auto it = cache->getProfiles().cbegin(); it != cache->getProfiles().cend(); ++it) {
        const auto* r = dynamic_cast<const AbProfileRecord*>(it.value().get());
        // The code inside the record must equal its key in the map; an absent code never does.
        if (!r || &r->xmlClass() != &cls || r->getCode() != it.key() || r->getName().isNull())
            return false;
    }
    return true;
}

bool AbProfileControler::_loadCache()
{
    const QString path = getCachePath();
    if (path.isNull() || !exists(path))
        return false;
    std::shared_ptr<XmlObject> object;
    {
        // The listener is shared, so clearing it, decoding and reading its exception have to
        // happen under one hold of the XML lock; otherwise another thread's error could be taken
        // for this one's.
        QMutexLocker<QRecursiveMutex> xml(&XmlExceptionHandler::getLock());
        XmlExceptionHandler& listener = XmlExceptionHandler::getInstance();
        listener.clearException();
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            object = XmlCodec::decode(in, listener, false);
        // A reported error discards the object even if decoding returned one.
        if (listener.getException())
            object.reset();
    }
    // The inner block has ended by now, so the file is closed before it is removed.
    if (!i_questions || !_isValidCache(object.get())) {
        FileOperation::removePathsRetry(path, handler());
        return false;
    }
    // The unchecked casts here and in the loop rely on _isValidCache(), which has tested the type
    // of the cache and of each record.
    const ProfileCache::Records& cached = static_cast<const ProfileCache*>(object.get())->getProfiles();
    QMutexLocker lock(&i_lock);
    for (auto it = cached.cbegin(); it != cached.cend(); ++it)
        i_propProf_m.insert(it.key(), std::static_pointer_cast<AbProfileRecord>(it.value()));
    return true;
}

bool AbProfileControler::_saveCache()
{
    const XmlEnv* env = _env();
    if (!env)
        return false;
    auto cache = std::make_shared<ProfileCache>();
    {
        QMutexLocker lock(&i_lock);
        ProfileCache::Records records;
        for (auto it = i_propProf_m.cbegin(); it != i_propProf_m.cend(); ++it)
            records.insert(it.key(), it.value());
        cache->setProfiles(records);
        if (i_stampDb) {
            cache->setDatabaseName(i_stampDb->name);
            cache->setDatabaseSize(i_stampDb->size);
            cache->setDatabaseTime(i_stampDb->time);
        }
    }
    const QString dir = env->queryProfileCacheDir();
    cmn::BOOLEAN there;
    // A failed check and a missing folder are different cases: the first gives up, the second
    // creates the folder.
    if (!FileOperation::isExist(dir, there, handler()))
        return false;
    if (!there.booleanValue() && !FileOperation::makeDirs(dir, handler()))
        return false;
    QMutexLocker<QRecursiveMutex> xml(&XmlExceptionHandler::getLock());
    XmlExceptionHandler& listener = XmlExceptionHandler::getInstance();
    listener.clearException();
    // QSaveFile writes to a temporary file and replaces the target in commit(), so each early
    // return below leaves the previous cache file untouched.
    QSaveFile out(getCachePath());
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!XmlCodec::encode(*cache, out, listener) || listener.getException())
        return false;
    return out.commit();
}

} // namespace rip
