/*
 * Maps the condition names of one printer and method to folders on disk and keeps the settings
 * loaded from them. A name is first turned into a folder by _getConditionDir(), whose null answer
 * stops the caller. The table caches the settings; an entry with a null pointer is a known name
 * whose settings are to be loaded again. The table is shared under i_lockCnd, which getProperty()
 * releases while it loads. Exceptions caught here end in _handle().
 */
#include "rip/condition/AbConditionControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/NameCheck.h"
#include "rip/condition/ConditionMessages.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEnv.h"
#include "rip/dir/StoreSupport.h"

#include <QFileInfo>

namespace rip {

using store::fail;
using store::handler;

AbConditionControler::AbConditionControler(int printerNo, int method)
    : i_nmPrn(printerNo)
    , i_idxMethod(method)
{
    if (AbModelControler* models = Controlers::getModelControler())
        i_propModel = models->getModelProperty(printerNo);
}

AbConditionControler::~AbConditionControler() = default;

// Call it only from a catch block: it works on the exception being handled at that moment.
bool AbConditionControler::_handle()
{
    return handler().handleCurrentException();
}

QString AbConditionControler::_getConditionRootDir() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->queryConditionDir(i_nmPrn, i_idxMethod) : QString();
}

QString AbConditionControler::_getConditionRootDir_() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->queryConditionDir_(i_nmPrn, i_idxMethod) : QString();
}

bool AbConditionControler::isUsableName(const QString& name, QString& invalid)
{
    return FileOperation::isUsableFolderName(name, invalid);
}

QString AbConditionControler::_getConditionDir(const QString& name) const
{
    QString invalid;
    const QString root = _getConditionRootDir();
    if (root.isEmpty() || !isUsableName(name, invalid))
        return QString();
    const QString folder = FileOperation::child(root, name);
    // The name must give a true sub-folder. A folder answered here may later be removed, and if it
    // were the root itself, every condition would go with it.
    if (!FileOperation::isInside(folder, root) || FileOperation::canonicalPath(folder) == FileOperation::canonicalPath(root))
        return QString();
    return folder;
}

void AbConditionControler::_loadConditions()
{
    try {
        const QString root = _getConditionRootDir();
        const std::optional<QStringList> names = FileOperation::getDirList(root, handler());
        if (!names)
            return;
        for (const QString& name : *names) {
            const QString folder = _getConditionDir(name);
            // Sub-folders whose name could not be a condition name are passed over, so one stray
            // folder does not stop the others from loading.
            if (folder.isNull() || !QFileInfo(folder).isDir())
                continue;
            _putProperty(name, std::make_shared<PropCondition>(i_nmPrn, folder));
        }
    } catch (...) {
        _handle();
    }
}

bool AbConditionControler::_addConditionFolder(const QString& name, const std::function<bool(const QString&)>& fill)
{
    cmn::STRING refused;
    const QString folder = _getConditionDir(name);
    if (folder.isNull() || !checkConditionName(name, refused))
        return false;
    cmn::BOOLEAN exists;
    if (!FileOperation::isExistRetry(folder, exists, handler()))
        return false;
    // An existing folder is answered before fill runs, so the removal further down is meant only
    // for a folder made by this call.
    if (exists.booleanValue())
        return true;
    if (!FileOperation::makeDirsRetry(folder, handler()))
        return false;
    bool ok = false;
    try {
        ok = fill(folder);
    } catch (...) {
        _handle();
    }
    // A false from fill and an exception out of it are undone alike. The entry goes as well,
    // because fill may already have put the settings into the table.
    if (!ok) {
        _removeProperty(name);
        FileOperation::removePaths(folder, handler());
    }
    return ok;
}

QString AbConditionControler::_getFreeHotDir(const QString& name, QWidget* component)
{
    const XmlEnv* env = XmlEnv::getInstance();
    QString invalid;
    if (!env || !isUsableName(name, invalid))
        return QString();
    const QString root = env->queryHotRootDir();
    const QString folder = FileOperation::child(root, name);
    if (!FileOperation::isInside(folder, root) || FileOperation::canonicalPath(folder) == FileOperation::canonicalPath(root))
        return QString();
    cmn::BOOLEAN exists;
    if (!FileOperation::isExistRetry(folder, exists, handler()))
        return QString();
    if (exists.booleanValue()) {
        // The folder belongs to something else: the condition cannot take it over.
        _showWarning(component, conditionmessages::text(conditionmessages::HOT_EXIST));
        return QString();
    }
    return folder;
}

