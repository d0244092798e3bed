#include "platform/engine/PageGeometry.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/InPlaceRaster.h"
#include "platform/engine/MappedFile.h"
#include "platform/engine/PixelKernels.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <type_traits>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::engine {

namespace {

constexpr int SPOOL_BAND = 256;
// The source rows turned at a time (two such blocks are in flight).
constexpr qint64 TURN_BLOCK_BYTES = qint64(16) << 20;

// The failure of the file a page is turned into, from errno.
EngineError turnFailure(const QString& path, const char* what)
{
    const int error = errno;
    if (error == ENOSPC || error == EFBIG)
        return EngineError(ERR_DISK, QStringLiteral("No room to turn the page in %1").arg(path), -3);
    return EngineError(ERR_OUTPUT, QStringLiteral("%1 cannot be %2: %3").arg(path, QLatin1String(what),
                                                                             QString::fromLocal8Bit(std::strerror(error))));
}

// The file a page is turned into, sized and mapped whole. Its blocks are taken and its pages
// mapped on a thread of their own while the interpreter renders, rather than a fault at a time
// in the turn (the room was looked at before; a page the disk has no room for after all faults
// and fails the page).
class TurnedFile
{
public:
    TurnedFile(int fd, const QString& path, qint64 offset, qint64 bytes) : i_sPath(path)
    {
        if (::ftruncate(fd, bytes) != 0)
            throw turnFailure(path, "written");
        void* m = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (m == MAP_FAILED)
            throw turnFailure(path, "mapped");
        i_pMap = static_cast<quint8*>(m);
        i_nBytes = size_t(bytes);
        // Each byte is written once: the kernel need not mark the pages used again when the map
        // goes, which costs it a lock for each of them.
        ::madvise(i_pMap, i_nBytes, MADV_SEQUENTIAL);
        i_reserve = std::thread([this, fd, offset, bytes] {
            if (::fallocate(fd, 0, offset, bytes - offset) != 0 && errno != EOPNOTSUPP) {
                i_nReserved = errno;
                return;
            }
#ifdef MADV_POPULATE_WRITE
            ::madvise(i_pMap, i_nBytes, MADV_POPULATE_WRITE);
#endif
        });
    }
    ~TurnedFile()
    {
        if (i_reserve.joinable())
            i_reserve.join();
        if (i_pMap != nullptr)
            ::munmap(i_pMap, i_nBytes);
    }
    TurnedFile(const TurnedFile&) = delete;
    TurnedFile& operator=(const TurnedFile&) = delete;

    quint8* map() const { return i_pMap; }
    size_t bytes() const { return i_nBytes; }
    // The map is the caller's from now on.
    void release() { i_pMap = nullptr; }
    // A mapped page of the file failed: the full disk's failure where the room was not there
    // after all.
    [[noreturn]] void faulted()
    {
        if (i_reserve.joinable())
            i_reserve.join();
        if (i_nReserved == ENOSPC || i_nReserved == EFBIG) {
            errno = i_nReserved;
            throw turnFailure(i_sPath, "written");
        }
        throw EngineError(ERR_OUTPUT, mappedFault(i_sPath));
    }

private:
    QString i_sPath;
    quint8* i_pMap = nullptr;
    size_t i_nBytes = 0;
    int i_nReserved = 0;
    std::thread i_reserve;
};

// Threads running to their end, however the turn ends.
struct Joined
{
    std::vector<std::thread>& threads;
    void join()
    {
        for (std::thread& t : threads)
            if (t.joinable())
                t.join();
        threads.clear();
    }
    ~Joined() { join(); }
};

// The source rows of a block, a multiple of the squares' 16, of some megabytes: each block
// writes a piece of every turned row, so the larger the pieces the fewer pages each one
// touches.
int turnBlockRows(qint64 srcRow)
{
    return int(std::clamp<qint64>(TURN_BLOCK_BYTES / std::max<qint64>(srcRow, 1), 64, 1024)) & ~15;
}

// A page turned by a quarter, as turnBlock turns it, from the interpreter's own rows: pixels of
// four interleaved plates. Each square of 16 rows by 16 pixels becomes a piece of 16 bytes of
// 16 turned rows of each plate.
struct QuarterTurn
{
    int W, H, L, T, w, h;
    bool mir, ninety;
    int syLo, cLo;  // the source rows and columns that reach the kept part
    int ow;         // the bytes of a plate's row where the part is turned into (at least w)

