#include "rip/dir/LayoutDir.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/InternalError.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationRipPages.h"
#include "rip/properties/LocationSpecials.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlTable.h"

#include <QDir>
#include <QMutexLocker>

namespace rip {

LayoutDir::LayoutDir(const QString& dir, int method) : i_sThisDir(dir), i_idxMethod(method) {}

LayoutDir::~LayoutDir() = default;

QString LayoutDir::_path(const QString& fileName) const
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), i_sThisDir, QString(QDir::separator()), fileName);
}

QString LayoutDir::getSubDir() const
{
    return i_sThisDir.mid(i_sThisDir.lastIndexOf(QDir::separator()) + 1);
}

QString LayoutDir::getWrkDir() const
{
    return _path(QString::fromLatin1(WRK_DIR));
}

int LayoutDir::getPrinterNo()
{
    try {
        const std::shared_ptr<XmlLayout> layout = getLayoutParam();
        if (!layout) cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No layout document in ") + i_sThisDir);
        const QString job = layout->getFirstJobDir();
        if (job.isEmpty() || !isSafeStoredName(job))
            cmn::ExceptionUtil::abnormalReturn(
                cmn::MessageFormat::format(QStringLiteral("Not a job folder name [{0}]"), job));
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env) cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No environment for the job folders"));
        return JobDir(env->getOrgDir_(i_idxMethod) + job, i_idxMethod).getPrinterNo();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return 0;
    }
}

template <class T>
std::shared_ptr<T> LayoutDir::_getParam(std::shared_ptr<T>& held, const QString& fileName, bool forPrinter)
{
    {
        QMutexLocker lock(&i_lock);
        if (held) return held;
    }
    // Loaded without the lock: a load may ask the operator, and the window thread asks for
    // documents too.
    const QString path = _path(fileName);
    const std::shared_ptr<AbXmlProperty> doc =
        forPrinter ? AccessXml::loadProperty(path, getPrinterNo()) : AccessXml::loadProperty(path);
    if (!doc) return nullptr;
    std::shared_ptr<T> loaded = std::dynamic_pointer_cast<T>(doc);
    if (!loaded) throw cmn::InternalError(QStringLiteral("BUG(Not a layout document: %1)").arg(path));
    QMutexLocker lock(&i_lock);
    if (!held) held = std::move(loaded);
    return held;
}

std::shared_ptr<XmlLayout> LayoutDir::getLayoutParam()
{
    return _getParam(i_prmLayout, XmlLayout::getFileName(), false);
}

std::shared_ptr<XmlPrint> LayoutDir::getPrintParam()
{
    return _getParam(i_prmPrint, XmlPrint::getFileName(), true);
}

std::shared_ptr<AbXmlArea> LayoutDir::getAreaParam()
{
    return _getParam(i_prmArea, AbXmlArea::getFileName(), true);
}

void LayoutDir::setLayoutParam(std::shared_ptr<XmlLayout> doc)
{
    QMutexLocker lock(&i_lock);
    i_prmLayout = std::move(doc);
}

void LayoutDir::setPrintParam(std::shared_ptr<XmlPrint> doc)
{
    QMutexLocker lock(&i_lock);
    i_prmPrint = std::move(doc);
}

void LayoutDir::setAreaParam(std::shared_ptr<AbXmlArea> doc)
{
    QMutexLocker lock(&i_lock);
    i_prmArea = std::move(doc);
}

template <class L, class... A>
std::shared_ptr<L> LayoutDir::_create(A... args)
{
    try {
        return std::make_shared<L>(shared_from_this(), args...);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

std::shared_ptr<LocationJobs> LayoutDir::createLocationJobs() { return _create<LocationJobs>(); }

std::shared_ptr<LocationPages> LayoutDir::createLocationPages(int page)
{
    if (i_idxMethod == MethodLiteral::IDX_RIP_SEP) return _create<LocationRipPages>();
    return _create<LocationPages>(page);
}

std::shared_ptr<LocationPages> LayoutDir::createLocationPages() { return createLocationPages(0); }
std::shared_ptr<LocationPanel> LayoutDir::createLocationPanel() { return _create<LocationPanel>(); }
std::shared_ptr<LocationSpecials> LayoutDir::createLocationSpecials() { return _create<LocationSpecials>(); }
std::shared_ptr<LocationTiles> LayoutDir::createLocationTiles() { return _create<LocationTiles>(); }
std::shared_ptr<LocationWhites> LayoutDir::createLocationWhites() { return _create<LocationWhites>(); }

} // namespace rip