bool AbConditionControler::_recordHotFolder(PropCondition& condition, bool on, qint32 number)
{
    const QString hotKey = QString::fromLatin1(PropCondition::B_HOT_FOLDER);
    const QString portKey = QString::fromLatin1(PropCondition::I_PORT_NO);
    // Read before anything is set, because the restore after a failed save needs the values as
    // they were. The restore changes the object in memory and does not save again.
    const bool wasOn = condition.getBoolean(hotKey);
    const qint32 wasNumber = condition.getInteger(portKey);
    condition.set(hotKey, on);
    condition.set(portKey, on ? number : qint32(0));
    if (condition.saveProperty())
        return true;
    condition.set(hotKey, wasOn);
    condition.set(portKey, wasNumber);
    return false;
}

void AbConditionControler::_putProperty(const QString& name, std::shared_ptr<PropCondition> condition)
{
    QMutexLocker lock(&i_lockCnd);
    // A name that differs only in case replaces the entry under its first spelling.
    const auto it = i_propCnd_m.find(name);
    if (it != i_propCnd_m.end())
        it->second = std::move(condition);
    else
        i_propCnd_m.emplace(name, std::move(condition));
}

void AbConditionControler::_removeProperty(const QString& name)
{
    QMutexLocker lock(&i_lockCnd);
    i_propCnd_m.erase(name);
}

void AbConditionControler::_showQuietInfo(QWidget* component, const QString& text)
{
    if (component)
        MsgIssue::quietInfo(component, text);
}

void AbConditionControler::_showWarning(QWidget* component, const QString& text)
{
    if (component)
        MsgIssue::warning(component, text);
}

bool AbConditionControler::checkConditionCount()
{
    QMutexLocker lock(&i_lockCnd);
    // Strictly less, so true means there is room for one more: with a limit of 100 it holds at 99
    // entries and fails at 100. Null entries count too, because their names are still known.
    return qint32(i_propCnd_m.size()) < LimitLiteral::MAX_CONDITION_EVERY_METHOD;
}

bool AbConditionControler::checkConditionName(const QString& name, cmn::STRING& message)
{
    if (name.isEmpty()) {
        message.setString(conditionmessages::text(conditionmessages::NO_NAME));
        return false;
    }
    QString invalid;
    const auto refuse = [&](int result) {
        if (result == cmn::NameCheck::ERR_MAX_OVER)
            message.setString(conditionmessages::text(conditionmessages::TOO_LONG));
        else
            message.setString(conditionmessages::text(conditionmessages::INVALID_CHAR, invalid));
        return false;
    };
    // The path check looks at the name with its extension, the printer check at the bare name.
    // Results other than the two tested codes go on to the next check.
    const QString fileName = cmn::MessageFormat::format(QStringLiteral("{0}.{1}"), name, QString::fromLatin1(AbTextProperty::FILE_EXTENSION));
    int result = cmn::NameCheck::checkPathName(fileName, _getConditionRootDir(), invalid);
    if (result == cmn::NameCheck::ERR_MAX_OVER || result == cmn::NameCheck::ERR_INVALID_CHAR)
        return refuse(result);
    result = cmn::NameCheck::checkPrinterName(name, invalid);
    if (result == cmn::NameCheck::ERR_MAX_OVER || result == cmn::NameCheck::ERR_INVALID_CHAR)
        return refuse(result);
    if (!isUsableName(name, invalid))
        return refuse(cmn::NameCheck::ERR_INVALID_CHAR);
    return true;
}

void AbConditionControler::disposeProperty(const QString& name)
{
    QMutexLocker lock(&i_lockCnd);
    const auto it = i_propCnd_m.find(name);
    // The key stays and only the settings are dropped, so the name is still listed and
    // getProperty() loads it afresh. Callers that hold the shared pointer keep the old object.
    if (it != i_propCnd_m.end())
        it->second = nullptr;
}

