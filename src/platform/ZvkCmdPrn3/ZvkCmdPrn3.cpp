// Print-command stand-in: the rasters of a print become one printer-data stream, which goes
// out through the port as it is made.

#include "platform/include/Crc32.h"
#include "platform/include/RasterFile.h"
#include "platform/include/PrinterData.h"
#include "platform/include/ZvkCmdPrn3.h"

#include <QFile>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// Phase reported while the data go out.
constexpr int PHASE_SEND = 1;
// Largest band, whatever the port's line count asks for.
constexpr qint64 MAX_BAND_BYTES = 32 << 20;
constexpr qint64 FILE_PIECE = 1 << 20;

// Reads a raster band after band on threads of their own and takes each band's checksum
// there, while the caller sends the bands before, so that reading and checking overlap the
// sending. Each thread reads every READERS-th band into its own band buffers, which go round
// between it and the caller; memory stays at those buffers whatever the raster.
class BandReader
{
public:
    struct Band
    {
        int y = 0;
        int count = 0;
        quint32 crc = 0;
        bool ok = true; // false: the rows could not be read
        std::vector<quint8> rows;
    };

    BandReader(const QString& path, int height, qint64 rowBytes, int bandRows)
        : i_path(path), i_nHeight(height), i_nRowBytes(rowBytes), i_nBandRows(bandRows)
    {
        for (Slot& slot : i_slots)
            slot.band.rows.resize(static_cast<size_t>(rowBytes * bandRows));
        for (int k = 0; k < READERS; ++k)
            i_threads[size_t(k)] = std::thread([this, k] { run(k); });
    }

    ~BandReader()
    {
        {
            std::lock_guard guard(i_lock);
            i_bStop = true;
        }
        i_cond.notify_all();
        for (std::thread& t : i_threads)
            t.join();
    }

    BandReader(const BandReader&) = delete;
    BandReader& operator=(const BandReader&) = delete;

    // The next band in order; null after the last one. Valid until done().
    const Band* next()
    {
        if (i_nTaken * qint64(i_nBandRows) >= i_nHeight)
            return nullptr;
        Slot& slot = i_slots[size_t(i_nTaken % SLOTS)];
        std::unique_lock guard(i_lock);
        i_cond.wait(guard, [&slot] { return slot.filled; });
        return &slot.band;
    }

    // Hands the band's buffer back for a band to come.
    void done()
    {
        Slot& slot = i_slots[size_t(i_nTaken % SLOTS)];
        ++i_nTaken;
        {
            std::lock_guard guard(i_lock);
            slot.filled = false;
        }
        i_cond.notify_all();
    }

private:
    static constexpr int READERS = 2;
    static constexpr int SLOTS = 2 * READERS; // each reader's bands go through its own slots

    struct Slot
    {
        Band band;
        bool filled = false;
    };

    // Reads the bands reader, reader + READERS, ...
    void run(int reader)
    {
        engine::RasterReader f;
        QString error;
        const bool opened = f.open(i_path, &error);
        qint64 index = reader;
        for (int y = reader * i_nBandRows; y < i_nHeight; y += READERS * i_nBandRows, index += READERS) {
            Slot& slot = i_slots[size_t(index % SLOTS)];
            {
                std::unique_lock guard(i_lock);
                i_cond.wait(guard, [this, &slot] { return !slot.filled || i_bStop; });
                if (i_bStop)
                    return;
            }
            Band& band = slot.band;
            band.y = y;
            band.count = qMin(i_nBandRows, i_nHeight - y);
            band.ok = opened && f.readRows(y, band.count, band.rows.data());
            band.crc = band.ok ? crc32Update(0, band.rows.data(), i_nRowBytes * band.count) : 0;
            {
                std::lock_guard guard(i_lock);
                slot.filled = true;
            }
            i_cond.notify_all();
            if (!band.ok)
                return; // the caller stops at this band
        }
    }

    const QString i_path;
    const int i_nHeight;
    const qint64 i_nRowBytes;
    const int i_nBandRows;
    std::array<Slot, SLOTS> i_slots;
    qint64 i_nTaken = 0;
    std::mutex i_lock;
    std::condition_variable i_cond;
    bool i_bStop = false;
    std::array<std::thread, READERS> i_threads;
};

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
        // Each raster's page record and the rows of its bands; the printer is told the
        // stream's size before the first byte.
        const auto planOf = [&](const Item& item) {
            const engine::RasterHeader& info = item.info;
            const VxlPage page{item.at.page, item.place.absolute ? item.place.x : info.originX + item.place.x,
                               item.place.absolute ? item.place.y : info.originY + item.place.y, info.width,
                               info.height, info.plates};
            return VxlWriter::PagePlan{page, static_cast<int>(qMin<qint64>(lines, qMax<qint64>(1, MAX_BAND_BYTES / info.rowBytes())))};
        };
        QList<VxlWriter::PagePlan> plans;
        for (const Item& item : std::as_const(items))
            plans.append(planOf(item));
        const qint64 size = VxlWriter::streamSize(header, plans);

        RunStop stop(cb);
        const PortChannel::Producer produce = [&](const std::function<bool(const char*, qint64)>& write) {
            VxlWriter w(write);
            if (!w.begin(header))
                return false;
            qint64 done = 0;
            for (qsizetype i = 0; i < items.size(); ++i) {
                const Item& item = items.at(i);
                const VxlWriter::PagePlan& plan = plans.at(i);
                if (!w.beginPage(plan.page))
                    return false;
                BandReader bands(item.at.rasterPath, plan.page.height, plan.page.rowBytes(), plan.bandRows);
                for (const BandReader::Band* b = bands.next(); b; b = bands.next()) {
                    if (!b->ok) {
                        reportOwnError(cb, zvkerr::RIP_DATA, item.at.rasterPath + QStringLiteral(" : the rows cannot be read"),
                                       __FILE__, __LINE__);
                        return false;
                    }
                    if (!w.band(b->y, b->count, b->rows.data(), b->crc))
                        return false;
                    done += b->count;
                    bands.done();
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
        return deliverToBinding(cb, port, produce, stop, size);
    }

    int vxlPrint(IfNativeCallback& cb, const QString& file, qint64 size, IfZvkPortQuery& port) override
    {
        qint64 fileSize = -1; // the file goes out unchanged: the printer is told its size
        {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith(VXL_MAGIC)) {
                reportOwnError(cb, zvkerr::RIP_DATA,
                               file + QStringLiteral(" : ") + (f.isOpen() ? QStringLiteral("not a printer-data file") : f.errorString()),
                               __FILE__, __LINE__);
                return ZVK_FAILED;
            }
            fileSize = f.size();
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
        return deliverToBinding(cb, port, produce, stop, fileSize);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkCmdPrn3* ZvkCmdPrn3_create()
{
    static Printer instance;
    return &instance;
}
