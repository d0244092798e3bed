#include "platform/engine/InPlaceRaster.h"

#include "platform/engine/ChildProcess.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/MappedFile.h"
#include "platform/engine/PixelKernels.h"
#include "platform/engine/RowSource.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::engine {

namespace {

// The part of the file mapped at a time, and the size of a memory page.
constexpr qint64 MAP_BYTES = qint64(2) << 20;
constexpr qint64 PAGE_BYTES = 4096;
// The least a page's rows are split in, unless the page is whole: a part that stays in the
// processor's cache from the interpreter's write to its split.
constexpr qint64 SPLIT_BYTES = qint64(512) << 10;

// The interpreter's page header: its length, or 0 while it is incomplete; throws when the
// output is not a CMYK page of that size.
qint64 pageHeader(const QByteArray& bytes, int width, int height)
{
    const qsizetype end = bytes.indexOf("ENDHDR\n");
    if (end < 0) {
        if (bytes.size() >= 512)
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a raster"));
        return 0;
    }
    const PamHeader pam = PamHeader::parse(bytes.left(end));
    if (!bytes.startsWith("P7\n") || pam.depth != 4 || pam.maxval != 255 || pam.tuple != "CMYK")
        throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a CMYK raster"));
    if (pam.width != width || pam.height != height)
        throw EngineError(ERR_RENDER, QStringLiteral("The interpreter rendered %1 x %2 pixels, not %3 x %4")
                                          .arg(pam.width).arg(pam.height).arg(width).arg(height));
    return end + 7;
}

// What the rendering holds open; released however it ends.
struct Held
{
    int fd = -1;
    int watch = -1;
    quint8* map = nullptr;
    size_t mapBytes = 0;
    ~Held()
    {
        if (map != nullptr)
            ::munmap(map, mapBytes);
        if (watch >= 0)
            ::close(watch);
        if (fd >= 0)
            ::close(fd);
    }
};

// A window of the file mapped for the split, kept from one part to the next: a part that lies
// inside it takes no map of its own, and the window moves on (unmapped, and mapped again from
// the part's first page) only when a part reaches past its end. A map costs the kernel the same
// whether it covers one row or many, and the interpreter may write a row in several pieces.
class MapWindow
{
public:
    MapWindow() = default;
    MapWindow(const MapWindow&) = delete;
    MapWindow& operator=(const MapWindow&) = delete;
    ~MapWindow() { release(); }

    // Bytes [from, to) of the file, mapped for reading and writing; null when the map fails.
    // The window may reach past the file's end: only bytes already written are touched.
    quint8* cover(int fd, qint64 from, qint64 to)
    {
        if (i_map != nullptr && from >= i_nFrom && to <= i_nFrom + qint64(i_nBytes))
            return i_map + (from - i_nFrom);
        release();
        const qint64 start = from & ~qint64(PAGE_BYTES - 1);
        const qint64 end = (std::max(to, start + MAP_BYTES) + PAGE_BYTES - 1) & ~qint64(PAGE_BYTES - 1);
        void* m = ::mmap(nullptr, size_t(end - start), PROT_READ | PROT_WRITE, MAP_SHARED, fd, start);
        if (m == MAP_FAILED)
            return nullptr;
        // Each byte is touched once: the kernel need not mark the pages used again when the
        // window goes, which costs it a lock for each of them.
        ::madvise(m, size_t(end - start), MADV_SEQUENTIAL);
        i_map = static_cast<quint8*>(m);
        i_nFrom = start;
        i_nBytes = size_t(end - start);
        return i_map + (from - start);
    }

    void release()
    {
        if (i_map != nullptr)
            ::munmap(i_map, i_nBytes);
        i_map = nullptr;
        i_nBytes = 0;
    }

private:
    quint8* i_map = nullptr;
    qint64 i_nFrom = 0;
    size_t i_nBytes = 0;
};

// Waits a little for the interpreter to write more: until the watch of its file reports a
// write (up to 20 ms), or a millisecond without a watch.
void waitForWrites(int watch)
{
    if (watch < 0) {
        ::usleep(1000);
        return;
    }
    struct pollfd p {watch, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
        char events[4096];
        while (::read(watch, events, sizeof events) > 0) {
        }
    }
}

[[noreturn]] void fileFailure(const QString& path)
{
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    if (errno == ENOSPC)
        throw EngineError(ERR_DISK, QStringLiteral("No room for %1").arg(path), -3);
    throw EngineError(ERR_OUTPUT, QStringLiteral("%1 cannot be written: %2").arg(path, why));
}

// Starts the interpreter with its output into held's file (name), watched for its writes.
void startInto(const Ghostscript& gs, const QStringList& args, Held& held, const QByteArray& name, ChildProcess& child)
{
    held.watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (held.watch >= 0 && ::inotify_add_watch(held.watch, name.constData(), IN_MODIFY) < 0) {
        ::close(held.watch);
        held.watch = -1;
    }
    child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    child.setOutputFd(held.fd);
    gs.start(child, args);
}

} // namespace