    QuarterTurn(const Geometry& g, QSize page, const QRect& keep, int outWidth = 0)
        : W(page.width()), H(page.height()), L(keep.left()), T(keep.top()), w(keep.width()), h(keep.height()),
          mir(g.mirror), ninety(g.rotate == 90), ow(std::max(outWidth, keep.width()))
    {
        syLo = ninety ? L : H - L - w;
        const int uLo = ninety ? W - T - h : T;
        cLo = mir ? W - uLo - h : uLo;
    }
    // Where a source column's turned row and a source row's turned column fall in the part.
    int oyOf(int c) const { const int u = mir ? W - 1 - c : c; return (ninety ? W - 1 - u : u) - T; }
    int oxOf(int sy) const { return (ninety ? sy : H - 1 - sy) - L; }
    // The kept source rows among sy0 .. sy0 + n, and part k of parts' columns: whole squares'
    // widths, the columns left over with the last part (ends exclusive). False when no row of
    // those is kept.
    bool share(int sy0, int n, int k, int parts, int* first, int* last, int* cFrom, int* cTo) const
    {
        *first = std::max(sy0, syLo);
        *last = std::min(sy0 + n, syLo + w);
        const int groups = h / 16;
        *cFrom = cLo + 16 * int(qint64(groups) * k / parts);
        *cTo = k + 1 == parts ? cLo + h : cLo + 16 * int(qint64(groups) * (k + 1) / parts);
        return *first < *last;
    }

    // The squares of 16 rows by Wide columns of columns cFrom .. cTo, down the count rows from
    // sy (a multiple of 16): square(c, q, rows) for the square of column c, q rows down the
    // block, rows its 16 source rows in the order of the turned row (at 270 from the bottom
    // up, so that the piece runs left to right); done(c) after each column of squares. Answers
    // the first column left over.
    template <int Wide = 16, typename Square, typename Done>
    int squares(int sy, int count, int cFrom, int cTo, const Square& square, const Done& done) const
    {
        int c = cFrom;
        for (; c + Wide <= cTo; c += Wide) {
            for (int q = 0; q < count; q += 16) {
                int rows[16];
                for (int j = 0; j < 16; ++j)
                    rows[j] = ninety ? sy + q + j : sy + count - 1 - q - j;
                square(c, q, rows);
            }
            done(c);
        }
        return c;
    }

