// Print-command stand-in: the rasters of a print become one printer-data stream, which goes
// out through the port as it is made.

#include "platform/include/RasterFile.h"
#include "platform/include/PrinterData.h"
#include "platform/include/ZvkCmdPrn3.h"

#include <QFile>

#include <vector>

namespace {

using namespace platform;

// Phase reported while the data go out.
constexpr int PHASE_SEND = 1;
// Largest band, whatever the port's line count asks for.
constexpr qint64 MAX_BAND_BYTES = 32 << 20;
constexpr qint64 FILE_PIECE = 1 << 20;

struct Item
{
    ZvkPrintItem at;
    engine::RasterHeader info;
    ZvkPlace place;
};

class Printer final : public ZvkCmdPrn3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int print(IfNativeCallback& cb, const QString& operation, IfZvkPrintSource& source, IfZvkPortQuery& port) override
    {
        // Every raster is checked before anything goes out.
        QList<Item> items;
        qint64 totalRows = 0;
        const int count = source.queryItemCount();
        for (int i = 0; i < count; ++i) {
            Item item{source.queryItem(i), {}, {}};
            engine::RasterReader f;
            QString error;
            if (!f.open(item.at.rasterPath, &error)) {
                reportOwnError(cb, zvkerr::RIP_DATA, item.at.rasterPath + QStringLiteral(" : ") + error, __FILE__, __LINE__);
                return ZVK_FAILED;
            }
            item.info = f.header();
            item.place = source.queryItemPlace(i, item.info.scanDpi, item.info.feedDpi);
            if (item.info.rowBytes() <= 0 || item.info.height <= 0) {
                reportOwnError(cb, zvkerr::RIP_DATA, item.at.rasterPath + QStringLiteral(" : an empty raster"), __FILE__, __LINE__);
                return ZVK_FAILED;
            }
            totalRows += item.info.height;
            items.append(item);
        }
        if (items.isEmpty()) {
            reportOwnError(cb, zvkerr::NOTHING, QStringLiteral("no RIP data to print"), __FILE__, __LINE__);
            return ZVK_FAILED;
        }
        const VxlHeader header{source.queryModelCode(), source.querySubCode(), items.first().info.scanDpi,
                               items.first().info.feedDpi, source.queryPass(), source.queryTitle()};
        const int lines = qMax(1, port.queryVxlBufferLines());

        RunStop stop(cb);
        const PortChannel::Producer produce = [&](const std::function<bool(const char*, qint64)>& write) {
            VxlWriter w(write);
            if (!w.begin(header))
                return false;
            qint64 done = 0;
            for (const Item& item : items) {
                engine::RasterReader f;
                QString error;
                if (!f.open(item.at.rasterPath, &error)) {
                    reportOwnError(cb, zvkerr::RIP_DATA, item.at.rasterPath + QStringLiteral(" : ") + error, __FILE__, __LINE__);
                    return false;
                }
                const engine::RasterHeader& info = f.header();
                const VxlPage page{item.at.page, item.place.absolute ? item.place.x : info.originX + item.place.x,
                                   item.place.absolute ? item.place.y : info.originY + item.place.y, info.width,
                                   info.height, info.plates};
                if (!w.beginPage(page))
                    return false;
                const int band = static_cast<int>(qMin<qint64>(lines, qMax<qint64>(1, MAX_BAND_BYTES / info.rowBytes())));
                std::vector<quint8> rows(static_cast<size_t>(info.rowBytes() * band));
                for (int y = 0; y < info.height; y += band) {
                    const int n = qMin(band, info.height - y);
                    if (!f.readRows(y, n, rows.data())) {
                        reportOwnError(cb, zvkerr::RIP_DATA, item.at.rasterPath + QStringLiteral(" : the rows cannot be read"),
                                       __FILE__, __LINE__);
                        return false;
                    }
                    if (!w.band(y, n, rows.data()))
                        return false;
                    done += n;
                    if (cb.notifyProgress(PHASE_SEND, static_cast<int>(done * 100 / qMax<qint64>(1, totalRows)),
                                          item.at.page)) {
                        stop.set();
                        return false;
                    }
                }
                if (!w.endPage())
                    return false;
            }
            return w.end();
        };
        cb.notifyLog(1, QStringLiteral("%1 : %2 raster(s) to port %3").arg(operation).arg(items.size()).arg(port.queryPortCode()),
                     QStringLiteral(__FILE__), __LINE__);
        return deliverToBinding(cb, port, produce, stop);
    }

    int vxlPrint(IfNativeCallback& cb, const QString& file, qint64 size, IfZvkPortQuery& port) override
    {
        {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith(VXL_MAGIC)) {
                reportOwnError(cb, zvkerr::RIP_DATA,
                               file + QStringLiteral(" : ") + (f.isOpen() ? QStringLiteral("not a printer-data file") : f.errorString()),
                               __FILE__, __LINE__);
                return ZVK_FAILED;
            }
        }
        RunStop stop(cb);
        const PortChannel::Producer produce = [&](const std::function<bool(const char*, qint64)>& write) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) {
                reportOwnError(cb, zvkerr::RIP_DATA, file + QStringLiteral(" : ") + f.errorString(), __FILE__, __LINE__);
                return false;
            }
            const qint64 total = qMax<qint64>(1, size > 0 ? size : f.size());
            qint64 done = 0;
            while (!f.atEnd()) {
                const QByteArray piece = f.read(FILE_PIECE);
                if (piece.isEmpty() && f.error() != QFileDevice::NoError) {
                    reportOwnError(cb, zvkerr::RIP_DATA, file + QStringLiteral(" : ") + f.errorString(), __FILE__, __LINE__);
                    return false;
                }
                if (!write(piece.constData(), piece.size()))
                    return false;
                done += piece.size();
                if (cb.notifyProgress(PHASE_SEND, static_cast<int>(qMin<qint64>(100, done * 100 / total)), 1)) {
                    stop.set();
                    return false;
                }
            }
            return true;
        };
        return deliverToBinding(cb, port, produce, stop);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkCmdPrn3* ZvkCmdPrn3_create()
{
    static Printer instance;
    return &instance;
}
