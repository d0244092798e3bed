#include "rip/dir/LayoutDir.h"

#include "rip/dir/DirDocument.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/logging/CutLogger.h"
#include "rip/logging/LoggerUtil.h"
#include "rip/logging/PrintLogger.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/AccessXml.h"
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
    return i_sThisDir.mid(i_sThisDir.lastIndexOf(QLatin1Char('/')) + 1);
}

QString LayoutDir::getWrkDir() const
{
    return _path(QString::fromLatin1(WRK_DIR));
}

int LayoutDir::getPrinterNo()
{
    try {
        const std::shared_ptr<XmlLayout> layout = getLayoutParam();
        if (!layout)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout document in %1").arg(i_sThisDir));
        const QString first = layout->getFirstJobDir();
        if (!FileOperation::isPlainName(first))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job in the layout %1").arg(i_sThisDir));
        const XmlEnv* env = XmlEnv::getInstance();
        if (!env || env->getJobRootDirectory().isEmpty())
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job root"));
        const JobDir job(env->getOrgDir_(i_idxMethod) + first, i_idxMethod);
        return job.getPrinterNo();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return 0;
    }
}

std::shared_ptr<XmlLayout> LayoutDir::getLayoutParam()
{
    if (!i_prmLayout)
        i_prmLayout = dirdocument::load<XmlLayout>(_path(XmlLayout::getFileName()), 0);
    return i_prmLayout;
}

std::shared_ptr<XmlPrint> LayoutDir::getPrintParam()
{
    if (!i_prmPrint)
        i_prmPrint = dirdocument::load<XmlPrint>(_path(XmlPrint::getFileName()), getPrinterNo());
    return i_prmPrint;
}

std::shared_ptr<AbXmlArea> LayoutDir::getAreaParam()
{
    if (!i_prmArea)
        i_prmArea = dirdocument::load<AbXmlArea>(_path(AbXmlArea::getFileName()), getPrinterNo());
    return i_prmArea;
}

std::shared_ptr<XmlLayout> LayoutDir::createLayoutParam()
{
    i_prmLayout = dirdocument::create<XmlLayout>("XmlLayout");
    return i_prmLayout;
}

std::shared_ptr<XmlPrint> LayoutDir::createPrintParam()
{
    i_prmPrint = dirdocument::create<XmlPrint>("XmlPrint", getPrinterNo());
    return i_prmPrint;
}

bool LayoutDir::saveLayoutParam()
{
    return i_prmLayout && i_prmLayout->saveProperty(_path(XmlLayout::getFileName()));
}

bool LayoutDir::savePrintParam()
{
    return i_prmPrint && i_prmPrint->saveProperty(_path(XmlPrint::getFileName()));
}

bool LayoutDir::saveAreaParam()
{
    return i_prmArea && i_prmArea->saveProperty(_path(AbXmlArea::getFileName()));
}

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
    i_prmLayout.reset();
}

void LayoutDir::disposePrintParam()
{
    i_prmPrint.reset();
}

void LayoutDir::disposeAreaParam()
{
    i_prmArea.reset();
}

std::shared_ptr<PrintLogger> LayoutDir::getPrintLogger()
{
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

void LayoutDir::disposeAll()
{
    disposePrintLogger();
    disposeCutLogger();
    disposePrintParam();
    disposeAreaParam();
    disposeLayoutParam();
}

} // namespace rip
