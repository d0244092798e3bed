/*
 * Keeps print conditions, each a folder on disk plus a PropCondition entry in the base store, and
 * ties them to numbered ports of the hot-folder controller. A condition's settings hold the
 * hot-folder flag and the port number, and unbinding and renaming find the port through these two
 * values. Copying, removing and switching a port catch exceptions and answer with a bool, while
 * adding lets them pass to its caller. The last part hands messages, animations and progress to
 * the open window through one atomic pointer, which is null while no window is registered.
 */
#include "rip/condition/AbEditableConditionControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "rip/condition/ConditionMessages.h"
#include "rip/condition/IfConditionWindow.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"
#include "rip/dir/StoreSupport.h"

#include <QMutex>

namespace rip {

using store::fail;
using store::handler;

namespace {

// Function-local statics here and in factorySlot are built on first use, so a factory can be
// installed even during static initialisation of another library. Hold this lock for every access
// to the slot.
QMutex& factoryLock()
{
    static QMutex lock;
    return lock;
}

AbEditableConditionControler::WindowFactory& factorySlot()
{
    static AbEditableConditionControler::WindowFactory factory;
    return factory;
}

// Sets the message component on every fetch, null included, so that a component given by an
// earlier call is not used again. The code relies on fail() leaving by exception, since the
// pointer is dereferenced right after it.
AbHotControler& hotControler(QWidget* component)
{
    AbHotControler* hot = ClassUtil::getHotControlerInstance();
    if (!hot)
        fail(QStringLiteral("no hot-folder controller"));
    hot->setMessageComponent(component);
    return *hot;
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Pattern for the share name of the printer queue: a condition named Photo gives $Photo.
constexpr const char* SHARED_PRINTER = "${0}";
// A profile getter returns this when the profile has no default for that setting; the print
// document then keeps its own value.
constexpr qint32 PROFILE_NONE = -1;
constexpr qint32 MASK_PATTERN_SELECTABLE = 2;
// Compared with "greater than", so major version 3 is the first that gets the newer settings.
constexpr qint32 SMOOTH_GRADATION_VERSION = 2;

} // namespace

AbEditableConditionControler::AbEditableConditionControler(int printerNo, int method)
    : AbConditionControler(printerNo, method)
{
}

void AbEditableConditionControler::setConditionWindowFactory(WindowFactory factory)
{
    QMutexLocker lock(&factoryLock());
    factorySlot() = std::move(factory);
}

// ----- adding, copying, removing -----

bool AbEditableConditionControler::addCondition(const QString& name, bool removable, QWidget*)
{
    return _addConditionFolder(name, [&](const QString& folder) { return _addCondition(name, removable, folder); });
}

bool AbEditableConditionControler::_addCondition(const QString& name, bool removable, const QString& folder)
{
    const auto condition = std::make_shared<PropCondition>(i_nmPrn, folder, removable);
    const std::shared_ptr<XmlSpool> spool = condition->createSpoolInfo();
    const std::shared_ptr<XmlEdit> edit = condition->createEditParam();
    const std::shared_ptr<XmlPrint> print = condition->createPrintParam();
    const std::shared_ptr<AbXmlArea> area = condition->createAreaParam();
    // All four documents must exist before the condition is entered in the store, as they are
    // dereferenced or saved below.
    if (!spool || !edit || !print || !area)
        fail(QStringLiteral("documents of condition %1 not made").arg(name));
    _putProperty(name, condition);

    RgbProfileControler& rgb = RgbProfileControler::getInstance();
    const std::optional<qint32> rgbCode = rgb.getDefaultProfileCode(i_nmPrn);
    // The default code is optional and is handed on as it is, also when the printer has none.
    edit->setRgbProfile(rgbCode, rgb.getProfileName(rgbCode));
    CmykProfileControler& cmyk = CmykProfileControler::getInstance();
    const std::optional<qint32> cmykCode = cmyk.getDefaultProfileCode(i_nmPrn);
    edit->setCmykProfile(cmykCode, cmyk.getProfileName(cmykCode));

    AbDeviceProfileControler* devices = ClassUtil::getDeviceProfileControlerInstance(i_nmPrn, i_idxMethod);
    if (!devices)
        fail(QStringLiteral("no device profiles for printer %1").arg(i_nmPrn));
    const std::shared_ptr<DeviceProfile> profile = devices->getProfileInfo(devices->getDefaultProfileCode());
    if (!profile || !setDefaultPrintParam(*print, *profile))
        fail(QStringLiteral("no default device profile for printer %1").arg(i_nmPrn));

    // The chain stops at the first save that fails, and the condition's own settings are written
    // last, after the four documents.
    if (!condition->saveSpoolInfo() || !condition->saveEditParam() || !condition->savePrintParam()
        || !condition->saveAreaParam() || !condition->saveProperty())
        fail(QStringLiteral("condition %1 not saved").arg(name));
    // Releases the documents only after they are written; the condition itself stays listed.
    condition->disposeParams();
    return true;
}

// Copies each default the profile defines into the print document and leaves the others untouched.
// An exception on the way is handled here and becomes false, which _addCondition turns into a
// failed add.
bool AbEditableConditionControler::setDefaultPrintParam(XmlPrint& print, const DeviceProfile& profile)
{
    try {
        print.setDeviceProfile(profile.getCode(), profile.getName());
        const QList<qint32>& passes = profile.getPasses();
        if (!passes.isEmpty()) {
            const qint32 pass = profile.getDefaultPass();
            // With passes 4 and 8, a default of 8 gives 8 and a default of -1 gives 4, the first
            // in the list. An empty list leaves the document's pass as it is.
            print.setPass(pass != PROFILE_NONE ? pass : passes.first());
        }
        // Three outcomes: a pattern other than 2 switches selection off, pattern 2 with major
        // version 3 or higher switches it on, and pattern 2 with an older version leaves the
        // document's value.
        if (profile.getMaskPattern() != MASK_PATTERN_SELECTABLE)
            print.setSelectMaskPattern(false);
        else if (profile.getMajorVersion() > SMOOTH_GRADATION_VERSION)
            print.setSelectMaskPattern(true);
        if (profile.getDensity2Layer() != PROFILE_NONE)
            print.setDensity2Layer(profile.getDensity2Layer());
        if (profile.getDefaultDirection() != PROFILE_NONE)
            print.setDirection(profile.getDefaultDirection());
        // A value of 1 turns fast printing on, 0 turns it off, and -1 changes nothing.
        if (profile.getDefaultHighSpeed() != PROFILE_NONE)
            print.setFastPrint(profile.getDefaultHighSpeed() == 1);
        if (profile.getDefaultHalftoneCode() != PROFILE_NONE)
            print.setHalftone(profile.getDefaultHalftoneCode());
        if (profile.getDefaultLayerCount() != PROFILE_NONE)
            print.setOverprint(profile.getDefaultLayerCount());
        print.setSpecialColorset(0);
        if (profile.getMajorVersion() > SMOOTH_GRADATION_VERSION)
            print.setSmoothGradation(false);
        return true;
    } catch (...) {
        _handle();
        return false;
    }
}

// Works in the order folder, fresh settings, store entry, hot folder. Bad names and an unknown
// source are refused before anything on disk is touched.
bool AbEditableConditionControler::copyCondition(const QString& source, const QString& target, QWidget*)
{
    cmn::STRING refused;
    const QString to = _getConditionDir(target);
    const std::shared_ptr<PropCondition> from = getProperty(source);
    if (to.isNull() || !from || !checkConditionName(target, refused))
        return false;
    bool made = false;
    bool ok = false;
    try {
        cmn::BOOLEAN exists;
        // The return value tells whether the check itself worked, and exists carries the answer;
        // both a failed check and an existing target end the copy.
        if (!FileOperation::isExist(to, exists, handler()) || exists.booleanValue())
            fail(QStringLiteral("condition %1 exists already").arg(target));
        // Set before copying starts, so a half-copied folder is removed too, and after the
        // existence check, so a folder that was already there is never deleted by the cleanup.
        made = true;
        if (!FileOperation::copyDirsRetry(from->getDir(), to, handler()))
            fail(QStringLiteral("condition %1 not copied").arg(source));
        // The copy's own settings start afresh: neither the file nor its backup copy may bring
        // the source's back.
        const QString settings = FileOperation::child(to, PropCondition::getFileName());
        const QString backup = cmn::MessageFormat::format(QStringLiteral("{0}.{1}"), settings,
                                                          QString::fromLatin1(AbTextProperty::BACK_EXTENSION));
        // If the source's settings survived, the copy would carry its hot-folder flag and port
        // number: forcePort would see the flag already on and return true without making a port,
        // and both conditions would point at the same one.
        for (const QString& path : {settings, backup}) {
            if (!FileOperation::isExist(path, exists, handler()))
                fail(QStringLiteral("%1 not checked").arg(path));
            if (exists.booleanValue() && !FileOperation::removePathsGcRetry(path, handler()))
                fail(QStringLiteral("%1 not removed").arg(path));
        }
        const auto condition = std::make_shared<PropCondition>(i_nmPrn, to, true);
        if (!condition->saveProperty())
            fail(QStringLiteral("condition %1 not saved").arg(target));
        // Must come before forcePort, which looks the condition up by name in the store.
        _putProperty(target, condition);
        if (from->getBoolean(key(PropCondition::B_HOT_FOLDER)) && !forcePort(target, true))
            fail(QStringLiteral("no hot folder for condition %1").arg(target));
        ok = true;
    } catch (...) {
        _handle();
    }
    if (!ok && made) {
        _removeProperty(target);
        FileOperation::removePaths(to, handler());
    }
    return ok;
}

bool AbEditableConditionControler::copyCondition(const QString& source, const QString& target)
{
    return copyCondition(source, target, nullptr);
}

// The hot folder goes first: if unbinding fails, the condition stays listed with its folder and
// the removal can be tried again.
bool AbEditableConditionControler::removeCondition(const QString& name, QWidget* component)
{
    try {
        const std::shared_ptr<PropCondition> condition = getProperty(name);
        const QString folder = _getConditionDir(name);
        if (!condition || folder.isNull())
            return false;
        if (!_removePort(name, *condition, component))
            return false;
        condition->disposeParams();
        _removeProperty(name);
        // The local shared pointer keeps the condition alive after it has left the store, so its
        // directory can still be read here.
        return FileOperation::removePathsGcRetry(condition->getDir(), handler());
    } catch (...) {
        return _handle();
    }
}

bool AbEditableConditionControler::removeCondition(const QString& name)
{
    return removeCondition(name, nullptr);
}

// ----- hot folders -----

bool AbEditableConditionControler::forcePort(const QString& name, bool on, QWidget* component)
{
    try {
        const std::shared_ptr<PropCondition> condition = getProperty(name);
        if (!condition)
            return false;
        // Already in the wanted state counts as success, so repeated calls do not create a second
        // port.
        if (condition->getBoolean(key(PropCondition::B_HOT_FOLDER)) == on)
            return true;
        return on ? _addPort(name, *condition, component) : _removePort(name, *condition, component);
    } catch (...) {
        return _handle();
    }
}

bool AbEditableConditionControler::forcePort(const QString& name, bool on)
{
    return forcePort(name, on, nullptr);
}

// Builds the binding step by step: folder, share, printer names, printer queue, and finally the
// record in the condition. From the printer step on, a failure undoes the earlier steps in reverse
// order before returning false.
bool AbEditableConditionControler::_addPort(const QString& name, PropCondition& condition, QWidget* component)
{
    if (_getFreeHotDir(name, component).isNull())
        return false;
    AbHotControler& hot = hotControler(component);
    const std::optional<qint32> number = hot.getNewPort();
    // No number means that no port is left; nothing has been created yet, so a warning is enough.
    if (!number) {
        _showWarning(component, conditionmessages::text(conditionmessages::HOT_MAX_OVER));
        return false;
    }
    if (!hot.addFolder(i_nmPrn, *number, i_idxMethod, name, name))
        return false;
    hot.addShareFolder(*number, name);
    // The names are set before addPrinter is called for the same port.
    if (const std::shared_ptr<PropHotFolder> settings = hot.getProperty(*number)) {
        settings->set(key(PropHotFolder::PRINTER_NAME), name);
        settings->set(key(PropHotFolder::SHARED_PRINTER), cmn::MessageFormat::format(key(SHARED_PRINTER), name));
    }
    if (!hot.addPrinter(*number)) {
        hot.removeShareFolder(*number);
        hot.removeFolder(*number);
        return false;
    }
    // Recorded last, so the condition's flag goes on only when folder and printer exist.
    if (!_recordHotFolder(condition, true, *number)) {
        hot.removePrinter(*number);
        hot.removeShareFolder(*number);
        hot.removeFolder(*number);
        return false;
    }
    return true;
}

// Finds the port by the number stored in the condition, so the name is not needed. A condition
// without a hot folder counts as done.
bool AbEditableConditionControler::_removePort(const QString&, PropCondition& condition, QWidget* component)
{
    if (!condition.getBoolean(key(PropCondition::B_HOT_FOLDER)))
        return true;
    AbHotControler& hot = hotControler(component);
    const qint32 number = condition.getInteger(key(PropCondition::I_PORT_NO));
    if (!hot.isExistPort(number))
        return true;
    if (!hot.removeFiles(number) || !hot.removePrinter(number))
        return false;
    hot.removeShareFolder(number);
    if (!hot.removeFolder(number))
        return false;
    // Flag and number are cleared only after the port's parts are gone; an earlier failure leaves
    // the number in place for another try.
    return _recordHotFolder(condition, false, 0);
}

// Without a hot folder there is nothing to rename. The port keeps its number, while printer, share
// name, folder and condition link take the new name.
bool AbEditableConditionControler::_renamePort(const QString& newName, PropCondition& condition, QWidget* component)
{
    if (!condition.getBoolean(key(PropCondition::B_HOT_FOLDER)))
        return true;
    QString invalid;
    if (!isUsableName(newName, invalid))
        return false;
    AbHotControler& hot = hotControler(component);
    const qint32 number = condition.getInteger(key(PropCondition::I_PORT_NO));
    // When the controller no longer has the recorded port, a new one is made under the new name
    // and its number replaces the old.
    if (!hot.isExistPort(number))
        return _addPort(newName, condition, component);
    const QString shared = cmn::MessageFormat::format(key(SHARED_PRINTER), newName);
    return hot.renamePrinter(number, newName, newName, shared) && hot.renameFolder(number, newName)
        && hot.setCondition(number, newName);
}

// Goes by the flag in the settings and does not ask the controller whether the port exists.
QList<std::shared_ptr<PropCondition>> AbEditableConditionControler::enumPortAttachedCondition()
{
    QList<std::shared_ptr<PropCondition>> attached;
    for (const QString& name : enumAllCondition()) {
        const std::shared_ptr<PropCondition> condition = getProperty(name);
        if (condition && condition->getBoolean(key(PropCondition::B_HOT_FOLDER)))
            attached.append(condition);
    }
    return attached;
}

// ----- the condition window -----

void AbEditableConditionControler::createConditionWindow()
{
    if (IfConditionWindow* open = i_winCnd.load()) {
        open->toFront();
        return;
    }
    WindowFactory factory;
    {
        // Only the copy is made under the lock. The factory runs outside it, so a factory that
        // reaches setConditionWindowFactory does not deadlock on this non-recursive mutex.
        QMutexLocker lock(&factoryLock());
        factory = factorySlot();
    }
    if (factory)
        i_winCnd = factory(i_nmPrn, i_idxMethod);
}

IfConditionWindow* AbEditableConditionControler::getConditionWindow() const
{
    return i_winCnd;
}

bool AbEditableConditionControler::isConditionWindowAlive() const
{
    return i_winCnd != nullptr;
}

// Only forgets the pointer and deletes nothing. Without this call, createConditionWindow would go
// on calling toFront on the closed window instead of making a new one.
void AbEditableConditionControler::notifyConditionWindowClosed()
{
    i_winCnd = nullptr;
}

QWidget* AbEditableConditionControler::getConditionWindowGuidance() const
{
    IfConditionWindow* window = i_winCnd.load();
    return window ? window->getGuidance() : nullptr;
}

// Loads the pointer once, so the null test and the call use the same value even if the GUI thread
// clears it in between. With no window the call is silently dropped, which holds for all the
// forwarding methods below.
template <class F>
void AbEditableConditionControler::_toWindow(F f) const
{
    if (IfConditionWindow* window = i_winCnd.load())
        f(*window);
}

void AbEditableConditionControler::showAdvice(const QString& text)
{
    _toWindow([&](IfConditionWindow& w) { w.showAdvice(text); });
}

void AbEditableConditionControler::showError(const QString& text)
{
    _toWindow([&](IfConditionWindow& w) { w.showError(text); });
}

void AbEditableConditionControler::showInfo(const QString& text)
{
    _toWindow([&](IfConditionWindow& w) { w.showInfo(text); });
}

void AbEditableConditionControler::showQuietInfo(const QString& text)
{
    _toWindow([&](IfConditionWindow& w) { w.showQuietInfo(text); });
}

void AbEditableConditionControler::showWarning(const QString& text)
{
    _toWindow([&](IfConditionWindow& w) { w.showWarning(text); });
}

void AbEditableConditionControler::showForwardAnimation()
{
    _toWindow([](IfConditionWindow& w) { w.showForwardAnimation(); });
}

void AbEditableConditionControler::showForwardReverseAnimation()
{
    _toWindow([](IfConditionWindow& w) { w.showForwardReverseAnimation(); });
}

void AbEditableConditionControler::showReverseAnimation()
{
    _toWindow([](IfConditionWindow& w) { w.showReverseAnimation(); });
}

void AbEditableConditionControler::showReverseForwardAnimation()
{
    _toWindow([](IfConditionWindow& w) { w.showReverseForwardAnimation(); });
}

void AbEditableConditionControler::startProgress()
{
    _toWindow([](IfConditionWindow& w) { w.startProgress(); });
}

void AbEditableConditionControler::stopProgress()
{
    _toWindow([](IfConditionWindow& w) { w.stopProgress(); });
}

} // namespace rip