    // Part k of parts of source rows sy0 .. sy0 + n (at rows, stride bytes apart) into out,
    // adding the kept part's values to sums; lines holds 128 pieces of n bytes.
    void turn(const quint8* rows, qint64 stride, int sy0, int n, quint8* out, int k, int parts, quint8* lines, qint64* sums) const
    {
        int first = 0, last = 0, cFrom = 0, cTo = 0;
        if (!share(sy0, n, k, parts, &first, &last, &cFrom, &cTo))
            return;
        const qint64 outRow = qint64(ow) * 4;
        const auto at = [&](int sy, int c) { return rows + qint64(sy - sy0) * stride + qint64(c) * 4; };
        int sy = first;
        const int count = (last - sy) & ~15;
        if (count > 0) {
            const qint64 ox = ninety ? oxOf(sy) : oxOf(sy + count - 1);
            // Squares of 32 columns, two of 16 in one pass, then one of 16 where it is left:
            // lines' piece p * Wide + i is that of column i of plate p.
            const auto pass = [&](auto wide, int cStart) {
                constexpr int Wide = decltype(wide)::value;
                const auto square = [&](int c, int q, const int* r) {
                    const quint8* from[16];
                    for (int j = 0; j < 16; ++j)
                        from[j] = at(r[j], c);
                    // The rows of a square lie a row of the page apart, too far for the
                    // processor to foresee: the square after the next is fetched now.
                    if (q + 32 < count) {
                        for (int j = 0; j < 16; ++j) {
                            const quint8* ahead = at(ninety ? r[j] + 32 : r[j] - 32, c);
                            for (int b = 0; b < Wide * 4; b += 64)
                                __builtin_prefetch(ahead + b);
                            __builtin_prefetch(ahead + Wide * 4 - 1);
                        }
                    }
                    quint8* into[4 * Wide];
                    for (int i = 0; i < 4 * Wide; ++i)
                        into[i] = lines + qint64(i) * count + q;
                    if constexpr (Wide == 32)
                        turnCmyk32(from, into, sums);
                    else
                        turnCmyk16(from, into, sums);
                };
                // Each piece goes out past the cache: the turned rows are read again only
                // once the page is done.
                const auto done = [&](int c) {
                    for (int p = 0; p < 4; ++p)
                        for (int i = 0; i < Wide; ++i)
                            streamCopy(out + oyOf(c + i) * outRow + qint64(p) * ow + ox, lines + qint64(p * Wide + i) * count, count);
                };
                return squares<Wide>(sy, count, cStart, cTo, square, done);
            };
            int c = pass(std::integral_constant<int, 32>(), cFrom);
            c = pass(std::integral_constant<int, 16>(), c);
            for (; c < cTo; ++c) {
                quint8* dst = out + oyOf(c) * outRow + ox;
                for (int j = 0; j < count; ++j) {
                    const quint8* px = at(ninety ? sy + j : sy + count - 1 - j, c);
                    for (int p = 0; p < 4; ++p) {
                        dst[qint64(p) * ow + j] = px[p];
                        sums[p] += px[p];
                    }
                }
            }
            sy += count;
        }
        // The rows left over, a byte at a time.
        for (; sy < last; ++sy) {
            const qint64 ox = oxOf(sy);
            for (int c = cFrom; c < cTo; ++c) {
                for (int p = 0; p < 4; ++p) {
                    const quint8 v = at(sy, c)[p];
                    out[oyOf(c) * outRow + qint64(p) * ow + ox] = v;
                    sums[p] += v;
                }
            }
        }
        storeFence();
    }
};

} // namespace

QRect Geometry::trimmed(QSize t) const
{
    const QRect keep(trimLeft, trimTop, t.width() - trimLeft - trimRight, t.height() - trimTop - trimBottom);
    return keep.width() > 0 && keep.height() > 0 ? keep : QRect();
}

QRect Geometry::crop(QSize t) const
{
    QRect keep = trimmed(t);
    if (keep.isEmpty())
        return QRect();
    if (!region.isEmpty())
        keep = keep.intersected(region.translated(keep.topLeft()));
    return keep;
}

GeometrySource::GeometrySource(std::unique_ptr<RowSource> source, const Geometry& g, const QString& spoolDir)
    : i_src(std::move(source)), i_geo(g), i_sSpoolDir(spoolDir)
{
    i_nSrcW = i_src->width();
    i_nSrcH = i_src->height();
    i_rctKeep = g.crop(Geometry::turned(i_nSrcW, i_nSrcH, g.rotate));
    if (i_rctKeep.isEmpty())
        throw EngineError(ERR_TICKET, QStringLiteral("Trimming leaves nothing of the %1 x %2 page").arg(i_nSrcW).arg(i_nSrcH));
}

GeometrySource::~GeometrySource()
{
    unmap();
    if (i_fileSpool.isOpen()) {
        i_fileSpool.close();
        i_fileSpool.remove();
    }
}

void GeometrySource::unmap()
{
    if (i_pMap != nullptr)
        ::munmap(i_pMap, i_nMapBytes);
    i_pMap = nullptr;
    i_nMapBytes = 0;
}