QByteArray leastPamHeader(int width, int height)
{
    return QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE CMYK\nENDHDR\n").arg(width).arg(height).toLatin1();
}

void renderInPlace(const Ghostscript& gs, const QStringList& args, const QString& path, qint64 headerBytes, int width,
                   int height, qint64* sums, const std::function<void(int)>& progress)
{
    const QByteArray name = QFile::encodeName(path);
    Held held;
    held.fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (held.fd < 0)
        fileFailure(path);
    QByteArray head(int(headerBytes), '\0');
    if (::pread(held.fd, head.data(), size_t(headerBytes), 0) != headerBytes)
        fileFailure(path);
    // The interpreter's output starts so that its rows, after the shortest header it gives,
    // lie where the file's rows go. A longer header puts them a few bytes further; each row is
    // then moved back by as much as it is split, which only touches bytes already read.
    const qint64 least = leastPamHeader(width, height).size();
    const qint64 start = headerBytes - least;
    if (start < 0 || ::lseek(held.fd, start, SEEK_SET) != start)
        fileFailure(path);
    ChildProcess child;
    startInto(gs, args, held, name, child);

    MapWindow window;
    const qint64 rowBytes = qint64(width) * 4;
    const int step = bandRows(rowBytes, 256);
    std::vector<quint8> row(static_cast<size_t>(rowBytes));
    qint64 rows = 0;    // where the interpreter's rows start; 0 until its header is read
    int done = 0;
    bool ended = false;
    while (done < height) {
        struct stat st {};
        if (::fstat(held.fd, &st) != 0)
            fileFailure(path);
        const qint64 size = st.st_size;
        if (rows == 0 && size > start) {
            QByteArray bytes(int(std::min<qint64>(size - start, 512)), '\0');
            if (::pread(held.fd, bytes.data(), size_t(bytes.size()), start) != bytes.size())
                fileFailure(path);
            const qint64 hdr = pageHeader(bytes, width, height);
            if (hdr > 0)
                rows = start + hdr;
        }
        const int ready = rows == 0 ? 0 : int(std::clamp<qint64>((size - rows) / rowBytes, 0, height));
        if (ready > done) {
            // Split where the rows lie, through a map of the part just written: its pages are
            // the interpreter's, already in memory. Each part is unmapped once split, so the end
            // of the page has only its last part to unmap.
            const int count = std::min(ready - done, std::max(1, int(MAP_BYTES / rowBytes)));
            const qint64 from = (headerBytes + done * rowBytes) & ~qint64(PAGE_BYTES - 1);
            quint8* map = window.cover(held.fd, from, rows + (done + count) * rowBytes);
            if (map == nullptr)
                fileFailure(path);
            for (const int end = done + count; done < end;) {
                const int n = std::min(step, end - done);
                // A page the file system fails while it is mapped fails the page, not the engine.
                const bool split = guardMapped([&] {
                    for (int r = done; r < done + n; ++r) {
                        const quint8* src = map + (rows + qint64(r) * rowBytes - from);
                        quint8* out = row.data();
                        deinterleaveCmykCounting(src, width, out, out + width, out + 2 * width, out + 3 * width, sums);
                        memcpy(map + (headerBytes + qint64(r) * rowBytes - from), out, size_t(rowBytes));
                    }
                });
                if (!split)
                    throw EngineError(ERR_OUTPUT, mappedFault(path));
                done += n;
                progress(done);
            }
            continue;
        }
        if (ended) {
            // The interpreter's own failure says more than a short page.
            gs.finish(child, QStringLiteral("Rendering"));
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(done).arg(height));
        }
        waitForWrites(held.watch);
        gs.tick(child);
        ended = child.wait(0);
    }
    gs.finish(child, QStringLiteral("Rendering"));
    window.release();
    if (::pwrite(held.fd, head.constData(), size_t(headerBytes), 0) != headerBytes ||
        ::ftruncate(held.fd, headerBytes + rowBytes * height) != 0)
        fileFailure(path);
    const int fd = held.fd;
    held.fd = -1;
    if (::close(fd) != 0)
        fileFailure(path);
}

