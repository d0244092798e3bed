#include "rip/properties/AbJobLocation.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

AbJobLocation::AbJobLocation(std::shared_ptr<LayoutDir> dir, int jobIndex) : AbLocation(std::move(dir))
{
    const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
    {
        QMutexLocker lock(&i_prmLayout->getLock());
        const QList<PositionJob>& positions = std::as_const(*i_prmLayout).getPositions();
        if (jobIndex < 0 || jobIndex >= positions.size())
            cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(
                QStringLiteral("The layout has no job {0} [{1}]"), jobIndex, folders->getDir(*i_dirLayout)));
        i_posJob = positions.at(jobIndex);
    }
    i_dirJob = folders->getJobDir(*i_dirLayout, i_posJob.getSubDir());
    if (!i_dirJob)
        cmn::ExceptionUtil::abnormalReturn(
            cmn::MessageFormat::format(QStringLiteral("No job folder [{0}]"), i_posJob.getSubDir()));
    i_infRip = folders->getRipInfo(*i_dirJob);
    i_prmEdit = folders->getEditParam(*i_dirJob);
    if (!i_infRip || !i_prmEdit)
        cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(
            QStringLiteral("The job has no readable RIP result or edit document [{0}]"), _getJobFolder()));
}

AbJobLocation::~AbJobLocation() = default;

std::shared_ptr<JobDir> AbJobLocation::getJobDir() const { return i_dirJob; }

cmn::PtDouble AbJobLocation::_getJobOffset() const
{
    return i_posJob.getOffset().value_or(cmn::PtDouble(0.0, 0.0));
}

QString AbJobLocation::_getJobFolder() const { return IfXmlFolders::get()->getDir(*i_dirJob); }

std::shared_ptr<XmlRip> AbJobLocation::_getTileInfo(int x, int y) const
{
    return IfXmlFolders::get()->getTileInfo(*i_dirJob, x, y);
}

void AbJobLocation::_reportFailure()
{
    SimpleExceptionHandler::getInstance().handleCurrentException();
}

qint32 AbJobLocation::queryScaleScan(qint32 dpi)
{
    return _editDots(false, [dpi](const XmlEdit& e) { return e.queryScaleScan(dpi); });
}
qint32 AbJobLocation::queryScaleFeed(qint32 dpi)
{
    return _editDots(true, [dpi](const XmlEdit& e) { return e.queryScaleFeed(dpi); });
}
qint32 AbJobLocation::queryTrimLeft(qint32 dpi)
{
    return _editDots(false, [dpi](const XmlEdit& e) { return e.queryTrimLeft(dpi); });
}
qint32 AbJobLocation::queryTrimRight(qint32 dpi)
{
    return _editDots(false, [dpi](const XmlEdit& e) { return e.queryTrimRight(dpi); });
}
qint32 AbJobLocation::queryTrimTop(qint32 dpi)
{
    return _editDots(true, [dpi](const XmlEdit& e) { return e.queryTrimTop(dpi); });
}
qint32 AbJobLocation::queryTrimBottom(qint32 dpi)
{
    return _editDots(true, [dpi](const XmlEdit& e) { return e.queryTrimBottom(dpi); });
}
qint32 AbJobLocation::queryRegisterMarkSizeScan(qint32 dpi)
{
    return _editDots(false, [dpi](const XmlEdit& e) { return e.queryRegisterMarkSizeScan(dpi); });
}
qint32 AbJobLocation::queryRegisterMarkSizeFeed(qint32 dpi)
{
    return _editDots(true, [dpi](const XmlEdit& e) { return e.queryRegisterMarkSizeFeed(dpi); });
}
qint32 AbJobLocation::queryRegisterMarkLineWidthScan(qint32 dpi)
{
    return _editDots(false, [dpi](const XmlEdit& e) { return e.queryRegisterMarkLineWidthScan(dpi); });
}
qint32 AbJobLocation::queryRegesterMarkLineWidthFeed(qint32 dpi)
{
    return _editDots(true, [dpi](const XmlEdit& e) { return e.queryRegisterMarkLineWidthFeed(dpi); });
}

double AbJobLocation::queryScaleScanRatio()
{
    QMutexLocker lock(&i_lock);
    return i_prmEdit->queryScaleScanRatio();
}

double AbJobLocation::queryScaleFeedRatio()
{
    QMutexLocker lock(&i_lock);
    return _correctFeedRatio(i_prmEdit->queryScaleFeedRatio());
}

} // namespace rip