void GeometrySource::read(int count, quint8* out)
{
    if (i_geo.turns())
        readTurned(count, out);
    else
        readStreamed(count, out);
    i_nOutRow += count;
}

void GeometrySource::readCounting(int count, quint8* out, qint64* sums)
{
    // The rows as the source gives them: it counts them as it makes them.
    if (!i_geo.turns() && !i_geo.mirror && i_rctKeep.left() == 0 && i_rctKeep.width() == i_nSrcW &&
        i_nSrcRow >= i_rctKeep.top()) {
        i_src->readCounting(count, out, sums);
        i_nSrcRow += count;
        i_nOutRow += count;
        return;
    }
    RowSource::readCounting(count, out, sums);
}

void GeometrySource::readStreamed(int count, quint8* out)
{
    const int planes = i_src->plates().size();
    const qint64 srcRow = qint64(i_nSrcW) * planes;
    // rows above the kept part
    while (i_nSrcRow < i_rctKeep.top()) {
        const int n = qMin(bandRows(srcRow, SPOOL_BAND), i_rctKeep.top() - i_nSrcRow);
        i_buf.resize(size_t(srcRow * n));
        i_src->read(n, i_buf.data());
        i_nSrcRow += n;
    }
    const int w = i_rctKeep.width();
    const int left = i_rctKeep.left();
    if (!i_geo.mirror && left == 0 && w == i_nSrcW) { // the rows as they come
        i_src->read(count, out);
        i_nSrcRow += count;
        return;
    }
    i_buf.resize(size_t(srcRow * count));
    i_src->read(count, i_buf.data());
    i_nSrcRow += count;
    for (int r = 0; r < count; ++r) {
        for (int p = 0; p < planes; ++p) {
            const quint8* src = i_buf.data() + (qint64(r) * planes + p) * i_nSrcW;
            quint8* dst = out + (qint64(r) * planes + p) * w;
            if (!i_geo.mirror) {
                memcpy(dst, src + left, size_t(w));
            } else {
                for (int x = 0; x < w; ++x)
                    dst[x] = src[i_nSrcW - 1 - (left + x)];
            }
        }
    }
}

void GeometrySource::spool()
{
    // The work folder, or where its file system cannot map files safely the temporary folder.
    QString dir = i_sSpoolDir;
    if (!mapsSafely(dir))
        dir = QDir::tempPath();
    if (!mapsSafely(dir))
        throw EngineError(ERR_OUTPUT, QStringLiteral("No folder to turn the page in: the file system of %1 does not map files safely")
                                          .arg(i_sSpoolDir));
    QTemporaryFile tmp(QDir(dir).filePath(QStringLiteral("spool_XXXXXX.raw")));
    tmp.setAutoRemove(false);
    if (!tmp.open())
        throw EngineError(ERR_OUTPUT, QStringLiteral("No spool file in %1: %2").arg(dir, tmp.errorString()));
    const QString name = tmp.fileName();
    tmp.close();
    i_fileSpool.setFileName(name);
    if (!i_fileSpool.open(QIODevice::ReadWrite | QIODevice::Truncate))
        throw EngineError(ERR_OUTPUT, QStringLiteral("No spool file %1: %2").arg(name, i_fileSpool.errorString()));
    turnAll(i_fileSpool.handle(), name, 0, nullptr, {});
}

void GeometrySource::turnInto(int fd, const QString& path, qint64 offset, qint64* sums, const std::function<void(int)>& progress)
{
    turnAll(fd, path, offset, sums, progress);
    unmap();
}