void followRendering(const Ghostscript& gs, const QStringList& args, const QString& path, int width, int height, int band,
                     const std::function<void(const quint8*, int, int)>& rows)
{
    const QByteArray name = QFile::encodeName(path);
    struct Removed
    {
        const QByteArray& name;
        ~Removed() { ::unlink(name.constData()); }
    };
    Held held;
    held.fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (held.fd < 0)
        fileFailure(path);
    const Removed removed{name};
    ChildProcess child;
    startInto(gs, args, held, name, child);

    band = std::max(band, 1);
    const qint64 rowBytes = qint64(width) * 4;
    qint64 start = 0;     // where the interpreter's rows start; 0 until its header is read
    qint64 dropped = 0;   // the file's bytes given back so far
    int done = 0;
    bool ended = false;
    while (done < height) {
        struct stat st {};
        if (::fstat(held.fd, &st) != 0)
            fileFailure(path);
        const qint64 size = st.st_size;
        if (start == 0 && size > 0) {
            QByteArray bytes(int(std::min<qint64>(size, 512)), '\0');
            if (::pread(held.fd, bytes.data(), size_t(bytes.size()), 0) != bytes.size())
                fileFailure(path);
            start = pageHeader(bytes, width, height);
        }
        const int ready = start == 0 ? 0 : int(std::clamp<qint64>((size - start) / rowBytes, 0, height));
        if (ready >= std::min(done + band, height)) {
            // The rows are the interpreter's pages of the file, in memory already: mapped at
            // once, they are taken without a copy.
            const int n = std::min(band, height - done);
            const qint64 from = (start + done * rowBytes) & ~qint64(PAGE_BYTES - 1);
            const qint64 to = start + (done + n) * rowBytes;
            held.mapBytes = size_t(to - from);
            void* m = ::mmap(nullptr, held.mapBytes, PROT_READ, MAP_SHARED | MAP_POPULATE, held.fd, from);
            if (m == MAP_FAILED) {
                held.mapBytes = 0;
                fileFailure(path);
            }
            held.map = static_cast<quint8*>(m);
            // Read once and given back (see MapWindow).
            ::madvise(m, held.mapBytes, MADV_SEQUENTIAL);
            rows(held.map + (start + done * rowBytes - from), done, n);
            ::munmap(held.map, held.mapBytes);
            held.map = nullptr;
            done += n;
            // What is taken goes back to the file system, up to the page the next row starts
            // in; where it cannot give back part of a file, the file keeps it until it goes.
            const qint64 upTo = (start + done * rowBytes) & ~qint64(PAGE_BYTES - 1);
            if (upTo > dropped && ::fallocate(held.fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, dropped, upTo - dropped) == 0)
                dropped = upTo;
            continue;
        }
        if (ended) {
            // The interpreter's own failure says more than a short page.
            gs.finish(child, QStringLiteral("Rendering"));
            if (start == 0)
                throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a raster"));
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(ready).arg(height));
        }
        waitForWrites(held.watch);
        gs.tick(child);
        ended = child.wait(0);
    }
    gs.finish(child, QStringLiteral("Rendering"));
}

QString spoolName(const QString& folder)
{
    static int spools = 0;
    return folder + QStringLiteral("/.kivrip-%1-%2.spool").arg(::getpid()).arg(++spools);
}

namespace {

// One page of the run as the interpreter writes it into a file of its own: its header, then its
// rows, pixel-interleaved. Each row is split into its plates and written where the raster's row
// goes, behind the interpreter: the raster's header is longer than the interpreter's, so the
// rows move on by the difference (shift), and the bytes a row's plates cover before they are
// read are kept aside first (ahead, the next shift bytes of the output after the row).
class PageFollower
{
public:
    PageFollower(const QString& part, InPlacePage& page) : i_sPart(part), i_page(page), i_nRow(qint64(page.width) * 4) {}
    ~PageFollower()
    {
        if (i_fd >= 0)
            ::close(i_fd);
    }

