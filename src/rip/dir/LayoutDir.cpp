/*
 * Serves a layout folder's parameter documents, its logs and the location objects made for it. The
 * document getters go through _getParam, which returns the held document or loads it and keeps the
 * result. The print and area documents need a printer number, so loading one first pulls in the
 * layout document and then reads the folder of its first job. Document pointers are guarded by
 * i_lock and logger pointers by i_lockLogger, while loading and saving run outside i_lock.
 */
#include "rip/dir/LayoutDir.h"

#include "rip/dir/DirDocument.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/logging/CutLogger.h"
#include "rip/logging/LoggerUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/logging/PrintLogger.h"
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

namespace rip {

LayoutDir::LayoutDir(const QString& dir, int method)
    : i_sThisDir(dir)
    , i_idxMethod(method)
{
}

LayoutDir::~LayoutDir() = default;

QString LayoutDir::_path(const QString& fileName) const
{
    return FileOperation::child(i_sThisDir, fileName);
}

QString LayoutDir::getSubDir() const
{
    // Without a slash lastIndexOf gives -1 and mid(0) returns the whole text; "/a/b" gives "b",
    // and a trailing slash would give an empty key.
    return i_sThisDir.mid(i_sThisDir.lastIndexOf(QLatin1Char('/')) + 1);
}

QString LayoutDir::getWrkDir() const
{
    return _path(QString::fromLatin1(WRK_DIR));
}

// Loads and holds the layout document as a side effect, so it must not be called with i_lock held:
// a default QMutex is not recursive and the thread would block on itself. The number is not kept;
// each call reads it from the job folder again.
int LayoutDir::getPrinterNo()
{
    try {
        const std::shared_ptr<XmlLayout> layout = getLayoutParam();
        if (!layout)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout document in %1").arg(i_sThisDir));
        const QString first = layout->getFirstJobDir();
        // The name comes out of the document and is appended to a root path below, so it has to
        // pass isPlainName first.
        if (!FileOperation::isPlainName(first))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job in the layout %1").arg(i_sThisDir));
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env || env->getJobRootDirectory().isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job root"));
        // No separator is added here, so the text from getOrgDir_ has to end with one.
        const JobDir job(env->getOrgDir_(i_idxMethod) + first, i_idxMethod);
        return job.getPrinterNo();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return 0;
    }
}

// Takes the pointer by reference so that it is copied under the lock; passed by value it would be
// read before the lock is taken.
template <class T>
std::shared_ptr<T> LayoutDir::_held(const std::shared_ptr<T>& held)
{
    QMutexLocker lock(&i_lock);
    return held;
}

template <class T>
void LayoutDir::_hold(std::shared_ptr<T>& held, std::shared_ptr<T> doc)
{
    QMutexLocker lock(&i_lock);
    held = std::move(doc);
}

template <class T>
std::shared_ptr<T> LayoutDir::_getParam(std::shared_ptr<T>& held, const QString& fileName, bool forPrinter)
{
    if (std::shared_ptr<T> doc = _held(held))
        return doc;
    // i_lock must be free here, because getPrinterNo calls getLayoutParam, which takes it again.
    std::shared_ptr<T> loaded = dirdocument::load<T>(_path(fileName), forPrinter ? getPrinterNo() : 0);
    if (!loaded)
        return nullptr;
    // Tested a second time because the lock was open during the load. If two threads load at once,
    // the first to arrive stores its document, and the second drops its own and returns the stored
    // one, so both edit the same object. A document set in the meantime also wins over the file.
    QMutexLocker lock(&i_lock);
    if (!held)
        held = std::move(loaded);
    return held;
}

std::shared_ptr<XmlLayout> LayoutDir::getLayoutParam()
{
    // Must stay false: asking for the printer here would lead through getPrinterNo back into this
    // getter without end.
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
    _hold(i_prmLayout, std::move(doc));
}

void LayoutDir::setPrintParam(std::shared_ptr<XmlPrint> doc)
{
    _hold(i_prmPrint, std::move(doc));
}

void LayoutDir::setAreaParam(std::shared_ptr<AbXmlArea> doc)
{
    _hold(i_prmArea, std::move(doc));
}

std::shared_ptr<XmlLayout> LayoutDir::createLayoutParam()
{
    auto doc = dirdocument::create<XmlLayout>("XmlLayout");
    _hold(i_prmLayout, doc);
    return doc;
}

std::shared_ptr<XmlPrint> LayoutDir::createPrintParam()
{
    // The printer is found through the layout's first job; if the layout names none yet, the
    // document is created with printer number 0.
    auto doc = dirdocument::create<XmlPrint>("XmlPrint", getPrinterNo());
    _hold(i_prmPrint, doc);
    return doc;
}

bool LayoutDir::saveLayoutParam()
{
    // Saves through its own copy of the pointer, so a dispose or set in another thread cannot
    // destroy the document while it is written.
    const auto doc = _held(i_prmLayout);
    return doc && doc->saveProperty(_path(XmlLayout::getFileName()));
}

bool LayoutDir::savePrintParam()
{
    const auto doc = _held(i_prmPrint);
    return doc && doc->saveProperty(_path(XmlPrint::getFileName()));
}

bool LayoutDir::saveAreaParam()
{
    const auto doc = _held(i_prmArea);
    return doc && doc->saveProperty(_path(AbXmlArea::getFileName()));
}

// A null document clears the held one and gives false, leaving the file as it is.
bool LayoutDir::saveLayoutParam(std::shared_ptr<XmlLayout> doc)
{
    setLayoutParam(std::move(doc));
    return saveLayoutParam();
}

bool LayoutDir::savePrintParam(std::shared_ptr<XmlPrint> doc)
{
    setPrintParam(std::move(doc));
    return savePrintParam();
}

bool LayoutDir::saveAreaParam(std::shared_ptr<AbXmlArea> doc)
{
    setAreaParam(std::move(doc));
    return saveAreaParam();
}

bool LayoutDir::_isExist(const QString& fileName) const
{
    try {
        cmn::BOOLEAN exists;
        return AccessXml::isExistProperty(_path(fileName), exists) && exists.booleanValue();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool LayoutDir::isExistLayoutParam() const
{
    return _isExist(XmlLayout::getFileName());
}

bool LayoutDir::isExistPrintParam() const
{
    return _isExist(XmlPrint::getFileName());
}

bool LayoutDir::isExistAreaParam() const
{
    return _isExist(AbXmlArea::getFileName());
}

void LayoutDir::disposeLayoutParam()
{
    _hold(i_prmLayout, std::shared_ptr<XmlLayout>());
}

void LayoutDir::disposePrintParam()
{
    _hold(i_prmPrint, std::shared_ptr<XmlPrint>());
}

void LayoutDir::disposeAreaParam()
{
    _hold(i_prmArea, std::shared_ptr<AbXmlArea>());
}

std::shared_ptr<PrintLogger> LayoutDir::getPrintLogger()
{
    // The lock spans test and creation, so threads asking at the same time share one logger on the
    // file.
    QMutexLocker lock(&i_lockLogger);
    if (!i_lgrPrint)
        i_lgrPrint = std::make_shared<PrintLogger>(_path(PrintLogger::getLogFileName()));
    return i_lgrPrint;
}

std::shared_ptr<CutLogger> LayoutDir::getCutLogger()
{
    QMutexLocker lock(&i_lockLogger);
    if (!i_lgrCut)
        i_lgrCut = std::make_shared<CutLogger>(_path(CutLogger::getLogFileName()));
    return i_lgrCut;
}

void LayoutDir::disposePrintLogger()
{
    QMutexLocker lock(&i_lockLogger);
    // The inner logger is reached through the wrapper, so it is disposed before the pointer is
    // reset. The next getPrintLogger makes a new one.
    if (i_lgrPrint)
        LoggerUtil::disposeLogger(i_lgrPrint->getLogger());
    i_lgrPrint.reset();
}

void LayoutDir::disposeCutLogger()
{
    QMutexLocker lock(&i_lockLogger);
    if (i_lgrCut)
        LoggerUtil::disposeLogger(i_lgrCut->getLogger());
    i_lgrCut.reset();
}

// Saves nothing, so unsaved edits have to be written before. The handle stays usable, as later
// getters load or make everything anew.
void LayoutDir::disposeAll()
{
    disposePrintLogger();
    disposeCutLogger();
    disposePrintParam();
    disposeAreaParam();
    disposeLayoutParam();
}

// ----- geometry -----

template <class L, class... A>
std::shared_ptr<L> LayoutDir::_create(A... args)
{
    // shared_from_this throws when no shared pointer owns the layout; that too ends here as null,
    // like a failing constructor.
    try {
        return std::make_shared<L>(shared_from_this(), args...);
    } catch (...) {
        // Nothing can be ripped, printed or cut of the layout then: why stands in the log.
        SimpleExceptionHandler::getInstance().handleCurrentExceptionWithReason(LOG_NO_LOCATION);
        return nullptr;
    }
}

std::shared_ptr<LocationJobs> LayoutDir::createLocationJobs()
{
    return _create<LocationJobs>();
}

std::shared_ptr<LocationPages> LayoutDir::createLocationPages(int page)
{
    // The page index is dropped for this method: createLocationPages(3) makes the same object as
    // createLocationPages(0).
    if (i_idxMethod == MethodLiteral::IDX_RIP_SEP)
        return _create<LocationRipPages>();
    return _create<LocationPages>(page);
}

std::shared_ptr<LocationPages> LayoutDir::createLocationPages()
{
    return createLocationPages(0);
}

std::shared_ptr<LocationPanel> LayoutDir::createLocationPanel()
{
    return _create<LocationPanel>();
}

std::shared_ptr<LocationSpecials> LayoutDir::createLocationSpecials()
{
    return _create<LocationSpecials>();
}

std::shared_ptr<LocationTiles> LayoutDir::createLocationTiles()
{
    return _create<LocationTiles>();
}

std::shared_ptr<LocationWhites> LayoutDir::createLocationWhites()
{
    return _create<LocationWhites>();
}

} // namespace rip
