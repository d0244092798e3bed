/*
 * Runs the job controller's start methods by name, through a table that maps each name to a
 * wrapper with one common signature. The wrappers drop the arguments a method does not take, so
 * callers pass job, layout and copies every time. Both start and startSpool first look for a
 * recorder and hand it the call in place of the controller. The two recorders are process-wide and
 * share one mutex, held only while a recorder is copied or replaced.
 */
#include "rip/main/command/JobRunStarter.h"

#include "rip/job/JobControler.h"

#include <QHash>
#include <QMutex>

namespace rip {

namespace {

using Job = JobRunStarter::Job;
using Layout = JobRunStarter::Layout;
using Start = std::function<bool(JobControler&, const Job&, const Layout&, int)>;

// One lock guards both recorders. As a function-local static it is built on first use, whatever
// the order in which other statics are set up.
QMutex& recorderLock()
{
    static QMutex lock;
    return lock;
}

// Answers a reference to the shared recorder itself, so callers must hold recorderLock() while
// they read or assign it.
JobRunStarter::Recorder& recorder()
{
    static JobRunStarter::Recorder r;
    return r;
}

JobRunStarter::SpoolRecorder& spoolRecorder()
{
    static JobRunStarter::SpoolRecorder r;
    return r;
}

// M is a template argument, not a captured value, so the lambda holds no state. The copies are
// dropped: a call with copies 5 reaches the controller as (job, layout).
template <bool (JobControler::*M)(const Job&, const Layout&)>
Start ripOnly()
{
    return [](JobControler& c, const Job& j, const Layout& l, int) { return (c.*M)(j, l); };
}

template <bool (JobControler::*M)(const Job&, const Layout&, int)>
Start jobStart()
{
    return [](JobControler& c, const Job& j, const Layout& l, int n) { return (c.*M)(j, l, n); };
}

// The job is dropped, which is why a null one may be passed for these starts.
template <bool (JobControler::*M)(const Layout&, int)>
Start layoutStart()
{
    return [](JobControler& c, const Job&, const Layout& l, int n) { return (c.*M)(l, n); };
}

// Built once, on first use, and only read afterwards. The key must match exactly, case included:
// "startColorRIPnPrint" takes job, layout and copies, while "startColorPagesRIP_Print" takes
// layout and copies. startVxlPrint has its own lambda because it takes job and copies without a
// layout.
const QHash<QString, Start>& starts()
{
    using C = JobControler;
    static const QHash<QString, Start> all{
        {QStringLiteral("startColorRipOnly"), ripOnly<&C::startColorRipOnly>()},
        {QStringLiteral("startPanelRipOnly"), ripOnly<&C::startPanelRipOnly>()},
        {QStringLiteral("startTileRipOnly"), ripOnly<&C::startTileRipOnly>()},
        {QStringLiteral("startSpecialGenerateRipOnly"), ripOnly<&C::startSpecialGenerateRipOnly>()},
        {QStringLiteral("startWhiteGenerateRipOnly"), ripOnly<&C::startWhiteGenerateRipOnly>()},
        {QStringLiteral("startAppRipOnly"), ripOnly<&C::startAppRipOnly>()},
        {QStringLiteral("startRipRipOnly"), ripOnly<&C::startRipRipOnly>()},
        {QStringLiteral("startColorRIPnPrint"), jobStart<&C::startColorRIPnPrint>()},
        {QStringLiteral("startTileRIPnPrint"), jobStart<&C::startTileRIPnPrint>()},
        {QStringLiteral("startSpecialGenerateRIPnPrint"), jobStart<&C::startSpecialGenerateRIPnPrint>()},
        {QStringLiteral("startWhiteGenerateRIPnPrint"), jobStart<&C::startWhiteGenerateRIPnPrint>()},
        {QStringLiteral("startColorRIPnPrint_Cut"), jobStart<&C::startColorRIPnPrint_Cut>()},
        {QStringLiteral("startAnywhereRIP_Print"), layoutStart<&C::startAnywhereRIP_Print>()},
        {QStringLiteral("startColorPagesRIP_Print"), layoutStart<&C::startColorPagesRIP_Print>()},
        {QStringLiteral("startPanelRIP_Print"), layoutStart<&C::startPanelRIP_Print>()},
        {QStringLiteral("startTileRIP_Print"), layoutStart<&C::startTileRIP_Print>()},
        {QStringLiteral("startJobLayerRIP_Print"), layoutStart<&C::startJobLayerRIP_Print>()},
        {QStringLiteral("startSpecialGenerateRIP_Print"), layoutStart<&C::startSpecialGenerateRIP_Print>()},
        {QStringLiteral("startWhiteGenerateRIP_Print"), layoutStart<&C::startWhiteGenerateRIP_Print>()},
        {QStringLiteral("startAppPagesRIP_Print"), layoutStart<&C::startAppPagesRIP_Print>()},
        {QStringLiteral("startRipPagesRIP_Print"), layoutStart<&C::startRipPagesRIP_Print>()},
        {QStringLiteral("startColorPagesRIP_Print_Cut"), layoutStart<&C::startColorPagesRIP_Print_Cut>()},
        {QStringLiteral("startAnywherePrintOnly"), layoutStart<&C::startAnywherePrintOnly>()},
        {QStringLiteral("startColorPagesPrintOnly"), layoutStart<&C::startColorPagesPrintOnly>()},
        {QStringLiteral("startPanelPrintOnly"), layoutStart<&C::startPanelPrintOnly>()},
        {QStringLiteral("startTilePrintOnly"), layoutStart<&C::startTilePrintOnly>()},
        {QStringLiteral("startSpecialLayerPrintOnly"), layoutStart<&C::startSpecialLayerPrintOnly>()},
        {QStringLiteral("startJobLayerPrintOnly"), layoutStart<&C::startJobLayerPrintOnly>()},
        {QStringLiteral("startPageLayerPrintOnly"), layoutStart<&C::startPageLayerPrintOnly>()},
        {QStringLiteral("startAppPagesPrintOnly"), layoutStart<&C::startAppPagesPrintOnly>()},
        {QStringLiteral("startRipPagesPrintOnly"), layoutStart<&C::startRipPagesPrintOnly>()},
        {QStringLiteral("startColorPagesPrint_Cut"), layoutStart<&C::startColorPagesPrint_Cut>()},
        {QStringLiteral("startColorPagesCutOnly"), layoutStart<&C::startColorPagesCutOnly>()},
        {QStringLiteral("startVxlPrint"),
         [](JobControler& c, const Job& j, const Layout&, int n) { return c.startVxlPrint(j, n); }},
    };
    return all;
}

} // namespace

bool JobRunStarter::start(const char* method, const Job& job, const Layout& layout, int copies)
{
    const QString name = QString::fromLatin1(method);
    // Copied under the lock but called after its release, so a recorder may itself call
    // setRecorder without deadlock, and one replaced meanwhile stays alive until this call ends.
    Recorder r;
    {
        QMutexLocker lock(&recorderLock());
        r = recorder();
    }
    // This comes before the table lookup, so while a recorder is set it receives unknown names
    // too, instead of the caller getting false.
    if (r)
        return r(name, job, layout, copies);
    const auto found = starts().constFind(name);
    if (found == starts().constEnd())
        return false;
    return (*found)(JobControler::getInstance(), job, layout, copies);
}

void JobRunStarter::setRecorder(Recorder r)
{
    QMutexLocker lock(&recorderLock());
    recorder() = std::move(r);
}

// Follows the same copy-then-call scheme as start, but with a fixed target, so there is no name to
// look up.
bool JobRunStarter::startSpool(int printerNo, const QString& path, int method, const QString& condition, bool forceCopy)
{
    SpoolRecorder r;
    {
        QMutexLocker lock(&recorderLock());
        r = spoolRecorder();
    }
    if (r)
        return r(printerNo, path, method, condition, forceCopy);
    return JobControler::getInstance().startSpool(printerNo, path, method, condition, forceCopy);
}

void JobRunStarter::setSpoolRecorder(SpoolRecorder r)
{
    QMutexLocker lock(&recorderLock());
    spoolRecorder() = std::move(r);
}

} // namespace rip