void GeometrySource::turnAll(int fd, const QString& path, qint64 offset, qint64* sums, const std::function<void(int)>& progress)
{
    const int planes = int(i_src->plates().size());
    const qint64 srcRow = qint64(i_nSrcW) * planes;
    const qint64 bytes = offset + qint64(i_rctKeep.width()) * i_rctKeep.height() * planes;
    TurnedFile file(fd, path, offset, bytes);
    // The rows of a block lie an odd number of cache lines apart: the squares read 16 bytes of
    // each of its rows in turn, and rows a multiple of eight lines apart would all fall into the
    // same few sets of the processor's first cache. One block is turned on the turning threads
    // while this thread reads the next.
    const int blockRows = turnBlockRows(srcRow);
    i_nBlockStride = ((srcRow + 63) / 64 | 1) * 64;
    std::vector<quint8> blocks[2] = {std::vector<quint8>(size_t(i_nBlockStride * blockRows)),
                                     std::vector<quint8>(size_t(i_nBlockStride * blockRows))};
    const int parts = std::max(1, i_nTurnThreads);
    std::vector<std::vector<quint8>> lines(size_t(parts), std::vector<quint8>(size_t(16) * blockRows));
    std::vector<char> faulted(size_t(parts), 0);
    std::vector<std::thread> turning;
    Joined joined{turning};
    const auto settle = [&] {
        joined.join();
        for (const char f : faulted)
            if (f)
                file.faulted();
    };
    quint8* const map = file.map();
    int cur = 0;
    while (i_nSrcRow < i_nSrcH) {
        EnginePipe::checkStop();
        const int n = std::min(blockRows, i_nSrcH - i_nSrcRow);
        quint8* block = blocks[cur].data();
        for (int r = 0; r < n; ++r)
            i_src->read(1, block + r * i_nBlockStride);
        const int sy0 = i_nSrcRow;
        if (sums)
            sumKept(block, sy0, n, sums);
        settle(); // the block before
        for (int k = 0; k < parts; ++k) {
            turning.emplace_back([this, map, offset, block, sy0, n, k, parts, &lines, &faulted] {
                quint8* out = map + offset;
                quint8* scratch = lines[size_t(k)].data();
                faulted[size_t(k)] = !guardMapped([&] { turnBlock(block, sy0, n, out, k, parts, scratch); });
            });
        }
        i_nSrcRow += n;
        cur = 1 - cur;
        if (progress)
            progress(i_nSrcRow);
    }
    settle();
    i_src->finish();
    i_pMap = map;
    i_nMapBytes = file.bytes();
    i_nMapRows = offset;
    file.release();
    i_bTurned = true;
}

// The kept part's values of a block of source rows, a plate at a time.
void GeometrySource::sumKept(const quint8* block, int sy0, int n, qint64* sums) const
{
    const int planes = int(i_src->plates().size());
    const int W = i_nSrcW;
    const int H = i_nSrcH;
    const QRect& k = i_rctKeep;
    // The kept rows and columns of the page as rendered.
    int rowLo = 0, colLo = 0, rows = 0, cols = 0;
    if (i_geo.rotate == 180) {
        rowLo = H - k.top() - k.height();
        rows = k.height();
        colLo = i_geo.mirror ? k.left() : W - k.left() - k.width();
        cols = k.width();
    } else {
        const bool ninety = i_geo.rotate == 90;
        rowLo = ninety ? k.left() : H - k.left() - k.width();
        rows = k.width();
        const int uLo = ninety ? W - k.top() - k.height() : k.top();
        colLo = i_geo.mirror ? W - uLo - k.height() : uLo;
        cols = k.height();
    }
    const int first = std::max(sy0, rowLo);
    const int last = std::min(sy0 + n, rowLo + rows);
    for (int sy = first; sy < last; ++sy) {
        for (int p = 0; p < planes; ++p)
            sums[p] += sumBytes(block + qint64(sy - sy0) * i_nBlockStride + qint64(p) * W + colLo, cols);
    }
}

