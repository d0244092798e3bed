// Input-analysis stand-in: the engine's analysis of the input file, stored in the spool
// document once the engine has finished without a fault.

#include "platform/include/KivEngineCall.h"
#include "platform/include/KivSteps.h"
#include "platform/include/ZvkPsAnlz3.h"

#include <QList>

#include <functional>

namespace {

using platform::IfNativeCallback;
using platform::KivLine;

class Analyzer final : public platform::ZvkPsAnlz3
{
public:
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
                    const double x = l.doubleField(1), y = l.doubleField(2);
                    store.append([&spool, x, y] { spool.notifyResolutions(x, y); });
                } else if (name == QLatin1String("PaperSize")) {
                    const int w = l.intField(1), h = l.intField(2);
                    store.append([&spool, w, h] { spool.notifyPaperSizes(w, h); });
                } else if (name == QLatin1String("Title")) {
                    const QString v = l.textFrom(1);
                    store.append([&spool, v] { spool.notifyTitle(v); });
                } else if (name == QLatin1String("DscTitle")) {
                    const QByteArray v = l.textFrom(1).toUtf8();
                    store.append([&spool, v] { spool.notifyDscTitle(v); });
                } else if (name == QLatin1String("DscCreator")) {
                    const QByteArray v = l.textFrom(1).toUtf8();
                    store.append([&spool, v] { spool.notifyDscCreater(v); });
                } else if (name == QLatin1String("PageSize")) {
                    const int page = l.intField(1);
                    if (page == sizes.size() + 1)
                        sizes.append({l.doubleField(2), l.doubleField(3)});
                } else {
                    // Colour spaces, spot colours and plates: for the job's log.
                    cb.notifyLog(1, QStringLiteral("Analysis: %1").arg(l.tail), QString::fromLatin1(platform::KIV_ENGINE_SOURCE),
                                 call.lineNumber());
                }
                return true;
            },
            [&](const KivLine& l) { return cb.notifyProgress(l.intField(0), l.intField(2), l.intField(4)); });
        if (status == platform::ZVK_SUCCESS) {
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
