/*
 * Keeps one model's adjustment sets in two forms: files in the store folder, and a table from name
 * to object whose objects may still be null. init() has to run first, since the folder path used
 * by the path, listing and removal methods is only set there. A listing builds a fresh table from
 * the files and backups and swaps it in whole. The table methods take i_lock for the map access
 * alone and do their file work outside it. Grouped kinds reuse the static file steps but keep
 * their sets in an AdjustGroups, so the methods that know only a name are guarded by
 * _isSingleLevel.
 */
#include "rip/adjust/AbAdjustControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/ExtensionFilenameFilter.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/NameCheck.h"
#include "rip/adjust/AdjustGroups.h"
#include "rip/properties/AdjustText.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/ProfileUtil.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlEnv.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
QString separator() { return QString::fromLatin1(AbTextProperty::FILE_SEPARATOR); }

// The name of a file without its last extension.
QString cutExtension(const QString& fileName)
{
    // Only the last dot counts: "my.set.properties" gives "my.set", and a backup name needs two
    // cuts. A name without a dot comes back whole.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

} // namespace

AbAdjustControler::AbAdjustControler(const ModelItem& model) : i_itmModel(model) {}

AbAdjustControler::~AbAdjustControler() = default;

QString AbAdjustControler::getModelKey(const ModelItem& model)
{
    return AdjustText::format(MODEL_KEY_PATTERN, model.getCode(), model.getSubCode());
}

void AbAdjustControler::init()
{
    XmlEnv* env = XmlEnv::getInstance();
    if (!env)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no environment document for the store of ") +
                                           getModelKey(i_itmModel));
    // The model codes are set on a copy because the document from getInstance() is shared; setting
    // them there would switch it for its other users too.
    i_envApp = std::dynamic_pointer_cast<XmlEnv>(env->clone());
    if (!i_envApp)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("the environment document cannot be copied"));
    i_envApp->setModelCode(i_itmModel.getCode());
    i_envApp->setModelSubCode(i_itmModel.getSubCode());
    // The order matters: the kind derives i_sDirProp from i_envApp, which must already carry the
    // model codes, and the two steps after it work on that folder. These are virtual calls, so
    // they belong here and not in the base constructor, where the kind's overrides would not be
    // reached yet.
    _initConcrete();
    _checkDirectory();
    _listupProperties();
}

// ------------------------------------------------------------------ table

void AbAdjustControler::_addProperty(const QString& name, PropertyPtr property)
{
    if (!_isSingleLevel("_addProperty(name, set)"))
        return;
    QMutexLocker lock(&i_lock);
    // The lookup ignores case, so "cut" finds an entry "Cut". insert_or_assign would then replace
    // the object but keep the old key, so the entry is erased first to let the new spelling in.
    const auto it = i_propAdj_m.find(name);
    if (it != i_propAdj_m.end() && it->first != name)
        i_propAdj_m.erase(it);
    i_propAdj_m.insert_or_assign(name, std::move(property));
}

bool AbAdjustControler::_isUsableName(const QString& name)
{
    // Empty and null differ here: an empty name that is not null is accepted at once, while a null
    // one is left to isPlainName.
    return (name.isEmpty() && !name.isNull()) || FileOperation::isPlainName(name);
}

AbAdjustControler::PropertyPtr AbAdjustControler::_getLoadedProperty(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_propAdj_m.find(name);
    // The caller gets its own share of the object, so it stays valid even if the entry is disposed
    // or removed right after the lock is released.
    return it == i_propAdj_m.end() ? nullptr : it->second;
}

bool AbAdjustControler::_isListedProperty(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    return i_propAdj_m.find(name) != i_propAdj_m.end();
}

int AbAdjustControler::_countProperties() const
{
    // A grouped listing leaves i_propAdj_m empty, so its size would say nothing about the limit;
    // the groups are counted instead.
    if (const AdjustGroups* groups = _getGroups())
        return groups->count();
    QMutexLocker lock(&i_lock);
    return int(i_propAdj_m.size());
}

bool AbAdjustControler::checkPropertyCount() const
{
    // With 299 sets another may be added, with 300 it may not.
    return _countProperties() < MAX_PROPERTY_COUNT;
}

void AbAdjustControler::disposeProperty(const QString& name)
{
    // The test is for null and not for empty, because "" can be the name of a listed set.
    if (name.isNull())
        return;
    if (AdjustGroups* groups = _getGroups()) {
        groups->dispose(name);
        return;
    }
    QMutexLocker lock(&i_lock);
    const auto it = i_propAdj_m.find(name);
    // Only the table's share is released. The entry stays, so the name is still listed and
    // counted, and whoever holds the object keeps it.
    if (it != i_propAdj_m.end())
        it->second.reset();
}