// Source (sx, sy), sx the column of the page as rendered, lies at turned (tx, ty): with u the
// column after the mirror (W - 1 - sx mirrored, else sx), a turn of 90 puts it at (sy, W-1-u),
// 270 at (H-1-sy, u), 180 at (W-1-u, H-1-sy). Only the kept part is written, at (tx, ty) less
// its top left corner. Part k of parts does its share: a turned row of the block is written by
// one part only.
void GeometrySource::turnBlock(const quint8* block, int sy0, int n, quint8* out, int k, int parts, quint8* lines) const
{
    const int planes = int(i_src->plates().size());
    const int W = i_nSrcW;
    const int H = i_nSrcH;
    const int L = i_rctKeep.left();
    const int T = i_rctKeep.top();
    const int w = i_rctKeep.width();
    const int h = i_rctKeep.height();
    const bool mir = i_geo.mirror;
    const qint64 outRow = qint64(w) * planes;
    const auto srcRow = [&](int sy, int p) { return block + qint64(sy - sy0) * i_nBlockStride + qint64(p) * W; };
    if (i_geo.rotate == 180) {
        // One source row a turned row, its columns the other way round unless mirrored.
        const int lo = std::max(sy0, H - T - h);
        const int hi = std::min(sy0 + n, H - T); // exclusive
        const int first = lo + int(qint64(hi - lo) * k / parts);
        const int last = lo + int(qint64(hi - lo) * (k + 1) / parts);
        const int c0 = mir ? L : W - L - w; // the kept source columns
        for (int sy = first; sy < last; ++sy) {
            const qint64 oy = (H - 1 - sy) - T;
            for (int p = 0; p < planes; ++p) {
                const quint8* src = srcRow(sy, p) + c0;
                quint8* dst = out + oy * outRow + qint64(p) * w;
                if (mir) {
                    memcpy(dst, src, size_t(w));
                } else {
                    for (int x = 0; x < w; ++x)
                        dst[x] = src[w - 1 - x];
                }
            }
        }
        return;
    }
    const QuarterTurn quarter(i_geo, QSize(W, H), i_rctKeep);
    const bool ninety = quarter.ninety;
    int first = 0, last = 0, cFrom = 0, cTo = 0;
    if (!quarter.share(sy0, n, k, parts, &first, &last, &cFrom, &cTo))
        return;
    const auto oyOf = [&](int c) { return quarter.oyOf(c); };
    const auto oxOf = [&](int sy) { return quarter.oxOf(sy); };
    for (int p = 0; p < planes; ++p) {
        int sy = first;
        // Squares of 16 source rows by 16 source columns: each column of the square is a piece
        // of 16 bytes of one turned row. At 270 the rows are taken from the bottom up, so that
        // the piece runs left to right. The squares of 16 columns down the whole block make a
        // piece of every one of their 16 turned rows, which goes out in one copy: a turned
        // row's memory (a page apart from the next row's) is visited once a block, and the
        // larger the block, the fewer visits and misses of the processor's page table cache.
        const int count = (last - sy) & ~15;
        if (count > 0) {
            const qint64 ox = ninety ? oxOf(sy) : oxOf(sy + count - 1);
            const auto square = [&](int c, int q, const int* r) {
                const quint8* at[16];
                for (int j = 0; j < 16; ++j)
                    at[j] = srcRow(r[j], p) + c;
                quint8* into[16];
                for (int i = 0; i < 16; ++i)
                    into[i] = lines + qint64(i) * count + q;
                transpose16(at, into);
            };
            const auto done = [&](int c) {
                for (int i = 0; i < 16; ++i)
                    memcpy(out + oyOf(c + i) * outRow + qint64(p) * w + ox, lines + qint64(i) * count, size_t(count));
            };
            for (int c = quarter.squares(sy, count, cFrom, cTo, square, done); c < cTo; ++c) {
                quint8* dst = out + oyOf(c) * outRow + qint64(p) * w + ox;
                for (int j = 0; j < count; ++j)
                    dst[j] = srcRow(ninety ? sy + j : sy + count - 1 - j, p)[c];
            }
            sy += count;
        }
        // The rows left over, a byte at a time.
        for (; sy < last; ++sy) {
            const quint8* src = srcRow(sy, p);
            const qint64 ox = oxOf(sy);
            for (int c = cFrom; c < cTo; ++c)
                out[oyOf(c) * outRow + qint64(p) * w + ox] = src[c];
        }
    }
}

bool turnsRendered(const Geometry& g)
{
    return g.rotate == 90 || g.rotate == 270;
}

