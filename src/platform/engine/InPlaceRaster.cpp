#include "platform/engine/InPlaceRaster.h"

#include "platform/engine/ChildProcess.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/MappedFile.h"
#include "platform/engine/PixelKernels.h"
#include "platform/engine/RowSource.h"

#include <QFile>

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
constexpr qint64 MAP_BYTES = qint64(8) << 20;
constexpr qint64 PAGE_BYTES = 4096;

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

[[noreturn]] void fileFailure(const QString& path)
{
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    if (errno == ENOSPC)
        throw EngineError(ERR_DISK, QStringLiteral("No room for %1").arg(path), -3);
    throw EngineError(ERR_OUTPUT, QStringLiteral("%1 cannot be written: %2").arg(path, why));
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
    held.watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (held.watch >= 0 && ::inotify_add_watch(held.watch, name.constData(), IN_MODIFY) < 0) {
        ::close(held.watch);
        held.watch = -1;
    }

    ChildProcess child;
    child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    child.setOutputFd(held.fd);
    gs.start(child, args);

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
            held.mapBytes = size_t(rows + (done + count) * rowBytes - from);
            void* m = ::mmap(nullptr, held.mapBytes, PROT_READ | PROT_WRITE, MAP_SHARED, held.fd, from);
            if (m == MAP_FAILED) {
                held.mapBytes = 0;
                fileFailure(path);
            }
            held.map = static_cast<quint8*>(m);
            for (const int end = done + count; done < end;) {
                const int n = std::min(step, end - done);
                // A page the file system fails while it is mapped fails the page, not the engine.
                const bool split = guardMapped([&] {
                    for (int r = done; r < done + n; ++r) {
                        const quint8* src = held.map + (rows + qint64(r) * rowBytes - from);
                        quint8* out = row.data();
                        deinterleaveCmykCounting(src, width, out, out + width, out + 2 * width, out + 3 * width, sums);
                        memcpy(held.map + (headerBytes + qint64(r) * rowBytes - from), out, size_t(rowBytes));
                    }
                });
                if (!split)
                    throw EngineError(ERR_OUTPUT, mappedFault(path));
                done += n;
                progress(done);
            }
            ::munmap(held.map, held.mapBytes);
            held.map = nullptr;
            continue;
        }
        if (ended) {
            // The interpreter's own failure says more than a short page.
            gs.finish(child, QStringLiteral("Rendering"));
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(done).arg(height));
        }
        if (held.watch >= 0) {
            struct pollfd p {held.watch, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char events[4096];
                while (::read(held.watch, events, sizeof events) > 0) {
                }
            }
        } else {
            ::usleep(1000);
        }
        gs.tick(child);
        ended = child.wait(0);
    }
    gs.finish(child, QStringLiteral("Rendering"));
    if (::pwrite(held.fd, head.constData(), size_t(headerBytes), 0) != headerBytes ||
        ::ftruncate(held.fd, headerBytes + rowBytes * height) != 0)
        fileFailure(path);
    const int fd = held.fd;
    held.fd = -1;
    if (::close(fd) != 0)
        fileFailure(path);
}

namespace {

// Splits rows first to last (exclusive) of a raster file into their plates where they lie,
// through a map of their part of the file, adding each plate's values to sums.
void splitWhereTheyLie(int fd, const QString& path, qint64 headerBytes, int width, int first, int last, qint64* sums,
                       std::vector<quint8>& row)
{
    const qint64 rowBytes = qint64(width) * 4;
    const qint64 from = (headerBytes + first * rowBytes) & ~qint64(PAGE_BYTES - 1);
    const size_t bytes = size_t(headerBytes + last * rowBytes - from);
    void* m = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, from);
    if (m == MAP_FAILED)
        fileFailure(path);
    quint8* map = static_cast<quint8*>(m);
    row.resize(size_t(rowBytes));
    const bool split = guardMapped([&] {
        for (int r = first; r < last; ++r) {
            quint8* at = map + (headerBytes + qint64(r) * rowBytes - from);
            quint8* out = row.data();
            deinterleaveCmykCounting(at, width, out, out + width, out + 2 * width, out + 3 * width, sums);
            memcpy(at, out, size_t(rowBytes));
        }
    });
    ::munmap(m, bytes);
    if (!split)
        throw EngineError(ERR_OUTPUT, mappedFault(path));
}

} // namespace