QStringList AbAdjustControler::getPropertyIterator() const
{
    QMutexLocker lock(&i_lock);
    return _namesOf(i_propAdj_m);
}

// ------------------------------------------------------------------ folder and listing

bool AbAdjustControler::_makeSureDirectory(const QString& folder)
{
    cmn::BOOLEAN exists;
    // The return value says whether the test could be made, exists holds its answer. Creation is
    // tried only after a definite "not there".
    if (!FileOperation::isExistRetry(folder, exists, handler()))
        return false;
    return exists.booleanValue() || FileOperation::makeDirsRetry(folder, handler());
}

bool AbAdjustControler::_checkDirectory()
{
    return _makeSureDirectory(i_sDirProp);
}

std::optional<QStringList> AbAdjustControler::_listSetFiles(const QString& folder)
{
    return FileOperation::getFilteredList(folder, cmn::ExtensionFilenameFilter(L(PROPERTY_EXTENSION)), handler());
}

std::optional<QStringList> AbAdjustControler::_listSetBackups(const QString& folder)
{
    const QString extension = AdjustText::format(BACKUP_PATTERN, L(PROPERTY_EXTENSION), L(BACKUP_EXTENSION));
    return FileOperation::getFilteredList(folder, cmn::ExtensionFilenameFilter(extension), handler());
}

AbAdjustControler::PropertyTable AbAdjustControler::_mergeNames(const QStringList& files, const QStringList& backups)
{
    PropertyTable table;
    // The null object marks the name as listed but not loaded. Files that differ only in case fall
    // on one entry, which keeps the spelling met first.
    for (const QString& file : files)
        table.insert_or_assign(cutExtension(file), nullptr);
    // A set whose file is lost but whose backup survives is listed too; it is restored when it
    // is next asked for or loaded.
    for (const QString& backup : backups) {
        // Two cuts, as the backup carries two extensions: "my.set.properties.bak" becomes
        // "my.set.properties" and then "my.set".
        const QString name = cutExtension(cutExtension(backup));
        if (table.find(name) == table.end())
            table.emplace(name, nullptr);
    }
    return table;
}

std::optional<AbAdjustControler::PropertyTable> AbAdjustControler::_readFolder(const QString& folder)
{
    const std::optional<QStringList> files = _listSetFiles(folder);
    // A failed listing must stay distinct from an empty folder: the caller keeps its old table on
    // nullopt, but replaces it with an empty one when the folder holds no sets.
    if (!files)
        return std::nullopt;
    const std::optional<QStringList> backups = _listSetBackups(folder);
    if (!backups)
        return std::nullopt;
    return _mergeNames(*files, *backups);
}

bool AbAdjustControler::_listupProperties()
{
    std::optional<PropertyTable> table = _readFolder(i_sDirProp);
    if (!table)
        return false;
    QMutexLocker lock(&i_lock);
    // The new table holds names only, so listing again also drops the objects loaded so far. The
    // folder was read before the lock was taken.
    i_propAdj_m = std::move(*table);
    return true;
}

bool AbAdjustControler::listupProperties()
{
    // Goes through the virtual step, so a grouped kind lists its groups again here.
    return _listupProperties();
}

// ------------------------------------------------------------------ names and paths

bool AbAdjustControler::checkPropertyName(const QString& name, cmn::STRING& message) const
{
    MsgLocalizer& msg = MsgLocalizer::getInstance();
    if (name.isEmpty()) {
        message.setString(msg.getString(L(MSG_NO_NAME)));
        return false;
    }
    // The check runs on the name with its extension, "cut.properties" for "cut", so the extension
    // counts towards the length.
    const QString fileName = AdjustText::format(BACKUP_PATTERN, name, L(PROPERTY_EXTENSION));
    QString invalid;
    int result = cmn::NameCheck::checkPathName(fileName, i_sDirProp, invalid);
    // "." and ".." pass as file names once the extension is added, but a document could not
    // name the set.
    if (result != cmn::NameCheck::ERR_INVALID_CHAR && !cmn::NameCheck::isStoredName(name)) {
        invalid = name;
        result = cmn::NameCheck::ERR_INVALID_CHAR;
    }
    if (name.contains(QChar(NAME_LIST_SEPARATOR))) {
        // Text left by a check that ended in another result is dropped, so that the message shows
        // invalid characters only. If invalid characters were found already, the separator is
        // added to them.
        if (result != cmn::NameCheck::ERR_INVALID_CHAR)
            invalid.clear();
        invalid += QChar(NAME_LIST_SEPARATOR);
        // This overrides a too-long result: a name that is too long and also holds ";" is reported
        // for the character.
        result = cmn::NameCheck::ERR_INVALID_CHAR;
    }
    if (result == cmn::NameCheck::ERR_INVALID_CHAR) {
        message.setString(msg.getFormatString(L(MSG_INVALID_CHAR), invalid));
        return false;
    }
    if (result == cmn::NameCheck::ERR_MAX_OVER) {
        message.setString(msg.getString(L(MSG_TOO_LONG)));
        return false;
    }
    return true;
}

