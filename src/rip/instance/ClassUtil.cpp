/*
 * Turns printer numbers, method numbers and names into objects by two routes. On the first, a name
 * is composed from a pattern, _find looks it up in a process-wide registry, and the header's
 * templates call the factory it returns. On the second, functions installed through the setters
 * are fetched, some by method number, and called for their object. One mutex guards both stores,
 * and the fetched functions run on copies after it is released, so they may use this class
 * themselves. Registrations and sources must be in place before the lookups that need them, which
 * otherwise throw or give an empty answer.
 */
#include "rip/instance/ClassUtil.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/exception/IfApplicationRun.h"
#include "rip/instance/IfXmlFactory.h"
#include "rip/stat/AppStat.h"

#include <QMap>

namespace rip {

namespace {

// The base is the type of the pointer Base*, not of Base, because typeid of a class needs its full
// definition and the families are only forward-declared in the header.
struct Entry
{
    std::type_index base;
    std::any factory;
};

// Each function is empty until its setter runs, and both maps are keyed by method number. The
// plain pointers the functions return are passed on unchanged; nothing here deletes them.
struct Sources
{
    std::function<std::optional<ClassUtil::PrinterKeys>(qint32)> printerKeys;
    QMap<qint32, std::function<AbDirControler*()>> dir;
    QMap<qint32, std::function<AbConditionControler*(qint32)>> condition;
    std::function<AbColorAdjustControler*(qint32)> colorAdjust;
    std::function<AbColorAdjustControler*(qint32)> sepAdjust;
    std::function<AbDeviceProfileControler*(qint32)> colorProfile;
    std::function<AbDeviceProfileControler*(qint32)> sepProfile;
    std::function<bool(AbDeviceProfileControler*, std::optional<qint32>)> installedByCode;
    std::function<bool(AbDeviceProfileControler*, const QString&)> installedByName;
    std::function<AbHotControler*()> hot;
    std::function<AbJobBuilder*()> builder;
    std::function<AbPsDriver*()> psDriver;
};

// The lock, the registry and the sources are function-local statics, built on first use, so
// registering works even during the static initialisation of another unit. The mutex is not
// recursive: calling a locking method of this class while holding it would deadlock.
QMutex& registryLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> map;
    return map;
}

Sources& sources()
{
    static Sources s;
    return s;
}

// The method prefix, or null (formatted as "null") for an index outside the methods.
QVariant methodPrefix(qint32 method)
{
    const QString desc = MethodLiteral::getMethodDesc(method);
    return desc.isNull() ? QVariant() : QVariant(desc);
}

// Takes a reference so that the copy is made under the lock; a by-value parameter would be copied
// before the lock is held. The caller then runs the copy unlocked.
template <class F>
F copySource(const F& f)
{
    QMutexLocker guard(&registryLock());
    return f;
}

} // namespace

void ClassUtil::_register(const QString& name, std::type_index base, std::any factory)
{
    QMutexLocker guard(&registryLock());
    // One name may carry several constructors (an editor takes a key, or a key and a list).
    const QString key = name + QLatin1Char('#') + QString::fromLatin1(factory.type().name());
    // The key had to be built first, because this move empties the factory. Registering the same
    // name and signature again replaces the earlier factory.
    registry().insert(key, Entry{base, std::move(factory)});
    // The bare name stores just the family, so _find can tell an unknown name from a known one
    // with other parameters. It holds the family of the latest registration under that name.
    registry().insert(name, Entry{base, std::any()});
}

bool ClassUtil::isRegistered(const QString& name)
{
    QMutexLocker guard(&registryLock());
    return registry().contains(name);
}

void ClassUtil::unregisterClass(const QString& name)
{
    QMutexLocker guard(&registryLock());
    // The separator keeps the removal exact: unregistering a name ending in Editor0102 leaves one
    // ending in Editor010201 alone.
    const QString prefix = name + QLatin1Char('#');
    for (auto it = registry().begin(); it != registry().end();) {
        if (it.key() == name || it.key().startsWith(prefix))
            it = registry().erase(it);
        else
            ++it;
    }
}