void renderSpliced(const Ghostscript& gs, const QStringList& args, QList<InPlacePage>& pages, int band,
                   const std::function<void(int)>& begin, const std::function<void(int, int)>& progress)
{
    band = std::max(band, 1);
    struct Files
    {
        std::vector<int> fd;
        ~Files()
        {
            for (const int f : fd)
                if (f >= 0)
                    ::close(f);
        }
    } files;
    for (const InPlacePage& p : pages) {
        files.fd.push_back(::open(QFile::encodeName(p.path).constData(), O_RDWR | O_CLOEXEC));
        if (files.fd.back() < 0)
            fileFailure(p.path);
    }
    ChildProcess child;
    child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    gs.start(child, args);

    // The pipe's side, on a thread of its own: each page's header is read, its rows are moved
    // into its file. What it has moved, and how it ended, under the lock.
    std::mutex lock;
    std::condition_variable moved;
    int page = 0;           // the page being moved
    qint64 bytes = 0;       // of its rows moved so far
    bool stop = false;
    bool done = false;
    int error = 0;
    QString why;
    std::thread mover([&] {
        const auto failed = [&](int code, const QString& text) {
            std::lock_guard<std::mutex> l(lock);
            error = code;
            why = text;
            moved.notify_all();
        };
        for (int i = 0; i < pages.size(); ++i) {
            const InPlacePage& p = pages.at(i);
            QByteArray header;
            qint64 length = 0;
            while (length == 0) {
                char ch = 0;
                const qint64 n = child.read(&ch, 1, 100);
                if (n < 0)
                    return failed(ERR_RENDER, QStringLiteral("The interpreter's output ended before page %1 of its run").arg(i + 1));
                {
                    std::lock_guard<std::mutex> l(lock);
                    if (stop)
                        return;
                }
                if (n == 0)
                    continue;
                header += ch;
                try {
                    length = pageHeader(header, p.width, p.height);
                } catch (const EngineError& e) {
                    return failed(e.number(), e.text());
                }
            }
            const qint64 rows = qint64(p.width) * 4 * p.height;
            qint64 at = p.headerBytes;
            while (at < p.headerBytes + rows) {
                const qint64 n = child.splice(files.fd[size_t(i)], &at, p.headerBytes + rows - at, 100);
                if (n == -2) {
                    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
                    return failed(errno == ENOSPC ? ERR_DISK : ERR_OUTPUT, QStringLiteral("%1 cannot be written: %2").arg(p.path, reason));
                }
                if (n < 0)
                    return failed(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows")
                                                  .arg((at - p.headerBytes) / (qint64(p.width) * 4)).arg(p.height));
                std::lock_guard<std::mutex> l(lock);
                if (stop)
                    return;
                if (n > 0) {
                    page = i;
                    bytes = at - p.headerBytes;
                    moved.notify_all();
                }
            }
        }
        std::lock_guard<std::mutex> l(lock);
        done = true;
        moved.notify_all();
    });
    struct Joined
    {
        std::thread& t;
        std::mutex& lock;
        bool& stop;
        ChildProcess& child;
        ~Joined()
        {
            {
                std::lock_guard<std::mutex> l(lock);
                stop = true;
            }
            if (t.joinable()) {
                if (child.running())
                    child.kill(); // the mover sees the end of the output
                t.join();
            }
        }
    } joined{mover, lock, stop, child};

    std::vector<quint8> row;
    for (int i = 0; i < pages.size(); ++i) {
        InPlacePage& p = pages[i];
        begin(i);
        const qint64 rowBytes = qint64(p.width) * 4;
        const int step = std::max(1, int(MAP_BYTES / rowBytes));
        int split = 0;
        while (split < p.height) {
            int ready = 0;
            {
                std::unique_lock<std::mutex> l(lock);
                moved.wait_for(l, std::chrono::milliseconds(100), [&] {
                    return error != 0 || page > i || (page == i && bytes / rowBytes - split >= std::min(step, p.height - split)) ||
                           done;
                });
                if (error != 0) {
                    const int code = error;
                    const QString text = why;
                    l.unlock();
                    // The interpreter's own failure says more than a page that ended.
                    if (code == ERR_RENDER)
                        gs.finish(child, QStringLiteral("Rendering"));
                    throw EngineError(code, text, code == ERR_DISK ? -3 : -1);
                }
                ready = page > i || done ? p.height : (page == i ? int(bytes / rowBytes) : 0);
            }
            gs.tick(child);
            if (ready <= split)
                continue;
            const int last = std::min(ready, split + step);
            splitWhereTheyLie(files.fd[size_t(i)], p.path, p.headerBytes, p.width, split, last, p.sums, row);
            // Progress a band at a time, as the other roads report it.
            while (split < last) {
                split = std::min(last, split + band);
                progress(i, split);
            }
        }
    }
    mover.join();
    gs.finish(child, QStringLiteral("Rendering"));
    for (size_t i = 0; i < files.fd.size(); ++i) {
        const int fd = files.fd[i];
        files.fd[i] = -1;
        if (::close(fd) != 0)
            fileFailure(pages.at(int(i)).path);
    }
}

} // namespace platform::engine