std::shared_ptr<XmlEnv> AbAdjustControler::getEnv() const
{
    return i_envApp;
}

QString AbAdjustControler::getPropertyDir() const
{
    return i_sDirProp;
}

QString AbAdjustControler::getPropertyName(const AbTextProperty& property) const
{
    return cutExtension(QFileInfo(property.getPath()).fileName());
}

QString AbAdjustControler::getPropertyPath(const QString& name) const
{
    if (!_isSingleLevel("getPropertyPath(name)"))
        return QString();
    return AdjustText::format(FILE_PATTERN, i_sDirProp, separator(), name, L(PROPERTY_EXTENSION));
}

QString AbAdjustControler::_getGroupPropertyPath(const QString& group, const QString& name) const
{
    return AdjustText::format(GROUP_FILE_PATTERN, i_sDirProp, separator(), group, separator(), name,
                              L(PROPERTY_EXTENSION));
}

QString AbAdjustControler::_getGroupDir(const QString& group) const
{
    return AdjustText::format(GROUP_DIR_PATTERN, i_sDirProp, separator(), group);
}

// ------------------------------------------------------------------ files

bool AbAdjustControler::isExistProperty(const QString& name) const
{
    if (!_isSingleLevel("isExistProperty(name)"))
        return false;
    return _isExistPath(getPropertyPath(name));
}

bool AbAdjustControler::_isExistPath(const QString& path)
{
    cmn::BOOLEAN exists;
    // A failed test ends here without a recovery, so a file that may still be there is not
    // overwritten by its backup.
    if (!FileOperation::isExist(path, exists, handler()))
        return false;
    if (exists.booleanValue())
        return true;
    const QString bak = AdjustText::format(BACKUP_PATTERN, path, L(BACKUP_EXTENSION));
    if (!FileOperation::isExist(bak, exists, handler()) || !exists.booleanValue())
        return false;
    // The existence test can therefore write: a set with only a backup has its file again
    // afterwards.
    return FileOperation::copyFile(bak, path);
}

bool AbAdjustControler::_removeSetFiles(const QString& path, bool& exists)
{
    cmn::BOOLEAN found;
    exists = false;
    if (!FileOperation::isExist(path, found, handler()))
        return false;
    exists = found.booleanValue();
    // The file first: when it cannot be deleted, its backup still holds the set.
    if (exists && !FileOperation::removePathsGcRetry(path, handler()))
        return false;
    // The backup is looked for even when there was no file. A backup left behind would bring the
    // name back at the next listing.
    const QString bak = AdjustText::format(BACKUP_PATTERN, path, L(BACKUP_EXTENSION));
    if (!FileOperation::isExist(bak, found, handler()))
        return false;
    return !found.booleanValue() || FileOperation::removePathsGcRetry(bak, handler());
}

bool AbAdjustControler::removeProperty(const QString& name)
{
    if (!_isSingleLevel("removeProperty(name)") || !FileOperation::isPlainName(name))
        return false;
    PropertyPtr property;
    {
        QMutexLocker lock(&i_lock);
        const auto it = i_propAdj_m.find(name);
        if (it != i_propAdj_m.end()) {
            // The local share keeps the object, and with it the path, usable after the entry is
            // erased, and lets the file work run without the lock.
            property = it->second;
            i_propAdj_m.erase(it);
        }
    }
    bool exists = false;
    return _removeSetFiles(property ? property->getPath() : getPropertyPath(name), exists);
}

