// Cut-command stand-in: the cut lines of each raster (its cut file, or its plates that are cut
// lines) are traced into paths, which the plotter cuts as pen-down moves joined by pen-up moves:
// a stroke once along its middle, a filled area along its outline.

#include "platform/include/RasterFile.h"
#include "platform/include/PrinterData.h"
#include "platform/include/ZvkCmdCut3.h"

#include <cmath>
#include <vector>

namespace {

using namespace platform;

constexpr int PHASE_TRACE = 3;
constexpr int PHASE_SEND = 1;
// A sample above this is on a cut line.
constexpr int CUT_THRESHOLD = 127;
constexpr int TRACE_ROWS = 64;
// The widest stroke that is cut as a line (along its middle); a wider area is cut round.
constexpr double MAX_LINE_WIDTH_MM = 3.0;

qint32 toSteps(double dots, int dpi)
{
    return static_cast<qint32>(std::llround(dots * 25.4 * CUT_STEPS_PER_MM / dpi));
}

class Cutter final : public ZvkCmdCut3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int cut(IfNativeCallback& cb, const QString& operation, IfZvkPrintSource& source, IfZvkPortQuery& port) override
    {
        QByteArray stream = cutStreamBegin(source.queryTitle());
        qint64 moves = 0;
        const int count = source.queryItemCount();
        for (int i = 0; i < count; ++i) {
            const ZvkPrintItem item = source.queryItem(i);
            const bool own = !item.cutPath.isEmpty();
            engine::RasterReader f;
            QString error;
            const QString path = own ? item.cutPath : item.rasterPath;
            if (!f.open(path, &error)) {
                reportOwnError(cb, zvkerr::RIP_DATA, path + QStringLiteral(" : ") + error, __FILE__, __LINE__);
                return ZVK_FAILED;
            }
            const engine::RasterHeader& info = f.header();
            QList<int> plates;
            for (int p = 0; p < info.plates.size(); ++p) {
                if (own || source.isCutName(info.plates.at(p).name))
                    plates.append(p);
            }
            if (plates.isEmpty() || info.width <= 0 || info.height <= 0)
                continue;
            const int lineWidth = int(MAX_LINE_WIDTH_MM * qMin(info.scanDpi, info.feedDpi) / 25.4);
            CutTracer tracer(info.width, CUT_THRESHOLD, lineWidth);
            tracer.reserve(info.height);
            std::vector<quint8> rows(static_cast<size_t>(info.rowBytes() * TRACE_ROWS));
            std::vector<quint8> merged(static_cast<size_t>(info.width));
            for (int y = 0; y < info.height; y += TRACE_ROWS) {
                const int n = qMin(TRACE_ROWS, info.height - y);
                if (!f.readRows(y, n, rows.data())) {
                    reportOwnError(cb, zvkerr::RIP_DATA, path + QStringLiteral(" : the rows cannot be read"), __FILE__, __LINE__);
                    return ZVK_FAILED;
                }
                for (int r = 0; r < n; ++r) {
                    const quint8* row = rows.data() + info.rowBytes() * r;
                    std::fill(merged.begin(), merged.end(), 0);
                    for (const int p : plates) {
                        const quint8* plate = row + qint64(info.width) * p;
                        for (int x = 0; x < info.width; ++x)
                            merged[size_t(x)] = qMax(merged[size_t(x)], plate[x]);
                    }
                    tracer.addRow(merged.data(), 1);
                }
                if (cb.notifyProgress(PHASE_TRACE, (i * 100 + (y + n) * 100 / info.height) / count, item.page))
                    return ZVK_CANCEL;
            }
            const ZvkPlace place = source.queryItemPlace(i, info.scanDpi, info.feedDpi);
            const qint64 ox = place.absolute ? place.x : qint64(place.x) + info.originX;
            const qint64 oy = place.absolute ? place.y : qint64(place.y) + info.originY;
            for (const CutLine& path : tracer.finish()) {
                for (qsizetype k = 0; k < path.size(); ++k) {
                    stream += cutStreamMove({k > 0, toSteps(double(ox) + path.at(k).x(), info.scanDpi),
                                             toSteps(double(oy) + path.at(k).y(), info.feedDpi)});
                    ++moves;
                }
            }
        }
        if (moves == 0) {
            reportOwnError(cb, zvkerr::NOTHING, QStringLiteral("the layout has no cut lines"), __FILE__, __LINE__);
            return ZVK_FAILED;
        }
        stream += cutStreamEnd(moves);
        cb.notifyLog(1, QStringLiteral("%1 : %2 plotter moves to port %3").arg(operation).arg(moves).arg(port.queryPortCode()),
                     QStringLiteral(__FILE__), __LINE__);

        RunStop stop(cb);
        const PortChannel::Producer produce = [&](const std::function<bool(const char*, qint64)>& write) {
            if (!write(stream.constData(), stream.size()))
                return false;
            if (cb.notifyProgress(PHASE_SEND, 100, 1)) {
                stop.set();
                return false;
            }
            return true;
        };
        return deliverToBinding(cb, port, produce, stop);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkCmdCut3* ZvkCmdCut3_create()
{
    static Cutter instance;
    return &instance;
}