// Checks name, family and signature in that order, so the exception type tells which one failed
// first. The factory is returned as a copy, so unregistering the class meanwhile does not disturb
// a build under way.
std::any ClassUtil::_find(const QString& name, std::type_index base, const std::type_info& signature)
{
    QMutexLocker guard(&registryLock());
    const auto head = registry().constFind(name);
    if (head == registry().constEnd())
        throw ClassNotFoundException(name);
    // The match is exact: a class registered for one family is not found through a base class of
    // that family.
    if (head->base != base)
        throw ClassCastException(QStringLiteral("%1 is not of the family %2")
                                     .arg(name, QString::fromLatin1(base.name())));
    const auto it = registry().constFind(name + QLatin1Char('#') + QString::fromLatin1(signature.name()));
    if (it == registry().constEnd())
        throw NoSuchConstructorException(QStringLiteral("%1: no constructor with these parameters").arg(name));
    return it->factory;
}

// Receives no exception argument, so call it inside a catch block, while the exception is still
// current.
bool ClassUtil::_report(cmn::AbExceptionHandler& handler)
{
    return handler.handleCurrentException();
}

// ----- composed names -----

std::optional<ClassUtil::PrinterKeys> ClassUtil::getPrinterKeys(qint32 printerNo)
{
    const auto source = copySource(sources().printerKeys);
    return source ? source(printerNo) : std::nullopt;
}

// Throws where getPrinterKeys answers none, since a name cannot be composed without the keys:
// logic_error when no source is set, invalid_argument when the source does not know the printer.
ClassUtil::PrinterKeys ClassUtil::_printerKeys(qint32 printerNo)
{
    const auto source = copySource(sources().printerKeys);
    if (!source)
        throw std::logic_error("no model controller to answer printer keys");
    const std::optional<PrinterKeys> keys = source(printerNo);
    if (!keys)
        throw std::invalid_argument(QStringLiteral("unknown printer %1").arg(printerNo).toStdString());
    return *keys;
}

// A vertical printer and the method prefix Cl give zorvik.rip.editor.VrClArrangementCheck.
QString ClassUtil::getArrangementCheckName(qint32 printerNo, qint32 method)
{
    const PrinterKeys keys = _printerKeys(printerNo);
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_ARRANGEMENT_CHECK),
        QVariantList{QString::fromLatin1(keys.vertical ? MEDIA_VERTICAL : MEDIA_FLAT), methodPrefix(method)});
}

QString ClassUtil::getConditionWindowName(qint32 method)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_CONDITION_WINDOW), QVariantList{methodPrefix(method)});
}

// Prefix Cl, code 0102 and subCode 01 give zorvik.rip.editor.ClEditor010201.
QString ClassUtil::getEditorName(qint32 printerNo, qint32 method)
{
    const PrinterKeys keys = _printerKeys(printerNo);
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_EDITOR),
                                      QVariantList{methodPrefix(method), keys.code, keys.subCode});
}

QString ClassUtil::getMainWindowName(const QString& vendor)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_MAIN_WINDOW),
                                      QVariantList{AppStat::getInstance().getPackageDesc(), vendor});
}

QString ClassUtil::getSpoolFileSelectorName()
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_SPOOL_FILE_SELECTOR),
                                      QVariantList{AppStat::getInstance().getPackageDesc()});
}

QString ClassUtil::getXmlName(const QString& simpleName)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_XML), QVariantList{simpleName});
}

// ----- creation by composed name -----

std::shared_ptr<AbArrangementCheck> ClassUtil::createArrangementCheckInstance(qint32 printerNo, qint32 method)
{
    try {
        // The name is composed inside the try, so an unknown printer is reported and answered with
        // null, just like an unregistered class or a throwing constructor.
        return newInstance<AbArrangementCheck, qint32>(getArrangementCheckName(printerNo, method), printerNo);
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
        return nullptr;
    }
}