QStringList AbConditionControler::enumAllCondition()
{
    QMutexLocker lock(&i_lockCnd);
    // Copied under the lock so that callers can remove entries while they walk the names, as
    // removeAllCondition() may do.
    QStringList names;
    for (const auto& entry : i_propCnd_m)
        names.append(entry.first);
    return names;
}

std::shared_ptr<PropCondition> AbConditionControler::getProperty(const QString& name)
{
    try {
        const QString folder = _getConditionDir(name);
        if (folder.isNull())
            return nullptr;
        // The spelling in the table wins for the path: with "Glossy" known, a request for "GLOSSY"
        // opens the folder "Glossy", which matters where file names respect case.
        QString known = name;
        {
            QMutexLocker lock(&i_lockCnd);
            const auto it = i_propCnd_m.find(name);
            if (it != i_propCnd_m.end()) {
                if (it->second)
                    return it->second;
                known = it->first;
            }
        }
        const QString path = FileOperation::child(_getConditionRootDir(), known);
        if (!QFileInfo(path).isDir())
            return nullptr;
        // Loaded without the lock: reading the settings may ask the operator.
        auto loaded = std::make_shared<PropCondition>(i_nmPrn, path);
        QMutexLocker lock(&i_lockCnd);
        // Another thread may have loaded the same condition meanwhile; its object is then kept and
        // this one dropped, so callers share one. A name found on disk but not yet known is
        // entered here.
        std::shared_ptr<PropCondition>& slot = i_propCnd_m[known];
        if (!slot)
            slot = std::move(loaded);
        return slot;
    } catch (...) {
        _handle();
        return nullptr;
    }
}

bool AbConditionControler::isExistCondition(const QString& name)
{
    const QString folder = _getConditionDir(name);
    if (folder.isNull())
        return false;
    cmn::BOOLEAN exists;
    return FileOperation::isExist(folder, exists, handler()) && exists.booleanValue();
}

std::shared_ptr<PropCondition> AbConditionControler::getDefaultCondition()
{
    try {
        // Each name goes through getProperty(), so settings not yet loaded are read from disk
        // until a match ends the search. A name that yields no settings is skipped.
        for (const QString& name : enumAllCondition()) {
            const std::shared_ptr<PropCondition> condition = getProperty(name);
            if (condition && !condition->getBoolean(QString::fromLatin1(PropCondition::REMOVABLE)))
                return condition;
        }
    } catch (...) {
        _handle();
    }
    return nullptr;
}

bool AbConditionControler::removeAllCondition(QWidget* component)
{
    bool ok = true;
    // One failure does not end the loop: the remaining conditions are still tried, and the result
    // only remembers that something failed.
    for (const QString& name : enumAllCondition()) {
        _showQuietInfo(component, conditionmessages::text(conditionmessages::REMOVE, name));
        if (removeCondition(name, component)) {
            _showQuietInfo(component, conditionmessages::text(conditionmessages::REMOVED, name));
        } else {
            _showWarning(component, conditionmessages::text(conditionmessages::REMOVE_ERR, name));
            ok = false;
        }
    }
    return ok;
}

bool AbConditionControler::removeAllHotFolderFiles(QWidget* component)
{
    try {
        AbHotControler* hot = ClassUtil::getHotControlerInstance();
        if (!hot)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no hot-folder controller"));
        hot->setMessageComponent(component);
        bool ok = true;
        for (const QString& name : enumAllCondition()) {
            const std::shared_ptr<PropCondition> condition = getProperty(name);
            // removeFiles() stands before "&& ok" so that it runs for each hot folder even after
            // one has failed; the other way round, the first failure would skip the rest.
            if (condition && condition->getBoolean(QString::fromLatin1(PropCondition::B_HOT_FOLDER)))
                ok = hot->removeFiles(condition->getInteger(QString::fromLatin1(PropCondition::I_PORT_NO))) && ok;
        }
        return ok;
    } catch (...) {
        return _handle();
    }
}

bool AbConditionControler::renameCondition(const QString& oldName, const QString& newName, QWidget* component)
{
    // The old condition is removed only after the copy succeeded, so a failed copy does not cost
    // it. When the removal fails, the copy is not taken back and false is returned.
    return copyCondition(oldName, newName, component) && removeCondition(oldName, component);
}

} // namespace rip
