/*
 * Builds a hot folder's settings from its number, which decides the file name, the description and
 * the set of defaults. The constructor either loads the stored file or fills defaults in memory,
 * and the query methods then read single entries or ask the environment document. Copying takes
 * two routes: clone makes a new object with all flags, whereas copy updates an existing one and
 * carries only some of them.
 */
#include "rip/properties/PropHotFolder.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/properties/IfSettingsStores.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr qint32 METHOD_COLOR = 0;
constexpr qint32 METHOD_VXL = 3;

QString hostName()
{
    const std::shared_ptr<IfSettingsStores> stores = cmn::Installed<IfSettingsStores>::get();
    return stores ? stores->getHostName() : QString();
}
} // namespace

QString PropHotFolder::getFileName(qint32 hotNo)
{
    // The pattern for negative numbers has no underscore because the minus sign takes its place: 1
    // gives "HotFolder_01.properties", -1 gives "HotFolder-01.properties".
    return cmn::MessageFormat::format(L(hotNo >= 0 ? MY_FILE_NAME : MY_VXL_FILE_NAME), hotNo);
}

PropHotFolder::PropHotFolder(qint32 hotNo)
    : i_nmPort(hotNo), i_sPortDescription(cmn::MessageFormat::format(L(DESCRIPTION_PATTERN), hotNo))
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), i_sPortDescription);
    i_sMyFullPath = _envFilePath(getFileName(hotNo));
    // The result has three states: true loads, false fills defaults, and an empty optional does
    // neither, so no entries are set here.
    const std::optional<bool> exists = _checkExistence();
    if (exists && *exists)
        _loadProperty();
    else if (exists)
        _setDefaults();
}

// Atomics cannot be copied, so each flag is loaded by itself; the four values are not one joint
// snapshot if another thread is notifying.
PropHotFolder::PropHotFolder(const PropHotFolder& other)
    : AbTextProperty(other),
      i_nmPort(other.i_nmPort),
      i_sPortDescription(other.i_sPortDescription),
      i_sLastPrinterName(other.i_sLastPrinterName),
      i_bExistMonitor(other.i_bExistMonitor.load()),
      i_bExistPort(other.i_bExistPort.load()),
      i_bExistDriver(other.i_bExistDriver.load()),
      i_bExistPrinter(other.i_bExistPrinter.load())
{
}

std::unique_ptr<AbTextProperty> PropHotFolder::clone() const
{
    // std::make_unique could not call the private copy constructor, hence the plain new.
    return std::unique_ptr<AbTextProperty>(new PropHotFolder(*this));
}

void PropHotFolder::_setDefaults()
{
    AbTextProperty::_setDefaults();
    const XmlEnv* env = XmlEnv::getInstance();
    // The parts are joined as they stand, so a separator has to come from the root text: "X/" with
    // number 1 gives "X/01".
    const QString hotDir = (env ? env->queryHotRootDir_() : QString()) + i_sPortDescription;
    const QString& d = i_sPortDescription;
    // Printer-data folders have no queue, so they stop after three entries and get no default
    // port, printer or share names.
    if (i_nmPort < 0) {
        _setIfAbsent(METHOD, METHOD_VXL);
        _setIfAbsent(HOT_DIR, hotDir);
        _setIfAbsent(PRINTER_NO, qint32(1));
        return;
    }
    _setIfAbsent(PORT_NAME, cmn::MessageFormat::format(L(PORT_NAME_PATTERN), d));
    _setIfAbsent(METHOD, METHOD_COLOR);
    _setIfAbsent(CONDITION, QString(QLatin1String("")));
    _setIfAbsent(COMMENT, d);
    _setIfAbsent(PRINTER_NAME, cmn::MessageFormat::format(L(PRINTER_NAME_PATTERN), d));
    _setIfAbsent(PRINTER_NO, qint32(1));
    _setIfAbsent(SHARED_PRINTER, cmn::MessageFormat::format(L(SHARED_PRINTER_PATTERN), d));
    _setIfAbsent(HOT_DIR, hotDir);
    _setIfAbsent(HOT_SHARE, cmn::MessageFormat::format(L(HOT_SHARE_PATTERN), d));
}

QString PropHotFolder::queryHotFolderName() const { return getString(L(HOT_DIR)); }
QString PropHotFolder::queryHotShareName() const { return getString(L(HOT_SHARE)); }
qint32 PropHotFolder::queryPrinterNo() const { return getInteger(L(PRINTER_NO)); }
QString PropHotFolder::queryPortName() const { return getString(L(PORT_NAME)); }
QString PropHotFolder::queryPrinterName() const { return getString(L(PRINTER_NAME)); }
QString PropHotFolder::querySharedPrinterName() const { return getString(L(SHARED_PRINTER)); }
QString PropHotFolder::queryComment() const { return getString(L(COMMENT)); }

QString PropHotFolder::queryPortMonitorName() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->getPortMonitorName() : QString();
}

QString PropHotFolder::queryPortMonitorFileName() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->getPortMonitorFileName() : QString();
}

QString PropHotFolder::queryPpdFileName() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    return env ? env->getPpdFileName() : QString();
}

QString PropHotFolder::queryMaclanSpoolerName() const
{
    const QString name =
        cmn::MessageFormat::format(L(MACLAN_SPOOLER_PATTERN), queryPrinterName(), hostName());
    // The cut falls on the end, so the host name is shortened first: "ZVK_01_" takes 7 characters
    // and leaves 24 for the host.
    return name.left(MAX_MACLAN_SPOOLER_NAME);
}

void PropHotFolder::backupPrinterName()
{
    // Kept apart from the table, so the old name can still be read after "PrinterName" changes.
    i_sLastPrinterName = queryPrinterName();
}

void PropHotFolder::copy(cmn::Copiable* target) const
{
    // Runs before the type check, so a target of another class still goes through the base copy.
    AbTextProperty::copy(target);
    auto* other = dynamic_cast<PropHotFolder*>(target);
    if (!other || other == this)
        return;
    other->i_nmPort = i_nmPort;
    other->i_sLastPrinterName = i_sLastPrinterName;
    other->i_sPortDescription = i_sPortDescription;
    other->i_bExistPort = i_bExistPort.load();
    other->i_bExistDriver = i_bExistDriver.load();
}

} // namespace rip