AbConditionWindow* ClassUtil::createConditionWindowInstance(qint32 printerNo, qint32 method)
{
    try {
        // The printer has no influence on which class is chosen; it only goes to the constructor.
        return newWindowInstance<AbConditionWindow, qint32>(getConditionWindowName(method), printerNo);
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
        return nullptr;
    }
}

AbJobEditor* ClassUtil::createEditorInstance(qint32 printerNo, qint32 method, const QString& key)
{
    try {
        return newWindowInstance<AbJobEditor, QString>(getEditorName(printerNo, method), key);
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
        return nullptr;
    }
}

AbJobEditor* ClassUtil::createEditorInstance(qint32 printerNo, qint32 method, const QString& key,
                                             const QStringList& keys)
{
    try {
        // The argument types are part of the lookup, so a class registered for the key alone is
        // not found here and needs a second registration with the list.
        return newWindowInstance<AbJobEditor, QString, QStringList>(getEditorName(printerNo, method), key, keys);
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
        return nullptr;
    }
}

AbMainWindow* ClassUtil::createMainWindowInstance(const QString& vendor)
{
    try {
        return newWindowInstance<AbMainWindow, QString>(getMainWindowName(vendor), vendor);
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
    }
    // Reached only after a failure, since success returns from within the try.
    if (const auto run = cmn::Installed<IfApplicationRun>::get())
        run->exit(false);
    return nullptr;
}

AbSpoolFileSelector* ClassUtil::createSpoolFileSelectorInstance()
{
    try {
        return newWindowInstance<AbSpoolFileSelector>(getSpoolFileSelectorName());
    } catch (...) {
        _report(SimpleExceptionHandler::getInstance());
        return nullptr;
    }
}

std::shared_ptr<AbXmlProperty> ClassUtil::createXmlInstance(const QString& simpleName)
{
    // The XML document classes live in their own registry, shared with the decoder.
    const std::shared_ptr<IfXmlFactory> factory = cmn::Installed<IfXmlFactory>::get();
    // There is no try here, so an exception from the factory reaches the caller. Null is returned
    // when no factory is installed.
    return factory ? factory->create(getXmlName(simpleName)) : nullptr;
}

// ----- per-method singletons -----

void ClassUtil::setPrinterKeySource(std::function<std::optional<PrinterKeys>(qint32)> source)
{
    QMutexLocker guard(&registryLock());
    sources().printerKeys = std::move(source);
}

// A second call for the same method replaces its source; the method number is not checked.
void ClassUtil::setDirControlerSource(qint32 method, std::function<AbDirControler*()> source)
{
    QMutexLocker guard(&registryLock());
    sources().dir.insert(method, std::move(source));
}

void ClassUtil::setConditionControlerSource(qint32 method, std::function<AbConditionControler*(qint32)> source)
{
    QMutexLocker guard(&registryLock());
    sources().condition.insert(method, std::move(source));
}

void ClassUtil::setColorAdjustControlerSources(std::function<AbColorAdjustControler*(qint32)> color,
                                               std::function<AbColorAdjustControler*(qint32)> separation)
{
    QMutexLocker guard(&registryLock());
    sources().colorAdjust = std::move(color);
    sources().sepAdjust = std::move(separation);
}

// If a test function is left empty, the lookups by profile always end at the separation
// controller.
void ClassUtil::setDeviceProfileControlerSources(
    std::function<AbDeviceProfileControler*(qint32)> color,
    std::function<AbDeviceProfileControler*(qint32)> separation,
    std::function<bool(AbDeviceProfileControler*, std::optional<qint32>)> installedByCode,
    std::function<bool(AbDeviceProfileControler*, const QString&)> installedByName)
{
    QMutexLocker guard(&registryLock());
    sources().colorProfile = std::move(color);
    sources().sepProfile = std::move(separation);
    sources().installedByCode = std::move(installedByCode);
    sources().installedByName = std::move(installedByName);
}

