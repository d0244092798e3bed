// Input-analysis stand-in: the engine's analysis of the input file, stored in the spool
// document once the engine has finished without a fault.

#include "platform/include/KivEngineCall.h"
#include "platform/include/KivSteps.h"
#include "platform/include/ZvkPsAnlz3.h"

#include <QList>

#include <cmath>
#include <functional>

namespace {

using platform::IfNativeCallback;
using platform::KivLine;

class Analyzer final : public platform::ZvkPsAnlz3
{
public:
    static constexpr double POINTS_PER_INCH = 72.0;
    static constexpr double PAPER_REFINE = 10.0;

    void initialize() override {}
    void cleaning() override {}

    int analyzeFile(IfNativeCallback& cb, const platform::IfZvkAnalyzeEnv& env, platform::IfZvkAnalyzeSpool& spool) override
    {
        platform::KivTicket ticket;
        ticket.set(QStringLiteral("Operation"), platform::kivop::ANALYZE);
        ticket.set(QStringLiteral("Input"), cb.querySourcePath());
        ticket.set(QStringLiteral("Limits.CheckResolution"), platform::KIV_CHECK_DPI);
        platform::kivSetStepLimits(ticket, env.queryKivRootDir(), env.queryDiskKeepByte());

        // What the spool document takes, applied only when the whole analysis succeeded.
        QList<std::function<void()>> store;
        // Page 1 as the engine measured it, in points; the paper size in dots is kept at a
        // resolution that holds that size to a hundredth of a millimetre (see below).
        double scanDpi = 0.0, feedDpi = 0.0, widthPt = 0.0, heightPt = 0.0;
        qint32 paperScan = 0, paperFeed = 0;
        // Every page's size in points, for the RIP to hand on to the engine.
        QList<QPair<double, double>> sizes;
        platform::KivEngineCall call(cb, env.queryKivRootDir());
        const int status = call.run(
            ticket,
            [&](const KivLine& l) {
                const QString name = l.field(0);
                if (name == QLatin1String("Format")) {
                    const QString v = l.field(1);
                    store.append([&spool, v] { spool.notifyFormat(v); });
                } else if (name == QLatin1String("ClientType")) {
                    const int v = l.intField(1);
                    store.append([&spool, v] { spool.notifyClientType(v); });
                } else if (name == QLatin1String("Pages")) {
                    const int v = l.intField(1);
                    store.append([&spool, v] { spool.notifyPages(v); });
                } else if (name == QLatin1String("Resolutions")) {
                    scanDpi = l.doubleField(1);
                    feedDpi = l.doubleField(2);
                } else if (name == QLatin1String("PaperSize")) {
                    paperScan = l.intField(1);
                    paperFeed = l.intField(2);
                } else if (name == QLatin1String("PageSize")) {
                    if (l.intField(1) == 1) {
                        widthPt = l.doubleField(2);
                        heightPt = l.doubleField(3);
                    }
                    if (l.intField(1) == sizes.size() + 1)
                        sizes.append({l.doubleField(2), l.doubleField(3)});
                } else if (name == QLatin1String("Title")) {
                    const QString v = l.textFrom(1);
                    store.append([&spool, v] { spool.notifyTitle(v); });
                } else if (name == QLatin1String("DscTitle")) {
                    const QByteArray v = l.textFrom(1).toUtf8();
                    store.append([&spool, v] { spool.notifyDscTitle(v); });
                } else if (name == QLatin1String("DscCreator")) {
                    const QByteArray v = l.textFrom(1).toUtf8();
                    store.append([&spool, v] { spool.notifyDscCreater(v); });
                } else {
                    // Colour spaces, spot colours and plates: for the job's log.
                    cb.notifyLog(1, QStringLiteral("Analysis: %1").arg(l.tail), QString::fromLatin1(platform::KIV_ENGINE_SOURCE),
                                 call.lineNumber());
                }
                return true;
            },
            [&](const KivLine& l) { return cb.notifyProgress(l.intField(0), l.intField(2), l.intField(4)); });
        if (status == platform::ZVK_SUCCESS) {
            // A page described in points (72 dpi) is given at ten times that resolution, so
            // that its size in dots keeps the tenth of a point the engine measured.
            if (scanDpi == POINTS_PER_INCH && feedDpi == POINTS_PER_INCH && widthPt > 0.0 && heightPt > 0.0) {
                scanDpi = feedDpi = POINTS_PER_INCH * PAPER_REFINE;
                paperScan = qint32(std::lround(widthPt * PAPER_REFINE));
                paperFeed = qint32(std::lround(heightPt * PAPER_REFINE));
            }
            if (scanDpi > 0.0 && feedDpi > 0.0)
                spool.notifyResolutions(scanDpi, feedDpi);
            if (paperScan > 0 && paperFeed > 0)
                spool.notifyPaperSizes(paperScan, paperFeed);
            for (const auto& s : store)
                s();
            const QString work = cb.queryJobWorkDir();
            if (!sizes.isEmpty() && !work.isEmpty())
                platform::kivSavePageSizes(work, cb.querySourcePath(), sizes);
        }
        return status;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkPsAnlz3* ZvkPsAnlz3_create()
{
    static Analyzer instance;
    return &instance;
}