    // Splits what the interpreter has written of the page so far; ended: the interpreter has
    // ended, so nothing more comes. Answers whether the page is whole; progress is told the
    // rows split.
    bool advance(bool ended, const std::function<void(int)>& progress)
    {
        const int H = i_page.height;
        if (i_fd < 0) {
            i_fd = ::open(QFile::encodeName(i_sPart).constData(), O_RDWR | O_CLOEXEC);
            if (i_fd < 0) {
                if (errno != ENOENT)
                    fileFailure(i_page.path);
                if (ended)
                    throw EngineError(ERR_RENDER, QStringLiteral("The interpreter ended before page %1 of its run").arg(i_sPart));
                return false;
            }
        }
        struct stat st {};
        if (::fstat(i_fd, &st) != 0)
            fileFailure(i_page.path);
        qint64 size = st.st_size;
        i_bGrew = size > i_nSeen;
        i_nSeen = size;
        if (i_nSource == 0 && size > 0) {
            QByteArray bytes(int(std::min<qint64>(size, 512)), '\0');
            if (::pread(i_fd, bytes.data(), size_t(bytes.size()), 0) != bytes.size())
                fileFailure(i_page.path);
            i_nSource = pageHeader(bytes, i_page.width, H);
            i_nShift = i_page.headerBytes - i_nSource;
        }
        if (i_nSource == 0) {
            if (ended)
                throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a raster"));
            return false;
        }
        const qint64 rows = i_nRow * H;
        const qint64 ahead = std::max<qint64>(i_nShift, 0);
        const bool whole = size >= i_nSource + rows;
        if (whole && size < i_page.headerBytes + rows) {
            if (::ftruncate(i_fd, i_page.headerBytes + rows) != 0)
                fileFailure(i_page.path);
            size = i_page.headerBytes + rows;
        }
        const int ready = whole ? H : int(std::clamp<qint64>((size - i_nSource - ahead) / i_nRow, 0, H));
        if (!whole && ended)
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(ready).arg(H));
        if (!whole && (ready - i_nDone) * i_nRow < SPLIT_BYTES)
            return false;
        while (i_nDone < ready) {
            const int count = std::min(ready - i_nDone, std::max(1, int(MAP_BYTES / i_nRow)));
            split(count, size);
            progress(i_nDone);
        }
        return i_nDone == H;
    }

    // Whether the file has grown since the look before.
    bool grew() const { return i_bGrew; }

    // The whole page: its own header in front, its size, and the file in the page's place.
    void complete(const QByteArray& head)
    {
        i_window.release();
        if (::pwrite(i_fd, head.constData(), size_t(head.size()), 0) != head.size() ||
            ::ftruncate(i_fd, i_page.headerBytes + i_nRow * i_page.height) != 0)
            fileFailure(i_page.path);
        const int fd = i_fd;
        i_fd = -1;
        if (::close(fd) != 0)
            fileFailure(i_page.path);
        if (::rename(QFile::encodeName(i_sPart).constData(), QFile::encodeName(i_page.path).constData()) != 0)
            fileFailure(i_page.path);
    }

private:
    // Splits the next count rows through a map of the part of the file they and their plates
    // cover.
    void split(int count, qint64 size)
    {
        const qint64 R = i_nRow;
        const qint64 rows = R * i_page.height;
        const qint64 S = i_nSource;
        const qint64 T = i_page.headerBytes;
        const qint64 d = i_nShift;
        const int first = i_nDone;
        const int end = first + count;
        const qint64 from = (std::min(S, T) + first * R) & ~qint64(PAGE_BYTES - 1);
        const qint64 to = std::min(size, std::max(S + std::min(rows, end * R + std::max<qint64>(d, 0)), T + end * R));
        quint8* map = i_window.cover(i_fd, from, to);
        if (map == nullptr)
            fileFailure(i_page.path);
        i_row.resize(size_t(R));
        i_out.resize(size_t(R));
        const auto at = [&](qint64 offset) { return map + (offset - from); };
        const bool done = guardMapped([&] {
            for (int r = first; r < end; ++r) {
                const qint64 s0 = qint64(r) * R; // the row's place in the output after the header
                const int w = i_page.width;
                quint8* out = i_out.data();
                if (d <= 0) {
                    deinterleaveCmykCounting(at(S + s0), w, out, out + w, out + 2 * w, out + 3 * w, i_page.sums);
                } else {
                    // Its first bytes were covered by the rows before; the rest still lie in the
                    // file. The pixels those bytes begin are put together aside, the others are
                    // split where they lie.
                    if (r == 0)
                        i_ahead.assign(at(S), at(S) + std::min(d, rows));
                    const qint64 kept = std::min<qint64>(d, R);
                    const int head = int(std::min<qint64>(w, (kept + 3) / 4));
                    memcpy(i_row.data(), i_ahead.data(), size_t(kept));
                    if (kept < qint64(head) * 4)
                        memcpy(i_row.data() + kept, at(S + s0 + kept), size_t(qint64(head) * 4 - kept));
                    deinterleaveCmykCounting(i_row.data(), head, out, out + w, out + 2 * w, out + 3 * w, i_page.sums);
                    if (head < w)
                        deinterleaveCmykCounting(at(S + s0 + qint64(head) * 4), w - head, out + head, out + w + head,
                                                 out + 2 * w + head, out + 3 * w + head, i_page.sums);
                    // The output bytes this row's plates will cover, before they are read.
                    const qint64 next = s0 + R;
                    const qint64 n = std::max<qint64>(0, std::min(rows, next + d) - next);
                    i_next.resize(size_t(n));
                    const qint64 fromKept = std::min<qint64>(n, std::max<qint64>(0, d - R));
                    if (fromKept > 0)
                        memcpy(i_next.data(), i_ahead.data() + R, size_t(fromKept));
                    if (n > fromKept)
                        memcpy(i_next.data() + fromKept, at(S + next + fromKept), size_t(n - fromKept));
                    i_ahead.swap(i_next);
                }
                memcpy(at(T + s0), out, size_t(R));
            }
        });
        if (!done)
            throw EngineError(ERR_OUTPUT, mappedFault(i_page.path));
        i_nDone = end;
    }