void ClassUtil::setHotControlerSource(std::function<AbHotControler*()> source)
{
    QMutexLocker guard(&registryLock());
    sources().hot = std::move(source);
}

void ClassUtil::setJobBuilderSource(std::function<AbJobBuilder*()> source)
{
    QMutexLocker guard(&registryLock());
    sources().builder = std::move(source);
}

void ClassUtil::setPsDriverSource(std::function<AbPsDriver*()> source)
{
    QMutexLocker guard(&registryLock());
    sources().psDriver = std::move(source);
}

// The map lookup itself must happen under the lock, so copySource does not fit: its argument would
// be evaluated before it locks. An unset method yields an empty function and therefore null.
AbDirControler* ClassUtil::getDirControlerInstance(qint32 method)
{
    std::function<AbDirControler*()> f;
    {
        QMutexLocker guard(&registryLock());
        f = sources().dir.value(method);
    }
    return f ? f() : nullptr;
}

AbConditionControler* ClassUtil::getConditionControlerInstance(qint32 printerNo, qint32 method)
{
    std::function<AbConditionControler*(qint32)> f;
    {
        QMutexLocker guard(&registryLock());
        f = sources().condition.value(method);
    }
    return f ? f(printerNo) : nullptr;
}

// Methods 1 and 2 share the separation source; any other number except 0, such as 3, leaves the
// function empty and gives null.
AbColorAdjustControler* ClassUtil::getColorAdjustControlerInstance(qint32 printerNo, qint32 method)
{
    std::function<AbColorAdjustControler*(qint32)> f;
    if (method == 0)
        f = copySource(sources().colorAdjust);
    else if (method == 1 || method == 2)
        f = copySource(sources().sepAdjust);
    return f ? f(printerNo) : nullptr;
}

AbDeviceProfileControler* ClassUtil::getDeviceProfileControlerInstance(qint32 printerNo, qint32 method)
{
    std::function<AbDeviceProfileControler*(qint32)> f;
    if (method == 0)
        f = copySource(sources().colorProfile);
    else if (method == 1 || method == 2)
        f = copySource(sources().sepProfile);
    return f ? f(printerNo) : nullptr;
}

// A plain qint32 as second argument selects the overload by method, so a profile code has to be
// passed as a std::optional.
AbDeviceProfileControler* ClassUtil::getDeviceProfileControlerInstance(qint32 printerNo,
                                                                       std::optional<qint32> profileCode)
{
    const auto installed = copySource(sources().installedByCode);
    AbDeviceProfileControler* color = getDeviceProfileControlerInstance(printerNo, 0);
    if (color != nullptr && installed && installed(color, profileCode))
        return color;
    // The fallback is not tested for the profile, so a result does not prove that the profile is
    // installed. Method 1 stands for 2 as well, as both use the same source.
    return getDeviceProfileControlerInstance(printerNo, 1);
}

// Follows the same order as the lookup by code: the colour controller if it has the profile, else
// the separation one.
AbDeviceProfileControler* ClassUtil::getDeviceProfileControlerInstance(qint32 printerNo, const QString& profileName)
{
    const auto installed = copySource(sources().installedByName);
    AbDeviceProfileControler* color = getDeviceProfileControlerInstance(printerNo, 0);
    if (color != nullptr && installed && installed(color, profileName))
        return color;
    return getDeviceProfileControlerInstance(printerNo, 1);
}

// This getter and the two below ask their source on every call and keep no result, so returning
// the same object each time is up to the source.
AbHotControler* ClassUtil::getHotControlerInstance()
{
    const auto f = copySource(sources().hot);
    return f ? f() : nullptr;
}

AbJobBuilder* ClassUtil::getJobBuilderInstance()
{
    const auto f = copySource(sources().builder);
    return f ? f() : nullptr;
}

AbPsDriver* ClassUtil::getPsDriverInstance()
{
    const auto f = copySource(sources().psDriver);
    return f ? f() : nullptr;
}

} // namespace rip