void turnRendered(const Ghostscript& gs, const QStringList& args, const QString& spool, const Geometry& g, QSize page, int threads,
                  const QList<TurnTarget>& targets, const std::function<void(int)>& progress)
{
    struct Into
    {
        QuarterTurn turn;
        std::unique_ptr<TurnedFile> file;
        quint8* out;
    };
    std::vector<Into> into;
    for (const TurnTarget& t : targets) {
        const qint64 rowBytes = qint64(t.size.width()) * 4;
        auto file = std::make_unique<TurnedFile>(t.fd, t.path, t.offset, t.offset + rowBytes * t.size.height());
        quint8* const out = file->map() + t.offset + t.at.y() * rowBytes + t.at.x();
        into.push_back(Into{QuarterTurn(g, page, t.part, t.size.width()), std::move(file), out});
    }
    const qint64 srcRow = qint64(page.width()) * 4;
    // The rows are the file's, not a buffer's: blocks three times as large, whose pieces of
    // each turned row touch its pages three times as seldom.
    const int blockRows = turnBlockRows(srcRow / 3);
    const int parts = std::clamp(threads, 1, 16);
    const size_t n = into.size();
    std::vector<std::vector<quint8>> lines(size_t(parts), std::vector<quint8>(size_t(128) * blockRows));
    // Each part's values of each target.
    std::vector<std::array<qint64, 4>> partSums(size_t(parts) * n, std::array<qint64, 4>{0, 0, 0, 0});
    std::vector<size_t> faulted(size_t(parts), 0); // the target whose page failed, from 1
    std::vector<std::thread> turning;
    Joined joined{turning};
    // Each block of rows is turned on the threads as soon as the interpreter has written it,
    // while it renders on; each thread turns its share of every target the block reaches.
    followRendering(gs, args, spool, page.width(), page.height(), blockRows, [&](const quint8* rows, int sy0, int count) {
        for (int k = 0; k < parts; ++k) {
            turning.emplace_back([&, rows, sy0, count, k] {
                for (size_t i = 0; i < n && faulted[size_t(k)] == 0; ++i) {
                    const Into& t = into[i];
                    if (!guardMapped([&] {
                            t.turn.turn(rows, srcRow, sy0, count, t.out, k, parts, lines[size_t(k)].data(),
                                        partSums[size_t(k) * n + i].data());
                        }))
                        faulted[size_t(k)] = i + 1;
                }
            });
        }
        joined.join();
        for (const size_t f : faulted)
            if (f != 0)
                into[f - 1].file->faulted();
        if (progress)
            progress(sy0 + count);
    });
    for (int k = 0; k < parts; ++k)
        for (size_t i = 0; i < n; ++i)
            for (int p = 0; p < 4; ++p)
                targets.at(qsizetype(i)).sums[p] += partSums[size_t(k) * n + i][size_t(p)];
}

void GeometrySource::readTurned(int count, quint8* out)
{
    if (!i_bTurned)
        spool();
    // The turned rows lie in their order: the band is a copy.
    const qint64 rowBytes = qint64(i_rctKeep.width()) * i_src->plates().size();
    const auto copy = [&] { memcpy(out, i_pMap + i_nMapRows + qint64(i_nOutRow) * rowBytes, size_t(rowBytes * count)); };
    if (!guardMapped(copy))
        throw EngineError(ERR_OUTPUT, mappedFault(i_fileSpool.fileName()));
}

void GeometrySource::finish()
{
    if (i_geo.turns()) {
        if (!i_bTurned)
            spool();
        return;
    }
    const int planes = i_src->plates().size();
    while (i_nSrcRow < i_nSrcH) {
        const int n = qMin(bandRows(qint64(i_nSrcW) * planes, SPOOL_BAND), i_nSrcH - i_nSrcRow);
        i_buf.resize(size_t(qint64(i_nSrcW) * planes * n));
        i_src->read(n, i_buf.data());
        i_nSrcRow += n;
    }
    i_src->finish();
}

} // namespace platform::engine
