#include "rip/pcmaclan/PcMaclanControler.h"

#include "rip/dll/RegistryAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/PcMaclanLiteral.h"
#include "rip/literal/RegistryLiteral.h"

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PcMaclanControler> c_snglThis;
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PcMaclanControler& PcMaclanControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PcMaclanControler());
    return *c_snglThis;
}

void PcMaclanControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void PcMaclanControler::setInstance(std::unique_ptr<PcMaclanControler> controler)
{
    QMutexLocker guard(&c_lock);
    c_snglThis = std::move(controler);
}

bool PcMaclanControler::isInstalled()
{
    QMutexLocker guard(&i_lock);
    if (i_bChecked)
        return i_bInstalled;
    i_bChecked = true;
    i_bInstalled = false;
    try {
        RegistryAccess* reg = RegistryAccess::getInstance();
        const int hive = RegistryLiteral::HKEY_LOCAL_MACHINE;
        if (reg == nullptr || !reg->isExistKey(hive, L(PcMaclanLiteral::RKEY_ROOT)))
            return false;
        if (!reg->isExistEntry(hive, L(PcMaclanLiteral::RKEY_INSTALL), L(PcMaclanLiteral::RENT_BOOT_PATH)))
            return false;
        QString dir = reg->getSzEntry(hive, L(PcMaclanLiteral::RKEY_INSTALL), L(PcMaclanLiteral::RENT_BOOT_PATH));
        if (dir.isEmpty())
            return false;
        while (dir.endsWith(u'/') || dir.endsWith(u'\\'))
            dir.chop(1);
        i_sRootDir = dir;
        i_bInstalled = true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return i_bInstalled;
}

QString PcMaclanControler::getRootDirectory()
{
    isInstalled();
    QMutexLocker guard(&i_lock);
    return i_sRootDir;
}

void PcMaclanControler::setMessageComponent(QWidget*) {}

// The server's share points and spoolers are written by the shell's own integration; without
// it nothing is changed and the operation fails.
bool PcMaclanControler::addShareFolder(PropHotFolder&) { return false; }
bool PcMaclanControler::removeShareFolder(PropHotFolder&) { return false; }
bool PcMaclanControler::addSharePpdFolder() { return false; }
bool PcMaclanControler::removeSharePpdFolder() { return false; }
bool PcMaclanControler::addSpooler(PropHotFolder&) { return false; }
bool PcMaclanControler::removeSpooler(PropHotFolder&) { return false; }

} // namespace rip