    QString i_sPart;
    InPlacePage& i_page;
    qint64 i_nRow;
    int i_fd = -1;
    MapWindow i_window;
    qint64 i_nSource = 0;  // where the interpreter's rows start; 0 until its header is read
    qint64 i_nShift = 0;   // how far each row moves
    int i_nDone = 0;
    qint64 i_nSeen = 0;   // the file's length at the look before
    bool i_bGrew = false;
    std::vector<quint8> i_row;
    std::vector<quint8> i_out;
    std::vector<quint8> i_ahead;  // the output bytes from the next row's start on that rows split cover
    std::vector<quint8> i_next;
};

// The interpreter's output file of page i (from 1) of a run, written by the pattern.
QString partName(const QString& pattern, int i)
{
    QString name = pattern;
    name.replace(QStringLiteral("%d"), QString::number(i));
    return name.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace

QString runOutputPattern(const QString& folder)
{
    static int runs = 0;
    QString dir = folder;
    dir.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return dir + QStringLiteral("/.kivrip-%1-%2-%d.part").arg(::getpid()).arg(++runs);
}

void renderPages(const Ghostscript& gs, const QStringList& args, const QString& pattern, QList<InPlacePage>& pages, int band,
                 const std::function<void(int)>& begin, const std::function<void(int, int)>& progress)
{
    band = std::max(band, 1);
    // What the interpreter leaves of its files goes however the run ends.
    struct Parts
    {
        QStringList names;
        ~Parts()
        {
            for (const QString& n : names)
                if (!n.isEmpty())
                    QFile::remove(n);
        }
    } parts;
    QList<QByteArray> heads;
    for (int i = 0; i < pages.size(); ++i) {
        parts.names.append(partName(pattern, i + 1));
        QFile f(pages.at(i).path);
        if (!f.open(QIODevice::ReadOnly))
            throw EngineError(ERR_OUTPUT, QStringLiteral("%1 cannot be read: %2").arg(pages.at(i).path, f.errorString()));
        heads.append(f.read(pages.at(i).headerBytes));
        if (heads.last().size() != pages.at(i).headerBytes)
            throw EngineError(ERR_OUTPUT, QStringLiteral("%1 lacks its header").arg(pages.at(i).path));
    }
    // The interpreter writes the files it opens itself in pieces of a few kilobytes, and a
    // watch of the folder would have the kernel queue an event for each piece, in the
    // interpreter's time. So the file is looked at now and then: a millisecond after it was
    // found grown, twice as long each time it was not, up to 16 ms.
    std::chrono::microseconds pause{1000};
    const auto wait = [&pause](bool grew) {
        pause = grew ? std::chrono::microseconds(1000) : std::min(pause * 2, std::chrono::microseconds(16000));
        std::this_thread::sleep_for(pause);
    };

    ChildProcess child;
    child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    gs.start(child, args);
    bool ended = false;
    for (int i = 0; i < pages.size(); ++i) {
        begin(i);
        PageFollower page(parts.names.at(i), pages[i]);
        int reported = 0;
        const auto rows = [&](int done) {
            // Progress a band at a time, as the other roads report it.
            while (reported < done) {
                reported = std::min(done, reported + band);
                progress(i, reported);
            }
        };
        for (;;) {
            bool whole = false;
            try {
                whole = page.advance(ended, rows);
            } catch (const EngineError&) {
                // The interpreter's own failure says more than a page that ended.
                if (ended)
                    gs.finish(child, QStringLiteral("Rendering"));
                throw;
            }
            if (whole)
                break;
            wait(page.grew());
            gs.tick(child);
            ended = ended || child.wait(0);
        }
        page.complete(heads.at(i));
        parts.names[i].clear();
    }
    gs.finish(child, QStringLiteral("Rendering"));
}

} // namespace platform::engine
