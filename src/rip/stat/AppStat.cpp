#include "rip/stat/AppStat.h"

#include "rip/logging/IfInstallation.h"

#include <memory>

namespace rip {

namespace {
const char* const PACKAGE_QNP2 = "qnp2";
const char* const CORE_KIV = "Kiv";
QMutex c_lock;
std::unique_ptr<AppStat> c_snglThis;
} // namespace

AppStat& AppStat::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new AppStat());
    return *c_snglThis;
}

void AppStat::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

void AppStat::_setDefaults()
{
    i_mdApp = 0;
    i_sTargetModeCode_l.reset();
    i_idxPackage = 0;
    i_idxCore = 0;
}

void AppStat::setPackageDesc(const QString& desc)
{
    i_sPackage = desc;
    i_idxPackage = desc == QLatin1String(PACKAGE_QNP2) ? 0 : 1;
}

void AppStat::setCoreDesc(const QString& desc)
{
    i_sCore = desc;
    i_idxCore = desc == QLatin1String(CORE_KIV) ? 1 : 0;
}

qint32 AppStat::getMaxPrinter() const
{
    if (i_idxPackage != 1)
        return 1;
    const std::shared_ptr<IfInstallation> inst = IfInstallation::get();
    return inst ? inst->getMaxPrinter() : 1;
}

void AppStat::addTargetCode(const QString& code)
{
    if (!i_sTargetModeCode_l)
        i_sTargetModeCode_l = QStringList();
    i_sTargetModeCode_l->append(code);
}

#define TOVRA_SYNC_FLAG(GET, SET, FIELD)                         \
    bool AppStat::GET() const { QMutexLocker g(&i_lock); return FIELD; } \
    void AppStat::SET(bool b) { QMutexLocker g(&i_lock); FIELD = b; }

TOVRA_SYNC_FLAG(isDocumentMode, setDocumentMode, i_bDocumentMode)
TOVRA_SYNC_FLAG(isLocalizeSupport, setLocalizeSupport, i_bLocalizeSupport)
TOVRA_SYNC_FLAG(isInitializing, setInitializing, i_bInitializing)
TOVRA_SYNC_FLAG(isFinalizing, setFinalizing, i_bFinalizing)
TOVRA_SYNC_FLAG(isFontDownloading, setFontDownloading, i_bFontDownloading)
TOVRA_SYNC_FLAG(isJobRestoring, setJobRestoring, i_bJobRestoring)
TOVRA_SYNC_FLAG(isOutOfMemory, setOutOfMemory, i_bOutOfMemory)
#undef TOVRA_SYNC_FLAG

bool AppStat::isHotFolderChanging() const
{
    QMutexLocker g(&i_lock);
    return i_nHotChanging > 0;
}

void AppStat::setHotFolderChanging(bool b)
{
    QMutexLocker g(&i_lock);
    if (b)
        ++i_nHotChanging;
    else if (i_nHotChanging > 0)
        --i_nHotChanging;
}

AppStat::HotFolderChange::HotFolderChange()
{
    AppStat::getInstance().setHotFolderChanging(true);
}

AppStat::HotFolderChange& AppStat::HotFolderChange::operator=(HotFolderChange&& other) noexcept
{
    if (this != &other) {
        end();
        i_bActive = other.i_bActive;
        other.i_bActive = false;
    }
    return *this;
}

void AppStat::HotFolderChange::end()
{
    if (!i_bActive)
        return;
    i_bActive = false;
    AppStat::getInstance().setHotFolderChanging(false);
}

QString AppStat::getSubTitle() const
{
    QMutexLocker g(&i_lock);
    return i_sSubTitle;
}

void AppStat::setSubTitle(const QString& subTitle)
{
    QMutexLocker g(&i_lock);
    i_sSubTitle = subTitle;
}

bool AppStat::isExitable() const
{
    return !isInitializing() && !isHotFolderChanging();
}

} // namespace rip