bool AbAdjustControler::_listupGroups(AdjustGroups& groups,
                                      const std::function<bool(const QString& folder)>& accept) const
{
    const std::optional<QStringList> folders = FileOperation::getDirList(i_sDirProp, handler());
    // Leaves before clear(), so the old groups survive when the sub-folders cannot be listed.
    if (!folders)
        return false;
    groups.clear();
    for (const QString& folder : *folders) {
        if (!accept(folder))
            continue;
        const QString dir = _getGroupDir(folder);
        const std::optional<QStringList> files = _listSetFiles(dir);
        if (!files)
            continue;
        // The group is entered empty before its backups are read, so it exists even if that
        // listing fails; the second putGroup then gives it its names.
        groups.putGroup(folder, PropertyTable());
        const std::optional<QStringList> backups = _listSetBackups(dir);
        if (!backups)
            return false;
        groups.putGroup(folder, _mergeNames(*files, *backups));
    }
    return true;
}

bool AbAdjustControler::_listupLegacyAndGroups(const std::function<void(const QString& name)>& moveLegacy,
                                               const std::function<bool()>& listupGroups)
{
    // The qualified calls are essential: a kind's _listupProperties override calls this method, so
    // an unqualified call would come back here without end.
    bool result = AbAdjustControler::_listupProperties();
    if (result) {
        // The loop walks a copy of the names, so no lock is held while files are moved. The groups
        // are listed only afterwards, so that they include the moved sets.
        for (const QString& name : AbAdjustControler::getPropertyIterator())
            moveLegacy(name);
        result = listupGroups();
    }
    QMutexLocker lock(&i_lock);
    i_propAdj_m.clear();
    return result;
}

bool AbAdjustControler::_removeGroupedProperty(AdjustGroups& groups, const QString& group, const QString& name) const
{
    // Refused before take(), so a bad name leaves the groups unchanged. Past this point the set is
    // out of its group even if a deletion fails.
    if (!FileOperation::isPlainName(group) || !FileOperation::isPlainName(name))
        return false;
    const AdjustGroups::Taken taken = groups.take(group, name);
    const QString path = taken.property ? taken.property->getPath() : _getGroupPropertyPath(group, name);
    bool exists = false;
    if (!_removeSetFiles(path, exists))
        return false;
    if (taken.groupEmptied && exists)
        FileOperation::removePathsLater(QFileInfo(path).absolutePath(), handler());
    return true;
}

std::shared_ptr<IfAdjustProfile> AbAdjustControler::getColorProfileInfo(const QString& name) const
{
    ClProfileControlers& profiles = ClProfileControlers::getInstance();
    // The printer's own controller is asked first, so a name known to several controllers resolves
    // to this printer's profile. Without a printer number, a controller or a match there, the
    // search goes on over all.
    if (i_nmPrn) {
        if (const ClProfileControler* own = profiles.getControler(*i_nmPrn)) {
            if (std::shared_ptr<DeviceProfile> profile = own->getProfileInfo(name))
                return profile;
        }
    }
    return profiles.getProfileInfo(name);
}

std::shared_ptr<IfAdjustProfile> AbAdjustControler::getColorProfileInfo(qint32 code) const
{
    ClProfileControlers& profiles = ClProfileControlers::getInstance();
    if (i_nmPrn) {
        if (const ClProfileControler* own = profiles.getControler(*i_nmPrn)) {
            if (std::shared_ptr<DeviceProfile> profile = own->getProfileInfo(std::optional<qint32>(code)))
                return profile;
        }
    }
    return profiles.getProfileInfo(std::optional<qint32>(code));
}

std::shared_ptr<IfAdjustProfile> AbAdjustControler::getSeparationProfileInfo(const QString& name) const
{
    SpProfileControlers& profiles = SpProfileControlers::getInstance();
    if (i_nmPrn) {
        if (const SpProfileControler* own = profiles.getControler(*i_nmPrn)) {
            if (std::shared_ptr<DeviceProfile> profile = own->getProfileInfo(name))
                return profile;
        }
    }
    return profiles.getProfileInfo(name);
}

bool AbAdjustControler::isExistDeviceProfile(const QString& name) const
{
    return ProfileUtil::isExistDeviceProfile(name);
}

bool AbAdjustControler::_isSingleLevel(const char* operation, const std::source_location& point) const
{
    if (!_getGroups())
        return true;
    // handleCurrentException needs an exception in flight, so the bug is raised and caught on the
    // spot. The default argument for point is evaluated at the call, so the report names the
    // calling method's position.
    try {
        cmn::ExceptionUtil::bugAbort(QStringLiteral("%1 has no meaning for a grouped adjustment store").arg(L(operation)),
                                     point);
    } catch (...) {
        handler().handleCurrentException();
    }
    return false;
}

} // namespace rip
